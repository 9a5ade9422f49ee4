#pragma once
// The drag chart: lines of values over a time axis of one-second slots and an integer value
// axis, with low-frequency band lines shown instead in band mode, a hover tip, panning by dragging
// and zooming with the wheel. Everything it shares with the zoom chart is linechart::Chart, the
// core its base CORVLineChart hands it: each method passes its call on to the core.
#include "charts/LineChart.h"
#include "frame/KernelExport.h"
#include "orv/MemberVars.h"
#include "orv/Render.h"

// Its methods: the line charts' list (LineChart.h) without the other chart's own.
#define ORV_KC_DRAGFOLDLINE_METHODS(M) ORV_KC_LINECHART_METHODS(M, M, ORV_KC_NONE)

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

    ORV_KC_DRAGFOLDLINE_METHODS(ORV_KC_DECLARE)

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
    // The chart's member-variable handles, set when its list registers.
    static linechart::ChartVars s_vars;
};
