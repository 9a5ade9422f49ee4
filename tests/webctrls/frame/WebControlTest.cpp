// A browser-drawn control (the test plug-in's CORVWEQProbe) inside browser window controls:
// creation as a page element, method calls that reach the page exactly, results read from the
// page, visibility, fusion and resize; and the same control outside any browser window.
#include <functional>

#include "WebTestSupport.h"

namespace {

using webtest::PageCall;
using webtest::Texts;
using webtest::WebTest;

using Json = nlohmann::json;

// Texts that must reach the page exactly: quotes, backslashes, line breaks, the script engine's
// line separators, code that would run, Chinese and a character beyond U+FFFF.
const char* const kExactTexts[] = {
    "ab",
    "a\"b",
    "it's",
    "C:\\images\\a.png",
    "line\r\nnext\nlast\r",
    "a\xE2\x80\xA8" "b\xE2\x80\xA9" "c",
    "\");alert('x');//",
    "\\\"\\'",
    "汉字 \"引号\" 和 '撇号'",
    "\xF0\x9F\x98\x80",
    "",
};

// Gives each test one browser window holding one probe, whose record of calls starts empty. Tests
// that need a second control build it themselves and read its calls by its own element name.
class WebControlTest : public WebTest {
protected:
    // The order matters: the window must exist before it can be the probe's parent, and the
    // element name is read once the probe is made. Clearing last drops whatever the creation
    // itself called, so tests count just their own calls.
    void SetUp() override {
        WebTest::SetUp();
        web = AddWebWindow();
        probe = AddProbe(web);
        id = IdOf(web);
        element = ElementOf(probe);
        ClearCalls(id, element);
    }

    // Makes a fresh wrapper on each call; the wrappers stand for the same control, so state set
    // through one is seen through the next.
    CORVWEQProbe Self() { return Probe(probe); }
    // Hides the base class's Calls with two parameters, so a test that asks for another element
    // has to write WebTest::Calls.
    std::vector<PageCall> Calls() { return WebTest::Calls(id, element); }

    ORV::ORVJSObject web, probe;
    // Starts at -1, the number a control outside any browser window reports, so a failed set-up
    // cannot look like a real window.
    int id = -1;
    std::string element;
};

TEST_F(WebControlTest, CreationAddsTheControlAsAnElementOfItsWindow) {
    EXPECT_EQ(Self().WindowId(), id);
    EXPECT_EQ(element, "WEQProbe1");
    const auto added = ElementNamed(id, element);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->type, "WEQProbe");
    // The parent here is the browser window itself, which is not an element of the page, so the
    // element parent is empty although the engine parent has a name.
    EXPECT_EQ(added->parent, "");
    EXPECT_EQ(added->engineName, "probe");
    EXPECT_EQ(added->parentEngineName, "web");
    EXPECT_FALSE(added->fusionChild);
    // Without a control page for the type, the element's object is the recorder, which the calls
    // and results in these tests rely on.
    EXPECT_EQ(added->object, "recorder");
    // All properties at their defaults: an empty replay was stored.
    EXPECT_TRUE(added->hasPropsScript);
    EXPECT_EQ(added->propsScript, "");
    // The element has the control's rectangle.
    const ORV::Rect rect = ORV::CObjectBase().GetRect(probe);
    EXPECT_TRUE(added->hasRect);
    // Copied into vectors so the comparison covers the four edges at once and a failure prints
    // them together.
    EXPECT_EQ(std::vector<int>({added->rect.left, added->rect.top, added->rect.right, added->rect.bottom}),
              std::vector<int>({rect.left, rect.top, rect.right, rect.bottom}));
    // The page gets position and size rather than edges: a rectangle from 0,0 to 120,80 becomes
    // width 120px and height 80px.
    EXPECT_EQ(weq::inspect::Style(id, element),
              (std::vector<std::pair<std::string, std::string>>{
                  {"left", "0px"}, {"top", "0px"}, {"width", "120px"}, {"height", "80px"}}));
}

TEST_F(WebControlTest, ASecondFinishCreateAddsNoSecondElement) {
    // Finishing is repeated by both routes, the direct method and the script function, and neither
    // may add an element or change the name given at creation.
    ObjectOf(probe)->OnFinishCreate();
    CallScript(probe, "OnFinishCreate");
    EXPECT_EQ(weq::inspect::Elements(id).size(), 1u);
    EXPECT_EQ(ElementOf(probe), "WEQProbe1");
}

TEST_F(WebControlTest, ElementOfABrowserDrawnParentIsTheParentElement) {
    const ORV::ORVJSObject child = AddProbe(probe, "child");
    const auto added = ElementNamed(id, ElementOf(child));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->name, "WEQProbe2");
    EXPECT_EQ(added->parent, "WEQProbe1");
    EXPECT_EQ(added->parentEngineName, "probe");
}

// One row: a call on the wrapper and what the page must have received for it, with the arguments
// as JSON values, after the script text has been run.
struct CallCase {
    const char* name;
    std::function<void(CORVWEQProbe&)> call;
    PageCall received;
};

TEST_F(WebControlTest, MethodCallsReachThePageExactly) {
    // Set before the table runs because the image path rows, SetIcon and SetSeries, expect this
    // folder in front of the file name.
    SetWEQCtrlImagePath("D:/img");
    const ORV::ORVArray numbers = [] {
        ORV::ORVArray array;
        array.push_back(CORVValue(1));
        array.push_back(CORVValue(2));
        return array;
    }();
    // Expected values are what the script's literals become in the page: 0.004 is written as 0.00
    // and arrives as 0, and true arrives as the number 1. In the array rows the outer JSON list is
    // the argument list and the inner one the array, so an empty array is one argument, not none.
    const CallCase cases[] = {
        {"int", [](auto& p) { p.SetCount(-7); }, {"SetCount", {-7}}},
        {"true", [](auto& p) { p.SetEnabled(true); }, {"SetEnabled", {1}}},
        {"false", [](auto& p) { p.SetEnabled(false); }, {"SetEnabled", {0}}},
        {"double rounded to two decimals", [](auto& p) { p.SetRatio(0.004); }, {"SetRatio", {0}}},
        {"double", [](auto& p) { p.SetRatio(2.5); }, {"SetRatio", {2.5}}},
        {"image path", [](auto& p) { p.SetIcon(ORV::StrWrapper("a.png")); }, {"SetIcon", {"D:/img/a.png"}}},
        {"array of numbers as strings", [&](auto& p) { p.SetItems(numbers); }, {"SetItems", Json::parse(R"([["1","2"]])")}},
        {"array of texts", [](auto& p) { p.SetItems(Texts({"a'b", "c\"d", "汉"})); },
         {"SetItems", Json::parse(R"([["a'b","c\"d","汉"]])")}},
        {"empty array", [](auto& p) { p.SetItems(ORV::ORVArray()); }, {"SetItems", Json::parse("[[]]")}},
        {"two arrays", [](auto& p) { p.SetMatrix(Texts({"r"}), Texts({"c1", "c2"})); },
         {"SetMatrix", Json::parse(R"([["r"],["c1","c2"]])")}},
        {"five arguments",
         [](auto& p) { p.SetSeries(ORV::StrWrapper("销量"), 3, true, 0.5, ORV::StrWrapper("i.png")); },
         {"SetSeries", Json::parse(R"(["销量",3,1,0.5,"D:/img/i.png"])")}},
        {"no arguments", [](auto& p) { p.Refresh(); }, {"Refresh", Json::array()}},
        {"void method named like a getter", [](auto& p) { p.GetLater(); }, {"GetLater", Json::array()}},
    };
    for (const CallCase& c : cases) {
        // Cleared for each row, so the record holds this row's call alone and an extra call would
        // fail the comparison.
        ClearCalls(id, element);
        // The row takes the wrapper by non-const reference, which a temporary cannot bind to,
        // hence the named variable.
        CORVWEQProbe self = Self();
        c.call(self);
        EXPECT_EQ(Calls(), std::vector<PageCall>({c.received})) << c.name;
    }
}

// Every script goes through ExecuteJavaScript with a value to receive its result, waiting only
// for a result; the value is deleted (the fixture checks for leaks).
TEST_F(WebControlTest, EveryScriptPassesAValueAndWaitsOnlyForAResult) {
    using weq::inspect::ScriptCall;
    weq::inspect::ClearScriptCalls();
    Self().SetRatio(1.5);
    Self().GetLater();
    Self().GetCount();
    ObjectOf(probe)->SetVisible(true);
    // In each expected entry the third field is the waiting flag and the fourth tells that a value
    // was passed. GetCount alone waits; GetLater returns nothing, so its name must not make it
    // wait.
    EXPECT_EQ(weq::inspect::ScriptCalls(), (std::vector<ScriptCall>{
                                               {id, "WEQProbe1.SetRatio(1.50);", false, true},
                                               {id, "WEQProbe1.GetLater();", false, true},
                                               {id, "WEQProbe1.GetCount();", true, true},
                                               {id, "$('#WEQProbe1').css({\"display\":\"block\",});", false, true},
                                           }));
}

// A Collection's setter takes the collection's elements as its parameters, when the property is
// set and at creation (the replay); an array parameter still gets the whole array.
TEST_F(WebControlTest, CollectionPropertiesCallTheirSettersWithTheElements) {
    using weq::inspect::ScriptCall;
    ORV::ORVArray size;
    size.push_back(CORVValue(30));
    size.push_back(CORVValue(20));
    weq::inspect::ClearScriptCalls();
    // The same kind of property value takes two forms: IconSize spreads 30 and 20 into two
    // parameters, while Fields is declared as an array and passed by name.
    SetProp(probe, "IconSize", CORVValue(size));
    SetProp(probe, "Fields", CORVValue(Texts({"a", "b"})));
    EXPECT_EQ(weq::inspect::ScriptCalls(),
              (std::vector<ScriptCall>{
                  {id, "WEQProbe1.SetIconSize(30,20);", false, true},
                  {id, "var arrFields = [];arrFields.push(\"a\");arrFields.push(\"b\");WEQProbe1.SetFields(arrFields);",
                   false, true},
              }));
    EXPECT_EQ(Calls(), (std::vector<PageCall>{{"SetIconSize", {30, 20}}, {"SetFields", Json::parse(R"([["a","b"]])")}}));

    // Build stops before creation is finished, so the property set next has no element to reach
    // yet. Complete then creates the element and replays the setter, which must spread the
    // elements in the same way.
    const ORV::ORVJSObject early = Build(web, "ORVWEQProbe", "early");
    SetProp(early, "IconSize", CORVValue(size));
    Complete(early);
    EXPECT_EQ(WebTest::Calls(id, ElementOf(early)), (std::vector<PageCall>{{"SetIconSize", {30, 20}}}));
}

TEST_F(WebControlTest, TextsReachThePageExactly) {
    for (const char* text : kExactTexts) {
        ClearCalls(id, element);
        Self().SetTitle(ORV::StrWrapper(text));
        Self().SetItems(Texts({text}));
        // SetTitle receives the text as its one argument, while SetItems receives one argument
        // that is an array holding the text.
        EXPECT_EQ(Calls(), (std::vector<PageCall>{{"SetTitle", {text}}, {"SetItems", {{text}}}})) << text;
    }
}

TEST_F(WebControlTest, ImagePathWithoutAFolderStartsWithASlash) {
    // The folder is changed between two calls on the same control, which shows that it is looked
    // up at each call and not kept from creation.
    SetWEQCtrlImagePath("D:/images");
    Self().SetIcon(ORV::StrWrapper("a.png"));
    SetWEQCtrlImagePath("");
    Self().SetIcon(ORV::StrWrapper("a.png"));
    EXPECT_EQ(Calls(), (std::vector<PageCall>{{"SetIcon", {"D:/images/a.png"}}, {"SetIcon", {"/a.png"}}}));
}

TEST_F(WebControlTest, SettersRunAsScriptFunctionsOfTheProperties) {
    // Setting a property from the engine side runs its setter, so the page must see the same calls
    // as from the wrapper's methods.
    SetProp(probe, "Title", CORVValue("from the editor"));
    SetProp(probe, "Count", CORVValue(12));
    EXPECT_EQ(Calls(), (std::vector<PageCall>{{"SetTitle", {"from the editor"}}, {"SetCount", {12}}}));
}

TEST_F(WebControlTest, GettersReturnWhatThePageReturns) {
    // The recorder returns what weqResults holds under the method's name, so the test plants the
    // results in the page before calling the getters.
    Eval(id, element + ".weqResults.GetTitle = '标题 \"x\"\\n'");
    Eval(id, element + ".weqResults.GetCount = -12");
    Eval(id, element + ".weqResults.IsEnabled = true");
    EXPECT_EQ(Self().GetTitle().ToStdString(), "标题 \"x\"\n");
    EXPECT_EQ(Self().GetCount(), -12);
    EXPECT_TRUE(Self().IsEnabled());
    // Nothing returned (undefined): the empty text, 0, false.
    Eval(id, "delete " + element + ".weqResults.GetTitle; " + element + ".weqResults.IsEnabled = 0");
    EXPECT_EQ(Self().GetTitle().ToStdString(), "");
    EXPECT_FALSE(Self().IsEnabled());
    // Getters are recorded like setters: three calls with planted results and two after the change
    // make five.
    EXPECT_EQ(Calls().size(), 5u);
}

// With a control page of its type, the element's object is the page's: its functions compute the
// results.
class WebControlPageTest : public WebTest {};

TEST_F(WebControlPageTest, ResultsComputedByTheControlPage) {
    // The page script lies in a folder named after the browser type, below the control path set
    // next. Its GetCount doubles the stored number, so 42 for a stored 21 can come just from the
    // page's own function.
    WriteFile("ctrls/WEQProbe/WEQProbe.js",
              "function WEQProbe(name, parent) {\n"
              "  var count = 0;\n"
              "  this.SetCount = function (n) { count = n; };\n"
              "  this.GetCount = function () { return count * 2; };\n"
              "  this.Echo = function (text) { return text; };\n"
              "}\n");
    SetWEQCtrlPath((Folder() / "ctrls").c_str());
    const ORV::ORVJSObject web = AddWebWindow();
    CORVWEQProbe probe = Probe(AddProbe(web));
    ASSERT_EQ(ElementNamed(IdOf(web), probe.ElementName().ToStdString())->object, "page");
    probe.SetCount(21);
    EXPECT_EQ(probe.GetCount(), 42);
    for (const char* text : kExactTexts) EXPECT_EQ(probe.Echo(ORV::StrWrapper(text)).ToStdString(), text);
}

TEST_F(WebControlTest, SetVisibleRunsTheVisibilityScriptAndHidesTheControl) {
    // Hides by the direct method and shows again by the script function, checking each time that
    // the engine's flag and the page's style agree.
    ObjectOf(probe)->SetVisible(false);
    EXPECT_FALSE(ORV::CCtrlBase(probe).IsVisible());
    EXPECT_EQ(Eval(id, "$('#" + element + "').css('display')"), "none");
    CallScript(probe, "SetVisible", CORVValue(true));
    EXPECT_TRUE(ORV::CCtrlBase(probe).IsVisible());
    EXPECT_EQ(Eval(id, "$('#" + element + "').css('display')"), "block");
}

TEST_F(WebControlTest, FusionFlagBeforeAndAfterCreation) {
    const ORV::ORVJSObject early = Build(web, "ORVWEQProbe", "early");
    CallScript(early, "SetFusion", CORVValue(true));
    EXPECT_TRUE(Probe(early).IsFusion());
    // The one element is the fixture's probe; the early control has none until Complete, which
    // then has to hand over the stored flag.
    EXPECT_EQ(weq::inspect::Elements(id).size(), 1u);  // stored only
    Complete(early);
    EXPECT_TRUE(ElementNamed(id, ElementOf(early))->fusionChild);
    // After creation the flag must go to the existing element at once, without another finish.
    CallScript(early, "SetFusion", CORVValue(false));
    EXPECT_FALSE(ElementNamed(id, ElementOf(early))->fusionChild);
}

TEST_F(WebControlTest, ResizeSendsTheRectangleOnlyWhenItChanged) {
    auto left = [&] { return Eval(id, "$('#" + element + "').css('left')"); };
    // Unchanged: nothing is sent, so a style written by the page stays.
    Eval(id, "$('#" + element + "').css('left', 'page')");
    CallScript(probe, "OnBgResized");
    EXPECT_EQ(left(), "page");
    ORV::CCtrlBase(probe).SetX(30);
    // The move is checked after the window's pending work has run, which carries the new position
    // to the control. Both the style, 30px, and the library's stored rectangle must follow.
    orvengine::RunWindowWork(window);
    EXPECT_EQ(left(), "30px");
    EXPECT_EQ(ElementNamed(id, element)->rect.left, 30);
}

// A wrapper default-constructed in another module (this test program) shares the plug-in's
// registration: no second definition list, and the plug-in's member-variable indices.
TEST_F(WebControlTest, AWrapperMadeInAHostUsesThePlugInsRegistration) {
    const int index = ObjectOf(probe)->GetMemberVarDefIndex();
    ASSERT_NE(index, -1);
    // Constructed with no control behind it, so the index it reports comes from the class's
    // registration and not from an object.
    CORVWEQProbe hostMade;
    EXPECT_EQ(hostMade.GetMemberVarDefIndex(), index);
    EXPECT_EQ(CORVWEQProbe::MemberVars().DefinitionIndex(), index);
    // The assignment ties the wrapper to the fixture's control; the script sent below must
    // therefore name that control's window and element.
    hostMade = ORV::CCtrlBase(probe);
    weq::inspect::ClearScriptCalls();
    hostMade.SetVisible(false);  // the base's inline code, compiled into this program
    // Stops the test if the count is wrong, since the lines below read the first entry.
    ASSERT_EQ(weq::inspect::ScriptCalls().size(), 1u);
    EXPECT_EQ(weq::inspect::ScriptCalls()[0].windowId, id);
    EXPECT_EQ(weq::inspect::ScriptCalls()[0].script, "$('#WEQProbe1').css({\"display\":\"none\",});");
}

TEST_F(WebControlTest, TypeNameDefinitionIndexAndScriptFunctions) {
    IORVCtrlPlugIn* object = ObjectOf(probe);
    EXPECT_EQ(object->GetTypeName().ToStdString(), "ORVWEQProbe");
    EXPECT_NE(object->GetMemberVarDefIndex(), -1);
    EXPECT_EQ(object->GetPreStyleType(), 0);
    EXPECT_EQ(CORVWEQProbe::BrowserType(), "WEQProbe");
    // The list mixes functions common to browser-drawn controls with the probe's own, SetSeries
    // and Echo, as both must be found in one lookup.
    for (const char* name : {"SetVisible", "SetFusion", "OnBgResized", "OnFinishCreate", "SetSeries", "Echo"})
        EXPECT_TRUE(ORV::CCtrlBase(probe).GetFunctionHandle(ORV::StrWrapper(name)).AsPtr()) << name;
}

// ---- outside any browser window ----

class WebControlOutsideTest : public WebTest {};

TEST_F(WebControlOutsideTest, NothingRunsAndResultsAreEmpty) {
    // The parent is the engine window's root, so there is no browser window above the probe and it
    // gets neither a window number nor an element.
    const ORV::ORVJSObject probe = AddProbe(orvengine::WindowRoot(window));
    CORVWEQProbe self = Probe(probe);
    EXPECT_EQ(self.WindowId(), -1);
    EXPECT_EQ(self.ElementName().ToStdString(), "");
    self.SetTitle(ORV::StrWrapper("x"));
    self.SetItems(Texts({"a"}));
    EXPECT_EQ(self.GetTitle().ToStdString(), "");
    EXPECT_EQ(self.GetCount(), 0);
    EXPECT_FALSE(self.IsEnabled());
    // Resize, fusion and visibility must also pass quietly without an element. Hiding still takes
    // effect on the engine's side, although no script is recorded.
    CallScript(probe, "OnBgResized");
    CallScript(probe, "SetFusion", CORVValue(true));
    ObjectOf(probe)->SetVisible(false);
    EXPECT_FALSE(ORV::CCtrlBase(probe).IsVisible());
    EXPECT_TRUE(weq::inspect::Library().windowIds.empty());
    EXPECT_TRUE(weq::inspect::ScriptCalls().empty());
}

// Outside a page each script call, visibility included, yields the library's integer value 0,
// which it deletes.
TEST_F(WebControlOutsideTest, EachCallYieldsTheLibrarysIntegerZero) {
    const ORV::ORVJSObject control = AddProbe(orvengine::WindowRoot(window));
    CORVWEQProbe self = Probe(control);
    // The cases capture the wrapper and the control by reference, so they must run within this
    // test, while both still exist.
    struct Case {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"void method", [&] { self.SetCount(3); }},
        {"text method", [&] { EXPECT_EQ(self.GetTitle().ToStdString(), ""); }},
        {"visibility", [&] { ObjectOf(control)->SetVisible(true); }},
    };
    for (const Case& c : cases) {
        const weq::inspect::HandleCounts before = weq::inspect::Handles();
        c.call();
        const weq::inspect::HandleCounts after = weq::inspect::Handles();
        // Two counters tell making from keeping: one more value made shows the library was called,
        // and an unchanged number of live values shows the result was deleted again.
        EXPECT_EQ(after.valuesMade - before.valuesMade, 1u) << c.name;
        EXPECT_EQ(after.values, before.values) << c.name;
    }
    EXPECT_TRUE(weq::inspect::ScriptCalls().empty());
}

}  // namespace
