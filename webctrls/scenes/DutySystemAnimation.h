#pragma once
// The duty-system animation: a 3D model scene drawn by the page. Camera, model position and
// rotation are doubles, sent with two decimals; the scale is whole numbers.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_DUTYSYSTEMANIMATION_METHODS(M)                                                             \
    M(void, SetCameraPosition, (double x, double y, double z), (x, y, z))                                  \
    M(void, SetModelPosition, (double x, double y, double z), (x, y, z))                                   \
    M(void, SetModelRotation, (double x, double y, double z), (x, y, z))                                   \
    M(void, SetModelScale, (int x, int y, int z), (x, y, z))

class ORVWEQ_API CORVWEQDutySystemAnimation : public CORVWEQControlBase<CORVWEQDutySystemAnimation> {
public:
    static constexpr char kControlName[] = "DutySystemAnimation";
    static constexpr int kTemplateIds[] = {166, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQDutySystemAnimation() = default;
    explicit CORVWEQDutySystemAnimation(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_DUTYSYSTEMANIMATION_METHODS(ORV_WEQ_DECLARE)
};
