#include "Hyperlinks.h"

#include <string>

#include "Area.h"
#include "Graphic.h"
#include "orv/TextConversion.h"
#include "win/Shell.h"

namespace orvengine {

namespace {

bool IsShownHyperlink(const Graphic* graphic) {
    return graphic->type == GraphicType::Text && graphic->visible && graphic->extras->hyperlink;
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
    if (!graphic || !graphic->extras->hyperlink || !graphic->extras->useShellExecute || graphic->extras->url.empty()) return false;
    // A link opens an address, never a program: "calc" or "cmd.exe" would start one.
    std::u16string url = ORV::Utf8ToUtf16(graphic->extras->url);
    if (!win::PathIsURLW(url.c_str())) return false;
    win::ShellExecuteW(nullptr, u"open", url.c_str(), nullptr, nullptr, win::SW_SHOWNORMAL);
    return true;
}

}  // namespace orvengine
