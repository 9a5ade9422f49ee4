#include "basic/Animate.h"

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

const ORV::ScriptTable<CORVAnimate> s_animateScripts{
    {"IsGifState", ORV::script<&CORVAnimate::IsGifState>},
    {"SetGifState", ORV::script<&CORVAnimate::SetGifState>},
    {"GetCurFramePos", ORV::script<&CORVAnimate::GetCurFramePos>},
    {"SetCurFramePos", ORV::script<&CORVAnimate::SetCurFramePos>},
    {"Start", ORV::script<&CORVAnimate::Start>},
    {"Stop", ORV::script<&CORVAnimate::Stop>},
    {"SetGifPath", ORV::script<&CORVAnimate::SetGifPath>},
    {"SetPicPath", ORV::script<&CORVAnimate::SetPicPath>},
    {"bgFinishCreate", ORV::script<&CORVAnimate::bgFinishCreate>},
};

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
    Stop();
    Start();
}

void CORVAnimate::SetLoopUpdateFramePos(bool loop) { Gif().SetLoopUpdateFramePos(m_handle, loop); }
bool CORVAnimate::IsLoopUpdateFramePos() { return Gif().IsLoopUpdateFramePos(m_handle); }

void CORVAnimate::bgFinishCreate(ORV::CArea) {
    SetGifState(PropBool("IsGif"));
    if (PropBool("AutoStart")) Start();
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(Animate, CORVAnimate)

extern "C" {
ORVKERNEL_API int32_t Animate_IsGifState(CORVAnimate* a) try { return OutBool(a->IsGifState()); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Animate_SetGifState(CORVAnimate* a, int32_t isGif) try {
    a->SetGifState(InBool(isGif));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Animate_GetCurFramePos(CORVAnimate* a) try { return a->GetCurFramePos(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Animate_SetCurFramePos(CORVAnimate* a, int32_t frame) try {
    a->SetCurFramePos(frame);
} ORV_FLAT_CATCH
ORVKERNEL_API void Animate_SetGifStart(CORVAnimate* a) try { a->Start(); } ORV_FLAT_CATCH
ORVKERNEL_API void Animate_SetGifPause(CORVAnimate* a) try { a->Stop(); } ORV_FLAT_CATCH
ORVKERNEL_API void Animate_SetGifPath(CORVAnimate* a, const ORVStrRecord* path) try {
    a->SetGifPath(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void Animate_SetPicPath(CORVAnimate* a, const ORVStrRecord* path, int32_t offset, int32_t interval) try {
    a->SetPicPath(InText(path), offset, interval);
} ORV_FLAT_CATCH
}
