#pragma once
// The animation: one engine GIF graphic, "gif" in the area "Background", that plays either an
// animated GIF picture (gif mode) or a picture strip stepped by a fixed offset at a fixed
// interval (picture mode). The graphic owns the frames and the timer; the control switches the
// mode, sets the picture and its step, starts and stops the timer and reads or sets the frame.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_ANIMATE_METHODS(M)                                                                    \
    M(script_flat, bool, IsGifState)                                                                 \
    M(script_flat, void, SetGifState, (bool, isGif))                                                 \
    M(script_flat, int, GetCurFramePos)                                                              \
    M(script_flat, void, SetCurFramePos, (int, frame))                                               \
    M(flat_by_hand, void, SetGifStart)                                                               \
    M(flat_by_hand, void, SetGifPause)                                                               \
    /* Gif mode with that picture; the timer is left as it is. */                                    \
    M(script_flat, void, SetGifPath, (const ORV::StrWrapper&, path))                                 \
    /* Picture mode with that strip, step and interval; the timer is started again for them. */      \
    M(script_flat, void, SetPicPath, (const ORV::StrWrapper&, path), (int, offset), (int, interval)) \
    /* Starts the graphic's timer, only while the control is visible. */                             \
    M(script, void, Start)                                                                           \
    M(script, void, Stop)                                                                            \
    /* "bgFinishCreate", bound to "finishCreate" of "Background": the mode of "IsGif", and the */    \
    /* timer started when "AutoStart" is true. */                                                    \
    M(script, void, bgFinishCreate, (ORV::CArea, area))

class ORVKERNEL_API CORVAnimate : public ORV::CORVCtrl<CORVAnimate> {
public:
    static constexpr int kTemplateIds[] = {108, -1};

    CORVAnimate() = default;
    explicit CORVAnimate(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVAnimate(const CORVAnimate& other) = default;
    CORVAnimate& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;

    ORV_KC_ANIMATE_METHODS(ORV_KC_DECLARE)
    void SetLoopUpdateFramePos(bool loop);
    bool IsLoopUpdateFramePos();

    virtual ~CORVAnimate();

private:
    // Found anew by every method: the control keeps nothing of its own.
    ORV::CGifGraphic Gif();
};
