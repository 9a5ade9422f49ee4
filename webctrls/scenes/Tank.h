#pragma once
// The tank: the rotating platform's twin with a glTF model file. It has SetBackgroundImage
// before SetBgDrawColor (its template the picture before the switch); all else is the same.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_TANK_METHODS(M)                                                                            \
    M(void, SetCameraPosition, (double x, double y, double z), (x, y, z))                                  \
    M(void, SetModelPosition, (double x, double y, double z), (x, y, z))                                   \
    M(void, SetModelRotation, (double x, double y, double z), (x, y, z))                                   \
    M(void, SetModelRotationSpeed, (int x, int y, int z), (x, y, z))                                       \
    M(void, SetModelScale, (int x, int y, int z), (x, y, z))                                               \
    M(void, SetBackgroundImage, (const ORV::StrWrapper& path), (image(path)))                              \
    M(void, SetBgDrawColor, (bool draw), (draw))                                                           \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetCoordinateSystemVisible, (bool visible), (visible))                                         \
    M(void, SetGltfModel, (const ORV::StrWrapper& path), (path))

class ORVWEQ_API CORVWEQTank : public CORVWEQControlBase<CORVWEQTank> {
public:
    static constexpr char kControlName[] = "Tank";
    static constexpr int kTemplateIds[] = {148, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQTank() = default;
    explicit CORVWEQTank(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_TANK_METHODS(ORV_WEQ_DECLARE)
};
