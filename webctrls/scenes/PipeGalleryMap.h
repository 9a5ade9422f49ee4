#pragma once
// The pipe gallery map: a 3D model scene drawn by the page. Camera, model position and rotation
// are whole numbers; it has no scale and no template properties, so only the host's calls change
// the scene.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_PIPEGALLERYMAP_METHODS(M)                                                                  \
    M(void, SetCameraPosition, (int x, int y, int z), (x, y, z))                                           \
    M(void, SetModelPosition, (int x, int y, int z), (x, y, z))                                            \
    M(void, SetModelRotation, (int x, int y, int z), (x, y, z))

class ORVWEQ_API CORVWEQPipeGalleryMap : public CORVWEQControlBase<CORVWEQPipeGalleryMap> {
public:
    static constexpr char kControlName[] = "PipeGalleryMap";
    static constexpr int kTemplateIds[] = {143, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQPipeGalleryMap() = default;
    explicit CORVWEQPipeGalleryMap(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_PIPEGALLERYMAP_METHODS(ORV_WEQ_DECLARE)
};
