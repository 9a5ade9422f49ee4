#pragma once
// The 3D ring pie chart: a chart whose page draws everything from its own assets.
// The control places its element, keeps the element's rectangle in step, shows and hides it and
// passes the fusion flag; it has no methods of its own.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// No methods of its own: the four shared script functions are all it has.
#define ORV_WEQ_3DRINGPIECHART_METHODS(M)

class ORVWEQ_API CORVWEQ3DRingPieChart : public CORVWEQControlBase<CORVWEQ3DRingPieChart> {
public:
    static constexpr char kControlName[] = "3DRingPieChart";
    static constexpr int kTemplateIds[] = {169, -1};

    CORVWEQ3DRingPieChart() = default;
    explicit CORVWEQ3DRingPieChart(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;
};
