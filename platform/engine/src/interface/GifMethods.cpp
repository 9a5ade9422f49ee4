// Methods of the GIF graphic wrapper: the mode (GIF file or picture strip), the frame shown and
// the graphic's timer on the engine clock (Timers.cpp steps the graphics whose timer runs). The
// owner handle names the control and is not needed to find the graphic; a wrapper that names
// nothing does nothing and reads as false or 0.
#include "Area.h"
#include "Graphic.h"
#include "Render.h"
#include "Skin.h"
#include "Timers.h"
#include "orv/Objects.h"

using orvengine::Graphic;

namespace ORV {

namespace {

Graphic* GifOf(const CBase* wrapper) {
    Graphic* graphic = orvengine::FindGraphic(wrapper->GetJSObject());
    return graphic && graphic->data->type == orvengine::GraphicType::Gif ? graphic : nullptr;
}

// The graphic's window is drawn again after a change of what it shows.
void Redraw(const Graphic& graphic) {
    if (graphic.area && graphic.area->owner)
        if (orvengine::SkinWindow* window = orvengine::WindowOf(graphic.area->owner)) window->needDraw = true;
}

}  // namespace

bool CGifGraphic::IsGif(const ORVJSObject&) const {
    const Graphic* gif = GifOf(this);
    return gif && gif->data->gifIsGif;
}

void CGifGraphic::SetIsGif(const ORVJSObject&, bool isGif) {
    if (Graphic* gif = GifOf(this)) {
        gif->data.Write().gifIsGif = isGif;
        Redraw(*gif);
    }
}

int CGifGraphic::GetFramePos(const ORVJSObject&) const {
    const Graphic* gif = GifOf(this);
    return gif ? gif->data->gifFrame : 0;
}

// Kept within the frames when the picture can be read, so the position read back is the frame
// shown.
void CGifGraphic::SetFramePos(const ORVJSObject&, int frame) {
    Graphic* gif = GifOf(this);
    if (!gif) return;
    const int frames = orvengine::GifFrameCount(*gif);
    gif->data.Write().gifFrame = frames > 0 ? ((frame % frames) + frames) % frames : frame;
    Redraw(*gif);
}

void CGifGraphic::StartTimer(const ORVJSObject&) {
    if (Graphic* gif = GifOf(this)) {
        gif->data.Write().gifTimerOn = true;
        orvengine::RestartGifInterval(gif->handle);
    }
}

void CGifGraphic::ClearTimer(const ORVJSObject&) {
    if (Graphic* gif = GifOf(this)) gif->data.Write().gifTimerOn = false;
}

void CGifGraphic::SetLoopUpdateFramePos(const ORVJSObject&, bool loop) {
    if (Graphic* gif = GifOf(this)) gif->data.Write().gifLoop = loop;
}

bool CGifGraphic::IsLoopUpdateFramePos(const ORVJSObject&) const {
    const Graphic* gif = GifOf(this);
    return gif && gif->data->gifLoop;
}

}  // namespace ORV
