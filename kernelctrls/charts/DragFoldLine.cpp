#include "charts/DragFoldLine.h"

#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/ScriptFunction.h"

linechart::ChartVars CORVDragFoldLine::s_vars;

ORV::MemberVarList& CORVDragFoldLine::MemberVars() { return ChartMemberVars(); }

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

CORVValue CORVDragFoldLine::MemberVar(const char* name) { return Core().MemberVar(name); }

ORV::StrWrapper CORVDragFoldLine::GetTimebyStartTime(const ORV::StrWrapper& start, unsigned slot) { return Core().GetTimebyStartTime(start, slot); }
double CORVDragFoldLine::GetMinByDataTime(const ORV::StrWrapper& first, const ORV::StrWrapper& time) { return Core().GetMinByDataTime(first, time); }
double CORVDragFoldLine::GetYValueByData(double start, double value) { return Core().GetYValueByData(start, value); }
void CORVDragFoldLine::SetScaleLineColor(const ORV::Color& colour) { Core().SetScaleLineColor(colour); }
void CORVDragFoldLine::IsShowYTriangle(bool show) { Core().IsShowYTriangle(show); }
void CORVDragFoldLine::SetTipRectWidth(int width) { Core().SetTipRectWidth(width); }
void CORVDragFoldLine::SetTipRectHeight(int height) { Core().SetTipRectHeight(height); }
void CORVDragFoldLine::SetTipFillColor(const ORV::Color& colour) { Core().SetTipFillColor(colour); }
void CORVDragFoldLine::SetTipRectBorderColor(const ORV::Color& colour) { Core().SetTipRectBorderColor(colour); }
void CORVDragFoldLine::SetTipTimeColor(const ORV::Color& colour) { Core().SetTipTimeColor(colour); }
void CORVDragFoldLine::SetTipContentColor(const ORV::Color& colour) { Core().SetTipContentColor(colour); }
void CORVDragFoldLine::SetTipContentValueColor(const ORV::Color& colour) { Core().SetTipContentValueColor(colour); }
void CORVDragFoldLine::IsYValueNum(bool numbers) { Core().IsYValueNum(numbers); }
void CORVDragFoldLine::IsShowTip(bool show) { Core().IsShowTip(show); }
void CORVDragFoldLine::SetXLabelCount(int count) { Core().SetXLabelCount(count); }
void CORVDragFoldLine::SetXStartTime(const ORV::StrWrapper& start) { Core().SetXStartTime(start); }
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
void CORVDragFoldLine::AddLine(int line, const ORV::StrWrapper& name, const ORV::StrWrapper& unit, const ORV::Color& colour, int width) { Core().AddLine(line, name, unit, colour, width); }
void CORVDragFoldLine::SetZoomScale(double scale) { Core().SetZoomScale(scale); }
double CORVDragFoldLine::GetZoomScale() { return Core().GetZoomScale(); }
void CORVDragFoldLine::SetHorOffset(double offset) { Core().SetHorOffset(offset); }
double CORVDragFoldLine::GetHorOffset() { return Core().GetHorOffset(); }
int CORVDragFoldLine::GetHorDocOffset() { return Core().GetHorDocOffset(); }
int CORVDragFoldLine::GetHorViewWidth() { return Core().GetHorViewWidth(); }
void CORVDragFoldLine::SetTextSize(int size) { Core().SetTextSize(size); }
void CORVDragFoldLine::SetHorLineColor(const ORV::Color& colour) { Core().SetHorLineColor(colour); }
void CORVDragFoldLine::SetVerLineColor(const ORV::Color& colour) { Core().SetVerLineColor(colour); }
void CORVDragFoldLine::SetHorFontColor(const ORV::Color& colour) { Core().SetHorFontColor(colour); }
void CORVDragFoldLine::SetVerFontColor(const ORV::Color& colour) { Core().SetVerFontColor(colour); }
void CORVDragFoldLine::SetXAxesLabel(const ORV::StrWrapper& start, int gap) { Core().SetXAxesLabel(start, gap); }
void CORVDragFoldLine::SetYAxesLabel(int start, int gap) { Core().SetYAxesLabel(start, gap); }
void CORVDragFoldLine::SetYValueByData() { Core().SetYValueByData(); }
void CORVDragFoldLine::ReSize() { Core().ReSize(); }
void CORVDragFoldLine::ImgBgMouseDown(ORV::CArea area, int x, int y) { Core().ImgBgMouseDown(area, x, y); }
void CORVDragFoldLine::ImgBgMouseMove(ORV::CArea area, int x, int y) { Core().ImgBgMouseMove(area, x, y); }
void CORVDragFoldLine::ImgBgMouseUp(ORV::CArea area, int x, int y) { Core().ImgBgMouseUp(area, x, y); }
void CORVDragFoldLine::OnAxisXMouseDown(ORV::CArea area, int x, int y) { Core().OnAxisXMouseDown(area, x, y); }
void CORVDragFoldLine::OnAxisXMouseMove(ORV::CArea area, int x, int y) { Core().OnAxisXMouseMove(area, x, y); }
void CORVDragFoldLine::OnAxisXMouseUp(ORV::CArea area, int x, int y) { Core().OnAxisXMouseUp(area, x, y); }
void CORVDragFoldLine::OnAxisYMouseDown(ORV::CArea area, int x, int y) { Core().OnAxisYMouseDown(area, x, y); }
void CORVDragFoldLine::OnAxisYMouseMove(ORV::CArea area, int x, int y) { Core().OnAxisYMouseMove(area, x, y); }
void CORVDragFoldLine::OnAxisYMouseUp(ORV::CArea area, int x, int y) { Core().OnAxisYMouseUp(area, x, y); }
void CORVDragFoldLine::OnBgWheelEvent(ORV::CArea area, int x, int xDelta, int y, int delta) { Core().OnBgWheelEvent(area, x, xDelta, y, delta); }
void CORVDragFoldLine::mouseUp(int x, int y) { Core().mouseUp(x, y); }
void CORVDragFoldLine::OnBgFinishCreate() { Core().OnBgFinishCreate(); }
void CORVDragFoldLine::CreateDemoData() { Core().CreateDemoData(); }
void CORVDragFoldLine::DrawHorScaleLine(ORV::CRender render, ORV::CArea area) { Core().DrawHorScaleLine(render, area); }
void CORVDragFoldLine::DrawVerScaleLine(ORV::CRender render, ORV::CArea area) { Core().DrawVerScaleLine(render, area); }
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
