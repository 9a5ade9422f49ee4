#include "charts/ZoomBrokenLine.h"

#include "frame/Helpers.h"
#include "orv/ScriptFunction.h"

linechart::ChartVars CORVZoomBrokenLine::s_vars;

ORV::MemberVarList& CORVZoomBrokenLine::MemberVars() { return ChartMemberVars(); }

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

CORVValue CORVZoomBrokenLine::MemberVar(const char* name) { return Core().MemberVar(name); }

ORV::StrWrapper CORVZoomBrokenLine::GetTimebyStartTime(const ORV::StrWrapper& start, unsigned slot) { return Core().GetTimebyStartTime(start, slot); }
double CORVZoomBrokenLine::GetMinByDataTime(const ORV::StrWrapper& first, const ORV::StrWrapper& time) { return Core().GetMinByDataTime(first, time); }
double CORVZoomBrokenLine::GetYValueByData(double start, double value) { return Core().GetYValueByData(start, value); }
void CORVZoomBrokenLine::SetScaleLineColor(const ORV::Color& colour) { Core().SetScaleLineColor(colour); }
void CORVZoomBrokenLine::SetXScaleLineColor(const ORV::Color& colour) { Core().SetXScaleLineColor(colour); }
void CORVZoomBrokenLine::IsShowYTriangle(bool show) { Core().IsShowYTriangle(show); }
void CORVZoomBrokenLine::SetTipRectWidth(int width) { Core().SetTipRectWidth(width); }
void CORVZoomBrokenLine::SetTipRectHeight(int height) { Core().SetTipRectHeight(height); }
void CORVZoomBrokenLine::SetTipFillColor(const ORV::Color& colour) { Core().SetTipFillColor(colour); }
void CORVZoomBrokenLine::SetTipRectBorderColor(const ORV::Color& colour) { Core().SetTipRectBorderColor(colour); }
void CORVZoomBrokenLine::SetTipTimeColor(const ORV::Color& colour) { Core().SetTipTimeColor(colour); }
void CORVZoomBrokenLine::SetTipContentColor(const ORV::Color& colour) { Core().SetTipContentColor(colour); }
void CORVZoomBrokenLine::SetTipContentValueColor(const ORV::Color& colour) { Core().SetTipContentValueColor(colour); }
void CORVZoomBrokenLine::IsShowTip(bool show) { Core().IsShowTip(show); }
void CORVZoomBrokenLine::IsShowHorTickMark(bool show) { Core().IsShowHorTickMark(show); }
void CORVZoomBrokenLine::IsShowVerTickMark(bool show) { Core().IsShowVerTickMark(show); }
void CORVZoomBrokenLine::IsGapUnitMin(bool minutes) { Core().IsGapUnitMin(minutes); }
void CORVZoomBrokenLine::IsDragFunctionCenter(bool pans) { Core().IsDragFunctionCenter(pans); }
void CORVZoomBrokenLine::SetXLabelCount(int count) { Core().SetXLabelCount(count); }
void CORVZoomBrokenLine::SetXStartTime(const ORV::StrWrapper& start) { Core().SetXStartTime(start); }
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
void CORVZoomBrokenLine::AddLine(int line, const ORV::StrWrapper& name, const ORV::StrWrapper& unit, const ORV::Color& colour, int width) { Core().AddLine(line, name, unit, colour, width); }
void CORVZoomBrokenLine::SetZoomScale(double scale) { Core().SetZoomScale(scale); }
double CORVZoomBrokenLine::GetZoomScale() { return Core().GetZoomScale(); }
void CORVZoomBrokenLine::SetHorOffset(double offset) { Core().SetHorOffset(offset); }
double CORVZoomBrokenLine::GetHorOffset() { return Core().GetHorOffset(); }
int CORVZoomBrokenLine::GetHorDocOffset() { return Core().GetHorDocOffset(); }
int CORVZoomBrokenLine::GetHorViewWidth() { return Core().GetHorViewWidth(); }
void CORVZoomBrokenLine::SetTextSize(int size) { Core().SetTextSize(size); }
void CORVZoomBrokenLine::SetHorLineColor(const ORV::Color& colour) { Core().SetHorLineColor(colour); }
void CORVZoomBrokenLine::SetVerLineColor(const ORV::Color& colour) { Core().SetVerLineColor(colour); }
void CORVZoomBrokenLine::SetHorFontColor(const ORV::Color& colour) { Core().SetHorFontColor(colour); }
void CORVZoomBrokenLine::SetVerFontColor(const ORV::Color& colour) { Core().SetVerFontColor(colour); }
void CORVZoomBrokenLine::SetRegionColor(const ORV::Color& colour) { Core().SetRegionColor(colour); }
void CORVZoomBrokenLine::IsShowBrokenLineInfo(bool show) { Core().IsShowBrokenLineInfo(show); }
void CORVZoomBrokenLine::SetXAxesLabel(const ORV::StrWrapper& start, int gap) { Core().SetXAxesLabel(start, gap); }
void CORVZoomBrokenLine::SetYAxesLabel(double start, double gap) { Core().SetYAxesLabel(start, gap); }
void CORVZoomBrokenLine::SetYValueByData() { Core().SetYValueByData(); }
void CORVZoomBrokenLine::ReSize() { Core().ReSize(); }
void CORVZoomBrokenLine::ImgBgMouseDown(ORV::CArea area, int x, int y) { Core().ImgBgMouseDown(area, x, y); }
void CORVZoomBrokenLine::ImgBgMouseMove(ORV::CArea area, int x, int y) { Core().ImgBgMouseMove(area, x, y); }
void CORVZoomBrokenLine::ImgBgMouseUp(ORV::CArea area, int x, int y) { Core().ImgBgMouseUp(area, x, y); }
void CORVZoomBrokenLine::OnAxisXMouseDown(ORV::CArea area, int x, int y) { Core().OnAxisXMouseDown(area, x, y); }
void CORVZoomBrokenLine::OnAxisXMouseMove(ORV::CArea area, int x, int y) { Core().OnAxisXMouseMove(area, x, y); }
void CORVZoomBrokenLine::OnAxisXMouseUp(ORV::CArea area, int x, int y) { Core().OnAxisXMouseUp(area, x, y); }
void CORVZoomBrokenLine::OnAxisYMouseDown(ORV::CArea area, int x, int y) { Core().OnAxisYMouseDown(area, x, y); }
void CORVZoomBrokenLine::OnAxisYMouseMove(ORV::CArea area, int x, int y) { Core().OnAxisYMouseMove(area, x, y); }
void CORVZoomBrokenLine::OnAxisYMouseUp(ORV::CArea area, int x, int y) { Core().OnAxisYMouseUp(area, x, y); }
void CORVZoomBrokenLine::OnBgWheelEvent(ORV::CArea area, int x, int xDelta, int y, int delta) { Core().OnBgWheelEvent(area, x, xDelta, y, delta); }
void CORVZoomBrokenLine::mouseUp(int x, int y) { Core().mouseUp(x, y); }
void CORVZoomBrokenLine::OnBgFinishCreate() { Core().OnBgFinishCreate(); }
void CORVZoomBrokenLine::DrawHorScaleLine(ORV::CRender render, ORV::CArea area) { Core().DrawHorScaleLine(render, area); }
void CORVZoomBrokenLine::DrawVerScaleLine(ORV::CRender render, ORV::CArea area) { Core().DrawVerScaleLine(render, area); }
void CORVZoomBrokenLine::SetLineInfoColor(const ORV::Color& colour) { Core().SetLineInfoColor(colour); }
void CORVZoomBrokenLine::DrawCenterImage(ORV::CRender render, ORV::CArea area) { Core().DrawCenterImage(render, area); }
