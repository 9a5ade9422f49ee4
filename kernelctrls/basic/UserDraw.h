#pragma once
// The user-drawn control: an empty surface whose whole content its host draws. When the engine
// paints the template's custom-draw graphic, the control calls the native draw function that the
// host handed it, with the drawing surface and the area; or the host hands the engine a draw
// function for the graphic directly.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/Render.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_USERDRAW_METHODS(M)                                                                  \
    /* The draw function := the value's raw pointer (a DrawFunction; null draws nothing). */        \
    M(script, void, SetDrawFun, (CORVValue, function))                                              \
    /* Hands the value to the engine as the draw function of the graphic "bgImg" itself; this */    \
    /* object's draw function stays as it is. */                                                    \
    M(script, void, SetDrawFunPtr, (CORVValue, function))                                           \
    /* "CustomDrawFun", the graphic's "drawFun": calls the draw function, if any, with copies of */ \
    /* the surface and the area. */                                                                 \
    M(script, void, CustomDrawFun, (ORV::CRender, render), (ORV::CArea, area))

class ORVKERNEL_API CORVUserDraw : public ORV::CORVCtrl<CORVUserDraw> {
public:
    static constexpr int kTemplateIds[] = {129, -1};
    // A host's draw function; it owns the copies of the surface and the area it receives.
    typedef void (*DrawFunction)(ORV::CRender render, ORV::CArea area);

    CORVUserDraw() = default;
    explicit CORVUserDraw(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    // A copy starts without a draw function of its own.
    CORVUserDraw(const CORVUserDraw& other) : CORVCtrl(other) {}
    CORVUserDraw& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;

    ORV_KC_USERDRAW_METHODS(ORV_KC_DECLARE)

    virtual ~CORVUserDraw();

private:
    DrawFunction m_pDrawFun = nullptr;
};
