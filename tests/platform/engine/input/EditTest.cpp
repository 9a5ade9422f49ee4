// Edit graphics: typing, caret and selection keys, the clipboard, the modes (number-only,
// password, length limit, read-only), the mouse, the focus and its events, and drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "Input.h"
#include "SnapshotCompare.h"
#include "Skin.h"
#include "orv/CORVCtrl.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"
#include "win/Clipboard.h"

namespace {

using orvengine::Area;
using orvengine::Control;
using orvengine::Graphic;
using orvengine::GraphicType;
using orvengine::SkinWindow;
using ORV::Rect;

std::vector<std::string> g_log;
// Runs once in the next "killFocus" handler, after it recorded the event.
std::function<void()> g_onKill;

constexpr int VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_RIGHT = 0x27,
              VK_DELETE = 0x2E;

// Records the edit events and "killFocus" as "<control>.<event> <area>".
class EditCtrl final : public ORV::CORVCtrl<EditCtrl> {
public:
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("EditCtrl"); }
    void OnGot(ORV::CArea area) { Record("editGotFocus", area); }
    void OnLose(ORV::CArea area) { Record("editLoseFocus", area); }
    void OnReturn(ORV::CArea area) { Record("editReturnEvent", area); }
    void OnKill(ORV::CArea area) {
        Record("killFocus", area);
        if (auto then = std::exchange(g_onKill, {})) then();
    }

private:
    void Record(const char* what, const ORV::CArea& area) {
        Control* control = orvengine::FindControl(m_handle);
        Area* target = orvengine::FindArea(area.GetJSObject());
        g_log.push_back((control ? control->name : "?") + "." + what + " " + (target ? target->name.str() : "-"));
    }
};

const ORV::ScriptTable<EditCtrl> s_editScripts{
    {"OnGot", ORV::script<&EditCtrl::OnGot>},
    {"OnLose", ORV::script<&EditCtrl::OnLose>},
    {"OnReturn", ORV::script<&EditCtrl::OnReturn>},
    {"OnKill", ORV::script<&EditCtrl::OnKill>},
};

// A 300 x 100 window with two edit controls: "first" at (10, 10)-(210, 40) and "second" at
// (10, 50)-(210, 80), each an area "Background" (which binds the events) with a child area
// "Field" that draws the edit graphic "edit".
class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        window = new SkinWindow;
        window->width = 300;
        window->height = 100;
        form = orvengine::CreateControl(&formObject, "EditCtrl", "form", nullptr, ORV::GetScriptFunctionMap<EditCtrl>);
        form->rect = Rect(0, 0, 300, 100);
        window->root = form;
        form->window = window;
        first = MakeEdit(&firstObject, "first", Rect(10, 10, 210, 40), firstGraphic);
        second = MakeEdit(&secondObject, "second", Rect(10, 50, 210, 80), secondGraphic);
        handle = window->handle;
        win::automation::SetClipboardText(u"");
    }
    void TearDown() override {
        g_onKill = {};
        delete orvengine::FindWindow(handle);
        // The cases that read what the text drawing did leave no recorded call for the next case.
        orvengine::RecordRenderCalls(false);
        orvengine::ClearRenderLog();
    }

    Control* MakeEdit(EditCtrl* object, const char* name, Rect rect, Graphic*& graphic, Control* parent = nullptr) {
        Control* control = orvengine::CreateControl(object, "EditCtrl", name, parent ? parent : form,
                                                    ORV::GetScriptFunctionMap<EditCtrl>);
        control->rect = rect;
        auto* background = new Area(control, "Background");
        background->SetRect(rect);
        orvengine::AttachTopArea(control, background);
        background->SetEvent("editGotFocus", "OnGot");
        background->SetEvent("editLoseFocus", "OnLose");
        background->SetEvent("editReturnEvent", "OnReturn");
        background->SetEvent("killFocus", "OnKill");
        auto* field = new Area(control, "Field");
        field->SetRect(rect);
        background->AddChild(field);
        graphic = new Graphic(field, GraphicType::Edit, "edit");
        field->StatesFor("DefaultValue").states.push_back(orvengine::UIStateGraphics{ORV::UISTATE_NORMAL, {graphic}});
        return control;
    }

    std::vector<std::string> Take() {
        std::vector<std::string> lines;
        lines.swap(g_log);
        return lines;
    }
    void Type(const std::u16string& text) {
        for (char16_t unit : text) orvengine::InjectKeyChar(handle, unit);
    }
    void Key(int key) {
        orvengine::InjectKeyDown(handle, key);
        orvengine::InjectKeyUp(handle, key);
    }
    void Chord(int modifier, int key) {
        orvengine::InjectKeyDown(handle, modifier);
        Key(key);
        orvengine::InjectKeyUp(handle, modifier);
    }
    void Click(int x, int y) {
        orvengine::InjectMouseDown(handle, x, y);
        orvengine::InjectMouseUp(handle, x, y);
    }
    // Focuses the first edit and forgets the events.
    void FocusFirst() {
        Click(100, 25);
        Take();
    }
    std::string Text(Graphic* graphic) {
        ORV::CEditGraphic edit(ORV::CObjectBase(graphic->handle));
        return edit.GetText(ORV::ORVJSObject()).ToStdString();
    }
    ORV::CEditGraphic Wrap(Graphic* graphic) { return ORV::CEditGraphic(ORV::CObjectBase(graphic->handle)); }

    EditCtrl formObject, firstObject, secondObject;
    SkinWindow* window = nullptr;
    ORV::ORVJSObject handle;
    Control* form = nullptr;
    Control* first = nullptr;
    Control* second = nullptr;
    Graphic* firstGraphic = nullptr;
    Graphic* secondGraphic = nullptr;
};

// ---- typing, keys and the clipboard ----

TEST_F(EditTest, TypingKeysAndClipboardEditOnCodePoints) {
    FocusFirst();
    Type(u"h\u00e9llo\U0001F600");  // the emoji comes as two surrogate units
    EXPECT_EQ(Text(firstGraphic), "h\xC3\xA9llo\xF0\x9F\x98\x80");
    orvengine::InjectKeyChar(handle, 0x08);
    EXPECT_EQ(Text(firstGraphic), "h\xC3\xA9llo");
    Key(VK_HOME);
    Chord(VK_SHIFT, VK_RIGHT);
    orvengine::InjectKeyDown(handle, VK_SHIFT);
    Key(VK_RIGHT);
    orvengine::InjectKeyUp(handle, VK_SHIFT);
    EXPECT_EQ(orvengine::EditCaret(firstGraphic->handle).selectionEnd, 2);
    Type(u"X");
    EXPECT_EQ(Text(firstGraphic), "Xllo");
    Chord(VK_CONTROL, 'A');
    Chord(VK_CONTROL, 'C');
    EXPECT_EQ(win::automation::ClipboardText(), u"Xllo");
    Key(VK_END);
    Chord(VK_CONTROL, 'V');
    EXPECT_EQ(Text(firstGraphic), "XlloXllo");
    // Cut takes the selection to the clipboard; Delete removes one code point after the caret.
    Key(VK_HOME);
    orvengine::InjectKeyDown(handle, VK_SHIFT);
    Key(VK_RIGHT);
    orvengine::InjectKeyUp(handle, VK_SHIFT);
    Chord(VK_CONTROL, 'X');
    EXPECT_EQ(Text(firstGraphic), "lloXllo");
    EXPECT_EQ(win::automation::ClipboardText(), u"X");
    Key(VK_DELETE);
    EXPECT_EQ(Text(firstGraphic), "loXllo");
    Key(VK_LEFT);  // at the start already
    EXPECT_EQ(orvengine::EditCaret(firstGraphic->handle).caret, 0);
}

TEST_F(EditTest, SurrogatesControlCharactersAndTabs) {
    FocusFirst();
    const struct {
        std::vector<int> units;
        std::string text;
    } cases[] = {
        {{0xDC00, 'a'}, "a"},              // a low half alone is dropped
        {{0xD83D, 'b'}, "b"},              // a high half without its low one is dropped
        {{0xD83D, 0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},  // a second high half replaces the first
        {{0x09, 0x01, 0x1B, 0x7F, 'c'}, "c"},  // Tab and control characters do nothing
    };
    for (const auto& c : cases) {
        Wrap(firstGraphic).SetText(ORV::ORVJSObject(), ORV::StrWrapper(""));
        for (int unit : c.units) orvengine::InjectKeyChar(handle, unit);
        EXPECT_EQ(Text(firstGraphic), c.text);
    }
}

TEST_F(EditTest, ModesLimitNumbersPasswordAndReadOnly) {
    FocusFirst();
    ORV::CEditGraphic edit = Wrap(firstGraphic);
    const ORV::ORVJSObject none;
    auto reset = [&](const char* text) { edit.SetText(none, ORV::StrWrapper(text)); };

    edit.SetLimitLen(none, 5);
    reset("");
    Type(u"abcdefg");
    EXPECT_EQ(Text(firstGraphic), "abcde");
    reset("ab");
    win::automation::SetClipboardText(u"12345678");
    Chord(VK_CONTROL, 'V');
    EXPECT_EQ(Text(firstGraphic), "ab123");
    reset("abcdefgh");  // SetText is never cut
    EXPECT_EQ(Text(firstGraphic), "abcdefgh");
    edit.SetLimitLen(none, 0);

    edit.SetIsNum(none, true);
    reset("");
    Type(u"-12a3");
    EXPECT_EQ(Text(firstGraphic), "-123");
    reset("1");
    Type(u"+");  // a sign only at position 0
    EXPECT_EQ(Text(firstGraphic), "1");
    win::automation::SetClipboardText(u"4x");
    Chord(VK_CONTROL, 'V');  // refused whole
    EXPECT_EQ(Text(firstGraphic), "1");
    Key(VK_HOME);
    Type(u"+");
    EXPECT_EQ(Text(firstGraphic), "+1");
    Type(u"-");  // one sign only
    EXPECT_EQ(Text(firstGraphic), "+1");
    edit.SetIsNum(none, false);

    edit.SetPassword(none, true);
    edit.SetEncryptChar(none, ORV::StrWrapper("\xE2\x97\x8F"));
    reset("abc");
    win::automation::SetClipboardText(u"kept");
    Chord(VK_CONTROL, 'A');
    Chord(VK_CONTROL, 'C');
    Chord(VK_CONTROL, 'X');
    EXPECT_EQ(win::automation::ClipboardText(), u"kept");
    EXPECT_EQ(Text(firstGraphic), "abc");
    orvengine::RecordRenderCalls(true);
    orvengine::ClearRenderLog();
    orvengine::SnapshotPixel(handle, 0, 0);
    std::vector<std::string> log = orvengine::RenderLog();
    orvengine::RecordRenderCalls(false);
    EXPECT_NE(std::find(log.begin(), log.end(), "Text area=Field text=\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F"), log.end());
    edit.SetPassword(none, false);

    edit.SetReadOnly(none, true);
    EXPECT_TRUE(edit.IsReadOnly(none));
    reset("fixed");
    win::automation::SetClipboardText(u"pasted");
    Type(u"z");
    orvengine::InjectKeyChar(handle, 0x08);
    Key(VK_DELETE);
    Chord(VK_CONTROL, 'V');
    Chord(VK_CONTROL, 'A');
    Chord(VK_CONTROL, 'X');
    EXPECT_EQ(Text(firstGraphic), "fixed");
    Chord(VK_CONTROL, 'C');  // copying works
    EXPECT_EQ(win::automation::ClipboardText(), u"fixed");

    edit.SetUpperLimit(none, 99);
    edit.SetLowerLimit(none, -5);
    EXPECT_EQ(edit.GetUpperLimit(none), 99);
    EXPECT_EQ(edit.GetLowerLimit(none), -5);
}

// ---- mouse ----

TEST_F(EditTest, PressPlacesTheCaretShiftAndDragSelectDoubleClickSelectsAll) {
    FocusFirst();
    Wrap(firstGraphic).SetText(ORV::ORVJSObject(), ORV::StrWrapper("abcdefgh"));
    Click(12, 25);  // the left edge, inside the inset: before the first character
    EXPECT_EQ(orvengine::EditCaret(firstGraphic->handle).caret, 0);
    Click(205, 25);  // past the end
    EXPECT_EQ(orvengine::EditCaret(firstGraphic->handle).caret, 8);
    orvengine::InjectKeyDown(handle, VK_SHIFT);
    Click(12, 25);
    orvengine::InjectKeyUp(handle, VK_SHIFT);
    orvengine::EditCaretInfo info = orvengine::EditCaret(firstGraphic->handle);
    EXPECT_EQ(info.selectionStart, 0);
    EXPECT_EQ(info.selectionEnd, 8);
    orvengine::InjectMouseDown(handle, 12, 25);
    orvengine::InjectMouseMove(handle, 205, 25);
    orvengine::InjectMouseUp(handle, 205, 25);
    info = orvengine::EditCaret(firstGraphic->handle);
    EXPECT_EQ(info.selectionStart, 0);
    EXPECT_EQ(info.selectionEnd, 8);
    Click(12, 25);
    orvengine::InjectDoubleClick(handle, 12, 25);
    orvengine::InjectMouseUp(handle, 12, 25);
    info = orvengine::EditCaret(firstGraphic->handle);
    EXPECT_EQ(info.selectionEnd - info.selectionStart, 8);
}

// ---- focus ----

TEST_F(EditTest, FocusEventsComeOnceEachInOrder) {
    Click(100, 25);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first.editGotFocus Background"}));
    EXPECT_EQ(orvengine::FocusedEditOf(handle), firstGraphic->handle);
    orvengine::InjectKeyChar(handle, 0x0D);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first.editReturnEvent Background"}));
    EXPECT_EQ(orvengine::FocusedEditOf(handle), firstGraphic->handle);  // Return keeps the focus
    Click(100, 65);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first.editLoseFocus Background", "first.killFocus Background",
                                                "second.editGotFocus Background"}));
    Click(250, 90);  // the form: no edit graphic there
    EXPECT_EQ(Take(), (std::vector<std::string>{"second.editLoseFocus Background", "second.killFocus Background"}));
    EXPECT_TRUE(orvengine::FocusedEditOf(handle).IsNull());

    // CJsCppAPIs::SetFocus focuses the control's first edit graphic; CEditGraphic::SetFocus too.
    ORV::CJsCppAPIs::SetFocus(first->handle, true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first.editGotFocus Background"}));
    EXPECT_EQ(orvengine::FocusedEditOf(handle), firstGraphic->handle);
    Wrap(secondGraphic).SetFocus(ORV::ORVJSObject());
    EXPECT_EQ(orvengine::FocusOf(handle), second->handle);
    Take();

    // Hiding the focused control takes the focus with both events.
    ORV::CCtrlBase(second->handle).SetVisible(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"second.editLoseFocus Background", "second.killFocus Background"}));
    EXPECT_TRUE(orvengine::FocusedEditOf(handle).IsNull());
    EXPECT_TRUE(orvengine::FocusOf(handle).IsNull());
    ORV::CCtrlBase(second->handle).SetVisible(true);

    // Hiding the graphic's area takes the edit focus (the control, still shown, keeps its own);
    // typing then changes nothing.
    Click(100, 25);
    Take();
    ORV::CArea(CORVValue(firstGraphic->area->handle)).SetVisible(ORV::ORVJSObject(), false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first.editLoseFocus Background"}));
    EXPECT_EQ(orvengine::FocusOf(handle), first->handle);
    Type(u"q");
    EXPECT_EQ(Text(firstGraphic), "");
}

// Destroying the focused control or an ancestor (RemoveChild, RemoveChildByName, RemoveAllChild,
// the engine's control destruction) takes the focus first with the events that hiding gives, in
// the same order, while the control and its areas still stand (the log names them); the
// handlers may destroy more controls or focus the one that goes, and nothing is left focused.
TEST_F(EditTest, DestroyingTheFocusedControlOrAnAncestorGivesBothEventsFirst) {
    using Lines = std::vector<std::string>;
    std::list<EditCtrl> objects;  // kept where they are: the controls refer to them
    ORV::ORVJSObject box, inner;
    // "inner", focused, in a control "box" beside the two fields.
    const auto build = [&] {
        Control* container =
            orvengine::CreateControl(&objects.emplace_back(), "EditCtrl", "box", form, ORV::GetScriptFunctionMap<EditCtrl>);
        container->rect = Rect(220, 10, 290, 90);
        Graphic* graphic = nullptr;
        inner = MakeEdit(&objects.emplace_back(), "inner", Rect(230, 20, 280, 40), graphic, container)->handle;
        box = container->handle;
        ORV::CJsCppAPIs::SetFocus(inner, true);
        Take();
    };
    const auto removeInner = [&] { ORV::CCtrlBase(box).RemoveChild(ORV::CCtrlBase(inner)); };
    const auto removeBox = [&] { ORV::CCtrlBase(form->handle).RemoveChild(ORV::CCtrlBase(box)); };
    const auto focusInner = [&] { ORV::CJsCppAPIs::SetFocus(inner, true); };
    const Lines both{"inner.editLoseFocus Background", "inner.killFocus Background"};
    const Lines refocused{"inner.editLoseFocus Background", "inner.killFocus Background", "inner.editGotFocus Background"};
    const struct {
        const char* name;
        std::function<void()> destroy;
        std::function<void()> inHandler;  // what the "killFocus" handler does besides recording
        const Lines& events;
    } cases[] = {
        {"RemoveChild", removeInner, {}, both},
        {"RemoveChildByName", [&] { ORV::CCtrlBase(box).RemoveChildByName(ORV::StrWrapper("inner")); }, {}, both},
        {"RemoveAllChild", [&] { ORV::CCtrlBase(box).RemoveAllChild(); }, {}, both},
        {"the ancestor removed", removeBox, {}, both},
        {"the engine's destruction of the ancestor", [&] { orvengine::DestroyTestControl(box); }, {}, both},
        {"the handler removes the control", removeInner, removeInner, both},
        {"the handler removes the ancestor", removeInner, removeBox, both},
        {"the handler focuses the control again", removeInner, focusInner, refocused},
        // Last: the two fields go as well.
        {"the handler removes the ancestor and its siblings", removeBox,
         [&] { ORV::CCtrlBase(form->handle).RemoveAllChild(); }, both},
    };
    // Destroying a control that does not hold the focus raises nothing and leaves the focus.
    build();
    ORV::CJsCppAPIs::SetFocus(second->handle, true);
    Take();
    removeBox();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(orvengine::FocusOf(handle), second->handle);

    for (const auto& step : cases) {
        SCOPED_TRACE(step.name);
        build();
        g_onKill = step.inHandler;
        step.destroy();
        EXPECT_EQ(Take(), step.events);
        EXPECT_EQ(orvengine::FindControl(inner), nullptr);
        EXPECT_TRUE(orvengine::FocusOf(handle).IsNull());
        EXPECT_TRUE(orvengine::FocusedEditOf(handle).IsNull());
        if (orvengine::FindControl(box)) orvengine::DestroyTestControl(box);
        EXPECT_TRUE(Take().empty());
    }
    EXPECT_EQ(ORV::CCtrlBase(form->handle).GetChildCount(), 0);
}

TEST_F(EditTest, EditTextAndDefaultText) {
    ORV::CEditGraphic edit = Wrap(firstGraphic);
    const ORV::ORVJSObject none;
    edit.SetShowDefaultText(none, true);
    edit.SetDefaultText(none, ORV::StrWrapper("hint"));
    edit.SetFontColorByState(none, 0, ORV::Color(255, 0, 0, 255));
    EXPECT_EQ(edit.GetText(none).ToStdString(), "");
    orvengine::RecordRenderCalls(true);
    orvengine::ClearRenderLog();
    orvengine::SnapshotPixel(handle, 0, 0);
    std::vector<std::string> log = orvengine::RenderLog();
    orvengine::RecordRenderCalls(false);
    EXPECT_NE(std::find(log.begin(), log.end(), "Text area=Field text=hint"), log.end());
    edit.SetText(none, ORV::StrWrapper("value"));
    EXPECT_EQ(ORV::CJsCppAPIs::GetEditText(edit.GetEditORVObj(none)).ToStdString(), "value");
    EXPECT_EQ(ORV::CJsCppAPIs::GetEditText(CORVValue(first->handle)).ToStdString(), "");  // not an edit
    EXPECT_EQ(edit.GetFontColorByState(none, 0), ORV::Color(255, 0, 0, 255));
    edit.SetBorderTypeByState(none, 1, 2);
    EXPECT_EQ(edit.GetBorderTypeByState(none, 1), 2);
    EXPECT_EQ(edit.GetBorderTypeByState(none, 3), 0);  // state 3 keeps its own (it is drawn as 1)
}

// ---- per-state looks ----

constexpr int kUnknownStates[] = {-1, 5, 99, INT_MIN};

// Each per-state setter with its getter: every state 0 to 4 reads back what was written to it
// (3 included), and a number that is no state changes none of them and reads the neutral value.
TEST_F(EditTest, PerStateLooksReadBackByStateAndUnknownStatesChangeNothing) {
    const ORV::ORVJSObject none;
    ORV::CEditGraphic edit = Wrap(firstGraphic);
    // Each accessor writes a value made from a seed and reads it back as text.
    struct Accessor {
        const char* name;
        std::function<void(int state, int seed)> write;
        std::function<std::string(int state)> read;
        std::function<std::string(int seed)> value;
        std::string neutral;
    };
    auto colour = [](int seed) { return ORV::Color(0xff000000u | static_cast<uint32_t>(seed * 0x010203)); };
    auto text = [](ORV::Color c) { return std::to_string(c.ToORVColor()); };
    auto number = [](int base) { return [base](int seed) { return std::to_string(base + seed); }; };
    auto lineType = [](int seed) { return seed % 3; };  // 0 solid, 1 dash, 2 dot
    auto family = [](int seed) { return "F" + std::to_string(seed); };
    const std::vector<Accessor> accessors{
        {"FontSize", [&](int s, int seed) { edit.SetFontSizeByState(none, s, 10 + seed); },
         [&](int s) { return std::to_string(edit.GetFontSizeByState(none, s)); }, number(10), "0"},
        {"FontColor", [&](int s, int seed) { edit.SetFontColorByState(none, s, colour(seed)); },
         [&](int s) { return text(edit.GetFontColorByState(none, s)); }, [&](int seed) { return text(colour(seed)); }, "0"},
        {"FontFamily", [&](int s, int seed) { edit.SetFontFamilyByState(none, s, ORV::StrWrapper(family(seed))); },
         [&](int s) { return edit.GetFontFamilyByState(none, s).ToStdString(); }, family, ""},
        {"BorderColor", [&](int s, int seed) { edit.SetBorderColorByState(none, s, colour(seed)); },
         [&](int s) { return text(edit.GetBorderColorByState(none, s)); }, [&](int seed) { return text(colour(seed)); }, "0"},
        {"BorderSize", [&](int s, int seed) { edit.SetBorderSizeByState(none, s, 20 + seed); },
         [&](int s) { return std::to_string(edit.GetBorderSizeByState(none, s)); }, number(20), "0"},
        {"BorderType", [&](int s, int seed) { edit.SetBorderTypeByState(none, s, lineType(seed)); },
         [&](int s) { return std::to_string(edit.GetBorderTypeByState(none, s)); },
         [&](int seed) { return std::to_string(lineType(seed)); }, "0"},
    };
    // State s gets seed s + 1: neighbouring states, and states 1 and 3, differ in every value.
    for (const Accessor& a : accessors) {
        SCOPED_TRACE(a.name);
        for (int state = 0; state < 5; ++state) a.write(state, state + 1);
        for (int state = 0; state < 5; ++state) EXPECT_EQ(a.read(state), a.value(state + 1)) << "state " << state;
        for (int unknown : kUnknownStates) {
            a.write(unknown, 9);
            EXPECT_EQ(a.read(unknown), a.neutral) << "state " << unknown;
        }
        for (int state = 0; state < 5; ++state) EXPECT_EQ(a.read(state), a.value(state + 1)) << "state " << state;
    }
}

// The per-state setters without a getter: given a number that is no state, the text is drawn
// where it was; given the normal state, it moves.
TEST_F(EditTest, PlacementSettersWithAnUnknownStateLeaveTheTextWhereItIs) {
    const ORV::ORVJSObject none;
    ORV::CEditGraphic edit = Wrap(firstGraphic);
    edit.SetText(none, ORV::StrWrapper("WWW"));
    // The top-left corner of what is drawn inside the first edit.
    auto inkCorner = [&] {
        int left = INT_MAX, top = INT_MAX;
        for (int y = 10; y < 40; ++y)
            for (int x = 10; x < 210; ++x)
                if (orvengine::SnapshotPixel(handle, x, y) != 0) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                }
        return std::pair{left, top};
    };
    const auto where = inkCorner();
    ASSERT_NE(where.first, INT_MAX);
    const std::vector<std::pair<const char*, std::function<void(int)>>> setters{
        {"HorAlign", [&](int s) { edit.SetFontHorAlignStrByState(none, s, ORV::StrWrapper("right")); }},
        {"VerAlign", [&](int s) { edit.SetFontVerAlignStrByState(none, s, ORV::StrWrapper("top")); }},
        {"HorOffset", [&](int s) { edit.SetFontHorOffsetByState(none, s, 40); }},
        {"VerOffset", [&](int s) { edit.SetFontVerOffsetByState(none, s, 5); }},
    };
    for (const auto& [name, set] : setters) {
        SCOPED_TRACE(name);
        for (int unknown : kUnknownStates) set(unknown);
        EXPECT_EQ(inkCorner(), where);
    }
    for (const auto& [name, set] : setters) set(orvengine::kEditNormalState);
    EXPECT_NE(inkCorner(), where);
}

// ---- geometry at the ends of the 32-bit range ----

// Insets as large as a 32-bit value leave the text no room: nothing of it is drawn, and a press
// still places the caret, focused or not.
TEST_F(EditTest, HugeInsetsLeaveTheTextNoRoom) {
    for (const char* inset : {"borderLeft", "borderTop", "borderRight", "borderBottom"}) {
        SCOPED_TRACE(inset);
        for (Graphic* graphic : {firstGraphic, secondGraphic}) graphic->SetAttr(inset, CORVValue(INT_MAX));
        Wrap(firstGraphic).SetText(ORV::ORVJSObject(), ORV::StrWrapper("abc"));
        Wrap(secondGraphic).SetText(ORV::ORVJSObject(), ORV::StrWrapper("abc"));
        Click(100, 25);  // focuses the first: drawn focused, the second not
        for (int y = 10; y < 80; ++y)
            for (int x = 10; x < 210; ++x) ASSERT_EQ(orvengine::SnapshotPixel(handle, x, y), 0u) << x << "," << y;
        EXPECT_LE(orvengine::EditCaret(firstGraphic->handle).caret, 3);
        for (Graphic* graphic : {firstGraphic, secondGraphic}) graphic->SetAttr(inset, CORVValue(2));
        Click(250, 90);
    }
}

// A press far from where the text starts (an edit 2^30 px wide ending in the window, or a text
// moved that far by its offset) puts the caret at the nearer end of the text.
TEST_F(EditTest, APressFarFromTheTextPutsTheCaretAtItsNearEnd) {
    const ORV::ORVJSObject none;
    const struct {
        Rect rect;
        int horOffset;
        int caret;
    } cases[] = {
        {Rect(210 - (1 << 30), 10, 210, 40), 0, 8},  // the text starts 2^30 px to the left
        {Rect(10, 10, 210, 40), INT_MAX, 0},          // the text starts 2^31 px to the right
        {Rect(10, 10, 210, 40), INT_MIN, 8},          // and 2^31 px to the left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "left " << c.rect.left << ", offset " << c.horOffset);
        Click(250, 90);  // unfocused, not scrolled
        firstGraphic->WriteEdit().scroll = 0;
        first->rect = c.rect;
        for (Area* area : {first->areas[0], firstGraphic->area}) area->SetRect(c.rect);
        ORV::CEditGraphic edit = Wrap(firstGraphic);
        edit.SetFontHorOffsetByState(none, orvengine::kEditFocusState, c.horOffset);
        edit.SetText(none, ORV::StrWrapper("abcdefgh"));
        orvengine::SnapshotPixel(handle, 0, 0);
        Click(100, 25);
        ASSERT_EQ(orvengine::FocusedEditOf(handle), firstGraphic->handle);
        EXPECT_EQ(orvengine::EditCaret(firstGraphic->handle).caret, c.caret);
        orvengine::SnapshotPixel(handle, 0, 0);  // drawn focused, scrolled to show the caret
        // Dragging from where the press was selects nothing more.
        firstGraphic->WriteEdit().scroll = 0;
        orvengine::InjectMouseDown(handle, 100, 25);
        orvengine::InjectMouseMove(handle, 150, 25);
        orvengine::InjectMouseUp(handle, 150, 25);
        const orvengine::EditCaretInfo info = orvengine::EditCaret(firstGraphic->handle);
        EXPECT_EQ(info.selectionStart, c.caret);
        EXPECT_EQ(info.selectionEnd, c.caret);
    }
}

// A focused text wider than its room and moved by its offset to the end of the 32-bit range,
// its caret at its end: the scrolling that keeps the caret visible (as far as 32 bits go) brings
// the text back into the room.
TEST_F(EditTest, AFocusedTextMovedToTheRangesEndScrollsIntoView) {
    const ORV::ORVJSObject none;
    ORV::CEditGraphic edit = Wrap(firstGraphic);
    edit.SetFontHorOffsetByState(none, orvengine::kEditFocusState, INT_MAX);
    edit.SetText(none, ORV::StrWrapper(std::string(40, 'W')));
    edit.SetFocus(none);
    int inkLeft = INT_MAX;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 210; ++x)
            if (orvengine::SnapshotPixel(handle, x, y) != 0) inkLeft = std::min(inkLeft, x);
    EXPECT_LE(inkLeft, 20);
    // A press near the room's right end lands among the characters drawn there.
    Click(205, 25);
    EXPECT_GT(orvengine::EditCaret(firstGraphic->handle).caret, 10);
    EXPECT_LT(orvengine::EditCaret(firstGraphic->handle).caret, 40);
}

// ---- looks ----

TEST_F(EditTest, FocusedAndDefaultTextLooksMatchTheirReferences) {
    const ORV::ORVJSObject none;
    for (Graphic* graphic : {firstGraphic, secondGraphic}) {
        ORV::CEditGraphic edit = Wrap(graphic);
        edit.SetDrawColor(none, true);
        for (int state = 0; state < 5; ++state) {
            edit.SetBorderColorByState(none, state, ORV::Color(0x60, 0x70, 0x80, 0xff));
            edit.SetBorderSizeByState(none, state, 1);
        }
        edit.SetBorderColorByState(none, 4, ORV::Color(0x20, 0x60, 0xd0, 0xff));
        edit.SetBorderTypeByState(none, 0, 1);  // the default-text look has a dashed border
        edit.SetFontColorByState(none, 0, ORV::Color(0x90, 0x90, 0x90, 0xff));
        edit.SetShowDefaultText(none, true);
        edit.SetDefaultText(none, ORV::StrWrapper("Type here"));
    }
    FocusFirst();
    Type(u"selected text");
    for (int i = 0; i < 4; ++i) {
        orvengine::InjectKeyDown(handle, VK_SHIFT);
        Key(VK_LEFT);
        orvengine::InjectKeyUp(handle, VK_SHIFT);
    }
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::filesystem::path snapshot = std::filesystem::path(ORV_SNAPSHOT_DIR) / "edit_focus_and_default.png";
    ASSERT_TRUE(orvengine::WriteSnapshot(handle, snapshot.c_str()));
    snapshottest::ExpectMatchesReference(snapshot,
                                         std::filesystem::path(ORV_REFERENCE_DIR) / "edit_focus_and_default.png");
}

}  // namespace
