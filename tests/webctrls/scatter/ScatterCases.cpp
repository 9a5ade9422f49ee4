// The base scatter chart, the bubble chart and the scatter map as their method tables and
// templates give them, in the form of ChartCases.cpp: per class, each script function with
// distinct arguments (quotes, backslashes, line breaks, U+2028/U+2029, Chinese, INT_MIN and
// INT_MAX, -0.00, 1e20, numbers in arrays) and the exact script it sends with the image folder
// "D:/img"; each template property in template order with a value other than its default, its
// replay line and the script its setter sends afterwards. Elements are the first of their type.
#include <climits>

#include "ChartCases.h"

namespace charttest {

namespace {

// Builds the table for this class from hand-written rows. The expected scripts are full literals,
// not strings assembled from the arguments, so a formatting mistake in the code under test cannot
// be repeated in the expectation. Method rows come first, then property rows. The property rows
// follow the order of their setters among the method rows; the six functions from ClearScatterData
// to SetEditScatterData that work on the data have no property row.
WebClass BaseScatterChart() {
    // The class name given here returns inside the literals below: the script addresses an object
    // called WEQ, then the class name, then 1. Changing the name therefore means changing the
    // literals too. The two empty braces leave the lists with nothing in them, so the table holds
    // just what the push_back calls add, in that order.
    WebClass c{"BaseScatterChart", 183, {}, {}};
    // A method row holds the function name, its arguments in braces and the script expected for
    // them. A boolean argument is written as a digit, so false becomes 0 here. The property rows
    // further down expect the words true and false in their replay line, so the two forms must not
    // be mixed up when a row is copied.
    c.methods.push_back({"SetDrawColor", {B(false)}, R"(WEQBaseScatterChart1.SetDrawColor(0);)"});
    // The two literals follow different rules. In the ordinary one, \" is a C++ escape and the
    // argument is the three characters a"b. The expected script is a raw string, where the
    // backslash is a real character, so the script has to contain a\"b. A raw string of this form
    // ends at the first closing parenthesis directly followed by a double quote, so an expectation
    // containing that pair would need a custom delimiter.
    c.methods.push_back({"SetCtrlBgColor", {T("a\"b")}, R"(WEQBaseScatterChart1.SetCtrlBgColor("a\"b");)"});
    // Unlike the other text arguments in this table, an image name gets the image folder and a
    // slash put in front. The name itself is still escaped: the argument c\d holds one backslash
    // and appears in the script as D:/img/c\\d.
    c.methods.push_back({"SetCtrlBgImg", {T("c\\d")}, R"(WEQBaseScatterChart1.SetCtrlBgImg("D:/img/c\\d");)"});
    c.methods.push_back({"SetSymbolSize", {I(99)}, R"(WEQBaseScatterChart1.SetSymbolSize(99);)"});
    c.methods.push_back({"ClearScatterData", {}, R"(WEQBaseScatterChart1.ClearScatterData();)"});
    // An array argument cannot be written inline: the script first declares arrData, pushes the
    // elements one by one in order and then passes the variable. The elements are pushed as quoted
    // strings whatever their type, so the integer -1 becomes "-1". The double 1.5 becomes "1.5",
    // without the padding to two decimals that a plain double argument gets.
    c.methods.push_back({"SetAddScatterData", {A({T("e'f"), I(-1), D(1.5)})}, R"(var arrData = [];arrData.push("e\'f");arrData.push("-1");arrData.push("1.5");WEQBaseScatterChart1.SetAddScatterData(arrData);)"});
    // Plain double arguments are written with two decimals. 3.14159 gives 3.14, and 2.675 gives
    // 2.67 rather than 2.68, because the nearest binary double lies slightly below 2.675. An
    // implementation that rounds the decimal text instead of the stored value would fail on this
    // row.
    c.methods.push_back({"AddOneScatterData", {D(3.14159), D(2.675)}, R"(WEQBaseScatterChart1.AddOneScatterData(3.14,2.67);)"});
    c.methods.push_back({"DeleteDataByIndex", {I(0)}, R"(WEQBaseScatterChart1.DeleteDataByIndex(0);)"});
    // For a function that reads data, the row still describes only the script that is sent.
    // Nothing in the row states a result, so a value coming back from the page is not covered by
    // it.
    c.methods.push_back({"GetDataByIndex", {I(42)}, R"(WEQBaseScatterChart1.GetDataByIndex(42);)"});
    // Two limits meet in this row. INT_MIN has to be printed in full as -2147483648, which assumes
    // a 32-bit int and breaks code that negates the value before printing it. The double -0.004
    // rounds to zero at two decimals but keeps its sign, so the expected text is -0.00 and not
    // 0.00.
    c.methods.push_back({"SetEditScatterData", {I(INT_MIN), D(-1.5), D(-0.004)}, R"(WEQBaseScatterChart1.SetEditScatterData(-2147483648,-1.50,-0.00);)"});
    c.methods.push_back({"SetBaseScatterTitle", {T("g\nh")}, R"(WEQBaseScatterChart1.SetBaseScatterTitle("g\nh");)"});
    c.methods.push_back({"SetTitleFontFamily", {T("i\u2028j")}, R"(WEQBaseScatterChart1.SetTitleFontFamily("i\u2028j");)"});
    c.methods.push_back({"SetBaseScatterTitlePosition", {T("汉字")}, R"(WEQBaseScatterChart1.SetBaseScatterTitlePosition("汉字");)"});
    // A carriage return and a line feed become two separate escapes, \r and then \n. Folding the
    // pair into a single \n, or dropping one of them, would change the expected script.
    c.methods.push_back({"SetBaseScatterTitlePositionTop", {T("k\r\nl")}, R"(WEQBaseScatterChart1.SetBaseScatterTitlePositionTop("k\r\nl");)"});
    c.methods.push_back({"SetBaseScatterTitleFontSize", {I(31337)}, R"(WEQBaseScatterChart1.SetBaseScatterTitleFontSize(31337);)"});
    c.methods.push_back({"SetBaseScatterTitleColor", {T("\u2029m")}, R"(WEQBaseScatterChart1.SetBaseScatterTitleColor("\u2029m");)"});
    // The function name stands in the row twice, as the name to call and inside the script, and
    // both must be spelled the same, including the second t in Scattert. The argument mixes both
    // kinds of quote with Chinese text: the single quote is escaped too, although the surrounding
    // quotes are double. In JavaScript \' inside such a string still means a plain single quote.
    c.methods.push_back({"SetBaseScattertTitleFontWeight", {T("中\"文'")}, R"(WEQBaseScatterChart1.SetBaseScattertTitleFontWeight("中\"文\'");)"});
    c.methods.push_back({"SetBaseScatterColor", {T("a\"b")}, R"(WEQBaseScatterChart1.SetBaseScatterColor("a\"b");)"});
    // The axis functions are spelled with Lable in this table and with Label in the BubbleChart
    // table, for example SetXAxisAxisLableColor against SetXAxisAxisLabelColor. A row copied from
    // one table to the other therefore needs its name checked in both places.
    c.methods.push_back({"SetXAxisAxisLableColor", {T("c\\d")}, R"(WEQBaseScatterChart1.SetXAxisAxisLableColor("c\\d");)"});
    c.methods.push_back({"SetYAxisAxisLableColor", {T("e'f")}, R"(WEQBaseScatterChart1.SetYAxisAxisLableColor("e\'f");)"});
    c.methods.push_back({"SetXAxisAxisLableFontSize", {I(2048)}, R"(WEQBaseScatterChart1.SetXAxisAxisLableFontSize(2048);)"});
    c.methods.push_back({"SetYAxisAxisLableFontSize", {I(-7)}, R"(WEQBaseScatterChart1.SetYAxisAxisLableFontSize(-7);)"});
    c.methods.push_back({"SetYAxisLineColor", {T("g\nh")}, R"(WEQBaseScatterChart1.SetYAxisLineColor("g\nh");)"});
    c.methods.push_back({"SetYAxisLineType", {T("i\u2028j")}, R"(WEQBaseScatterChart1.SetYAxisLineType("i\u2028j");)"});
    c.methods.push_back({"SetYAxisTickColor", {T("汉字")}, R"(WEQBaseScatterChart1.SetYAxisTickColor("汉字");)"});
    // The upper integer limit, printed as 2147483647. Together with the INT_MIN row above it shows
    // that the full int range passes through without clipping, even for a function whose useful
    // values would be small.
    c.methods.push_back({"SetYAxisTickWidth", {I(INT_MAX)}, R"(WEQBaseScatterChart1.SetYAxisTickWidth(2147483647);)"});
    c.methods.push_back({"SetYAxisTickLength", {I(99)}, R"(WEQBaseScatterChart1.SetYAxisTickLength(99);)"});
    c.methods.push_back({"SetYAxisTickType", {T("k\r\nl")}, R"(WEQBaseScatterChart1.SetYAxisTickType("k\r\nl");)"});
    c.methods.push_back({"SetXAxisLineColor", {T("\u2029m")}, R"(WEQBaseScatterChart1.SetXAxisLineColor("\u2029m");)"});
    c.methods.push_back({"SetXAxisLineType", {T("中\"文'")}, R"(WEQBaseScatterChart1.SetXAxisLineType("中\"文\'");)"});
    c.methods.push_back({"SetXAxisTickColor", {T("a\"b")}, R"(WEQBaseScatterChart1.SetXAxisTickColor("a\"b");)"});
    c.methods.push_back({"SetXAxisTickWidth", {I(-1)}, R"(WEQBaseScatterChart1.SetXAxisTickWidth(-1);)"});
    c.methods.push_back({"SetXAxisTickLength", {I(0)}, R"(WEQBaseScatterChart1.SetXAxisTickLength(0);)"});
    c.methods.push_back({"SetXAxisTickType", {T("c\\d")}, R"(WEQBaseScatterChart1.SetXAxisTickType("c\\d");)"});
    c.methods.push_back({"SetXAxisSplitLineColor", {T("e'f")}, R"(WEQBaseScatterChart1.SetXAxisSplitLineColor("e\'f");)"});
    c.methods.push_back({"SetYAxisSplitLineColor", {T("g\nh")}, R"(WEQBaseScatterChart1.SetYAxisSplitLineColor("g\nh");)"});
    c.methods.push_back({"SetXAxisSplitLineType", {T("i\u2028j")}, R"(WEQBaseScatterChart1.SetXAxisSplitLineType("i\u2028j");)"});
    c.methods.push_back({"SetYAxisSplitLineType", {T("汉字")}, R"(WEQBaseScatterChart1.SetYAxisSplitLineType("汉字");)"});
    // This row and the next take opposite booleans, expecting 1 for the Y axis and 0 for the X
    // axis. Since the two functions differ in one letter, the values as well as the names tell
    // them apart.
    c.methods.push_back({"SetYAxisSplitLine", {B(true)}, R"(WEQBaseScatterChart1.SetYAxisSplitLine(1);)"});
    c.methods.push_back({"SetXAxisSplitLine", {B(false)}, R"(WEQBaseScatterChart1.SetXAxisSplitLine(0);)"});
    c.methods.push_back({"SetXAxisFontFamily", {T("k\r\nl")}, R"(WEQBaseScatterChart1.SetXAxisFontFamily("k\r\nl");)"});
    c.methods.push_back({"SetYAxisFontFamily", {T("\u2029m")}, R"(WEQBaseScatterChart1.SetYAxisFontFamily("\u2029m");)"});
    // A property row holds the property name, its setter, the value, the replay lines in their own
    // braces and last the script sent by the setter. Replay and setter write the same value
    // differently: the replay line uses JavaScript's false, the setter's script uses 0. The
    // property name need not resemble the setter, as BgDrawColor and SetDrawColor show, so the
    // pairing has to be stated in the row.
    c.properties.push_back({"BgDrawColor", "SetDrawColor", B(false),
                            {R"(WEQBaseScatterChart1.SetDrawColor(false);)"},
                            R"(WEQBaseScatterChart1.SetDrawColor(0);)"});
    // The value looks like a hexadecimal number but is text, so it stays in quotes and keeps its
    // exact spelling in both forms. The replay line puts text in single quotes, the setter's
    // script in double quotes.
    c.properties.push_back({"CtrlBgColor", "SetCtrlBgColor", T("0x80402010"),
                            {R"(WEQBaseScatterChart1.SetCtrlBgColor('0x80402010');)"},
                            R"(WEQBaseScatterChart1.SetCtrlBgColor("0x80402010");)"});
    // The two forms treat this path differently. The replay line drops everything from the
    // semicolon on, turns the backslashes into slashes and adds the folder, giving
    // D:/img/WEQBaseScatterChart/images/x.png. The setter only adds the folder and escapes the
    // text, so its script keeps both the doubled backslashes and the trailing ;0 0 0 0. Compare
    // the image row of BubbleChart, where the replay line leaves the path as it is.
    c.properties.push_back({"CtrlBgImg", "SetCtrlBgImg", T("WEQBaseScatterChart\\images\\x.png;0 0 0 0"),
                            {R"(WEQBaseScatterChart1.SetCtrlBgImg('D:/img/WEQBaseScatterChart/images/x.png');)"},
                            R"(WEQBaseScatterChart1.SetCtrlBgImg("D:/img/WEQBaseScatterChart\\images\\x.png;0 0 0 0");)"});
    // Integers are the case where both forms agree: no quotes and no padding, with the minus sign
    // kept. The two literals are equal here, yet both are needed, since they check two different
    // outputs.
    c.properties.push_back({"symbolSize", "SetSymbolSize", I(-21),
                            {R"(WEQBaseScatterChart1.SetSymbolSize(-21);)"},
                            R"(WEQBaseScatterChart1.SetSymbolSize(-21);)"});
    c.properties.push_back({"baseScatterTitle", "SetBaseScatterTitle", T("改\"它'\\"),
                            {R"(WEQBaseScatterChart1.SetBaseScatterTitle('改\"它\'\\');)"},
                            R"(WEQBaseScatterChart1.SetBaseScatterTitle("改\"它\'\\");)"});
    c.properties.push_back({"TitleFontFamily", "SetTitleFontFamily", T("monospace"),
                            {R"(WEQBaseScatterChart1.SetTitleFontFamily('monospace');)"},
                            R"(WEQBaseScatterChart1.SetTitleFontFamily("monospace");)"});
    c.properties.push_back({"BaseScatterTitlePosition", "SetBaseScatterTitlePosition", T("center"),
                            {R"(WEQBaseScatterChart1.SetBaseScatterTitlePosition('center');)"},
                            R"(WEQBaseScatterChart1.SetBaseScatterTitlePosition("center");)"});
    c.properties.push_back({"BaseScatterTitlePositionTop", "SetBaseScatterTitlePositionTop", T("10%"),
                            {R"(WEQBaseScatterChart1.SetBaseScatterTitlePositionTop('10%');)"},
                            R"(WEQBaseScatterChart1.SetBaseScatterTitlePositionTop("10%");)"});
    c.properties.push_back({"BaseScatterTitleFontSize", "SetBaseScatterTitleFontSize", I(-25),
                            {R"(WEQBaseScatterChart1.SetBaseScatterTitleFontSize(-25);)"},
                            R"(WEQBaseScatterChart1.SetBaseScatterTitleFontSize(-25);)"});
    c.properties.push_back({"TitleColor", "SetBaseScatterTitleColor", T("0x80402010"),
                            {R"(WEQBaseScatterChart1.SetBaseScatterTitleColor('0x80402010');)"},
                            R"(WEQBaseScatterChart1.SetBaseScatterTitleColor("0x80402010");)"});
    // The property is called fontWeight while its setter is SetBaseScattertTitleFontWeight.
    // Property names in this table also vary in their first letter, such as yAxisLineColor beside
    // XAxisLineColor, so they should be copied exactly and not derived from the setter.
    c.properties.push_back({"fontWeight", "SetBaseScattertTitleFontWeight", T("lighter"),
                            {R"(WEQBaseScatterChart1.SetBaseScattertTitleFontWeight('lighter');)"},
                            R"(WEQBaseScatterChart1.SetBaseScattertTitleFontWeight("lighter");)"});
    c.properties.push_back({"baseScatterColor", "SetBaseScatterColor", T("0x80402010"),
                            {R"(WEQBaseScatterChart1.SetBaseScatterColor('0x80402010');)"},
                            R"(WEQBaseScatterChart1.SetBaseScatterColor("0x80402010");)"});
    c.properties.push_back({"XAxisAxisLableColor", "SetXAxisAxisLableColor", T("0x80402010"),
                            {R"(WEQBaseScatterChart1.SetXAxisAxisLableColor('0x80402010');)"},
                            R"(WEQBaseScatterChart1.SetXAxisAxisLableColor("0x80402010");)"});
    c.properties.push_back({"YAxisAxisLableColor", "SetYAxisAxisLableColor", T("0x80402010"),
                            {R"(WEQBaseScatterChart1.SetYAxisAxisLableColor('0x80402010');)"},
                            R"(WEQBaseScatterChart1.SetYAxisAxisLableColor("0x80402010");)"});
    c.properties.push_back({"XAxisAxisLableFontSize", "SetXAxisAxisLableFontSize", I(-19),
                            {R"(WEQBaseScatterChart1.SetXAxisAxisLableFontSize(-19);)"},
                            R"(WEQBaseScatterChart1.SetXAxisAxisLableFontSize(-19);)"});
    c.properties.push_back({"YAxisAxisLableFontSize", "SetYAxisAxisLableFontSize", I(-19),
                            {R"(WEQBaseScatterChart1.SetYAxisAxisLableFontSize(-19);)"},
                            R"(WEQBaseScatterChart1.SetYAxisAxisLableFontSize(-19);)"});
    c.properties.push_back({"yAxisLineColor", "SetYAxisLineColor", T("0x80402010"),
                            {R"(WEQBaseScatterChart1.SetYAxisLineColor('0x80402010');)"},
                            R"(WEQBaseScatterChart1.SetYAxisLineColor("0x80402010");)"});
    c.properties.push_back({"yAxisLineType", "SetYAxisLineType", T("dotted"),
                            {R"(WEQBaseScatterChart1.SetYAxisLineType('dotted');)"},
                            R"(WEQBaseScatterChart1.SetYAxisLineType("dotted");)"});
    c.properties.push_back({"yAxisTickColor", "SetYAxisTickColor", T("0x80402010"),
                            {R"(WEQBaseScatterChart1.SetYAxisTickColor('0x80402010');)"},
                            R"(WEQBaseScatterChart1.SetYAxisTickColor("0x80402010");)"});
    // Here the property name has a small w, YAxisTickwidth, and the setter a capital one,
    // SetYAxisTickWidth. If names are compared with case, evening out the spelling in the row
    // would make it point to a different property.
    c.properties.push_back({"YAxisTickwidth", "SetYAxisTickWidth", I(-8),
                            {R"(WEQBaseScatterChart1.SetYAxisTickWidth(-8);)"},
                            R"(WEQBaseScatterChart1.SetYAxisTickWidth(-8);)"});
    c.properties.push_back({"YAxisTickLength", "SetYAxisTickLength", I(-12),
                            {R"(WEQBaseScatterChart1.SetYAxisTickLength(-12);)"},
                            R"(WEQBaseScatterChart1.SetYAxisTickLength(-12);)"});
    c.properties.push_back({"yAxisTickType", "SetYAxisTickType", T("dotted"),
                            {R"(WEQBaseScatterChart1.SetYAxisTickType('dotted');)"},
                            R"(WEQBaseScatterChart1.SetYAxisTickType("dotted");)"});
    c.properties.push_back({"XAxisLineColor", "SetXAxisLineColor", T("0x80402010"),
                            {R"(WEQBaseScatterChart1.SetXAxisLineColor('0x80402010');)"},
                            R"(WEQBaseScatterChart1.SetXAxisLineColor("0x80402010");)"});
    c.properties.push_back({"xAxisLineType", "SetXAxisLineType", T("dashed"),
                            {R"(WEQBaseScatterChart1.SetXAxisLineType('dashed');)"},
                            R"(WEQBaseScatterChart1.SetXAxisLineType("dashed");)"});
    c.properties.push_back({"XAxisTickColor", "SetXAxisTickColor", T("0x80402010"),
                            {R"(WEQBaseScatterChart1.SetXAxisTickColor('0x80402010');)"},
                            R"(WEQBaseScatterChart1.SetXAxisTickColor("0x80402010");)"});
    c.properties.push_back({"xAxisTickwidth", "SetXAxisTickWidth", I(-8),
                            {R"(WEQBaseScatterChart1.SetXAxisTickWidth(-8);)"},
                            R"(WEQBaseScatterChart1.SetXAxisTickWidth(-8);)"});
    c.properties.push_back({"XAxisTickLength", "SetXAxisTickLength", I(-12),
                            {R"(WEQBaseScatterChart1.SetXAxisTickLength(-12);)"},
                            R"(WEQBaseScatterChart1.SetXAxisTickLength(-12);)"});
    c.properties.push_back({"xAxisTickType", "SetXAxisTickType", T("dashed"),
                            {R"(WEQBaseScatterChart1.SetXAxisTickType('dashed');)"},
                            R"(WEQBaseScatterChart1.SetXAxisTickType("dashed");)"});
    c.properties.push_back({"XAxisSplitLineColor", "SetXAxisSplitLineColor", T("0x80402010"),
                            {R"(WEQBaseScatterChart1.SetXAxisSplitLineColor('0x80402010');)"},
                            R"(WEQBaseScatterChart1.SetXAxisSplitLineColor("0x80402010");)"});
    c.properties.push_back({"YAxisSplitLineColor", "SetYAxisSplitLineColor", T("0x80402010"),
                            {R"(WEQBaseScatterChart1.SetYAxisSplitLineColor('0x80402010');)"},
                            R"(WEQBaseScatterChart1.SetYAxisSplitLineColor("0x80402010");)"});
    c.properties.push_back({"XAxisSplitLineType", "SetXAxisSplitLineType", T("dotted"),
                            {R"(WEQBaseScatterChart1.SetXAxisSplitLineType('dotted');)"},
                            R"(WEQBaseScatterChart1.SetXAxisSplitLineType("dotted");)"});
    c.properties.push_back({"YAxisSplitLineType", "SetYAxisSplitLineType", T("dashed"),
                            {R"(WEQBaseScatterChart1.SetYAxisSplitLineType('dashed');)"},
                            R"(WEQBaseScatterChart1.SetYAxisSplitLineType("dashed");)"});
    // The Y axis comes before the X axis for this pair, as it does in the two method rows for the
    // same setters. Sorting the rows would lose the order that the table is meant to describe.
    c.properties.push_back({"yAxisSplitLine", "SetYAxisSplitLine", B(false),
                            {R"(WEQBaseScatterChart1.SetYAxisSplitLine(false);)"},
                            R"(WEQBaseScatterChart1.SetYAxisSplitLine(0);)"});
    c.properties.push_back({"xAxisSplitLine", "SetXAxisSplitLine", B(false),
                            {R"(WEQBaseScatterChart1.SetXAxisSplitLine(false);)"},
                            R"(WEQBaseScatterChart1.SetXAxisSplitLine(0);)"});
    c.properties.push_back({"XAxisFontFamily", "SetXAxisFontFamily", T("serif"),
                            {R"(WEQBaseScatterChart1.SetXAxisFontFamily('serif');)"},
                            R"(WEQBaseScatterChart1.SetXAxisFontFamily("serif");)"});
    c.properties.push_back({"YAxisFontFamily", "SetYAxisFontFamily", T("CourierNew"),
                            {R"(WEQBaseScatterChart1.SetYAxisFontFamily('CourierNew');)"},
                            R"(WEQBaseScatterChart1.SetYAxisFontFamily("CourierNew");)"});
    return c;
}

// Built like the previous table, but with more functions that take several arguments of one type.
// The sample values carry on where BaseScatterChart stopped: its last text was U+2029 with m, and
// the first text here is the next sample, 中"文'. The 11 functions from ClearScatterData to
// SetDataByYearAndState have no property row; the other 37 have one each, in the same order.
WebClass BubbleChart() {
    WebClass c{"BubbleChart", 184, {}, {}};
    c.methods.push_back({"SetDrawColor", {B(true)}, R"(WEQBubbleChart1.SetDrawColor(1);)"});
    // In this class SetCtrlBgColor takes two texts, while the function of the same name in
    // BaseScatterChart takes one. The arguments are joined by a comma without a space, and since
    // the comparison is exact, an added space would make the row fail.
    c.methods.push_back({"SetCtrlBgColor", {T("中\"文'"), T("a\"b")}, R"(WEQBubbleChart1.SetCtrlBgColor("中\"文\'","a\"b");)"});
    c.methods.push_back({"SetCtrlBgImg", {T("c\\d")}, R"(WEQBubbleChart1.SetCtrlBgImg("D:/img/c\\d");)"});
    c.methods.push_back({"SetLegendTextColor", {T("e'f")}, R"(WEQBubbleChart1.SetLegendTextColor("e\'f");)"});
    c.methods.push_back({"SetLegendTextSize", {I(42)}, R"(WEQBubbleChart1.SetLegendTextSize(42);)"});
    c.methods.push_back({"ClearScatterData", {}, R"(WEQBubbleChart1.ClearScatterData();)"});
    // An array followed by an ordinary argument: only the array goes through arrData, and the text
    // after it is written inline in the final call. Inside the array even INT_MIN is pushed as the
    // quoted text "-2147483648".
    c.methods.push_back({"AddScatterData", {A({T("g\nh"), I(INT_MIN), D(1.5)}), T("i\u2028j")}, R"(var arrData = [];arrData.push("g\nh");arrData.push("-2147483648");arrData.push("1.5");WEQBubbleChart1.AddScatterData(arrData,"i\u2028j");)"});
    // The value 1e20 must be written out as 1 followed by 20 zeros and then .00, never in exponent
    // form. That is 24 characters, so a small fixed buffer sized for everyday numbers would not
    // hold it. 0.004 becomes 0.00, without the sign that -0.004 keeps in other rows. The five
    // arguments also mix doubles, an integer and texts, so quoting has to follow the type of each
    // one.
    c.methods.push_back({"AddOneScatterData", {D(1e20), D(0.004), I(31337), T("汉字"), T("k\r\nl")}, R"(WEQBubbleChart1.AddOneScatterData(100000000000000000000.00,0.00,31337,"汉字","k\r\nl");)"});
    // The name has a capital C in SCatter, unlike its neighbours. It has to stay the same in the
    // row and in the script, because JavaScript function names are case-sensitive.
    c.methods.push_back({"DeleteSCatterDataByName", {T("\u2029m")}, R"(WEQBubbleChart1.DeleteSCatterDataByName("\u2029m");)"});
    c.methods.push_back({"DeleteDataByIndex", {I(2048), T("中\"文'")}, R"(WEQBubbleChart1.DeleteDataByIndex(2048,"中\"文\'");)"});
    c.methods.push_back({"DeleteDataByYearAndState", {T("a\"b"), T("c\\d")}, R"(WEQBubbleChart1.DeleteDataByYearAndState("a\"b","c\\d");)"});
    c.methods.push_back({"GetDataByIndexAndName", {I(-7), T("e'f")}, R"(WEQBubbleChart1.GetDataByIndexAndName(-7,"e\'f");)"});
    c.methods.push_back({"GetDataByYear", {T("g\nh")}, R"(WEQBubbleChart1.GetDataByYear("g\nh");)"});
    c.methods.push_back({"GetDataByYearAndState", {T("i\u2028j"), T("汉字")}, R"(WEQBubbleChart1.GetDataByYearAndState("i\u2028j","汉字");)"});
    // The double 1.005 is expected as 1.00, since its stored value is a little below 1.005, while
    // -273.15 passes unchanged. The index between the text and the doubles is an integer and so
    // gets no decimals, even at INT_MAX.
    c.methods.push_back({"SetEditScatterData", {T("k\r\nl"), I(INT_MAX), D(1.005), D(-273.15)}, R"(WEQBubbleChart1.SetEditScatterData("k\r\nl",2147483647,1.00,-273.15);)"});
    c.methods.push_back({"SetDataByYearAndState", {T("\u2029m"), T("中\"文'"), D(3.14159), D(2.675)}, R"(WEQBubbleChart1.SetDataByYearAndState("\u2029m","中\"文\'",3.14,2.67);)"});
    c.methods.push_back({"SetBubbleChartTitle", {T("a\"b")}, R"(WEQBubbleChart1.SetBubbleChartTitle("a\"b");)"});
    c.methods.push_back({"SetTitleFontFamily", {T("c\\d")}, R"(WEQBubbleChart1.SetTitleFontFamily("c\\d");)"});
    c.methods.push_back({"SetBubbleChartTitlePositionLeft", {T("e'f")}, R"(WEQBubbleChart1.SetBubbleChartTitlePositionLeft("e\'f");)"});
    c.methods.push_back({"SetBubbleChartTitlePositionTop", {T("g\nh")}, R"(WEQBubbleChart1.SetBubbleChartTitlePositionTop("g\nh");)"});
    c.methods.push_back({"SetBubbleChartTitleFontSize", {I(99)}, R"(WEQBubbleChart1.SetBubbleChartTitleFontSize(99);)"});
    c.methods.push_back({"SetBubbleChartTitleColor", {T("i\u2028j")}, R"(WEQBubbleChart1.SetBubbleChartTitleColor("i\u2028j");)"});
    c.methods.push_back({"SetBubbleChartTitleFontWeight", {T("汉字")}, R"(WEQBubbleChart1.SetBubbleChartTitleFontWeight("汉字");)"});
    // Four text arguments in a row, all different. With equal texts, a call that swapped two of
    // them would still produce the expected script; with these samples, any swap changes it.
    c.methods.push_back({"SetScatterColorByName", {T("k\r\nl"), T("\u2029m"), T("中\"文'"), T("a\"b")}, R"(WEQBubbleChart1.SetScatterColorByName("k\r\nl","\u2029m","中\"文\'","a\"b");)"});
    c.methods.push_back({"SetSeriesLableColorByName", {T("c\\d"), T("e'f")}, R"(WEQBubbleChart1.SetSeriesLableColorByName("c\\d","e\'f");)"});
    // The number comes first and the name second. In DeleteDataByIndex and GetDataByIndexAndName
    // above the number also leads, but SetEditScatterData starts with the text, so the order has
    // to be read from each row.
    c.methods.push_back({"SetSeriesLableFontSizeByName", {I(-1), T("g\nh")}, R"(WEQBubbleChart1.SetSeriesLableFontSizeByName(-1,"g\nh");)"});
    c.methods.push_back({"SetYAxisAxisLabelColor", {T("i\u2028j")}, R"(WEQBubbleChart1.SetYAxisAxisLabelColor("i\u2028j");)"});
    c.methods.push_back({"SetXAxisAxisLabelColor", {T("汉字")}, R"(WEQBubbleChart1.SetXAxisAxisLabelColor("汉字");)"});
    c.methods.push_back({"SetXAxisAxisLabelFontSize", {I(0)}, R"(WEQBubbleChart1.SetXAxisAxisLabelFontSize(0);)"});
    c.methods.push_back({"SetYAxisAxisLabelFontSize", {I(42)}, R"(WEQBubbleChart1.SetYAxisAxisLabelFontSize(42);)"});
    c.methods.push_back({"SetYAxisLineColor", {T("k\r\nl")}, R"(WEQBubbleChart1.SetYAxisLineColor("k\r\nl");)"});
    c.methods.push_back({"SetYAxisLineType", {T("\u2029m")}, R"(WEQBubbleChart1.SetYAxisLineType("\u2029m");)"});
    c.methods.push_back({"SetYAxisTickColor", {T("中\"文'")}, R"(WEQBubbleChart1.SetYAxisTickColor("中\"文\'");)"});
    c.methods.push_back({"SetYAxisTickWidth", {I(INT_MIN)}, R"(WEQBubbleChart1.SetYAxisTickWidth(-2147483648);)"});
    c.methods.push_back({"SetYAxisTickLength", {I(31337)}, R"(WEQBubbleChart1.SetYAxisTickLength(31337);)"});
    c.methods.push_back({"SetYAxisTickType", {T("a\"b")}, R"(WEQBubbleChart1.SetYAxisTickType("a\"b");)"});
    c.methods.push_back({"SetXAxisLineColor", {T("c\\d")}, R"(WEQBubbleChart1.SetXAxisLineColor("c\\d");)"});
    c.methods.push_back({"SetXAxisLineType", {T("e'f")}, R"(WEQBubbleChart1.SetXAxisLineType("e\'f");)"});
    c.methods.push_back({"SetXAxisTickColor", {T("g\nh")}, R"(WEQBubbleChart1.SetXAxisTickColor("g\nh");)"});
    c.methods.push_back({"SetXAxisTickWidth", {I(2048)}, R"(WEQBubbleChart1.SetXAxisTickWidth(2048);)"});
    c.methods.push_back({"SetXAxisTickLength", {I(-7)}, R"(WEQBubbleChart1.SetXAxisTickLength(-7);)"});
    c.methods.push_back({"SetXAxisTickType", {T("i\u2028j")}, R"(WEQBubbleChart1.SetXAxisTickType("i\u2028j");)"});
    c.methods.push_back({"SetXAxisSplitLineColor", {T("汉字")}, R"(WEQBubbleChart1.SetXAxisSplitLineColor("汉字");)"});
    c.methods.push_back({"SetYAxisSplitLineColor", {T("k\r\nl")}, R"(WEQBubbleChart1.SetYAxisSplitLineColor("k\r\nl");)"});
    c.methods.push_back({"SetXAxisSplitLineType", {T("\u2029m")}, R"(WEQBubbleChart1.SetXAxisSplitLineType("\u2029m");)"});
    c.methods.push_back({"SetYAxisSplitLineType", {T("中\"文'")}, R"(WEQBubbleChart1.SetYAxisSplitLineType("中\"文\'");)"});
    c.methods.push_back({"SetXAxisFontFamily", {T("a\"b")}, R"(WEQBubbleChart1.SetXAxisFontFamily("a\"b");)"});
    c.methods.push_back({"SetYAxisFontFamily", {T("c\\d")}, R"(WEQBubbleChart1.SetYAxisFontFamily("c\\d");)"});
    c.properties.push_back({"BgDrawColor", "SetDrawColor", B(false),
                            {R"(WEQBubbleChart1.SetDrawColor(false);)"},
                            R"(WEQBubbleChart1.SetDrawColor(0);)"});
    // As a property value, A groups the setter's arguments: the two texts become two arguments of
    // one call and there is no arrData. This differs from the method rows, where A stands for one
    // array argument. The quote in it's is escaped in both forms, although only the single-quoted
    // replay line would break without it.
    c.properties.push_back({"CtrlBgColor", "SetCtrlBgColor", A({T("0xff000000"), T("it's")}),
                            {R"(WEQBubbleChart1.SetCtrlBgColor('0xff000000','it\'s');)"},
                            R"(WEQBubbleChart1.SetCtrlBgColor("0xff000000","it\'s");)"});
    // The replay line passes this path on as it stands, with the backslash escaped and no folder
    // added, whereas the setter's script does put D:/img/ in front. The image row of
    // BaseScatterChart expects the folder in both forms, so neither expectation can serve as a
    // model for the other.
    c.properties.push_back({"CtrlBgImg", "SetCtrlBgImg", T("pics\\x.png"),
                            {R"(WEQBubbleChart1.SetCtrlBgImg('pics\\x.png');)"},
                            R"(WEQBubbleChart1.SetCtrlBgImg("D:/img/pics\\x.png");)"});
    c.properties.push_back({"LegendTextColor", "SetLegendTextColor", T("0x80402010"),
                            {R"(WEQBubbleChart1.SetLegendTextColor('0x80402010');)"},
                            R"(WEQBubbleChart1.SetLegendTextColor("0x80402010");)"});
    c.properties.push_back({"LegendTextSize", "SetLegendTextSize", I(-5),
                            {R"(WEQBubbleChart1.SetLegendTextSize(-5);)"},
                            R"(WEQBubbleChart1.SetLegendTextSize(-5);)"});
    // Line breaks in a property value must be escaped in the replay line as well. A bare line
    // break inside a quoted JavaScript string is a syntax error, so one such title would stop the
    // script from being parsed.
    c.properties.push_back({"BubbleChartTitle", "SetBubbleChartTitle", T("寿命\r\n\"GDP\""),
                            {R"(WEQBubbleChart1.SetBubbleChartTitle('寿命\r\n\"GDP\"');)"},
                            R"(WEQBubbleChart1.SetBubbleChartTitle("寿命\r\n\"GDP\"");)"});
    c.properties.push_back({"TitleFontFamily", "SetTitleFontFamily", T("Arial"),
                            {R"(WEQBubbleChart1.SetTitleFontFamily('Arial');)"},
                            R"(WEQBubbleChart1.SetTitleFontFamily("Arial");)"});
    c.properties.push_back({"BubbleChartTitlePositionLeft", "SetBubbleChartTitlePositionLeft", T("center"),
                            {R"(WEQBubbleChart1.SetBubbleChartTitlePositionLeft('center');)"},
                            R"(WEQBubbleChart1.SetBubbleChartTitlePositionLeft("center");)"});
    // The value is the text 0, not the number, and so it keeps its quotes in both forms. The
    // DataMaxCount row of ScatterMap shows the other case, where an integer 0 is written bare.
    c.properties.push_back({"BubbleChartTitlePositionTop", "SetBubbleChartTitlePositionTop", T("0"),
                            {R"(WEQBubbleChart1.SetBubbleChartTitlePositionTop('0');)"},
                            R"(WEQBubbleChart1.SetBubbleChartTitlePositionTop("0");)"});
    c.properties.push_back({"BubbleChartTitleFontSize", "SetBubbleChartTitleFontSize", I(-25),
                            {R"(WEQBubbleChart1.SetBubbleChartTitleFontSize(-25);)"},
                            R"(WEQBubbleChart1.SetBubbleChartTitleFontSize(-25);)"});
    c.properties.push_back({"BubbleChartTitleColor", "SetBubbleChartTitleColor", T("0x80402010"),
                            {R"(WEQBubbleChart1.SetBubbleChartTitleColor('0x80402010');)"},
                            R"(WEQBubbleChart1.SetBubbleChartTitleColor("0x80402010");)"});
    c.properties.push_back({"BubbleChartTitleFontWeight", "SetBubbleChartTitleFontWeight", T("bold"),
                            {R"(WEQBubbleChart1.SetBubbleChartTitleFontWeight('bold');)"},
                            R"(WEQBubbleChart1.SetBubbleChartTitleFontWeight("bold");)"});
    // The fourth text is chosen to look like code. Without escaping, its first quote would end the
    // string, the parenthesis would close the call and x would be called next. With both quotes
    // escaped, as in \');x(\', the whole text stays inside the last argument. The 1991 in front is
    // text as well and keeps its quotes.
    c.properties.push_back({"ScatterColor", "SetScatterColorByName", A({T("1991"), T("0xff7F2432"), T("0xfffb767b"), T("');x('")}),
                            {R"(WEQBubbleChart1.SetScatterColorByName('1991','0xff7F2432','0xfffb767b','\');x(\'');)"},
                            R"(WEQBubbleChart1.SetScatterColorByName("1991","0xff7F2432","0xfffb767b","\');x(\'");)"});
    c.properties.push_back({"LableColor", "SetSeriesLableColorByName", A({T("0xff3C3C3C"), T("2015")}),
                            {R"(WEQBubbleChart1.SetSeriesLableColorByName('0xff3C3C3C','2015');)"},
                            R"(WEQBubbleChart1.SetSeriesLableColorByName("0xff3C3C3C","2015");)"});
    // A group may mix types, and each part is written by its own rule: -13 stays bare and y"1 is
    // quoted with its inner quote escaped. The size comes before the name, matching the argument
    // order of the SetSeriesLableFontSizeByName method row.
    c.properties.push_back({"LablefontSize", "SetSeriesLableFontSizeByName", A({I(-13), T("y\"1")}),
                            {R"(WEQBubbleChart1.SetSeriesLableFontSizeByName(-13,'y\"1');)"},
                            R"(WEQBubbleChart1.SetSeriesLableFontSizeByName(-13,"y\"1");)"});
    c.properties.push_back({"YAxisAxisLabelColor", "SetYAxisAxisLabelColor", T("0x80402010"),
                            {R"(WEQBubbleChart1.SetYAxisAxisLabelColor('0x80402010');)"},
                            R"(WEQBubbleChart1.SetYAxisAxisLabelColor("0x80402010");)"});
    c.properties.push_back({"XAxisAxisLabelColor", "SetXAxisAxisLabelColor", T("0x80402010"),
                            {R"(WEQBubbleChart1.SetXAxisAxisLabelColor('0x80402010');)"},
                            R"(WEQBubbleChart1.SetXAxisAxisLabelColor("0x80402010");)"});
    c.properties.push_back({"XAxisAxisLabelFontSize", "SetXAxisAxisLabelFontSize", I(-19),
                            {R"(WEQBubbleChart1.SetXAxisAxisLabelFontSize(-19);)"},
                            R"(WEQBubbleChart1.SetXAxisAxisLabelFontSize(-19);)"});
    c.properties.push_back({"YAxisAxisLabelFontSize", "SetYAxisAxisLabelFontSize", I(-19),
                            {R"(WEQBubbleChart1.SetYAxisAxisLabelFontSize(-19);)"},
                            R"(WEQBubbleChart1.SetYAxisAxisLabelFontSize(-19);)"});
    c.properties.push_back({"YAxisLineColor", "SetYAxisLineColor", T("0x80402010"),
                            {R"(WEQBubbleChart1.SetYAxisLineColor('0x80402010');)"},
                            R"(WEQBubbleChart1.SetYAxisLineColor("0x80402010");)"});
    c.properties.push_back({"YAxisLineType", "SetYAxisLineType", T("dotted"),
                            {R"(WEQBubbleChart1.SetYAxisLineType('dotted');)"},
                            R"(WEQBubbleChart1.SetYAxisLineType("dotted");)"});
    c.properties.push_back({"YAxisTickColor", "SetYAxisTickColor", T("0x80402010"),
                            {R"(WEQBubbleChart1.SetYAxisTickColor('0x80402010');)"},
                            R"(WEQBubbleChart1.SetYAxisTickColor("0x80402010");)"});
    c.properties.push_back({"YAxisTickwidth", "SetYAxisTickWidth", I(-8),
                            {R"(WEQBubbleChart1.SetYAxisTickWidth(-8);)"},
                            R"(WEQBubbleChart1.SetYAxisTickWidth(-8);)"});
    c.properties.push_back({"YAxisTickLength", "SetYAxisTickLength", I(-12),
                            {R"(WEQBubbleChart1.SetYAxisTickLength(-12);)"},
                            R"(WEQBubbleChart1.SetYAxisTickLength(-12);)"});
    c.properties.push_back({"YAxisTickType", "SetYAxisTickType", T("dotted"),
                            {R"(WEQBubbleChart1.SetYAxisTickType('dotted');)"},
                            R"(WEQBubbleChart1.SetYAxisTickType("dotted");)"});
    c.properties.push_back({"XAxisLineColor", "SetXAxisLineColor", T("0x80402010"),
                            {R"(WEQBubbleChart1.SetXAxisLineColor('0x80402010');)"},
                            R"(WEQBubbleChart1.SetXAxisLineColor("0x80402010");)"});
    c.properties.push_back({"XAxisLineType", "SetXAxisLineType", T("dashed"),
                            {R"(WEQBubbleChart1.SetXAxisLineType('dashed');)"},
                            R"(WEQBubbleChart1.SetXAxisLineType("dashed");)"});
    c.properties.push_back({"XAxisTickColor", "SetXAxisTickColor", T("0x80402010"),
                            {R"(WEQBubbleChart1.SetXAxisTickColor('0x80402010');)"},
                            R"(WEQBubbleChart1.SetXAxisTickColor("0x80402010");)"});
    c.properties.push_back({"XAxisTickwidth", "SetXAxisTickWidth", I(-8),
                            {R"(WEQBubbleChart1.SetXAxisTickWidth(-8);)"},
                            R"(WEQBubbleChart1.SetXAxisTickWidth(-8);)"});
    c.properties.push_back({"XAxisTickLength", "SetXAxisTickLength", I(-12),
                            {R"(WEQBubbleChart1.SetXAxisTickLength(-12);)"},
                            R"(WEQBubbleChart1.SetXAxisTickLength(-12);)"});
    c.properties.push_back({"XAxisTickType", "SetXAxisTickType", T("dashed"),
                            {R"(WEQBubbleChart1.SetXAxisTickType('dashed');)"},
                            R"(WEQBubbleChart1.SetXAxisTickType("dashed");)"});
    c.properties.push_back({"XAxisSplitLineColor", "SetXAxisSplitLineColor", T("0x80402010"),
                            {R"(WEQBubbleChart1.SetXAxisSplitLineColor('0x80402010');)"},
                            R"(WEQBubbleChart1.SetXAxisSplitLineColor("0x80402010");)"});
    c.properties.push_back({"YAxisSplitLineColor", "SetYAxisSplitLineColor", T("0x80402010"),
                            {R"(WEQBubbleChart1.SetYAxisSplitLineColor('0x80402010');)"},
                            R"(WEQBubbleChart1.SetYAxisSplitLineColor("0x80402010");)"});
    c.properties.push_back({"XAxisSplitLineType", "SetXAxisSplitLineType", T("solid"),
                            {R"(WEQBubbleChart1.SetXAxisSplitLineType('solid');)"},
                            R"(WEQBubbleChart1.SetXAxisSplitLineType("solid");)"});
    c.properties.push_back({"YAxisSplitLineType", "SetYAxisSplitLineType", T("dotted"),
                            {R"(WEQBubbleChart1.SetYAxisSplitLineType('dotted');)"},
                            R"(WEQBubbleChart1.SetYAxisSplitLineType("dotted");)"});
    c.properties.push_back({"XAxisFontFamily", "SetXAxisFontFamily", T("MicrosoftYaHei"),
                            {R"(WEQBubbleChart1.SetXAxisFontFamily('MicrosoftYaHei');)"},
                            R"(WEQBubbleChart1.SetXAxisFontFamily("MicrosoftYaHei");)"});
    c.properties.push_back({"YAxisFontFamily", "SetYAxisFontFamily", T("monospace"),
                            {R"(WEQBubbleChart1.SetYAxisFontFamily('monospace');)"},
                            R"(WEQBubbleChart1.SetYAxisFontFamily("monospace");)"});
    return c;
}

// The smallest of the three tables, with 17 method rows and 14 property rows. SetSubTittleLink,
// SetScatterData and AddScatterData have no property row. The samples again continue from the
// table before: BubbleChart ended with c\d, so this one starts with e'f.
WebClass ScatterMap() {
    WebClass c{"ScatterMap", 161, {}, {}};
    c.methods.push_back({"SetMainTittle", {T("e'f")}, R"(WEQScatterMap1.SetMainTittle("e\'f");)"});
    c.methods.push_back({"SetSubTittle", {T("g\nh")}, R"(WEQScatterMap1.SetSubTittle("g\nh");)"});
    c.methods.push_back({"SetSubTittleLink", {T("i\u2028j")}, R"(WEQScatterMap1.SetSubTittleLink("i\u2028j");)"});
    c.methods.push_back({"SetScatterPointColor", {T("汉字")}, R"(WEQScatterMap1.SetScatterPointColor("汉字");)"});
    c.methods.push_back({"SetEffectScatterPointColor", {T("k\r\nl")}, R"(WEQScatterMap1.SetEffectScatterPointColor("k\r\nl");)"});
    c.methods.push_back({"SetEffectScatterDynamicColor", {T("\u2029m")}, R"(WEQScatterMap1.SetEffectScatterDynamicColor("\u2029m");)"});
    c.methods.push_back({"SetMapZoom", {I(INT_MAX)}, R"(WEQScatterMap1.SetMapZoom(2147483647);)"});
    // Two doubles of different size and sign, so swapped coordinates would be noticed. Both get
    // two decimals: -1.5 is padded to -1.50 and -0.004 shrinks to -0.00 with its sign kept.
    c.methods.push_back({"SetMapcenter", {D(-1.5), D(-0.004)}, R"(WEQScatterMap1.SetMapcenter(-1.50,-0.00);)"});
    c.methods.push_back({"SetMapDrag", {B(false)}, R"(WEQScatterMap1.SetMapDrag(0);)"});
    // The array form does not depend on the class: arrData is declared, filled with quoted strings
    // and passed on just as in the chart tables. The first element shows that text is escaped in
    // push calls exactly as in inline arguments.
    c.methods.push_back({"SetScatterData", {A({T("中\"文'"), I(99), D(1.5)})}, R"(var arrData = [];arrData.push("中\"文\'");arrData.push("99");arrData.push("1.5");WEQScatterMap1.SetScatterData(arrData);)"});
    // AddScatterData here takes a text, two doubles and an integer, while BubbleChart's function
    // of the same name takes an array and a text. The name alone does not fix the signature; the
    // class has to be considered with it.
    c.methods.push_back({"AddScatterData", {T("a\"b"), D(1e20), D(0.004), I(-1)}, R"(WEQScatterMap1.AddScatterData("a\"b",100000000000000000000.00,0.00,-1);)"});
    c.methods.push_back({"SetDataMaxCount", {I(0)}, R"(WEQScatterMap1.SetDataMaxCount(0);)"});
    c.methods.push_back({"SetMapStyle", {T("c\\d")}, R"(WEQScatterMap1.SetMapStyle("c\\d");)"});
    // The four control switches alternate between true and false, giving 1, 0, 1, 0. Code that
    // sent one fixed digit for a boolean would fail on at least two of them.
    c.methods.push_back({"SetNavigationControl", {B(true)}, R"(WEQScatterMap1.SetNavigationControl(1);)"});
    c.methods.push_back({"SetScaleControl", {B(false)}, R"(WEQScatterMap1.SetScaleControl(0);)"});
    c.methods.push_back({"SetOverviewMapControl", {B(true)}, R"(WEQScatterMap1.SetOverviewMapControl(1);)"});
    c.methods.push_back({"SetMapTypeControl", {B(false)}, R"(WEQScatterMap1.SetMapTypeControl(0);)"});
    // The value holds a real U+2028 between the Chinese text and the quoted word. The Chinese
    // characters stay as they are, while the separator and the quotes are escaped, in the replay
    // line as well as in the setter's script.
    c.properties.push_back({"MainTittle", "SetMainTittle", T("空气质量\u2028\"示例\""),
                            {R"(WEQScatterMap1.SetMainTittle('空气质量\u2028\"示例\"');)"},
                            R"(WEQScatterMap1.SetMainTittle("空气质量\u2028\"示例\"");)"});
    c.properties.push_back({"SubTittle", "SetSubTittle", T("数据来自'示例'"),
                            {R"(WEQScatterMap1.SetSubTittle('数据来自\'示例\'');)"},
                            R"(WEQScatterMap1.SetSubTittle("数据来自\'示例\'");)"});
    c.properties.push_back({"ScatterPointColor", "SetScatterPointColor", T("0xffFF0000"),
                            {R"(WEQScatterMap1.SetScatterPointColor('0xffFF0000');)"},
                            R"(WEQScatterMap1.SetScatterPointColor("0xffFF0000");)"});
    c.properties.push_back({"EffectScatterPointColor", "SetEffectScatterPointColor", T("0x80402010"),
                            {R"(WEQScatterMap1.SetEffectScatterPointColor('0x80402010');)"},
                            R"(WEQScatterMap1.SetEffectScatterPointColor("0x80402010");)"});
    c.properties.push_back({"EffectScatterDynamicColor", "SetEffectScatterDynamicColor", T("0x80402010"),
                            {R"(WEQScatterMap1.SetEffectScatterDynamicColor('0x80402010');)"},
                            R"(WEQScatterMap1.SetEffectScatterDynamicColor("0x80402010");)"});
    c.properties.push_back({"MapZoom", "SetMapZoom", I(-3),
                            {R"(WEQScatterMap1.SetMapZoom(-3);)"},
                            R"(WEQScatterMap1.SetMapZoom(-3);)"});
    // This row shows most clearly that the two forms format doubles differently. The replay line
    // keeps the numbers as given, 116.4 and -0.004. The setter's script uses two decimals, giving
    // 116.40 and -0.00, so the small second value survives only in the replay line. Using one
    // number formatter for both paths would break one of the two expectations.
    c.properties.push_back({"Mapcenter", "SetMapcenter", A({D(116.4), D(-0.004)}),
                            {R"(WEQScatterMap1.SetMapcenter(116.4,-0.004);)"},
                            R"(WEQScatterMap1.SetMapcenter(116.40,-0.00);)"});
    c.properties.push_back({"MapDrag", "SetMapDrag", B(false),
                            {R"(WEQScatterMap1.SetMapDrag(false);)"},
                            R"(WEQScatterMap1.SetMapDrag(0);)"});
    // Zero is a real value here and must produce a replay line and a script like any other number.
    // Code that treats 0 as unset and skips it would fail on this row.
    c.properties.push_back({"DataMaxCount", "SetDataMaxCount", I(0),
                            {R"(WEQScatterMap1.SetDataMaxCount(0);)"},
                            R"(WEQScatterMap1.SetDataMaxCount(0);)"});
    c.properties.push_back({"MapStyle", "SetMapStyle", T("redalert"),
                            {R"(WEQScatterMap1.SetMapStyle('redalert');)"},
                            R"(WEQScatterMap1.SetMapStyle("redalert");)"});
    // The four control switches use true, while MapDrag above uses false. A boolean has just one
    // value that differs from its default, so this choice is tied to the template: if a default
    // changes there, the value and both expected texts have to be turned round here.
    c.properties.push_back({"NavigationControl", "SetNavigationControl", B(true),
                            {R"(WEQScatterMap1.SetNavigationControl(true);)"},
                            R"(WEQScatterMap1.SetNavigationControl(1);)"});
    c.properties.push_back({"ScaleControl", "SetScaleControl", B(true),
                            {R"(WEQScatterMap1.SetScaleControl(true);)"},
                            R"(WEQScatterMap1.SetScaleControl(1);)"});
    c.properties.push_back({"OverviewMapControl", "SetOverviewMapControl", B(true),
                            {R"(WEQScatterMap1.SetOverviewMapControl(true);)"},
                            R"(WEQScatterMap1.SetOverviewMapControl(1);)"});
    c.properties.push_back({"MapTypeControl", "SetMapTypeControl", B(true),
                            {R"(WEQScatterMap1.SetMapTypeControl(true);)"},
                            R"(WEQScatterMap1.SetMapTypeControl(1);)"});
    return c;
}

}  // namespace

// The one function of this file that other source files can link to, since the three builders sit
// in the unnamed namespace. Each call builds the tables anew and returns them by value, so a
// caller may change its copy without affecting another. A new class needs both a builder above and
// an entry in this list; without the entry its rows would never be returned.
std::vector<WebClass> ScatterChartClasses() { return {BaseScatterChart(), BubbleChart(), ScatterMap()}; }

}  // namespace charttest
