#pragma once
// The round picture: one picture clipped to a circle in the middle of the control. The radius is
// half the control's smaller side, or, when AutoSize is false, at most Radius; the whole picture
// is stretched into the square around the circle. Picture path, radius and sizing mode are
// member variables; the drawing is the template's custom-draw graphic.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/Render.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_ROUNDPICTURE_METHODS(M)                                             \
    M(script_flat, void, SetRadius, (int, radius))                                 \
    M(script_flat, void, SetAutoSize, (bool, autoSize))                            \
    /* The picture's path, taken whole. */                                         \
    M(script_flat, void, SetPicturePath, (const ORV::StrWrapper&, path))           \
    M(script_flat, OUT(ORV::StrWrapper, path), GetPicturePath)                     \
    /* "DrawRoundPicture", the draw function of the graphic "drawRoundPicture". */ \
    M(script, void, DrawRoundPicture, (ORV::CRender, render), (ORV::CArea, area))  \
    M(script_shared, ORV::CallOnFinishCreate, "OnFinishCreate")

class ORVKERNEL_API CORVRoundPicture : public ORV::CORVCtrl<CORVRoundPicture> {
public:
    static constexpr int kTemplateIds[] = {119, -1};

    CORVRoundPicture() = default;
    explicit CORVRoundPicture(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVRoundPicture(const CORVRoundPicture& other) = default;
    CORVRoundPicture& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    // The picture path from the template's "sPictureNormalPath" (its first ";"-field).
    void OnFinishCreate() override;
    int GetPreStyleType() override;

    ORV_KC_ROUNDPICTURE_METHODS(ORV_KC_DECLARE)

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVRoundPicture();
};
