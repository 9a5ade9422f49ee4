// The control template class: its own defaults, the handle stack and forwarding to the engine.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "TestControls.h"
#include "orvengine/Inspect.h"

namespace {

using orvtest::PlainCtrl;
using orvtest::VarCtrl;

ORV::StrWrapper S(const char* text) { return ORV::StrWrapper(text); }

using ControlTemplateTest = ::testing::Test;
using orvtest::ScopedControl;

// No engine control stands behind this object, so the answers come from the template class itself.
// GetJSObject still returns a pointer that can be followed; the handle it points to is the null
// one.
TEST_F(ControlTemplateTest, TemplateDefaultsBeforeAnyOverride) {
    PlainCtrl object;
    EXPECT_EQ(object.GetTypeName().ToStdString(), "");
    EXPECT_EQ(object.GetMemberVarDefIndex(), -1);
    EXPECT_FALSE(object.Reserved5());
    EXPECT_FALSE(object.Reserved7());
    EXPECT_EQ(object.GetPreStyleType(), 0);
    EXPECT_FALSE(object.GenerateTemplateJson(true, CORVValue(1)));
    EXPECT_TRUE(object.GetJSObject()->IsNull());
}

// The handle in use follows the top of the stack: 11 after the first push, 22 after the second, 11
// again after one pop, and id 0 with depth 0 after the last. The ids are plain numbers; no control
// with them is needed.
TEST_F(ControlTemplateTest, HandleStackNestsAndEndsEmpty) {
    PlainCtrl object;
    ORV::ORVJSObject a(11), b(22);
    EXPECT_TRUE(object.PushJSObject(a));
    EXPECT_EQ(*object.GetJSObject(), a);
    object.PushJSObject(b);
    EXPECT_EQ(*object.GetJSObject(), b);
    object.PopJSObject();
    EXPECT_EQ(*object.GetJSObject(), a);
    object.PopJSObject();
    EXPECT_EQ(object.GetJSObject()->GetId(), 0u);
    EXPECT_EQ(object.GetHandleStackDepth(), 0u);
}

// The stack holds only handles that were pushed. Handle 5 was set directly, so popping 6 empties
// the stack and leaves id 0, not 5. Code that wants a handle back after a pop must have pushed it.
TEST_F(ControlTemplateTest, HandleSetBeforeTheFirstPushIsNotRestored) {
    PlainCtrl object;
    object.SetJSObject(ORV::ORVJSObject(5));
    object.PushJSObject(ORV::ORVJSObject(6));
    object.PopJSObject();
    EXPECT_EQ(object.GetJSObject()->GetId(), 0u);
}

// The current handle and the stack are separate: a copy takes handle 3 with depth 0, and an
// assignment changes the current handle to 8 while the depth stays 1.
TEST_F(ControlTemplateTest, CopyStartsWithoutAStackAndAssignmentLeavesTheStack) {
    PlainCtrl object;
    object.PushJSObject(ORV::ORVJSObject(3));
    object.Reserved4(99);
    PlainCtrl copy(object);
    EXPECT_EQ(*copy.GetJSObject(), ORV::ORVJSObject(3));
    EXPECT_EQ(copy.GetHandleStackDepth(), 0u);

    object = ORV::CCtrlBase(ORV::ORVJSObject(8));
    EXPECT_EQ(*object.GetJSObject(), ORV::ORVJSObject(8));
    EXPECT_EQ(object.GetHandleStackDepth(), 1u);
    // Pops the entry pushed for 3. Nothing lies below it, so the assigned 8 is dropped too and the
    // id becomes 0.
    object.PopJSObject();
    EXPECT_EQ(object.GetJSObject()->GetId(), 0u);
}

// The values are written through one object and read through another with the same handle, so a
// value kept only in the writing object would fail here.
TEST_F(ControlTemplateTest, ForwardsStateToTheEngineControl) {
    PlainCtrl object;
    ScopedControl handle(&object, "first");
    PlainCtrl host{ORV::CCtrlBase(handle)};  // a host's wrapper of the same control

    object.SetRect(10, 20, 300, 200);
    EXPECT_EQ(host.GetX(), 10);
    EXPECT_EQ(host.GetY(), 20);
    EXPECT_EQ(host.GetWidth(), 300);
    EXPECT_EQ(host.GetHeight(), 200);
    // SetRect takes a position and a size, while Rect holds the edges: 10 + 300 = 310 on the right
    // and 20 + 200 = 220 at the bottom.
    EXPECT_EQ(host.GetRect(), ORV::Rect(10, 20, 310, 220));

    object.SetName(S("renamed"));
    EXPECT_EQ(host.GetName().ToStdString(), "renamed");
    object.SetVisible(false);
    EXPECT_FALSE(host.IsVisible());
    object.SetDisabled(true);
    EXPECT_TRUE(host.IsDisabled());
    object.SetTooltip(S("提示"));
    EXPECT_EQ(host.GetTooltip().ToStdString(), "提示");
    int data = 0;
    object.SetUserData(&data);
    // The user data comes back as the very pointer that was given.
    EXPECT_EQ(host.GetUserData(), &data);
    object.SetPropValue(S("Title"), CORVValue("hello"), true);
    EXPECT_EQ(host.GetPropValue(S("Title")).AsString().ToStdString(), "hello");
    // An unknown property reads as a null value, which a host can tell from a property that holds
    // an empty text.
    EXPECT_TRUE(host.GetPropValue(S("Missing")).IsNull());
    EXPECT_EQ(host.GetType().ToStdString(), "Test");
}

// The typed reads give a property in the form asked for, and the empty value of the form for a
// property the control does not have; SetProp writes as a script does.
TEST_F(ControlTemplateTest, TypedPropertyReads) {
    PlainCtrl object;
    ScopedControl handle(&object, "props");
    object.SetProp("Flag", true);
    object.SetProp("Count", -12);
    object.SetProp("Ratio", 2.5);
    object.SetProp("Title", "标题");
    object.SetProp("Shade", ORV::Color(1, 2, 3, 4));
    // The cast keeps the value only where long has 64 bits; with a 32-bit long the bit at position
    // 40 would be lost.
    object.SetProp("Big", CORVValue(static_cast<long>(int64_t{1} << 40)));
    EXPECT_TRUE(object.PropBool("Flag"));
    EXPECT_EQ(object.PropInt("Count"), -12);
    EXPECT_EQ(object.PropDouble("Ratio"), 2.5);
    // Reading a fraction as an integer drops the part after the point, so 2.5 gives 2.
    EXPECT_EQ(object.PropInt("Ratio"), 2);
    EXPECT_EQ(object.PropText("Title").ToStdString(), "标题");
    EXPECT_EQ(object.PropColor("Shade"), ORV::Color(1, 2, 3, 4));
    EXPECT_EQ(object.PropUInt64("Big"), uint64_t{1} << 40);
    // 2 to the power 40 does not fit in an int and is held at the largest int. Cutting it to its
    // low 32 bits would have given 0.
    EXPECT_EQ(object.PropInt("Big"), INT_MAX);
    EXPECT_EQ(object.GetPropValue(S("Count")).AsInt(), -12) << "the same property a host reads";

    EXPECT_FALSE(object.PropBool("Missing"));
    EXPECT_EQ(object.PropInt("Missing"), 0);
    EXPECT_EQ(object.PropUInt64("Missing"), 0u);
    EXPECT_EQ(object.PropDouble("Missing"), 0.0);
    EXPECT_TRUE(object.PropText("Missing").IsEmpty());
}

// Width and height differ in both calls, so swapped arguments would show in the getters.
TEST_F(ControlTemplateTest, SizeLimitsAreSetWidthFirst) {
    PlainCtrl object;
    ScopedControl control(&object, "c");
    object.SetMaxSize(300, 200);
    object.SetMinSize(30, 20);
    EXPECT_EQ(object.GetMaxWidth(), 300);
    EXPECT_EQ(object.GetMaxHeight(), 200);
    EXPECT_EQ(object.GetMinWidth(), 30);
    EXPECT_EQ(object.GetMinHeight(), 20);
}

TEST_F(ControlTemplateTest, ParentAndChildren) {
    // The objects are declared before their controls, so at the end of the test the controls are
    // destroyed first, while the objects they use still exist.
    PlainCtrl rootObject, aObject, bObject;
    ScopedControl root(&rootObject, "root");
    ScopedControl a(&aObject, "a", root);
    ScopedControl b(&bObject, "b", root);
    EXPECT_EQ(rootObject.GetChildCount(), 2);
    EXPECT_EQ(rootObject.GetChilds().GetCount(), 2);
    // Children are listed in the order they were created: a at index 0, b at index 1.
    EXPECT_EQ(rootObject.GetChilds()[1].AsObject(), b);
    EXPECT_EQ(rootObject.GetChildByIndex(0).GetJSObject(), a);
    EXPECT_EQ(rootObject.GetChildByName(S("b")).GetJSObject(), b);
    // A name that is not found gives a wrapper with a null handle, so callers test the handle.
    EXPECT_TRUE(rootObject.GetChildByName(S("zz")).GetJSObject().IsNull());
    EXPECT_EQ(aObject.GetParent().GetJSObject(), root);
    // The search starts at a and still finds b, its sibling, so it is not limited to the control's
    // own children.
    EXPECT_EQ(aObject.GetControlBaseByName(S("b")).GetJSObject(), b);
    EXPECT_TRUE(aObject.MoveTop());
    // The top control is the last in the list: after MoveTop the order is b, a.
    EXPECT_EQ(rootObject.GetChildByIndex(1).GetJSObject(), a);
    EXPECT_TRUE(rootObject.RemoveChildByName(S("a")));
    // Removing the child by name also ends its control, and the ScopedControl then reports a null
    // handle.
    EXPECT_TRUE(a.handle().IsNull());
    EXPECT_EQ(rootObject.GetChildCount(), 1);
}

// The root group has no parent and can also be found as the component named "Root". A group
// created with it as parent appears among its subgroups at once, with no separate step to add it.
TEST_F(ControlTemplateTest, InitComponentsMakesOneRootGroup) {
    PlainCtrl object;
    ScopedControl control(&object, "c");  // the engine runs InitComponents while building the control
    CPropGroup* root = object.GetRootGroup();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName().ToStdString(), "Root");
    EXPECT_EQ(root->GetTitle().ToStdString(), "Ctrl Root Prop");
    EXPECT_EQ(root->GetParentGroup(), nullptr);
    EXPECT_EQ(object.GetCtrlBase()->GetComponent(S("Root")), root);
    CPropGroup* base = object.CreatePropGroup(root, S("Base"), S("控件属性"));
    EXPECT_EQ(root->GetSubGroupCount(), 1);
    EXPECT_EQ(root->GetSubGroup(0), base);
}

// Collects the calls a host handler receives; codes and senders grow together, so equal indexes
// belong to one call.
struct HandlerLog {
    std::vector<int> codes;
    std::vector<uint64_t> senders;
    // Static, so that it fits the plain function pointer of CtrlEventHandler. The context must be
    // the HandlerLog given in the same record, and that log must live as long as events can
    // arrive.
    static void Record(void* context, int code, const ORV::CCtrlBase& sender) {
        auto* log = static_cast<HandlerLog*>(context);
        log->codes.push_back(code);
        log->senders.push_back(sender.GetJSObject().GetId());
    }
};

TEST_F(ControlTemplateTest, HostHandlerRecordIsCopiedAtRegistration) {
    PlainCtrl object;
    ScopedControl handle(&object, "c");
    HandlerLog log;
    {
        CtrlEventHandler record{&log, &HandlerLog::Record};
        object.SetMouseEvent(&record);
        object.SetMouseEvent(&record);  // the same handler counts once
        // Overwrites the record after registration, and the block then ends its life. A control
        // that had kept the address and not the contents would find no handler to call.
        record = CtrlEventHandler{nullptr, nullptr};
    }
    object.DispatchMouseEvent(ORV::MOUSE_CLICK, 5, 5);
    // Exactly one entry: the second registration added no second call.
    EXPECT_EQ(log.codes, std::vector<int>{ORV::MOUSE_CLICK});
    EXPECT_EQ(log.senders, std::vector<uint64_t>{handle.handle().GetId()});
}

TEST_F(ControlTemplateTest, CustomEventReachesHostHandlersAndListenersSynchronously) {
    VarCtrl senderObject, listenerObject;
    ScopedControl sender(&senderObject, "sender");
    ScopedControl listener(&listenerObject, "listener");
    HandlerLog log;
    CtrlEventHandler record{&log, &HandlerLog::Record};
    // The host handler is registered without a code and gets both 65 and 66 below, while the
    // script listener is bound to 65 alone.
    senderObject.SetCustomEvent(&record);
    ORV::CCtrlBase senderCtrl(sender);
    CORVValue function = ORV::CCtrlBase(listener).GetFunctionHandle(S("OnEvent"));
    ASSERT_FALSE(function.IsNull());
    // The third argument adds the listener when true and removes it when false. The last one names
    // the control that the function is called for.
    senderCtrl.SetEventHandle(65, function, true, CORVValue(listener));
    senderCtrl.SetEventHandle(65, function, true, CORVValue(listener));  // identical: once

    senderObject.DispatchCustomEvent(65, 1, 2);  // two-value form
    EXPECT_EQ(log.codes, std::vector<int>{65});
    EXPECT_EQ(listenerObject.lastSender, sender.handle().GetId());
    // The listener gets the code first and then four values; the two that the short form leaves
    // out arrive as 0xFFFFFFFF. The check comes straight after the dispatch, so the call must have
    // finished by then.
    EXPECT_EQ(listenerObject.lastValues, (std::vector<uint64_t>{65, 1, 2, 0xFFFFFFFFu, 0xFFFFFFFFu}));

    senderObject.DispatchCustomEvent(66, 1, 2, 3, 4);  // nobody listens to 66 but the host
    EXPECT_EQ(log.codes, (std::vector<int>{65, 66}));
    EXPECT_EQ(listenerObject.lastValues[0], 65u);

    // One removal is enough, because the identical second registration above was not counted.
    senderCtrl.SetEventHandle(65, function, false, CORVValue(listener));
    // Cleared so that values left from the first event cannot be taken for a new call.
    listenerObject.lastValues.clear();
    senderObject.DispatchCustomEvent(65, 1, 2, 3, 4);
    EXPECT_TRUE(listenerObject.lastValues.empty());
}

TEST_F(ControlTemplateTest, ListenerIsCalledBoundToItsOwnInstance) {
    VarCtrl senderObject, listenerObject;
    ScopedControl sender(&senderObject, "sender");
    ScopedControl listener(&listenerObject, "listener");
    // While the listener runs, its object acts for the listener even though the call comes from
    // the sender's code.
    static uint64_t seen = 0;
    // The lambda captures nothing, since only then does it convert to a plain function pointer;
    // that is why the id it sees goes into a static variable.
    ORV::ScriptFunction probe = [](void* object, int, CORVValue*, CORVValue*) {
        seen = static_cast<IORVCtrlPlugIn*>(object)->GetJSObject()->GetId();
        return true;
    };
    ORV::CCtrlBase(sender).SetEventHandle(7, CORVValue(reinterpret_cast<void*>(probe)), true, CORVValue(listener));
    senderObject.DispatchCustomEvent(7, 0, 0, 0, 0);
    EXPECT_EQ(seen, listener.handle().GetId());
    // The binding made for the call is undone afterwards: the listener's object has its own handle
    // as the current one again.
    EXPECT_EQ(*listenerObject.GetJSObject(), listener);
}

}  // namespace
