/*
 * Holds the expected side of the line and bar chart tests as plain data, plus a small helper that
 * builds array arguments. Classes() drives the table tests: each row is turned into a canonical
 * call, run on a chart by its method name, and judged by what reaches the browser.
 * LineBarScriptTest compares the logged script texts and wait flags with those the rows predict;
 * LineBarSkinTest runs the same rows on charts loaded from a skin and counts the calls that
 * arrive. ArrayOf serves the cases written out by hand. Expected values must not be taken from the
 * chart classes, or the comparison would prove nothing.
 */
#pragma once
// The thirteen line and bar charts as their method tables give them (WebClassTable.h), written
// here apart from the classes so that the tests compare the classes with the tables: per method
// its name, its parameters by code, its array variables and its result.
#include <initializer_list>
#include <vector>

#include "WebClassTable.h"
#include "orv/Objects.h"
#include "orv/Value.h"

namespace linebar {

using webtest::MethodCase;
using webtest::WebClass;

// Builds the table on the first call and returns the same vector afterwards. As the function is
// inline, all source files of a program that include this header share that one vector, and
// references into it, such as the loop variables of the tests, stay valid while the tests run. A
// new class needs more than an entry here: LineBarSkinTest looks up its engine name with
// kNames.at, which throws for an unknown name, and the skin must hold such a chart.
// LineBarScriptTest picks the entry up by itself, creating the control ORVWEQ plus the name.
inline const std::vector<WebClass>& Classes() {
    // A row reads: method name, one code letter per parameter, the script variable of each array,
    // result code. The letters are s for text, i for integer, b for a flag written as a number
    // (false is 0), d for a double with two decimals, p for an image path that gets the image
    // folder, and a for an array. Each a needs one variable name, in parameter order: "aa" with
    // arrData and arrLastData declares both, then passes SetxAxisData(arrData,arrLastData). Rows
    // without arrays or result leave the last fields out; a getter writes {} for the arrays to
    // reach its result code.
    static const std::vector<WebClass> classes{
        {"Histogram", 108, 20, {
            {"SetBgColor", "s"}, {"SetXLabel", "as", {"ArrText"}}, {"ClearAllData", ""},
            {"SetData", "a", {"ArrData"}}, {"SetXLabelByProp", "a", {"ArrText"}}, {"SetXLabelColor", "s"},
            {"SetYLabelColor", "s"}, {"SetXAxisLineColor", "s"}, {"SetYAxisLineColor", "s"},
            {"SetYAxisTickColor", "s"}, {"SetValueColColor", "s"}, {"SetBgColColor", "s"},
            {"SetBgColBorderColor", "s"}, {"SetLegendTextColor", "s"}, {"SetLegend", "s"},
            {"SetLegendPos", "ss"}, {"SetLegendFontSize", "i"}, {"SetXFontSize", "i"}, {"SetXUnit", "s"},
            {"SetXUnitFontSize", "i"}, {"SetXUnitPos", "ss"}, {"SetYFontSize", "i"}, {"SetDataByIndex", "ii"},
            {"GetDataByIndex", "i", {}, 'i'}, {"GetLegendText", "", {}, 's'}, {"DeleteDataByIndex", "i"},
            {"InsertDataByIndex", "isi"},
        }},
        {"HistogramAndBrokenLine", 109, 29, {
            {"AddHistogramData", "si"}, {"AddBrokenLineData", "si"}, {"ClearHistogramData", ""},
            {"ClearBrokenLineData", ""}, {"ClearXAxis", ""}, {"SetHistogramDataByXLabel", "si"},
            {"SetBrokenLineDataByXLabel", "si"}, {"DeleteHistogramDataByXLabel", "s"},
            {"DeleteBrokenLineDataByXLabel", "s"}, {"DeleteXLabel", "s"}, {"SetBgColor", "s"},
            {"SetXLabelColor", "s"}, {"SetLeftYLabelColor", "s"}, {"SetRightYLabelColor", "s"},
            {"SetXAxisLineColor", "s"}, {"SetLeftYAxisLineColor", "s"}, {"SetRightYAxisLineColor", "s"},
            {"SetLeftYAxisTickColor", "s"}, {"SetRightYAxisTickColor", "s"}, {"SetLegendTextColor", "s"},
            {"SetColumnColor", "s"}, {"SetLineColor", "s"}, {"SetLineIconColor", "ss"},
            {"SetVerMarkLineColor", "s"}, {"SetHorMarkLineColor", "s"}, {"SetTipBgColor", "s"},
            {"SetTipBorderColor", "s"}, {"SetTipTextColor", "sss"}, {"SetXLabelFontSize", "i"},
            {"SetLeftYLabelFontSize", "i"}, {"SetRightYLabelFontSize", "i"}, {"SetLegendFontSize", "i"},
            {"SetLegendLabel", "ss"}, {"SetLegendPos", "ss"}, {"SetFirstLegendIcon", "p"},
            {"SetSecondLegendIcon", "p"}, {"SetLegendGap", "i"}, {"SetLineAreaColor", "ss"},
            {"SetDataZommRange", "ii"}, {"SetBarWidth", "i"},
        }},
        {"TriangleBar", 116, 9, {
            {"AddData", "siss"}, {"RemoveDataByName", "s"}, {"ChangeDataByName", "ssiss"},
            {"ChangeDataNameByName", "ss"}, {"ChangeDataValueByName", "si"}, {"ChangeDataColorByName", "ss"},
            {"ChangeDataTipImgByName", "ss"}, {"SetYAxisName", "s"}, {"SetYAxisNameFontSize", "i"},
            {"SetYAxisNameColor", "s"}, {"SetYAxisMaxValue", "i"}, {"GetYAxisMaxValue", "", {}, 'i'},
            {"SetYAxisGap", "i"}, {"SetYAxisLabelColor", "s"}, {"SetYAxisFontSize", "i"},
            {"SetXAxisLabelColor", "s"}, {"SetXAxisFontSize", "i"}, {"SetTipFontSize", "i"},
        }},
        {"CrossWiseBar", 123, 15, {
            {"SetBackgroundColor", "s"}, {"SetDataColorByIndex", "is"}, {"SetDataBgColorByIndex", "is"},
            {"SetBarHeight", "i"}, {"SetBothSizeGap", "ii"}, {"AddData", "siss"}, {"SetDataByIndex", "ii"},
            {"SetMaxValue", "i"}, {"DeleteDataByIndex", "i"}, {"SetMarkPosByIndex", "ii"}, {"ClearData", ""},
            {"SetLegendFontColor", "s"}, {"SetLegendFontSize", "i"}, {"SetRectSize", "i"},
            {"SetLegendPos", "ss"}, {"SetLegendIconSize", "i"}, {"SetLegendIconShap", "s"},
            {"SetBarBorderColor", "s"}, {"SetBarBorderSize", "i"},
        }},
        {"StackedBarChart", 125, 20, {
            {"SetBackgroundColor", "s"}, {"SetSparesData", "iii"}, {"SetResourcesData", "iii"},
            {"SetLogisticsData", "iii"}, {"SetMissionData", "iii"}, {"SetBgBarColor", "sss"},
            {"SetYAxisFontSize", "i"}, {"SetYaxisFontColor", "s"}, {"SetYaxisCont", "sss"},
            {"SetScatterColor", "ssss"}, {"SetScatterSize", "i"}, {"SetBarColor", "ssss"},
            {"SetLegendColor", "s"}, {"SetLegendFontSize", "i"}, {"SetLengthIconShape", "s"},
            {"SetOutBorderColor", "s"}, {"SetOutBarWidth", "i"}, {"SetBarBackColor", "s"},
            {"SetBarBackWidth", "i"}, {"WhetherShowYaxis", "b"},
        }},
        {"LineLogar", 152, 18, {
            {"SetBackgroundColor", "s"}, {"SetTextName", "s"}, {"SetSubTextName", "s"}, {"SetLineWidth", "i"},
            {"SetLineTpye", "s"}, {"SetLineColor", "ss"}, {"SetXAxisTextColor", "s"}, {"SetYAxisTextColor", "s"},
            {"SetXAxisTextSize", "i"}, {"SetXAxisNameSize", "i"}, {"SetYAxisTextSize", "i"},
            {"SetYAxisNameSize", "i"}, {"SetNodeType", "s"}, {"SetNodeSize", "i"}, {"SetXAxisSplitLine", "b"},
            {"SetYAxisSplitLine", "b"}, {"SetXAxisValue", "a", {"arrName"}}, {"SetAddData", "sa", {"nData"}},
            {"SetRemoveClass", "i"}, {"AddDataForProp", "a", {"arrData"}}, {"SetData", "sii"},
            {"SetRemoveClassByName", "s"}, {"SetClearData", ""},
        }},
        {"BarYears", 153, 27, {
            {"SetBackgroundColor", "s"}, {"SetAxisPointerStyle", "s"}, {"SetToolTipBgColor", "s"},
            {"SetToolTipBorderColor", "s"}, {"SetToolTipBorderWidth", "i"}, {"SetToolTipColor", "s"},
            {"SetToolTipFontSize", "i"}, {"SetGridBgColor", "s"}, {"SetAlignWithLabel", "b"},
            {"SetAxisTickInside", "b"}, {"SetAxisTickColor", "s"}, {"SetAxisTickWidth", "i"},
            {"SetAxisTickLength", "i"}, {"SetAxisTickStyle", "s"}, {"SetxAxisData", "a", {"arrData"}},
            {"SetyAxisName", "s"}, {"SetyAxisNameSize", "i"}, {"SetBarBgColorByIndex", "is"},
            {"SetBarWidthByIndex", "is"}, {"SetBarDataObj", "sa", {"nData"}}, {"SetBarDelete", ""},
            {"SetSeriesBarData", "ia", {"arrData"}}, {"SetLegendBarNameByIndex", "is"}, {"SetColumData", "iid"},
            {"AddGroupData", "sa", {"arrData"}}, {"SetLegendTextColor", "s"}, {"SetXLabelColor", "s"},
            {"SetYLabelColor", "s"}, {"SetXLabelSize", "i"}, {"SetYLabelSize", "i"},
            {"SetLegendLabelSize", "i"}, {"SetIconShap", "s"},
        }},
        {"LineConsumption", 159, 25, {
            {"SetBackgroundColor", "s"}, {"SetTextName", "s"}, {"SetSubTextName", "s"}, {"SetLineWidth", "i"},
            {"SetLineTpye", "s"}, {"SetLineColor", "ss"}, {"SetAreaColor", "ss"}, {"SetAreaSize", "ssiss"},
            {"SetAddAreaSize", "ssiss"}, {"SetDelAreaSize", "ss"}, {"SetVisualMap", "iiis"},
            {"SetNodeType", "s"}, {"SetNodeSize", "i"}, {"SetXAxisSplitLine", "b"}, {"SetYAxisSplitLine", "b"},
            {"SetXAxisTextColor", "s"}, {"SetYAxisTextColor", "s"}, {"SetXAxisTextSize", "i"},
            {"SetXAxisNameSize", "i"}, {"SetYAxisTextSize", "i"}, {"SetYAxisNameSize", "i"},
            {"SetXAxisName", "s"}, {"SetYAxisName", "s"}, {"SetXAxisValue", "a", {"arrName"}},
            {"SetLegendShow", "b"}, {"SetAddData", "sa", {"arrData"}}, {"AddDataForProp", "a", {"arrData"}},
            {"SetData", "sii"}, {"SetRemoveClass", "i"}, {"SetRemoveClassByName", "s"}, {"SetClearData", ""},
        }},
        {"LineStepLine", 160, 26, {
            {"AddXAxisData", "a", {"arrData"}}, {"AddData", "sas", {"arrData"}}, {"ChangeDataByName", "sii"},
            {"RemoveDataByName", "s"}, {"RemoveAllData", ""}, {"SetBgColor", "s"}, {"SetTitleText", "s"},
            {"SetTitleFontColor", "s"}, {"SetTitleFontSize", "i"}, {"SetSubTitleText", "s"},
            {"SetSubTitleFontColor", "s"}, {"SetSubTitleFontSize", "i"}, {"SetLegendHorAlign", "s"},
            {"SetLegendVerAlign", "s"}, {"SetLegendOrient", "s"}, {"SetLegendFontColor", "s"},
            {"SetLineWidth", "i"}, {"SetLineTpye", "s"}, {"SetLineStepType", "s"}, {"SetNodeType", "s"},
            {"SetNodeSize", "i"}, {"SetXAxisSplitLineVisible", "b"}, {"SetYAxisSplitLineVisible", "b"},
            {"SetXAxisName", "s"}, {"SetXAxisNameSize", "i"}, {"SetXAxisFontSize", "i"},
            {"SetXAxisFontColor", "s"}, {"SetYAxisName", "s"}, {"SetYAxisNameSize", "i"},
            {"SetYAxisFontSize", "i"}, {"SetYAxisFontColor", "s"},
        }},
        {"LineCategory", 162, 18, {
            {"SetAxisPointerStyle", "s"}, {"SetToolTipBgColor", "s"}, {"SetToolTipBorderColor", "s"},
            {"SetToolTipBorderWidth", "i"}, {"SetToolTipColor", "s"}, {"SetToolTipFontSize", "i"},
            {"SetAlignWithLabel", "b"}, {"SetAxisTickInside", "b"}, {"SetAxisTickColor", "s"},
            {"SetAxisTickWidth", "i"}, {"SetAxisTickStyle", "s"}, {"SetLineWidth", "i"}, {"SetLineTpye", "s"},
            {"SetNodeType", "s"}, {"SetNodeSize", "i"}, {"SetXAxisSize", "i"}, {"SetyAxisSize", "i"},
            {"SetyAxisData", "a", {"arrData"}}, {"SetseriesFirstData", "a", {"arrLinetData"}},
            {"SetserieslineStyleColor", "s"}, {"SetBarDelete", ""}, {"SetLegendBarName", "ss"},
            {"SetLinexData", "si"}, {"SetBarDataObj", "sa", {"arrData"}},
        }},
        {"LineMobile", 173, 13, {
            {"SetbackgroundColor", "s"}, {"SetTitleColor", "s"}, {"SetTitleText", "s"}, {"SetTitleSubText", "s"},
            {"SetAxisPointerStyle", "s"}, {"SetToolTipBgColor", "s"}, {"SetToolTipBorderColor", "s"},
            {"SetToolTipBorderWidth", "i"}, {"SetToolTipColor", "s"}, {"SetToolTipFontSize", "i"},
            {"SetlineStyleColor", "s"}, {"SetNodeType", "s"}, {"SetNodeSize", "i"},
            {"SetxAxisData", "a", {"arrData"}}, {"SetBarDelete", ""}, {"SetData", "sa", {"nData"}},
            {"SetBarDataObj", "sa", {"nData"}},
        }},
        {"LineDouble", 174, 11, {
            {"SetAxisPointerStyle", "s"}, {"SetToolTipBgColor", "s"}, {"SetToolTipBorderColor", "s"},
            {"SetToolTipBorderWidth", "i"}, {"SetToolTipColor", "s"}, {"SetToolTipFontSize", "i"},
            {"SetAlignWithLabel", "b"}, {"SetAxisTickInside", "b"}, {"SetAxisTickColor", "s"},
            {"SetAxisTickWidth", "i"}, {"SetAxisTickStyle", "s"}, {"SetxAxisData", "aa", {"arrData", "arrLastData"}},
            {"SetData", "sa", {"nData"}}, {"SetLegendName", "a", {"LegendName"}},
            {"SetaxisLineStyleColor", "a", {"ArrayColor"}}, {"SetserieslineStyle", "a", {"lineStyleColor"}},
            {"SetBarDelete", ""}, {"SetLegendBarName", "ss"}, {"SetBarxData", "a", {"arrData"}},
            {"SetBarDataObj", "sa", {"nData"}},
        }},
        {"LineUpdate", 186, 14, {
            {"AddLine", "ssis"}, {"SetData", "sss"}, {"AddGroup", "s"}, {"SetYAxisLabelTickCount", "i"},
            {"SetYAxisTickCount", "i"}, {"SetXAxisHeight", "i"}, {"SetYAxisWidth", "i"},
            {"SetBgGridLineCount", "ii"}, {"ShowBgGrid", "b"}, {"SetTableName", "s"}, {"SetTickLength", "ii"},
            {"ShowLine", "ib"}, {"SetBackgroundColor", "s"}, {"SetYAxisInterval", "ii"},
            {"SetXAxisTextColor", "s"}, {"SetYAxisTextColor", "s"}, {"SetXAxisTextSize", "i"},
            {"SetYAxisTextSize", "i"},
        }},
    };
    // Names in the rows are used literally, both to call the method and to predict its script, so
    // spellings such as SetLineTpye or SetDataZommRange must match the classes letter for letter.
    // Knowledge of one class does not carry over to another: SetData takes an array called ArrData
    // in Histogram, a text and an array called nData in LineMobile, and a text and two integers in
    // LineLogar. The order of rows within a class is free, because the tests build their expected
    // list in the same pass that makes the calls; the order of the parameter letters is not.
    return classes;
}

// Makes a script array from values written in place, keeping their order; an empty list gives an
// empty array. Values keep the type they are given, and any conversion is left to the chart:
// ArrayOf({CORVValue(21), CORVValue(18)}) passed to the Histogram's SetData reaches the script as
// the texts "21" and "18". Wrapped in a CORVValue, the whole array counts as one argument, which
// is how LineBarScriptTest hands four values to a method with five parameters in a single
// collection.
inline ORV::ORVArray ArrayOf(std::initializer_list<CORVValue> values) {
    // Starts from a new array on each call, so two charts given equal lists do not share one
    // through this helper.
    ORV::ORVArray array;
    // The values behind an initializer list live only until the caller's full expression ends, so
    // they are put into the array here; keeping the list itself for later would leave it pointing
    // at destroyed values.
    for (const CORVValue& value : values) array.push_back(value);
    return array;
}

}  // namespace linebar
