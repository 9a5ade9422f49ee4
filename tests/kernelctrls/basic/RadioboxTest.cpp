// The radio box through the engine: groups under one root keep one selection and raise 464 once
// per click; groups never cross roots; a control that ends leaves the plug-in's group list;
// disabled members, push-like mode, hover mirroring, the background mode and the flat functions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EventProbe.h"
#include "OrvelleKernelCtrls.h"
#include "basic/Radiobox.h"
#include "frame/CtrlAccess.h"
#include "orv/Alloc.h"


namespace {

using probetest::EventProbe;
using probetest::SkinWindow;
using ORV::StrWrapper;

constexpr int kSelectEvent = 464;
constexpr uint64_t kUnused = 0xFFFFFFFFu;

CORVRadiobox Radio(const ORV::ORVJSObject& control) { return CORVRadiobox(ORV::CCtrlBase(control)); }

int Records(const ORV::ORVJSObject& control) { return CORVRadiobox::CountRadioRecords(ORV::CCtrlBase(control)); }

class RadioboxTest : public ::testing::Test {
protected:
    // A radio box at (10, y) of the window, under parent (null: the form), listened to by the probe.
    ORV::ORVJSObject AddRadio(SkinWindow& in, const char* name, int y, const char* data = nullptr,
                              const ORV::ORVJSObject& parent = ORV::ORVJSObject()) {
        ORV::ORVJSObject control = in.Add("ORVRadiobox", name, 10, y, parent);
        if (data) Radio(control).SetData(StrWrapper(data));
        probe.Listen(control, kSelectEvent);
        return control;
    }
    ORV::ORVJSObject AddRadio(const char* name, int y, const char* data = nullptr) { return AddRadio(ui, name, y, data); }

    // Which of the boxes show themselves selected.
    static std::vector<bool> Selection(const std::vector<ORV::ORVJSObject>& boxes) {
        std::vector<bool> selected;
        for (const ORV::ORVJSObject& box : boxes) selected.push_back(Radio(box).GetSelectState());
        return selected;
    }

    // The senders of the events seen since the last call.
    std::vector<uint64_t> NewSenders() {
        std::vector<uint64_t> senders;
        for (size_t i = m_read; i < probe.seen.size(); ++i) senders.push_back(probe.seen[i].sender);
        m_read = probe.seen.size();
        return senders;
    }

    SkinWindow ui{400, 300};
    EventProbe probe;

private:
    size_t m_read = 0;
};

TEST_F(RadioboxTest, FreshRadioboxFollowsItsTemplate) {
    const ORV::ORVJSObject box = AddRadio("box", 0);
    CORVRadiobox radio = Radio(box);
    EXPECT_EQ(radio.GetTypeName().ToStdString(), "ORVRadiobox");
    EXPECT_EQ(radio.GetPreStyleType(), 4);
    EXPECT_NE(radio.GetMemberVarDefIndex(), -1);
    EXPECT_EQ(radio.GetGroupID(), 1);
    EXPECT_FALSE(radio.GetSelectState());
    EXPECT_FALSE(radio.IsUsePushLike());
    EXPECT_TRUE(radio.IsIconVisible());
    EXPECT_TRUE(radio.IsTextVisible());
    EXPECT_EQ(radio.GetText(ORV::UISTATE_SELECTED).ToStdString(), "RadioText");
    EXPECT_EQ(radio.GetData().ToStdString(), "");
    EXPECT_EQ(Records(box), 1) << "registered when its background finished creation";

    // 100 x 30 at (10, 0); the 15 x 15 icon at the left, vertically centred; the text from 30.
    const ORV::Rect background = orvengine::AreaRect(box, "Background");
    const ORV::Rect icon = orvengine::AreaRect(box, "RadioIcon");
    const ORV::Rect text = orvengine::AreaRect(box, "Text");
    EXPECT_EQ(background, ORV::Rect(10, 0, 110, 30));
    EXPECT_EQ(icon.left, 10);
    EXPECT_EQ(icon.GetWidth(), radio.GetIconWidth());
    EXPECT_EQ(icon.GetHeight(), radio.GetIconHeight());
    EXPECT_EQ(icon.top, (30 - 15) / 2);
    EXPECT_EQ(text, ORV::Rect(40, 0, 110, 30));
}

// Three members of group 1 and one of group 2, all under the window's form. Every click selects
// the clicked box only among the three, raises 464 once with its data (empty when never set),
// and leaves the other group alone; a click on the selected box selects it again.
TEST_F(RadioboxTest, OneGroupKeepsOneSelectionAndOneEventPerClick) {
    const char* const data[] = {"first", "second 二", nullptr};
    const std::vector<ORV::ORVJSObject> boxes{AddRadio("a", 0, data[0]), AddRadio("b", 40, data[1]),
                                              AddRadio("c", 80, data[2])};
    const ORV::ORVJSObject other = AddRadio("other", 120, "other");
    Radio(other).SetGroupID(2);
    Radio(other).SetSelectState(true);
    NewSenders();

    const struct {
        int box;
        const char* area;
    } clicks[] = {{1, "Text"}, {0, "RadioIcon"}, {2, "Text"}, {2, "RadioIcon"}, {1, "RadioIcon"}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(std::string("click on box ") + std::to_string(click.box) + " " + click.area);
        const long blocks = orvengine::LiveAllocations();
        ui.ClickArea(boxes[click.box], click.area);

        std::vector<bool> expected(3, false);
        expected[click.box] = true;
        EXPECT_EQ(Selection(boxes), expected);
        EXPECT_TRUE(Radio(other).GetSelectState()) << "another group";
        EXPECT_EQ(orvengine::AreaUIState(boxes[click.box], "Background"), ORV::UISTATE_SELECTED);

        ASSERT_EQ(NewSenders(), std::vector<uint64_t>{boxes[click.box].GetId()});
        const probetest::SeenEvent& seen = probe.seen.back();
        EXPECT_EQ(seen.event, kSelectEvent);
        EXPECT_EQ(seen.text, data[click.box] ? data[click.box] : "");
        for (uint64_t value : seen.rest) EXPECT_EQ(value, kUnused);
        EXPECT_EQ(orvengine::LiveAllocations(), blocks) << "the event's copy of the data is freed";
    }
}

// The key of a group is the control's root: the topmost control above it. Two windows have two
// roots; two parent controls in one window still share the window's form.
TEST_F(RadioboxTest, GroupsMeetOnlyUnderTheSameRoot) {
    SkinWindow second{400, 300};
    const ORV::ORVJSObject here = AddRadio("here", 0, "here");
    const ORV::ORVJSObject there = AddRadio(second, "there", 0, "there");
    ASSERT_NE(Radio(here).GetRootORVId(), Radio(there).GetRootORVId());

    ui.ClickArea(here, "Text");
    second.ClickArea(there, "Text");
    ui.ClickArea(here, "Text");
    EXPECT_TRUE(Radio(here).GetSelectState());
    EXPECT_TRUE(Radio(there).GetSelectState());
    EXPECT_EQ(NewSenders(), (std::vector<uint64_t>{here.GetId(), there.GetId(), here.GetId()}));

    const ORV::ORVJSObject left = ui.Add("ORVLabel", "left", 0, 100);
    const ORV::ORVJSObject right = ui.Add("ORVLabel", "right", 0, 200);
    const ORV::ORVJSObject inLeft = AddRadio(ui, "inLeft", 10, "l", left);
    const ORV::ORVJSObject inRight = AddRadio(ui, "inRight", 10, "r", right);
    EXPECT_EQ(Radio(inLeft).GetRootORVId(), Radio(inRight).GetRootORVId());
    ui.ClickArea(inLeft, "Text");
    ui.ClickArea(inRight, "Text");
    EXPECT_EQ(Selection({here, inLeft, inRight}), (std::vector<bool>{false, false, true}));
}

// A member whose "radioId" was changed as a property (its record still says group 1) ends in
// one of three ways; none leaves a record behind, and the group goes on without it.
TEST_F(RadioboxTest, EndedRadioboxLeavesTheGroupList) {
    enum class End { EngineDestroysIt, EngineDestroysItsParent, DestroyCtrlScript };
    for (End end : {End::EngineDestroysIt, End::EngineDestroysItsParent, End::DestroyCtrlScript}) {
        SCOPED_TRACE(static_cast<int>(end));
        SkinWindow window{400, 300};
        const ORV::ORVJSObject parent = window.Add("ORVLabel", "parent", 0, 100);
        const ORV::ORVJSObject a = AddRadio(window, "a", 0, "a");
        const ORV::ORVJSObject b = AddRadio(window, "b", 40, "b");
        const ORV::ORVJSObject gone = AddRadio(window, "gone", 10, "gone", parent);
        Radio(gone).SetPropValue(StrWrapper("radioId"), CORVValue(2), true);
        Radio(gone).SelectRadio(true);
        ASSERT_EQ(Records(gone), 1);
        NewSenders();

        ORV::CCtrlBase form(orvengine::WindowRoot(window.handle));
        switch (end) {
            case End::EngineDestroysIt: ORV::CCtrlBase(parent).RemoveChild(ORV::CCtrlBase(gone)); break;
            case End::EngineDestroysItsParent: form.RemoveChild(ORV::CCtrlBase(parent)); break;
            case End::DestroyCtrlScript: {
                // As the engine calls a script function: the plug-in's own, on the control's object.
                IORVCtrlPlugIn* object = gone.GetCtrlHandle()->GetCtrlPlugIn();
                auto destroyCtrl = reinterpret_cast<ORV::ScriptFunction>(
                    ORV::CCtrlBase(gone).GetFunctionHandle(StrWrapper("DestroyCtrl")).AsPtr());
                ASSERT_TRUE(object && destroyCtrl);
                CORVValue result;
                destroyCtrl(object, 0, nullptr, &result);
                break;
            }
        }
        EXPECT_EQ(Records(gone), 0);
        EXPECT_EQ(Records(a), 1);
        EXPECT_EQ(Records(b), 1);

        window.ClickArea(a, "Text");
        window.ClickArea(b, "Text");
        EXPECT_EQ(NewSenders(), (std::vector<uint64_t>{a.GetId(), b.GetId()}));
        EXPECT_EQ(Selection({a, b}), (std::vector<bool>{false, true}));
        if (end == End::DestroyCtrlScript) {
            EXPECT_TRUE(Radio(gone).GetSelectState()) << "the group no longer reaches it";
        }
    }
}

TEST_F(RadioboxTest, SetGroupIDMovesTheRecordToTheNewGroup) {
    const std::vector<ORV::ORVJSObject> boxes{AddRadio("a", 0), AddRadio("b", 40), AddRadio("c", 80)};
    Radio(boxes[2]).SetGroupID(2);
    EXPECT_EQ(Radio(boxes[2]).GetGroupID(), 2);
    EXPECT_EQ(Records(boxes[2]), 1) << "updated, not duplicated";

    ui.ClickArea(boxes[0], "Text");
    ui.ClickArea(boxes[2], "Text");
    EXPECT_EQ(Selection(boxes), (std::vector<bool>{true, false, true}));
    ui.ClickArea(boxes[1], "Text");
    EXPECT_EQ(Selection(boxes), (std::vector<bool>{false, true, true}));
}

// An object that outlives its control (and one that never had one) changes no group: however
// often it is asked, the plug-in's list gains no record.
TEST_F(RadioboxTest, SetGroupIDOfAnObjectWithoutItsControlDoesNothing) {
    ORV::ORVJSObject gone = AddRadio("gone", 0);
    CORVRadiobox* radio = Radiobox_New(&gone);
    CORVRadiobox* empty = Radiobox_New(nullptr);
    ORV::CCtrlBase(orvengine::WindowRoot(ui.handle)).RemoveChild(ORV::CCtrlBase(gone));
    ASSERT_TRUE(gone.IsNull());
    ASSERT_EQ(Records(gone), 0);

    for (int i = 0; i < 1000; ++i) {
        Radiobox_SetGroupID(radio, i);
        Radiobox_SetGroupID(empty, i);
    }
    EXPECT_EQ(Records(gone), 0);
    EXPECT_EQ(Records(ORV::ORVJSObject()), 0);
    Radiobox_Delete(radio);
    Radiobox_Delete(empty);
}

TEST_F(RadioboxTest, SelectRadioTouchesOnlyItselfAndSetSelectStateTheGroup) {
    const std::vector<ORV::ORVJSObject> boxes{AddRadio("a", 0), AddRadio("b", 40), AddRadio("c", 80)};
    const struct {
        int box;
        bool group;  // SetSelectState rather than SelectRadio
        bool select;
        std::vector<bool> selection;
        bool raises;
    } steps[] = {
        {0, false, true, {true, false, false}, true},
        {1, false, true, {true, true, false}, true},  // no other member is touched
        {1, true, false, {true, false, false}, false},
        {2, true, true, {false, false, true}, true},
        {2, false, false, {false, false, false}, false},  // the group may have none selected
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.box) + (step.group ? " SetSelectState " : " SelectRadio ") +
                     (step.select ? "true" : "false"));
        CORVRadiobox radio = Radio(boxes[step.box]);
        if (step.group)
            radio.SetSelectState(step.select);
        else
            radio.SelectRadio(step.select);
        EXPECT_EQ(Selection(boxes), step.selection);
        EXPECT_EQ(NewSenders(), step.raises ? std::vector<uint64_t>{boxes[step.box].GetId()} : std::vector<uint64_t>{});
    }
}

TEST_F(RadioboxTest, DisabledRadioboxNeitherChangesNorRaises) {
    const std::vector<ORV::ORVJSObject> boxes{AddRadio("a", 0), AddRadio("b", 40), AddRadio("c", 80)};
    ui.ClickArea(boxes[0], "Text");
    Radio(boxes[0]).SetDisabled(true);
    NewSenders();

    ui.ClickArea(boxes[1], "Text");
    EXPECT_EQ(NewSenders(), std::vector<uint64_t>{boxes[1].GetId()});
    Radio(boxes[0]).SetDisabled(false);
    EXPECT_EQ(Selection(boxes), (std::vector<bool>{true, true, false})) << "the disabled member stayed selected";

    Radio(boxes[2]).SetDisabled(true);
    ui.ClickArea(boxes[2], "Text");
    Radio(boxes[2]).SetSelectState(true);
    Radio(boxes[2]).SelectRadio(true);
    EXPECT_TRUE(NewSenders().empty());
    Radio(boxes[2]).SetDisabled(false);
    EXPECT_EQ(Selection(boxes), (std::vector<bool>{false, false, false})) << "the others deselected, none selected";
}

// Push-like, the text takes the icon's place at the left edge; back from it, the icon follows
// "showIcon" and the text starts at "iTextHorValue" again. The text stays at the top.
TEST_F(RadioboxTest, PushLikeTextTakesTheIconsPlace) {
    const ORV::ORVJSObject box = AddRadio("box", 0);
    CORVRadiobox radio = Radio(box);
    const struct {
        bool pushLike;
        bool showIcon;
        bool iconVisible;
        int textOffset;
    } cases[] = {{true, true, false, 0}, {false, true, true, 30}, {true, false, false, 0},
                 {false, false, false, 30}, {false, true, true, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("push-like ") + (c.pushLike ? "on" : "off") + ", icon " + (c.showIcon ? "on" : "off"));
        radio.SetIconVisible(c.showIcon);
        radio.SetUsePushLike(c.pushLike);
        EXPECT_EQ(radio.IsUsePushLike(), c.pushLike);
        EXPECT_EQ(ORV::AreaOf(radio, "RadioIcon").IsVisible(box), c.iconVisible);
        const ORV::Rect text = orvengine::AreaRect(box, "Text"), background = orvengine::AreaRect(box, "Background");
        EXPECT_EQ(text.left - background.left, c.textOffset);
        EXPECT_EQ(text.top, background.top);
        EXPECT_EQ(text.right, background.right);
    }
}

// While the pointer is over the icon or the text, the other one shows the same state and leaves
// the mouse alone; a selected box mirrors 6 and keeps both off the mouse afterwards.
TEST_F(RadioboxTest, IconAndTextMirrorEachOthersHover) {
    const struct {
        bool selected;
        const char* entered;
        const char* mirror;
        int stateInside;
        int stateAfter;
        bool mouseAfter;
    } cases[] = {
        {false, "RadioIcon", "Text", ORV::UISTATE_HOT, ORV::UISTATE_NORMAL, true},
        {false, "Text", "RadioIcon", ORV::UISTATE_HOT, ORV::UISTATE_NORMAL, true},
        {true, "RadioIcon", "Text", ORV::UISTATE_SELECTED, ORV::UISTATE_SELECTED, false},
        {true, "Text", "RadioIcon", ORV::UISTATE_SELECTED, ORV::UISTATE_SELECTED, false},
    };
    int y = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.selected ? "selected, " : "not selected, ") + c.entered);
        const ORV::ORVJSObject box = AddRadio(("box" + std::to_string(y)).c_str(), y);
        y += 40;
        CORVRadiobox radio = Radio(box);
        if (c.selected) radio.SetSelectState(true);
        ORV::CArea mirror = ORV::AreaOf(radio, c.mirror);

        const ORV::Rect entered = orvengine::AreaRect(box, c.entered);
        ui.MoveTo(entered.left + 2, (entered.top + entered.bottom) / 2);
        EXPECT_EQ(orvengine::AreaUIState(box, c.mirror), c.stateInside);
        EXPECT_FALSE(mirror.GetMouseState(box));

        ui.MoveTo(390, 290);
        EXPECT_EQ(orvengine::AreaUIState(box, c.mirror), c.stateAfter);
        EXPECT_EQ(mirror.GetMouseState(box), c.mouseAfter);
    }
}

// Image mode is "bDrawColor" false; the colour and picture setters switch it, and the window
// shows the colour only in colour mode.
TEST_F(RadioboxTest, BackgroundModeFollowsTheLastBackgroundSetter) {
    const ORV::ORVJSObject box = AddRadio("box", 0);
    CORVRadiobox radio = Radio(box);
    const int x = 10 + 22, y = 3;  // between the icon and the text
    EXPECT_TRUE(radio.IsBGDrawImgMode());
    EXPECT_EQ(orvengine::SnapshotPixel(ui.handle, x, y), 0u);

    radio.SetBackgroundColor(ORV::UISTATE_HOT, ORV::Color(0xff102030u));
    EXPECT_FALSE(radio.IsBGDrawImgMode());
    EXPECT_EQ(radio.GetBackgroundColor(ORV::UISTATE_HOT).ToORVColor(), 0xff102030u);
    ui.Work();
    EXPECT_EQ(orvengine::SnapshotPixel(ui.handle, x, y), 0xffffff00u) << "the normal state's template colour";

    radio.SetBackgroundImage(ORV::UISTATE_SELECTED, StrWrapper("module/images/none.png"));
    EXPECT_TRUE(radio.IsBGDrawImgMode());
    EXPECT_EQ(radio.GetBackgroundImage(ORV::UISTATE_SELECTED).ToStdString(), "module/images/none.png");
    ui.Work();
    EXPECT_EQ(orvengine::SnapshotPixel(ui.handle, x, y), 0u);

    radio.SetBGDrawImgMode(false);
    EXPECT_FALSE(radio.IsBGDrawImgMode());
}

TEST_F(RadioboxTest, FlatFunctionsDriveTheControl) {
    const ORV::ORVJSObject box = AddRadio("box", 0);
    ORV::ORVJSObject handle = box;
    CORVRadiobox* radio = Radiobox_New(&handle);
    ASSERT_NE(radio, nullptr);

    const ORVStrRecord data{"flat 数据", 0};
    Radiobox_SetData(radio, &data);
    ORVOutStrRecord out{nullptr, 0};
    Radiobox_GetData(radio, &out);
    ASSERT_NE(out.text, nullptr);
    EXPECT_EQ(std::string(out.text), "flat 数据");
    EXPECT_EQ(out.length, std::string("flat 数据").size());
    ORV::Free(out.text);

    Radiobox_SetBGDrawImgMode(radio, 2);
    EXPECT_EQ(Radiobox_IsBgDrawImgMode(radio), 1);
    Radiobox_SetBackgroundColor(radio, ORV::UISTATE_HOT, 0xff112233u);
    EXPECT_EQ(Radiobox_GetBackgroundColor(radio, ORV::UISTATE_HOT), 0xff112233u);
    EXPECT_EQ(Radiobox_IsBgDrawImgMode(radio), 0);
    Radiobox_SetIconSize(radio, 20, 18);
    EXPECT_EQ(Radiobox_GetIconWidth(radio), 20);

    Radiobox_SetSelectState(radio, 7);
    EXPECT_EQ(Radiobox_GetSelectState(radio), 1);
    ASSERT_FALSE(probe.seen.empty());
    EXPECT_EQ(probe.seen.back().text, "flat 数据");

    Radiobox_Delete(radio);
    Radiobox_Delete(nullptr);
    EXPECT_EQ(Records(box), 1) << "deleting a wrapper leaves the registration alone";
}

}  // namespace
