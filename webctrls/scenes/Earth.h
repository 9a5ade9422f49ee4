#pragma once
// The earth: a rotating 3D globe drawn by the page with a surface picture from the image folder,
// placed, turned and spun at a speed, and removed again. Numbers are doubles, sent with two
// decimals; the page function names are kept as the page spells them ("DistoryEarth3d").
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_EARTH_METHODS(M)                                                                           \
    M(void, SetEarth3d, (const ORV::StrWrapper& path), (image(path)))                                      \
    M(void, SetEarth3dPosition, (double x, double y, double z), (x, y, z))                                 \
    M(void, SetEarth3dRotation, (double x, double y, double z), (x, y, z))                                 \
    M(void, DistoryEarth3d, (), ())                                                                        \
    M(void, SetCameraPosition, (double x, double y, double z), (x, y, z))                                  \
    M(void, SetRotationSpeed, (double speed), (speed))

class ORVWEQ_API CORVWEQEarth : public CORVWEQControlBase<CORVWEQEarth> {
public:
    static constexpr char kControlName[] = "Earth";
    static constexpr int kTemplateIds[] = {145, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQEarth() = default;
    explicit CORVWEQEarth(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_EARTH_METHODS(ORV_WEQ_DECLARE)
};
