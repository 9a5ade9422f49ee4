// The maps, 3D scenes and animations as their method tables and templates give them: per class,
// each script function with distinct arguments and the exact script it sends (with the image
// folder "D:/img"), and each template property in template order with a value other than its
// default, the replay lines that value gives at creation and the script its setter sends
// afterwards. Elements are the first of their type in a window.
#include <climits>
#include <deque>
#include <limits>

#include "ChartCases.h"

namespace charttest {

namespace {

// Feeds the non-finite case in ModelAnimation, where the expected script spells the value NaN, the
// JavaScript global, and not the nan that C's formatting gives.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Used with both signs in ModelAnimation; the expected texts are Infinity and -Infinity, without
// the two decimals that finite doubles get.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The four classes that are an element and nothing more.
WebClass GouldMap() { return {"GouldMap", 144, {}, {}}; }
// The class name starts with a digit, which a C++ identifier can't, so the function carries the 3D
// at its end while the string keeps the real name. The two classes below do the same.
WebClass RingPieChart3D() { return {"3DRingPieChart", 169, {}, {}}; }
WebClass TimeBrokenLine3D() { return {"3DTimeBrokenLine", 170, {}, {}}; }
WebClass CtrlContainer3D() { return {"3DCtrlContainer", 171, {}, {}}; }

// A method row holds the script name, the arguments and the expected call. A property row holds
// the template key, its setter, the value, the list of replay lines and the setter's script.
// Replay lines quote text with single quotes and write booleans as words, while setter scripts use
// double quotes and 0 or 1. An expected string must match its own path, so the two can't be copied
// from one another.
WebClass Animation() {
    WebClass c{"Animation", 175, {}, {}};
    // Image arguments gain the image folder and a slash in front, so the relative path comes out
    // as D:/img/WEQAnimation/images/run.gif.
    c.methods.push_back({"SetSource", {T("WEQAnimation/images/run.gif")}, R"(WEQAnimation1.SetSource("D:/img/WEQAnimation/images/run.gif");)"});
    c.methods.push_back({"SetDrawColor", {B(false)}, R"(WEQAnimation1.SetDrawColor(0);)"});
    // The trailing true stands on the rows that ask the element for a value, here and at
    // GetCheckAreaName. Having no arguments isn't what decides it: Earth's DistoryEarth3d takes
    // none either and goes without the flag.
    c.methods.push_back({"IsDrawColor", {}, R"(WEQAnimation1.IsDrawColor();)", true});
    c.methods.push_back({"SetBgColor", {T("0xffff0000")}, R"(WEQAnimation1.SetBgColor("0xffff0000");)"});
    // An empty path still gets the folder, so the script carries "D:/img/" and not an empty
    // string. Compare SetBackgroundColor in Tank, where empty text stays empty because a colour
    // takes no folder.
    c.methods.push_back({"SetBgImage", {T("")}, R"(WEQAnimation1.SetBgImage("D:/img/");)"});
    // One value, two treatments. Replay drops everything from the semicolon, turns backslashes
    // into slashes and adds the folder. The setter only adds the folder and escapes, so the ";0 0
    // 0 0" tail stays and each backslash is doubled.
    c.properties.push_back({"Source", "SetSource", T("WEQAnimation\\images\\run.gif;0 0 0 0"),
                            {R"(WEQAnimation1.SetSource('D:/img/WEQAnimation/images/run.gif');)"},
                            R"(WEQAnimation1.SetSource("D:/img/WEQAnimation\\images\\run.gif;0 0 0 0");)"});
    // The same boolean is the word false at replay and the digit 0 from the setter. JavaScript
    // treats both as false, but the texts differ and each must be kept as it is.
    c.properties.push_back({"DrawColor", "SetDrawColor", B(false),
                            {R"(WEQAnimation1.SetDrawColor(false);)"},
                            R"(WEQAnimation1.SetDrawColor(0);)"});
    c.properties.push_back({"BgColor", "SetBgColor", T("0x80402010"),
                            {R"(WEQAnimation1.SetBgColor('0x80402010');)"},
                            R"(WEQAnimation1.SetBgColor("0x80402010");)"});
    // A bare file name is replayed untouched, without the folder, whereas the setter prefixes it.
    // The BgImage row of AnimationContainer shows the other case, a path that begins with the
    // class's own folder, which is prefixed both times.
    c.properties.push_back({"BgImage", "SetBgImage", T("bg.png"),
                            {R"(WEQAnimation1.SetBgImage('bg.png');)"},
                            R"(WEQAnimation1.SetBgImage("D:/img/bg.png");)"});
    return c;
}

WebClass AnimationContainer() {
    WebClass c{"AnimationContainer", 172, {}, {}};
    // The argument is the text a"b'c\d after C++ has read its escapes. The expected side is a raw
    // string, so its backslashes are the ones really sent: both kinds of quote and the backslash
    // itself each gain one, even the single quote that a double-quoted literal could hold as it
    // is.
    c.methods.push_back({"SetTransition", {T("a\"b'c\\d")}, R"(WEQAnimationContainer1.SetTransition("a\"b\'c\\d");)"});
    c.methods.push_back({"SetDrawColor", {B(true)}, R"(WEQAnimationContainer1.SetDrawColor(1);)"});
    c.methods.push_back({"IsDrawColor", {}, R"(WEQAnimationContainer1.IsDrawColor();)", true});
    // The argument holds a real carriage return and line feed, the raw string the four characters
    // \r\n. Sent unescaped, a line break would end the JavaScript literal early and make the
    // script a syntax error.
    c.methods.push_back({"SetBgColor", {T("k\r\nl")}, R"(WEQAnimationContainer1.SetBgColor("k\r\nl");)"});
    c.methods.push_back({"SetBgImage", {T("bg.png")}, R"(WEQAnimationContainer1.SetBgImage("D:/img/bg.png");)"});
    // The apostrophe matters most at replay, where it would close the single-quoted literal. The
    // setter escapes it too, although its literal is double-quoted.
    c.properties.push_back({"Transition", "SetTransition", T("fade'in"),
                            {R"(WEQAnimationContainer1.SetTransition('fade\'in');)"},
                            R"(WEQAnimationContainer1.SetTransition("fade\'in");)"});
    c.properties.push_back({"DrawColor", "SetDrawColor", B(false),
                            {R"(WEQAnimationContainer1.SetDrawColor(false);)"},
                            R"(WEQAnimationContainer1.SetDrawColor(0);)"});
    c.properties.push_back({"BgColor", "SetBgColor", T("0x80402010"),
                            {R"(WEQAnimationContainer1.SetBgColor('0x80402010');)"},
                            R"(WEQAnimationContainer1.SetBgColor("0x80402010");)"});
    // This path starts with the class's own folder, so replay adds the image folder just as the
    // setter does. With bg.png in its place, as in Animation, the replay line would stay bare.
    c.properties.push_back({"BgImage", "SetBgImage", T("WEQAnimationContainer/images/bg.png"),
                            {R"(WEQAnimationContainer1.SetBgImage('D:/img/WEQAnimationContainer/images/bg.png');)"},
                            R"(WEQAnimationContainer1.SetBgImage("D:/img/WEQAnimationContainer/images/bg.png");)"});
    return c;
}

// Covers mostly text and whole-number arguments. No value here is an image path, so the image
// folder appears in none of the expected scripts.
WebClass ChinaMap() {
    WebClass c{"ChinaMap", 107, {}, {}};
    // A negative index goes out as given; nothing clamps or rejects it before the script is built.
    c.methods.push_back({"ShowMapByIndex", {I(-1)}, R"(WEQChinaMap1.ShowMapByIndex(-1);)"});
    c.methods.push_back({"SetShowFake3D", {B(true)}, R"(WEQChinaMap1.SetShowFake3D(1);)"});
    c.methods.push_back({"SetTitleColor", {T("中\"文'")}, R"(WEQChinaMap1.SetTitleColor("中\"文\'");)"});
    c.methods.push_back({"SetMapColor", {T("k\r\nl")}, R"(WEQChinaMap1.SetMapColor("k\r\nl");)"});
    c.methods.push_back({"SetCheckMapColor", {T("i\u2028j")}, R"(WEQChinaMap1.SetCheckMapColor("i\u2028j");)"});
    c.methods.push_back({"SetMapBorderColor", {T("0xff154867")}, R"(WEQChinaMap1.SetMapBorderColor("0xff154867");)"});
    c.methods.push_back({"SetMapBgColor", {T("")}, R"(WEQChinaMap1.SetMapBgColor("");)"});
    // Two text arguments are quoted separately and joined by a comma with no space; adding a space
    // to the expected text would break the match.
    c.methods.push_back({"SetTitlePos", {T("25%"), T("3%")}, R"(WEQChinaMap1.SetTitlePos("25%","3%");)"});
    // U+2029, the paragraph separator, needs the same escape as U+2028. Placing it first in the
    // second argument also shows that escaping is applied to each argument, not just the first.
    c.methods.push_back({"SetMapPos", {T("c\\d"), T("\u2029m")}, R"(WEQChinaMap1.SetMapPos("c\\d","\u2029m");)"});
    // The smallest int is the edge case for number formatting, since its absolute value doesn't
    // fit in an int. Its minus sign and all ten digits must come through.
    c.methods.push_back({"SetFontSize", {I(INT_MIN)}, R"(WEQChinaMap1.SetFontSize(-2147483648);)"});
    c.methods.push_back({"GetCheckAreaName", {}, R"(WEQChinaMap1.GetCheckAreaName();)", true});
    c.properties.push_back({"MapIndex", "ShowMapByIndex", I(3),
                            {R"(WEQChinaMap1.ShowMapByIndex(3);)"},
                            R"(WEQChinaMap1.ShowMapByIndex(3);)"});
    // The key and the setter name needn't resemble each other: bShow is applied through
    // SetShowFake3D. Both names have to be given in the row.
    c.properties.push_back({"bShow", "SetShowFake3D", B(true),
                            {R"(WEQChinaMap1.SetShowFake3D(true);)"},
                            R"(WEQChinaMap1.SetShowFake3D(1);)"});
    // This and the next three colour rows differ in their last digit, 10 to 13, so a value sent to
    // the wrong setter shows up as a mismatch instead of passing by chance.
    c.properties.push_back({"TitleColor", "SetTitleColor", T("0x80402010"),
                            {R"(WEQChinaMap1.SetTitleColor('0x80402010');)"},
                            R"(WEQChinaMap1.SetTitleColor("0x80402010");)"});
    c.properties.push_back({"MapColor", "SetMapColor", T("0x80402011"),
                            {R"(WEQChinaMap1.SetMapColor('0x80402011');)"},
                            R"(WEQChinaMap1.SetMapColor("0x80402011");)"});
    c.properties.push_back({"CheckMapColor", "SetCheckMapColor", T("0x80402012"),
                            {R"(WEQChinaMap1.SetCheckMapColor('0x80402012');)"},
                            R"(WEQChinaMap1.SetCheckMapColor("0x80402012");)"});
    c.properties.push_back({"MapBorderColor", "SetMapBorderColor", T("0x80402013"),
                            {R"(WEQChinaMap1.SetMapBorderColor('0x80402013');)"},
                            R"(WEQChinaMap1.SetMapBorderColor("0x80402013");)"});
    c.properties.push_back({"MapBgColor", "SetMapBgColor", T("0xff000000"),
                            {R"(WEQChinaMap1.SetMapBgColor('0xff000000');)"},
                            R"(WEQChinaMap1.SetMapBgColor("0xff000000");)"});
    // A({...}) holds one property value made of several parts. Both paths spread it into separate
    // arguments, each quoted and escaped on its own, so 5'% becomes 5\'% while 30% is unchanged.
    c.properties.push_back({"TitlePos", "SetTitlePos", A({T("30%"), T("5'%")}),
                            {R"(WEQChinaMap1.SetTitlePos('30%','5\'%');)"},
                            R"(WEQChinaMap1.SetTitlePos("30%","5\'%");)"});
    // The value contains one backslash followed by 12. Unless it is doubled, JavaScript would read
    // \12 as an octal escape, a line feed, and the text would change without an error.
    c.properties.push_back({"MapPos", "SetMapPos", A({T("10%"), T("北\\12%")}),
                            {R"(WEQChinaMap1.SetMapPos('10%','北\\12%');)"},
                            R"(WEQChinaMap1.SetMapPos("10%","北\\12%");)"});
    c.properties.push_back({"FontSize", "SetFontSize", I(-19),
                            {R"(WEQChinaMap1.SetFontSize(-19);)"},
                            R"(WEQChinaMap1.SetFontSize(-19);)"});
    return c;
}

// The setters here take doubles, written with exactly two decimals in the setter scripts. Replay
// lines keep the value's own digits, so the same number can look different, and even be different,
// on the two paths.
WebClass Earth() {
    WebClass c{"Earth", 145, {}, {}};
    c.methods.push_back({"SetEarth3d", {T("WEQEarth/images/chinese3D.png")}, R"(WEQEarth1.SetEarth3d("D:/img/WEQEarth/images/chinese3D.png");)"});
    // A large value is written out in full, not as 1e+20. The sign survives rounding to zero, so
    // -0.001 gives -0.00. And 2.675 gives 2.67, because the nearest double lies slightly below
    // 2.675.
    c.methods.push_back({"SetEarth3dPosition", {D(1e20), D(-0.001), D(2.675)}, R"(WEQEarth1.SetEarth3dPosition(100000000000000000000.00,-0.00,2.67);)"});
    // These two values sit on either side of the rounding limit of 0.005: 0.004 falls to 0.00 and
    // 0.006 rises to 0.01.
    c.methods.push_back({"SetEarth3dRotation", {D(0.004), D(0.006), D(-1.5)}, R"(WEQEarth1.SetEarth3dRotation(0.00,0.01,-1.50);)"});
    // The spelling of the name is part of the script that is sent, so it has to stay exactly as
    // written here and in the expected text.
    c.methods.push_back({"DistoryEarth3d", {}, R"(WEQEarth1.DistoryEarth3d();)"});
    c.methods.push_back({"SetCameraPosition", {D(0), D(1000), D(0)}, R"(WEQEarth1.SetCameraPosition(0.00,1000.00,0.00);)"});
    c.methods.push_back({"SetRotationSpeed", {D(-0.004)}, R"(WEQEarth1.SetRotationSpeed(-0.00);)"});
    c.properties.push_back({"Earth3dPath", "SetEarth3d", T("WEQEarth/images/day.png"),
                            {R"(WEQEarth1.SetEarth3d('D:/img/WEQEarth/images/day.png');)"},
                            R"(WEQEarth1.SetEarth3d("D:/img/WEQEarth/images/day.png");)"});
    // Inside a multi-part value, replay writes each double in its short form, so 3 has no
    // decimals, while the setter pads it to 3.00.
    c.properties.push_back({"Earth3dPosition", "SetEarth3dPosition", A({D(1.5), D(-2.25), D(3)}),
                            {R"(WEQEarth1.SetEarth3dPosition(1.5,-2.25,3);)"},
                            R"(WEQEarth1.SetEarth3dPosition(1.50,-2.25,3.00);)"});
    // Precision is lost on one path alone: replay passes 0.004 through, the setter rounds it to
    // 0.00. Applying the same value again after creation therefore sends a different number.
    c.properties.push_back({"Earth3dRotation", "SetEarth3dRotation", A({D(0.004), D(90), D(-0.5)}),
                            {R"(WEQEarth1.SetEarth3dRotation(0.004,90,-0.5);)"},
                            R"(WEQEarth1.SetEarth3dRotation(0.00,90.00,-0.50);)"});
    // The parts are whole numbers although the setter takes doubles. Replay follows the stored
    // parts and writes 500; the setter follows its parameter type and writes 500.00.
    c.properties.push_back({"CameraPosition", "SetCameraPosition", A({I(0), I(500), I(0)}),
                            {R"(WEQEarth1.SetCameraPosition(0,500,0);)"},
                            R"(WEQEarth1.SetCameraPosition(0.00,500.00,0.00);)"});
    // A single double is replayed with six decimals, 2.500000, unlike the parts of a multi-part
    // value, which use the short form. The setter still gives two.
    c.properties.push_back({"RotationSpeed", "SetRotationSpeed", D(2.5),
                            {R"(WEQEarth1.SetRotationSpeed(2.500000);)"},
                            R"(WEQEarth1.SetRotationSpeed(2.50);)"});
    return c;
}

// The two animations share their four methods and four property keys.
WebClass ModelAnimation(const char* name, int templateId) {
    // The name must be the exact class name, since it also forms the prefix of every expected
    // script below. PieChartAnimation, for instance, gives WEQPieChartAnimation1. as the start of
    // each line.
    WebClass c{name, templateId, {}, {}};
    const std::string e = std::string("WEQ") + name + "1.";
    // Captures the prefix by reference, which holds because the lambda is used only while this
    // function runs. The result is a temporary string, so it has to go through keep before a row
    // can point at it.
    auto line = [&e](const char* call) { return e + call; };
    // The texts live as long as the tables, which are built once.
    static std::deque<std::string> texts;
    // Returns a pointer into the stored text. Adding at the end of a deque leaves its existing
    // elements in place, so earlier pointers stay valid; a vector could move the strings as it
    // grows and leave the rows pointing at freed memory. The deque is static and shared by both
    // animations, and each run of ModelAnimation adds twelve texts.
    auto keep = [](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
    c.methods.push_back({"SetCameraPosition", {D(1), D(2.5), D(-3)}, keep(line("SetCameraPosition(1.00,2.50,-3.00);"))});
    // Non-finite doubles must come out as JavaScript names, because nan or inf in the script would
    // be read as undefined variables.
    c.methods.push_back({"SetModelPosition", {D(kNaN), D(kInfinity), D(-kInfinity)}, keep(line("SetModelPosition(NaN,Infinity,-Infinity);"))});
    c.methods.push_back({"SetModelRotation", {D(0.004), D(0.006), D(-0.001)}, keep(line("SetModelRotation(0.00,0.01,-0.00);"))});
    // Scale takes whole numbers, so no decimals appear, unlike the three setters above. Zero and
    // negative factors pass through unchanged.
    c.methods.push_back({"SetModelScale", {I(2), I(-1), I(0)}, keep(line("SetModelScale(2,-1,0);"))});
    // Replay keeps all three decimals of 1.257, while the setter rounds to 1.26. A value with two
    // decimals or fewer would not show this difference.
    c.properties.push_back({"CameraPosition", "SetCameraPosition", A({D(1.257), D(2), D(3)}),
                            {keep(line("SetCameraPosition(1.257,2,3);"))}, keep(line("SetCameraPosition(1.26,2.00,3.00);"))});
    c.properties.push_back({"ModelPosition", "SetModelPosition", A({D(1.5), D(2.675), D(-0.25)}),
                            {keep(line("SetModelPosition(1.5,2.675,-0.25);"))}, keep(line("SetModelPosition(1.50,2.67,-0.25);"))});
    // Whole-number parts given to a setter that takes doubles: -45 is replayed as -45 and set as
    // -45.00.
    c.properties.push_back({"ModelRotation", "SetModelRotation", A({I(0), I(90), I(-45)}),
                            {keep(line("SetModelRotation(0,90,-45);"))}, keep(line("SetModelRotation(0.00,90.00,-45.00);"))});
    c.properties.push_back({"ModelScale", "SetModelScale", A({I(2), I(2), I(2)}),
                            {keep(line("SetModelScale(2,2,2);"))}, keep(line("SetModelScale(2,2,2);"))});
    return c;
}

// Only methods are listed, as there are no property rows. Camera and model setters take whole
// numbers here, so the scripts carry no decimals, although setters of the same names take doubles
// in RotatingPlatform and Tank.
WebClass PipeGalleryMap() {
    WebClass c{"PipeGalleryMap", 143, {}, {}};
    c.methods.push_back({"SetCameraPosition", {I(INT_MIN), I(0), I(INT_MAX)}, R"(WEQPipeGalleryMap1.SetCameraPosition(-2147483648,0,2147483647);)"});
    c.methods.push_back({"SetModelPosition", {I(0), I(10), I(-20)}, R"(WEQPipeGalleryMap1.SetModelPosition(0,10,-20);)"});
    c.methods.push_back({"SetModelRotation", {I(-90), I(180), I(360)}, R"(WEQPipeGalleryMap1.SetModelRotation(-90,180,360);)"});
    return c;
}

WebClass RotatingPlatform() {
    WebClass c{"RotatingPlatform", 146, {}, {}};
    c.methods.push_back({"SetCameraPosition", {D(100), D(10), D(100)}, R"(WEQRotatingPlatform1.SetCameraPosition(100.00,10.00,100.00);)"});
    c.methods.push_back({"SetModelPosition", {D(0.004), D(0.006), D(-0.001)}, R"(WEQRotatingPlatform1.SetModelPosition(0.00,0.01,-0.00);)"});
    // Negative zero keeps its sign, so the middle argument is -0.00 and not 0.00.
    c.methods.push_back({"SetModelRotation", {D(1.5), D(-0.0), D(360)}, R"(WEQRotatingPlatform1.SetModelRotation(1.50,-0.00,360.00);)"});
    c.methods.push_back({"SetModelRotationSpeed", {I(-5), I(0), I(5)}, R"(WEQRotatingPlatform1.SetModelRotationSpeed(-5,0,5);)"});
    c.methods.push_back({"SetModelScale", {I(2), I(-1), I(0)}, R"(WEQRotatingPlatform1.SetModelScale(2,-1,0);)"});
    c.methods.push_back({"SetBgDrawColor", {B(true)}, R"(WEQRotatingPlatform1.SetBgDrawColor(1);)"});
    c.methods.push_back({"SetBackgroundImage", {T("bg.png")}, R"(WEQRotatingPlatform1.SetBackgroundImage("D:/img/bg.png");)"});
    c.methods.push_back({"SetBackgroundColor", {T("0xff444444")}, R"(WEQRotatingPlatform1.SetBackgroundColor("0xff444444");)"});
    c.methods.push_back({"SetCoordinateSystemVisible", {B(false)}, R"(WEQRotatingPlatform1.SetCoordinateSystemVisible(0);)"});
    // A model path is sent as given, without the image folder, unlike the background image above.
    // No property row uses this setter, so it is covered here alone.
    c.methods.push_back({"SetFbxModel", {T("model/a.fbx")}, R"(WEQRotatingPlatform1.SetFbxModel("model/a.fbx");)"});
    c.properties.push_back({"CameraPosition", "SetCameraPosition", A({D(50.5), D(10), D(-100)}),
                            {R"(WEQRotatingPlatform1.SetCameraPosition(50.5,10,-100);)"},
                            R"(WEQRotatingPlatform1.SetCameraPosition(50.50,10.00,-100.00);)"});
    // 0.125 is exact in binary, so rounding it to two decimals is a true tie, which goes to the
    // even digit: 0.12, not 0.13. Replay sends all three decimals.
    c.properties.push_back({"ModelPosition", "SetModelPosition", A({D(0.125), D(0), D(0)}),
                            {R"(WEQRotatingPlatform1.SetModelPosition(0.125,0,0);)"},
                            R"(WEQRotatingPlatform1.SetModelPosition(0.12,0.00,0.00);)"});
    c.properties.push_back({"ModelRotation", "SetModelRotation", A({I(0), I(90), I(0)}),
                            {R"(WEQRotatingPlatform1.SetModelRotation(0,90,0);)"},
                            R"(WEQRotatingPlatform1.SetModelRotation(0.00,90.00,0.00);)"});
    c.properties.push_back({"ModelRotationSpeed", "SetModelRotationSpeed", A({I(0), I(-10), I(0)}),
                            {R"(WEQRotatingPlatform1.SetModelRotationSpeed(0,-10,0);)"},
                            R"(WEQRotatingPlatform1.SetModelRotationSpeed(0,-10,0);)"});
    c.properties.push_back({"ModelScale", "SetModelScale", A({I(3), I(3), I(3)}),
                            {R"(WEQRotatingPlatform1.SetModelScale(3,3,3);)"},
                            R"(WEQRotatingPlatform1.SetModelScale(3,3,3);)"});
    c.properties.push_back({"BgDrawColor", "SetBgDrawColor", B(false),
                            {R"(WEQRotatingPlatform1.SetBgDrawColor(false);)"},
                            R"(WEQRotatingPlatform1.SetBgDrawColor(0);)"});
    // Replay cuts the tail after the semicolon; the setter sends it along as part of the path. The
    // slashes are already forward, so nothing else differs but the quotes.
    c.properties.push_back({"BackgroundImagePath", "SetBackgroundImage", T("WEQRotatingPlatform/images/bg.png;0 0 0 0"),
                            {R"(WEQRotatingPlatform1.SetBackgroundImage('D:/img/WEQRotatingPlatform/images/bg.png');)"},
                            R"(WEQRotatingPlatform1.SetBackgroundImage("D:/img/WEQRotatingPlatform/images/bg.png;0 0 0 0");)"});
    c.properties.push_back({"BackgroundColor", "SetBackgroundColor", T("0xff102030"),
                            {R"(WEQRotatingPlatform1.SetBackgroundColor('0xff102030');)"},
                            R"(WEQRotatingPlatform1.SetBackgroundColor("0xff102030");)"});
    c.properties.push_back({"CoordinateSystemVisible", "SetCoordinateSystemVisible", B(false),
                            {R"(WEQRotatingPlatform1.SetCoordinateSystemVisible(false);)"},
                            R"(WEQRotatingPlatform1.SetCoordinateSystemVisible(0);)"});
    return c;
}

// The rotating platform's twin: the background picture before the colour switch, a glTF model.
WebClass Tank() {
    WebClass c{"Tank", 148, {}, {}};
    c.methods.push_back({"SetCameraPosition", {D(-100), D(10.006), D(100)}, R"(WEQTank1.SetCameraPosition(-100.00,10.01,100.00);)"});
    // Both signs of a very large value are written in full, 21 digits before the point, so
    // whatever holds the formatted text must have room for them.
    c.methods.push_back({"SetModelPosition", {D(1e20), D(-1e20), D(0)}, R"(WEQTank1.SetModelPosition(100000000000000000000.00,-100000000000000000000.00,0.00);)"});
    // Rounding is symmetric about zero: 0.006 gives 0.01 and -0.006 gives -0.01.
    c.methods.push_back({"SetModelRotation", {D(0.006), D(-0.006), D(45.5)}, R"(WEQTank1.SetModelRotation(0.01,-0.01,45.50);)"});
    c.methods.push_back({"SetModelRotationSpeed", {I(INT_MIN), I(0), I(INT_MAX)}, R"(WEQTank1.SetModelRotationSpeed(-2147483648,0,2147483647);)"});
    c.methods.push_back({"SetModelScale", {I(1), I(2), I(3)}, R"(WEQTank1.SetModelScale(1,2,3);)"});
    c.methods.push_back({"SetBackgroundImage", {T("")}, R"(WEQTank1.SetBackgroundImage("D:/img/");)"});
    c.methods.push_back({"SetBgDrawColor", {B(false)}, R"(WEQTank1.SetBgDrawColor(0);)"});
    c.methods.push_back({"SetBackgroundColor", {T("")}, R"(WEQTank1.SetBackgroundColor("");)"});
    c.methods.push_back({"SetCoordinateSystemVisible", {B(true)}, R"(WEQTank1.SetCoordinateSystemVisible(1);)"});
    // The backslash is doubled and the quotes are escaped, yet the path is neither given forward
    // slashes nor prefixed with the image folder.
    c.methods.push_back({"SetGltfModel", {T("model\\tank \"A\".gltf")}, R"(WEQTank1.SetGltfModel("model\\tank \"A\".gltf");)"});
    c.properties.push_back({"CameraPosition", "SetCameraPosition", A({D(100), D(20), D(100)}),
                            {R"(WEQTank1.SetCameraPosition(100,20,100);)"},
                            R"(WEQTank1.SetCameraPosition(100.00,20.00,100.00);)"});
    c.properties.push_back({"ModelPosition", "SetModelPosition", A({D(-1), D(0), D(1)}),
                            {R"(WEQTank1.SetModelPosition(-1,0,1);)"},
                            R"(WEQTank1.SetModelPosition(-1.00,0.00,1.00);)"});
    c.properties.push_back({"ModelRotation", "SetModelRotation", A({D(0), D(0), D(180)}),
                            {R"(WEQTank1.SetModelRotation(0,0,180);)"},
                            R"(WEQTank1.SetModelRotation(0.00,0.00,180.00);)"});
    c.properties.push_back({"ModelRotationSpeed", "SetModelRotationSpeed", A({I(0), I(10), I(0)}),
                            {R"(WEQTank1.SetModelRotationSpeed(0,10,0);)"},
                            R"(WEQTank1.SetModelRotationSpeed(0,10,0);)"});
    c.properties.push_back({"ModelScale", "SetModelScale", A({I(2), I(2), I(2)}),
                            {R"(WEQTank1.SetModelScale(2,2,2);)"},
                            R"(WEQTank1.SetModelScale(2,2,2);)"});
    // A bare file name again: replay leaves sky.png alone and the setter adds the folder. The row
    // stands before BgDrawColor because the rows follow the template's order.
    c.properties.push_back({"BackgroundImagePath", "SetBackgroundImage", T("sky.png"),
                            {R"(WEQTank1.SetBackgroundImage('sky.png');)"},
                            R"(WEQTank1.SetBackgroundImage("D:/img/sky.png");)"});
    c.properties.push_back({"BgDrawColor", "SetBgDrawColor", B(false),
                            {R"(WEQTank1.SetBgDrawColor(false);)"},
                            R"(WEQTank1.SetBgDrawColor(0);)"});
    c.properties.push_back({"BackgroundColor", "SetBackgroundColor", T("0xff405060"),
                            {R"(WEQTank1.SetBackgroundColor('0xff405060');)"},
                            R"(WEQTank1.SetBackgroundColor("0xff405060");)"});
    c.properties.push_back({"CoordinateSystemVisible", "SetCoordinateSystemVisible", B(false),
                            {R"(WEQTank1.SetCoordinateSystemVisible(false);)"},
                            R"(WEQTank1.SetCoordinateSystemVisible(0);)"});
    return c;
}

// Every coordinate is a whole number here, so replay and setter give the same text for the
// multi-part properties. They differ just for booleans, text and image paths.
WebClass Soldier() {
    WebClass c{"Soldier", 147, {}, {}};
    c.methods.push_back({"SetCameraPosition", {I(0), I(2), I(6)}, R"(WEQSoldier1.SetCameraPosition(0,2,6);)"});
    c.methods.push_back({"SetSoldierPosition", {I(0), I(-2), I(0)}, R"(WEQSoldier1.SetSoldierPosition(0,-2,0);)"});
    c.methods.push_back({"SetSoldierRotation", {I(INT_MIN), I(90), I(-90)}, R"(WEQSoldier1.SetSoldierRotation(-2147483648,90,-90);)"});
    c.methods.push_back({"SetModelRotationSpeed", {I(-5), I(0), I(5)}, R"(WEQSoldier1.SetModelRotationSpeed(-5,0,5);)"});
    c.methods.push_back({"SetBgDrawColor", {B(true)}, R"(WEQSoldier1.SetBgDrawColor(1);)"});
    // Adding the folder and escaping work together: the path gains D:/img/, the apostrophe gains a
    // backslash and the Chinese characters stay as they are.
    c.methods.push_back({"SetBackgroundImage", {T("天空'.png")}, R"(WEQSoldier1.SetBackgroundImage("D:/img/天空\'.png");)"});
    c.methods.push_back({"SetBackgroundColor", {T("a\"b")}, R"(WEQSoldier1.SetBackgroundColor("a\"b");)"});
    c.methods.push_back({"SetCoordinateSystemVisible", {B(false)}, R"(WEQSoldier1.SetCoordinateSystemVisible(0);)"});
    c.properties.push_back({"CameraPosition", "SetCameraPosition", A({I(1), I(3), I(8)}),
                            {R"(WEQSoldier1.SetCameraPosition(1,3,8);)"},
                            R"(WEQSoldier1.SetCameraPosition(1,3,8);)"});
    // The template key says Model but the setter says Soldier, as in the rotation row below, so
    // the setter's name can't be derived from the key.
    c.properties.push_back({"ModelPosition", "SetSoldierPosition", A({I(0), I(12), I(0)}),
                            {R"(WEQSoldier1.SetSoldierPosition(0,12,0);)"},
                            R"(WEQSoldier1.SetSoldierPosition(0,12,0);)"});
    c.properties.push_back({"ModelRotation", "SetSoldierRotation", A({I(0), I(90), I(0)}),
                            {R"(WEQSoldier1.SetSoldierRotation(0,90,0);)"},
                            R"(WEQSoldier1.SetSoldierRotation(0,90,0);)"});
    c.properties.push_back({"ModelRotationSpeed", "SetModelRotationSpeed", A({I(1), I(0), I(-1)}),
                            {R"(WEQSoldier1.SetModelRotationSpeed(1,0,-1);)"},
                            R"(WEQSoldier1.SetModelRotationSpeed(1,0,-1);)"});
    c.properties.push_back({"BgDrawColor", "SetBgDrawColor", B(false),
                            {R"(WEQSoldier1.SetBgDrawColor(false);)"},
                            R"(WEQSoldier1.SetBgDrawColor(0);)"});
    // Written with backslashes, the path is still recognised at replay as one in the class's
    // folder: it gets forward slashes and the image folder. The setter keeps the backslashes and
    // doubles them for JavaScript.
    c.properties.push_back({"BackgroundImagePath", "SetBackgroundImage", T("WEQSoldier\\images\\sky.png"),
                            {R"(WEQSoldier1.SetBackgroundImage('D:/img/WEQSoldier/images/sky.png');)"},
                            R"(WEQSoldier1.SetBackgroundImage("D:/img/WEQSoldier\\images\\sky.png");)"});
    c.properties.push_back({"BackgroundColor", "SetBackgroundColor", T("0xff000000"),
                            {R"(WEQSoldier1.SetBackgroundColor('0xff000000');)"},
                            R"(WEQSoldier1.SetBackgroundColor("0xff000000");)"});
    c.properties.push_back({"CoordinateSystemVisible", "SetCoordinateSystemVisible", B(false),
                            {R"(WEQSoldier1.SetCoordinateSystemVisible(false);)"},
                            R"(WEQSoldier1.SetCoordinateSystemVisible(0);)"});
    return c;
}

// Close to RotatingPlatform and Tank, but with no model rotation and no colour switch, and with a
// light colour added. Rows copied from those classes need checking against this narrower set.
WebClass ThreeChinaMap() {
    WebClass c{"ThreeChinaMap", 142, {}, {}};
    c.methods.push_back({"SetCameraPosition", {D(100), D(10), D(100)}, R"(WEQThreeChinaMap1.SetCameraPosition(100.00,10.00,100.00);)"});
    c.methods.push_back({"SetModelPosition", {D(0.004), D(0.006), D(-0.001)}, R"(WEQThreeChinaMap1.SetModelPosition(0.00,0.01,-0.00);)"});
    c.methods.push_back({"SetModelRotationSpeed", {I(-5), I(0), I(5)}, R"(WEQThreeChinaMap1.SetModelRotationSpeed(-5,0,5);)"});
    c.methods.push_back({"SetModelScale", {I(2), I(2), I(-2)}, R"(WEQThreeChinaMap1.SetModelScale(2,2,-2);)"});
    c.methods.push_back({"SetBackgroundImage", {T("WEQThreeChinaMap/images/shouye_bg.png")}, R"(WEQThreeChinaMap1.SetBackgroundImage("D:/img/WEQThreeChinaMap/images/shouye_bg.png");)"});
    c.methods.push_back({"SetBackgroundColor", {T("")}, R"(WEQThreeChinaMap1.SetBackgroundColor("");)"});
    c.methods.push_back({"SetCoordinateSystemVisible", {B(true)}, R"(WEQThreeChinaMap1.SetCoordinateSystemVisible(1);)"});
    // As with the other model setters, the path stays relative, without the image folder, and no
    // property row covers it.
    c.methods.push_back({"SetGltfModel", {T("model/map.gltf")}, R"(WEQThreeChinaMap1.SetGltfModel("model/map.gltf");)"});
    c.methods.push_back({"SetLightColor", {T("0xff444444")}, R"(WEQThreeChinaMap1.SetLightColor("0xff444444");)"});
    c.properties.push_back({"CameraPosition", "SetCameraPosition", A({D(100), D(10.5), D(100)}),
                            {R"(WEQThreeChinaMap1.SetCameraPosition(100,10.5,100);)"},
                            R"(WEQThreeChinaMap1.SetCameraPosition(100.00,10.50,100.00);)"});
    c.properties.push_back({"ModelPosition", "SetModelPosition", A({D(0), D(-3), D(0)}),
                            {R"(WEQThreeChinaMap1.SetModelPosition(0,-3,0);)"},
                            R"(WEQThreeChinaMap1.SetModelPosition(0.00,-3.00,0.00);)"});
    c.properties.push_back({"ModelRotationSpeed", "SetModelRotationSpeed", A({I(0), I(1), I(0)}),
                            {R"(WEQThreeChinaMap1.SetModelRotationSpeed(0,1,0);)"},
                            R"(WEQThreeChinaMap1.SetModelRotationSpeed(0,1,0);)"});
    c.properties.push_back({"ModelScale", "SetModelScale", A({I(2), I(2), I(2)}),
                            {R"(WEQThreeChinaMap1.SetModelScale(2,2,2);)"},
                            R"(WEQThreeChinaMap1.SetModelScale(2,2,2);)"});
    c.properties.push_back({"BackgroundImagePath", "SetBackgroundImage", T("WEQThreeChinaMap/images/night.png"),
                            {R"(WEQThreeChinaMap1.SetBackgroundImage('D:/img/WEQThreeChinaMap/images/night.png');)"},
                            R"(WEQThreeChinaMap1.SetBackgroundImage("D:/img/WEQThreeChinaMap/images/night.png");)"});
    c.properties.push_back({"BackgroundColor", "SetBackgroundColor", T("0xff000000"),
                            {R"(WEQThreeChinaMap1.SetBackgroundColor('0xff000000');)"},
                            R"(WEQThreeChinaMap1.SetBackgroundColor("0xff000000");)"});
    c.properties.push_back({"CoordinateSystemVisible", "SetCoordinateSystemVisible", B(false),
                            {R"(WEQThreeChinaMap1.SetCoordinateSystemVisible(false);)"},
                            R"(WEQThreeChinaMap1.SetCoordinateSystemVisible(0);)"});
    c.properties.push_back({"LightColor", "SetLightColor", T("0xff888888"),
                            {R"(WEQThreeChinaMap1.SetLightColor('0xff888888');)"},
                            R"(WEQThreeChinaMap1.SetLightColor("0xff888888");)"});
    return c;
}

}  // namespace

// Builds the whole table anew at each call. The rows for the two model animations point into
// ModelAnimation's static store, so they stay valid after the returned vector is copied or moved.
// A new class function has to be added to this list, since nothing else picks it up.
std::vector<WebClass> SceneClasses() {
    return {
        ChinaMap(),
        ThreeChinaMap(),
        PipeGalleryMap(),
        GouldMap(),
        Earth(),
        RotatingPlatform(),
        Soldier(),
        Tank(),
        ModelAnimation("PieChartAnimation", 165),
        ModelAnimation("DutySystemAnimation", 166),
        RingPieChart3D(),
        TimeBrokenLine3D(),
        CtrlContainer3D(),
        Animation(),
        AnimationContainer(),
    };
}

}  // namespace charttest
