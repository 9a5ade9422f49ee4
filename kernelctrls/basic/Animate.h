#pragma once
// The animation: one engine GIF graphic, "gif" in the area "Background", that plays either an
// animated GIF picture (gif mode) or a picture strip stepped by a fixed offset at a fixed
// interval (picture mode). The graphic owns the frames and the timer; the control switches the
// mode, sets the picture and its step, starts and stops the timer and reads or sets the frame.
#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"

class ORVKERNEL_API CORVAnimate : public ORV::CORVCtrl<CORVAnimate> {
public:
    static constexpr int kTemplateIds[] = {108, -1};

    CORVAnimate() = default;
    explicit CORVAnimate(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVAnimate(const CORVAnimate& other) = default;
    CORVAnimate& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;

    bool IsGifState();
    void SetGifState(bool isGif);
    int GetCurFramePos();
    void SetCurFramePos(int frame);
    // Starts the graphic's timer, only while the control is visible.
    void Start();
    void Stop();
    // Gif mode with that picture; the timer is left as it is.
    void SetGifPath(const ORV::StrWrapper& path);
    // Picture mode with that strip, step and interval; the timer is started again for them.
    void SetPicPath(const ORV::StrWrapper& path, int offset, int interval);
    void SetLoopUpdateFramePos(bool loop);
    bool IsLoopUpdateFramePos();

    // "bgFinishCreate", bound to "finishCreate" of "Background": the mode of "IsGif", and the
    // timer started when "AutoStart" is true.
    void bgFinishCreate(ORV::CArea area);

    virtual ~CORVAnimate();

private:
    // Found anew by every method: the control keeps nothing of its own.
    ORV::CGifGraphic Gif();
};
