#pragma once
// The soldier: a soldier model in a scene drawn by the page, placed, turned and spun in front of
// a camera, with a background colour or picture and an auxiliary coordinate system. Every
// coordinate is a whole number; the page chooses the model.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_SOLDIER_METHODS(M)                                                                         \
    M(void, SetCameraPosition, (int x, int y, int z), (x, y, z))                                           \
    M(void, SetSoldierPosition, (int x, int y, int z), (x, y, z))                                          \
    M(void, SetSoldierRotation, (int x, int y, int z), (x, y, z))                                          \
    M(void, SetModelRotationSpeed, (int x, int y, int z), (x, y, z))                                       \
    M(void, SetBgDrawColor, (bool draw), (draw))                                                           \
    M(void, SetBackgroundImage, (const ORV::StrWrapper& path), (image(path)))                              \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetCoordinateSystemVisible, (bool visible), (visible))

class ORVWEQ_API CORVWEQSoldier : public CORVWEQControlBase<CORVWEQSoldier> {
public:
    static constexpr char kControlName[] = "Soldier";
    static constexpr int kTemplateIds[] = {147, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQSoldier() = default;
    explicit CORVWEQSoldier(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_SOLDIER_METHODS(ORV_WEQ_DECLARE)
};
