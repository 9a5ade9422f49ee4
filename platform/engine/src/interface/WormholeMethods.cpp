// Methods of the wormhole graphic wrapper (the graphic that shows an outside bitmap) and the
// owner lookup that its paint callback uses. Each acts on the graphic the wrapper names; the
// owner handle is not needed to find it. A wrapper that names nothing does nothing.
#include <cstdint>
#include <cstring>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "Skin.h"
#include "orv/Objects.h"

using orvengine::Graphic;

namespace {

// The browser library's memory device context as it hands it over (WEQMemDC in weq/weq.h):
// premultiplied BGRA, top-down, stride bytes per row.
struct OutsideMemDC {
    int32_t width;
    int32_t height;
    int32_t stride;
    int32_t reserved;
    const uint8_t* bits;
};

// The largest side the engine draws (cairo's limit for image surfaces).
constexpr int32_t kMaxBitmapSide = 32767;

Graphic* Self(const ORV::CBase* wrapper) { return orvengine::FindGraphic(wrapper->GetJSObject()); }

void Touched(Graphic* graphic) {
    if (graphic->area && graphic->area->owner)
        if (orvengine::SkinWindow* window = orvengine::WindowOf(graphic->area->owner)) window->needDraw = true;
}

void DropBitmap(Graphic& graphic) {
    if (graphic.data->extras->bitmap.empty() && !graphic.data->extras->bitmapWidth && !graphic.data->extras->bitmapHeight) return;
    orvengine::GraphicExtras& own = graphic.WriteExtras();
    own.bitmap.clear();
    own.bitmapWidth = 0;
    own.bitmapHeight = 0;
}

// Copies the device context's rows into the graphic's bitmap (rows of width × 4 bytes). A record
// whose sizes cannot describe a bitmap drops it.
void CopyBitmap(Graphic& graphic, const OutsideMemDC& dc) {
    const bool usable = dc.bits && dc.width > 0 && dc.height > 0 && dc.width <= kMaxBitmapSide &&
                        dc.height <= kMaxBitmapSide && dc.stride >= dc.width * 4;
    if (!usable) return DropBitmap(graphic);
    const size_t row = static_cast<size_t>(dc.width) * 4;
    orvengine::GraphicExtras& own = graphic.WriteExtras();
    own.bitmap.resize(row * static_cast<size_t>(dc.height));
    for (int32_t y = 0; y < dc.height; ++y)
        std::memcpy(own.bitmap.data() + row * y, dc.bits + static_cast<size_t>(dc.stride) * y, row);
    own.bitmapWidth = dc.width;
    own.bitmapHeight = dc.height;
}

}  // namespace

namespace ORV {

void CWormholeGraphic::SetMemDC(const ORVJSObject&, const void* memDC) {
    Graphic* graphic = Self(this);
    if (!graphic) return;
    if (memDC)
        CopyBitmap(*graphic, *static_cast<const OutsideMemDC*>(memDC));
    else
        DropBitmap(*graphic);
    Touched(graphic);
}

void CWormholeGraphic::SetBitmapData(const ORVJSObject&, const void* bits) {
    Graphic* graphic = Self(this);
    if (!graphic || bits) return;
    DropBitmap(*graphic);
    Touched(graphic);
}

bool CWormholeGraphic::IsBackDrawColor(const ORVJSObject&) const {
    Graphic* graphic = Self(this);
    return graphic && graphic->data->extras->whDrawColor;
}

void CWormholeGraphic::SetBackDrawColor(const ORVJSObject&, bool drawColor) {
    if (Graphic* graphic = Self(this)) {
        graphic->WriteExtras().whDrawColor = drawColor;
        Touched(graphic);
    }
}

const Color* CWormholeGraphic::GetBgColor(const ORVJSObject&) const {
    Graphic* graphic = Self(this);
    return graphic && graphic->data->extras->whHasBackColor ? &graphic->data->extras->whBackColor : nullptr;
}

StrWrapper CWormholeGraphic::GetBackImage(const ORVJSObject&) const {
    Graphic* graphic = Self(this);
    return StrWrapper(graphic ? graphic->data->extras->whBackImage : std::string());
}

void CWormholeGraphic::SetBackImage(const ORVJSObject&, const StrWrapper& path) {
    if (Graphic* graphic = Self(this)) {
        graphic->WriteExtras().whBackImage = path.ToStdString();
        Touched(graphic);
    }
}

CCtrlBase CObjectBase::GetOwnerControl(const ORVJSObject& handle) const {
    const orvengine::Control* owner = orvengine::FindControl(handle);
    if (!owner) {
        const orvengine::Area* area = orvengine::FindArea(handle);
        if (!area)
            if (const Graphic* graphic = orvengine::FindGraphic(handle)) area = graphic->area;
        owner = area ? area->owner : nullptr;
    }
    return owner ? CCtrlBase(owner->handle) : CCtrlBase();
}

}  // namespace ORV
