// The line charts' one member-variable table and their base, instantiated for the two charts.
#include "charts/LineChart.h"

#include <functional>
#include <type_traits>
#include <vector>

#include "charts/DragFoldLine.h"
#include "charts/ZoomBrokenLine.h"

namespace linechart {

namespace {

// Which charts have a variable.
enum Charts : unsigned { kDrag = 1, kZoom = 2, kBoth = kDrag | kZoom };

// Maps a chart kind to its bit in Charts. Kinds other than Zoom count as kDrag, so a third kind
// would need its own bit and its own case here.
constexpr unsigned Bit(Kind kind) { return kind == Kind::Zoom ? kZoom : kDrag; }

// One variable of the charts: which charts have it, and its table entry bound to a chart's handle.
struct VarRow {
    // A set of bits, not a single chart: kBoth is 1 | 2 = 3 and matches either kind.
    Charts charts;
    // A function rather than a finished entry, because each chart has its own ChartVars. The row
    // knows only which member to use; the handle is picked when the function receives a chart's
    // set.
    std::function<ORV::MemberVarDef(ChartVars&)> entry;
};

// A plain value with its default; a held object, freed and copied as its type is.
template <class V>
    requires ORV::kPlainMemberValue<V>
VarRow Row(Charts charts, const char* name, ORV::MemberVar<V> ChartVars::*var,
           const std::type_identity_t<V>& byDefault) {
    // The lambda outlives this call, so it captures by value: the default is copied even though it
    // arrives as a reference. Of the name only the pointer is copied, so it must be a string
    // literal or live as long. V is deduced from the handle alone, because type_identity_t keeps
    // the default out of deduction; that lets " " or 0 convert to the variable's type.
    return {charts, [=](ChartVars& vars) { return ORV::MemberVarDef(name, vars.*var, byDefault); }};
}
// The two constraints exclude each other, so a row fits one overload only. Leaving out the default
// of a plain value, or giving one to a held object, does not compile.
template <class V>
    requires(!ORV::kPlainMemberValue<V>)
VarRow Row(Charts charts, const char* name, ORV::MemberVar<V> ChartVars::*var) {
    // No default is passed here; the entry is made from the name and the handle alone.
    return {charts, [=](ChartVars& vars) { return ORV::MemberVarDef(name, vars.*var); }};
}

// Every variable of the two charts in the order both register theirs. "YAxesLabel" holds the
// drag chart's integer labels and the zoom chart's decimal ones: a row for each.
const std::vector<VarRow>& Table() {
    // Built on the first call, not at load in file order. The drag chart asks for its list while
    // its own file's statics are initialized, which may happen before this file's turn, so a plain
    // global table could still be empty then. To add a variable, add its handle to ChartVars and a
    // row here, with the bits of the charts that have it.
    static const std::vector<VarRow> rows{
        Row(kBoth, "HorLineColor", &ChartVars::HorLineColor, ORV::Color(45, 99, 166, 255)),
        Row(kBoth, "VerLineColor", &ChartVars::VerLineColor, ORV::Color(45, 99, 166, 255)),
        Row(kBoth, "HorFontColor", &ChartVars::HorFontColor, ORV::Color(0, 0, 0, 255)),
        Row(kBoth, "VerFontColor", &ChartVars::VerFontColor, ORV::Color(0, 0, 0, 255)),
        Row(kBoth, "TipColor", &ChartVars::TipColor, ORV::Color(8, 21, 48, 255)),
        Row(kBoth, "TipBorderColor", &ChartVars::TipBorderColor, ORV::Color(44, 97, 164, 255)),
        Row(kBoth, "TipTimeColor", &ChartVars::TipTimeColor, ORV::Color(64, 138, 217, 255)),
        Row(kBoth, "TipContentColor", &ChartVars::TipContentColor, ORV::Color(63, 138, 218, 255)),
        Row(kBoth, "StandardScale", &ChartVars::StandardScale, ORV::Color(136, 79, 144, 255)),
        Row(kBoth, "YScaleLineColor", &ChartVars::YScaleLineColor, ORV::Color(54, 118, 191, 255)),
        Row(kZoom, "XScaleLineColor", &ChartVars::XScaleLineColor, ORV::Color(54, 118, 191, 255)),
        Row(kBoth, "TipConnectValueColor", &ChartVars::TipConnectValueColor, ORV::Color(128, 211, 239, 255)),
        Row(kZoom, "LineInfoColor", &ChartVars::LineInfoColor, ORV::Color(128, 211, 239, 255)),
        Row(kZoom, "RegionColor", &ChartVars::RegionColor, ORV::Color(128, 211, 239, 255)),
        Row(kBoth, "StartTimeJson", &ChartVars::StartTimeJson, " "),
        Row(kBoth, "YStartNumJson", &ChartVars::YStartNumJson, CORVValue(" ")),
        Row(kBoth, "LineWidth", &ChartVars::LineWidth, 2),
        Row(kBoth, "TextSize", &ChartVars::TextSize, 12),
        Row(kBoth, "TipTextSize", &ChartVars::TipTextSize, 12),
        Row(kBoth, "XGap", &ChartVars::XGap, 0.0),
        Row(kBoth, "YGap", &ChartVars::YGap, 0.0),
        Row(kBoth, "StartYPixel", &ChartVars::StartYPixel, 0.0),
        Row(kZoom, "YGapUnitNum", &ChartVars::YGapUnitNum, 100.0),
        Row(kBoth, "XAxialDownx", &ChartVars::XAxialDownx, -1),
        Row(kBoth, "YAxialDowny", &ChartVars::YAxialDowny, -1),
        Row(kBoth, "LastOffsetSave", &ChartVars::LastOffsetSave, 0),
        Row(kBoth, "OffsetX", &ChartVars::OffsetX, 0.0),
        Row(kBoth, "OffsetY", &ChartVars::OffsetY, 0.0),
        Row(kBoth, "MouseUpOffsetX", &ChartVars::MouseUpOffsetX, 0.0),
        Row(kBoth, "MouseUpOffsetY", &ChartVars::MouseUpOffsetY, 0.0),
        Row(kBoth, "LastOffsetSaveY", &ChartVars::LastOffsetSaveY, 0),
        Row(kBoth, "ContentMouseDownX", &ChartVars::ContentMouseDownX, -1.0),
        Row(kBoth, "ContentMouseDownY", &ChartVars::ContentMouseDownY, -1.0),
        Row(kBoth, "TipRectWidth", &ChartVars::TipRectWidth, 210),
        Row(kBoth, "TipRectHeight", &ChartVars::TipRectHeight, 100),
        Row(kBoth, "TipArticle", &ChartVars::TipArticle, 20),
        Row(kBoth, "YGapHundred", &ChartVars::YGapHundred, 1.0),
        Row(kBoth, "Scale", &ChartVars::Scale, 1.0),
        Row(kBoth, "LastOffsetX", &ChartVars::LastOffsetX, 1),
        Row(kBoth, "ViewWidth", &ChartVars::ViewWidth, 0),
        Row(kBoth, "GapTimeMinJson", &ChartVars::GapTimeMinJson, 0.0),
        Row(kBoth, "GapTimeJson", &ChartVars::GapTimeJson, 0),
        Row(kBoth, "HorLineHeightJson", &ChartVars::HorLineHeightJson, 0),
        Row(kBoth, "YGapJson", &ChartVars::YGapJson, 0.0),
        Row(kBoth, "YGapHundredJson", &ChartVars::YGapHundredJson, 0.0),
        Row(kBoth, "VerLineWidthJson", &ChartVars::VerLineWidthJson, 0),
        Row(kBoth, "CtrlId", &ChartVars::CtrlId, 0),
        Row(kBoth, "ClipRect", &ChartVars::ClipRect, ORV::Rect(0, 0, 0, 0)),
        Row(kBoth, "VerScaleLineRect", &ChartVars::VerScaleLineRect, ORV::Rect(0, 0, 0, 0)),
        Row(kBoth, "HorScaleLineRect", &ChartVars::HorScaleLineRect, ORV::Rect(0, 0, 0, 0)),
        Row(kZoom, "RegionRect", &ChartVars::RegionRect, ORV::Rect(0, 0, 0, 0)),
        Row(kBoth, "XCanDrag", &ChartVars::XCanDrag, false),
        Row(kBoth, "FirstTimeX", &ChartVars::FirstTimeX, false),
        Row(kBoth, "FirstTimeY", &ChartVars::FirstTimeY, false),
        Row(kBoth, "YCanDrag", &ChartVars::YCanDrag, false),
        Row(kBoth, "ShowTip", &ChartVars::ShowTip, false),
        Row(kBoth, "YValueText", &ChartVars::YValueText, true),
        Row(kBoth, "ShowYTriangle", &ChartVars::ShowYTriangle, true),
        Row(kBoth, "HasTip", &ChartVars::HasTip, true),
        Row(kZoom, "HorTickMark", &ChartVars::HorTickMark, true),
        Row(kZoom, "VerTickMark", &ChartVars::VerTickMark, true),
        Row(kZoom, "GapUnitMin", &ChartVars::GapUnitMin, true),
        Row(kZoom, "DragFunctionCenter", &ChartVars::DragFunctionCenter, false),
        Row(kZoom, "CenterMouseDown", &ChartVars::CenterMouseDown, false),
        Row(kZoom, "CenterMouseMouse", &ChartVars::CenterMouseMouse, false),
        Row(kZoom, "ShowBrokenLineInfo", &ChartVars::ShowBrokenLineInfo, false),
        Row(kBoth, "CacheDraw", &ChartVars::CacheDraw, false),
        Row(kBoth, "FontXSet", &ChartVars::FontXSet),
        Row(kBoth, "FontYSet", &ChartVars::FontYSet),
        Row(kBoth, "FontTipSet", &ChartVars::FontTipSet),
        Row(kBoth, "FontTipContent", &ChartVars::FontTipContent),
        Row(kBoth, "FontTipValue", &ChartVars::FontTipValue),
        Row(kZoom, "FontLineInfoValue", &ChartVars::FontLineInfoValue),
        Row(kBoth, "YTrianglePointArry", &ChartVars::YTrianglePointArry),
        Row(kBoth, "XAxesLabel", &ChartVars::XAxesLabel),
        Row(kDrag, "YAxesLabel", &ChartVars::YAxesLabelInt),
        Row(kZoom, "YAxesLabel", &ChartVars::YAxesLabelDouble),
        Row(kBoth, "YAxesTextLabel", &ChartVars::YAxesTextLabel),
        Row(kBoth, "ArrLines", &ChartVars::ArrLines),
        Row(kDrag, "ArrLinesLF", &ChartVars::ArrLinesLF),
    };
    return rows;
}

}  // namespace

// The handles in vars are set when the list registers, so vars has to be the chart's own lasting
// set and not a temporary copy.
std::vector<ORV::MemberVarDef> MemberVarDefs(Kind kind, ChartVars& vars) {
    std::vector<ORV::MemberVarDef> defs;
    // For the drag chart Bit gives 1: "XGap" (3 & 1 = 1) is taken, "RegionColor" (2 & 1 = 0) is
    // skipped. For the zoom chart Bit gives 2, and "ArrLinesLF" (1 & 2 = 0) is skipped. The test
    // also leaves each chart a single "YAxesLabel", although the table has two.
    for (const VarRow& row : Table())
        if (row.charts & Bit(kind)) defs.push_back(row.entry(vars));
    return defs;
}

}  // namespace linechart

// ---- the base ----

template <class T>
ORV::MemberVarList& CORVLineChart<T>::ChartMemberVars() {
    // Each instantiation has its own static list, so the two charts never share entries or
    // handles. It is built once, on the first call, and T::s_vars must be constructed by then; the
    // drag chart ensures this by defining s_vars above the static that makes the call.
    static ORV::MemberVarList vars(linechart::MemberVarDefs(T::kKind, T::s_vars));
    return vars;
}

// Returns a new core by value on each call, so a plain field of the core would not last from one
// call to the next. State that has to last belongs in the member variables, which are reached
// through the control and the handles passed here.
template <class T>
linechart::Chart CORVLineChart<T>::Core() {
    // Going through ChartMemberVars() also makes sure that the list exists before a core uses the
    // handles. m_handle needs "this->" because it comes from a base that depends on T.
    return linechart::Chart(*this, this->m_handle, T::s_vars, ChartMemberVars(), T::kKind);
}

// The template's bodies are in this file, so other files can link only against the instantiations
// made here. A further chart needs its own line, along with a kKind and an s_vars that the base
// can access.
template class CORVLineChart<CORVDragFoldLine>;
template class CORVLineChart<CORVZoomBrokenLine>;
