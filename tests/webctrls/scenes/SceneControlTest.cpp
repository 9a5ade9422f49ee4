// The maps, 3D scenes and animations (webctrls/scenes) beyond their tables (SceneCases.cpp): the
// China map's and the animations' read-backs, the replays the scenes are known by, elements under
// a browser-drawn container, script functions given fewer values than their methods take, the
// image folder as it was set, the templates against the method tables, and a skin with one
// control of each class driven headless.
#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <map>
#include <set>

#include "ChartCases.h"
#include "WebClassHarness.h"
#include "WebScriptLog.h"
#include "orv/MemberVars.h"
#include "orv/PlugInContract.h"
#include "orv/Skin.h"
#include "orv/TextConversion.h"
#include "scenes/3DCtrlContainer.h"
#include "scenes/Animation.h"
#include "scenes/AnimationContainer.h"
#include "scenes/ChinaMap.h"
#include "scenes/DutySystemAnimation.h"
#include "scenes/Earth.h"
#include "scenes/GouldMap.h"
#include "scenes/Tank.h"
#include "win/Module.h"

namespace {

using webtest::A;
using webtest::B;
using webtest::ClearScriptLog;
using webtest::D;
using webtest::I;
using webtest::LoggedScript;
using webtest::ScriptLog;
using webtest::T;
using webtest::WebClass;

// Finds a class by its table name, which has no "ORVWEQ" in front, for example "Earth". The name
// must be one of the chart class table's; the reference returned points into that table, so it
// stays valid as long as the table does.
const WebClass& SceneClass(const std::string& name) {
    const std::vector<WebClass>& all = charttest::ChartClasses();
    const auto found = std::find_if(all.begin(), all.end(), [&](const WebClass& c) { return c.name == name; });
    EXPECT_NE(found, all.end()) << name;
    return *found;
}

// Adds to the harness a way to catch a control's replay: the script text stored with its page
// element, which repeats the control's changed properties as calls on its page object.
class WebSceneTest : public webtest::WebClassHarness {
protected:
    // The replay that a control of this type stores at creation after these properties were set.
    std::string ReplayOf(const char* type, const std::vector<std::pair<const char*, CORVValue>>& props) {
        // Build leaves the control unfinished, so the properties are in place before Complete
        // stores the replay. The finished control stays in the page, so the next one of the same
        // type in a test gets the next number, such as WEQAnimation2 after WEQAnimation1.
        const ORV::ORVJSObject control = Build(web, type, "scene");
        for (const auto& [key, value] : props) SetProp(control, key, value);
        Complete(control);
        // Member variable 0 holds the element's name and is filled only when creation finishes, so
        // it has to be read after Complete.
        const std::string element = ORV::ReadMemberVar(control, 0).AsString().ToStdString();
        const auto stored = ElementNamed(id, element);
        // A control with nothing to replay still has a stored script, an empty one. This check
        // tells that case from a control without an element or script, for which the result can be
        // "" as well.
        EXPECT_TRUE(stored && stored->hasPropsScript) << type;
        return stored ? stored->propsScript : "";
    }
};

// ---- read-backs ----

TEST_F(WebSceneTest, ChinaMapWaitsForTheSelectedAreaAndReturnsItExactly) {
    const ORV::ORVJSObject control = Add("ORVWEQChinaMap", "map", web);
    CORVWEQChinaMap map{ORV::CCtrlBase(control)};
    ClearScriptLog();
    EXPECT_EQ(map.GetCheckAreaName().ToStdString(), "");  // the page answers nothing yet
    // The page object answers a read-back with the entry of the same name in its weqResults, so
    // setting the entry decides what the next call returns.
    Eval(id, "WEQChinaMap1.weqResults.GetCheckAreaName = '北京市'");
    EXPECT_EQ(map.GetCheckAreaName().ToStdString(), "北京市");
    // JavaScript holds this character as two UTF-16 units: 0xD840 and 0xDC00 combine to 0x10000 +
    // 0x40 * 0x400 = U+20000. The control has to return it as one four-byte UTF-8 sequence, F0 A0
    // 80 80, and leave both kinds of quote as they are.
    Eval(id, "WEQChinaMap1.weqResults.GetCheckAreaName = '\\ud840\\udc00区\"\\''");  // U+20000, beyond U+FFFF
    EXPECT_EQ(CallFunction(control, "GetCheckAreaName", {}).AsString().ToStdString(), "\xF0\xA0\x80\x80区\"'");
    // The last field is true for a call that waits for its result and false for one that does not.
    // The two direct reads and the one through the script function must send the same text.
    const LoggedScript read{id, "WEQChinaMap1.GetCheckAreaName();", true};
    EXPECT_EQ(ScriptLog(), std::vector<LoggedScript>({read, read, read}));
}

TEST_F(WebSceneTest, AnimationsWaitForTheirDrawingMode) {
    const ORV::ORVJSObject animation = Add("ORVWEQAnimation", "animation", web);
    const ORV::ORVJSObject container = Add("ORVWEQAnimationContainer", "container", web);
    ClearScriptLog();
    // The animation is read once before its answer is set and once after, so a value remembered
    // from the first read would show up as a failure.
    EXPECT_FALSE(CORVWEQAnimation(ORV::CCtrlBase(animation)).IsDrawColor());  // no answer reads false
    Eval(id, "WEQAnimation1.weqResults.IsDrawColor = true");
    Eval(id, "WEQAnimationContainer1.weqResults.IsDrawColor = true");
    EXPECT_TRUE(CORVWEQAnimation(ORV::CCtrlBase(animation)).IsDrawColor());
    EXPECT_TRUE(CORVWEQAnimationContainer(ORV::CCtrlBase(container)).IsDrawColor());
    const CORVValue result = CallFunction(container, "IsDrawColor", {});
    EXPECT_EQ(result, CORVValue(true));
    // The type is compared separately so that the check does not depend on how equality treats a
    // bool and a number of the same value.
    EXPECT_EQ(result.GetDataType(), CORVValue(true).GetDataType());  // stored as a bool
    EXPECT_EQ(ScriptLog(), (std::vector<LoggedScript>{{id, "WEQAnimation1.IsDrawColor();", true},
                                                      {id, "WEQAnimation1.IsDrawColor();", true},
                                                      {id, "WEQAnimationContainer1.IsDrawColor();", true},
                                                      {id, "WEQAnimationContainer1.IsDrawColor();", true}}));
}

TEST_F(WebSceneTest, ReadBacksOutsideAPageGiveEmptyResultsAndSendNothing) {
    // Controls placed at the window's root instead of in the browser control belong to no page, so
    // there is nothing to ask.
    const ORV::ORVJSObject root = orvengine::WindowRoot(window);
    const ORV::ORVJSObject map = Add("ORVWEQChinaMap", "map", root);
    const ORV::ORVJSObject animation = Add("ORVWEQAnimation", "animation", root);
    const ORV::ORVJSObject container = Add("ORVWEQAnimationContainer", "container", root);
    ClearScriptLog();
    EXPECT_EQ(CORVWEQChinaMap(ORV::CCtrlBase(map)).GetCheckAreaName().ToStdString(), "");
    EXPECT_EQ(CallFunction(map, "GetCheckAreaName", {}).AsString().ToStdString(), "");
    EXPECT_FALSE(CORVWEQAnimation(ORV::CCtrlBase(animation)).IsDrawColor());
    EXPECT_EQ(CallFunction(animation, "IsDrawColor", {}), CORVValue(false));
    EXPECT_FALSE(CORVWEQAnimationContainer(ORV::CCtrlBase(container)).IsDrawColor());
    // An empty log shows that the results above are given without sending a script at all, rather
    // than by sending one and getting no answer.
    EXPECT_EQ(ScriptLog(), std::vector<LoggedScript>());
}

// ---- exact calls ----

// The animations' call texts with the image folder C:/res and without one.
TEST_F(WebSceneTest, AnimationCallTexts) {
    // The folder is one setting for all controls, not a property of one, and each call reads it
    // anew. That is why changing it further down alters what the existing animation sends.
    SetWEQCtrlImagePath("C:/res");
    CORVWEQAnimation animation(ORV::CCtrlBase(Add("ORVWEQAnimation", "animation", web)));
    CORVWEQAnimationContainer container(ORV::CCtrlBase(Add("ORVWEQAnimationContainer", "container", web)));
    ClearScriptLog();
    animation.SetSource(ORV::StrWrapper("WEQAnimation/images/run.gif"));
    // An empty path is still joined to the folder, which leaves the folder and its slash:
    // "C:/res/".
    animation.SetSource(ORV::StrWrapper(""));
    container.SetTransition(ORV::StrWrapper("all2sease-in"));
    container.SetTransition(ORV::StrWrapper(""));
    // A method writes a bool as 0 or 1, where a replay writes false or true.
    animation.SetDrawColor(false);
    container.SetDrawColor(true);
    animation.SetBgColor(ORV::StrWrapper("0xffff0000"));
    // Without a folder the joining slash stays, so "bg.png" goes out as "/bg.png".
    SetWEQCtrlImagePath("");
    animation.SetBgImage(ORV::StrWrapper("bg.png"));
    EXPECT_EQ(ScriptLog(),
              (std::vector<LoggedScript>{
                  {id, R"(WEQAnimation1.SetSource("C:/res/WEQAnimation/images/run.gif");)", false},
                  {id, R"(WEQAnimation1.SetSource("C:/res/");)", false},
                  {id, R"(WEQAnimationContainer1.SetTransition("all2sease-in");)", false},
                  {id, R"(WEQAnimationContainer1.SetTransition("");)", false},
                  {id, R"(WEQAnimation1.SetDrawColor(0);)", false},
                  {id, R"(WEQAnimationContainer1.SetDrawColor(1);)", false},
                  {id, R"(WEQAnimation1.SetBgColor("0xffff0000");)", false},
                  {id, R"(WEQAnimation1.SetBgImage("/bg.png");)", false},
              }));
}

// The image folder goes in front of the path as it was set, backslashes included; the page
// receives exactly the texts.
TEST_F(WebSceneTest, ImagePathsKeepTheFolderAsItWasSet) {
    CORVWEQEarth earth(ORV::CCtrlBase(Add("ORVWEQEarth", "earth", web)));
    CORVWEQTank tank(ORV::CCtrlBase(Add("ORVWEQTank", "tank", web)));
    const ORV::StrWrapper globe("WEQEarth/images/chinese3D.png");
    ClearScriptLog();
    // Sent before this test sets a folder: the leading slash in the expected text is the separator
    // after an empty folder, so the test relies on starting without one.
    earth.SetEarth3d(globe);
    SetWEQCtrlImagePath("D:\\res\\img");
    earth.SetEarth3d(globe);
    tank.SetBackgroundImage(ORV::StrWrapper("天空.png"));
    tank.SetGltfModel(ORV::StrWrapper("model\\tank.gltf"));  // never under the folder
    // The log holds JavaScript source, in which each backslash of a text is doubled. These are raw
    // strings, so they show the source exactly as sent.
    EXPECT_EQ(ScriptLog(),
              (std::vector<LoggedScript>{
                  {id, R"(WEQEarth1.SetEarth3d("/WEQEarth/images/chinese3D.png");)", false},
                  {id, R"(WEQEarth1.SetEarth3d("D:\\res\\img/WEQEarth/images/chinese3D.png");)", false},
                  {id, R"(WEQTank1.SetBackgroundImage("D:\\res\\img/天空.png");)", false},
                  {id, R"(WEQTank1.SetGltfModel("model\\tank.gltf");)", false},
              }));
    // The same calls as the page object received them, after the browser has read the source: here
    // the doubled backslashes are C++ escapes, and the text holds single ones again.
    EXPECT_EQ(Calls(id, "WEQEarth1"),
              (std::vector<webtest::PageCall>{{"SetEarth3d", {"/WEQEarth/images/chinese3D.png"}},
                                              {"SetEarth3d", {"D:\\res\\img/WEQEarth/images/chinese3D.png"}}}));
    EXPECT_EQ(Calls(id, "WEQTank1"),
              (std::vector<webtest::PageCall>{{"SetBackgroundImage", {"D:\\res\\img/天空.png"}},
                                              {"SetGltfModel", {"model\\tank.gltf"}}}));
}

TEST_F(WebSceneTest, ThePageReceivesTextsAndNumbersExactly) {
    const ORV::ORVJSObject map = Add("ORVWEQChinaMap", "map", web);
    const ORV::ORVJSObject duty = Add("ORVWEQDutySystemAnimation", "duty", web);
    // Quotes, a backslash, line breaks and the separators U+2028 and U+2029 would each end or
    // change a JavaScript string, the last two in engines older than ES2019, unless they are
    // escaped.
    CallFunction(map, "SetTitlePos", {T("a\"b'c\\d\r\n"), T("e\u2028f\u2029g中")});
    CallFunction(map, "SetFontSize", {I(INT_MIN)});
    // Doubles are sent with two decimals: -1.004 becomes -1.00, which the page reads as -1. The
    // double nearest to 2.675 lies just below it, so it rounds down to 2.67 and not up to 2.68.
    CallFunction(duty, "SetModelRotation", {D(-1.004), D(1e20), D(2.675)});
    EXPECT_EQ(Calls(id, "WEQChinaMap1"),
              (std::vector<webtest::PageCall>{{"SetTitlePos", {"a\"b'c\\d\r\n", "e\u2028f\u2029g中"}},
                                              {"SetFontSize", {INT_MIN}}}));
    const std::vector<webtest::PageCall> rotation = Calls(id, "WEQDutySystemAnimation1");
    ASSERT_EQ(rotation.size(), 1u);
    EXPECT_EQ(rotation[0].args.dump(), "[-1,1e+20,2.67]");
    // A text that broke its script would be listed here as a page error.
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
}

// Numbers keep "." where the locale writes a decimal comma, in the methods' two decimals and in
// the replay's six.
TEST_F(WebSceneTest, NumbersHaveADecimalPointWhateverTheLocale) {
#ifdef ORV_TEST_LOCALE_DIR
    // glibc's setlocale searches the folder in LOCPATH. The variable is needed only for the next
    // call and is removed straight after it.
    setenv("LOCPATH", ORV_TEST_LOCALE_DIR, 1);  // the build's own de_DE.UTF-8
#endif
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    // A failed setlocale leaves the locale as it was, so nothing has to be put back before
    // skipping.
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is available";
    const std::string replay = ReplayOf("ORVWEQEarth", {{"RotationSpeed", D(2.5)}});
    ClearScriptLog();
    CallFunction(Add("ORVWEQEarth", "earth2", web), "SetEarth3dPosition", {D(-1.5), D(1e20), D(0.125)});
    // The replay and the log are both taken while the comma locale is active, since the formatting
    // under test happens when the texts are made.
    const std::vector<LoggedScript> sent = ScriptLog();
    // The locale belongs to the whole process, so it must be back at "C" before other tests format
    // numbers.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(replay, "    WEQEarth1.SetRotationSpeed(2.500000);\n");
    // 0.125 is exact in binary and lies halfway between 0.12 and 0.13; the tie goes to the even
    // digit, 0.12. The number in WEQEarth2 comes from the control that ReplayOf left in the page.
    EXPECT_EQ(sent, (std::vector<LoggedScript>{
                        {id, "WEQEarth2.SetEarth3dPosition(-1.50,100000000000000000000.00,0.12);", false}}));
}

// A script function given fewer values than its method takes reads the missing ones as 0, false
// or ""; further values are ignored.
TEST_F(WebSceneTest, MissingValuesReadAsEmptyAndExtraValuesAreIgnored) {
    SetWEQCtrlImagePath("D:/img");
    const ORV::ORVJSObject duty = Add("ORVWEQDutySystemAnimation", "duty", web);
    const ORV::ORVJSObject tank = Add("ORVWEQTank", "tank", web);
    const ORV::ORVJSObject map = Add("ORVWEQChinaMap", "map", web);
    const ORV::ORVJSObject animation = Add("ORVWEQAnimation", "animation", web);
    const ORV::ORVJSObject china3d = Add("ORVWEQThreeChinaMap", "china3d", web);
    ClearScriptLog();
    CallFunction(duty, "SetCameraPosition", {D(5)});
    // 1.257 rounds to 1.26, and the fourth value is dropped because the method takes three.
    CallFunction(duty, "SetCameraPosition", {D(1.257), D(2), D(3), D(4)});
    // The tank's scale takes whole numbers, so the values filled in are written as 0 and not as
    // 0.00.
    CallFunction(tank, "SetModelScale", {I(4)});
    // The absent path reads as "" and is then joined to the folder like any other, which gives
    // "D:/img/".
    CallFunction(tank, "SetBackgroundImage", {});
    CallFunction(tank, "SetBgDrawColor", {});
    CallFunction(map, "SetTitlePos", {T("1%")});
    CallFunction(animation, "SetSource", {});
    // On a finished control a property change goes to the page at once as a call of its setter,
    // with the collection's elements as arguments. One element of three gives 3,0,0.
    SetProp(china3d, "ModelScale", A({I(3)}));          // a short collection set on a live control
    // 0.004 rounds to 0.00 and 0.666 to 0.67; the fourth element is dropped like an extra
    // argument.
    SetProp(china3d, "CameraPosition", A({D(0.004), D(0.666), D(-0.5), D(9)}));
    EXPECT_EQ(ScriptLog(),
              (std::vector<LoggedScript>{
                  {id, "WEQDutySystemAnimation1.SetCameraPosition(5.00,0.00,0.00);", false},
                  {id, "WEQDutySystemAnimation1.SetCameraPosition(1.26,2.00,3.00);", false},
                  {id, "WEQTank1.SetModelScale(4,0,0);", false},
                  {id, R"(WEQTank1.SetBackgroundImage("D:/img/");)", false},
                  {id, "WEQTank1.SetBgDrawColor(0);", false},
                  {id, R"(WEQChinaMap1.SetTitlePos("1%","");)", false},
                  {id, R"(WEQAnimation1.SetSource("D:/img/");)", false},
                  {id, "WEQThreeChinaMap1.SetModelScale(3,0,0);", false},
                  {id, "WEQThreeChinaMap1.SetCameraPosition(0.00,0.67,-0.50);", false},
              }));
}

// ---- replays ----

TEST_F(WebSceneTest, ReplayOfAnAnimation) {
    // Has to come before the controls are created, because the folder is written into the replay
    // text when it is stored.
    SetWEQCtrlImagePath("C:/res");
    // Only the path before the semicolon is replayed. Replays write texts in single quotes and
    // bools as words, unlike the double quotes and 0 or 1 of the methods.
    EXPECT_EQ(ReplayOf("ORVWEQAnimation", {{"DrawColor", B(false)}, {"BgImage", T("WEQAnimation/images/bg.png;0 0 0 0")}}),
              "    WEQAnimation1.SetDrawColor(false);\n    WEQAnimation1.SetBgImage('C:/res/WEQAnimation/images/bg.png');\n");
    // The folder is still C:/res, yet this replay keeps the bare file name. The SetBgImage method
    // would put the folder and a slash in front of it.
    EXPECT_EQ(ReplayOf("ORVWEQAnimation", {{"BgImage", T("bg.png")}}), "    WEQAnimation2.SetBgImage('bg.png');\n");
    EXPECT_EQ(ReplayOf("ORVWEQAnimation", {}), "");
    EXPECT_EQ(ReplayOf("ORVWEQAnimationContainer", {{"Transition", T("fade")}}),
              "    WEQAnimationContainer1.SetTransition('fade');\n");
}

// Only values other than the template's defaults replay; the model files never do.
TEST_F(WebSceneTest, ScenesReplayOnlyWhatDiffersFromTheirDefaults) {
    // The platform spins at 0, 10, 0 by default, the tank not at all.
    EXPECT_EQ(ReplayOf("ORVWEQRotatingPlatform", {{"ModelRotationSpeed", A({I(0), I(10), I(0)})}}), "");
    // The same three values as for the platform above, but here they differ from the default of 0,
    // 0, 0 and are replayed.
    EXPECT_EQ(ReplayOf("ORVWEQTank", {{"ModelRotationSpeed", A({I(0), I(10), I(0)})}}),
              webtest::ReplayLines({"WEQTank1.SetModelRotationSpeed(0,10,0);"}));
    EXPECT_EQ(ReplayOf("ORVWEQRotatingPlatform", {}), "");
    EXPECT_EQ(ReplayOf("ORVWEQTank", {}), "");
    // A scale of 2, 2, 2 is the one call of an animation otherwise at its defaults.
    EXPECT_EQ(ReplayOf("ORVWEQDutySystemAnimation", {{"ModelScale", A({I(2), I(2), I(2)})}}),
              webtest::ReplayLines({"WEQDutySystemAnimation1.SetModelScale(2,2,2);"}));
    EXPECT_EQ(ReplayOf("ORVWEQPieChartAnimation", {{"ModelScale", A({I(2), I(2), I(2)})}}),
              webtest::ReplayLines({"WEQPieChartAnimation1.SetModelScale(2,2,2);"}));
    EXPECT_EQ(ReplayOf("ORVWEQPieChartAnimation", {}), "");
    // The 3D China map at its defaults sends nothing, not its background picture or light colour.
    EXPECT_EQ(ReplayOf("ORVWEQThreeChinaMap", {}), "");
    // Both properties are set here, but to their default values: what counts is whether a value
    // differs, not whether it was set.
    EXPECT_EQ(ReplayOf("ORVWEQThreeChinaMap", {{"LightColor", T("0xff444444")},
                                               {"BackgroundImagePath", T("WEQThreeChinaMap/images/shouye_bg.png")}}),
              "");
    // Number 3, because the two calls above each left a control of this type in the page. A
    // collection is replayed whole even when only its last element differs from the default.
    EXPECT_EQ(ReplayOf("ORVWEQThreeChinaMap", {{"ModelScale", A({I(1), I(1), I(2)})}, {"LightColor", T("0xff445566")}}),
              webtest::ReplayLines({"WEQThreeChinaMap3.SetModelScale(1,1,2);", "WEQThreeChinaMap3.SetLightColor('0xff445566');"}));
    // The soldier's camera at 0, 2, 6 and its position at 0, -2, 0 are its defaults.
    EXPECT_EQ(ReplayOf("ORVWEQSoldier", {{"CameraPosition", A({I(0), I(2), I(6)})}, {"ModelPosition", A({I(0), I(-2), I(0)})}}),
              "");
    EXPECT_EQ(ReplayOf("ORVWEQPipeGalleryMap", {}), "");
    // The template writes this position as 0.0, 1000, 0.0, mixing whole and decimal notation. The
    // doubles given here still count as equal, so values are compared as numbers and not as text.
    EXPECT_EQ(ReplayOf("ORVWEQEarth", {{"CameraPosition", A({D(0), D(1000), D(0)})}, {"RotationSpeed", D(1)}}), "");
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
}

// ---- the element tree ----

// A browser-drawn control inside a 3D control container, an animation container or an
// animation is a child element of it; one placed in the browser window has no parent element.
TEST_F(WebSceneTest, ControlsInsideBrowserDrawnContainersAreTheirChildElements) {
    const ORV::ORVJSObject container3d = Add("ORVWEQ3DCtrlContainer", "container3d", web);
    const ORV::ORVJSObject containerAnim = Add("ORVWEQAnimationContainer", "containerAnim", web);
    const ORV::ORVJSObject animation = Add("ORVWEQAnimation", "animation", web);
    Add("ORVWEQEarth", "earth", container3d, window);
    AddProbe(container3d);
    Add("ORVWEQGouldMap", "gould", containerAnim, window);
    Add("ORVWEQChinaMap", "map", animation, window);
    Add("ORVWEQTank", "tank", web);
    std::map<std::string, std::string> parents, engineParents;
    // Collects two parents for each element: the page element it sits in and the name of its
    // parent control in the engine. They differ for a control placed directly in the browser
    // window.
    for (const weq::inspect::Element& element : weq::inspect::Elements(id)) {
        parents[element.name] = element.parent;
        engineParents[element.name] = element.parentEngineName;
    }
    // Comparing the whole map also catches an element that should not be there.
    EXPECT_EQ(parents, (std::map<std::string, std::string>{{"WEQ3DCtrlContainer1", ""},
                                                            {"WEQAnimationContainer1", ""},
                                                            {"WEQAnimation1", ""},
                                                            {"WEQEarth1", "WEQ3DCtrlContainer1"},
                                                            {"WEQProbe1", "WEQ3DCtrlContainer1"},
                                                            {"WEQGouldMap1", "WEQAnimationContainer1"},
                                                            {"WEQChinaMap1", "WEQAnimation1"},
                                                            {"WEQTank1", ""}}));
    EXPECT_EQ(engineParents["WEQEarth1"], "container3d");
    // The tank has no parent element in the page, but its parent in the engine is the browser
    // control.
    EXPECT_EQ(engineParents["WEQTank1"], "web");
}

// A scene skeleton is its element and nothing more: in no page until it finishes creation,
// added once, shown, hidden, resized and fused like every browser-drawn control.
TEST_F(WebSceneTest, SkeletonsAreElementsOfTheFamilyAlone) {
    // Built but not completed, so that the state before the element exists can be checked: an
    // empty name and -1 as the page's window ID.
    const ORV::ORVJSObject gould = Build(web, "ORVWEQGouldMap", "gould");
    EXPECT_EQ(ORV::ReadMemberVar(gould, 0), CORVValue(""));
    EXPECT_EQ(ORV::ReadMemberVar(gould, 1), CORVValue(-1));
    // Set before there is an element to apply it to; the control has to keep it and hand it over
    // on creation, as the fusionChild check below shows.
    CallFunction(gould, "SetFusion", {B(true)});
    Complete(gould);
    ObjectOf(gould)->OnFinishCreate();  // a second notification adds no second element
    EXPECT_EQ(ORV::ReadMemberVar(gould, 0), CORVValue("WEQGouldMap1"));
    EXPECT_EQ(ORV::ReadMemberVar(gould, 1), CORVValue(id));
    const std::vector<weq::inspect::Element> elements = weq::inspect::Elements(id);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].type, "WEQGouldMap");
    // The script is present but empty: a skeleton has no properties, yet an element with a replay
    // is still registered for it.
    EXPECT_TRUE(elements[0].hasPropsScript);
    EXPECT_EQ(elements[0].propsScript, "");
    EXPECT_TRUE(elements[0].fusionChild);
    ORV::CCtrlBase(gould).SetX(25);
    // The new position reaches the page element when the window's pending work runs, so the
    // rectangle is read only after that.
    orvengine::RunWindowWork(window);
    EXPECT_EQ(ElementNamed(id, "WEQGouldMap1")->rect.left, 25);

    const ORV::ORVJSObject outside = Add("ORVWEQ3DRingPieChart", "ring", orvengine::WindowRoot(window));
    ClearScriptLog();
    ObjectOf(gould)->SetVisible(false);
    ObjectOf(outside)->SetVisible(false);  // no page: no script, but the control is hidden
    // Only the control in the page sends a script. The comma before the closing brace is part of
    // the expected text, which is compared character by character.
    EXPECT_EQ(ScriptLog(), (std::vector<LoggedScript>{{id, R"($('#WEQGouldMap1').css({"display":"none",});)", false}}));
    EXPECT_FALSE(ORV::CCtrlBase(gould).IsVisible());
    EXPECT_FALSE(ORV::CCtrlBase(outside).IsVisible());
    // This control has finished creation too, but outside a page it keeps the empty name and -1 of
    // an uncompleted one.
    EXPECT_EQ(ORV::ReadMemberVar(outside, 0), CORVValue(""));
    EXPECT_EQ(ORV::ReadMemberVar(outside, 1), CORVValue(-1));
}

// ---- templates against the method tables ----

// The kind of value a template type or a method argument stands for.
std::string SceneKindOfTemplateType(const std::string& type) {
    // Several template types share one kind; colours and pictures are passed as text. A type not
    // listed gives a word that matches no kind of argument, so the comparison fails and its
    // message names the type.
    if (type == "Float" || type == "Double") return "double";
    if (type == "Number") return "int";
    if (type == "Boolean") return "bool";
    if (type == "String" || type == "string" || type == "Color" || type == "ImageProp") return "text";
    return "unknown " + type;
}
std::string KindOfArgument(const CORVValue& value) {
    // Compares the value's data type with that of sample values made by the same helpers as the
    // method tables. Whatever is not a double, int or bool counts as text.
    if (value.GetDataType() == D(0).GetDataType()) return "double";
    if (value.GetDataType() == I(0).GetDataType()) return "int";
    if (value.GetDataType() == B(false).GetDataType()) return "bool";
    return "text";
}

// Needs no window or page: the template comes from the plug-in's export and the parameters from
// the method table. The test parameter is the class name used in that table.
class WebSceneTemplateTest : public ::testing::TestWithParam<const char*> {};

// Every property is applied by a method of its class whose parameters its value fills: a
// Collection's elements one for one in kind, any other value the one parameter. Every method
// but the listed ones is named by exactly one property.
TEST_P(WebSceneTemplateTest, PropertiesFillTheirSettersParameters) {
    static const std::map<std::string, std::set<std::string>> kWithoutProperty{
        {"Animation", {"IsDrawColor"}},
        {"AnimationContainer", {"IsDrawColor"}},
        {"ChinaMap", {"GetCheckAreaName"}},
        {"Earth", {"DistoryEarth3d"}},
        {"RotatingPlatform", {"SetFbxModel"}},
        {"Tank", {"SetGltfModel"}},
        {"ThreeChinaMap", {"SetGltfModel"}},
        {"PipeGalleryMap", {"SetCameraPosition", "SetModelPosition", "SetModelRotation"}},
    };
    const WebClass& scene = SceneClass(GetParam());
    const win::HMODULE module = win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_WEB_PLUGIN).c_str());
    auto json = reinterpret_cast<GetJsonDataFunsProc>(win::GetProcAddress(module, "GetJsonDataFuns"));
    ASSERT_NE(json, nullptr);
    // The export returns a function for the type, and calling that gives the JSON text, hence the
    // two pairs of parentheses. The ordered variant keeps the keys in document order, which the
    // check of the element keys below needs.
    const nlohmann::ordered_json tmpl = nlohmann::ordered_json::parse(json(ORV::StrWrapper(scene.TypeName().c_str()))().ToStdString());
    EXPECT_EQ(tmpl["layout"], nlohmann::ordered_json::parse(R"({"horAlign": "left", "verAlign": "top", "horValue": 0,
        "verValue": 0, "horSpaceType": "fastness", "verSpaceType": "fastness", "widthValue": 400, "heightValue": 400})"));
    EXPECT_EQ(tmpl["Control"]["Area"], nlohmann::ordered_json::parse(R"({"Background": {"info": {"visible": true,
        "index": 0, "drawColor": "false", "layout": {"horAlign": "left", "verAlign": "top", "horValue": 0, "verValue": 0,
        "horSpaceType": "rightWidth", "verSpaceType": "bottomHeight", "widthValue": 0, "heightValue": 0},
        "events": {"resize": "OnBgResized"}}}})"));
    std::map<std::string, const webtest::MethodCase*> methods;
    for (const webtest::MethodCase& method : scene.methods) methods[method.name] = &method;
    std::map<std::string, int> named;
    for (const auto& [key, property] : tmpl["Control"]["Props"].items()) {
        const std::string setter = property["setFun"];
        ++named[setter];
        // Has to stop the test here: looking up an unknown name with [] would insert a null
        // pointer, and the next line would follow it.
        ASSERT_TRUE(methods.count(setter)) << key << " names " << setter;
        const std::vector<CORVValue>& parameters = methods[setter]->args;
        std::vector<std::string> expected, given;
        // The sample arguments of the method case stand in for the parameter list, so their kinds
        // must match the method's declaration.
        for (const CORVValue& parameter : parameters) expected.push_back(KindOfArgument(parameter));
        if (property["type"] == "Collection") {
            ASSERT_EQ(property["value"].size(), property["data"].size()) << key;
            for (size_t i = 0; i < property["data"].size(); ++i) {
                // Each element describes one parameter. Three elements of type "Float" give
                // double, double, double and need a setter whose method case has three doubles.
                const auto& element = property["data"][i];
                EXPECT_EQ(std::vector<std::string>({"title", "name", "type", "value"}),
                          [&] { std::vector<std::string> k; for (const auto& [n, v] : element.items()) k.push_back(n); return k; }())
                    << key;
                given.push_back(SceneKindOfTemplateType(element["type"]));
            }
        } else {
            EXPECT_FALSE(property.contains("data")) << key;
            given.push_back(SceneKindOfTemplateType(property["type"]));
        }
        EXPECT_EQ(given, expected) << key;
    }
    const std::set<std::string> without =
        kWithoutProperty.count(scene.name) ? kWithoutProperty.at(scene.name) : std::set<std::string>();
    // A method that no property named reads as 0 here, since [] adds an absent counter with that
    // value. Two properties sharing a setter would give 2 and fail as well.
    for (const webtest::MethodCase& method : scene.methods)
        EXPECT_EQ(named[method.name], without.count(method.name) ? 0 : 1) << method.name;
}

INSTANTIATE_TEST_SUITE_P(WebScenes, WebSceneTemplateTest,
                         ::testing::Values("ChinaMap", "ThreeChinaMap", "PipeGalleryMap", "GouldMap", "Earth",
                                           "RotatingPlatform", "Soldier", "Tank", "PieChartAnimation",
                                           "DutySystemAnimation", "3DRingPieChart", "3DTimeBrokenLine",
                                           "3DCtrlContainer", "Animation", "AnimationContainer"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // "3DCtrlContainer" becomes "The3DCtrlContainer", so that no test
                             // name starts with a digit. The cast is needed because isdigit is
                             // undefined for negative char values.
                             const std::string name = info.param;
                             return std::isdigit(static_cast<unsigned char>(name[0])) ? "The" + name : name;
                         });

// Defaults the tables above do not show.
TEST(WebSceneTemplates, DefaultsAreTheDescribedOnes) {
    const win::HMODULE module = win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_WEB_PLUGIN).c_str());
    auto json = reinterpret_cast<GetJsonDataFunsProc>(win::GetProcAddress(module, "GetJsonDataFuns"));
    ASSERT_NE(json, nullptr);
    auto props = [&](const char* type) {
        return nlohmann::ordered_json::parse(json(ORV::StrWrapper(type))().ToStdString())["Control"]["Props"];
    };
    const auto soldier = props("ORVWEQSoldier");
    EXPECT_EQ(soldier["ModelPosition"]["value"], nlohmann::ordered_json::parse("[0,-2,0]"));
    // The element's own value, 12, differs from the -2 at the same place in the property's value.
    // The replay test above shows that the property's value is the default that counts.
    EXPECT_EQ(soldier["ModelPosition"]["data"][1]["value"], 12);
    const auto earth = props("ORVWEQEarth");
    // Compared as text because JSON numbers of equal value compare equal: 1000 and 1000.0 could
    // not be told apart otherwise.
    EXPECT_EQ(earth["CameraPosition"]["value"].dump(), "[0.0,1000,0.0]");
    EXPECT_EQ(earth["RotationSpeed"]["value"].dump(), "1.0");
    EXPECT_EQ(props("ORVWEQRotatingPlatform")["ModelRotationSpeed"]["value"].dump(), "[0,10,0]");
    EXPECT_EQ(props("ORVWEQTank")["ModelRotationSpeed"]["value"].dump(), "[0,0,0]");
    EXPECT_EQ(props("ORVWEQThreeChinaMap")["BackgroundImagePath"]["value"], "WEQThreeChinaMap/images/shouye_bg.png");
    EXPECT_EQ(props("ORVWEQChinaMap")["MapBgColor"]["value"], "");
    EXPECT_EQ(props("ORVWEQAnimationContainer")["Transition"]["value"], "all2sease-in");
    for (const char* empty : {"ORVWEQGouldMap", "ORVWEQ3DRingPieChart", "ORVWEQ3DTimeBrokenLine",
                              "ORVWEQ3DCtrlContainer", "ORVWEQPipeGalleryMap"}) {
        // An absent "Props" would read as null, which also counts as empty, so the object check
        // has to accompany the next one.
        EXPECT_TRUE(props(empty).is_object()) << empty;
        EXPECT_TRUE(props(empty).empty()) << empty;
    }
}

// ---- a skin with one control of each class ----

TEST_F(WebSceneTest, SkinWithEverySceneRunsItsReplaysAndMethodsInThePage) {
    const std::string path = std::string(ORV_WEB_TEST_DATA_DIR) + "/Scenes.orv";
    IORVResource* skin = OpenSkin(ORV::StrWrapper(path.c_str()), 0);
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->PrepareSkin(0), 0);
    // Set before the window is created, since creating its controls stores the replays with the
    // folder in them.
    SetWEQCtrlImagePath("D:/img");
    ORV::CORVWindow* form = skin->CreateSkinWindow(ORV::StrWrapper("Scenes"), nullptr, 0);
    ASSERT_NE(form, nullptr);
    const int browser = CORVWEQWindow(form->GetCtrlByName(ORV::StrWrapper("browser"))).GetWEQWindowID();
    ASSERT_NE(browser, -1);
    std::map<std::string, std::string> replayed;
    for (const weq::inspect::Element& element : weq::inspect::Elements(browser))
        if (!element.propsScript.empty()) replayed[element.name] = element.propsScript;
    EXPECT_EQ(replayed["WEQAnimation1"], webtest::ReplayLines({"WEQAnimation1.SetDrawColor(false);",
                                                "WEQAnimation1.SetBgImage('D:/img/WEQAnimation/images/bg.png');"}));
    EXPECT_EQ(replayed["WEQTank1"], webtest::ReplayLines({"WEQTank1.SetModelRotationSpeed(0,10,0);"}));
    EXPECT_EQ(replayed["WEQChinaMap1"], webtest::ReplayLines({"WEQChinaMap1.SetTitlePos('30%','5%');", "WEQChinaMap1.SetFontSize(18);"}));
    // Uses count because [] would add an entry. Elements with an empty replay were left out of the
    // map above, so 0 is what a platform at its defaults gives.
    EXPECT_EQ(replayed.count("WEQRotatingPlatform1"), 0u);
    EXPECT_EQ(ElementNamed(browser, "WEQEarth1")->parent, "WEQ3DCtrlContainer1");
    size_t sent = 0, methods = 0;
    for (const WebClass& scene : charttest::SceneClasses()) {
        // The skin names each control after its class in the table, without "ORVWEQ", and holds
        // one of each, which gives the element names expected below.
        const ORV::CCtrlBase control = form->GetCtrlByName(ORV::StrWrapper(scene.name));
        ASSERT_FALSE(control.GetJSObject().IsNull()) << scene.name;
        ASSERT_EQ(ORV::ReadMemberVar(control.GetJSObject(), 0).AsString().ToStdString(), scene.Element()) << scene.name;
        // Cleared for each control so that the count covers only its own method calls and the
        // hiding.
        ClearScriptLog();
        for (const webtest::MethodCase& method : scene.methods) CallFunction(control.GetJSObject(), method.name, method.args);
        ObjectOf(control.GetJSObject())->SetVisible(false);
        sent += ScriptLog().size();
        methods += scene.methods.size();
    }
    // Fixes the size of the method tables, so that a case dropped from them does not pass
    // unnoticed.
    EXPECT_EQ(methods, 75u);
    // One script for each method call, read-backs included, and one for hiding each of the fifteen
    // controls: 75 + 15 = 90.
    EXPECT_EQ(sent, methods + 15u);
    EXPECT_EQ(weq::inspect::Window(browser).errors, std::vector<std::string>());
    orvengine::DestroyWindow(form->GetJSObject());
}

}  // namespace
