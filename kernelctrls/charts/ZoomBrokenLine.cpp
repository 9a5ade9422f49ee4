#include "charts/ZoomBrokenLine.h"

#include "frame/Helpers.h"
#include "orv/ScriptFunction.h"

linechart::ChartVars CORVZoomBrokenLine::s_vars;

ORV::MemberVarList& CORVZoomBrokenLine::MemberVars() {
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
        {"XScaleLineColor", &s_vars.XScaleLineColor, CORVValue(ORV::Color(54, 118, 191, 255))},
        {"TipConnectValueColor", &s_vars.TipConnectValueColor, CORVValue(ORV::Color(128, 211, 239, 255))},
        {"LineInfoColor", &s_vars.LineInfoColor, CORVValue(ORV::Color(128, 211, 239, 255))},
        {"RegionColor", &s_vars.RegionColor, CORVValue(ORV::Color(128, 211, 239, 255))},
        {"StartTimeJson", &s_vars.StartTimeJson, CORVValue(" ")},
        {"YStartNumJson", &s_vars.YStartNumJson, CORVValue(" ")},
        {"LineWidth", &s_vars.LineWidth, CORVValue(2)},
        {"TextSize", &s_vars.TextSize, CORVValue(12)},
        {"TipTextSize", &s_vars.TipTextSize, CORVValue(12)},
        {"XGap", &s_vars.XGap, CORVValue(0)},
        {"YGap", &s_vars.YGap, CORVValue(0)},
        {"StartYPixel", &s_vars.StartYPixel, CORVValue(0)},
        {"YGapUnitNum", &s_vars.YGapUnitNum, CORVValue(100)},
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
        {"RegionRect", &s_vars.RegionRect, CORVValue(ORV::Rect(0, 0, 0, 0))},
        {"XCanDrag", &s_vars.XCanDrag, CORVValue(false)},
        {"FirstTimeX", &s_vars.FirstTimeX, CORVValue(false)},
        {"FirstTimeY", &s_vars.FirstTimeY, CORVValue(false)},
        {"YCanDrag", &s_vars.YCanDrag, CORVValue(false)},
        {"ShowTip", &s_vars.ShowTip, CORVValue(false)},
        {"YValueText", &s_vars.YValueText, CORVValue(true)},
        {"ShowYTriangle", &s_vars.ShowYTriangle, CORVValue(true)},
        {"HasTip", &s_vars.HasTip, CORVValue(true)},
        {"HorTickMark", &s_vars.HorTickMark, CORVValue(true)},
        {"VerTickMark", &s_vars.VerTickMark, CORVValue(true)},
        {"GapUnitMin", &s_vars.GapUnitMin, CORVValue(true)},
        {"DragFunctionCenter", &s_vars.DragFunctionCenter, CORVValue(false)},
        {"CenterMouseDown", &s_vars.CenterMouseDown, CORVValue(false)},
        {"CenterMouseMouse", &s_vars.CenterMouseMouse, CORVValue(false)},
        {"ShowBrokenLineInfo", &s_vars.ShowBrokenLineInfo, CORVValue(false)},
        {"CacheDraw", &s_vars.CacheDraw, CORVValue(false)},
        {"FontXSet", &s_vars.FontXSet, none, linechart::DeleteFontVarValue, linechart::CopyFontVarValue},
        {"FontYSet", &s_vars.FontYSet, none, linechart::DeleteFontVarValue, linechart::CopyFontVarValue},
        {"FontTipSet", &s_vars.FontTipSet, none, linechart::DeleteFontVarValue, linechart::CopyFontVarValue},
        {"FontTipContent", &s_vars.FontTipContent, none, linechart::DeleteFontVarValue, linechart::CopyFontVarValue},
        {"FontTipValue", &s_vars.FontTipValue, none, linechart::DeleteFontVarValue, linechart::CopyFontVarValue},
        {"FontLineInfoValue", &s_vars.FontLineInfoValue, none, linechart::DeleteFontVarValue,
         linechart::CopyFontVarValue},
        {"YTrianglePointArry", &s_vars.YTrianglePointArry, none, ORV::DeleteVarValue<ORV::ORVArray>,
         ORV::CopyVarValue<ORV::ORVArray>},
        {"XAxesLabel", &s_vars.XAxesLabel, none, linechart::DeleteTextsVarValue, linechart::CopyTextsVarValue},
        {"YAxesLabel", &s_vars.YAxesLabel, none, linechart::DeleteDoublesVarValue, linechart::CopyDoublesVarValue},
        {"YAxesTextLabel", &s_vars.YAxesTextLabel, none, linechart::DeleteTextsVarValue, linechart::CopyTextsVarValue},
        {"ArrLines", &s_vars.ArrLines, none, linechart::DeleteLinesVarValue, linechart::CopyLinesVarValue},
    };
    return vars;
}

namespace {

const ORV::MemberVarList& s_chartVars = CORVZoomBrokenLine::MemberVars();

const ORV::ScriptTable<CORVZoomBrokenLine> s_chartScripts{
    {"GetTimebyStartTime", ORV::script<&CORVZoomBrokenLine::GetTimebyStartTime>},
    {"GetMinByDataTime", ORV::script<&CORVZoomBrokenLine::GetMinByDataTime>},
    {"GetYValueByData", ORV::script<&CORVZoomBrokenLine::GetYValueByData>},
    {"SetScaleLineColor", ORV::script<&CORVZoomBrokenLine::SetScaleLineColor>},
    {"SetXScaleLineColor", ORV::script<&CORVZoomBrokenLine::SetXScaleLineColor>},
    {"IsShowYTriangle", ORV::script<&CORVZoomBrokenLine::IsShowYTriangle>},
    {"SetTipRectWidth", ORV::script<&CORVZoomBrokenLine::SetTipRectWidth>},
    {"SetTipRectHeight", ORV::script<&CORVZoomBrokenLine::SetTipRectHeight>},
    {"SetTipFillColor", ORV::script<&CORVZoomBrokenLine::SetTipFillColor>},
    {"SetTipRectBorderColor", ORV::script<&CORVZoomBrokenLine::SetTipRectBorderColor>},
    {"SetTipTimeColor", ORV::script<&CORVZoomBrokenLine::SetTipTimeColor>},
    {"SetTipContentColor", ORV::script<&CORVZoomBrokenLine::SetTipContentColor>},
    {"SetTipContentValueColor", ORV::script<&CORVZoomBrokenLine::SetTipContentValueColor>},
    {"IsShowTip", ORV::script<&CORVZoomBrokenLine::IsShowTip>},
    {"IsShowHorTickMark", ORV::script<&CORVZoomBrokenLine::IsShowHorTickMark>},
    {"IsShowVerTickMark", ORV::script<&CORVZoomBrokenLine::IsShowVerTickMark>},
    {"IsGapUnitMin", ORV::script<&CORVZoomBrokenLine::IsGapUnitMin>},
    {"IsDragFunctionCenter", ORV::script<&CORVZoomBrokenLine::IsDragFunctionCenter>},
    {"SetXLabelCount", ORV::script<&CORVZoomBrokenLine::SetXLabelCount>},
    {"SetXStartTime", ORV::script<&CORVZoomBrokenLine::SetXStartTime>},
    {"SetXGapTime", ORV::script<&CORVZoomBrokenLine::SetXGapTime>},
    {"SetXGapPixelMin", ORV::script<&CORVZoomBrokenLine::SetXGapPixelMin>},
    {"SetYLabelCount", ORV::script<&CORVZoomBrokenLine::SetYLabelCount>},
    {"SetYStartValue", ORV::script<&CORVZoomBrokenLine::SetYStartValue>},
    {"SetYGapValue", ORV::script<&CORVZoomBrokenLine::SetYGapValue>},
    {"SetYPiexlHundred", ORV::script<&CORVZoomBrokenLine::SetYPiexlHundred>},
    {"RemovelineByIndex", ORV::script<&CORVZoomBrokenLine::RemovelineByIndex>},
    {"RemoveAll", ORV::script<&CORVZoomBrokenLine::RemoveAll>},
    {"SetTipBgAndBorderColor", ORV::script<&CORVZoomBrokenLine::SetTipBgAndBorderColor>},
    {"AddData", ORV::script<&CORVZoomBrokenLine::AddData>},
    {"AddLine", ORV::script<&CORVZoomBrokenLine::AddLine>},
    {"SetZoomScale", ORV::script<&CORVZoomBrokenLine::SetZoomScale>},
    {"GetZoomScale", ORV::script<&CORVZoomBrokenLine::GetZoomScale>},
    {"SetHorOffset", ORV::script<&CORVZoomBrokenLine::SetHorOffset>},
    {"GetHorOffset", ORV::script<&CORVZoomBrokenLine::GetHorOffset>},
    {"GetHorDocOffset", ORV::script<&CORVZoomBrokenLine::GetHorDocOffset>},
    {"GetHorViewWidth", ORV::script<&CORVZoomBrokenLine::GetHorViewWidth>},
    {"SetTextSize", ORV::script<&CORVZoomBrokenLine::SetTextSize>},
    {"SetHorLineColor", ORV::script<&CORVZoomBrokenLine::SetHorLineColor>},
    {"SetVerLineColor", ORV::script<&CORVZoomBrokenLine::SetVerLineColor>},
    {"SetHorFontColor", ORV::script<&CORVZoomBrokenLine::SetHorFontColor>},
    {"SetVerFontColor", ORV::script<&CORVZoomBrokenLine::SetVerFontColor>},
    {"SetRegionColor", ORV::script<&CORVZoomBrokenLine::SetRegionColor>},
    {"IsShowBrokenLineInfo", ORV::script<&CORVZoomBrokenLine::IsShowBrokenLineInfo>},
    {"SetXAxesLabel", ORV::script<&CORVZoomBrokenLine::SetXAxesLabel>},
    {"SetYAxesLabel", ORV::script<&CORVZoomBrokenLine::SetYAxesLabel>},
    {"SetYValueByData", ORV::script<&CORVZoomBrokenLine::SetYValueByData>},
    {"ReSize", ORV::script<static_cast<void (CORVZoomBrokenLine::*)()>(&CORVZoomBrokenLine::ReSize)>},
    {"ImgBgMouseDown", ORV::script<&CORVZoomBrokenLine::ImgBgMouseDown>},
    {"ImgBgMouseMove", ORV::script<&CORVZoomBrokenLine::ImgBgMouseMove>},
    {"ImgBgMouseUp", ORV::script<&CORVZoomBrokenLine::ImgBgMouseUp>},
    {"OnAxisXMouseDown", ORV::script<&CORVZoomBrokenLine::OnAxisXMouseDown>},
    {"OnAxisXMouseMove", ORV::script<&CORVZoomBrokenLine::OnAxisXMouseMove>},
    {"OnAxisXMouseUp", ORV::script<&CORVZoomBrokenLine::OnAxisXMouseUp>},
    {"OnAxisYMouseDown", ORV::script<&CORVZoomBrokenLine::OnAxisYMouseDown>},
    {"OnAxisYMouseMove", ORV::script<&CORVZoomBrokenLine::OnAxisYMouseMove>},
    {"OnAxisYMouseUp", ORV::script<&CORVZoomBrokenLine::OnAxisYMouseUp>},
    {"OnBgWheelEvent", ORV::script<&CORVZoomBrokenLine::OnBgWheelEvent>},
    {"mouseUp", ORV::script<&CORVZoomBrokenLine::mouseUp>},
    {"OnBgFinishCreate", ORV::script<&CORVZoomBrokenLine::OnBgFinishCreate>},
    {"CreateDemoData", ORV::ReturnTrue},
    {"DrawHorScaleLine", ORV::script<&CORVZoomBrokenLine::DrawHorScaleLine>},
    {"DrawVerScaleLine", ORV::script<&CORVZoomBrokenLine::DrawVerScaleLine>},
    {"SetLineInfoColor", ORV::script<&CORVZoomBrokenLine::SetLineInfoColor>},
    {"DrawCenterImage", ORV::script<&CORVZoomBrokenLine::DrawCenterImage>},
};

}  // namespace

CORVZoomBrokenLine& CORVZoomBrokenLine::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVZoomBrokenLine::~CORVZoomBrokenLine() = default;

ORV::StrWrapper CORVZoomBrokenLine::GetTypeName() { return ORV::StrWrapper("ORVZoomBrokenLine"); }

linechart::ChartLines& CORVZoomBrokenLine::MemberVar_ArrLines() { return Core().Lines(); }
std::vector<std::string>& CORVZoomBrokenLine::MemberVar_XAxesLabel() { return Core().XLabels(); }
std::vector<double>& CORVZoomBrokenLine::MemberVar_YAxesLabel() { return Core().YLabelsDouble(); }

CORVValue CORVZoomBrokenLine::MemberVar(const char* name) {
    const int index = linechart::IndexByName(s_vars, name);
    return index < 0 ? CORVValue() : ORV::ReadMemberVar(m_handle, index);
}

ORV::StrWrapper CORVZoomBrokenLine::GetTimebyStartTime(const ORV::StrWrapper& start, unsigned slot) { return ORV::StrWrapper(linechart::TimeAfter(start.ToStdString(), slot).c_str()); }
double CORVZoomBrokenLine::GetMinByDataTime(const ORV::StrWrapper& first, const ORV::StrWrapper& time) { return Core().GetMinByDataTime(first.ToStdString(), time.ToStdString()); }
double CORVZoomBrokenLine::GetYValueByData(double start, double value) { return Core().GetYValueByData(start, value); }
void CORVZoomBrokenLine::SetScaleLineColor(const ORV::Color& colour) { Core().SetColour(s_vars.YScaleLineColor, colour); }
void CORVZoomBrokenLine::SetXScaleLineColor(const ORV::Color& colour) { Core().SetColour(s_vars.XScaleLineColor, colour); }
void CORVZoomBrokenLine::IsShowYTriangle(bool show) { Core().SetFlag(s_vars.ShowYTriangle, show); }
void CORVZoomBrokenLine::SetTipRectWidth(int width) { Core().SetInt(s_vars.TipRectWidth, width); }
void CORVZoomBrokenLine::SetTipRectHeight(int height) { Core().SetInt(s_vars.TipRectHeight, height); }
void CORVZoomBrokenLine::SetTipFillColor(const ORV::Color& colour) { Core().SetColour(s_vars.TipColor, colour); }
void CORVZoomBrokenLine::SetTipRectBorderColor(const ORV::Color& colour) { Core().SetColour(s_vars.TipBorderColor, colour); }
void CORVZoomBrokenLine::SetTipTimeColor(const ORV::Color& colour) { Core().SetFontColour(s_vars.TipTimeColor, s_vars.FontTipSet, colour); }
void CORVZoomBrokenLine::SetTipContentColor(const ORV::Color& colour) { Core().SetFontColour(s_vars.TipContentColor, s_vars.FontTipContent, colour); }
void CORVZoomBrokenLine::SetTipContentValueColor(const ORV::Color& colour) { Core().SetFontColour(s_vars.TipConnectValueColor, s_vars.FontTipValue, colour); }
void CORVZoomBrokenLine::IsShowTip(bool show) { Core().SetFlag(s_vars.HasTip, show); }
void CORVZoomBrokenLine::IsShowHorTickMark(bool show) { Core().SetFlag(s_vars.HorTickMark, show); }
void CORVZoomBrokenLine::IsShowVerTickMark(bool show) { Core().SetFlag(s_vars.VerTickMark, show); }
void CORVZoomBrokenLine::IsGapUnitMin(bool minutes) { Core().SetFlag(s_vars.GapUnitMin, minutes); }
void CORVZoomBrokenLine::IsDragFunctionCenter(bool pans) { Core().SetFlag(s_vars.DragFunctionCenter, pans); }
void CORVZoomBrokenLine::SetXLabelCount(int count) { Core().SetXLabelCount(count); }
void CORVZoomBrokenLine::SetXStartTime(const ORV::StrWrapper& start) { Core().SetXStartTime(start.ToStdString()); }
void CORVZoomBrokenLine::SetXGapTime(int gap) { Core().SetXGapTime(gap); }
void CORVZoomBrokenLine::SetXGapPixelMin(double pixels) { Core().SetXGapPixelMin(pixels); }
void CORVZoomBrokenLine::SetYLabelCount(int count) { Core().SetYLabelCount(count); }
void CORVZoomBrokenLine::SetYStartValue(double start) { Core().SetYStartValue(start); }
void CORVZoomBrokenLine::SetYGapValue(int gap) { Core().SetYGapValue(gap); }
void CORVZoomBrokenLine::SetYPiexlHundred(double pixels) { Core().SetYPiexlHundred(pixels); }
void CORVZoomBrokenLine::RemovelineByIndex(int line) { Core().RemovelineByIndex(line); }
void CORVZoomBrokenLine::RemoveAll() { Core().RemoveAll(); }
void CORVZoomBrokenLine::SetTipBgAndBorderColor(const ORV::Color& fill, const ORV::Color& border) { Core().SetTipBgAndBorderColor(fill, border); }
void CORVZoomBrokenLine::AddData(int line, int slot, double value) { Core().AddData(line, slot, value); }
void CORVZoomBrokenLine::AddLine(int line, const ORV::StrWrapper& name, const ORV::StrWrapper& unit, const ORV::Color& colour, int width) { Core().AddLine(line, name.ToStdString(), unit.ToStdString(), colour, width); }
void CORVZoomBrokenLine::SetZoomScale(double scale) { Core().SetZoomScale(scale); }
double CORVZoomBrokenLine::GetZoomScale() { return Core().GetZoomScale(); }
void CORVZoomBrokenLine::SetHorOffset(double offset) { Core().SetHorOffset(offset); }
double CORVZoomBrokenLine::GetHorOffset() { return Core().GetHorOffset(); }
int CORVZoomBrokenLine::GetHorDocOffset() { return Core().GetHorDocOffset(); }
int CORVZoomBrokenLine::GetHorViewWidth() { return Core().GetHorViewWidth(); }
void CORVZoomBrokenLine::SetTextSize(int size) { Core().SetTextSize(size); }
void CORVZoomBrokenLine::SetHorLineColor(const ORV::Color& colour) { Core().SetLineColour(s_vars.HorLineColor, colour); }
void CORVZoomBrokenLine::SetVerLineColor(const ORV::Color& colour) { Core().SetLineColour(s_vars.VerLineColor, colour); }
void CORVZoomBrokenLine::SetHorFontColor(const ORV::Color& colour) { Core().SetAxisFontColour(s_vars.HorFontColor, s_vars.FontXSet, colour); }
void CORVZoomBrokenLine::SetVerFontColor(const ORV::Color& colour) { Core().SetAxisFontColour(s_vars.VerFontColor, s_vars.FontYSet, colour); }
void CORVZoomBrokenLine::SetRegionColor(const ORV::Color& colour) { Core().SetColour(s_vars.RegionColor, colour); }
void CORVZoomBrokenLine::IsShowBrokenLineInfo(bool show) { Core().SetFlag(s_vars.ShowBrokenLineInfo, show); }
void CORVZoomBrokenLine::SetXAxesLabel(const ORV::StrWrapper& start, int gap) { Core().SetXAxesLabel(start.ToStdString(), gap); }
void CORVZoomBrokenLine::SetYAxesLabel(double start, double gap) { Core().SetYAxesLabel(start, gap); }
void CORVZoomBrokenLine::SetYValueByData() { Core().SetYValueByData(); }
void CORVZoomBrokenLine::ReSize() { Core().ReSize(); }
void CORVZoomBrokenLine::ImgBgMouseDown(ORV::CArea area, int x, int y) { Core().ImgBgMouseDown(area, x, y); }
void CORVZoomBrokenLine::ImgBgMouseMove(ORV::CArea, int x, int y) { Core().ImgBgMouseMove(x, y); }
void CORVZoomBrokenLine::ImgBgMouseUp(ORV::CArea, int, int) { Core().ImgBgMouseUp(); }
void CORVZoomBrokenLine::OnAxisXMouseDown(ORV::CArea area, int x, int) { Core().OnAxisXMouseDown(area, x); }
void CORVZoomBrokenLine::OnAxisXMouseMove(ORV::CArea, int x, int) { Core().OnAxisXMouseMove(x); }
void CORVZoomBrokenLine::OnAxisXMouseUp(ORV::CArea, int, int) { Core().OnAxisXMouseUp(); }
void CORVZoomBrokenLine::OnAxisYMouseDown(ORV::CArea area, int, int y) { Core().OnAxisYMouseDown(area, y); }
void CORVZoomBrokenLine::OnAxisYMouseMove(ORV::CArea, int, int y) { Core().OnAxisYMouseMove(y); }
void CORVZoomBrokenLine::OnAxisYMouseUp(ORV::CArea, int, int) { Core().OnAxisYMouseUp(); }
void CORVZoomBrokenLine::OnBgWheelEvent(ORV::CArea, int x, int, int y, int delta) { Core().OnBgWheelEvent(x, y, delta); }
void CORVZoomBrokenLine::mouseUp(int x, int y) { Core().MouseUp(x, y); }
void CORVZoomBrokenLine::OnBgFinishCreate() { Core().OnBgFinishCreate(); }
void CORVZoomBrokenLine::DrawHorScaleLine(ORV::CRender render, ORV::CArea) { Core().DrawHorScaleLine(render); }
void CORVZoomBrokenLine::DrawVerScaleLine(ORV::CRender render, ORV::CArea) { Core().DrawVerScaleLine(render); }
void CORVZoomBrokenLine::SetLineInfoColor(const ORV::Color& colour) { Core().SetColour(s_vars.LineInfoColor, colour); }
void CORVZoomBrokenLine::DrawCenterImage(ORV::CRender render, ORV::CArea area) { Core().DrawCenterImage(render, area); }
