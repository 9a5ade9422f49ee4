#pragma once
// The rotating platform: one 3D model (an FBX file) in a scene drawn by the page, with camera,
// model placement, spin and scale, a background colour or picture and an auxiliary coordinate
// system. Positions and angles are doubles (two decimals), spin and scale whole numbers; the
// model file goes to the page as it is given, without the image folder.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_ROTATINGPLATFORM_METHODS(M)                                                                \
    M(void, SetCameraPosition, (double x, double y, double z), (x, y, z))                                  \
    M(void, SetModelPosition, (double x, double y, double z), (x, y, z))                                   \
    M(void, SetModelRotation, (double x, double y, double z), (x, y, z))                                   \
    M(void, SetModelRotationSpeed, (int x, int y, int z), (x, y, z))                                       \
    M(void, SetModelScale, (int x, int y, int z), (x, y, z))                                               \
    M(void, SetBgDrawColor, (bool draw), (draw))                                                           \
    M(void, SetBackgroundImage, (const ORV::StrWrapper& path), (image(path)))                              \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetCoordinateSystemVisible, (bool visible), (visible))                                         \
    M(void, SetFbxModel, (const ORV::StrWrapper& path), (path))

class ORVWEQ_API CORVWEQRotatingPlatform : public CORVWEQControlBase<CORVWEQRotatingPlatform> {
public:
    static constexpr char kControlName[] = "RotatingPlatform";
    static constexpr int kTemplateIds[] = {146, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQRotatingPlatform() = default;
    explicit CORVWEQRotatingPlatform(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_ROTATINGPLATFORM_METHODS(ORV_WEQ_DECLARE)
};
