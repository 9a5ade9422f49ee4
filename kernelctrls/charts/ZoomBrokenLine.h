#pragma once
// The zoom chart: lines of values over a time axis counted in minutes or seconds and a decimal
// value axis, with tick marks, a title strip, a line legend, a cursor line, panning and wheel
// zoom, and (by default) a drag in the plot that selects a time range and deletes its points.
// Everything it shares with the drag chart is linechart::Chart, the core its base CORVLineChart
// hands it: each method passes its call on to the core.
#include "charts/LineChart.h"
#include "frame/KernelExport.h"
#include "orv/MemberVars.h"
#include "orv/Render.h"

class ORVKERNEL_API CORVZoomBrokenLine : public CORVLineChart<CORVZoomBrokenLine> {
public:
    static constexpr int kTemplateIds[] = {135, -1};
    static constexpr int kPanEvent = 192;
    static constexpr int kZoomEvent = 193;
    static constexpr linechart::Kind kKind = linechart::Kind::Zoom;

    CORVZoomBrokenLine() = default;
    explicit CORVZoomBrokenLine(const ORV::CCtrlBase& control) : CORVLineChart(control) {}
    CORVZoomBrokenLine(const CORVZoomBrokenLine& other) = default;
    CORVZoomBrokenLine& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    using CORVCtrl::ReSize;

    ORV::StrWrapper GetTimebyStartTime(const ORV::StrWrapper& start, unsigned slot);
    double GetMinByDataTime(const ORV::StrWrapper& first, const ORV::StrWrapper& time);
    double GetYValueByData(double start, double value);
    void SetScaleLineColor(const ORV::Color& colour);
    void SetXScaleLineColor(const ORV::Color& colour);
    void IsShowYTriangle(bool show);
    void SetTipRectWidth(int width);
    void SetTipRectHeight(int height);
    void SetTipFillColor(const ORV::Color& colour);
    void SetTipRectBorderColor(const ORV::Color& colour);
    void SetTipTimeColor(const ORV::Color& colour);
    void SetTipContentColor(const ORV::Color& colour);
    void SetTipContentValueColor(const ORV::Color& colour);
    void IsShowTip(bool show);
    void IsShowHorTickMark(bool show);
    void IsShowVerTickMark(bool show);
    void IsGapUnitMin(bool minutes);
    void IsDragFunctionCenter(bool pans);
    void SetXLabelCount(int count);
    void SetXStartTime(const ORV::StrWrapper& start);
    void SetXGapTime(int gap);
    void SetXGapPixelMin(double pixels);
    void SetYLabelCount(int count);
    void SetYStartValue(double start);
    void SetYGapValue(int gap);
    void SetYPiexlHundred(double pixels);
    void RemovelineByIndex(int line);
    void RemoveAll();
    void SetTipBgAndBorderColor(const ORV::Color& fill, const ORV::Color& border);
    void AddData(int line, int slot, double value);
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
    void SetRegionColor(const ORV::Color& colour);
    void IsShowBrokenLineInfo(bool show);
    void SetXAxesLabel(const ORV::StrWrapper& start, int gap);
    void SetYAxesLabel(double start, double gap);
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
    void DrawHorScaleLine(ORV::CRender render, ORV::CArea);
    void DrawVerScaleLine(ORV::CRender render, ORV::CArea);
    void SetLineInfoColor(const ORV::Color& colour);
    void DrawCenterImage(ORV::CRender render, ORV::CArea area);

    // The lines and the label lists, as the engine holds them for this instance.
    linechart::ChartLines& MemberVar_ArrLines();
    std::vector<std::string>& MemberVar_XAxesLabel();
    std::vector<double>& MemberVar_YAxesLabel();
    // A member variable by name, for inspection (the empty value for an unknown name).
    CORVValue MemberVar(const char* name);

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVZoomBrokenLine();

private:
    friend class CORVLineChart<CORVZoomBrokenLine>;
    // The chart's member-variable indexes, set when its list registers.
    static linechart::ChartVars s_vars;
};
