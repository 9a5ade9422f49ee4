#pragma once
// The drag chart: lines of values over a time axis of one-second slots and an integer value
// axis, with low-frequency band lines shown instead in band mode, a hover tip, panning by dragging
// and zooming with the wheel. Everything it shares with the zoom chart is linechart::Chart, the
// core its base CORVLineChart hands it: each method passes its call on to the core.
#include "charts/LineChart.h"
#include "frame/KernelExport.h"
#include "orv/MemberVars.h"
#include "orv/Render.h"

class ORVKERNEL_API CORVDragFoldLine : public CORVLineChart<CORVDragFoldLine> {
public:
    static constexpr int kTemplateIds[] = {131, -1};
    static constexpr int kPanEvent = 192;
    static constexpr int kZoomEvent = 193;
    static constexpr linechart::Kind kKind = linechart::Kind::Drag;

    CORVDragFoldLine() = default;
    explicit CORVDragFoldLine(const ORV::CCtrlBase& control) : CORVLineChart(control) {}
    CORVDragFoldLine(const CORVDragFoldLine& other) = default;
    CORVDragFoldLine& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    using CORVCtrl::ReSize;

    ORV::StrWrapper GetTimebyStartTime(const ORV::StrWrapper& start, unsigned slot);
    double GetMinByDataTime(const ORV::StrWrapper& first, const ORV::StrWrapper& time);
    double GetYValueByData(double start, double value);
    void SetScaleLineColor(const ORV::Color& colour);
    void IsShowYTriangle(bool show);
    void SetTipRectWidth(int width);
    void SetTipRectHeight(int height);
    void SetTipFillColor(const ORV::Color& colour);
    void SetTipRectBorderColor(const ORV::Color& colour);
    void SetTipTimeColor(const ORV::Color& colour);
    void SetTipContentColor(const ORV::Color& colour);
    void SetTipContentValueColor(const ORV::Color& colour);
    void IsYValueNum(bool numbers);
    void IsShowTip(bool show);
    void SetXLabelCount(int count);
    void SetXStartTime(const ORV::StrWrapper& start);
    void SetXGapTime(int gap);
    void SetXGapPixelMin(double pixels);
    void SetYLabelCount(int count);
    void SetYStartValue(int start);
    void SetYGapValue(int gap);
    void SetYPiexlHundred(double pixels);
    void RemovelineByIndex(int line);
    void RemoveAll();
    void SetTipBgAndBorderColor(const ORV::Color& fill, const ORV::Color& border);
    void AddData(int line, int slot, double value);
    void AddDataLF(int line, int slot, const ORV::Color& colour);
    void AddLineLF(int line, double level, int width);
    void RemoveAllLF();
    void AddLine(int line, const ORV::StrWrapper& name, const ORV::StrWrapper& unit, const ORV::Color& colour, int width);
    void SetZoomScale(double scale);
    double GetZoomScale();
    void SetHorOffset(double offset);
    double GetHorOffset();
    int GetHorDocOffset();
    int GetHorViewWidth();
    void SetTextSize(int size);
    void SetHorLineColor(const ORV::Color& colour);
    void SetVerLineColor(const ORV::Color& colour);
    void SetHorFontColor(const ORV::Color& colour);
    void SetVerFontColor(const ORV::Color& colour);
    void SetXAxesLabel(const ORV::StrWrapper& start, int gap);
    void SetYAxesLabel(int start, int gap);
    void SetYValueByData();
    void ReSize();
    void ImgBgMouseDown(ORV::CArea area, int x, int y);
    void ImgBgMouseMove(ORV::CArea, int x, int y);
    void ImgBgMouseUp(ORV::CArea, int, int);
    void OnAxisXMouseDown(ORV::CArea area, int x, int);
    void OnAxisXMouseMove(ORV::CArea, int x, int);
    void OnAxisXMouseUp(ORV::CArea, int, int);
    void OnAxisYMouseDown(ORV::CArea area, int, int y);
    void OnAxisYMouseMove(ORV::CArea, int, int y);
    void OnAxisYMouseUp(ORV::CArea, int, int);
    void OnBgWheelEvent(ORV::CArea, int x, int, int y, int delta);
    void mouseUp(int x, int y);
    void OnBgFinishCreate();
    void CreateDemoData();
    void DrawHorScaleLine(ORV::CRender render, ORV::CArea);
    void DrawVerScaleLine(ORV::CRender render, ORV::CArea);
    void DrawCenterImage(ORV::CRender render, ORV::CArea area);

    // The lines and the label lists, as the engine holds them for this instance.
    linechart::ChartLines& MemberVar_ArrLines();
    linechart::ChartLines& MemberVar_ArrLinesLF();
    std::vector<std::string>& MemberVar_XAxesLabel();
    std::vector<int32_t>& MemberVar_YAxesLabel();
    // A member variable by name, for inspection (the empty value for an unknown name).
    CORVValue MemberVar(const char* name);

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVDragFoldLine();

private:
    friend class CORVLineChart<CORVDragFoldLine>;
    // The chart's member-variable indexes, set when its list registers.
    static linechart::ChartVars s_vars;
};
