// Opens a skin, builds one of its forms in an offscreen skin window and writes a PNG of it:
//   orv_skin_snapshot <skin file> <form> <png file>
#include <cstdio>

#include "orv/Skin.h"
#include "orvengine/Inspect.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <skin file> <form> <png file>\n", argv[0]);
        return 2;
    }
    IORVResource* skin = OpenSkin(ORV::StrWrapper(argv[1]), 0);
    if (!skin) return 1;
    skin->PrepareSkin(0);
    ORV::CORVWindow* window = skin->CreateSkinWindow(ORV::StrWrapper(argv[2]), nullptr, 0);
    if (!window) {
        std::fprintf(stderr, "%s: no form \"%s\"\n", argv[1], argv[2]);
        return 1;
    }
    orvengine::RunWindowWork(window->GetJSObject());
    return orvengine::WriteSnapshot(window->GetJSObject(), argv[3]) ? 0 : 1;
}
