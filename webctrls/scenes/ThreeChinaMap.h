#pragma once
// The 3D China map: a map model (a glTF file) in a scene drawn by the page, placed, spun, scaled
// and lit with a light colour, with a background colour or picture and an auxiliary coordinate
// system. Camera and position are doubles (two decimals), spin and scale whole numbers; the model
// file goes to the page as it is given, without the image folder.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_THREECHINAMAP_METHODS(M)                                                                   \
    M(void, SetCameraPosition, (double x, double y, double z), (x, y, z))                                  \
    M(void, SetModelPosition, (double x, double y, double z), (x, y, z))                                   \
    M(void, SetModelRotationSpeed, (int x, int y, int z), (x, y, z))                                       \
    M(void, SetModelScale, (int x, int y, int z), (x, y, z))                                               \
    M(void, SetBackgroundImage, (const ORV::StrWrapper& path), (image(path)))                              \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetCoordinateSystemVisible, (bool visible), (visible))                                         \
    M(void, SetGltfModel, (const ORV::StrWrapper& path), (path))                                           \
    M(void, SetLightColor, (const ORV::StrWrapper& color), (color))

class ORVWEQ_API CORVWEQThreeChinaMap : public CORVWEQControlBase<CORVWEQThreeChinaMap> {
public:
    static constexpr char kControlName[] = "ThreeChinaMap";
    static constexpr int kTemplateIds[] = {142, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQThreeChinaMap() = default;
    explicit CORVWEQThreeChinaMap(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_THREECHINAMAP_METHODS(ORV_WEQ_DECLARE)
};
