// Property replay: the script of setter calls that brings a browser-drawn control's page object
// to the control's non-default property values, character for character, and its run in the
// page when the control is added.
#include <limits>

#include "WebTestSupport.h"
#include "orv/ScriptText.h"

namespace {

using webtest::PageCall;
using webtest::Texts;
using webtest::WebTest;

// The script with the element name WEQProbe1 replaced by element.
std::string Named(std::string script, const std::string& element) {
    // The search resumes one character past the last hit, so a replacement that itself begins with
    // the searched name is not found again: WEQProbe1 replaced by WEQProbe12 would otherwise match
    // at the same place forever. The 9 is the length of "WEQProbe1".
    for (size_t at = script.find("WEQProbe1"); at != std::string::npos; at = script.find("WEQProbe1", at + 1))
        script.replace(at, 9, element);
    return script;
}

// Takes values of mixed types, which Texts cannot, so a case can tell how each element type is
// written inside an array.
ORV::ORVArray ReplayArrayOf(std::initializer_list<CORVValue> values) {
    ORV::ORVArray array;
    for (const CORVValue& value : values) array.push_back(value);
    return array;
}

// Each test starts with one browser window control holding one completed probe, and reads the
// replay as text through Replay, without running it.
class WebPropReplayTest : public WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        web = AddWebWindow();
        probe = AddProbe(web);
        // The expected scripts spell this name out, so a different one would make every text
        // comparison fail; the test stops here instead.
        ASSERT_EQ(ElementOf(probe), "WEQProbe1");
    }

    // control is taken by value because it may be exchanged for the default below and its address
    // is then passed on. An object without an id stands for probe, so a null control cannot be
    // tested through this helper.
    std::string Replay(bool withChildren = false, ORV::ORVJSObject control = {}) {
        if (!control.GetId()) control = probe;
        return WebWindow(web).GetWEQCtrlPropStr(&control, withChildren).ToStdString();
    }

    ORV::ORVJSObject web, probe;
};

// Shown is true by default and still gives no line: a value is written because it differs from its
// default, not because it is set.
TEST_F(WebPropReplayTest, DefaultsGiveAnEmptyScript) { EXPECT_EQ(Replay(), ""); }

// The example of the contract: two lines in the engine's (the template's) order.
TEST_F(WebPropReplayTest, TextAndBooleanExample) {
    // Set in the reverse of the expected order, so the result shows that the order of setting does
    // not count. The false keeps the setter from being called, so only the stored value changes.
    SetProp(probe, "Enabled", CORVValue(true), false);
    SetProp(probe, "Title", CORVValue("abc"), false);
    EXPECT_EQ(Replay(), "    WEQProbe1.SetTitle('abc');\n    WEQProbe1.SetEnabled(true);\n");
}

// The script is written for WEQProbe1; Named puts in the name of the element that the case really
// uses.
struct LineCase {
    const char* property;
    CORVValue value;
    const char* script;
};

TEST_F(WebPropReplayTest, OneLinePerTypeOfValue) {
    // A number property is written with six decimals, so 1.5 becomes 1.500000 and -0.0000004 keeps
    // only its sign, while 2.5 as an array element stays 2.5. Items passes its array as one
    // argument through arr; Fields and IconSize spread theirs over separate arguments, and an
    // empty Fields array still sends one empty text. U+2028 is written as an escape because older
    // JavaScript ends a line there, even inside a quoted text.
    const LineCase cases[] = {
        {"Count", CORVValue(-5), "    WEQProbe1.SetCount(-5);\n"},
        {"Enabled", CORVValue(true), "    WEQProbe1.SetEnabled(true);\n"},
        {"Ratio", CORVValue(1.5), "    WEQProbe1.SetRatio(1.500000);\n"},
        {"Ratio", CORVValue(-0.0000004), "    WEQProbe1.SetRatio(-0.000000);\n"},
        {"Ratio", CORVValue(std::numeric_limits<double>::quiet_NaN()), "    WEQProbe1.SetRatio(NaN);\n"},
        {"Ratio", CORVValue(-std::numeric_limits<double>::infinity()), "    WEQProbe1.SetRatio(-Infinity);\n"},
        {"Tint", CORVValue("0xff000000"), "    WEQProbe1.SetTint('0xff000000');\n"},
        {"Title", CORVValue("it's a \\ \"x\"\r\n\xE2\x80\xA8"),
         "    WEQProbe1.SetTitle('it\\'s a \\\\ \\\"x\\\"\\r\\n\\u2028');\n"},
        {"Items", CORVValue(Texts({"a", "b"})),
         "    var arr = [];\n    arr.push('a');\n    arr.push('b');\n    WEQProbe1.SetItems(arr);\n"},
        {"Items", CORVValue(ReplayArrayOf({CORVValue(1), CORVValue(2.5), CORVValue(true), CORVValue("x'y")})),
         "    var arr = [];\n    arr.push(1);\n    arr.push(2.5);\n    arr.push(true);\n    arr.push('x\\'y');\n"
         "    WEQProbe1.SetItems(arr);\n"},
        {"Fields", CORVValue(ReplayArrayOf({CORVValue("a"), CORVValue(5)})), "    WEQProbe1.SetFields('a',5);\n"},
        {"Fields", CORVValue(ReplayArrayOf({CORVValue("');x('"), CORVValue(0.25)})),
         "    WEQProbe1.SetFields('\\');x(\\'',0.25);\n"},
        {"Fields", CORVValue(ORV::ORVArray()), "    WEQProbe1.SetFields('');\n"},
        {"IconSize", CORVValue(ReplayArrayOf({CORVValue(30), CORVValue(20)})), "    WEQProbe1.SetIconSize(30,20);\n"},
        {"Shown", CORVValue(false), "    WEQProbe1.SetShown(false);\n"},
    };
    for (const LineCase& c : cases) {
        // A new probe for each case has one changed property at most, so values of earlier cases
        // add no lines. Its element has another name than WEQProbe1, hence Named.
        const ORV::ORVJSObject fresh = AddProbe(web, "fresh");
        SetProp(fresh, c.property, c.value, false);
        EXPECT_EQ(Replay(false, fresh), Named(c.script, ElementOf(fresh))) << c.script;
        ORV::CCtrlBase(web).RemoveChild(ORV::CCtrlBase(fresh));
    }
}

TEST_F(WebPropReplayTest, TwoArraysDeclareTheirOwnVariable) {
    SetProp(probe, "Items", CORVValue(Texts({"a"})), false);
    SetProp(probe, "Tint", CORVValue("0xff000000"), false);
    const ORV::ORVJSObject second = AddProbe(web, "second");
    SetProp(second, "Items", CORVValue(Texts({"b"})), false);
    // With the browser window itself as the starting control, the script holds just the lines of
    // the two probes in it. Each array begins with its own "var arr = [];", which JavaScript
    // allows repeatedly in one script and which empties arr, so 'a' does not reach the second
    // control.
    ORV::ORVJSObject container = web;
    EXPECT_EQ(Replay(true, container),
              "    WEQProbe1.SetTint('0xff000000');\n"
              "    var arr = [];\n    arr.push('a');\n    WEQProbe1.SetItems(arr);\n"
              "    var arr = [];\n    arr.push('b');\n    WEQProbe2.SetItems(arr);\n");
}

struct ImageCase {
    const char* text;
    const char* created;  // without the descendants: as a control being created sends it
    const char* saved;    // with them: unchanged
};

TEST_F(WebPropReplayTest, ImagePathsGoUnderTheImageFolderOnlyAtCreation) {
    SetWEQCtrlImagePath("D:/img");
    // A path with an images folder in it is cut at the first ";", joined to the image folder with
    // "/", and its backslashes are turned: "X/images\b.png" gives "D:/img/X/images/b.png". The
    // last two texts have no such folder and pass through whole.
    const ImageCase cases[] = {
        {"images/a.png;0 0 0 0", "D:/img/images/a.png", "images/a.png;0 0 0 0"},
        {"X/images\\b.png", "D:/img/X/images/b.png", "X/images\\b.png"},
        {"X\\images\\b.png;1 1 1 1;1 1 1 1 1;0 0 0 0;0", "D:/img/X/images/b.png",
         "X\\images\\b.png;1 1 1 1;1 1 1 1 1;0 0 0 0;0"},
        {"pictures/a.png", "pictures/a.png", "pictures/a.png"},
        {"Images/a.png", "Images/a.png", "Images/a.png"},  // exact case
    };
    for (const ImageCase& c : cases) {
        SetProp(probe, "Icon", CORVValue(c.text), false);
        EXPECT_EQ(Replay(false), std::string("    WEQProbe1.SetIcon('") + ORV::EscapeScriptText(c.created) + "');\n")
            << c.text;
        // The saved form keeps backslashes and the parts after ";". The expected text therefore
        // goes through the same escaping as the script, which doubles each backslash.
        EXPECT_EQ(Replay(true), std::string("    WEQProbe1.SetIcon('") + ORV::EscapeScriptText(c.saved) + "');\n")
            << c.text;
    }
    SetWEQCtrlImagePath("");
    SetProp(probe, "Icon", CORVValue("images/a.png"), false);
    EXPECT_EQ(Replay(false), "    WEQProbe1.SetIcon('/images/a.png');\n");
}

// Mended: the joined path is the one whose backslashes become "/", the folder's too; a folder
// holding ";" stays whole. Method calls keep sending the folder as given.
TEST_F(WebPropReplayTest, ReplayedImagePathsHaveNoBackslashAtAll) {
    // The text is cut at ";" before the join, so ";2" goes while the ";1" of the folder stays. The
    // "/" is added even after a folder that ends in a separator, which gives the double slash in
    // "img//images".
    const struct {
        const char* folder;
        const char* text;
        const char* created;
    } cases[] = {
        {"D:\\res\\img", "X\\images\\b.png;1", "D:/res/img/X/images/b.png"},
        {"D:\\res\\img\\", "images/b.png", "D:/res/img//images/b.png"},
        {"\\\\host\\share;1", "images\\b.png;2", "//host/share;1/images/b.png"},
        {"D:\\res", "pictures\\b.png", "pictures\\b.png"},  // no picture: as given
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        SetWEQCtrlImagePath(c.folder);
        SetProp(probe, "Icon", CORVValue(c.text), false);
        EXPECT_EQ(Replay(false), std::string("    WEQProbe1.SetIcon('") + ORV::EscapeScriptText(c.created) + "');\n");
    }
    SetWEQCtrlImagePath("");
}

// A "Combo" of true and false is a boolean property: its value is a bool (also when it is set
// as the text of a choice), its setter gets a bool and the replay writes a boolean, which the
// page cannot read as a non-empty (true) text.
TEST_F(WebPropReplayTest, BooleanComboIsABooleanProperty) {
    ORV::CCtrlBase control(probe);
    const CORVValue shown = control.GetPropValue(ORV::StrWrapper("Shown"));
    EXPECT_EQ(shown.GetDataType(), CORVValue::DT_BOOL);
    EXPECT_TRUE(shown.AsBool());
    // Set as text and without the setter, yet read back as a bool: the conversion belongs to
    // storing the value, not to the setter.
    SetProp(probe, "Shown", CORVValue("false"), false);
    const CORVValue hidden = control.GetPropValue(ORV::StrWrapper("Shown"));
    EXPECT_EQ(hidden.GetDataType(), CORVValue::DT_BOOL);
    EXPECT_FALSE(hidden.AsBool());
    for (const CORVValueEx* value : control.GetAllProps()) {
        const CDesignerPropField field(value->GetDesignPropField());
        if (field.GetSetFun() == "SetShown") {
            EXPECT_EQ(field.GetDataType(), 1);
        }
    }
    EXPECT_EQ(Replay(), "    WEQProbe1.SetShown(false);\n");

    // Built but not completed, so the value is already in place when Complete creates the element
    // and the replay has to deliver it.
    const ORV::ORVJSObject late = Build(web, "ORVWEQProbe", "late");
    SetProp(late, "Shown", CORVValue(false), false);
    Complete(late);
    const int id = IdOf(web);
    EXPECT_EQ(Calls(id, ElementOf(late)), (std::vector<PageCall>{{"SetShown", {false}}}));
    ClearCalls(id, ElementOf(late));
    // This time the setter runs and calls the page directly. That way sends true as the number 1,
    // whereas the replay above sent a real boolean.
    SetProp(late, "Shown", CORVValue("true"));
    EXPECT_EQ(Calls(id, ElementOf(late)), (std::vector<PageCall>{{"SetShown", {1}}}));
}

TEST_F(WebPropReplayTest, DescendantsFollowTheControlsOwnLines) {
    const ORV::ORVJSObject child = AddProbe(probe, "child");
    // The child is changed first, yet its line comes second: the order follows the control tree,
    // parent before child.
    SetProp(child, "Count", CORVValue(2), false);
    SetProp(probe, "Count", CORVValue(1), false);
    EXPECT_EQ(Replay(true), "    WEQProbe1.SetCount(1);\n    WEQProbe2.SetCount(2);\n");
    EXPECT_EQ(Replay(false), "    WEQProbe1.SetCount(1);\n");
}

TEST_F(WebPropReplayTest, AControlWithoutAnElementHasNoLinesOfItsOwn) {
    // Until Complete runs there is no element whose setters a line could call, so the changed
    // Count gives no text. A null control gives an empty script too, even with descendants asked
    // for.
    const ORV::ORVJSObject pending = Build(web, "ORVWEQProbe", "pending");
    SetProp(pending, "Count", CORVValue(3), false);
    EXPECT_EQ(Replay(false, pending), "");
    EXPECT_EQ(WebWindow(web).GetWEQCtrlPropStr(nullptr, true).ToStdString(), "");
}

// At creation the replay is stored for the element and run: the page's setters receive exactly
// the values.
TEST_F(WebPropReplayTest, CreationRunsTheReplayInThePage) {
    // The values are set between Build and Complete, without setters, so the calls recorded below
    // can come only from the replay run at creation.
    const ORV::ORVJSObject late = Build(web, "ORVWEQProbe", "late");
    SetProp(late, "Title", CORVValue("it's \\ \"quoted\"\n汉字"), false);
    SetProp(late, "Count", CORVValue(9), false);
    SetProp(late, "Ratio", CORVValue(0.125), false);
    SetProp(late, "Items", CORVValue(Texts({"x", "y'"})), false);
    SetProp(late, "Fields", CORVValue(ReplayArrayOf({CORVValue("n"), CORVValue(4)})), false);
    Complete(late);
    const int id = IdOf(web);
    const std::string element = ElementOf(late);
    // The stored script equals the replay without descendants, the form in which image paths are
    // joined to the image folder.
    EXPECT_EQ(ElementNamed(id, element)->propsScript, Replay(false, late));
    // These are the arguments after the page has parsed the script, so the quotes, backslash, line
    // break and Chinese characters must have survived escaping, and 0.125000 reads back as 0.125.
    // The SetItems arguments are parsed from text because the JSON library would take the nested
    // braces, a list holding one pair that starts with a text, for an object.
    EXPECT_EQ(Calls(id, element), (std::vector<PageCall>{
                                      {"SetTitle", {"it's \\ \"quoted\"\n汉字"}},
                                      {"SetCount", {9}},
                                      {"SetRatio", {0.125}},
                                      {"SetItems", nlohmann::json::parse(R"([["x","y'"]])")},
                                      {"SetFields", {"n", 4}},
                                  }));
}

}  // namespace
