#pragma once
// A skin window built from a form written on the fly: controls with their own layouts and
// template property values, completed the way a skin completes them (properties first).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempFolder.h"
#include "orv/Objects.h"
#include "orv/Skin.h"
#include "orvengine/Inspect.h"

namespace skintest {

class SkinForm {
public:
    // controls: the JSON array of the form's controls.
    SkinForm(int width, int height, const std::string& controls) {
        EXPECT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN)) << orvengine::LastError();
        // A folder of the form's own (test programs run side by side), removed with the form.
        const std::string path = (m_folder.Path() / "form.orv").string();
        std::ofstream(path) << R"({"forms": {"F": {"width": )" << width << R"(, "height": )" << height
                            << R"(, "controls": )" << controls << "}}}";
        IORVResource* skin = OpenSkin(ORV::StrWrapper(path.c_str()), 0);
        EXPECT_NE(skin, nullptr);
        if (!skin) return;
        EXPECT_EQ(skin->PrepareSkin(0), 0);
        form = skin->CreateSkinWindow(ORV::StrWrapper("F"), nullptr, 0);
        EXPECT_NE(form, nullptr);
        if (form) window = form->GetJSObject();
        Work();
    }
    ~SkinForm() {
        if (!window.IsNull()) orvengine::DestroyWindow(window);
    }
    SkinForm(const SkinForm&) = delete;
    SkinForm& operator=(const SkinForm&) = delete;

    ORV::CCtrlBase Ctrl(const char* name) const {
        return form ? form->GetCtrlByName(ORV::StrWrapper(name)) : ORV::CCtrlBase();
    }
    void Work() {
        if (!window.IsNull()) orvengine::RunWindowWork(window);
    }
    void MoveTo(int x, int y) { orvengine::InjectMouseMove(window, x, y); }
    void Press(int x, int y) {
        MoveTo(x, y);
        orvengine::InjectMouseDown(window, x, y);
    }
    void Release(int x, int y) { orvengine::InjectMouseUp(window, x, y); }
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }

    ORV::CORVWindow* form = nullptr;
    ORV::ORVJSObject window;

private:
    testing_support::TempFolder m_folder;
};

}  // namespace skintest
