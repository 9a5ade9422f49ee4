// The line charts' one member-variable table and their base, instantiated for the two charts.
#include "charts/LineChart.h"

#include <cstring>

#include "charts/DragFoldLine.h"
#include "charts/ZoomBrokenLine.h"

namespace linechart {

namespace {

// The owned values: plain data, naming no engine object, so a clone's copy is the copy itself.
using Texts = std::vector<std::string>;
using Ints = std::vector<int32_t>;
using Doubles = std::vector<double>;

struct Owned {
    MemberVarDeleter deleter;
    ORV::MemberVarCopier copier;
};
template <class V>
constexpr Owned kOwned{ORV::DeleteVarValue<V>, ORV::CopyVarValue<V>};

// Which charts have a variable.
enum Charts : unsigned { kDrag = 1, kZoom = 2, kBoth = kDrag | kZoom };

struct VarRow {
    Charts charts;
    const char* name;
    int ChartVars::*index;
    CORVValue defaultValue;
    Owned owned{};
};

constexpr unsigned Bit(Kind kind) { return kind == Kind::Zoom ? kZoom : kDrag; }

// Every variable of the two charts in the order both register theirs. "YAxesLabel" holds the
// drag chart's integer labels and the zoom chart's decimal ones: a row for each.
const std::vector<VarRow>& Table() {
    const CORVValue none(static_cast<void*>(nullptr));
    const CORVValue zeroRect(ORV::Rect(0, 0, 0, 0));
    static const std::vector<VarRow> rows{
        {kBoth, "HorLineColor", &ChartVars::HorLineColor, CORVValue(ORV::Color(45, 99, 166, 255))},
        {kBoth, "VerLineColor", &ChartVars::VerLineColor, CORVValue(ORV::Color(45, 99, 166, 255))},
        {kBoth, "HorFontColor", &ChartVars::HorFontColor, CORVValue(ORV::Color(0, 0, 0, 255))},
        {kBoth, "VerFontColor", &ChartVars::VerFontColor, CORVValue(ORV::Color(0, 0, 0, 255))},
        {kBoth, "TipColor", &ChartVars::TipColor, CORVValue(ORV::Color(8, 21, 48, 255))},
        {kBoth, "TipBorderColor", &ChartVars::TipBorderColor, CORVValue(ORV::Color(44, 97, 164, 255))},
        {kBoth, "TipTimeColor", &ChartVars::TipTimeColor, CORVValue(ORV::Color(64, 138, 217, 255))},
        {kBoth, "TipContentColor", &ChartVars::TipContentColor, CORVValue(ORV::Color(63, 138, 218, 255))},
        {kBoth, "StandardScale", &ChartVars::StandardScale, CORVValue(ORV::Color(136, 79, 144, 255))},
        {kBoth, "YScaleLineColor", &ChartVars::YScaleLineColor, CORVValue(ORV::Color(54, 118, 191, 255))},
        {kZoom, "XScaleLineColor", &ChartVars::XScaleLineColor, CORVValue(ORV::Color(54, 118, 191, 255))},
        {kBoth, "TipConnectValueColor", &ChartVars::TipConnectValueColor, CORVValue(ORV::Color(128, 211, 239, 255))},
        {kZoom, "LineInfoColor", &ChartVars::LineInfoColor, CORVValue(ORV::Color(128, 211, 239, 255))},
        {kZoom, "RegionColor", &ChartVars::RegionColor, CORVValue(ORV::Color(128, 211, 239, 255))},
        {kBoth, "StartTimeJson", &ChartVars::StartTimeJson, CORVValue(" ")},
        {kBoth, "YStartNumJson", &ChartVars::YStartNumJson, CORVValue(" ")},
        {kBoth, "LineWidth", &ChartVars::LineWidth, CORVValue(2)},
        {kBoth, "TextSize", &ChartVars::TextSize, CORVValue(12)},
        {kBoth, "TipTextSize", &ChartVars::TipTextSize, CORVValue(12)},
        {kBoth, "XGap", &ChartVars::XGap, CORVValue(0)},
        {kBoth, "YGap", &ChartVars::YGap, CORVValue(0)},
        {kBoth, "StartYPixel", &ChartVars::StartYPixel, CORVValue(0)},
        {kZoom, "YGapUnitNum", &ChartVars::YGapUnitNum, CORVValue(100)},
        {kBoth, "XAxialDownx", &ChartVars::XAxialDownx, CORVValue(-1)},
        {kBoth, "YAxialDowny", &ChartVars::YAxialDowny, CORVValue(-1)},
        {kBoth, "LastOffsetSave", &ChartVars::LastOffsetSave, CORVValue(0)},
        {kBoth, "OffsetX", &ChartVars::OffsetX, CORVValue(0)},
        {kBoth, "OffsetY", &ChartVars::OffsetY, CORVValue(0)},
        {kBoth, "MouseUpOffsetX", &ChartVars::MouseUpOffsetX, CORVValue(0)},
        {kBoth, "MouseUpOffsetY", &ChartVars::MouseUpOffsetY, CORVValue(0)},
        {kBoth, "LastOffsetSaveY", &ChartVars::LastOffsetSaveY, CORVValue(0)},
        {kBoth, "ContentMouseDownX", &ChartVars::ContentMouseDownX, CORVValue(-1.0)},
        {kBoth, "ContentMouseDownY", &ChartVars::ContentMouseDownY, CORVValue(-1.0)},
        {kBoth, "TipRectWidth", &ChartVars::TipRectWidth, CORVValue(210)},
        {kBoth, "TipRectHeight", &ChartVars::TipRectHeight, CORVValue(100)},
        {kBoth, "TipArticle", &ChartVars::TipArticle, CORVValue(20)},
        {kBoth, "YGapHundred", &ChartVars::YGapHundred, CORVValue(1.0)},
        {kBoth, "Scale", &ChartVars::Scale, CORVValue(1.0)},
        {kBoth, "LastOffsetX", &ChartVars::LastOffsetX, CORVValue(1)},
        {kBoth, "ViewWidth", &ChartVars::ViewWidth, CORVValue(0)},
        {kBoth, "GapTimeMinJson", &ChartVars::GapTimeMinJson, CORVValue(0.0)},
        {kBoth, "GapTimeJson", &ChartVars::GapTimeJson, CORVValue(0)},
        {kBoth, "HorLineHeightJson", &ChartVars::HorLineHeightJson, CORVValue(0)},
        {kBoth, "YGapJson", &ChartVars::YGapJson, CORVValue(0)},
        {kBoth, "YGapHundredJson", &ChartVars::YGapHundredJson, CORVValue(0)},
        {kBoth, "VerLineWidthJson", &ChartVars::VerLineWidthJson, CORVValue(0)},
        {kBoth, "CtrlId", &ChartVars::CtrlId, CORVValue(0)},
        {kBoth, "ClipRect", &ChartVars::ClipRect, zeroRect},
        {kBoth, "VerScaleLineRect", &ChartVars::VerScaleLineRect, zeroRect},
        {kBoth, "HorScaleLineRect", &ChartVars::HorScaleLineRect, zeroRect},
        {kZoom, "RegionRect", &ChartVars::RegionRect, zeroRect},
        {kBoth, "XCanDrag", &ChartVars::XCanDrag, CORVValue(false)},
        {kBoth, "FirstTimeX", &ChartVars::FirstTimeX, CORVValue(false)},
        {kBoth, "FirstTimeY", &ChartVars::FirstTimeY, CORVValue(false)},
        {kBoth, "YCanDrag", &ChartVars::YCanDrag, CORVValue(false)},
        {kBoth, "ShowTip", &ChartVars::ShowTip, CORVValue(false)},
        {kBoth, "YValueText", &ChartVars::YValueText, CORVValue(true)},
        {kBoth, "ShowYTriangle", &ChartVars::ShowYTriangle, CORVValue(true)},
        {kBoth, "HasTip", &ChartVars::HasTip, CORVValue(true)},
        {kZoom, "HorTickMark", &ChartVars::HorTickMark, CORVValue(true)},
        {kZoom, "VerTickMark", &ChartVars::VerTickMark, CORVValue(true)},
        {kZoom, "GapUnitMin", &ChartVars::GapUnitMin, CORVValue(true)},
        {kZoom, "DragFunctionCenter", &ChartVars::DragFunctionCenter, CORVValue(false)},
        {kZoom, "CenterMouseDown", &ChartVars::CenterMouseDown, CORVValue(false)},
        {kZoom, "CenterMouseMouse", &ChartVars::CenterMouseMouse, CORVValue(false)},
        {kZoom, "ShowBrokenLineInfo", &ChartVars::ShowBrokenLineInfo, CORVValue(false)},
        {kBoth, "CacheDraw", &ChartVars::CacheDraw, CORVValue(false)},
        {kBoth, "FontXSet", &ChartVars::FontXSet, none, kOwned<ORV::ORVFont>},
        {kBoth, "FontYSet", &ChartVars::FontYSet, none, kOwned<ORV::ORVFont>},
        {kBoth, "FontTipSet", &ChartVars::FontTipSet, none, kOwned<ORV::ORVFont>},
        {kBoth, "FontTipContent", &ChartVars::FontTipContent, none, kOwned<ORV::ORVFont>},
        {kBoth, "FontTipValue", &ChartVars::FontTipValue, none, kOwned<ORV::ORVFont>},
        {kZoom, "FontLineInfoValue", &ChartVars::FontLineInfoValue, none, kOwned<ORV::ORVFont>},
        {kBoth, "YTrianglePointArry", &ChartVars::YTrianglePointArry, none, kOwned<ORV::ORVArray>},
        {kBoth, "XAxesLabel", &ChartVars::XAxesLabel, none, kOwned<Texts>},
        {kDrag, "YAxesLabel", &ChartVars::YAxesLabel, none, kOwned<Ints>},
        {kZoom, "YAxesLabel", &ChartVars::YAxesLabel, none, kOwned<Doubles>},
        {kBoth, "YAxesTextLabel", &ChartVars::YAxesTextLabel, none, kOwned<Texts>},
        {kBoth, "ArrLines", &ChartVars::ArrLines, none, kOwned<ChartLines>},
        {kDrag, "ArrLinesLF", &ChartVars::ArrLinesLF, none, kOwned<ChartLines>},
    };
    return rows;
}

}  // namespace

std::vector<ORV::MemberVarDef> MemberVarDefs(Kind kind, ChartVars& vars) {
    std::vector<ORV::MemberVarDef> defs;
    for (const VarRow& row : Table())
        if (row.charts & Bit(kind))
            defs.push_back({row.name, &(vars.*row.index), row.defaultValue, row.owned.deleter, row.owned.copier});
    return defs;
}

int IndexByName(const ChartVars& vars, const char* name) {
    for (const VarRow& row : Table())
        if (std::strcmp(row.name, name) == 0) return vars.*row.index;
    return -1;
}

}  // namespace linechart

// ---- the base ----

template <class T>
ORV::MemberVarList& CORVLineChart<T>::ChartMemberVars() {
    static ORV::MemberVarList vars(linechart::MemberVarDefs(T::kKind, T::s_vars));
    return vars;
}

template <class T>
linechart::Chart CORVLineChart<T>::Core() {
    return linechart::Chart(*this, this->m_handle, T::s_vars, T::kKind);
}

template class CORVLineChart<CORVDragFoldLine>;
template class CORVLineChart<CORVZoomBrokenLine>;
