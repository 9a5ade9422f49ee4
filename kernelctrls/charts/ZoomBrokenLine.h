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

// Its methods: the line charts' list (LineChart.h) without the other chart's own.
#define ORV_KC_ZOOMBROKENLINE_METHODS(M)                                \
    ORV_KC_LINECHART_METHODS(M, ORV_KC_NONE, M)                         \
    /* It makes no demo data: its script function only answers true. */ \
    M(script_shared, ORV::ReturnTrue, "CreateDemoData")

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

    ORV_KC_ZOOMBROKENLINE_METHODS(ORV_KC_DECLARE)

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
    // The chart's member-variable handles, set when its list registers.
    static linechart::ChartVars s_vars;
};
