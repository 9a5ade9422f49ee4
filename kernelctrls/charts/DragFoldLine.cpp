#include "charts/DragFoldLine.h"

#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/ScriptFunction.h"

linechart::ChartVars CORVDragFoldLine::s_vars;

ORV::MemberVarList& CORVDragFoldLine::MemberVars() {
    const CORVValue none(static_cast<void*>(nullptr));
    static ORV::MemberVarList vars{
        {"HorLineColor", &s_vars.HorLineColor, CORVValue(ORV::Color(45, 99, 166, 255))},
        {"VerLineColor", &s_vars.VerLineColor, CORVValue(ORV::Color(45, 99, 166, 255))},
        {"HorFontColor", &s_vars.HorFontColor, CORVValue(ORV::Color(0, 0, 0, 255))},
        {"VerFontColor", &s_vars.VerFontColor, CORVValue(ORV::Color(0, 0, 0, 255))},
        {"TipColor", &s_vars.TipColor, CORVValue(ORV::Color(8, 21, 48, 255))},
        {"TipBorderColor", &s_vars.TipBorderColor, CORVValue(ORV::Color(44, 97, 164, 255))},
        {"TipTimeColor", &s_vars.TipTimeColor, CORVValue(ORV::Color(64, 138, 217, 255))},
        {"TipContentColor", &s_vars.TipContentColor, CORVValue(ORV::Color(63, 138, 218, 255))},
        {"StandardScale", &s_vars.StandardScale, CORVValue(ORV::Color(136, 79, 144, 255))},
        {"YScaleLineColor", &s_vars.YScaleLineColor, CORVValue(ORV::Color(54, 118, 191, 255))},
        {"TipConnectValueColor", &s_vars.TipConnectValueColor, CORVValue(ORV::Color(128, 211, 239, 255))},
        {"StartTimeJson", &s_vars.StartTimeJson, CORVValue(" ")},
        {"YStartNumJson", &s_vars.YStartNumJson, CORVValue(" ")},
        {"LineWidth", &s_vars.LineWidth, CORVValue(2)},
        {"TextSize", &s_vars.TextSize, CORVValue(12)},
        {"TipTextSize", &s_vars.TipTextSize, CORVValue(12)},
        {"XGap", &s_vars.XGap, CORVValue(0)},
        {"YGap", &s_vars.YGap, CORVValue(0)},
        {"StartYPixel", &s_vars.StartYPixel, CORVValue(0)},
        {"XAxialDownx", &s_vars.XAxialDownx, CORVValue(-1)},
        {"YAxialDowny", &s_vars.YAxialDowny, CORVValue(-1)},
        {"LastOffsetSave", &s_vars.LastOffsetSave, CORVValue(0)},
        {"OffsetX", &s_vars.OffsetX, CORVValue(0)},
        {"OffsetY", &s_vars.OffsetY, CORVValue(0)},
        {"MouseUpOffsetX", &s_vars.MouseUpOffsetX, CORVValue(0)},
        {"MouseUpOffsetY", &s_vars.MouseUpOffsetY, CORVValue(0)},
        {"LastOffsetSaveY", &s_vars.LastOffsetSaveY, CORVValue(0)},
        {"ContentMouseDownX", &s_vars.ContentMouseDownX, CORVValue(-1.0)},
        {"ContentMouseDownY", &s_vars.ContentMouseDownY, CORVValue(-1.0)},
        {"TipRectWidth", &s_vars.TipRectWidth, CORVValue(210)},
        {"TipRectHeight", &s_vars.TipRectHeight, CORVValue(100)},
        {"TipArticle", &s_vars.TipArticle, CORVValue(20)},
        {"YGapHundred", &s_vars.YGapHundred, CORVValue(1.0)},
        {"Scale", &s_vars.Scale, CORVValue(1.0)},
        {"LastOffsetX", &s_vars.LastOffsetX, CORVValue(1)},
        {"ViewWidth", &s_vars.ViewWidth, CORVValue(0)},
        {"GapTimeMinJson", &s_vars.GapTimeMinJson, CORVValue(0.0)},
        {"GapTimeJson", &s_vars.GapTimeJson, CORVValue(0)},
        {"HorLineHeightJson", &s_vars.HorLineHeightJson, CORVValue(0)},
        {"YGapJson", &s_vars.YGapJson, CORVValue(0)},
        {"YGapHundredJson", &s_vars.YGapHundredJson, CORVValue(0)},
        {"VerLineWidthJson", &s_vars.VerLineWidthJson, CORVValue(0)},
        {"CtrlId", &s_vars.CtrlId, CORVValue(0)},
        {"ClipRect", &s_vars.ClipRect, CORVValue(ORV::Rect(0, 0, 0, 0))},
        {"VerScaleLineRect", &s_vars.VerScaleLineRect, CORVValue(ORV::Rect(0, 0, 0, 0))},
        {"HorScaleLineRect", &s_vars.HorScaleLineRect, CORVValue(ORV::Rect(0, 0, 0, 0))},
        {"XCanDrag", &s_vars.XCanDrag, CORVValue(false)},
        {"FirstTimeX", &s_vars.FirstTimeX, CORVValue(false)},
        {"FirstTimeY", &s_vars.FirstTimeY, CORVValue(false)},
        {"YCanDrag", &s_vars.YCanDrag, CORVValue(false)},
        {"ShowTip", &s_vars.ShowTip, CORVValue(false)},
        {"YValueText", &s_vars.YValueText, CORVValue(true)},
        {"ShowYTriangle", &s_vars.ShowYTriangle, CORVValue(true)},
        {"HasTip", &s_vars.HasTip, CORVValue(true)},
        {"CacheDraw", &s_vars.CacheDraw, CORVValue(false)},
        {"FontXSet", &s_vars.FontXSet, none, linechart::DeleteFontVarValue, linechart::CopyFontVarValue},
        {"FontYSet", &s_vars.FontYSet, none, linechart::DeleteFontVarValue, linechart::CopyFontVarValue},
        {"FontTipSet", &s_vars.FontTipSet, none, linechart::DeleteFontVarValue, linechart::CopyFontVarValue},
        {"FontTipContent", &s_vars.FontTipContent, none, linechart::DeleteFontVarValue, linechart::CopyFontVarValue},
        {"FontTipValue", &s_vars.FontTipValue, none, linechart::DeleteFontVarValue, linechart::CopyFontVarValue},
        {"YTrianglePointArry", &s_vars.YTrianglePointArry, none, ORV::DeleteVarValue<ORV::ORVArray>,
         ORV::CopyVarValue<ORV::ORVArray>},
        {"XAxesLabel", &s_vars.XAxesLabel, none, linechart::DeleteTextsVarValue, linechart::CopyTextsVarValue},
        {"YAxesLabel", &s_vars.YAxesLabel, none, linechart::DeleteIntsVarValue, linechart::CopyIntsVarValue},
        {"YAxesTextLabel", &s_vars.YAxesTextLabel, none, linechart::DeleteTextsVarValue, linechart::CopyTextsVarValue},
        {"ArrLines", &s_vars.ArrLines, none, linechart::DeleteLinesVarValue, linechart::CopyLinesVarValue},
        {"ArrLinesLF", &s_vars.ArrLinesLF, none, linechart::DeleteLinesVarValue, linechart::CopyLinesVarValue},
    };
    return vars;
}

namespace {

const ORV::MemberVarList& s_chartVars = CORVDragFoldLine::MemberVars();

const ORV::ScriptTable<CORVDragFoldLine> s_chartScripts{
    {"GetTimebyStartTime", ORV::script<&CORVDragFoldLine::GetTimebyStartTime>},
    {"GetMinByDataTime", ORV::script<&CORVDragFoldLine::GetMinByDataTime>},
    {"GetYValueByData", ORV::script<&CORVDragFoldLine::GetYValueByData>},
    {"SetScaleLineColor", ORV::script<&CORVDragFoldLine::SetScaleLineColor>},
    {"IsShowYTriangle", ORV::script<&CORVDragFoldLine::IsShowYTriangle>},
    {"SetTipRectWidth", ORV::script<&CORVDragFoldLine::SetTipRectWidth>},
    {"SetTipRectHeight", ORV::script<&CORVDragFoldLine::SetTipRectHeight>},
    {"SetTipFillColor", ORV::script<&CORVDragFoldLine::SetTipFillColor>},
    {"SetTipRectBorderColor", ORV::script<&CORVDragFoldLine::SetTipRectBorderColor>},
    {"SetTipTimeColor", ORV::script<&CORVDragFoldLine::SetTipTimeColor>},
    {"SetTipContentColor", ORV::script<&CORVDragFoldLine::SetTipContentColor>},
    {"SetTipContentValueColor", ORV::script<&CORVDragFoldLine::SetTipContentValueColor>},
    {"IsYValueNum", ORV::script<&CORVDragFoldLine::IsYValueNum>},
    {"IsShowTip", ORV::script<&CORVDragFoldLine::IsShowTip>},
    {"SetXLabelCount", ORV::script<&CORVDragFoldLine::SetXLabelCount>},
    {"SetXStartTime", ORV::script<&CORVDragFoldLine::SetXStartTime>},
    {"SetXGapTime", ORV::script<&CORVDragFoldLine::SetXGapTime>},
    {"SetXGapPixelMin", ORV::script<&CORVDragFoldLine::SetXGapPixelMin>},
    {"SetYLabelCount", ORV::script<&CORVDragFoldLine::SetYLabelCount>},
    {"SetYStartValue", ORV::script<&CORVDragFoldLine::SetYStartValue>},
    {"SetYGapValue", ORV::script<&CORVDragFoldLine::SetYGapValue>},
    {"SetYPiexlHundred", ORV::script<&CORVDragFoldLine::SetYPiexlHundred>},
    {"RemovelineByIndex", ORV::script<&CORVDragFoldLine::RemovelineByIndex>},
    {"RemoveAll", ORV::script<&CORVDragFoldLine::RemoveAll>},
    {"SetTipBgAndBorderColor", ORV::script<&CORVDragFoldLine::SetTipBgAndBorderColor>},
    {"AddData", ORV::script<&CORVDragFoldLine::AddData>},
    {"AddDataLF", ORV::script<&CORVDragFoldLine::AddDataLF>},
    {"AddLineLF", ORV::script<&CORVDragFoldLine::AddLineLF>},
    {"RemoveAllLF", ORV::script<&CORVDragFoldLine::RemoveAllLF>},
    {"AddLine", ORV::script<&CORVDragFoldLine::AddLine>},
    {"SetZoomScale", ORV::script<&CORVDragFoldLine::SetZoomScale>},
    {"GetZoomScale", ORV::script<&CORVDragFoldLine::GetZoomScale>},
    {"SetHorOffset", ORV::script<&CORVDragFoldLine::SetHorOffset>},
    {"GetHorOffset", ORV::script<&CORVDragFoldLine::GetHorOffset>},
    {"GetHorDocOffset", ORV::script<&CORVDragFoldLine::GetHorDocOffset>},
    {"GetHorViewWidth", ORV::script<&CORVDragFoldLine::GetHorViewWidth>},
    {"SetTextSize", ORV::script<&CORVDragFoldLine::SetTextSize>},
    {"SetHorLineColor", ORV::script<&CORVDragFoldLine::SetHorLineColor>},
    {"SetVerLineColor", ORV::script<&CORVDragFoldLine::SetVerLineColor>},
    {"SetHorFontColor", ORV::script<&CORVDragFoldLine::SetHorFontColor>},
    {"SetVerFontColor", ORV::script<&CORVDragFoldLine::SetVerFontColor>},
    {"SetXAxesLabel", ORV::script<&CORVDragFoldLine::SetXAxesLabel>},
    {"SetYAxesLabel", ORV::script<&CORVDragFoldLine::SetYAxesLabel>},
    {"SetYValueByData", ORV::script<&CORVDragFoldLine::SetYValueByData>},
    {"ReSize", ORV::script<static_cast<void (CORVDragFoldLine::*)()>(&CORVDragFoldLine::ReSize)>},
    {"ImgBgMouseDown", ORV::script<&CORVDragFoldLine::ImgBgMouseDown>},
    {"ImgBgMouseMove", ORV::script<&CORVDragFoldLine::ImgBgMouseMove>},
    {"ImgBgMouseUp", ORV::script<&CORVDragFoldLine::ImgBgMouseUp>},
    {"OnAxisXMouseDown", ORV::script<&CORVDragFoldLine::OnAxisXMouseDown>},
    {"OnAxisXMouseMove", ORV::script<&CORVDragFoldLine::OnAxisXMouseMove>},
    {"OnAxisXMouseUp", ORV::script<&CORVDragFoldLine::OnAxisXMouseUp>},
    {"OnAxisYMouseDown", ORV::script<&CORVDragFoldLine::OnAxisYMouseDown>},
    {"OnAxisYMouseMove", ORV::script<&CORVDragFoldLine::OnAxisYMouseMove>},
    {"OnAxisYMouseUp", ORV::script<&CORVDragFoldLine::OnAxisYMouseUp>},
    {"OnBgWheelEvent", ORV::script<&CORVDragFoldLine::OnBgWheelEvent>},
    {"mouseUp", ORV::script<&CORVDragFoldLine::mouseUp>},
    {"OnBgFinishCreate", ORV::script<&CORVDragFoldLine::OnBgFinishCreate>},
    {"CreateDemoData", ORV::script<&CORVDragFoldLine::CreateDemoData>},
    {"DrawHorScaleLine", ORV::script<&CORVDragFoldLine::DrawHorScaleLine>},
    {"DrawVerScaleLine", ORV::script<&CORVDragFoldLine::DrawVerScaleLine>},
    {"DrawCenterImage", ORV::script<&CORVDragFoldLine::DrawCenterImage>},
};

}  // namespace

CORVDragFoldLine& CORVDragFoldLine::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVDragFoldLine::~CORVDragFoldLine() = default;

ORV::StrWrapper CORVDragFoldLine::GetTypeName() { return ORV::StrWrapper("ORVDragFoldLine"); }

linechart::ChartLines& CORVDragFoldLine::MemberVar_ArrLines() { return Core().Lines(); }
linechart::ChartLines& CORVDragFoldLine::MemberVar_ArrLinesLF() { return Core().BandLines(); }
std::vector<std::string>& CORVDragFoldLine::MemberVar_XAxesLabel() { return Core().XLabels(); }
std::vector<int32_t>& CORVDragFoldLine::MemberVar_YAxesLabel() { return Core().YLabelsInt(); }

CORVValue CORVDragFoldLine::MemberVar(const char* name) {
    const int index = linechart::IndexByName(s_vars, name);
    return index < 0 ? CORVValue() : ORV::ReadMemberVar(m_handle, index);
}

ORV::StrWrapper CORVDragFoldLine::GetTimebyStartTime(const ORV::StrWrapper& start, unsigned slot) { return ORV::StrWrapper(linechart::TimeAfter(start.ToStdString(), slot).c_str()); }
double CORVDragFoldLine::GetMinByDataTime(const ORV::StrWrapper& first, const ORV::StrWrapper& time) { return Core().GetMinByDataTime(first.ToStdString(), time.ToStdString()); }
double CORVDragFoldLine::GetYValueByData(double start, double value) { return Core().GetYValueByData(start, value); }
void CORVDragFoldLine::SetScaleLineColor(const ORV::Color& colour) { Core().SetColour(s_vars.YScaleLineColor, colour); }
void CORVDragFoldLine::IsShowYTriangle(bool show) { Core().SetFlag(s_vars.ShowYTriangle, show); }
void CORVDragFoldLine::SetTipRectWidth(int width) { Core().SetInt(s_vars.TipRectWidth, width); }
void CORVDragFoldLine::SetTipRectHeight(int height) { Core().SetInt(s_vars.TipRectHeight, height); }
void CORVDragFoldLine::SetTipFillColor(const ORV::Color& colour) { Core().SetColour(s_vars.TipColor, colour); }
void CORVDragFoldLine::SetTipRectBorderColor(const ORV::Color& colour) { Core().SetColour(s_vars.TipBorderColor, colour); }
void CORVDragFoldLine::SetTipTimeColor(const ORV::Color& colour) { Core().SetFontColour(s_vars.TipTimeColor, s_vars.FontTipSet, colour); }
void CORVDragFoldLine::SetTipContentColor(const ORV::Color& colour) { Core().SetFontColour(s_vars.TipContentColor, s_vars.FontTipContent, colour); }
void CORVDragFoldLine::SetTipContentValueColor(const ORV::Color& colour) { Core().SetFontColour(s_vars.TipConnectValueColor, s_vars.FontTipValue, colour); }
void CORVDragFoldLine::IsYValueNum(bool numbers) { Core().IsYValueNum(numbers); }
void CORVDragFoldLine::IsShowTip(bool show) { Core().SetFlag(s_vars.HasTip, show); }
void CORVDragFoldLine::SetXLabelCount(int count) { Core().SetXLabelCount(count); }
void CORVDragFoldLine::SetXStartTime(const ORV::StrWrapper& start) { Core().SetXStartTime(start.ToStdString()); }
void CORVDragFoldLine::SetXGapTime(int gap) { Core().SetXGapTime(gap); }
void CORVDragFoldLine::SetXGapPixelMin(double pixels) { Core().SetXGapPixelMin(pixels); }
void CORVDragFoldLine::SetYLabelCount(int count) { Core().SetYLabelCount(count); }
void CORVDragFoldLine::SetYStartValue(int start) { Core().SetYStartValue(start); }
void CORVDragFoldLine::SetYGapValue(int gap) { Core().SetYGapValue(gap); }
void CORVDragFoldLine::SetYPiexlHundred(double pixels) { Core().SetYPiexlHundred(pixels); }
void CORVDragFoldLine::RemovelineByIndex(int line) { Core().RemovelineByIndex(line); }
void CORVDragFoldLine::RemoveAll() { Core().RemoveAll(); }
void CORVDragFoldLine::SetTipBgAndBorderColor(const ORV::Color& fill, const ORV::Color& border) { Core().SetTipBgAndBorderColor(fill, border); }
void CORVDragFoldLine::AddData(int line, int slot, double value) { Core().AddData(line, slot, value); }
void CORVDragFoldLine::AddDataLF(int line, int slot, const ORV::Color& colour) { Core().AddDataLF(line, slot, colour); }
void CORVDragFoldLine::AddLineLF(int line, double level, int width) { Core().AddLineLF(line, level, width); }
void CORVDragFoldLine::RemoveAllLF() { Core().RemoveAllLF(); }
void CORVDragFoldLine::AddLine(int line, const ORV::StrWrapper& name, const ORV::StrWrapper& unit, const ORV::Color& colour, int width) { Core().AddLine(line, name.ToStdString(), unit.ToStdString(), colour, width); }
void CORVDragFoldLine::SetZoomScale(double scale) { Core().SetZoomScale(scale); }
double CORVDragFoldLine::GetZoomScale() { return Core().GetZoomScale(); }
void CORVDragFoldLine::SetHorOffset(double offset) { Core().SetHorOffset(offset); }
double CORVDragFoldLine::GetHorOffset() { return Core().GetHorOffset(); }
int CORVDragFoldLine::GetHorDocOffset() { return Core().GetHorDocOffset(); }
int CORVDragFoldLine::GetHorViewWidth() { return Core().GetHorViewWidth(); }
void CORVDragFoldLine::SetTextSize(int size) { Core().SetTextSize(size); }
void CORVDragFoldLine::SetHorLineColor(const ORV::Color& colour) { Core().SetLineColour(s_vars.HorLineColor, colour); }
void CORVDragFoldLine::SetVerLineColor(const ORV::Color& colour) { Core().SetLineColour(s_vars.VerLineColor, colour); }
void CORVDragFoldLine::SetHorFontColor(const ORV::Color& colour) { Core().SetAxisFontColour(s_vars.HorFontColor, s_vars.FontXSet, colour); }
void CORVDragFoldLine::SetVerFontColor(const ORV::Color& colour) { Core().SetAxisFontColour(s_vars.VerFontColor, s_vars.FontYSet, colour); }
void CORVDragFoldLine::SetXAxesLabel(const ORV::StrWrapper& start, int gap) { Core().SetXAxesLabel(start.ToStdString(), gap); }
void CORVDragFoldLine::SetYAxesLabel(int start, int gap) { Core().SetYAxesLabel(start, gap); }
void CORVDragFoldLine::SetYValueByData() { Core().SetYValueByData(); }
void CORVDragFoldLine::ReSize() { Core().ReSize(); }
void CORVDragFoldLine::ImgBgMouseDown(ORV::CArea area, int x, int y) { Core().ImgBgMouseDown(area, x, y); }
void CORVDragFoldLine::ImgBgMouseMove(ORV::CArea, int x, int y) { Core().ImgBgMouseMove(x, y); }
void CORVDragFoldLine::ImgBgMouseUp(ORV::CArea, int, int) { Core().ImgBgMouseUp(); }
void CORVDragFoldLine::OnAxisXMouseDown(ORV::CArea area, int x, int) { Core().OnAxisXMouseDown(area, x); }
void CORVDragFoldLine::OnAxisXMouseMove(ORV::CArea, int x, int) { Core().OnAxisXMouseMove(x); }
void CORVDragFoldLine::OnAxisXMouseUp(ORV::CArea, int, int) { Core().OnAxisXMouseUp(); }
void CORVDragFoldLine::OnAxisYMouseDown(ORV::CArea area, int, int y) { Core().OnAxisYMouseDown(area, y); }
void CORVDragFoldLine::OnAxisYMouseMove(ORV::CArea, int, int y) { Core().OnAxisYMouseMove(y); }
void CORVDragFoldLine::OnAxisYMouseUp(ORV::CArea, int, int) { Core().OnAxisYMouseUp(); }
void CORVDragFoldLine::OnBgWheelEvent(ORV::CArea, int x, int, int y, int delta) { Core().OnBgWheelEvent(x, y, delta); }
void CORVDragFoldLine::mouseUp(int x, int y) { Core().MouseUp(x, y); }
void CORVDragFoldLine::OnBgFinishCreate() { Core().OnBgFinishCreate(); }
void CORVDragFoldLine::CreateDemoData() { Core().CreateDemoData(); }
void CORVDragFoldLine::DrawHorScaleLine(ORV::CRender render, ORV::CArea) { Core().DrawHorScaleLine(render); }
void CORVDragFoldLine::DrawVerScaleLine(ORV::CRender render, ORV::CArea) { Core().DrawVerScaleLine(render); }
void CORVDragFoldLine::DrawCenterImage(ORV::CRender render, ORV::CArea area) { Core().DrawCenterImage(render, area); }

// ---- flat functions ----

using ORV::flat::InBool;
using ORV::flat::InColor;
using ORV::flat::InText;

ORV_FLAT_NEW_DELETE(DragFoldLine, CORVDragFoldLine)

extern "C" ORV_EXPORT void DragFoldLine_GetTimebyStartTime(CORVDragFoldLine* object, const ORVStrRecord* start, int32_t slot, ORVOutStrRecord* time) try {
    ORV::flat::OutText(time, object->GetTimebyStartTime(InText(start), static_cast<unsigned>(slot)));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT double DragFoldLine_GetMinByDataTime(CORVDragFoldLine* object, const ORVStrRecord* first, const ORVStrRecord* time) try {
    return object->GetMinByDataTime(InText(first), InText(time));
} ORV_FLAT_CATCH_RESULT
extern "C" ORV_EXPORT double DragFoldLine_GetYValueByData(CORVDragFoldLine* object, double start, double value) try {
    return object->GetYValueByData(start, value);
} ORV_FLAT_CATCH_RESULT
extern "C" ORV_EXPORT void DragFoldLine_SetScaleLineColor(CORVDragFoldLine* object, ORVColor colour) try {
    object->SetScaleLineColor(InColor(colour));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_IsShowYTriangle(CORVDragFoldLine* object, int32_t show) try {
    object->IsShowYTriangle(InBool(show));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetTipRectWidth(CORVDragFoldLine* object, int32_t width) try {
    object->SetTipRectWidth(width);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetTipRectHeight(CORVDragFoldLine* object, int32_t height) try {
    object->SetTipRectHeight(height);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetTipFillColor(CORVDragFoldLine* object, ORVColor colour) try {
    object->SetTipFillColor(InColor(colour));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetTipRectBorderColor(CORVDragFoldLine* object, ORVColor colour) try {
    object->SetTipRectBorderColor(InColor(colour));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetTipTimeColor(CORVDragFoldLine* object, ORVColor colour) try {
    object->SetTipTimeColor(InColor(colour));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetTipContentColor(CORVDragFoldLine* object, ORVColor colour) try {
    object->SetTipContentColor(InColor(colour));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetTipContentValueColor(CORVDragFoldLine* object, ORVColor colour) try {
    object->SetTipContentValueColor(InColor(colour));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_IsYValueNum(CORVDragFoldLine* object, int32_t numbers) try {
    object->IsYValueNum(InBool(numbers));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_IsShowTip(CORVDragFoldLine* object, int32_t show) try {
    object->IsShowTip(InBool(show));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetXLabelCount(CORVDragFoldLine* object, int32_t count) try {
    object->SetXLabelCount(count);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetXStartTime(CORVDragFoldLine* object, const ORVStrRecord* start) try {
    object->SetXStartTime(InText(start));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetXGapTime(CORVDragFoldLine* object, int32_t gap) try {
    object->SetXGapTime(gap);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetXGapPixelMin(CORVDragFoldLine* object, double pixels) try {
    object->SetXGapPixelMin(pixels);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetYLabelCount(CORVDragFoldLine* object, int32_t count) try {
    object->SetYLabelCount(count);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetYStartValue(CORVDragFoldLine* object, int32_t start) try {
    object->SetYStartValue(start);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetYGapValue(CORVDragFoldLine* object, int32_t gap) try {
    object->SetYGapValue(gap);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetYPiexlHundred(CORVDragFoldLine* object, double pixels) try {
    object->SetYPiexlHundred(pixels);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_RemovelineByIndex(CORVDragFoldLine* object, int32_t line) try {
    object->RemovelineByIndex(line);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_RemoveAll(CORVDragFoldLine* object) try {
    object->RemoveAll();
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetTipBgAndBorderColor(CORVDragFoldLine* object, ORVColor fill, ORVColor border) try {
    object->SetTipBgAndBorderColor(InColor(fill), InColor(border));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_AddData(CORVDragFoldLine* object, int32_t line, int32_t slot, double value) try {
    object->AddData(line, slot, value);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_AddDataLF(CORVDragFoldLine* object, int32_t line, int32_t slot, ORVColor colour) try {
    object->AddDataLF(line, slot, InColor(colour));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_AddLineLF(CORVDragFoldLine* object, int32_t line, double level, int32_t width) try {
    object->AddLineLF(line, level, width);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_RemoveAllLF(CORVDragFoldLine* object) try {
    object->RemoveAllLF();
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_AddLine(CORVDragFoldLine* object, int32_t line, const ORVStrRecord* name, const ORVStrRecord* unit, ORVColor colour, int32_t width) try {
    object->AddLine(line, InText(name), InText(unit), InColor(colour), width);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetZoomScale(CORVDragFoldLine* object, double scale) try {
    object->SetZoomScale(scale);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT double DragFoldLine_GetZoomScale(CORVDragFoldLine* object) try {
    return object->GetZoomScale();
} ORV_FLAT_CATCH_RESULT
extern "C" ORV_EXPORT void DragFoldLine_SetHorOffset(CORVDragFoldLine* object, double offset) try {
    object->SetHorOffset(offset);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT double DragFoldLine_GetHorOffset(CORVDragFoldLine* object) try {
    return object->GetHorOffset();
} ORV_FLAT_CATCH_RESULT
extern "C" ORV_EXPORT int32_t DragFoldLine_GetHorDocOffset(CORVDragFoldLine* object) try {
    return object->GetHorDocOffset();
} ORV_FLAT_CATCH_RESULT
extern "C" ORV_EXPORT int32_t DragFoldLine_GetHorViewWidth(CORVDragFoldLine* object) try {
    return object->GetHorViewWidth();
} ORV_FLAT_CATCH_RESULT
extern "C" ORV_EXPORT void DragFoldLine_SetTextSize(CORVDragFoldLine* object, int32_t size) try {
    object->SetTextSize(size);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetHorLineColor(CORVDragFoldLine* object, ORVColor colour) try {
    object->SetHorLineColor(InColor(colour));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetVerLineColor(CORVDragFoldLine* object, ORVColor colour) try {
    object->SetVerLineColor(InColor(colour));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetHorFontColor(CORVDragFoldLine* object, ORVColor colour) try {
    object->SetHorFontColor(InColor(colour));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetVerFontColor(CORVDragFoldLine* object, ORVColor colour) try {
    object->SetVerFontColor(InColor(colour));
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetXAxesLabel(CORVDragFoldLine* object, const ORVStrRecord* start, int32_t gap) try {
    object->SetXAxesLabel(InText(start), gap);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_SetYAxesLabel(CORVDragFoldLine* object, int32_t start, int32_t gap) try {
    object->SetYAxesLabel(start, gap);
} ORV_FLAT_CATCH
extern "C" ORV_EXPORT void DragFoldLine_ReSize(CORVDragFoldLine* object) try {
    object->ReSize();
} ORV_FLAT_CATCH
