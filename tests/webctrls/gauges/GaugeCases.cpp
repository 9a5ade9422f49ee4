// The gauges and dashboards as their method tables and templates give them: per class, each script
// function with distinct arguments (quotes, backslash, CR/LF, U+2028/U+2029, Chinese, INT_MIN and
// INT_MAX, -0.00, 1e20) and the exact script it sends, and each template property in template order
// with a value other than its default, the replay lines that value gives at creation and the
// script its setter sends afterwards. Elements are the first of their type in a window.
#include <climits>

#include "ChartCases.h"

namespace charttest {

namespace {

// Builds the DashBoard record by hand: the script functions first, then the template properties in
// the same order. The twenty-eight functions and twenty-eight properties pair one to one, and each
// property name here is its setter's name without the leading Set. When a function is added, its
// property belongs at the same position in the second list, or this pairing can no longer be
// checked by reading down the two lists.
WebClass DashBoard() {
    // Both lists start empty and are filled with push_back, so the order of the statements below
    // is the order of the cases in the returned record.
    WebClass c{"DashBoard", 104, {}, {}};
    // An entry holds the function's name, its arguments and the whole script expected. The
    // argument is an ordinary literal of three characters, a"b, while the script is a raw literal,
    // so its backslash is really there. Without that backslash the quote inside the text would end
    // the script's string after the a. The raw literal itself ends at the first closing
    // parenthesis followed by a quote, which is why the semicolon after the call matters to the
    // C++ too.
    c.methods.push_back({"SetBackGroundColor", {T("a\"b")}, R"(WEQDashBoard1.SetBackGroundColor("a\"b");)"});
    c.methods.push_back({"SetOuterRadius", {I(99)}, R"(WEQDashBoard1.SetOuterRadius(99);)"});
    // The lowest int comes from the macro because C++ reads -2147483648 as a minus applied to
    // 2147483648, which does not fit a 32-bit int. In the script it is plain text and must come
    // out with its sign and all ten digits. Whole-number arguments run through 99, -1, INT_MIN,
    // INT_MAX, 0, -45 and 2048 and then start again, so two arguments side by side always differ
    // and a swapped pair shows.
    c.methods.push_back({"SetValueRange", {I(-1), I(INT_MIN)}, R"(WEQDashBoard1.SetValueRange(-1,-2147483648);)"});
    // The largest int must be written as plain digits, with no grouping and no exponent. The 0
    // behind it shows that a zero argument is still sent and not taken for a missing one.
    c.methods.push_back({"SetOuterStartAndEndAngle", {I(INT_MAX), I(0)}, R"(WEQDashBoard1.SetOuterStartAndEndAngle(2147483647,0);)"});
    c.methods.push_back({"SetOuterLineWidth", {I(-45)}, R"(WEQDashBoard1.SetOuterLineWidth(-45);)"});
    c.methods.push_back({"SetOuterLineLength", {I(2048)}, R"(WEQDashBoard1.SetOuterLineLength(2048);)"});
    c.methods.push_back({"SetDashBoardAccuracy", {I(99)}, R"(WEQDashBoard1.SetDashBoardAccuracy(99);)"});
    c.methods.push_back({"SetInnerRadius", {I(-1)}, R"(WEQDashBoard1.SetInnerRadius(-1);)"});
    c.methods.push_back({"SetInsideLineWidth", {I(INT_MIN)}, R"(WEQDashBoard1.SetInsideLineWidth(-2147483648);)"});
    c.methods.push_back({"SetInsideLineLength", {I(INT_MAX)}, R"(WEQDashBoard1.SetInsideLineLength(2147483647);)"});
    c.methods.push_back({"SetInsideLineCount", {I(0)}, R"(WEQDashBoard1.SetInsideLineCount(0);)"});
    c.methods.push_back({"SetInnerRingWidth", {I(-45)}, R"(WEQDashBoard1.SetInnerRingWidth(-45);)"});
    // The argument has one backslash, c\d, and the script has two. Sent with a single one,
    // JavaScript would read \d as just d and the page would get cd.
    c.methods.push_back({"SetInnerRingColor", {T("c\\d")}, R"(WEQDashBoard1.SetInnerRingColor("c\\d");)"});
    c.methods.push_back({"SetDialScaleValueFontSize", {I(2048)}, R"(WEQDashBoard1.SetDialScaleValueFontSize(2048);)"});
    c.methods.push_back({"SetPointerLength", {I(99)}, R"(WEQDashBoard1.SetPointerLength(99);)"});
    // The apostrophe is escaped although the string stands in double quotes. JavaScript reads \'
    // as a plain apostrophe in either kind of string, so the page still gets e'f; the expected
    // text has to carry the backslash because the comparison is with the exact script.
    c.methods.push_back({"SetPointerColor", {T("e'f")}, R"(WEQDashBoard1.SetPointerColor("e\'f");)"});
    c.methods.push_back({"SetCurrentValue", {I(-1)}, R"(WEQDashBoard1.SetCurrentValue(-1);)"});
    c.methods.push_back({"SetCurrentValueFontSize", {I(INT_MIN)}, R"(WEQDashBoard1.SetCurrentValueFontSize(-2147483648);)"});
    // The argument contains a real line feed, and the script contains the two characters backslash
    // and n. A real line break inside a quoted JavaScript string is a syntax error, so without the
    // escape the whole call would be lost, not only the colour.
    c.methods.push_back({"SetCurrentValueFontColor", {T("g\nh")}, R"(WEQDashBoard1.SetCurrentValueFontColor("g\nh");)"});
    // A boolean argument of a script function arrives as a number: true becomes 1. The replay line
    // of the TextVisible property further down writes the word instead, so the two forms must not
    // be made alike.
    c.methods.push_back({"SetTextVisible", {B(true)}, R"(WEQDashBoard1.SetTextVisible(1);)"});
    c.methods.push_back({"SetTextPosition", {I(INT_MAX), I(0)}, R"(WEQDashBoard1.SetTextPosition(2147483647,0);)"});
    c.methods.push_back({"SetTextFontSize", {I(-45)}, R"(WEQDashBoard1.SetTextFontSize(-45);)"});
    c.methods.push_back({"SetTextGap", {I(2048)}, R"(WEQDashBoard1.SetTextGap(2048);)"});
    c.methods.push_back({"SetTextContentAndCompany", {T("i\u2028j"), T("k\r\nl")}, R"(WEQDashBoard1.SetTextContentAndCompany("i\u2028j","k\r\nl");)"});
    c.methods.push_back({"SetTextColor", {T("汉字")}, R"(WEQDashBoard1.SetTextColor("汉字");)"});
    // A number followed by text: the number stands bare and the text gets quotes, so the kind of
    // each argument decides its form, not the kind of the first one. U+2029 is escaped in the same
    // way as U+2028, here as the very first character of the text.
    c.methods.push_back({"SetValueStartStyle", {I(99), T("\u2029m")}, R"(WEQDashBoard1.SetValueStartStyle(99,"\u2029m");)"});
    // Both kinds of quote next to Chinese characters: the four characters 中"文' become six, with a
    // backslash added before each quote and the multi-byte characters around them left whole.
    c.methods.push_back({"SetValueMiddleStyle", {I(-1), T("中\"文'")}, R"(WEQDashBoard1.SetValueMiddleStyle(-1,"中\"文\'");)"});
    // Empty text is still an argument and is sent as a pair of quotes. Dropping it would leave the
    // call with one argument instead of two.
    c.methods.push_back({"SetValueEndStyle", {I(INT_MIN), T("")}, R"(WEQDashBoard1.SetValueEndStyle(-2147483648,"");)"});
    c.properties.push_back({"BackGroundColor", "SetBackGroundColor", T("改\"它'\\"),
                            {R"(WEQDashBoard1.SetBackGroundColor('改\"它\'\\');)"},
                            R"(WEQDashBoard1.SetBackGroundColor("改\"它\'\\");)"});
    // Whole-number property values count down from here: -7, -8, -9 and so on through all five
    // classes to -79 in the last one. No number is used twice among the properties, so a value
    // that turns up under another property's function points straight to the mix-up. A new case in
    // the middle should take an unused number. For whole numbers the replay line and the setter's
    // script are the same text.
    c.properties.push_back({"OuterRadius", "SetOuterRadius", I(-7),
                            {R"(WEQDashBoard1.SetOuterRadius(-7);)"},
                            R"(WEQDashBoard1.SetOuterRadius(-7);)"});
    // A property with two parts takes an array, and its elements become separate arguments in
    // their order: the array of -8 and -9 gives (-8,-9), not one argument in brackets. Different
    // numbers in the two places make a reversed pair visible.
    c.properties.push_back({"ValueRange", "SetValueRange", A({I(-8), I(-9)}),
                            {R"(WEQDashBoard1.SetValueRange(-8,-9);)"},
                            R"(WEQDashBoard1.SetValueRange(-8,-9);)"});
    c.properties.push_back({"OuterStartAndEndAngle", "SetOuterStartAndEndAngle", A({I(-10), I(-11)}),
                            {R"(WEQDashBoard1.SetOuterStartAndEndAngle(-10,-11);)"},
                            R"(WEQDashBoard1.SetOuterStartAndEndAngle(-10,-11);)"});
    c.properties.push_back({"OuterLineWidth", "SetOuterLineWidth", I(-12),
                            {R"(WEQDashBoard1.SetOuterLineWidth(-12);)"},
                            R"(WEQDashBoard1.SetOuterLineWidth(-12);)"});
    c.properties.push_back({"OuterLineLength", "SetOuterLineLength", I(-13),
                            {R"(WEQDashBoard1.SetOuterLineLength(-13);)"},
                            R"(WEQDashBoard1.SetOuterLineLength(-13);)"});
    c.properties.push_back({"DashBoardAccuracy", "SetDashBoardAccuracy", I(-14),
                            {R"(WEQDashBoard1.SetDashBoardAccuracy(-14);)"},
                            R"(WEQDashBoard1.SetDashBoardAccuracy(-14);)"});
    c.properties.push_back({"InnerRadius", "SetInnerRadius", I(-15),
                            {R"(WEQDashBoard1.SetInnerRadius(-15);)"},
                            R"(WEQDashBoard1.SetInnerRadius(-15);)"});
    c.properties.push_back({"InsideLineWidth", "SetInsideLineWidth", I(-16),
                            {R"(WEQDashBoard1.SetInsideLineWidth(-16);)"},
                            R"(WEQDashBoard1.SetInsideLineWidth(-16);)"});
    c.properties.push_back({"InsideLineLength", "SetInsideLineLength", I(-17),
                            {R"(WEQDashBoard1.SetInsideLineLength(-17);)"},
                            R"(WEQDashBoard1.SetInsideLineLength(-17);)"});
    c.properties.push_back({"InsideLineCount", "SetInsideLineCount", I(-18),
                            {R"(WEQDashBoard1.SetInsideLineCount(-18);)"},
                            R"(WEQDashBoard1.SetInsideLineCount(-18);)"});
    c.properties.push_back({"InnerRingWidth", "SetInnerRingWidth", I(-19),
                            {R"(WEQDashBoard1.SetInnerRingWidth(-19);)"},
                            R"(WEQDashBoard1.SetInnerRingWidth(-19);)"});
    // Text that looks like a hexadecimal number stays text. It keeps its quotes and its 0x form in
    // both scripts, and must not be turned into a decimal number on the way.
    c.properties.push_back({"InnerRingColor", "SetInnerRingColor", T("0x80402010"),
                            {R"(WEQDashBoard1.SetInnerRingColor('0x80402010');)"},
                            R"(WEQDashBoard1.SetInnerRingColor("0x80402010");)"});
    c.properties.push_back({"DialScaleValueFontSize", "SetDialScaleValueFontSize", I(-20),
                            {R"(WEQDashBoard1.SetDialScaleValueFontSize(-20);)"},
                            R"(WEQDashBoard1.SetDialScaleValueFontSize(-20);)"});
    c.properties.push_back({"PointerLength", "SetPointerLength", I(-21),
                            {R"(WEQDashBoard1.SetPointerLength(-21);)"},
                            R"(WEQDashBoard1.SetPointerLength(-21);)"});
    c.properties.push_back({"PointerColor", "SetPointerColor", T("x\u2028y"),
                            {R"(WEQDashBoard1.SetPointerColor('x\u2028y');)"},
                            R"(WEQDashBoard1.SetPointerColor("x\u2028y");)"});
    c.properties.push_back({"CurrentValue", "SetCurrentValue", I(-22),
                            {R"(WEQDashBoard1.SetCurrentValue(-22);)"},
                            R"(WEQDashBoard1.SetCurrentValue(-22);)"});
    c.properties.push_back({"CurrentValueFontSize", "SetCurrentValueFontSize", I(-23),
                            {R"(WEQDashBoard1.SetCurrentValueFontSize(-23);)"},
                            R"(WEQDashBoard1.SetCurrentValueFontSize(-23);)"});
    // The percent sign must arrive unchanged and undoubled. It would be misread if the text were
    // ever used as a printf format instead of as an argument to one.
    c.properties.push_back({"CurrentValueFontColor", "SetCurrentValueFontColor", T("12%"),
                            {R"(WEQDashBoard1.SetCurrentValueFontColor('12%');)"},
                            R"(WEQDashBoard1.SetCurrentValueFontColor("12%");)"});
    // One value, two spellings: the replay line says false and the setter's script says 0.
    // JavaScript treats both as false in a condition, but the expected scripts are exact text, so
    // each path keeps its own form. The value is false here because the function's case above
    // already uses true.
    c.properties.push_back({"TextVisible", "SetTextVisible", B(false),
                            {R"(WEQDashBoard1.SetTextVisible(false);)"},
                            R"(WEQDashBoard1.SetTextVisible(0);)"});
    c.properties.push_back({"TextPosition", "SetTextPosition", A({I(-24), I(-25)}),
                            {R"(WEQDashBoard1.SetTextPosition(-24,-25);)"},
                            R"(WEQDashBoard1.SetTextPosition(-24,-25);)"});
    c.properties.push_back({"TextFontSize", "SetTextFontSize", I(-26),
                            {R"(WEQDashBoard1.SetTextFontSize(-26);)"},
                            R"(WEQDashBoard1.SetTextFontSize(-26);)"});
    c.properties.push_back({"TextGap", "SetTextGap", I(-27),
                            {R"(WEQDashBoard1.SetTextGap(-27);)"},
                            R"(WEQDashBoard1.SetTextGap(-27);)"});
    // Each text in the array gets quotes of its own, with the comma between them outside the
    // quotes. The first element ends in a backslash, the hardest place for one: unescaped, it
    // would swallow the closing quote and run the first text into the second.
    c.properties.push_back({"TextContentAndCompany", "SetTextContentAndCompany", A({T("改\"它'\\"), T("0x80402010")}),
                            {R"(WEQDashBoard1.SetTextContentAndCompany('改\"它\'\\','0x80402010');)"},
                            R"(WEQDashBoard1.SetTextContentAndCompany("改\"它\'\\","0x80402010");)"});
    c.properties.push_back({"TextColor", "SetTextColor", T("x\u2028y"),
                            {R"(WEQDashBoard1.SetTextColor('x\u2028y');)"},
                            R"(WEQDashBoard1.SetTextColor("x\u2028y");)"});
    // Mixed array: the number stays bare and the text beside it is quoted, in single quotes on
    // replay and in double quotes from the setter. The form is chosen element by element, not once
    // for the whole array.
    c.properties.push_back({"ValueStartStyle", "SetValueStartStyle", A({I(-28), T("12%")}),
                            {R"(WEQDashBoard1.SetValueStartStyle(-28,'12%');)"},
                            R"(WEQDashBoard1.SetValueStartStyle(-28,"12%");)"});
    c.properties.push_back({"ValueMiddleStyle", "SetValueMiddleStyle", A({I(-29), T("改\"它'\\")}),
                            {R"(WEQDashBoard1.SetValueMiddleStyle(-29,'改\"它\'\\');)"},
                            R"(WEQDashBoard1.SetValueMiddleStyle(-29,"改\"它\'\\");)"});
    c.properties.push_back({"ValueEndStyle", "SetValueEndStyle", A({I(-30), T("0x80402010")}),
                            {R"(WEQDashBoard1.SetValueEndStyle(-30,'0x80402010');)"},
                            R"(WEQDashBoard1.SetValueEndStyle(-30,"0x80402010");)"});
    return c;
}

// Twenty-one functions and twenty-one properties, again in matching order, but here many property
// names are not the function name without Set. Each entry therefore gives both names, and neither
// can be worked out from the other. The test values carry on from where the previous class stopped
// and do not start afresh.
WebClass DashBoardHalf() {
    WebClass c{"DashBoardHalf", 126, {}, {}};
    // Upper and lower case in this name differ by class: SetBackGroundColor in DashBoard,
    // SetBackgroundColor here and SetbackgroundColor in the three gauges. JavaScript names are
    // case-sensitive, so making them uniform would call a function under another name.
    c.methods.push_back({"SetBackgroundColor", {T("a\"b")}, R"(WEQDashBoardHalf1.SetBackgroundColor("a\"b");)"});
    c.methods.push_back({"SetProgressColor", {T("c\\d")}, R"(WEQDashBoardHalf1.SetProgressColor("c\\d");)"});
    // Follows INT_MIN, the last whole number in DashBoard's function cases, so the run of seven
    // numbers goes on across the classes. The next ones are 0, -45 and 2048.
    c.methods.push_back({"SetProgressSize", {I(INT_MAX)}, R"(WEQDashBoardHalf1.SetProgressSize(2147483647);)"});
    c.methods.push_back({"SetProgressBgColor", {T("e'f")}, R"(WEQDashBoardHalf1.SetProgressBgColor("e\'f");)"});
    c.methods.push_back({"SetInnerLineColor", {T("g\nh")}, R"(WEQDashBoardHalf1.SetInnerLineColor("g\nh");)"});
    c.methods.push_back({"SetInnerTickMarkColor", {T("i\u2028j")}, R"(WEQDashBoardHalf1.SetInnerTickMarkColor("i\u2028j");)"});
    c.methods.push_back({"SetInnerTickMarkLength", {I(0)}, R"(WEQDashBoardHalf1.SetInnerTickMarkLength(0);)"});
    c.methods.push_back({"SetPointerColor", {T("k\r\nl")}, R"(WEQDashBoardHalf1.SetPointerColor("k\r\nl");)"});
    // Takes two whole numbers, and the property of the same name below supplies them as one array.
    // A script function gets its arguments one by one, a property gets a single value that is
    // spread out.
    c.methods.push_back({"SetPointerSize", {I(-45), I(2048)}, R"(WEQDashBoardHalf1.SetPointerSize(-45,2048);)"});
    c.methods.push_back({"SetTitle", {T("汉字")}, R"(WEQDashBoardHalf1.SetTitle("汉字");)"});
    c.methods.push_back({"SetTitleFontColor", {T("\u2029m")}, R"(WEQDashBoardHalf1.SetTitleFontColor("\u2029m");)"});
    c.methods.push_back({"SetTitleFontSize", {I(99)}, R"(WEQDashBoardHalf1.SetTitleFontSize(99);)"});
    // A position made of two texts here, while DashBoard's SetTextPosition takes two whole
    // numbers. The second text is empty and must still appear as "" after the comma.
    c.methods.push_back({"SetTitlePos", {T("中\"文'"), T("")}, R"(WEQDashBoardHalf1.SetTitlePos("中\"文\'","");)"});
    c.methods.push_back({"SetValueRange", {I(-1), I(INT_MIN)}, R"(WEQDashBoardHalf1.SetValueRange(-1,-2147483648);)"});
    c.methods.push_back({"SetCurrentValue", {I(INT_MAX)}, R"(WEQDashBoardHalf1.SetCurrentValue(2147483647);)"});
    c.methods.push_back({"SetStartValueFontColor", {T("a\"b")}, R"(WEQDashBoardHalf1.SetStartValueFontColor("a\"b");)"});
    c.methods.push_back({"SetStartValueFontSize", {I(0)}, R"(WEQDashBoardHalf1.SetStartValueFontSize(0);)"});
    c.methods.push_back({"SetEndValueFontColor", {T("c\\d")}, R"(WEQDashBoardHalf1.SetEndValueFontColor("c\\d");)"});
    c.methods.push_back({"SetEndValueFontSize", {I(-45)}, R"(WEQDashBoardHalf1.SetEndValueFontSize(-45);)"});
    c.methods.push_back({"SetCurrentValueFontColor", {T("e'f")}, R"(WEQDashBoardHalf1.SetCurrentValueFontColor("e\'f");)"});
    c.methods.push_back({"SetCurrentValueFontSize", {I(2048)}, R"(WEQDashBoardHalf1.SetCurrentValueFontSize(2048);)"});
    // The property is called BgColor and its function SetBackgroundColor. The scripts carry only
    // the function's name; the property's name is never part of what the page receives.
    c.properties.push_back({"BgColor", "SetBackgroundColor", T("x\u2028y"),
                            {R"(WEQDashBoardHalf1.SetBackgroundColor('x\u2028y');)"},
                            R"(WEQDashBoardHalf1.SetBackgroundColor("x\u2028y");)"});
    c.properties.push_back({"ProgressColor", "SetProgressColor", T("12%"),
                            {R"(WEQDashBoardHalf1.SetProgressColor('12%');)"},
                            R"(WEQDashBoardHalf1.SetProgressColor("12%");)"});
    c.properties.push_back({"ProgressSize", "SetProgressSize", I(-31),
                            {R"(WEQDashBoardHalf1.SetProgressSize(-31);)"},
                            R"(WEQDashBoardHalf1.SetProgressSize(-31);)"});
    c.properties.push_back({"ProgressBgColor", "SetProgressBgColor", T("改\"它'\\"),
                            {R"(WEQDashBoardHalf1.SetProgressBgColor('改\"它\'\\');)"},
                            R"(WEQDashBoardHalf1.SetProgressBgColor("改\"它\'\\");)"});
    c.properties.push_back({"InnerLineColor", "SetInnerLineColor", T("0x80402010"),
                            {R"(WEQDashBoardHalf1.SetInnerLineColor('0x80402010');)"},
                            R"(WEQDashBoardHalf1.SetInnerLineColor("0x80402010");)"});
    // Shorter on the property side: InnerTickColor and InnerTickLength stand for
    // SetInnerTickMarkColor and SetInnerTickMarkLength. The Mark in the function names has to stay
    // in the expected scripts.
    c.properties.push_back({"InnerTickColor", "SetInnerTickMarkColor", T("x\u2028y"),
                            {R"(WEQDashBoardHalf1.SetInnerTickMarkColor('x\u2028y');)"},
                            R"(WEQDashBoardHalf1.SetInnerTickMarkColor("x\u2028y");)"});
    c.properties.push_back({"InnerTickLength", "SetInnerTickMarkLength", I(-32),
                            {R"(WEQDashBoardHalf1.SetInnerTickMarkLength(-32);)"},
                            R"(WEQDashBoardHalf1.SetInnerTickMarkLength(-32);)"});
    c.properties.push_back({"PointerColor", "SetPointerColor", T("12%"),
                            {R"(WEQDashBoardHalf1.SetPointerColor('12%');)"},
                            R"(WEQDashBoardHalf1.SetPointerColor("12%");)"});
    // The array of -33 and -34 uses up two numbers of the descending run, which is why the next
    // whole number below, in TitleSize, is -35.
    c.properties.push_back({"PointerSize", "SetPointerSize", A({I(-33), I(-34)}),
                            {R"(WEQDashBoardHalf1.SetPointerSize(-33,-34);)"},
                            R"(WEQDashBoardHalf1.SetPointerSize(-33,-34);)"});
    c.properties.push_back({"Title", "SetTitle", T("改\"它'\\"),
                            {R"(WEQDashBoardHalf1.SetTitle('改\"它\'\\');)"},
                            R"(WEQDashBoardHalf1.SetTitle("改\"它\'\\");)"});
    c.properties.push_back({"TitleColor", "SetTitleFontColor", T("0x80402010"),
                            {R"(WEQDashBoardHalf1.SetTitleFontColor('0x80402010');)"},
                            R"(WEQDashBoardHalf1.SetTitleFontColor("0x80402010");)"});
    c.properties.push_back({"TitleSize", "SetTitleFontSize", I(-35),
                            {R"(WEQDashBoardHalf1.SetTitleFontSize(-35);)"},
                            R"(WEQDashBoardHalf1.SetTitleFontSize(-35);)"});
    // Two texts with different risks in one array: the first needs an escape and the second, 12%,
    // must be left alone. Each element has to be treated by itself, so the escape in the first
    // changes nothing in the second.
    c.properties.push_back({"TitlePos", "SetTitlePos", A({T("x\u2028y"), T("12%")}),
                            {R"(WEQDashBoardHalf1.SetTitlePos('x\u2028y','12%');)"},
                            R"(WEQDashBoardHalf1.SetTitlePos("x\u2028y","12%");)"});
    c.properties.push_back({"ValueRange", "SetValueRange", A({I(-36), I(-37)}),
                            {R"(WEQDashBoardHalf1.SetValueRange(-36,-37);)"},
                            R"(WEQDashBoardHalf1.SetValueRange(-36,-37);)"});
    // Data is the property behind SetCurrentValue, though the two names share no word. The font
    // settings of the same value, at the end of this list, do keep CurrentValue in their property
    // names.
    c.properties.push_back({"Data", "SetCurrentValue", I(-38),
                            {R"(WEQDashBoardHalf1.SetCurrentValue(-38);)"},
                            R"(WEQDashBoardHalf1.SetCurrentValue(-38);)"});
    // StartDataColor goes to SetStartValueFontColor, while the size next to it is
    // StartValueFontSize and goes to SetStartValueFontSize. The names have to be taken entry by
    // entry; a rule guessed from the neighbour would miss this one.
    c.properties.push_back({"StartDataColor", "SetStartValueFontColor", T("改\"它'\\"),
                            {R"(WEQDashBoardHalf1.SetStartValueFontColor('改\"它\'\\');)"},
                            R"(WEQDashBoardHalf1.SetStartValueFontColor("改\"它\'\\");)"});
    c.properties.push_back({"StartValueFontSize", "SetStartValueFontSize", I(-39),
                            {R"(WEQDashBoardHalf1.SetStartValueFontSize(-39);)"},
                            R"(WEQDashBoardHalf1.SetStartValueFontSize(-39);)"});
    c.properties.push_back({"EndValueFontColor", "SetEndValueFontColor", T("0x80402010"),
                            {R"(WEQDashBoardHalf1.SetEndValueFontColor('0x80402010');)"},
                            R"(WEQDashBoardHalf1.SetEndValueFontColor("0x80402010");)"});
    c.properties.push_back({"EndValueFontSize", "SetEndValueFontSize", I(-40),
                            {R"(WEQDashBoardHalf1.SetEndValueFontSize(-40);)"},
                            R"(WEQDashBoardHalf1.SetEndValueFontSize(-40);)"});
    c.properties.push_back({"CurrentValueFontColor", "SetCurrentValueFontColor", T("x\u2028y"),
                            {R"(WEQDashBoardHalf1.SetCurrentValueFontColor('x\u2028y');)"},
                            R"(WEQDashBoardHalf1.SetCurrentValueFontColor("x\u2028y");)"});
    c.properties.push_back({"CurrentValueFontSize", "SetCurrentValueFontSize", I(-41),
                            {R"(WEQDashBoardHalf1.SetCurrentValueFontSize(-41);)"},
                            R"(WEQDashBoardHalf1.SetCurrentValueFontSize(-41);)"});
    return c;
}

// Twelve functions with their twelve properties in the same order, and the first class with
// decimal numbers among its arguments. Function names are compared letter for letter within the
// script, so each is written the same way in the entry's name and in the expected text, whatever
// its spelling or case.
WebClass GaugeSimple() {
    WebClass c{"GaugeSimple", 154, {}, {}};
    // Text arguments run through ten samples, from a"b to the empty text, and the run is not
    // restarted per class: DashBoardHalf ended with e'f, so this one begins with the line feed.
    c.methods.push_back({"SetbackgroundColor", {T("g\nh")}, R"(WEQGaugeSimple1.SetbackgroundColor("g\nh");)"});
    c.methods.push_back({"SetTitleColor", {T("i\u2028j")}, R"(WEQGaugeSimple1.SetTitleColor("i\u2028j");)"});
    c.methods.push_back({"SetTitleText", {T("k\r\nl")}, R"(WEQGaugeSimple1.SetTitleText("k\r\nl");)"});
    c.methods.push_back({"SetTitlePostion", {T("汉字")}, R"(WEQGaugeSimple1.SetTitlePostion("汉字");)"});
    c.methods.push_back({"SetSeriesdateValue", {I(99)}, R"(WEQGaugeSimple1.SetSeriesdateValue(99);)"});
    c.methods.push_back({"SetSeriesDateName", {T("\u2029m")}, R"(WEQGaugeSimple1.SetSeriesDateName("\u2029m");)"});
    c.methods.push_back({"SetSeriesItemStyleColor", {T("中\"文'")}, R"(WEQGaugeSimple1.SetSeriesItemStyleColor("中\"文\'");)"});
    // Three texts and three decimals. Decimals from a script function are written with exactly two
    // places: 0.004 gives 0.00, 0.666 is rounded up to 0.67, and -0.004 rounds to zero but keeps
    // its sign, giving -0.00. The empty first text must still hold its place, or every later
    // argument would move one position forward.
    c.methods.push_back({"SetCenterColor", {T(""), T("a\"b"), T("c\\d"), D(0.004), D(-0.004), D(0.666)}, R"(WEQGaugeSimple1.SetCenterColor("","a\"b","c\\d",0.00,-0.00,0.67);)"});
    // The size is text in this class and is quoted. In GaugeComplex and GaugePerfect the function
    // of the same name takes a whole number, so this case cannot be copied between the classes.
    c.methods.push_back({"SetCenterTitleSize", {T("e'f")}, R"(WEQGaugeSimple1.SetCenterTitleSize("e\'f");)"});
    c.methods.push_back({"SetCenterMin", {I(-1)}, R"(WEQGaugeSimple1.SetCenterMin(-1);)"});
    c.methods.push_back({"SetCenterMax", {I(INT_MIN)}, R"(WEQGaugeSimple1.SetCenterMax(-2147483648);)"});
    c.methods.push_back({"SetCenterSplitNumber", {I(INT_MAX)}, R"(WEQGaugeSimple1.SetCenterSplitNumber(2147483647);)"});
    c.properties.push_back({"backgroundColor", "SetbackgroundColor", T("12%"),
                            {R"(WEQGaugeSimple1.SetbackgroundColor('12%');)"},
                            R"(WEQGaugeSimple1.SetbackgroundColor("12%");)"});
    c.properties.push_back({"TitleColor", "SetTitleColor", T("改\"它'\\"),
                            {R"(WEQGaugeSimple1.SetTitleColor('改\"它\'\\');)"},
                            R"(WEQGaugeSimple1.SetTitleColor("改\"它\'\\");)"});
    c.properties.push_back({"TitleText", "SetTitleText", T("0x80402010"),
                            {R"(WEQGaugeSimple1.SetTitleText('0x80402010');)"},
                            R"(WEQGaugeSimple1.SetTitleText("0x80402010");)"});
    // The value is a plain word, unlike the other text properties, which take turns with four
    // samples: quotes and a backslash, the 0x text, U+2028 and the percent sign. The turn
    // continues after it with U+2028 in SeriesDateName.
    c.properties.push_back({"TitlePostion", "SetTitlePostion", T("left"),
                            {R"(WEQGaugeSimple1.SetTitlePostion('left');)"},
                            R"(WEQGaugeSimple1.SetTitlePostion("left");)"});
    c.properties.push_back({"SeriesdateValue", "SetSeriesdateValue", I(-42),
                            {R"(WEQGaugeSimple1.SetSeriesdateValue(-42);)"},
                            R"(WEQGaugeSimple1.SetSeriesdateValue(-42);)"});
    c.properties.push_back({"SeriesDateName", "SetSeriesDateName", T("x\u2028y"),
                            {R"(WEQGaugeSimple1.SetSeriesDateName('x\u2028y');)"},
                            R"(WEQGaugeSimple1.SetSeriesDateName("x\u2028y");)"});
    // Property and function are named differently once more: ItemStyleColor is sent through
    // SetSeriesItemStyleColor, with the word Series only on the function's side.
    c.properties.push_back({"ItemStyleColor", "SetSeriesItemStyleColor", T("12%"),
                            {R"(WEQGaugeSimple1.SetSeriesItemStyleColor('12%');)"},
                            R"(WEQGaugeSimple1.SetSeriesItemStyleColor("12%");)"});
    // Decimals inside an array are written differently on the two paths. The replay line keeps
    // them short, as 2.5, -0.25 and 0.666; the setter's script uses two places, as 2.50, -0.25 and
    // 0.67. So 0.666 reaches the page unrounded at creation and rounded after a later change, and
    // the expected texts must keep that difference.
    c.properties.push_back({"CenterColor", "SetCenterColor", A({T("改\"它'\\"), T("0x80402010"), T("x\u2028y"), D(2.5), D(-0.25), D(0.666)}),
                            {R"(WEQGaugeSimple1.SetCenterColor('改\"它\'\\','0x80402010','x\u2028y',2.5,-0.25,0.666);)"},
                            R"(WEQGaugeSimple1.SetCenterColor("改\"它\'\\","0x80402010","x\u2028y",2.50,-0.25,0.67);)"});
    // In this class titleColor is paired with SetCenterTitleSize and takes text. GaugeComplex and
    // GaugePerfect have a property of the same name that goes to SetCenterTitleColor, so the class
    // has to be looked at before the name is relied on.
    c.properties.push_back({"titleColor", "SetCenterTitleSize", T("12%"),
                            {R"(WEQGaugeSimple1.SetCenterTitleSize('12%');)"},
                            R"(WEQGaugeSimple1.SetCenterTitleSize("12%");)"});
    c.properties.push_back({"CenterMin", "SetCenterMin", I(-43),
                            {R"(WEQGaugeSimple1.SetCenterMin(-43);)"},
                            R"(WEQGaugeSimple1.SetCenterMin(-43);)"});
    c.properties.push_back({"CenterMax", "SetCenterMax", I(-44),
                            {R"(WEQGaugeSimple1.SetCenterMax(-44);)"},
                            R"(WEQGaugeSimple1.SetCenterMax(-44);)"});
    c.properties.push_back({"CenterSplitNumber", "SetCenterSplitNumber", I(-45),
                            {R"(WEQGaugeSimple1.SetCenterSplitNumber(-45);)"},
                            R"(WEQGaugeSimple1.SetCenterSplitNumber(-45);)"});
    return c;
}

// The longest record together with GaugePerfect: thirty-nine functions and thirty-nine properties,
// both lists in one order. It covers what the smaller classes lack on the property side, a single
// decimal as a property's value, which has a replay form of its own. Most functions are shared by
// name with GaugePerfect, but order and a few names differ, so a change in one record does not
// carry over to the other unread.
WebClass GaugeComplex() {
    WebClass c{"GaugeComplex", 157, {}, {}};
    c.methods.push_back({"SetbackgroundColor", {T("g\nh")}, R"(WEQGaugeComplex1.SetbackgroundColor("g\nh");)"});
    c.methods.push_back({"SetSeriesRadius", {T("i\u2028j")}, R"(WEQGaugeComplex1.SetSeriesRadius("i\u2028j");)"});
    c.methods.push_back({"SetSeriesLine", {I(0)}, R"(WEQGaugeComplex1.SetSeriesLine(0);)"});
    c.methods.push_back({"SetSeriesLineLength", {I(-45)}, R"(WEQGaugeComplex1.SetSeriesLineLength(-45);)"});
    c.methods.push_back({"SetSeriesSplitLine", {I(2048)}, R"(WEQGaugeComplex1.SetSeriesSplitLine(2048);)"});
    c.methods.push_back({"SetSeriesCenterNumColor", {T("k\r\nl")}, R"(WEQGaugeComplex1.SetSeriesCenterNumColor("k\r\nl");)"});
    c.methods.push_back({"SetCenterAxisLabelPadding", {I(99)}, R"(WEQGaugeComplex1.SetCenterAxisLabelPadding(99);)"});
    c.methods.push_back({"SetCenterAxisLabelBackgroundColor", {T("汉字")}, R"(WEQGaugeComplex1.SetCenterAxisLabelBackgroundColor("汉字");)"});
    c.methods.push_back({"SetCenterTitleColor", {T("\u2029m")}, R"(WEQGaugeComplex1.SetCenterTitleColor("\u2029m");)"});
    // A whole number here, written without quotes, where GaugeSimple's function of this name takes
    // text.
    c.methods.push_back({"SetCenterTitleSize", {I(-1)}, R"(WEQGaugeComplex1.SetCenterTitleSize(-1);)"});
    c.methods.push_back({"SetMainBgColor", {T("中\"文'")}, R"(WEQGaugeComplex1.SetMainBgColor("中\"文\'");)"});
    c.methods.push_back({"SetCenterMainBorderRadius", {I(INT_MIN)}, R"(WEQGaugeComplex1.SetCenterMainBorderRadius(-2147483648);)"});
    c.methods.push_back({"SetCenterMainBorderWidth", {I(INT_MAX)}, R"(WEQGaugeComplex1.SetCenterMainBorderWidth(2147483647);)"});
    // 1e20 must be written out in full: a 1, twenty zeros, then .00, and never as 1e+20. The
    // number has an exact double value, so the digits are all true zeros and not rounding noise. A
    // fixed-size buffer meant for ordinary decimals would have to hold these 24 characters as
    // well. The 2 beside it shows that a whole value still gets its two places, 2.00.
    c.methods.push_back({"SetCenterColor", {T(""), T("a\"b"), T("c\\d"), D(-0.5), D(1e20), D(2)}, R"(WEQGaugeComplex1.SetCenterColor("","a\"b","c\\d",-0.50,100000000000000000000.00,2.00);)"});
    // The centre number is a whole number and is sent as 0 with no decimal point, while
    // SetLeftMainNumber below takes a decimal and always shows two places.
    c.methods.push_back({"SetCenterMainNumber", {I(0)}, R"(WEQGaugeComplex1.SetCenterMainNumber(0);)"});
    c.methods.push_back({"SetCenterMainNumName", {T("e'f")}, R"(WEQGaugeComplex1.SetCenterMainNumName("e\'f");)"});
    c.methods.push_back({"SetSeriesleftSize", {T("g\nh")}, R"(WEQGaugeComplex1.SetSeriesleftSize("g\nh");)"});
    c.methods.push_back({"SetLeftSeriesLine", {I(-45)}, R"(WEQGaugeComplex1.SetLeftSeriesLine(-45);)"});
    c.methods.push_back({"SetLeftSeriesLineLength", {I(2048)}, R"(WEQGaugeComplex1.SetLeftSeriesLineLength(2048);)"});
    c.methods.push_back({"SetLeftSeriesSplitLine", {I(99)}, R"(WEQGaugeComplex1.SetLeftSeriesSplitLine(99);)"});
    c.methods.push_back({"SetSeriesLeftNumColor", {T("i\u2028j")}, R"(WEQGaugeComplex1.SetSeriesLeftNumColor("i\u2028j");)"});
    // 3.14159 is cut to 3.14 by rounding to two places, and 1.5 is filled up to 1.50. The three
    // texts before them hold a line break, Chinese characters and U+2029, so both escaping and
    // number format are tested in one call.
    c.methods.push_back({"SetLeftColor", {T("k\r\nl"), T("汉字"), T("\u2029m"), D(1.5), D(3.14159), D(0.004)}, R"(WEQGaugeComplex1.SetLeftColor("k\r\nl","汉字","\u2029m",1.50,3.14,0.00);)"});
    // A decimal as the only argument follows the same two-place rule as one in a longer list. The
    // minus sign of -0.004 survives the rounding: the script says -0.00, not 0.00.
    c.methods.push_back({"SetLeftMainNumber", {D(-0.004)}, R"(WEQGaugeComplex1.SetLeftMainNumber(-0.00);)"});
    c.methods.push_back({"SetLeftMainNumName", {T("中\"文'")}, R"(WEQGaugeComplex1.SetLeftMainNumName("中\"文\'");)"});
    c.methods.push_back({"SetRightColor", {T(""), T("a\"b"), T("c\\d"), D(0.666), D(-0.5), D(1e20)}, R"(WEQGaugeComplex1.SetRightColor("","a\"b","c\\d",0.67,-0.50,100000000000000000000.00);)"});
    // The value 2 has no fraction, yet it is sent as 2.00, because the function's parameter is a
    // decimal and the form follows the parameter's kind, not the value.
    c.methods.push_back({"SetGasMainvalue", {D(2)}, R"(WEQGaugeComplex1.SetGasMainvalue(2.00);)"});
    c.methods.push_back({"SetWaterColor", {T("e'f"), T("g\nh"), T("i\u2028j"), D(1.5), D(3.14159), D(0.004)}, R"(WEQGaugeComplex1.SetWaterColor("e\'f","g\nh","i\u2028j",1.50,3.14,0.00);)"});
    c.methods.push_back({"SetWatervalue", {D(-0.004)}, R"(WEQGaugeComplex1.SetWatervalue(-0.00);)"});
    c.methods.push_back({"SetRightGasSize", {T("k\r\nl")}, R"(WEQGaugeComplex1.SetRightGasSize("k\r\nl");)"});
    c.methods.push_back({"SetRightWaterSize", {T("汉字")}, R"(WEQGaugeComplex1.SetRightWaterSize("汉字");)"});
    c.methods.push_back({"SetCenterMin", {I(-1)}, R"(WEQGaugeComplex1.SetCenterMin(-1);)"});
    c.methods.push_back({"SetCenterMax", {I(INT_MIN)}, R"(WEQGaugeComplex1.SetCenterMax(-2147483648);)"});
    c.methods.push_back({"SetCenterSplitNumber", {I(INT_MAX)}, R"(WEQGaugeComplex1.SetCenterSplitNumber(2147483647);)"});
    c.methods.push_back({"SetLeftMin", {I(0)}, R"(WEQGaugeComplex1.SetLeftMin(0);)"});
    c.methods.push_back({"SetLeftMax", {I(-45)}, R"(WEQGaugeComplex1.SetLeftMax(-45);)"});
    c.methods.push_back({"SetLeftSplitNumber", {I(2048)}, R"(WEQGaugeComplex1.SetLeftSplitNumber(2048);)"});
    // Three texts with the empty one last. A trailing empty text is easy to lose, and then the
    // call would have two arguments; the expected script ends in a comma and an empty pair of
    // quotes.
    c.methods.push_back({"SetGasLabel", {T("\u2029m"), T("中\"文'"), T("")}, R"(WEQGaugeComplex1.SetGasLabel("\u2029m","中\"文\'","");)"});
    c.methods.push_back({"SetWaterLabel", {T("a\"b"), T("c\\d"), T("e'f")}, R"(WEQGaugeComplex1.SetWaterLabel("a\"b","c\\d","e\'f");)"});
    c.methods.push_back({"SetLeftTitleColor", {T("g\nh")}, R"(WEQGaugeComplex1.SetLeftTitleColor("g\nh");)"});
    // ControlbgColor is this class's property for SetbackgroundColor. GaugeSimple and GaugePerfect
    // call the property backgroundColor for the same function name.
    c.properties.push_back({"ControlbgColor", "SetbackgroundColor", T("改\"它'\\"),
                            {R"(WEQGaugeComplex1.SetbackgroundColor('改\"它\'\\');)"},
                            R"(WEQGaugeComplex1.SetbackgroundColor("改\"它\'\\");)"});
    // The radius is text, with quotes in both scripts, unlike the whole-number radii of DashBoard
    // and unlike MainBorderRadius further down in this list.
    c.properties.push_back({"seriesRadiu", "SetSeriesRadius", T("0x80402010"),
                            {R"(WEQGaugeComplex1.SetSeriesRadius('0x80402010');)"},
                            R"(WEQGaugeComplex1.SetSeriesRadius("0x80402010");)"});
    c.properties.push_back({"seriesLine", "SetSeriesLine", I(-46),
                            {R"(WEQGaugeComplex1.SetSeriesLine(-46);)"},
                            R"(WEQGaugeComplex1.SetSeriesLine(-46);)"});
    c.properties.push_back({"seriesLineLength", "SetSeriesLineLength", I(-47),
                            {R"(WEQGaugeComplex1.SetSeriesLineLength(-47);)"},
                            R"(WEQGaugeComplex1.SetSeriesLineLength(-47);)"});
    c.properties.push_back({"seriesSplitLine", "SetSeriesSplitLine", I(-48),
                            {R"(WEQGaugeComplex1.SetSeriesSplitLine(-48);)"},
                            R"(WEQGaugeComplex1.SetSeriesSplitLine(-48);)"});
    c.properties.push_back({"seriesNumColor", "SetSeriesCenterNumColor", T("x\u2028y"),
                            {R"(WEQGaugeComplex1.SetSeriesCenterNumColor('x\u2028y');)"},
                            R"(WEQGaugeComplex1.SetSeriesCenterNumColor("x\u2028y");)"});
    c.properties.push_back({"labelPadding", "SetCenterAxisLabelPadding", I(-49),
                            {R"(WEQGaugeComplex1.SetCenterAxisLabelPadding(-49);)"},
                            R"(WEQGaugeComplex1.SetCenterAxisLabelPadding(-49);)"});
    // bkgColor belongs to the axis label, through SetCenterAxisLabelBackgroundColor, and not to
    // the whole control, whose background is ControlbgColor at the top of this list. Mixing up the
    // two gives a valid script for the wrong part.
    c.properties.push_back({"bkgColor", "SetCenterAxisLabelBackgroundColor", T("12%"),
                            {R"(WEQGaugeComplex1.SetCenterAxisLabelBackgroundColor('12%');)"},
                            R"(WEQGaugeComplex1.SetCenterAxisLabelBackgroundColor("12%");)"});
    c.properties.push_back({"titleColor", "SetCenterTitleColor", T("改\"它'\\"),
                            {R"(WEQGaugeComplex1.SetCenterTitleColor('改\"它\'\\');)"},
                            R"(WEQGaugeComplex1.SetCenterTitleColor("改\"它\'\\");)"});
    c.properties.push_back({"titleSize", "SetCenterTitleSize", I(-50),
                            {R"(WEQGaugeComplex1.SetCenterTitleSize(-50);)"},
                            R"(WEQGaugeComplex1.SetCenterTitleSize(-50);)"});
    c.properties.push_back({"MainBgColor", "SetMainBgColor", T("0x80402010"),
                            {R"(WEQGaugeComplex1.SetMainBgColor('0x80402010');)"},
                            R"(WEQGaugeComplex1.SetMainBgColor("0x80402010");)"});
    c.properties.push_back({"MainBorderRadius", "SetCenterMainBorderRadius", I(-51),
                            {R"(WEQGaugeComplex1.SetCenterMainBorderRadius(-51);)"},
                            R"(WEQGaugeComplex1.SetCenterMainBorderRadius(-51);)"});
    c.properties.push_back({"MainBorderWidth", "SetCenterMainBorderWidth", I(-52),
                            {R"(WEQGaugeComplex1.SetCenterMainBorderWidth(-52);)"},
                            R"(WEQGaugeComplex1.SetCenterMainBorderWidth(-52);)"});
    // Six arguments from one array: texts are escaped and quoted, decimals stand bare, and the
    // order is kept. On replay the numbers read 2.5,-0.25,0.666 and from the setter
    // 2.50,-0.25,0.67. A change to the array must be made in both texts, each in its own number
    // form.
    c.properties.push_back({"CenterColor", "SetCenterColor", A({T("x\u2028y"), T("12%"), T("改\"它'\\"), D(2.5), D(-0.25), D(0.666)}),
                            {R"(WEQGaugeComplex1.SetCenterColor('x\u2028y','12%','改\"它\'\\',2.5,-0.25,0.666);)"},
                            R"(WEQGaugeComplex1.SetCenterColor("x\u2028y","12%","改\"它\'\\",2.50,-0.25,0.67);)"});
    // Despite the str at its start, the property takes a whole number, and it is sent without
    // quotes as -53. strLeftMainNumber below takes a decimal.
    c.properties.push_back({"strMainNumber", "SetCenterMainNumber", I(-53),
                            {R"(WEQGaugeComplex1.SetCenterMainNumber(-53);)"},
                            R"(WEQGaugeComplex1.SetCenterMainNumber(-53);)"});
    c.properties.push_back({"MainNumName", "SetCenterMainNumName", T("0x80402010"),
                            {R"(WEQGaugeComplex1.SetCenterMainNumName('0x80402010');)"},
                            R"(WEQGaugeComplex1.SetCenterMainNumName("0x80402010");)"});
    c.properties.push_back({"leftSize", "SetSeriesleftSize", T("x\u2028y"),
                            {R"(WEQGaugeComplex1.SetSeriesleftSize('x\u2028y');)"},
                            R"(WEQGaugeComplex1.SetSeriesleftSize("x\u2028y");)"});
    c.properties.push_back({"LeftSeriesLine", "SetLeftSeriesLine", I(-54),
                            {R"(WEQGaugeComplex1.SetLeftSeriesLine(-54);)"},
                            R"(WEQGaugeComplex1.SetLeftSeriesLine(-54);)"});
    c.properties.push_back({"LeftLineLength", "SetLeftSeriesLineLength", I(-55),
                            {R"(WEQGaugeComplex1.SetLeftSeriesLineLength(-55);)"},
                            R"(WEQGaugeComplex1.SetLeftSeriesLineLength(-55);)"});
    // The word order differs between the names: seriesLeftSplitLine is the property and
    // SetLeftSeriesSplitLine the function. LeftSeriesLine, two entries up, has the same order on
    // both sides.
    c.properties.push_back({"seriesLeftSplitLine", "SetLeftSeriesSplitLine", I(-56),
                            {R"(WEQGaugeComplex1.SetLeftSeriesSplitLine(-56);)"},
                            R"(WEQGaugeComplex1.SetLeftSeriesSplitLine(-56);)"});
    c.properties.push_back({"seriesLeftNumColor", "SetSeriesLeftNumColor", T("12%"),
                            {R"(WEQGaugeComplex1.SetSeriesLeftNumColor('12%');)"},
                            R"(WEQGaugeComplex1.SetSeriesLeftNumColor("12%");)"});
    c.properties.push_back({"LeftColor", "SetLeftColor", A({T("改\"它'\\"), T("0x80402010"), T("x\u2028y"), D(2.5), D(-0.25), D(0.666)}),
                            {R"(WEQGaugeComplex1.SetLeftColor('改\"它\'\\','0x80402010','x\u2028y',2.5,-0.25,0.666);)"},
                            R"(WEQGaugeComplex1.SetLeftColor("改\"它\'\\","0x80402010","x\u2028y",2.50,-0.25,0.67);)"});
    // A decimal that is the property's whole value has a third form. The replay line gives it six
    // places, 2.500000, where the same 2.5 inside an array is replayed as 2.5; the setter's script
    // says 2.50. All three are the same number to JavaScript, but they are compared as text here.
    c.properties.push_back({"strLeftMainNumber", "SetLeftMainNumber", D(2.5),
                            {R"(WEQGaugeComplex1.SetLeftMainNumber(2.500000);)"},
                            R"(WEQGaugeComplex1.SetLeftMainNumber(2.50);)"});
    c.properties.push_back({"LeftMainNumName", "SetLeftMainNumName", T("12%"),
                            {R"(WEQGaugeComplex1.SetLeftMainNumName('12%');)"},
                            R"(WEQGaugeComplex1.SetLeftMainNumName("12%");)"});
    // The three decimals are the ones used in LeftColor, moved round by one place. Since the texts
    // are the same as there, only the order of the numbers tells the two arrays apart, and a value
    // taken from the wrong property would show in them.
    c.properties.push_back({"RightColor", "SetRightColor", A({T("改\"它'\\"), T("0x80402010"), T("x\u2028y"), D(-0.25), D(0.666), D(2.5)}),
                            {R"(WEQGaugeComplex1.SetRightColor('改\"它\'\\','0x80402010','x\u2028y',-0.25,0.666,2.5);)"},
                            R"(WEQGaugeComplex1.SetRightColor("改\"它\'\\","0x80402010","x\u2028y",-0.25,0.67,2.50);)"});
    // The sign stays in front in both forms: -0.250000 on replay, -0.25 from the setter. The
    // number needs only two places, so nothing is rounded.
    c.properties.push_back({"GasMainvalue", "SetGasMainvalue", D(-0.25),
                            {R"(WEQGaugeComplex1.SetGasMainvalue(-0.250000);)"},
                            R"(WEQGaugeComplex1.SetGasMainvalue(-0.25);)"});
    c.properties.push_back({"WaterColor", "SetWaterColor", A({T("12%"), T("改\"它'\\"), T("0x80402010"), D(0.666), D(2.5), D(-0.25)}),
                            {R"(WEQGaugeComplex1.SetWaterColor('12%','改\"它\'\\','0x80402010',0.666,2.5,-0.25);)"},
                            R"(WEQGaugeComplex1.SetWaterColor("12%","改\"它\'\\","0x80402010",0.67,2.50,-0.25);)"});
    // Here the two paths send different numbers and not just different spellings: the replay line
    // carries 0.666000 and the setter's script the rounded 0.67. The property's name,
    // GasWatervalue, also differs from its function's, SetWatervalue.
    c.properties.push_back({"GasWatervalue", "SetWatervalue", D(0.666),
                            {R"(WEQGaugeComplex1.SetWatervalue(0.666000);)"},
                            R"(WEQGaugeComplex1.SetWatervalue(0.67);)"});
    c.properties.push_back({"RightGasSize", "SetRightGasSize", T("x\u2028y"),
                            {R"(WEQGaugeComplex1.SetRightGasSize('x\u2028y');)"},
                            R"(WEQGaugeComplex1.SetRightGasSize("x\u2028y");)"});
    c.properties.push_back({"RightWaterSize", "SetRightWaterSize", T("12%"),
                            {R"(WEQGaugeComplex1.SetRightWaterSize('12%');)"},
                            R"(WEQGaugeComplex1.SetRightWaterSize("12%");)"});
    // Minimum, maximum and split number of the centre come late in this class, after the water
    // size. In GaugePerfect the first two stand near the top of both lists.
    c.properties.push_back({"CenterMin", "SetCenterMin", I(-57),
                            {R"(WEQGaugeComplex1.SetCenterMin(-57);)"},
                            R"(WEQGaugeComplex1.SetCenterMin(-57);)"});
    c.properties.push_back({"CenterMax", "SetCenterMax", I(-58),
                            {R"(WEQGaugeComplex1.SetCenterMax(-58);)"},
                            R"(WEQGaugeComplex1.SetCenterMax(-58);)"});
    c.properties.push_back({"CenterSplitNumber", "SetCenterSplitNumber", I(-59),
                            {R"(WEQGaugeComplex1.SetCenterSplitNumber(-59);)"},
                            R"(WEQGaugeComplex1.SetCenterSplitNumber(-59);)"});
    c.properties.push_back({"LeftMin", "SetLeftMin", I(-60),
                            {R"(WEQGaugeComplex1.SetLeftMin(-60);)"},
                            R"(WEQGaugeComplex1.SetLeftMin(-60);)"});
    c.properties.push_back({"LeftMax", "SetLeftMax", I(-61),
                            {R"(WEQGaugeComplex1.SetLeftMax(-61);)"},
                            R"(WEQGaugeComplex1.SetLeftMax(-61);)"});
    c.properties.push_back({"LeftSplitNumber", "SetLeftSplitNumber", I(-62),
                            {R"(WEQGaugeComplex1.SetLeftSplitNumber(-62);)"},
                            R"(WEQGaugeComplex1.SetLeftSplitNumber(-62);)"});
    // Three texts in one array, each quoted by itself. The first ends in a backslash, so its
    // escape is what keeps the closing quote and the following comma outside the text.
    c.properties.push_back({"GasLabel", "SetGasLabel", A({T("改\"它'\\"), T("0x80402010"), T("x\u2028y")}),
                            {R"(WEQGaugeComplex1.SetGasLabel('改\"它\'\\','0x80402010','x\u2028y');)"},
                            R"(WEQGaugeComplex1.SetGasLabel("改\"它\'\\","0x80402010","x\u2028y");)"});
    c.properties.push_back({"WaterLabel", "SetWaterLabel", A({T("12%"), T("改\"它'\\"), T("0x80402010")}),
                            {R"(WEQGaugeComplex1.SetWaterLabel('12%','改\"它\'\\','0x80402010');)"},
                            R"(WEQGaugeComplex1.SetWaterLabel("12%","改\"它\'\\","0x80402010");)"});
    // The property writes LefttitleColor with a small t and the function SetLeftTitleColor with a
    // capital one. The two are separate strings and each must keep its own case.
    c.properties.push_back({"LefttitleColor", "SetLeftTitleColor", T("x\u2028y"),
                            {R"(WEQGaugeComplex1.SetLeftTitleColor('x\u2028y');)"},
                            R"(WEQGaugeComplex1.SetLeftTitleColor("x\u2028y");)"});
    return c;
}

// Again thirty-nine functions and thirty-nine properties in one order, close to GaugeComplex but
// not equal to it. CenterMin and CenterMax come third and fourth here, and the main background has
// other names on both sides. The element prefix differs too, so lines copied from the other record
// need their script text changed as well as their position.
WebClass GaugePerfect() {
    WebClass c{"GaugePerfect", 158, {}, {}};
    c.methods.push_back({"SetbackgroundColor", {T("i\u2028j")}, R"(WEQGaugePerfect1.SetbackgroundColor("i\u2028j");)"});
    c.methods.push_back({"SetSeriesRadius", {T("k\r\nl")}, R"(WEQGaugePerfect1.SetSeriesRadius("k\r\nl");)"});
    // The order is this class's own: the two range ends directly follow the radius, while their
    // split number comes only after the right-hand sizes. The properties below follow the same
    // order.
    c.methods.push_back({"SetCenterMin", {I(99)}, R"(WEQGaugePerfect1.SetCenterMin(99);)"});
    c.methods.push_back({"SetCenterMax", {I(-1)}, R"(WEQGaugePerfect1.SetCenterMax(-1);)"});
    c.methods.push_back({"SetSeriesLine", {I(INT_MIN)}, R"(WEQGaugePerfect1.SetSeriesLine(-2147483648);)"});
    c.methods.push_back({"SetSeriesLineLength", {I(INT_MAX)}, R"(WEQGaugePerfect1.SetSeriesLineLength(2147483647);)"});
    c.methods.push_back({"SetSeriesSplitLine", {I(0)}, R"(WEQGaugePerfect1.SetSeriesSplitLine(0);)"});
    c.methods.push_back({"SetSeriesCenterNumColor", {T("汉字")}, R"(WEQGaugePerfect1.SetSeriesCenterNumColor("汉字");)"});
    c.methods.push_back({"SetCenterAxisLabelPadding", {I(-45)}, R"(WEQGaugePerfect1.SetCenterAxisLabelPadding(-45);)"});
    c.methods.push_back({"SetCenterAxisLabelBackgroundColor", {T("\u2029m")}, R"(WEQGaugePerfect1.SetCenterAxisLabelBackgroundColor("\u2029m");)"});
    c.methods.push_back({"SetCenterTitleColor", {T("中\"文'")}, R"(WEQGaugePerfect1.SetCenterTitleColor("中\"文\'");)"});
    c.methods.push_back({"SetCenterTitleSize", {I(2048)}, R"(WEQGaugePerfect1.SetCenterTitleSize(2048);)"});
    // The empty text as the only argument: the script must pass "" and not become a call with no
    // arguments, which JavaScript would accept and hand to the function as undefined. The small c
    // in Backgroundcolor is part of the name.
    c.methods.push_back({"SetCenterMainBackgroundcolor", {T("")}, R"(WEQGaugePerfect1.SetCenterMainBackgroundcolor("");)"});
    c.methods.push_back({"SetCenterMainBorderRadius", {I(99)}, R"(WEQGaugePerfect1.SetCenterMainBorderRadius(99);)"});
    c.methods.push_back({"SetCenterMainBorderWidth", {I(-1)}, R"(WEQGaugePerfect1.SetCenterMainBorderWidth(-1);)"});
    // All three number effects in a row: 0.666 is rounded to 0.67, -0.5 is filled up to -0.50, and
    // 1e20 is written with all its digits. The apostrophe in the text just before them is escaped
    // even inside double quotes.
    c.methods.push_back({"SetCenterColor", {T("a\"b"), T("c\\d"), T("e'f"), D(0.666), D(-0.5), D(1e20)}, R"(WEQGaugePerfect1.SetCenterColor("a\"b","c\\d","e\'f",0.67,-0.50,100000000000000000000.00);)"});
    c.methods.push_back({"SetCenterMainNumber", {I(INT_MIN)}, R"(WEQGaugePerfect1.SetCenterMainNumber(-2147483648);)"});
    c.methods.push_back({"SetCenterMainNumName", {T("g\nh")}, R"(WEQGaugePerfect1.SetCenterMainNumName("g\nh");)"});
    c.methods.push_back({"SetSeriesleftSize", {T("i\u2028j")}, R"(WEQGaugePerfect1.SetSeriesleftSize("i\u2028j");)"});
    c.methods.push_back({"SetLeftSeriesLine", {I(INT_MAX)}, R"(WEQGaugePerfect1.SetLeftSeriesLine(2147483647);)"});
    c.methods.push_back({"SetLeftSeriesLineLength", {I(0)}, R"(WEQGaugePerfect1.SetLeftSeriesLineLength(0);)"});
    c.methods.push_back({"SetLeftSeriesSplitLine", {I(-45)}, R"(WEQGaugePerfect1.SetLeftSeriesSplitLine(-45);)"});
    c.methods.push_back({"SetSeriesLeftNumColor", {T("k\r\nl")}, R"(WEQGaugePerfect1.SetSeriesLeftNumColor("k\r\nl");)"});
    c.methods.push_back({"SetLeftColor", {T("汉字"), T("\u2029m"), T("中\"文'"), D(2), D(1.5), D(3.14159)}, R"(WEQGaugePerfect1.SetLeftColor("汉字","\u2029m","中\"文\'",2.00,1.50,3.14);)"});
    // A small positive decimal rounds to 0.00 without a sign. GaugeComplex tries the same function
    // with -0.004, which gives -0.00, so between them the two classes cover both signs.
    c.methods.push_back({"SetLeftMainNumber", {D(0.004)}, R"(WEQGaugePerfect1.SetLeftMainNumber(0.00);)"});
    c.methods.push_back({"SetLeftMainNumName", {T("")}, R"(WEQGaugePerfect1.SetLeftMainNumName("");)"});
    // The decimals carry on round their run of eight from the case before, so the same function
    // gets other numbers here than in GaugeComplex: -0.00, 0.67 and -0.50 after rounding.
    c.methods.push_back({"SetRightColor", {T("a\"b"), T("c\\d"), T("e'f"), D(-0.004), D(0.666), D(-0.5)}, R"(WEQGaugePerfect1.SetRightColor("a\"b","c\\d","e\'f",-0.00,0.67,-0.50);)"});
    // The very large number alone in a call. It has to come out complete, with twenty zeros before
    // the point, because a shortened or exponent form would not match the expected text.
    c.methods.push_back({"SetGasMainvalue", {D(1e20)}, R"(WEQGaugePerfect1.SetGasMainvalue(100000000000000000000.00);)"});
    c.methods.push_back({"SetWaterColor", {T("g\nh"), T("i\u2028j"), T("k\r\nl"), D(2), D(1.5), D(3.14159)}, R"(WEQGaugePerfect1.SetWaterColor("g\nh","i\u2028j","k\r\nl",2.00,1.50,3.14);)"});
    c.methods.push_back({"SetWatervalue", {D(0.004)}, R"(WEQGaugePerfect1.SetWatervalue(0.00);)"});
    c.methods.push_back({"SetRightGasSize", {T("汉字")}, R"(WEQGaugePerfect1.SetRightGasSize("汉字");)"});
    c.methods.push_back({"SetRightWaterSize", {T("\u2029m")}, R"(WEQGaugePerfect1.SetRightWaterSize("\u2029m");)"});
    c.methods.push_back({"SetCenterSplitNumber", {I(2048)}, R"(WEQGaugePerfect1.SetCenterSplitNumber(2048);)"});
    c.methods.push_back({"SetLeftMin", {I(99)}, R"(WEQGaugePerfect1.SetLeftMin(99);)"});
    c.methods.push_back({"SetLeftMax", {I(-1)}, R"(WEQGaugePerfect1.SetLeftMax(-1);)"});
    c.methods.push_back({"SetLeftSplitNumber", {I(INT_MIN)}, R"(WEQGaugePerfect1.SetLeftSplitNumber(-2147483648);)"});
    // The empty text stands in the middle this time, between two texts with quotes in them. Lost,
    // it would move the third text into the second place.
    c.methods.push_back({"SetGasLabel", {T("中\"文'"), T(""), T("a\"b")}, R"(WEQGaugePerfect1.SetGasLabel("中\"文\'","","a\"b");)"});
    c.methods.push_back({"SetWaterLabel", {T("c\\d"), T("e'f"), T("g\nh")}, R"(WEQGaugePerfect1.SetWaterLabel("c\\d","e\'f","g\nh");)"});
    c.methods.push_back({"SetLeftTitleColor", {T("i\u2028j")}, R"(WEQGaugePerfect1.SetLeftTitleColor("i\u2028j");)"});
    // The property is backgroundColor with a small b, and the function has the same small b after
    // Set. The percent text is the next of the four samples after the U+2028 that closed
    // GaugeComplex.
    c.properties.push_back({"backgroundColor", "SetbackgroundColor", T("12%"),
                            {R"(WEQGaugePerfect1.SetbackgroundColor('12%');)"},
                            R"(WEQGaugePerfect1.SetbackgroundColor("12%");)"});
    c.properties.push_back({"seriesRadiu", "SetSeriesRadius", T("改\"它'\\"),
                            {R"(WEQGaugePerfect1.SetSeriesRadius('改\"它\'\\');)"},
                            R"(WEQGaugePerfect1.SetSeriesRadius("改\"它\'\\");)"});
    // -63 follows directly on GaugeComplex's last number, -62. Although both classes have a
    // CenterMin, their values differ, so a record of one class used for the other could not pass
    // unnoticed.
    c.properties.push_back({"CenterMin", "SetCenterMin", I(-63),
                            {R"(WEQGaugePerfect1.SetCenterMin(-63);)"},
                            R"(WEQGaugePerfect1.SetCenterMin(-63);)"});
    c.properties.push_back({"CenterMax", "SetCenterMax", I(-64),
                            {R"(WEQGaugePerfect1.SetCenterMax(-64);)"},
                            R"(WEQGaugePerfect1.SetCenterMax(-64);)"});
    c.properties.push_back({"seriesLine", "SetSeriesLine", I(-65),
                            {R"(WEQGaugePerfect1.SetSeriesLine(-65);)"},
                            R"(WEQGaugePerfect1.SetSeriesLine(-65);)"});
    c.properties.push_back({"seriesLineLength", "SetSeriesLineLength", I(-66),
                            {R"(WEQGaugePerfect1.SetSeriesLineLength(-66);)"},
                            R"(WEQGaugePerfect1.SetSeriesLineLength(-66);)"});
    c.properties.push_back({"seriesSplitLine", "SetSeriesSplitLine", I(-67),
                            {R"(WEQGaugePerfect1.SetSeriesSplitLine(-67);)"},
                            R"(WEQGaugePerfect1.SetSeriesSplitLine(-67);)"});
    c.properties.push_back({"seriesNumColor", "SetSeriesCenterNumColor", T("0x80402010"),
                            {R"(WEQGaugePerfect1.SetSeriesCenterNumColor('0x80402010');)"},
                            R"(WEQGaugePerfect1.SetSeriesCenterNumColor("0x80402010");)"});
    c.properties.push_back({"labelPadding", "SetCenterAxisLabelPadding", I(-68),
                            {R"(WEQGaugePerfect1.SetCenterAxisLabelPadding(-68);)"},
                            R"(WEQGaugePerfect1.SetCenterAxisLabelPadding(-68);)"});
    c.properties.push_back({"bkgColor", "SetCenterAxisLabelBackgroundColor", T("x\u2028y"),
                            {R"(WEQGaugePerfect1.SetCenterAxisLabelBackgroundColor('x\u2028y');)"},
                            R"(WEQGaugePerfect1.SetCenterAxisLabelBackgroundColor("x\u2028y");)"});
    c.properties.push_back({"titleColor", "SetCenterTitleColor", T("12%"),
                            {R"(WEQGaugePerfect1.SetCenterTitleColor('12%');)"},
                            R"(WEQGaugePerfect1.SetCenterTitleColor("12%");)"});
    c.properties.push_back({"titleSize", "SetCenterTitleSize", I(-69),
                            {R"(WEQGaugePerfect1.SetCenterTitleSize(-69);)"},
                            R"(WEQGaugePerfect1.SetCenterTitleSize(-69);)"});
    // mainBackgroundColor starts with a small m and ends in Color, while its function ends in
    // Backgroundcolor. GaugeComplex has MainBgColor and SetMainBgColor in this position.
    c.properties.push_back({"mainBackgroundColor", "SetCenterMainBackgroundcolor", T("改\"它'\\"),
                            {R"(WEQGaugePerfect1.SetCenterMainBackgroundcolor('改\"它\'\\');)"},
                            R"(WEQGaugePerfect1.SetCenterMainBackgroundcolor("改\"它\'\\");)"});
    c.properties.push_back({"MainBorderRadius", "SetCenterMainBorderRadius", I(-70),
                            {R"(WEQGaugePerfect1.SetCenterMainBorderRadius(-70);)"},
                            R"(WEQGaugePerfect1.SetCenterMainBorderRadius(-70);)"});
    c.properties.push_back({"MainBorderWidth", "SetCenterMainBorderWidth", I(-71),
                            {R"(WEQGaugePerfect1.SetCenterMainBorderWidth(-71);)"},
                            R"(WEQGaugePerfect1.SetCenterMainBorderWidth(-71);)"});
    // The array starts with the 0x text, which must stay quoted even though bare numbers follow it
    // in the same call. Only the last three elements are numbers: short on replay, two places from
    // the setter.
    c.properties.push_back({"CenterColor", "SetCenterColor", A({T("0x80402010"), T("x\u2028y"), T("12%"), D(2.5), D(-0.25), D(0.666)}),
                            {R"(WEQGaugePerfect1.SetCenterColor('0x80402010','x\u2028y','12%',2.5,-0.25,0.666);)"},
                            R"(WEQGaugePerfect1.SetCenterColor("0x80402010","x\u2028y","12%",2.50,-0.25,0.67);)"});
    c.properties.push_back({"strMainNumber", "SetCenterMainNumber", I(-72),
                            {R"(WEQGaugePerfect1.SetCenterMainNumber(-72);)"},
                            R"(WEQGaugePerfect1.SetCenterMainNumber(-72);)"});
    c.properties.push_back({"MainNumName", "SetCenterMainNumName", T("改\"它'\\"),
                            {R"(WEQGaugePerfect1.SetCenterMainNumName('改\"它\'\\');)"},
                            R"(WEQGaugePerfect1.SetCenterMainNumName("改\"它\'\\");)"});
    c.properties.push_back({"leftSize", "SetSeriesleftSize", T("0x80402010"),
                            {R"(WEQGaugePerfect1.SetSeriesleftSize('0x80402010');)"},
                            R"(WEQGaugePerfect1.SetSeriesleftSize("0x80402010");)"});
    c.properties.push_back({"LeftSeriesLine", "SetLeftSeriesLine", I(-73),
                            {R"(WEQGaugePerfect1.SetLeftSeriesLine(-73);)"},
                            R"(WEQGaugePerfect1.SetLeftSeriesLine(-73);)"});
    c.properties.push_back({"LeftLineLength", "SetLeftSeriesLineLength", I(-74),
                            {R"(WEQGaugePerfect1.SetLeftSeriesLineLength(-74);)"},
                            R"(WEQGaugePerfect1.SetLeftSeriesLineLength(-74);)"});
    c.properties.push_back({"seriesLeftSplitLine", "SetLeftSeriesSplitLine", I(-75),
                            {R"(WEQGaugePerfect1.SetLeftSeriesSplitLine(-75);)"},
                            R"(WEQGaugePerfect1.SetLeftSeriesSplitLine(-75);)"});
    c.properties.push_back({"seriesLeftNumColor", "SetSeriesLeftNumColor", T("x\u2028y"),
                            {R"(WEQGaugePerfect1.SetSeriesLeftNumColor('x\u2028y');)"},
                            R"(WEQGaugePerfect1.SetSeriesLeftNumColor("x\u2028y");)"});
    c.properties.push_back({"LeftColor", "SetLeftColor", A({T("12%"), T("改\"它'\\"), T("0x80402010"), D(2.5), D(-0.25), D(0.666)}),
                            {R"(WEQGaugePerfect1.SetLeftColor('12%','改\"它\'\\','0x80402010',2.5,-0.25,0.666);)"},
                            R"(WEQGaugePerfect1.SetLeftColor("12%","改\"它\'\\","0x80402010",2.50,-0.25,0.67);)"});
    // The same value as in GaugeComplex, with the same three-way rule: 2.500000 when a lone
    // decimal is replayed and 2.50 from the setter, against 2.5 inside the replayed LeftColor
    // array above.
    c.properties.push_back({"strLeftMainNumber", "SetLeftMainNumber", D(2.5),
                            {R"(WEQGaugePerfect1.SetLeftMainNumber(2.500000);)"},
                            R"(WEQGaugePerfect1.SetLeftMainNumber(2.50);)"});
    c.properties.push_back({"LeftMainNumName", "SetLeftMainNumName", T("x\u2028y"),
                            {R"(WEQGaugePerfect1.SetLeftMainNumName('x\u2028y');)"},
                            R"(WEQGaugePerfect1.SetLeftMainNumName("x\u2028y");)"});
    c.properties.push_back({"RightColor", "SetRightColor", A({T("12%"), T("改\"它'\\"), T("0x80402010"), D(-0.25), D(0.666), D(2.5)}),
                            {R"(WEQGaugePerfect1.SetRightColor('12%','改\"它\'\\','0x80402010',-0.25,0.666,2.5);)"},
                            R"(WEQGaugePerfect1.SetRightColor("12%","改\"它\'\\","0x80402010",-0.25,0.67,2.50);)"});
    c.properties.push_back({"GasMainvalue", "SetGasMainvalue", D(-0.25),
                            {R"(WEQGaugePerfect1.SetGasMainvalue(-0.250000);)"},
                            R"(WEQGaugePerfect1.SetGasMainvalue(-0.25);)"});
    // Numbers first rounded, then filled up, then unchanged: the setter turns 0.666, 2.5 and -0.25
    // into 0.67, 2.50 and -0.25, and the replay line leaves all three as they are. The text before
    // them ends in a backslash, whose escape protects the start of the numbers.
    c.properties.push_back({"WaterColor", "SetWaterColor", A({T("x\u2028y"), T("12%"), T("改\"它'\\"), D(0.666), D(2.5), D(-0.25)}),
                            {R"(WEQGaugePerfect1.SetWaterColor('x\u2028y','12%','改\"它\'\\',0.666,2.5,-0.25);)"},
                            R"(WEQGaugePerfect1.SetWaterColor("x\u2028y","12%","改\"它\'\\",0.67,2.50,-0.25);)"});
    // Six places are enough for 0.666, so the replayed 0.666000 loses nothing; the setter's two
    // places make it 0.67.
    c.properties.push_back({"GasWatervalue", "SetWatervalue", D(0.666),
                            {R"(WEQGaugePerfect1.SetWatervalue(0.666000);)"},
                            R"(WEQGaugePerfect1.SetWatervalue(0.67);)"});
    c.properties.push_back({"RightGasSize", "SetRightGasSize", T("0x80402010"),
                            {R"(WEQGaugePerfect1.SetRightGasSize('0x80402010');)"},
                            R"(WEQGaugePerfect1.SetRightGasSize("0x80402010");)"});
    c.properties.push_back({"RightWaterSize", "SetRightWaterSize", T("x\u2028y"),
                            {R"(WEQGaugePerfect1.SetRightWaterSize('x\u2028y');)"},
                            R"(WEQGaugePerfect1.SetRightWaterSize("x\u2028y");)"});
    // Placed after the right-hand sizes, as in the function list above, and not beside CenterMin
    // and CenterMax. Moving it next to them would break the match between the two lists.
    c.properties.push_back({"CenterSplitNumber", "SetCenterSplitNumber", I(-76),
                            {R"(WEQGaugePerfect1.SetCenterSplitNumber(-76);)"},
                            R"(WEQGaugePerfect1.SetCenterSplitNumber(-76);)"});
    c.properties.push_back({"LeftMin", "SetLeftMin", I(-77),
                            {R"(WEQGaugePerfect1.SetLeftMin(-77);)"},
                            R"(WEQGaugePerfect1.SetLeftMin(-77);)"});
    c.properties.push_back({"LeftMax", "SetLeftMax", I(-78),
                            {R"(WEQGaugePerfect1.SetLeftMax(-78);)"},
                            R"(WEQGaugePerfect1.SetLeftMax(-78);)"});
    c.properties.push_back({"LeftSplitNumber", "SetLeftSplitNumber", I(-79),
                            {R"(WEQGaugePerfect1.SetLeftSplitNumber(-79);)"},
                            R"(WEQGaugePerfect1.SetLeftSplitNumber(-79);)"});
    c.properties.push_back({"GasLabel", "SetGasLabel", A({T("12%"), T("改\"它'\\"), T("0x80402010")}),
                            {R"(WEQGaugePerfect1.SetGasLabel('12%','改\"它\'\\','0x80402010');)"},
                            R"(WEQGaugePerfect1.SetGasLabel("12%","改\"它\'\\","0x80402010");)"});
    // The three texts are in another order than in GasLabel just above, so the two label
    // properties cannot be exchanged without the expected scripts showing it.
    c.properties.push_back({"WaterLabel", "SetWaterLabel", A({T("x\u2028y"), T("12%"), T("改\"它'\\")}),
                            {R"(WEQGaugePerfect1.SetWaterLabel('x\u2028y','12%','改\"它\'\\');)"},
                            R"(WEQGaugePerfect1.SetWaterLabel("x\u2028y","12%","改\"它\'\\");)"});
    c.properties.push_back({"LefttitleColor", "SetLeftTitleColor", T("0x80402010"),
                            {R"(WEQGaugePerfect1.SetLeftTitleColor('0x80402010');)"},
                            R"(WEQGaugePerfect1.SetLeftTitleColor("0x80402010");)"});
    return c;
}

}  // namespace

// The one function here that can be called from outside this file, since the five builders sit in
// an unnamed namespace. A new builder has to be added to this list as well; otherwise nothing
// calls it and its cases do not run. Each call builds fresh records, so a caller may change what
// it gets without affecting the next one. The order follows the builders above, along which the
// sample values run on from class to class.
std::vector<WebClass> GaugeClasses() {
    return {DashBoard(), DashBoardHalf(), GaugeSimple(), GaugeComplex(), GaugePerfect()};
}

}  // namespace charttest
