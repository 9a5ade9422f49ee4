/*
 * Turns each call on the animation into a call on one GIF graphic, which Gif() looks up again each
 * time and which acts through the control's handle. Pictures and their step go in as control
 * properties, after the mode has been switched. The timer is started from script, from the flat
 * functions, by a change of strip or at creation, and each of these goes through Start and its
 * visibility test.
 */
#include "basic/Animate.h"

#include "flat/FlatBodies.h"
#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

#define ORV_KC_CLASS CORVAnimate

namespace {

const ORV::ScriptTable<CORVAnimate> s_animateScripts{ORV_KC_ANIMATE_METHODS(ORV_KC_SCRIPT)};

}  // namespace

CORVAnimate& CORVAnimate::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVAnimate::~CORVAnimate() = default;

StrWrapper CORVAnimate::GetTypeName() { return StrWrapper("ORVAnimate"); }

ORV::CGifGraphic CORVAnimate::Gif() {
    return ORV::GraphicOf<ORV::CGifGraphic>(*this, "Background", "gif", ORV::UISTATE_NORMAL);
}

bool CORVAnimate::IsGifState() { return Gif().IsGif(m_handle); }
void CORVAnimate::SetGifState(bool isGif) { Gif().SetIsGif(m_handle, isGif); }
int CORVAnimate::GetCurFramePos() { return Gif().GetFramePos(m_handle); }
void CORVAnimate::SetCurFramePos(int frame) { Gif().SetFramePos(m_handle, frame); }

// A hidden control does not start; showing or hiding it later neither starts nor stops the timer.
void CORVAnimate::Start() {
    if (IsVisible()) Gif().StartTimer(m_handle);
}

void CORVAnimate::Stop() { Gif().ClearTimer(m_handle); }

void CORVAnimate::SetGifPath(const StrWrapper& path) {
    SetGifState(true);
    SetProp("imagePath", path);
}

// The properties feed the graphic's "src", "xOffset" and "timeInterval".
void CORVAnimate::SetPicPath(const StrWrapper& path, int offset, int interval) {
    SetGifState(false);
    SetProp("imagePath", path);
    SetProp("xOffset", offset);
    SetProp("Time", interval);
    // Stop is unconditional but Start tests visibility, so on a hidden control this pair leaves
    // the timer cleared, even one that was running before.
    Stop();
    Start();
}

void CORVAnimate::SetLoopUpdateFramePos(bool loop) { Gif().SetLoopUpdateFramePos(m_handle, loop); }
bool CORVAnimate::IsLoopUpdateFramePos() { return Gif().IsLoopUpdateFramePos(m_handle); }

void CORVAnimate::bgFinishCreate(ORV::CArea) {
    // The mode is set first, so a timer started below already runs in the right one.
    SetGifState(PropBool("IsGif"));
    if (PropBool("AutoStart")) Start();
}

// ---- flat functions ----

using namespace ORV::flat;

// The flat names of starting and stopping the animation.
void FlatSetGifStart(CORVAnimate* animation) { animation->Start(); }

void FlatSetGifPause(CORVAnimate* animation) { animation->Stop(); }

#undef ORV_KC_CLASS
