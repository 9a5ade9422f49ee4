// Elements in a page: names and numbers, their page objects (control pages from the
// control-page folder, recording objects otherwise), stored property scripts, rebuilding after
// a page load, layouts, rectangles, parents, engine names and fusion flags.
#include <cstdint>
#include <string>

#include "WeqTestSupport.h"

namespace {

using weq::inspect::Elements;
using weq::inspect::RecordedCall;

class WeqElementsTest : public weqtest::WeqTest {
protected:
    void SetUp() override {
        WeqTest::SetUp();
        m_id = NewWEQWindowID();
    }

    // Adds an element the way the browser window control does; returns its name.
    std::string Add(const std::string& type, const std::string& parent = "", int widthValue = 0) {
        WEQLayout layout = WEQ_Layout_CreateNull();
        WEQ_Layout_SetWidthValue(layout, widthValue);
        const int number = AddWEQCtrl(m_id, type.c_str(), parent.c_str(), layout);
        WEQ_Layout_Delete(layout);
        return type + std::to_string(number);
    }

    std::vector<RecordedCall> Calls(const std::string& name) {
        const auto calls = weq::inspect::RecordedCalls(m_id, name);
        EXPECT_TRUE(calls.has_value()) << name;
        return calls.value_or(std::vector<RecordedCall>());
    }

    int m_id = -1;
};

TEST_F(WeqElementsTest, NamesAreTheTypeAndANumberPerType) {
    EXPECT_EQ(Add("WEQLabel"), "WEQLabel1");
    EXPECT_EQ(Add("WEQLabel"), "WEQLabel2");
    EXPECT_EQ(Add("WEQGaugeSimple"), "WEQGaugeSimple1");
    ASSERT_TRUE(RemoveWEQCtrl(m_id, "WEQLabel2"));
    EXPECT_EQ(Add("WEQLabel"), "WEQLabel3");  // numbers are not reused
    // Another window numbers on its own.
    const int other = NewWEQWindowID();
    EXPECT_EQ(AddWEQCtrl(other, "WEQLabel", "", 0), 1);
    // A type must be an identifier: it names files and page globals.
    for (const char* bad : {"", "../x", "WEQ Label", "1abc"}) EXPECT_EQ(AddWEQCtrl(m_id, bad, "", 0), -1) << bad;
    EXPECT_EQ(AddWEQCtrl(m_id, nullptr, "", 0), -1);
    const auto elements = Elements(m_id);
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].name, "WEQLabel1");
    EXPECT_EQ(elements[2].name, "WEQLabel3");
}

TEST_F(WeqElementsTest, RecordingObjectsKeepEveryCall) {
    const std::string name = Add("WEQLabel");
    // The shapes the browser-drawn controls send.
    ExecuteJavaScript(m_id, "WEQLabel1.SetText(\"a\\\"b\");", false, nullptr);
    ExecuteJavaScript(m_id, "WEQLabel1.InsertItem(3,\"x\",1,0.00);", false, nullptr);
    ExecuteJavaScript(m_id, "var arrData = [];arrData.push(\"1\");arrData.push(\"2\");WEQLabel1.SetData(arrData);",
                      false, nullptr);
    ExecuteJavaScript(m_id, "WEQLabel1.Clear();", false, nullptr);
    const auto calls = Calls(name);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "SetText");
    EXPECT_EQ(calls[0].argsJson, "[\"a\\\"b\"]");
    EXPECT_EQ(calls[1].argsJson, "[3,\"x\",1,0]");
    EXPECT_EQ(calls[2].argsJson, "[[\"1\",\"2\"]]");
    EXPECT_EQ(calls[3].method, "Clear");
    EXPECT_EQ(calls[3].argsJson, "[]");
    // From the page: the same list, and the name.
    EXPECT_EQ(Eval(m_id, "WEQLabel1.weqCalls.length + ' ' + WEQLabel1.weqCalls[0].method + ' ' + WEQLabel1.weqName"),
              "4 SetText WEQLabel1");
    EXPECT_EQ(Eval(m_id, "String(WEQLabel1)"), "[WEQ element WEQLabel1]");
}

TEST_F(WeqElementsTest, RecordingObjectsAnswerWhatTheyAreTold) {
    Add("WEQLabel");
    WEQValue value = WEQ_Value_CreateNull();
    ExecuteJavaScript(m_id, "WEQLabel1.GetText();", true, &value);
    EXPECT_EQ(WEQ_Value_GetWString(value), nullptr);  // no answer set: null, which a text getter reads as ""
    ExecuteJavaScript(m_id, "WEQLabel1.weqResults.GetText = '答案'; WEQLabel1.weqResults.IsDrawColor = true;", false,
                      nullptr);
    ExecuteJavaScript(m_id, "WEQLabel1.GetText();", true, &value);
    EXPECT_EQ(std::u16string(WEQ_Value_GetWString(value)), u"答案");
    ExecuteJavaScript(m_id, "WEQLabel1.IsDrawColor();", true, &value);
    EXPECT_TRUE(WEQ_Value_GetBool(value));
    WEQ_Value_DeleteValue(value);
}

TEST_F(WeqElementsTest, ControlPagesBuildTheObjectsOfTheirType) {
    WriteFile("ctrls/WEQLabel/WEQLabel.js",
              "function WEQLabel(name, parent) { this.name = name; this.parent = parent; this.text = ''; }\n"
              "WEQLabel.prototype.SetText = function (t) { this.text = t; };\n"
              "WEQLabel.prototype.GetText = function () { return this.text; };\n"
              "var labelPageRuns = (typeof labelPageRuns === 'number' ? labelPageRuns : 0) + 1;\n");
    WriteFile("ctrls/WEQBroken/WEQBroken.js", "function WEQBroken() { throw new Error('cannot build'); }");
    SetWEQCtrlDir((Folder() / "ctrls").string().c_str());
    Add("WEQForm");
    Add("WEQLabel", "WEQForm1");
    Add("WEQLabel");
    Add("WEQBroken");
    ExecuteJavaScript(m_id, "WEQLabel1.SetText('hello');", false, nullptr);
    EXPECT_EQ(Eval(m_id, "WEQLabel1.GetText()"), "hello");
    EXPECT_EQ(Eval(m_id, "WEQLabel1.name + '|' + WEQLabel1.parent + '|' + WEQLabel2.parent"), "WEQLabel1|WEQForm1|");
    EXPECT_EQ(Eval(m_id, "labelPageRuns"), "1");  // a control page runs once per page
    const auto elements = Elements(m_id);
    EXPECT_EQ(elements[0].object, "recorder");  // no control page for WEQForm
    EXPECT_EQ(elements[1].object, "page");
    EXPECT_NE(elements[3].object.find("cannot build"), std::string::npos) << elements[3].object;
    EXPECT_FALSE(weq::inspect::RecordedCalls(m_id, "WEQLabel1").has_value());
    EXPECT_TRUE(weq::inspect::RecordedCalls(m_id, "WEQBroken1").has_value());  // fell back to recording
}

TEST_F(WeqElementsTest, StoredPropertyScriptsRunWhenAsked) {
    const std::string name = Add("WEQLabel");
    const std::string replay = "    WEQLabel1.SetText('abc');\n    WEQLabel1.SetAutoReturn(true);\n";
    EXPECT_TRUE(SetCtrlPropsByName(m_id, name.c_str(), replay.c_str()));
    EXPECT_TRUE(Calls(name).empty());  // stored, not run
    EXPECT_TRUE(ExcuteCtrlPropsByName(m_id, name.c_str()));
    ASSERT_EQ(Calls(name).size(), 2u);
    EXPECT_EQ(Calls(name)[1].method, "SetAutoReturn");
    // A new script replaces the old one; an empty one is stored too.
    SetCtrlPropsByName(m_id, name.c_str(), "");
    EXPECT_TRUE(ExcuteCtrlPropsByName(m_id, name.c_str()));
    EXPECT_EQ(Calls(name).size(), 2u);
    EXPECT_EQ(Elements(m_id)[0].propsScript, "");
    // The replay's single-quoted literals reach the page exactly.
    SetCtrlPropsByName(m_id, name.c_str(), "    WEQLabel1.SetText('it\\'s \\\\ \\r\\n \\u2028 中\xF0\x9F\x98\x80');\n");
    ExcuteCtrlPropsByName(m_id, name.c_str());
    EXPECT_EQ(Eval(m_id, "WEQLabel1.weqCalls[2].args[0] === 'it\\'s \\\\ \\r\\n \\u2028 \\u4e2d\\uD83D\\uDE00'"),
              "true");
    EXPECT_FALSE(SetCtrlPropsByName(m_id, "WEQLabel9", "x"));
    EXPECT_FALSE(ExcuteCtrlPropsByName(m_id, "WEQLabel9"));
}

TEST_F(WeqElementsTest, ReloadingRebuildsObjectsAndRunsTheStoredScripts) {
    const std::string label = Add("WEQLabel");
    const std::string form = Add("WEQForm");
    SetCtrlPropsByName(m_id, label.c_str(), "WEQLabel1.SetText('x');");
    ExcuteCtrlPropsByName(m_id, label.c_str());
    ExecuteJavaScript(m_id, "WEQLabel1.Other();", false, nullptr);
    EXPECT_TRUE(ReloadWEQCtrls(m_id));
    auto calls = Calls(label);
    ASSERT_EQ(calls.size(), 1u);  // a new object, with the replay only
    EXPECT_EQ(calls[0].method, "SetText");
    EXPECT_TRUE(Calls(form).empty());

    // A page load keeps the elements: their objects come after the page's scripts.
    const std::string page = WriteFile("index.html", "<script>var seenAtLoad = typeof WEQLabel1;</script>");
    ASSERT_TRUE(LoadURL(m_id, page.c_str()));
    EXPECT_EQ(Eval(m_id, "seenAtLoad"), "undefined");
    calls = Calls(label);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].argsJson, "[\"x\"]");
}

TEST_F(WeqElementsTest, PageScriptsMayDefineTheTypes) {
    const std::string page = WriteFile("index.html",
                                       "<script>function WEQTab(name) { this.id = name; }"
                                       "WEQTab.prototype.Count = function () { return 3; };</script>");
    Add("WEQTab");
    ASSERT_TRUE(LoadURL(m_id, page.c_str()));
    EXPECT_EQ(Eval(m_id, "WEQTab1.Count()"), "3");
    EXPECT_EQ(Elements(m_id)[0].object, "page");
}

TEST_F(WeqElementsTest, RemovingAnElementRemovesItsObjectAndStyle) {
    const std::string name = Add("WEQLabel");
    ExecuteJavaScript(m_id, "$('#WEQLabel1').css('display', 'none');", false, nullptr);
    EXPECT_TRUE(RemoveWEQCtrl(m_id, name.c_str()));
    EXPECT_EQ(Eval(m_id, "typeof WEQLabel1"), "undefined");
    EXPECT_TRUE(weq::inspect::Style(m_id, name).empty());
    EXPECT_TRUE(Elements(m_id).empty());
    EXPECT_FALSE(RemoveWEQCtrl(m_id, name.c_str()));
    EXPECT_FALSE(RemoveWEQCtrl(m_id, ""));
    EXPECT_FALSE(RemoveWEQCtrl(m_id, nullptr));
}

TEST_F(WeqElementsTest, LayoutsParentsNamesAndFusion) {
    const std::string form = Add("WEQForm", "", 100);
    const std::string label = Add("WEQLabel", form, 40);
    EXPECT_TRUE(SetWEQCtrlParentORVName(m_id, label.c_str(), "ORVWEQForm_1"));
    EXPECT_TRUE(SetWEQCtrlORVName(m_id, "ORVWEQLabel_1", label.c_str()));  // engine name first
    EXPECT_TRUE(SetWEQCtrlFusionChild(m_id, label.c_str(), true));
    EXPECT_TRUE(SetWEQCtrlParent(m_id, label.c_str(), ""));

    // The element's layout belongs to the library; callers copy into it.
    const WEQLayout layout = GetWEQCtrlLayout(m_id, label.c_str());
    EXPECT_EQ(WEQ_Layout_GetWidthValue(layout), 40);
    WEQLayout replacement = WEQ_Layout_CreateNull();
    WEQ_Layout_SetHeightValue(replacement, 77);
    EXPECT_TRUE(WEQ_Layout_FromAnother(layout, replacement));
    WEQ_Layout_Delete(replacement);
    EXPECT_EQ(GetWEQCtrlLayout(m_id, "WEQLabel9"), 0u);

    const auto elements = Elements(m_id);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].layout.widthValue, 100);
    EXPECT_EQ(elements[1].parent, "");
    EXPECT_EQ(elements[1].layout.widthValue, 0);
    EXPECT_EQ(elements[1].layout.heightValue, 77);
    EXPECT_EQ(elements[1].parentEngineName, "ORVWEQForm_1");
    EXPECT_EQ(elements[1].engineName, "ORVWEQLabel_1");
    EXPECT_TRUE(elements[1].fusionChild);
    EXPECT_FALSE(elements[0].fusionChild);
    EXPECT_FALSE(SetWEQCtrlFusionChild(m_id, "WEQLabel9", true));
}

TEST_F(WeqElementsTest, RectanglesAndResizing) {
    CWEQRect place(WEQ_Rect_Create(100, 50, 500, 450));
    WEQRect tiny = WEQ_Rect_Create(0, 0, 10, 10);
    CreateWEQWidget(m_id, tiny, nullptr, true, false, 0, true);
    WEQ_Rect_Delete(tiny);
    WEQWindow window = GetWEQWindowFromId(m_id);
    MoveWEQWindow(window, 100, 50, 400, 400);
    const std::string form = Add("WEQForm");
    const std::string label = Add("WEQLabel", form);

    // The plug-in's resize step: compare with a copy of the element's rectangle, set, resize.
    CWEQRect own(WEQ_Rect_Create(110, 60, 310, 260));
    CWEQRect current(WEQ_Rect_CreateByAnother(GetWEQCtrlRect(m_id, form.c_str())));
    EXPECT_FALSE(WEQ_Rect_EqualAnother(own.Get(), current.Get()));
    EXPECT_TRUE(SetWEQCtrlRect(m_id, form.c_str(), own));
    EXPECT_TRUE(ResizeWEQCtrlByName(window, form.c_str()));
    EXPECT_TRUE(WEQ_Rect_EqualAnother(own.Get(), GetWEQCtrlRect(m_id, form.c_str())));
    CWEQRect labelRect(WEQ_Rect_Create(120, 80, 170, 100));
    SetWEQCtrlRect(m_id, label.c_str(), labelRect);
    ResizeWEQCtrlByName(window, label.c_str());

    using Style = std::vector<std::pair<std::string, std::string>>;
    // Relative to the window, and to the parent element.
    EXPECT_EQ(weq::inspect::Style(m_id, form),
              (Style{{"left", "10px"}, {"top", "10px"}, {"width", "200px"}, {"height", "200px"}}));
    EXPECT_EQ(weq::inspect::Style(m_id, label),
              (Style{{"left", "10px"}, {"top", "20px"}, {"width", "50px"}, {"height", "20px"}}));
    const auto elements = Elements(m_id);
    EXPECT_TRUE(elements[0].hasRect);
    EXPECT_EQ(elements[0].rect.right, 310);

    // An element that has no rectangle yet, or none at all, changes nothing.
    const std::string other = Add("WEQLabel");
    EXPECT_FALSE(ResizeWEQCtrlByName(window, other.c_str()));
    EXPECT_FALSE(SetWEQCtrlRect(m_id, "WEQLabel9", own));
    EXPECT_EQ(GetWEQCtrlRect(m_id, "WEQLabel9"), 0u);

    // The window's own rectangle belongs to the library too.
    const WEQRect windowRect = GetWEQWindowRect(m_id);
    EXPECT_EQ(WEQ_Rect_GetLeft(windowRect), 100);
    EXPECT_EQ(WEQ_Rect_GetBottom(windowRect), 450);
}

// Rectangles that span the int range: the differences are computed in 64 bits and clamped.
TEST_F(WeqElementsTest, ExtremeRectanglesAreClampedNotWrapped) {
    CWEQRect tiny(WEQ_Rect_Create(0, 0, 10, 10));
    CreateWEQWidget(m_id, tiny.Get(), nullptr, true, false, 0, true);
    WEQWindow window = GetWEQWindowFromId(m_id);
    MoveWEQWindow(window, 100, -50, 10, 10);
    const std::string parent = Add("WEQForm");
    const std::string child = Add("WEQLabel", parent);
    CWEQRect whole(WEQ_Rect_Create(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX));
    SetWEQCtrlRect(m_id, parent.c_str(), whole);
    EXPECT_TRUE(ResizeWEQCtrlByName(window, parent.c_str()));
    CWEQRect far(WEQ_Rect_Create(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX));
    SetWEQCtrlRect(m_id, child.c_str(), far);
    EXPECT_TRUE(ResizeWEQCtrlByName(window, child.c_str()));

    using Style = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(weq::inspect::Style(m_id, parent), (Style{{"left", "-2147483648px"},
                                                        {"top", "-2147483598px"},
                                                        {"width", "2147483647px"},
                                                        {"height", "2147483647px"}}));
    EXPECT_EQ(weq::inspect::Style(m_id, child),
              (Style{{"left", "2147483647px"}, {"top", "2147483647px"}, {"width", "0px"}, {"height", "0px"}}));

    // The window's own rectangle: a widget made from a rectangle spanning the range, and a window
    // moved to the end of it.
    const int wide = NewWEQWindowID();
    CWEQRect span(WEQ_Rect_Create(INT32_MIN, 0, INT32_MAX, 10));
    EXPECT_TRUE(CreateWEQWidget(wide, span.Get(), nullptr, true, false, 0, true));
    EXPECT_EQ(weq::inspect::Window(wide).width, 8192);
    MoveWEQWindow(GetWEQWindowFromId(wide), INT32_MAX, INT32_MAX, 100, 100);
    EXPECT_EQ(WEQ_Rect_GetRight(GetWEQWindowRect(wide)), INT32_MAX);
    EXPECT_EQ(WEQ_Rect_GetBottom(GetWEQWindowRect(wide)), INT32_MAX);
}

TEST_F(WeqElementsTest, ElementsAddedBeforeTheWidgetLiveOn) {
    // A browser-drawn child can finish before its window: the element and its replay come
    // first, then the widget and ReloadWEQCtrls.
    const std::string label = Add("WEQLabel");
    SetCtrlPropsByName(m_id, label.c_str(), "WEQLabel1.SetText('early');");
    ExcuteCtrlPropsByName(m_id, label.c_str());
    CWEQRect rect(WEQ_Rect_Create(0, 0, 10, 10));
    EXPECT_TRUE(CreateWEQWidget(m_id, rect.Get(), nullptr, true, false, 0, true));
    EXPECT_FALSE(CreateWEQWidget(m_id, rect.Get(), nullptr, true, false, 0, true));
    EXPECT_TRUE(ReloadWEQCtrls(m_id));
    ASSERT_EQ(Calls(label).size(), 1u);
    EXPECT_EQ(Calls(label)[0].argsJson, "[\"early\"]");
}

}  // namespace
