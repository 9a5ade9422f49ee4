#include "Hyperlinks.h"

#include <string>

#include "Area.h"
#include "Graphic.h"
#include "orv/TextConversion.h"
#include "win/Shell.h"

namespace orvengine {

namespace {

bool IsShownHyperlink(const Graphic* graphic) {
    return graphic->data->type == GraphicType::Text && graphic->data->visible && graphic->data->extras->hyperlink;
}

}  // namespace

ORV::ORVJSObject HyperlinkAt(Area* area) {
    for (; area; area = area->parent)
        for (const Graphic* graphic : area->ActiveGraphics())
            if (IsShownHyperlink(graphic)) return area->Own(graphic)->handle;  // handed out: the area's own
    return ORV::ORVJSObject();
}

bool OpenHyperlink(const ORV::ORVJSObject& handle) {
    if (handle.IsNull()) return false;
    const Graphic* graphic = FindGraphic(handle);
    if (!graphic) return false;
    const GraphicExtras& link = *graphic->data->extras;
    if (!link.hyperlink || !link.useShellExecute || link.url.empty()) return false;
    // A link opens an address or a document, never a program (the shell's link rule).
    const std::u16string url = ORV::Utf8ToUtf16(link.url);
    return win::ShellOpenLinkW(url.c_str(), win::SW_SHOWNORMAL);
}

}  // namespace orvengine
