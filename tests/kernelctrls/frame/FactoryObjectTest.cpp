// The control objects that the kernel plug-in's factories make for the engine: each goes with the
// last control that refers to it (the control and its clones share it), and only those. An object
// that a host makes, or that a host gets from a factory itself, is the host's.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "basic/Button.h"
#include "basic/ButtonEx.h"
#include "plugin/CtrlRegistry.h"
#include "orv/CtrlCreation.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

using ORV::StrWrapper;

class FactoryObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN)) << orvengine::LastError();
        window = orvengine::CreateTestWindow(200, 100, ORV_SKIN_FOLDER);
        root = ORV::CCtrlBase(orvengine::WindowRoot(window));
        before = orvengine::FactoryObjects();
    }
    void TearDown() override { orvengine::DestroyWindow(window); }

    size_t Alive() const { return orvengine::FactoryObjects().alive - before.alive; }

    ORV::ORVJSObject window;
    ORV::CCtrlBase root;
    orvengine::FactoryObjectStats before;
};

TEST_F(FactoryObjectTest, TheObjectGoesWithTheLastControlThatSharesIt) {
    ORV::CCtrlBase button(orvengine::AddControl(window, ORV::ORVJSObject(), "ORVButton", "button"));
    ASSERT_FALSE(button.GetJSObject().IsNull());
    EXPECT_EQ(Alive(), 1u);
    ORV::CCtrlBase first = button.Clone(StrWrapper("first"), root, true, true);
    ORV::CCtrlBase second = first.Clone(StrWrapper("second"), root, true, true);
    ASSERT_FALSE(second.GetJSObject().IsNull());
    EXPECT_EQ(second.GetJSObject().GetCtrlHandle()->GetCtrlPlugIn(), button.GetJSObject().GetCtrlHandle()->GetCtrlPlugIn());
    EXPECT_EQ(Alive(), 1u) << "clones share their source's object";

    // The clones keep it when the control that was built first goes, and work on.
    root.RemoveChild(button);
    EXPECT_EQ(Alive(), 1u);
    CORVButton(second).SetTextVisible(false);
    orvengine::RunWindowWork(window);
    root.RemoveChild(first);
    EXPECT_EQ(Alive(), 1u);
    root.RemoveChild(second);
    EXPECT_EQ(Alive(), 0u);
    EXPECT_EQ(orvengine::FactoryObjects().kept, before.kept) << "the kernel plug-in hands over a destroyer for each";
}

TEST_F(FactoryObjectTest, EveryKernelTypesObjectGoesWithItsControl) {
    for (const std::string& type : orvengine::RegisteredTypes()) {
        SCOPED_TRACE(type);
        const ORV::ORVJSObject control = orvengine::AddControl(window, ORV::ORVJSObject(), type.c_str(), "one");
        ASSERT_FALSE(control.IsNull());
        orvengine::RunWindowWork(window);
        root.RemoveChild(ORV::CCtrlBase(control));
        EXPECT_EQ(Alive(), 0u);
    }
    EXPECT_EQ(orvengine::FactoryObjects().kept, before.kept);
}

TEST_F(FactoryObjectTest, ObjectsOfTheHostStayTheHosts) {
    // Made by the host, given to the engine for a control: it outlives the control.
    {
        CORVButtonEx button;
        const ORV::CCtrlBase control =
            ORV::CreateCtrlByPlugIn(root, &button, StrWrapper("ex"), CORVButtonEx::GetScriptFunctionMap);
        ASSERT_FALSE(control.GetJSObject().IsNull());
        root.RemoveChild(control);
        EXPECT_EQ(button.GetTypeName().ToStdString(), "ORVButton");
    }
    // Asked of the plug-in's factory by the host itself: the engine takes no part in it.
    void* plugIn = dlopen(ORV_KERNEL_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(plugIn, nullptr);
    auto getFactory = reinterpret_cast<GetCtrlFactoryProc>(dlsym(plugIn, "GetCtrlFactory"));
    ASSERT_NE(getFactory, nullptr);
    const CtrlFactory factory = getFactory(StrWrapper("ORVButton"));
    ASSERT_NE(factory, nullptr);
    IORVCtrlPlugIn* object = factory();
    EXPECT_EQ(Alive(), 0u);
    EXPECT_EQ(orvengine::FactoryObjects().kept, before.kept);
    ORV::DestroyCtrlInstance<CORVButton>(object);
    dlclose(plugIn);
}

}  // namespace
