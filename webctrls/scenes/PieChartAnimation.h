#pragma once
// The pie-chart animation: a 3D model scene drawn by the page. Camera, model position and
// rotation are doubles, sent with two decimals; the scale is whole numbers.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_PIECHARTANIMATION_METHODS(M)                                                               \
    M(void, SetCameraPosition, (double x, double y, double z), (x, y, z))                                  \
    M(void, SetModelPosition, (double x, double y, double z), (x, y, z))                                   \
    M(void, SetModelRotation, (double x, double y, double z), (x, y, z))                                   \
    M(void, SetModelScale, (int x, int y, int z), (x, y, z))

class ORVWEQ_API CORVWEQPieChartAnimation : public CORVWEQControlBase<CORVWEQPieChartAnimation> {
public:
    static constexpr char kControlName[] = "PieChartAnimation";
    static constexpr int kTemplateIds[] = {165, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQPieChartAnimation() = default;
    explicit CORVWEQPieChartAnimation(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_PIECHARTANIMATION_METHODS(ORV_WEQ_DECLARE)
};
