#pragma once
// The perfect gauge: the complex gauge's twin (GaugeComplex.h), the same four dials and the same
// calls, with its own name for the main dial's value-box background
// (SetCenterMainBackgroundcolor) and the main dial's minimum and maximum registered third and
// fourth.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"
#include "gauges/GaugeComplex.h"

// The twin list (GaugeComplex.h) with the main dial's minimum and maximum third and fourth and
// SetCenterMainBackgroundcolor in place of SetMainBgColor.
#define ORV_WEQ_GAUGEPERFECT_METHODS(M) ORV_WEQ_TWIN_GAUGE_METHODS(M, M, ORV_WEQ_NONE, SetCenterMainBackgroundcolor)

class ORVWEQ_API CORVWEQGaugePerfect : public CORVWEQControlBase<CORVWEQGaugePerfect> {
public:
    static constexpr char kControlName[] = "GaugePerfect";
    static constexpr int kTemplateIds[] = {158, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQGaugePerfect() = default;
    explicit CORVWEQGaugePerfect(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_GAUGEPERFECT_METHODS(ORV_WEQ_DECLARE)
};
