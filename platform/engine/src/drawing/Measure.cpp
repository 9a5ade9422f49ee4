// The measurement services: text as it is drawn, pictures as they are loaded.
#include <cairo.h>

#include "Area.h"
#include "Graphic.h"
#include "Images.h"
#include "Pending.h"
#include "Text.h"
#include "orv/JsCppAPIs.h"

namespace ORV {

// [width, height, lines] of the graphic's text laid out in its area's rectangle as it is drawn,
// except that a line cut with an ellipsis is measured at its full length (so a control sizing
// itself to its text can grow); an empty array when the handle names no text or edit graphic.
ORVArray CJsCppAPIs::GetTextWH(const ORVJSObject&, const CBase& textGraphic) {
    ORVArray result;
    orvengine::Graphic* graphic = orvengine::FindGraphic(textGraphic.GetJSObject());
    if (!graphic || (graphic->data->type != orvengine::GraphicType::Text && graphic->data->type != orvengine::GraphicType::Edit))
        return result;
    if (graphic->area) orvengine::SettleLayoutOf(graphic->area->owner);
    if (!(graphic = orvengine::FindGraphic(textGraphic.GetJSObject()))) return result;
    const Rect box = graphic->area ? graphic->area->Rect() : Rect();
    orvengine::TextStyle style = *graphic->data->textStyle;
    style.ellipsis = false;
    const orvengine::TextMetrics metrics = orvengine::TextLayout(style, graphic->text.str(), box).Metrics();
    result.push_back(CORVValue(metrics.width));
    result.push_back(CORVValue(metrics.height));
    result.push_back(CORVValue(metrics.lines));
    return result;
}

// [width, height] of the picture; a relative path is looked up in the skin's folder. An empty
// array when the picture cannot be loaded.
ORVArray CJsCppAPIs::GetImageWH(const StrWrapper& path, int skinId) {
    ORVArray result;
    cairo_surface_t* picture =
        orvengine::LoadImage(orvengine::ResolveImagePath(path.ToStdString(), orvengine::SkinFolderOf(skinId)));
    if (!picture) return result;
    result.push_back(CORVValue(cairo_image_surface_get_width(picture)));
    result.push_back(CORVValue(cairo_image_surface_get_height(picture)));
    return result;
}

}  // namespace ORV
