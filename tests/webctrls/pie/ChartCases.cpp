// The pie, polar and radar charts and the Anscombe quartet chart as their method tables and
// templates give them: per class, each script function with distinct arguments and the exact
// script it sends (with the image folder "D:/img"), and each template property in template
// order with a value other than its default, the replay lines that value gives at creation and
// the script its setter sends afterwards. Elements are the first of their type in a window.
#include "ChartCases.h"

namespace charttest {

namespace {

// Starts from a class record whose two lists are empty, fills the method rows first and the
// property rows second, and returns the record by value. The element in the expected scripts is
// WEQAnnularPie1, that is WEQ, the class name and 1 for the first of its type, so renaming the
// class here means changing the text of each row too. SetPieDataObj, AddDataForProp and
// SetPieDataSplice have a method row but no property row.
WebClass AnnularPie() {
    WebClass c{"AnnularPie", 151, {}, {}};
    // The argument is an ordinary literal, so its backslash is C++ escaping and the value is the
    // three characters a, double quote, b. The expected script is a raw literal, so the backslash
    // in it is really part of the script. Reading both columns with the same rules gives wrong
    // expectations.
    c.methods.push_back({"SetBackgroundColor", {T("a\"b")}, R"(WEQAnnularPie1.SetBackgroundColor("a\"b");)"});
    // One backslash in the value, written twice in the ordinary literal, becomes two in the
    // script. In the raw literal those two characters stand for themselves, so the columns look
    // alike although the left one holds three characters and the right one four between its
    // quotes.
    c.methods.push_back({"SetLegendLeft", {T("c\\d")}, R"(WEQAnnularPie1.SetLegendLeft("c\\d");)"});
    // An apostrophe is escaped even though the script's string is in double quotes and would not
    // need it. The same escaping thus serves the replay lines, which put their text in single
    // quotes.
    c.methods.push_back({"SetLegendTop", {T("e'f")}, R"(WEQAnnularPie1.SetLegendTop("e\'f");)"});
    // A line feed in the value has to arrive as a backslash and an n, since a raw line break
    // inside a quoted JavaScript string is a syntax error. The row shows the two-character form in
    // the raw literal.
    c.methods.push_back({"SetLegendOrient", {T("g\nh")}, R"(WEQAnnularPie1.SetLegendOrient("g\nh");)"});
    // The value holds the single character U+2028, while the raw literal holds the six characters
    // of its escape, because universal character names are not translated inside raw strings.
    // JavaScript before ES2019 treats U+2028 as a line terminator that may not stand in a string
    // literal, hence the escape.
    c.methods.push_back({"SetLegendTextColor", {T("i\u2028j")}, R"(WEQAnnularPie1.SetLegendTextColor("i\u2028j");)"});
    // Whole numbers go into the call without quotes. The number follows the row's position counted
    // from 0: the list is -7, 42, 2048, -1, 0, 99, 31337, and this is row 5, so it gets 99.
    // Neighbouring rows therefore differ, and a script sent for the wrong method shows in its
    // argument as well as its name.
    c.methods.push_back({"SetLegendLabelSize", {I(99)}, R"(WEQAnnularPie1.SetLegendLabelSize(99);)"});
    // Texts run through a list of nine by row position: a"b, c\d, e'f, a line feed, U+2028, 汉字, CR
    // LF, U+2029 and 中"文'. This is row 6, so it takes the CR LF text; the number in row 5 used up
    // the turn of 汉字. Carriage return and line feed are escaped one by one and not merged into one
    // line break.
    c.methods.push_back({"SetPieName", {T("k\r\nl")}, R"(WEQAnnularPie1.SetPieName("k\r\nl");)"});
    // An array argument is built by statements ahead of the call, in a variable whose name belongs
    // to this method, here strPieRadius. Its number is pushed as the quoted text "14", unlike a
    // plain numeric argument. The 14 is 7 plus the row position 7. No space or line break
    // separates the statements, and the script is one string.
    c.methods.push_back({"SetPieRadius", {A({T("\u2029m"), I(14)})}, R"(var strPieRadius = [];strPieRadius.push("\u2029m");strPieRadius.push("14");WEQAnnularPie1.SetPieRadius(strPieRadius);)"});
    // Chinese characters go through unescaped while the quotes around them gain a backslash, so
    // this row covers both in one text. The variable name changes to strPieCenter, which shows
    // that it can't be shared with the row above.
    c.methods.push_back({"SetPieCenter", {A({T("中\"文'"), I(15)})}, R"(var strPieCenter = [];strPieCenter.push("中\"文\'");strPieCenter.push("15");WEQAnnularPie1.SetPieCenter(strPieCenter);)"});
    // Numbers and texts advance separately within a row. This is row 9, so the numbers start at 9
    // mod 7 = 2 and give 2048 and -1, while the text starts at 9 mod 9 = 0 and gives a"b.
    // Arguments are joined by a comma with no space after it.
    c.methods.push_back({"SetstrPieData", {I(2048), I(-1), T("a\"b")}, R"(WEQAnnularPie1.SetstrPieData(2048,-1,"a\"b");)"});
    c.methods.push_back({"SetPieDataObj", {I(-1), T("c\\d")}, R"(WEQAnnularPie1.SetPieDataObj(-1,"c\\d");)"});
    // The array variable is arrData here, without the str prefix the two earlier array rows have.
    // The name has to be kept per method; it can't be derived from the method name.
    c.methods.push_back({"AddDataForProp", {A({T("e'f"), I(18)})}, R"(var arrData = [];arrData.push("e\'f");arrData.push("18");WEQAnnularPie1.AddDataForProp(arrData);)"});
    c.methods.push_back({"SetPieDataSplice", {T("g\nh")}, R"(WEQAnnularPie1.SetPieDataSplice("g\nh");)"});
    c.methods.push_back({"SetPieDataColor", {I(31337), T("i\u2028j")}, R"(WEQAnnularPie1.SetPieDataColor(31337,"i\u2028j");)"});
    // Text outside ASCII is expected as it stands, so the source file's encoding matters: if it
    // were read in another encoding, the argument and the script would no longer hold these two
    // characters.
    c.methods.push_back({"SetLabelPosition", {T("汉字")}, R"(WEQAnnularPie1.SetLabelPosition("汉字");)"});
    c.methods.push_back({"SetLabelTextStyleSize", {I(42)}, R"(WEQAnnularPie1.SetLabelTextStyleSize(42);)"});
    c.methods.push_back({"SetLabelTextStyleWeight", {T("\u2029m")}, R"(WEQAnnularPie1.SetLabelTextStyleWeight("\u2029m");)"});
    c.methods.push_back({"SetLegendIcon", {T("中\"文'")}, R"(WEQAnnularPie1.SetLegendIcon("中\"文\'");)"});
    // A property row holds the property name, its setter, the value, the replay lines and the
    // setter's script. The replay line quotes the text with single quotes, the later script with
    // double quotes, so the two expectations can't be copied from one another without changing the
    // quotes.
    c.properties.push_back({"BackgroundColor", "SetBackgroundColor", T("0x80402010"),
                            {R"(WEQAnnularPie1.SetBackgroundColor('0x80402010');)"},
                            R"(WEQAnnularPie1.SetBackgroundColor("0x80402010");)"});
    c.properties.push_back({"LegendLeft", "SetLegendLeft", T("right"),
                            {R"(WEQAnnularPie1.SetLegendLeft('right');)"},
                            R"(WEQAnnularPie1.SetLegendLeft("right");)"});
    c.properties.push_back({"LegendTop", "SetLegendTop", T("bottom"),
                            {R"(WEQAnnularPie1.SetLegendTop('bottom');)"},
                            R"(WEQAnnularPie1.SetLegendTop("bottom");)"});
    c.properties.push_back({"LegendOrient", "SetLegendOrient", T("horizontal"),
                            {R"(WEQAnnularPie1.SetLegendOrient('horizontal');)"},
                            R"(WEQAnnularPie1.SetLegendOrient("horizontal");)"});
    c.properties.push_back({"LegendTextColor", "SetLegendTextColor", T("0x80402010"),
                            {R"(WEQAnnularPie1.SetLegendTextColor('0x80402010');)"},
                            R"(WEQAnnularPie1.SetLegendTextColor("0x80402010");)"});
    // The property name and its setter share no common stem here, nLegendFont against
    // SetLegendLabelSize, so the pairing has to be written out. A negative number is unquoted in
    // both scripts, which makes the replay line and the setter script identical.
    c.properties.push_back({"nLegendFont", "SetLegendLabelSize", I(-19),
                            {R"(WEQAnnularPie1.SetLegendLabelSize(-19);)"},
                            R"(WEQAnnularPie1.SetLegendLabelSize(-19);)"});
    // The value is the five characters 改, double quote, 它, apostrophe and backslash. Both quote
    // characters are escaped in both scripts, whichever one encloses the text, and the closing
    // backslash is doubled; left single it would escape the closing quote and leave the string
    // open.
    c.properties.push_back({"PieName", "SetPieName", T("改\"它'\\"),
                            {R"(WEQAnnularPie1.SetPieName('改\"它\'\\');)"},
                            R"(WEQAnnularPie1.SetPieName("改\"它\'\\");)"});
    // The replay of an array differs from the direct call in three ways: it takes four separate
    // lines instead of one string, its variable is always arr, and the number is pushed bare as 7.
    // The setter's script uses strPieRadius and pushes "7" in quotes. Both name the same setter at
    // the end.
    c.properties.push_back({"PieRadius", "SetPieRadius", A({T("a'b"), I(7)}),
                            {R"(var arr = [];)", R"(arr.push('a\'b');)", R"(arr.push(7);)", R"(WEQAnnularPie1.SetPieRadius(arr);)"},
                            R"(var strPieRadius = [];strPieRadius.push("a\'b");strPieRadius.push("7");WEQAnnularPie1.SetPieRadius(strPieRadius);)"});
    // Same value and same replay shape as for PieRadius, with just the setter name changed. In the
    // script sent afterwards the variable name changes as well, to strPieCenter, as in the method
    // row of this setter.
    c.properties.push_back({"PieCenter", "SetPieCenter", A({T("a'b"), I(7)}),
                            {R"(var arr = [];)", R"(arr.push('a\'b');)", R"(arr.push(7);)", R"(WEQAnnularPie1.SetPieCenter(arr);)"},
                            R"(var strPieCenter = [];strPieCenter.push("a\'b");strPieCenter.push("7");WEQAnnularPie1.SetPieCenter(strPieCenter);)"});
    // A list value does not imply a JavaScript array. SetstrPieData takes three separate
    // arguments, so the list is spread in order into one call, in the replay as well as
    // afterwards, and no array variable is declared. The text z\2 carries its position in the
    // list, 2, so swapped arguments would show.
    c.properties.push_back({"PieData", "SetstrPieData", A({I(-3), I(-339), T("z\\2")}),
                            {R"(WEQAnnularPie1.SetstrPieData(-3,-339,'z\\2');)"},
                            R"(WEQAnnularPie1.SetstrPieData(-3,-339,"z\\2");)"});
    // Colours in a list end in their position: the one at index 1 is 0x12345671. The colour is
    // text and keeps its quotes, while the -3 before it stays bare.
    c.properties.push_back({"PieDataColor", "SetPieDataColor", A({I(-3), T("0x12345671")}),
                            {R"(WEQAnnularPie1.SetPieDataColor(-3,'0x12345671');)"},
                            R"(WEQAnnularPie1.SetPieDataColor(-3,"0x12345671");)"});
    // Where a property takes a keyword, the row uses a word such as center and not the text with
    // quotes and backslash, so only the quote style differs between the two scripts.
    c.properties.push_back({"LabelPosition", "SetLabelPosition", T("center"),
                            {R"(WEQAnnularPie1.SetLabelPosition('center');)"},
                            R"(WEQAnnularPie1.SetLabelPosition("center");)"});
    c.properties.push_back({"LabelTextStyleSize", "SetLabelTextStyleSize", I(-37),
                            {R"(WEQAnnularPie1.SetLabelTextStyleSize(-37);)"},
                            R"(WEQAnnularPie1.SetLabelTextStyleSize(-37);)"});
    c.properties.push_back({"LabelTextStyleWeight", "SetLabelTextStyleWeight", T("lighter"),
                            {R"(WEQAnnularPie1.SetLabelTextStyleWeight('lighter');)"},
                            R"(WEQAnnularPie1.SetLabelTextStyleWeight("lighter");)"});
    c.properties.push_back({"LegendIcon", "SetLegendIcon", T("none"),
                            {R"(WEQAnnularPie1.SetLegendIcon('none');)"},
                            R"(WEQAnnularPie1.SetLegendIcon("none");)"});
    // The row order in the two lists is kept on return. As the property rows are in template
    // order, a new one belongs at the template's place for it and not simply at the end.
    return c;
}

// Builds the rows for a chart whose setters come in families of first, second and third, or
// outermost to innermost, differing by one word. AddData, ChangeDataByName, RemoveDataByName,
// SetDataColorByName and SetDataFontSizeByName have no property row, because they act on data
// given by name and the template has no value for them here.
WebClass MultiPie() {
    WebClass c{"MultiPie", 118, {}, {}};
    // The number in second place doesn't use up a text: the four texts are a"b, c\d, e'f and the
    // line feed one in sequence, with -7 between the first and second. All five arguments differ,
    // so an exchange of two of them changes the script.
    c.methods.push_back({"AddData", {T("a\"b"), I(-7), T("c\\d"), T("e'f"), T("g\nh")}, R"(WEQMultiPie1.AddData("a\"b",-7,"c\\d","e\'f","g\nh");)"});
    // Row 1 starts one step further in both lists, with c\d among the texts and 42 among the
    // numbers. The number is in third place here, whereas AddData has it in second, so the two
    // signatures can't be swapped.
    c.methods.push_back({"ChangeDataByName", {T("c\\d"), T("e'f"), I(42), T("g\nh")}, R"(WEQMultiPie1.ChangeDataByName("c\\d","e\'f",42,"g\nh");)"});
    c.methods.push_back({"RemoveDataByName", {T("e'f")}, R"(WEQMultiPie1.RemoveDataByName("e\'f");)"});
    // A negative angle is passed on as it is; the expected script neither clamps it nor wraps it
    // into a full turn.
    c.methods.push_back({"SetStartAngle", {I(-1)}, R"(WEQMultiPie1.SetStartAngle(-1);)"});
    c.methods.push_back({"SetTickMarksColor", {T("i\u2028j")}, R"(WEQMultiPie1.SetTickMarksColor("i\u2028j");)"});
    c.methods.push_back({"SetOutermostCircleColor", {T("汉字")}, R"(WEQMultiPie1.SetOutermostCircleColor("汉字");)"});
    // Two colours go as two arguments of one call, not as an array. Row 6 gives the CR LF text and
    // then the U+2029 text, the next one in the list.
    c.methods.push_back({"SetMiddleCircleColor", {T("k\r\nl"), T("\u2029m")}, R"(WEQMultiPie1.SetMiddleCircleColor("k\r\nl","\u2029m");)"});
    c.methods.push_back({"SetInsideCircleColor", {T("\u2029m")}, R"(WEQMultiPie1.SetInsideCircleColor("\u2029m");)"});
    c.methods.push_back({"SetInnermostCircleColor", {T("中\"文'")}, R"(WEQMultiPie1.SetInnermostCircleColor("中\"文\'");)"});
    // At row 9 the list of nine texts starts again, 9 mod 9 = 0, so the pair is a"b and c\d as in
    // the first rows. Repeats at this distance are expected.
    c.methods.push_back({"SetDataColorByName", {T("a\"b"), T("c\\d")}, R"(WEQMultiPie1.SetDataColorByName("a\"b","c\\d");)"});
    c.methods.push_back({"SetFirstDataColor", {T("c\\d")}, R"(WEQMultiPie1.SetFirstDataColor("c\\d");)"});
    c.methods.push_back({"SetSecondDataColor", {T("e'f")}, R"(WEQMultiPie1.SetSecondDataColor("e\'f");)"});
    c.methods.push_back({"SetThirdDataColor", {T("g\nh")}, R"(WEQMultiPie1.SetThirdDataColor("g\nh");)"});
    // Position 13 gives the text at 13 mod 9 = 4 and the number at 13 mod 7 = 6, hence U+2028 and
    // 31337. The large number has five digits and no grouping character.
    c.methods.push_back({"SetDataFontSizeByName", {T("i\u2028j"), I(31337)}, R"(WEQMultiPie1.SetDataFontSizeByName("i\u2028j",31337);)"});
    c.methods.push_back({"SetFirstDataFontSize", {I(-7)}, R"(WEQMultiPie1.SetFirstDataFontSize(-7);)"});
    c.methods.push_back({"SetSecondDataFontSize", {I(42)}, R"(WEQMultiPie1.SetSecondDataFontSize(42);)"});
    c.methods.push_back({"SetThirdDataFontSize", {I(2048)}, R"(WEQMultiPie1.SetThirdDataFontSize(2048);)"});
    c.methods.push_back({"SetMiddleCircleFillColor", {T("中\"文'")}, R"(WEQMultiPie1.SetMiddleCircleFillColor("中\"文\'");)"});
    // Row 18 is twice nine, so its texts are again a"b and c\d, the same pair as for
    // SetDataColorByName. Only the method name tells the two scripts apart.
    c.methods.push_back({"SetMiddleTextColor", {T("a\"b"), T("c\\d")}, R"(WEQMultiPie1.SetMiddleTextColor("a\"b","c\\d");)"});
    // Two numbers in one call, 99 and 31337, from positions 19 mod 7 = 5 and 6. Their order
    // matters, since each would be a valid value for the other.
    c.methods.push_back({"SetMiddleTextSize", {I(99), I(31337)}, R"(WEQMultiPie1.SetMiddleTextSize(99,31337);)"});
    c.methods.push_back({"SetMiddleText", {T("e'f")}, R"(WEQMultiPie1.SetMiddleText("e\'f");)"});
    // The first property row belongs to SetStartAngle, the fourth method row: the data methods
    // before it have no property. The two lists therefore can't be matched by index, only by the
    // setter name in the second field.
    c.properties.push_back({"StartAngle", "SetStartAngle", I(-317),
                            {R"(WEQMultiPie1.SetStartAngle(-317);)"},
                            R"(WEQMultiPie1.SetStartAngle(-317);)"});
    c.properties.push_back({"TickMarksColor", "SetTickMarksColor", T("0x80402010"),
                            {R"(WEQMultiPie1.SetTickMarksColor('0x80402010');)"},
                            R"(WEQMultiPie1.SetTickMarksColor("0x80402010");)"});
    c.properties.push_back({"OutermostCircleColor", "SetOutermostCircleColor", T("0x80402010"),
                            {R"(WEQMultiPie1.SetOutermostCircleColor('0x80402010');)"},
                            R"(WEQMultiPie1.SetOutermostCircleColor("0x80402010");)"});
    // A two-colour property holds a list whose elements end in 0 and 1, so the script shows which
    // colour came first. Most other colour rows of this class need one value and use 0x80402010.
    c.properties.push_back({"MiddleCircleColor", "SetMiddleCircleColor", A({T("0x12345670"), T("0x12345671")}),
                            {R"(WEQMultiPie1.SetMiddleCircleColor('0x12345670','0x12345671');)"},
                            R"(WEQMultiPie1.SetMiddleCircleColor("0x12345670","0x12345671");)"});
    c.properties.push_back({"InsideCircleColor", "SetInsideCircleColor", T("0x80402010"),
                            {R"(WEQMultiPie1.SetInsideCircleColor('0x80402010');)"},
                            R"(WEQMultiPie1.SetInsideCircleColor("0x80402010");)"});
    c.properties.push_back({"InnermostCircleColor", "SetInnermostCircleColor", T("0x80402010"),
                            {R"(WEQMultiPie1.SetInnermostCircleColor('0x80402010');)"},
                            R"(WEQMultiPie1.SetInnermostCircleColor("0x80402010");)"});
    // The three data colours share one value, so the setter name is the only difference between
    // the scripts for First, Second and Third. When a row is copied, the name has to be changed in
    // four places: the property, the setter, the replay line and the script.
    c.properties.push_back({"FirstDataColor", "SetFirstDataColor", T("0x80402010"),
                            {R"(WEQMultiPie1.SetFirstDataColor('0x80402010');)"},
                            R"(WEQMultiPie1.SetFirstDataColor("0x80402010");)"});
    c.properties.push_back({"SecondDataColor", "SetSecondDataColor", T("0x80402010"),
                            {R"(WEQMultiPie1.SetSecondDataColor('0x80402010');)"},
                            R"(WEQMultiPie1.SetSecondDataColor("0x80402010");)"});
    c.properties.push_back({"ThirdDataColor", "SetThirdDataColor", T("0x80402010"),
                            {R"(WEQMultiPie1.SetThirdDataColor('0x80402010');)"},
                            R"(WEQMultiPie1.SetThirdDataColor("0x80402010");)"});
    c.properties.push_back({"FirstDataFontSize", "SetFirstDataFontSize", I(-35),
                            {R"(WEQMultiPie1.SetFirstDataFontSize(-35);)"},
                            R"(WEQMultiPie1.SetFirstDataFontSize(-35);)"});
    c.properties.push_back({"SecondDataFontSize", "SetSecondDataFontSize", I(-35),
                            {R"(WEQMultiPie1.SetSecondDataFontSize(-35);)"},
                            R"(WEQMultiPie1.SetSecondDataFontSize(-35);)"});
    c.properties.push_back({"ThirdDataFontSize", "SetThirdDataFontSize", I(-35),
                            {R"(WEQMultiPie1.SetThirdDataFontSize(-35);)"},
                            R"(WEQMultiPie1.SetThirdDataFontSize(-35);)"});
    // The property is CircleFillColor while the setter says SetMiddleCircleFillColor. Scripts
    // carry the setter's name; the property's name never appears in them.
    c.properties.push_back({"CircleFillColor", "SetMiddleCircleFillColor", T("0x80402010"),
                            {R"(WEQMultiPie1.SetMiddleCircleFillColor('0x80402010');)"},
                            R"(WEQMultiPie1.SetMiddleCircleFillColor("0x80402010");)"});
    c.properties.push_back({"MiddleTextColor", "SetMiddleTextColor", A({T("0x12345670"), T("0x12345671")}),
                            {R"(WEQMultiPie1.SetMiddleTextColor('0x12345670','0x12345671');)"},
                            R"(WEQMultiPie1.SetMiddleTextColor("0x12345670","0x12345671");)"});
    // The two sizes are -23 and -24, close but different, so an exchange is still visible. Numbers
    // look the same in a replay line and in a direct call, so both strings are equal here.
    c.properties.push_back({"MiddleTextSize", "SetMiddleTextSize", A({I(-23), I(-24)}),
                            {R"(WEQMultiPie1.SetMiddleTextSize(-23,-24);)"},
                            R"(WEQMultiPie1.SetMiddleTextSize(-23,-24);)"});
    // Free text gets the value with both quotes and a backslash, which is the hardest case for the
    // single-quoted replay line: an unescaped apostrophe would end the string after 它.
    c.properties.push_back({"MiddleText", "SetMiddleText", T("改\"它'\\"),
                            {R"(WEQMultiPie1.SetMiddleText('改\"它\'\\');)"},
                            R"(WEQMultiPie1.SetMiddleText("改\"它\'\\");)"});
    return c;
}

// This class has neither script functions nor template properties in its tables, so both lists
// stay empty. The record is still needed, as it puts the class name and its number among the
// others; code that goes through the classes must therefore cope with empty lists.
WebClass HighBasicPie() {
    WebClass c{"HighBasicPie", 150, {}, {}};
    return c;
}

// Builds the rows for a chart where many property names differ from their setters, such as
// LegendLeft with SetLegendHorAlign or PieName with SetTipName. The two font family setters and
// the four data methods, SetDataByName, AddPieData, RemoveDataByIndex and SetDataColorByIndex,
// have no property row.
WebClass LabelRoundPie() {
    WebClass c{"LabelRoundPie", 139, {}, {}};
    // Title and subtitle setters come in pairs whose names differ by Sub alone. The rows give them
    // different arguments, a"b here and c\d next, so a script sent to the wrong one of the pair
    // differs in more than the name.
    c.methods.push_back({"SetTitleText", {T("a\"b")}, R"(WEQLabelRoundPie1.SetTitleText("a\"b");)"});
    c.methods.push_back({"SetSubTitleText", {T("c\\d")}, R"(WEQLabelRoundPie1.SetSubTitleText("c\\d");)"});
    c.methods.push_back({"SetTitleFontSize", {I(2048)}, R"(WEQLabelRoundPie1.SetTitleFontSize(2048);)"});
    c.methods.push_back({"SetTitleFontColor", {T("g\nh")}, R"(WEQLabelRoundPie1.SetTitleFontColor("g\nh");)"});
    c.methods.push_back({"SetTitleFontFamily", {T("i\u2028j")}, R"(WEQLabelRoundPie1.SetTitleFontFamily("i\u2028j");)"});
    c.methods.push_back({"SetSubTitleFontSize", {I(99)}, R"(WEQLabelRoundPie1.SetSubTitleFontSize(99);)"});
    c.methods.push_back({"SetSubTitleFontColor", {T("k\r\nl")}, R"(WEQLabelRoundPie1.SetSubTitleFontColor("k\r\nl");)"});
    c.methods.push_back({"SetSubTitleFontFamily", {T("\u2029m")}, R"(WEQLabelRoundPie1.SetSubTitleFontFamily("\u2029m");)"});
    c.methods.push_back({"SetTitleHorAlign", {T("中\"文'")}, R"(WEQLabelRoundPie1.SetTitleHorAlign("中\"文\'");)"});
    c.methods.push_back({"SetTitleVerAlign", {T("a\"b")}, R"(WEQLabelRoundPie1.SetTitleVerAlign("a\"b");)"});
    c.methods.push_back({"SetBackgroundColor", {T("c\\d")}, R"(WEQLabelRoundPie1.SetBackgroundColor("c\\d");)"});
    c.methods.push_back({"SetLegendHorAlign", {T("e'f")}, R"(WEQLabelRoundPie1.SetLegendHorAlign("e\'f");)"});
    c.methods.push_back({"SetLegendVerAlign", {T("g\nh")}, R"(WEQLabelRoundPie1.SetLegendVerAlign("g\nh");)"});
    // This script function is called LegendOrient, without the Set that the setters around it
    // have. The name goes into the script unchanged, so it must not be brought into line with the
    // others.
    c.methods.push_back({"LegendOrient", {T("i\u2028j")}, R"(WEQLabelRoundPie1.LegendOrient("i\u2028j");)"});
    c.methods.push_back({"SetLegendFontColor", {T("汉字")}, R"(WEQLabelRoundPie1.SetLegendFontColor("汉字");)"});
    // The radius is a single text in this class, so no array variable appears. AnnularPie has an
    // array in the matching place, which is why the rows of one class can't be reused for another.
    c.methods.push_back({"SetRadius", {T("k\r\nl")}, R"(WEQLabelRoundPie1.SetRadius("k\r\nl");)"});
    // The array variable is arrPos, again a name of this method's own. The number 23 is 7 plus the
    // row position 16, and it is pushed in quotes.
    c.methods.push_back({"SetPiePos", {A({T("\u2029m"), I(23)})}, R"(var arrPos = [];arrPos.push("\u2029m");arrPos.push("23");WEQLabelRoundPie1.SetPiePos(arrPos);)"});
    // Data is addressed by name here, so the text comes first and the number second. Row 17 gives
    // the ninth text and the number at 17 mod 7 = 3, which is -1.
    c.methods.push_back({"SetDataByName", {T("中\"文'"), I(-1)}, R"(WEQLabelRoundPie1.SetDataByName("中\"文\'",-1);)"});
    // Zero is written out as 0 and not dropped as if it were an absent argument. Row 18 lands on
    // it since 18 mod 7 = 4.
    c.methods.push_back({"AddPieData", {T("a\"b"), I(0)}, R"(WEQLabelRoundPie1.AddPieData("a\"b",0);)"});
    c.methods.push_back({"RemoveDataByIndex", {I(99)}, R"(WEQLabelRoundPie1.RemoveDataByIndex(99);)"});
    // With an index the order turns round: number first, text second. The number is 31337, which
    // no real chart is likely to reach, and it is passed on without a range check.
    c.methods.push_back({"SetDataColorByIndex", {I(31337), T("e'f")}, R"(WEQLabelRoundPie1.SetDataColorByIndex(31337,"e\'f");)"});
    c.methods.push_back({"SetTipName", {T("g\nh")}, R"(WEQLabelRoundPie1.SetTipName("g\nh");)"});
    c.properties.push_back({"TitleText", "SetTitleText", T("改\"它'\\"),
                            {R"(WEQLabelRoundPie1.SetTitleText('改\"它\'\\');)"},
                            R"(WEQLabelRoundPie1.SetTitleText("改\"它\'\\");)"});
    // Property TitleSubText goes with SetSubTitleText. The word order is different in the two
    // names, so searching for one does not find the other.
    c.properties.push_back({"TitleSubText", "SetSubTitleText", T("改\"它'\\"),
                            {R"(WEQLabelRoundPie1.SetSubTitleText('改\"它\'\\');)"},
                            R"(WEQLabelRoundPie1.SetSubTitleText("改\"它\'\\");)"});
    c.properties.push_back({"TitleTextSize", "SetTitleFontSize", I(-25),
                            {R"(WEQLabelRoundPie1.SetTitleFontSize(-25);)"},
                            R"(WEQLabelRoundPie1.SetTitleFontSize(-25);)"});
    c.properties.push_back({"TitleTextColor", "SetTitleFontColor", T("0x80402010"),
                            {R"(WEQLabelRoundPie1.SetTitleFontColor('0x80402010');)"},
                            R"(WEQLabelRoundPie1.SetTitleFontColor("0x80402010");)"});
    // The size property is SubTitleTextSize but the colour property just below is
    // TitleSubTextColor. Both spellings are part of the template's property names and have to be
    // kept as they are.
    c.properties.push_back({"SubTitleTextSize", "SetSubTitleFontSize", I(-19),
                            {R"(WEQLabelRoundPie1.SetSubTitleFontSize(-19);)"},
                            R"(WEQLabelRoundPie1.SetSubTitleFontSize(-19);)"});
    c.properties.push_back({"TitleSubTextColor", "SetSubTitleFontColor", T("0x80402010"),
                            {R"(WEQLabelRoundPie1.SetSubTitleFontColor('0x80402010');)"},
                            R"(WEQLabelRoundPie1.SetSubTitleFontColor("0x80402010");)"});
    c.properties.push_back({"TitleHorAlign", "SetTitleHorAlign", T("right"),
                            {R"(WEQLabelRoundPie1.SetTitleHorAlign('right');)"},
                            R"(WEQLabelRoundPie1.SetTitleHorAlign("right");)"});
    c.properties.push_back({"TitleVerAlign", "SetTitleVerAlign", T("bottom"),
                            {R"(WEQLabelRoundPie1.SetTitleVerAlign('bottom');)"},
                            R"(WEQLabelRoundPie1.SetTitleVerAlign("bottom");)"});
    c.properties.push_back({"BackgroundColor", "SetBackgroundColor", T("0x80402010"),
                            {R"(WEQLabelRoundPie1.SetBackgroundColor('0x80402010');)"},
                            R"(WEQLabelRoundPie1.SetBackgroundColor("0x80402010");)"});
    // The property speaks of LegendLeft and its setter of horizontal alignment. The value is
    // center here, while AnnularPie uses right for its own LegendLeft: the value must differ from
    // the default of the class in question.
    c.properties.push_back({"LegendLeft", "SetLegendHorAlign", T("center"),
                            {R"(WEQLabelRoundPie1.SetLegendHorAlign('center');)"},
                            R"(WEQLabelRoundPie1.SetLegendHorAlign("center");)"});
    c.properties.push_back({"LegendTop", "SetLegendVerAlign", T("bottom"),
                            {R"(WEQLabelRoundPie1.SetLegendVerAlign('bottom');)"},
                            R"(WEQLabelRoundPie1.SetLegendVerAlign("bottom");)"});
    // Property and setter have the same name in this row, LegendOrient. It is the one property row
    // in this class whose script name has no Set at the front.
    c.properties.push_back({"LegendOrient", "LegendOrient", T("horizontal"),
                            {R"(WEQLabelRoundPie1.LegendOrient('horizontal');)"},
                            R"(WEQLabelRoundPie1.LegendOrient("horizontal");)"});
    c.properties.push_back({"LegendTextColor", "SetLegendFontColor", T("0x80402010"),
                            {R"(WEQLabelRoundPie1.SetLegendFontColor('0x80402010');)"},
                            R"(WEQLabelRoundPie1.SetLegendFontColor("0x80402010");)"});
    // Although the radius is free text, its row uses the text with quotes and backslash instead of
    // something like a percentage. What counts here is how the text is escaped, not whether a
    // chart could draw it.
    c.properties.push_back({"PieRadius", "SetRadius", T("改\"它'\\"),
                            {R"(WEQLabelRoundPie1.SetRadius('改\"它\'\\');)"},
                            R"(WEQLabelRoundPie1.SetRadius("改\"它\'\\");)"});
    // The replay collects the array in arr and pushes 7 as a number; the setter's own script
    // collects it in arrPos and pushes "7" as text. The property name PieCenter appears in
    // neither.
    c.properties.push_back({"PieCenter", "SetPiePos", A({T("a'b"), I(7)}),
                            {R"(var arr = [];)", R"(arr.push('a\'b');)", R"(arr.push(7);)", R"(WEQLabelRoundPie1.SetPiePos(arr);)"},
                            R"(var arrPos = [];arrPos.push("a\'b");arrPos.push("7");WEQLabelRoundPie1.SetPiePos(arrPos);)"});
    c.properties.push_back({"PieName", "SetTipName", T("改\"它'\\"),
                            {R"(WEQLabelRoundPie1.SetTipName('改\"它\'\\');)"},
                            R"(WEQLabelRoundPie1.SetTipName("改\"它\'\\");)"});
    return c;
}

// Builds the rows for a class that mixes numbers, texts, truth values and one image path, so it
// shows most of the ways an argument can be written. SetValue is the one method without a property
// row, since the nValue property goes through SetAnimatedValue instead.
WebClass RotatePie() {
    WebClass c{"RotatePie", 122, {}, {}};
    // The two numbers are -7 and 42, the first two of the list. SetValue in the next row starts at
    // 42 and has one argument, so the two calls can't be taken for each other.
    c.methods.push_back({"SetAnimatedValue", {I(-7), I(42)}, R"(WEQRotatePie1.SetAnimatedValue(-7,42);)"});
    c.methods.push_back({"SetValue", {I(42)}, R"(WEQRotatePie1.SetValue(42);)"});
    c.methods.push_back({"SetTopNumber", {I(2048)}, R"(WEQRotatePie1.SetTopNumber(2048);)"});
    c.methods.push_back({"SetTopNumberSize", {I(-1)}, R"(WEQRotatePie1.SetTopNumberSize(-1);)"});
    c.methods.push_back({"SetPointBgColor", {T("i\u2028j")}, R"(WEQRotatePie1.SetPointBgColor("i\u2028j");)"});
    c.methods.push_back({"SetPointSize", {I(99)}, R"(WEQRotatePie1.SetPointSize(99);)"});
    // The image folder and a slash come before the text, all within one pair of quotes. The text
    // is escaped as usual, even the CR LF, which no real file name would hold; the slashes of the
    // folder stay as they are.
    c.methods.push_back({"SetCenterIcon", {T("k\r\nl")}, R"(WEQRotatePie1.SetCenterIcon("D:/img/k\r\nl");)"});
    c.methods.push_back({"SetRingBarColor", {T("\u2029m")}, R"(WEQRotatePie1.SetRingBarColor("\u2029m");)"});
    c.methods.push_back({"SetTextContent", {T("中\"文'")}, R"(WEQRotatePie1.SetTextContent("中\"文\'");)"});
    c.methods.push_back({"SetTextContentSize", {I(2048)}, R"(WEQRotatePie1.SetTextContentSize(2048);)"});
    // A truth value is written as the digit 1 in a direct call, not as the word true. It has no
    // quotes, so the script passes a number.
    c.methods.push_back({"SetDisplaybyRight", {B(true)}, R"(WEQRotatePie1.SetDisplaybyRight(1);)"});
    // The counterpart to the row above, with false written as 0. Left and right get opposite
    // values here, so mixing up the two setters would change the digit too.
    c.methods.push_back({"SetDisplaybyLeft", {B(false)}, R"(WEQRotatePie1.SetDisplaybyLeft(0);)"});
    c.methods.push_back({"SetStrokeWidth", {I(99)}, R"(WEQRotatePie1.SetStrokeWidth(99);)"});
    c.methods.push_back({"SetBgColor", {T("i\u2028j")}, R"(WEQRotatePie1.SetBgColor("i\u2028j");)"});
    // One property supplies both arguments of SetAnimatedValue, -33 and then -5. They are spread
    // into the call in list order, with no array.
    c.properties.push_back({"nValue", "SetAnimatedValue", A({I(-33), I(-5)}),
                            {R"(WEQRotatePie1.SetAnimatedValue(-33,-5);)"},
                            R"(WEQRotatePie1.SetAnimatedValue(-33,-5);)"});
    // The property TopTextNumber leads to SetTopNumber, while TopNumberSize below leads to
    // SetTopNumberSize. Text is part of the first property name alone.
    c.properties.push_back({"TopTextNumber", "SetTopNumber", I(-77),
                            {R"(WEQRotatePie1.SetTopNumber(-77);)"},
                            R"(WEQRotatePie1.SetTopNumber(-77);)"});
    c.properties.push_back({"TopNumberSize", "SetTopNumberSize", I(-25),
                            {R"(WEQRotatePie1.SetTopNumberSize(-25);)"},
                            R"(WEQRotatePie1.SetTopNumberSize(-25);)"});
    c.properties.push_back({"PointBgColor", "SetPointBgColor", T("0x80402010"),
                            {R"(WEQRotatePie1.SetPointBgColor('0x80402010');)"},
                            R"(WEQRotatePie1.SetPointBgColor("0x80402010");)"});
    c.properties.push_back({"PointSize", "SetPointSize", I(-22),
                            {R"(WEQRotatePie1.SetPointSize(-22);)"},
                            R"(WEQRotatePie1.SetPointSize(-22);)"});
    // The folder is added in the setter's script but not in the replay line, which keeps the
    // relative path as the template has it. The path's one backslash is doubled in both; in the
    // later script it follows the forward slashes of the folder, giving D:/img/pics\\x.png.
    c.properties.push_back({"CenterIconPath", "SetCenterIcon", T("pics\\x.png"),
                            {R"(WEQRotatePie1.SetCenterIcon('pics\\x.png');)"},
                            R"(WEQRotatePie1.SetCenterIcon("D:/img/pics\\x.png");)"});
    c.properties.push_back({"RingBarColor", "SetRingBarColor", T("0x80402010"),
                            {R"(WEQRotatePie1.SetRingBarColor('0x80402010');)"},
                            R"(WEQRotatePie1.SetRingBarColor("0x80402010");)"});
    c.properties.push_back({"TextContent", "SetTextContent", T("改\"它'\\"),
                            {R"(WEQRotatePie1.SetTextContent('改\"它\'\\');)"},
                            R"(WEQRotatePie1.SetTextContent("改\"它\'\\");)"});
    c.properties.push_back({"TextContentSize", "SetTextContentSize", I(-31),
                            {R"(WEQRotatePie1.SetTextContentSize(-31);)"},
                            R"(WEQRotatePie1.SetTextContentSize(-31);)"});
    // In a replay line a truth value is the word false, in the setter's script the digit 0. Since
    // a property row uses a value other than the default, false also tells that this property is
    // true by default.
    c.properties.push_back({"DisplaybyRight", "SetDisplaybyRight", B(false),
                            {R"(WEQRotatePie1.SetDisplaybyRight(false);)"},
                            R"(WEQRotatePie1.SetDisplaybyRight(0);)"});
    // Left and right both have false here, unlike in the method rows, because both defaults are
    // true and the other value is the only choice. The setter name alone distinguishes the two
    // rows.
    c.properties.push_back({"DisplaybyLeft", "SetDisplaybyLeft", B(false),
                            {R"(WEQRotatePie1.SetDisplaybyLeft(false);)"},
                            R"(WEQRotatePie1.SetDisplaybyLeft(0);)"});
    c.properties.push_back({"StrokeWidth", "SetStrokeWidth", I(-12),
                            {R"(WEQRotatePie1.SetStrokeWidth(-12);)"},
                            R"(WEQRotatePie1.SetStrokeWidth(-12);)"});
    c.properties.push_back({"BgColor", "SetBgColor", T("0x80402010"),
                            {R"(WEQRotatePie1.SetBgColor('0x80402010');)"},
                            R"(WEQRotatePie1.SetBgColor("0x80402010");)"});
    return c;
}

// Builds the rows for a chart that shares many setter names with LabelRoundPie but differs in
// details: the background setter is SetBgColor, the legend one is SetLegendOrient, and the radius
// is an array. The two font family setters, AddData, RemoveDataByName and RemoveAllData have no
// property row.
WebClass NightingaleRoseDiagram() {
    WebClass c{"NightingaleRoseDiagram", 155, {}, {}};
    c.methods.push_back({"SetTitleText", {T("a\"b")}, R"(WEQNightingaleRoseDiagram1.SetTitleText("a\"b");)"});
    c.methods.push_back({"SetSubTitleText", {T("c\\d")}, R"(WEQNightingaleRoseDiagram1.SetSubTitleText("c\\d");)"});
    c.methods.push_back({"SetTitleFontSize", {I(2048)}, R"(WEQNightingaleRoseDiagram1.SetTitleFontSize(2048);)"});
    c.methods.push_back({"SetTitleFontColor", {T("g\nh")}, R"(WEQNightingaleRoseDiagram1.SetTitleFontColor("g\nh");)"});
    c.methods.push_back({"SetTitleFontFamily", {T("i\u2028j")}, R"(WEQNightingaleRoseDiagram1.SetTitleFontFamily("i\u2028j");)"});
    c.methods.push_back({"SetSubTitleFontSize", {I(99)}, R"(WEQNightingaleRoseDiagram1.SetSubTitleFontSize(99);)"});
    c.methods.push_back({"SetSubTitleFontColor", {T("k\r\nl")}, R"(WEQNightingaleRoseDiagram1.SetSubTitleFontColor("k\r\nl");)"});
    c.methods.push_back({"SetSubTitleFontFamily", {T("\u2029m")}, R"(WEQNightingaleRoseDiagram1.SetSubTitleFontFamily("\u2029m");)"});
    c.methods.push_back({"SetTitleHorAlign", {T("中\"文'")}, R"(WEQNightingaleRoseDiagram1.SetTitleHorAlign("中\"文\'");)"});
    c.methods.push_back({"SetTitleVerAlign", {T("a\"b")}, R"(WEQNightingaleRoseDiagram1.SetTitleVerAlign("a\"b");)"});
    c.methods.push_back({"SetBgColor", {T("c\\d")}, R"(WEQNightingaleRoseDiagram1.SetBgColor("c\\d");)"});
    c.methods.push_back({"SetLegendHorAlign", {T("e'f")}, R"(WEQNightingaleRoseDiagram1.SetLegendHorAlign("e\'f");)"});
    c.methods.push_back({"SetLegendVerAlign", {T("g\nh")}, R"(WEQNightingaleRoseDiagram1.SetLegendVerAlign("g\nh");)"});
    c.methods.push_back({"SetLegendOrient", {T("i\u2028j")}, R"(WEQNightingaleRoseDiagram1.SetLegendOrient("i\u2028j");)"});
    c.methods.push_back({"SetLegendFontColor", {T("汉字")}, R"(WEQNightingaleRoseDiagram1.SetLegendFontColor("汉字");)"});
    c.methods.push_back({"SetToolTipName", {T("k\r\nl")}, R"(WEQNightingaleRoseDiagram1.SetToolTipName("k\r\nl");)"});
    // The radius goes as an array in strRadius here. The array for the position in the next row
    // has its own name, strPos, so neither script can be produced from the other by changing the
    // method alone.
    c.methods.push_back({"SetRadius", {A({T("\u2029m"), I(23)})}, R"(var strRadius = [];strRadius.push("\u2029m");strRadius.push("23");WEQNightingaleRoseDiagram1.SetRadius(strRadius);)"});
    c.methods.push_back({"SetPiePos", {A({T("中\"文'"), I(24)})}, R"(var strPos = [];strPos.push("中\"文\'");strPos.push("24");WEQNightingaleRoseDiagram1.SetPiePos(strPos);)"});
    // The number sits between two texts. Row 18 starts the texts at a"b and continues with c\d
    // after the number, as numbers and texts are counted apart.
    c.methods.push_back({"AddData", {T("a\"b"), I(0), T("c\\d")}, R"(WEQNightingaleRoseDiagram1.AddData("a\"b",0,"c\\d");)"});
    // Four arguments with the number third: two texts, 99, then a third text. The texts c\d, e'f
    // and the line feed one follow each other in the list although 99 stands between them.
    c.methods.push_back({"ChangeDataByName", {T("c\\d"), T("e'f"), I(99), T("g\nh")}, R"(WEQNightingaleRoseDiagram1.ChangeDataByName("c\\d","e\'f",99,"g\nh");)"});
    c.methods.push_back({"RemoveDataByName", {T("e'f")}, R"(WEQNightingaleRoseDiagram1.RemoveDataByName("e\'f");)"});
    // A call without arguments still has its parentheses and semicolon. The empty argument list in
    // the row is what leads to the empty parentheses; it isn't a placeholder.
    c.methods.push_back({"RemoveAllData", {}, R"(WEQNightingaleRoseDiagram1.RemoveAllData();)"});
    // A row without arguments keeps its place in the count. SetShowType is row 22, so its text is
    // the one at 22 mod 9 = 4, the U+2028 text, and not the one that would directly follow e'f.
    c.methods.push_back({"SetShowType", {T("i\u2028j")}, R"(WEQNightingaleRoseDiagram1.SetShowType("i\u2028j");)"});
    c.properties.push_back({"TitleText", "SetTitleText", T("改\"它'\\"),
                            {R"(WEQNightingaleRoseDiagram1.SetTitleText('改\"它\'\\');)"},
                            R"(WEQNightingaleRoseDiagram1.SetTitleText("改\"它\'\\");)"});
    c.properties.push_back({"SubTitleText", "SetSubTitleText", T("改\"它'\\"),
                            {R"(WEQNightingaleRoseDiagram1.SetSubTitleText('改\"它\'\\');)"},
                            R"(WEQNightingaleRoseDiagram1.SetSubTitleText("改\"它\'\\");)"});
    c.properties.push_back({"TitleFontSize", "SetTitleFontSize", I(-25),
                            {R"(WEQNightingaleRoseDiagram1.SetTitleFontSize(-25);)"},
                            R"(WEQNightingaleRoseDiagram1.SetTitleFontSize(-25);)"});
    c.properties.push_back({"TitleFontColor", "SetTitleFontColor", T("0x80402010"),
                            {R"(WEQNightingaleRoseDiagram1.SetTitleFontColor('0x80402010');)"},
                            R"(WEQNightingaleRoseDiagram1.SetTitleFontColor("0x80402010");)"});
    // The subtitle size is -19 and the title size -25, so the two scripts differ in number as well
    // as in name.
    c.properties.push_back({"SubTitleFontSize", "SetSubTitleFontSize", I(-19),
                            {R"(WEQNightingaleRoseDiagram1.SetSubTitleFontSize(-19);)"},
                            R"(WEQNightingaleRoseDiagram1.SetSubTitleFontSize(-19);)"});
    c.properties.push_back({"SubTitleFontColor", "SetSubTitleFontColor", T("0x80402010"),
                            {R"(WEQNightingaleRoseDiagram1.SetSubTitleFontColor('0x80402010');)"},
                            R"(WEQNightingaleRoseDiagram1.SetSubTitleFontColor("0x80402010");)"});
    c.properties.push_back({"TitleHorAlign", "SetTitleHorAlign", T("right"),
                            {R"(WEQNightingaleRoseDiagram1.SetTitleHorAlign('right');)"},
                            R"(WEQNightingaleRoseDiagram1.SetTitleHorAlign("right");)"});
    c.properties.push_back({"TitleVerAlign", "SetTitleVerAlign", T("bottom"),
                            {R"(WEQNightingaleRoseDiagram1.SetTitleVerAlign('bottom');)"},
                            R"(WEQNightingaleRoseDiagram1.SetTitleVerAlign("bottom");)"});
    c.properties.push_back({"BgColor", "SetBgColor", T("0x80402010"),
                            {R"(WEQNightingaleRoseDiagram1.SetBgColor('0x80402010');)"},
                            R"(WEQNightingaleRoseDiagram1.SetBgColor("0x80402010");)"});
    c.properties.push_back({"LegendHorAlign", "SetLegendHorAlign", T("right"),
                            {R"(WEQNightingaleRoseDiagram1.SetLegendHorAlign('right');)"},
                            R"(WEQNightingaleRoseDiagram1.SetLegendHorAlign("right");)"});
    // The value is top here and bottom in LabelRoundPie, although both rows set the vertical place
    // of the legend. A value is chosen against the default of its own class, so it can't be copied
    // from one class to another.
    c.properties.push_back({"LegendVerAlign", "SetLegendVerAlign", T("top"),
                            {R"(WEQNightingaleRoseDiagram1.SetLegendVerAlign('top');)"},
                            R"(WEQNightingaleRoseDiagram1.SetLegendVerAlign("top");)"});
    // For the same reason the orientation is vertical in this class and horizontal in AnnularPie
    // and LabelRoundPie. Using horizontal here would risk a row whose value equals the default.
    c.properties.push_back({"LegendOrient", "SetLegendOrient", T("vertical"),
                            {R"(WEQNightingaleRoseDiagram1.SetLegendOrient('vertical');)"},
                            R"(WEQNightingaleRoseDiagram1.SetLegendOrient("vertical");)"});
    c.properties.push_back({"LegendFontColor", "SetLegendFontColor", T("0x80402010"),
                            {R"(WEQNightingaleRoseDiagram1.SetLegendFontColor('0x80402010');)"},
                            R"(WEQNightingaleRoseDiagram1.SetLegendFontColor("0x80402010");)"});
    c.properties.push_back({"ToolTipName", "SetToolTipName", T("改\"它'\\"),
                            {R"(WEQNightingaleRoseDiagram1.SetToolTipName('改\"它\'\\');)"},
                            R"(WEQNightingaleRoseDiagram1.SetToolTipName("改\"它\'\\");)"});
    // The list is passed as one array, because SetRadius has a single array parameter. Compare the
    // PieData row below, where a list of four is spread over four parameters: the setter decides
    // which form applies, not the list.
    c.properties.push_back({"PieRadius", "SetRadius", A({T("a'b"), I(7)}),
                            {R"(var arr = [];)", R"(arr.push('a\'b');)", R"(arr.push(7);)", R"(WEQNightingaleRoseDiagram1.SetRadius(arr);)"},
                            R"(var strRadius = [];strRadius.push("a\'b");strRadius.push("7");WEQNightingaleRoseDiagram1.SetRadius(strRadius);)"});
    c.properties.push_back({"PiePos", "SetPiePos", A({T("a'b"), I(7)}),
                            {R"(var arr = [];)", R"(arr.push('a\'b');)", R"(arr.push(7);)", R"(WEQNightingaleRoseDiagram1.SetPiePos(arr);)"},
                            R"(var strPos = [];strPos.push("a\'b");strPos.push("7");WEQNightingaleRoseDiagram1.SetPiePos(strPos);)"});
    // PieData is replayed through ChangeDataByName and not through AddData. The list has one
    // element for each parameter: two texts, a number and a colour. The endings 0, 1 and 3 are
    // positions in the list; the number at position 2 has no such mark.
    c.properties.push_back({"PieData", "ChangeDataByName", A({T("x'0"), T("y\"1"), I(-340), T("0x12345673")}),
                            {R"(WEQNightingaleRoseDiagram1.ChangeDataByName('x\'0','y\"1',-340,'0x12345673');)"},
                            R"(WEQNightingaleRoseDiagram1.ChangeDataByName("x\'0","y\"1",-340,"0x12345673");)"});
    // This value is the text false, not a truth value, so it keeps its quotes in both scripts.
    // Written as a truth value it would become a bare false in the replay and 0 in the setter's
    // script.
    c.properties.push_back({"ShowType", "SetShowType", T("false"),
                            {R"(WEQNightingaleRoseDiagram1.SetShowType('false');)"},
                            R"(WEQNightingaleRoseDiagram1.SetShowType("false");)"});
    return c;
}

// Builds the rows for a chart with one title and no subtitle. SetTitleFontFamily,
// SetVisualMapRange, AddData, RemoveDataByName and RemoveAllData have no property row;
// ChangeDataByName has one, under the name PieData.
WebClass RosePie() {
    WebClass c{"RosePie", 179, {}, {}};
    c.methods.push_back({"SetTitleText", {T("a\"b")}, R"(WEQRosePie1.SetTitleText("a\"b");)"});
    c.methods.push_back({"SetTitleFontSize", {I(42)}, R"(WEQRosePie1.SetTitleFontSize(42);)"});
    c.methods.push_back({"SetTitleFontColor", {T("e'f")}, R"(WEQRosePie1.SetTitleFontColor("e\'f");)"});
    c.methods.push_back({"SetTitleFontFamily", {T("g\nh")}, R"(WEQRosePie1.SetTitleFontFamily("g\nh");)"});
    c.methods.push_back({"SetTitleHorAlign", {T("i\u2028j")}, R"(WEQRosePie1.SetTitleHorAlign("i\u2028j");)"});
    c.methods.push_back({"SetTitleVerAlign", {T("汉字")}, R"(WEQRosePie1.SetTitleVerAlign("汉字");)"});
    c.methods.push_back({"SetBgColor", {T("k\r\nl")}, R"(WEQRosePie1.SetBgColor("k\r\nl");)"});
    // A range is two plain numbers in one call. The pair -7 and 42 happens to be in rising order
    // because row 7 starts the number list again; other range rows are not in order.
    c.methods.push_back({"SetVisualMapRange", {I(-7), I(42)}, R"(WEQRosePie1.SetVisualMapRange(-7,42);)"});
    c.methods.push_back({"SetToolTipName", {T("中\"文'")}, R"(WEQRosePie1.SetToolTipName("中\"文\'");)"});
    // SetRadius takes one text here, though the method of the same name in NightingaleRoseDiagram
    // takes an array. Rows depend on the class, even where the method names agree.
    c.methods.push_back({"SetRadius", {T("a\"b")}, R"(WEQRosePie1.SetRadius("a\"b");)"});
    // The variable is strPiePos, whereas the method of the same name in NightingaleRoseDiagram
    // uses strPos. The number 17 is 7 plus the row position 10.
    c.methods.push_back({"SetPiePos", {A({T("c\\d"), I(17)})}, R"(var strPiePos = [];strPiePos.push("c\\d");strPiePos.push("17");WEQRosePie1.SetPiePos(strPiePos);)"});
    c.methods.push_back({"SetShowType", {T("e'f")}, R"(WEQRosePie1.SetShowType("e\'f");)"});
    c.methods.push_back({"SetTipTextColor", {T("g\nh")}, R"(WEQRosePie1.SetTipTextColor("g\nh");)"});
    c.methods.push_back({"SetLineColor", {T("i\u2028j")}, R"(WEQRosePie1.SetLineColor("i\u2028j");)"});
    // The two lengths are the pair from row 14, where 14 mod 7 = 0 brings back -7 and 42, the same
    // as for SetVisualMapRange seven rows earlier. The method name is what separates the two
    // scripts.
    c.methods.push_back({"SetLineLength", {I(-7), I(42)}, R"(WEQRosePie1.SetLineLength(-7,42);)"});
    c.methods.push_back({"SetPieItemStyleColor", {T("k\r\nl")}, R"(WEQRosePie1.SetPieItemStyleColor("k\r\nl");)"});
    c.methods.push_back({"AddData", {T("\u2029m"), I(2048)}, R"(WEQRosePie1.AddData("\u2029m",2048);)"});
    // The texts wrap round inside this row: position 17 is the last of the nine, so the next text
    // is a"b again. The number is third and last; the method of this name in
    // NightingaleRoseDiagram has a further text after it.
    c.methods.push_back({"ChangeDataByName", {T("中\"文'"), T("a\"b"), I(-1)}, R"(WEQRosePie1.ChangeDataByName("中\"文\'","a\"b",-1);)"});
    c.methods.push_back({"RemoveDataByName", {T("a\"b")}, R"(WEQRosePie1.RemoveDataByName("a\"b");)"});
    c.methods.push_back({"RemoveAllData", {}, R"(WEQRosePie1.RemoveAllData();)"});
    c.properties.push_back({"TitleText", "SetTitleText", T("改\"它'\\"),
                            {R"(WEQRosePie1.SetTitleText('改\"它\'\\');)"},
                            R"(WEQRosePie1.SetTitleText("改\"它\'\\");)"});
    // The property says TitleTextSize and the setter SetTitleFontSize. The NightingaleRoseDiagram
    // property for the same setter name is TitleFontSize, so property names have to be taken from
    // each class's own template.
    c.properties.push_back({"TitleTextSize", "SetTitleFontSize", I(-25),
                            {R"(WEQRosePie1.SetTitleFontSize(-25);)"},
                            R"(WEQRosePie1.SetTitleFontSize(-25);)"});
    c.properties.push_back({"TitleTextColor", "SetTitleFontColor", T("0x80402010"),
                            {R"(WEQRosePie1.SetTitleFontColor('0x80402010');)"},
                            R"(WEQRosePie1.SetTitleFontColor("0x80402010");)"});
    c.properties.push_back({"TitleHorAlign", "SetTitleHorAlign", T("right"),
                            {R"(WEQRosePie1.SetTitleHorAlign('right');)"},
                            R"(WEQRosePie1.SetTitleHorAlign("right");)"});
    c.properties.push_back({"TitleVerAlign", "SetTitleVerAlign", T("bottom"),
                            {R"(WEQRosePie1.SetTitleVerAlign('bottom');)"},
                            R"(WEQRosePie1.SetTitleVerAlign("bottom");)"});
    c.properties.push_back({"BgColor", "SetBgColor", T("0x80402010"),
                            {R"(WEQRosePie1.SetBgColor('0x80402010');)"},
                            R"(WEQRosePie1.SetBgColor("0x80402010");)"});
    c.properties.push_back({"ToolTipName", "SetToolTipName", T("改\"它'\\"),
                            {R"(WEQRosePie1.SetToolTipName('改\"它\'\\');)"},
                            R"(WEQRosePie1.SetToolTipName("改\"它\'\\");)"});
    c.properties.push_back({"PieRadius", "SetRadius", T("改\"它'\\"),
                            {R"(WEQRosePie1.SetRadius('改\"它\'\\');)"},
                            R"(WEQRosePie1.SetRadius("改\"它\'\\");)"});
    // The two lists of pushes must stay separate: 7 without quotes in arr for the replay, "7" with
    // quotes in strPiePos for the later call. The apostrophe in a'b is escaped in both.
    c.properties.push_back({"PiePos", "SetPiePos", A({T("a'b"), I(7)}),
                            {R"(var arr = [];)", R"(arr.push('a\'b');)", R"(arr.push(7);)", R"(WEQRosePie1.SetPiePos(arr);)"},
                            R"(var strPiePos = [];strPiePos.push("a\'b");strPiePos.push("7");WEQRosePie1.SetPiePos(strPiePos);)"});
    c.properties.push_back({"ShowType", "SetShowType", T("false"),
                            {R"(WEQRosePie1.SetShowType('false');)"},
                            R"(WEQRosePie1.SetShowType("false");)"});
    c.properties.push_back({"TipTextColor", "SetTipTextColor", T("0x80402010"),
                            {R"(WEQRosePie1.SetTipTextColor('0x80402010');)"},
                            R"(WEQRosePie1.SetTipTextColor("0x80402010");)"});
    c.properties.push_back({"LineColor", "SetLineColor", T("0x80402010"),
                            {R"(WEQRosePie1.SetLineColor('0x80402010');)"},
                            R"(WEQRosePie1.SetLineColor("0x80402010");)"});
    // LabelLineLength supplies both lengths, -13 and -24, as two arguments. A list made of numbers
    // alone is still spread when the setter has one parameter per number.
    c.properties.push_back({"LabelLineLength", "SetLineLength", A({I(-13), I(-24)}),
                            {R"(WEQRosePie1.SetLineLength(-13,-24);)"},
                            R"(WEQRosePie1.SetLineLength(-13,-24);)"});
    c.properties.push_back({"PieItemStyleColor", "SetPieItemStyleColor", T("0x80402010"),
                            {R"(WEQRosePie1.SetPieItemStyleColor('0x80402010');)"},
                            R"(WEQRosePie1.SetPieItemStyleColor("0x80402010");)"});
    // Three elements for the three parameters of ChangeDataByName in this class. The two names x'0
    // and y"1 hold one kind of quote each, so each script has one quote that equals its own
    // delimiter and must be escaped.
    c.properties.push_back({"PieData", "ChangeDataByName", A({T("x'0"), T("y\"1"), I(-340)}),
                            {R"(WEQRosePie1.ChangeDataByName('x\'0','y\"1',-340);)"},
                            R"(WEQRosePie1.ChangeDataByName("x\'0","y\"1",-340);)"});
    return c;
}

// Builds the rows for a chart with an angle axis and a radius axis, whose setters differ by that
// word. SetBarData, SetNewBar and SetClearData have no property row, as they work on data and not
// on appearance.
WebClass PolarBar() {
    WebClass c{"PolarBar", 140, {}, {}};
    c.methods.push_back({"SetAngleAxisLabelSize", {I(-7)}, R"(WEQPolarBar1.SetAngleAxisLabelSize(-7);)"});
    c.methods.push_back({"SetAngleAxisLabelColor", {T("c\\d")}, R"(WEQPolarBar1.SetAngleAxisLabelColor("c\\d");)"});
    c.methods.push_back({"SetRadiusAxisLabelSize", {I(2048)}, R"(WEQPolarBar1.SetRadiusAxisLabelSize(2048);)"});
    c.methods.push_back({"SetRadiusAxisLabelColor", {T("g\nh")}, R"(WEQPolarBar1.SetRadiusAxisLabelColor("g\nh");)"});
    c.methods.push_back({"SetLegendColor", {T("i\u2028j")}, R"(WEQPolarBar1.SetLegendColor("i\u2028j");)"});
    c.methods.push_back({"SetLegendFontSize", {I(99)}, R"(WEQPolarBar1.SetLegendFontSize(99);)"});
    // Two texts go to one bar colour setter, one of them with CR LF and the other with U+2029, so
    // both kinds of line end are escaped within one script.
    c.methods.push_back({"SetBarColor", {T("k\r\nl"), T("\u2029m")}, R"(WEQPolarBar1.SetBarColor("k\r\nl","\u2029m");)"});
    c.methods.push_back({"SetAngleAxisLineColor", {T("\u2029m")}, R"(WEQPolarBar1.SetAngleAxisLineColor("\u2029m");)"});
    c.methods.push_back({"SetAngleAxisTickColor", {T("中\"文'")}, R"(WEQPolarBar1.SetAngleAxisTickColor("中\"文\'");)"});
    c.methods.push_back({"SetAngleAxisTickWidth", {I(2048)}, R"(WEQPolarBar1.SetAngleAxisTickWidth(2048);)"});
    c.methods.push_back({"SetAngleSplitLineColor", {T("c\\d")}, R"(WEQPolarBar1.SetAngleSplitLineColor("c\\d");)"});
    // The number comes first and is 0, from position 11 mod 7 = 4; the texts start at 11 mod 9 = 2
    // with e'f. The zero must appear in the script, or the two texts would move up by one
    // parameter.
    c.methods.push_back({"SetBarData", {I(0), T("e'f"), T("g\nh")}, R"(WEQPolarBar1.SetBarData(0,"e\'f","g\nh");)"});
    c.methods.push_back({"SetStartAngle", {I(99)}, R"(WEQPolarBar1.SetStartAngle(99);)"});
    // An array followed by three plain texts: the statements that fill arrData come first, then
    // the call names the variable in first place. The array's text uses up a turn in the text
    // list, so the plain ones go on with 汉字, CR LF and U+2029. The 20 is 7 plus the row position
    // 13.
    c.methods.push_back({"SetNewBar", {A({T("i\u2028j"), I(20)}), T("汉字"), T("k\r\nl"), T("\u2029m")}, R"(var arrData = [];arrData.push("i\u2028j");arrData.push("20");WEQPolarBar1.SetNewBar(arrData,"汉字","k\r\nl","\u2029m");)"});
    c.methods.push_back({"SetClearData", {}, R"(WEQPolarBar1.SetClearData();)"});
    c.properties.push_back({"AngleAxisLabelSize", "SetAngleAxisLabelSize", I(-23),
                            {R"(WEQPolarBar1.SetAngleAxisLabelSize(-23);)"},
                            R"(WEQPolarBar1.SetAngleAxisLabelSize(-23);)"});
    // The property is plain LabelColor and belongs to the angle axis, as its setter
    // SetAngleAxisLabelColor shows. The radius axis has its own property, RadiusAxisLabelColor,
    // further down.
    c.properties.push_back({"LabelColor", "SetAngleAxisLabelColor", T("0x80402010"),
                            {R"(WEQPolarBar1.SetAngleAxisLabelColor('0x80402010');)"},
                            R"(WEQPolarBar1.SetAngleAxisLabelColor("0x80402010");)"});
    // The property name is AdiusAxisLabelSize and the setter SetRadiusAxisLabelSize. The first is
    // the name the row is found by, the second goes into the scripts, so each has to keep its own
    // spelling.
    c.properties.push_back({"AdiusAxisLabelSize", "SetRadiusAxisLabelSize", I(-19),
                            {R"(WEQPolarBar1.SetRadiusAxisLabelSize(-19);)"},
                            R"(WEQPolarBar1.SetRadiusAxisLabelSize(-19);)"});
    c.properties.push_back({"RadiusAxisLabelColor", "SetRadiusAxisLabelColor", T("0x80402010"),
                            {R"(WEQPolarBar1.SetRadiusAxisLabelColor('0x80402010');)"},
                            R"(WEQPolarBar1.SetRadiusAxisLabelColor("0x80402010");)"});
    c.properties.push_back({"LegendColor", "SetLegendColor", T("0x80402010"),
                            {R"(WEQPolarBar1.SetLegendColor('0x80402010');)"},
                            R"(WEQPolarBar1.SetLegendColor("0x80402010");)"});
    c.properties.push_back({"LegendFontSize", "SetLegendFontSize", I(-23),
                            {R"(WEQPolarBar1.SetLegendFontSize(-23);)"},
                            R"(WEQPolarBar1.SetLegendFontSize(-23);)"});
    // Only the second element is a colour; the first is an ordinary text with an apostrophe. Its
    // ending 0 and the colour's ending 1 give their places, so an exchange of name and colour
    // would be seen.
    c.properties.push_back({"BarColor", "SetBarColor", A({T("x'0"), T("0x12345671")}),
                            {R"(WEQPolarBar1.SetBarColor('x\'0','0x12345671');)"},
                            R"(WEQPolarBar1.SetBarColor("x\'0","0x12345671");)"});
    // The axis property names leave out the word Angle, which the setters have: AxisLineColor goes
    // with SetAngleAxisLineColor. The same holds for AxisTickColor, AxisTickWidth and
    // SplitLineColor below.
    c.properties.push_back({"AxisLineColor", "SetAngleAxisLineColor", T("0x80402010"),
                            {R"(WEQPolarBar1.SetAngleAxisLineColor('0x80402010');)"},
                            R"(WEQPolarBar1.SetAngleAxisLineColor("0x80402010");)"});
    c.properties.push_back({"AxisTickColor", "SetAngleAxisTickColor", T("0x80402010"),
                            {R"(WEQPolarBar1.SetAngleAxisTickColor('0x80402010');)"},
                            R"(WEQPolarBar1.SetAngleAxisTickColor("0x80402010");)"});
    c.properties.push_back({"AxisTickWidth", "SetAngleAxisTickWidth", I(-8),
                            {R"(WEQPolarBar1.SetAngleAxisTickWidth(-8);)"},
                            R"(WEQPolarBar1.SetAngleAxisTickWidth(-8);)"});
    c.properties.push_back({"SplitLineColor", "SetAngleSplitLineColor", T("0x80402010"),
                            {R"(WEQPolarBar1.SetAngleSplitLineColor('0x80402010');)"},
                            R"(WEQPolarBar1.SetAngleSplitLineColor("0x80402010");)"});
    c.properties.push_back({"StartAngle", "SetStartAngle", I(-97),
                            {R"(WEQPolarBar1.SetStartAngle(-97);)"},
                            R"(WEQPolarBar1.SetStartAngle(-97);)"});
    return c;
}

// Builds the rows for the class that has functions reading values back as well as setters.
// SetData, SetTipText and the functions beginning with Get have no property row. Some of the Get
// rows carry a fourth value, true, which the other method rows leave at its default.
WebClass Radar() {
    WebClass c{"Radar", 113, {}, {}};
    // The variable is ArrayData with a capital A. The row position is 0, so the number in the
    // array is 7, the lowest that the array rows have.
    c.methods.push_back({"SetData", {A({T("a\"b"), I(7)})}, R"(var ArrayData = [];ArrayData.push("a\"b");ArrayData.push("7");WEQRadar1.SetData(ArrayData);)"});
    // SetTipText shares the variable name ArrayData with SetData. The contents differ, c\d and 8
    // instead of a"b and 7, so the scripts are distinct before the method name is reached.
    c.methods.push_back({"SetTipText", {A({T("c\\d"), I(8)})}, R"(var ArrayData = [];ArrayData.push("c\\d");ArrayData.push("8");WEQRadar1.SetTipText(ArrayData);)"});
    c.methods.push_back({"SetTipColor", {T("e'f")}, R"(WEQRadar1.SetTipColor("e\'f");)"});
    // The script is only the call; nothing in it stores or returns the result. The fourth field,
    // true, sets this row apart from rows such as RemoveAllData elsewhere, which have no arguments
    // either.
    c.methods.push_back({"GetTipTextColor", {}, R"(WEQRadar1.GetTipTextColor();)", true});
    c.methods.push_back({"SetTipCheckedColor", {T("i\u2028j")}, R"(WEQRadar1.SetTipCheckedColor("i\u2028j");)"});
    c.methods.push_back({"SetTipFontSize", {I(99)}, R"(WEQRadar1.SetTipFontSize(99);)"});
    c.methods.push_back({"GetTipFontSize", {}, R"(WEQRadar1.GetTipFontSize();)", true});
    c.methods.push_back({"SetMaxValue", {I(-7)}, R"(WEQRadar1.SetMaxValue(-7);)"});
    // GetRadarMax has no fourth field, although its name begins with Get like those that do. The
    // difference is part of the row and must not be evened out when rows are copied or sorted.
    c.methods.push_back({"GetRadarMax", {}, R"(WEQRadar1.GetRadarMax();)"});
    c.methods.push_back({"SetLineColor", {T("a\"b")}, R"(WEQRadar1.SetLineColor("a\"b");)"});
    c.methods.push_back({"GetRadarLineColor", {}, R"(WEQRadar1.GetRadarLineColor();)", true});
    c.methods.push_back({"SetBgColor", {T("e'f")}, R"(WEQRadar1.SetBgColor("e\'f");)"});
    c.methods.push_back({"GetBgColor", {}, R"(WEQRadar1.GetBgColor();)", true});
    c.methods.push_back({"SetMiddleColor", {T("i\u2028j")}, R"(WEQRadar1.SetMiddleColor("i\u2028j");)"});
    // The middle radius is text and so is quoted, while SetMaxValue and the size setters take bare
    // numbers. The type of a parameter can't be judged from its name.
    c.methods.push_back({"SetMiddleRadius", {T("汉字")}, R"(WEQRadar1.SetMiddleRadius("汉字");)"});
    c.methods.push_back({"GetMiddleColor", {}, R"(WEQRadar1.GetMiddleColor();)", true});
    c.methods.push_back({"SetCurrentValueColor", {T("\u2029m")}, R"(WEQRadar1.SetCurrentValueColor("\u2029m");)"});
    c.methods.push_back({"SetCurrentValueTextSize", {I(-1)}, R"(WEQRadar1.SetCurrentValueTextSize(-1);)"});
    c.methods.push_back({"SetDescriptionText", {T("a\"b")}, R"(WEQRadar1.SetDescriptionText("a\"b");)"});
    c.methods.push_back({"SetDescriptionTextColor", {T("c\\d")}, R"(WEQRadar1.SetDescriptionTextColor("c\\d");)"});
    c.methods.push_back({"SetDescriptionTextSize", {I(31337)}, R"(WEQRadar1.SetDescriptionTextSize(31337);)"});
    // Two colours in one call as separate arguments, with the line feed text first and U+2028
    // second. The function that reads the value back has another word order, GetOutSideRadarColor.
    c.methods.push_back({"SetOutSideColor", {T("g\nh"), T("i\u2028j")}, R"(WEQRadar1.SetOutSideColor("g\nh","i\u2028j");)"});
    c.methods.push_back({"GetOutSideRadarColor", {}, R"(WEQRadar1.GetOutSideRadarColor();)", true});
    // The image text is passed without the image folder in front, unlike SetCenterIcon of
    // RotatePie. Whether the folder is added is a property of the method, not of every argument
    // that names a picture.
    c.methods.push_back({"SetNormalPic", {T("汉字")}, R"(WEQRadar1.SetNormalPic("汉字");)"});
    // Here too the text stands alone, with no folder. The CR LF text shows that the usual escaping
    // still applies.
    c.methods.push_back({"SetCheckPic", {T("k\r\nl")}, R"(WEQRadar1.SetCheckPic("k\r\nl");)"});
    // The property rows skip SetData and SetTipText, so this first one belongs to the third method
    // row. The shorter names TipColor and TipSize stand for setters that spell out more, such as
    // SetTipFontSize.
    c.properties.push_back({"TipColor", "SetTipColor", T("0x80402010"),
                            {R"(WEQRadar1.SetTipColor('0x80402010');)"},
                            R"(WEQRadar1.SetTipColor("0x80402010");)"});
    c.properties.push_back({"TipCheckedColor", "SetTipCheckedColor", T("0x80402010"),
                            {R"(WEQRadar1.SetTipCheckedColor('0x80402010');)"},
                            R"(WEQRadar1.SetTipCheckedColor("0x80402010");)"});
    c.properties.push_back({"TipSize", "SetTipFontSize", I(-29),
                            {R"(WEQRadar1.SetTipFontSize(-29);)"},
                            R"(WEQRadar1.SetTipFontSize(-29);)"});
    c.properties.push_back({"MaxValue", "SetMaxValue", I(-107),
                            {R"(WEQRadar1.SetMaxValue(-107);)"},
                            R"(WEQRadar1.SetMaxValue(-107);)"});
    c.properties.push_back({"LineColor", "SetLineColor", T("0x80402010"),
                            {R"(WEQRadar1.SetLineColor('0x80402010');)"},
                            R"(WEQRadar1.SetLineColor("0x80402010");)"});
    c.properties.push_back({"BgColor", "SetBgColor", T("0x80402010"),
                            {R"(WEQRadar1.SetBgColor('0x80402010');)"},
                            R"(WEQRadar1.SetBgColor("0x80402010");)"});
    c.properties.push_back({"MiddleColor", "SetMiddleColor", T("0x80402010"),
                            {R"(WEQRadar1.SetMiddleColor('0x80402010');)"},
                            R"(WEQRadar1.SetMiddleColor("0x80402010");)"});
    c.properties.push_back({"MiddleRadius", "SetMiddleRadius", T("改\"它'\\"),
                            {R"(WEQRadar1.SetMiddleRadius('改\"它\'\\');)"},
                            R"(WEQRadar1.SetMiddleRadius("改\"它\'\\");)"});
    // This property has the free text value although its name speaks of a colour; LineColor and
    // BgColor above have 0x80402010. DescriptionTextColor below is the same case. The value
    // follows the property's kind in the template, and the name is no guide to it.
    c.properties.push_back({"CurrentValueColor", "SetCurrentValueColor", T("改\"它'\\"),
                            {R"(WEQRadar1.SetCurrentValueColor('改\"它\'\\');)"},
                            R"(WEQRadar1.SetCurrentValueColor("改\"它\'\\");)"});
    c.properties.push_back({"CurrentValueTextSize", "SetCurrentValueTextSize", I(-22),
                            {R"(WEQRadar1.SetCurrentValueTextSize(-22);)"},
                            R"(WEQRadar1.SetCurrentValueTextSize(-22);)"});
    c.properties.push_back({"DescriptionText", "SetDescriptionText", T("改\"它'\\"),
                            {R"(WEQRadar1.SetDescriptionText('改\"它\'\\');)"},
                            R"(WEQRadar1.SetDescriptionText("改\"它\'\\");)"});
    c.properties.push_back({"DescriptionTextColor", "SetDescriptionTextColor", T("改\"它'\\"),
                            {R"(WEQRadar1.SetDescriptionTextColor('改\"它\'\\');)"},
                            R"(WEQRadar1.SetDescriptionTextColor("改\"它\'\\");)"});
    c.properties.push_back({"DescriptionTextSize", "SetDescriptionTextSize", I(-22),
                            {R"(WEQRadar1.SetDescriptionTextSize(-22);)"},
                            R"(WEQRadar1.SetDescriptionTextSize(-22);)"});
    // The two colours end in 0 and 1 and are spread into two arguments. Only the quotes change
    // between the replay line and the setter's script.
    c.properties.push_back({"OutSideColor", "SetOutSideColor", A({T("0x12345670"), T("0x12345671")}),
                            {R"(WEQRadar1.SetOutSideColor('0x12345670','0x12345671');)"},
                            R"(WEQRadar1.SetOutSideColor("0x12345670","0x12345671");)"});
    // No folder appears in either script, which agrees with the method row for SetNormalPic.
    // Because of that the value can be the general text with quotes and a backslash and needs no
    // path.
    c.properties.push_back({"NormalPic", "SetNormalPic", T("改\"它'\\"),
                            {R"(WEQRadar1.SetNormalPic('改\"它\'\\');)"},
                            R"(WEQRadar1.SetNormalPic("改\"它\'\\");)"});
    c.properties.push_back({"CheckPic", "SetCheckPic", T("改\"它'\\"),
                            {R"(WEQRadar1.SetCheckPic('改\"它\'\\');)"},
                            R"(WEQRadar1.SetCheckPic("改\"它\'\\");)"});
    return c;
}

// Builds the rows for a chart made of numbered circles, with a long run of colour setters from
// Fitst to Sixth. ClearAllData, SetleftValueRange, AddLine and AddValueLine have no property row.
// Names such as SetFitstCircleColor and SetleftValueRange have to stay letter for letter, as they
// are the names the scripts call.
WebClass PolarBrokenLine() {
    WebClass c{"PolarBrokenLine", 111, {}, {}};
    c.methods.push_back({"ClearAllData", {}, R"(WEQPolarBrokenLine1.ClearAllData();)"});
    // The name has a small l after Set, and script names are case-sensitive in JavaScript. The
    // numbers 42 and 2048 come from row 1.
    c.methods.push_back({"SetleftValueRange", {I(42), I(2048)}, R"(WEQPolarBrokenLine1.SetleftValueRange(42,2048);)"});
    // Array, text and truth value in one call. The array is filled first in arr, then named in
    // first place, and true is written as 1. The number pushed is "9", 7 plus the row position 2.
    c.methods.push_back({"AddLine", {A({T("e'f"), I(9)}), T("g\nh"), B(true)}, R"(var arr = [];arr.push("e\'f");arr.push("9");WEQPolarBrokenLine1.AddLine(arr,"g\nh",1);)"});
    // Same shape and same variable name arr as AddLine, but the truth value is false and is
    // written as 0. Together the two rows cover both digits behind an array.
    c.methods.push_back({"AddValueLine", {A({T("g\nh"), I(10)}), T("i\u2028j"), B(false)}, R"(var arr = [];arr.push("g\nh");arr.push("10");WEQPolarBrokenLine1.AddValueLine(arr,"i\u2028j",0);)"});
    // Two numbers and then a text. Row 4 gives 0 and 99 as numbers and the fifth text, because the
    // numbers before it do not move the text on.
    c.methods.push_back({"SetCircleLabel", {I(0), I(99), T("i\u2028j")}, R"(WEQPolarBrokenLine1.SetCircleLabel(0,99,"i\u2028j");)"});
    c.methods.push_back({"SetLabelColor", {T("汉字")}, R"(WEQPolarBrokenLine1.SetLabelColor("汉字");)"});
    c.methods.push_back({"SetPolarLabelColor", {T("k\r\nl")}, R"(WEQPolarBrokenLine1.SetPolarLabelColor("k\r\nl");)"});
    c.methods.push_back({"SetPolarColor", {T("\u2029m")}, R"(WEQPolarBrokenLine1.SetPolarColor("\u2029m");)"});
    c.methods.push_back({"SetFitstCircleColor", {T("中\"文'")}, R"(WEQPolarBrokenLine1.SetFitstCircleColor("中\"文\'");)"});
    c.methods.push_back({"SetFitstAxisTickColor", {T("a\"b")}, R"(WEQPolarBrokenLine1.SetFitstAxisTickColor("a\"b");)"});
    c.methods.push_back({"SetSecondCircleColor", {T("c\\d")}, R"(WEQPolarBrokenLine1.SetSecondCircleColor("c\\d");)"});
    c.methods.push_back({"SetThirdCircleColor", {T("e'f")}, R"(WEQPolarBrokenLine1.SetThirdCircleColor("e\'f");)"});
    c.methods.push_back({"SetFourthCircleColor", {T("g\nh")}, R"(WEQPolarBrokenLine1.SetFourthCircleColor("g\nh");)"});
    c.methods.push_back({"SetFourthCircleTickColor", {T("i\u2028j")}, R"(WEQPolarBrokenLine1.SetFourthCircleTickColor("i\u2028j");)"});
    c.methods.push_back({"SetFifthCircleColor", {T("汉字")}, R"(WEQPolarBrokenLine1.SetFifthCircleColor("汉字");)"});
    c.methods.push_back({"SetSixthCircleColor", {T("k\r\nl")}, R"(WEQPolarBrokenLine1.SetSixthCircleColor("k\r\nl");)"});
    c.methods.push_back({"SetSixthCircleTickColor", {T("\u2029m")}, R"(WEQPolarBrokenLine1.SetSixthCircleTickColor("\u2029m");)"});
    // SetCenterHalfCircle takes a text and nothing else; its property row further down gives it a
    // colour value, which the name does not reveal.
    c.methods.push_back({"SetCenterHalfCircle", {T("中\"文'")}, R"(WEQPolarBrokenLine1.SetCenterHalfCircle("中\"文\'");)"});
    c.methods.push_back({"SetLegendTextColor", {T("a\"b")}, R"(WEQPolarBrokenLine1.SetLegendTextColor("a\"b");)"});
    c.methods.push_back({"SetCenterLabel", {T("c\\d")}, R"(WEQPolarBrokenLine1.SetCenterLabel("c\\d");)"});
    c.methods.push_back({"SetCenterLabelColor", {T("e'f")}, R"(WEQPolarBrokenLine1.SetCenterLabelColor("e\'f");)"});
    c.methods.push_back({"SetCenterLabelFontSize", {I(-7)}, R"(WEQPolarBrokenLine1.SetCenterLabelFontSize(-7);)"});
    // A position is two texts here, not an array as for the pie positions in other classes. Each
    // is quoted and escaped by itself.
    c.methods.push_back({"SetCenterLabelPos", {T("i\u2028j"), T("汉字")}, R"(WEQPolarBrokenLine1.SetCenterLabelPos("i\u2028j","汉字");)"});
    // Three texts in a row, 汉字, CR LF and U+2029, of which only the first goes through unchanged.
    c.methods.push_back({"SetDemoLegendData", {T("汉字"), T("k\r\nl"), T("\u2029m")}, R"(WEQPolarBrokenLine1.SetDemoLegendData("汉字","k\r\nl","\u2029m");)"});
    c.methods.push_back({"SetLegendPos", {T("k\r\nl"), T("\u2029m")}, R"(WEQPolarBrokenLine1.SetLegendPos("k\r\nl","\u2029m");)"});
    c.methods.push_back({"SetCenterValue", {I(0)}, R"(WEQPolarBrokenLine1.SetCenterValue(0);)"});
    c.methods.push_back({"SetCenterValueColor", {T("中\"文'")}, R"(WEQPolarBrokenLine1.SetCenterValueColor("中\"文\'");)"});
    c.methods.push_back({"SetCenterValueFontSize", {I(31337)}, R"(WEQPolarBrokenLine1.SetCenterValueFontSize(31337);)"});
    c.methods.push_back({"SetLegendFontSize", {I(-7)}, R"(WEQPolarBrokenLine1.SetLegendFontSize(-7);)"});
    // One number and three texts. Position 29 gives 29 mod 7 = 1, so 42, and 29 mod 9 = 2, so the
    // texts start with e'f.
    c.methods.push_back({"SetValueLineInfo", {I(42), T("e'f"), T("g\nh"), T("i\u2028j")}, R"(WEQPolarBrokenLine1.SetValueLineInfo(42,"e\'f","g\nh","i\u2028j");)"});
    // The numbers -4 and -16 come first and the text z\2 last, its digit being its place in the
    // list. The backslash is single in the value and double in both scripts.
    c.properties.push_back({"CircleLabel", "SetCircleLabel", A({I(-4), I(-16), T("z\\2")}),
                            {R"(WEQPolarBrokenLine1.SetCircleLabel(-4,-16,'z\\2');)"},
                            R"(WEQPolarBrokenLine1.SetCircleLabel(-4,-16,"z\\2");)"});
    c.properties.push_back({"LabelColor", "SetLabelColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetLabelColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetLabelColor("0x80402010");)"});
    c.properties.push_back({"PolarLabelColor", "SetPolarLabelColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetPolarLabelColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetPolarLabelColor("0x80402010");)"});
    c.properties.push_back({"PolarColor", "SetPolarColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetPolarColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetPolarColor("0x80402010");)"});
    // The spelling Fitst is the same in the property and in the setter, so it occurs in four
    // places in this row. All four have to agree with the names that the class itself uses.
    c.properties.push_back({"FitstCircleColor", "SetFitstCircleColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetFitstCircleColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetFitstCircleColor("0x80402010");)"});
    c.properties.push_back({"FitstAxisTickColor", "SetFitstAxisTickColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetFitstAxisTickColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetFitstAxisTickColor("0x80402010");)"});
    c.properties.push_back({"SecondCircleColor", "SetSecondCircleColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetSecondCircleColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetSecondCircleColor("0x80402010");)"});
    c.properties.push_back({"ThirdCircleColor", "SetThirdCircleColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetThirdCircleColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetThirdCircleColor("0x80402010");)"});
    c.properties.push_back({"FourthCircleColor", "SetFourthCircleColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetFourthCircleColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetFourthCircleColor("0x80402010");)"});
    // Only the fourth and sixth circle have a tick colour next to their circle colour, besides the
    // Fitst one. The gaps for the second, third and fifth are not rows left out by accident: there
    // are no method rows for them either.
    c.properties.push_back({"FourthCircleTickColor", "SetFourthCircleTickColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetFourthCircleTickColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetFourthCircleTickColor("0x80402010");)"});
    c.properties.push_back({"FifthCircleColor", "SetFifthCircleColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetFifthCircleColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetFifthCircleColor("0x80402010");)"});
    c.properties.push_back({"SixthCircleColor", "SetSixthCircleColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetSixthCircleColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetSixthCircleColor("0x80402010");)"});
    c.properties.push_back({"SixthCircleTickColor", "SetSixthCircleTickColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetSixthCircleTickColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetSixthCircleTickColor("0x80402010");)"});
    c.properties.push_back({"CenterHalfCircle", "SetCenterHalfCircle", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetCenterHalfCircle('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetCenterHalfCircle("0x80402010");)"});
    c.properties.push_back({"LegendTextColor", "SetLegendTextColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetLegendTextColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetLegendTextColor("0x80402010");)"});
    c.properties.push_back({"CenterLabel", "SetCenterLabel", T("改\"它'\\"),
                            {R"(WEQPolarBrokenLine1.SetCenterLabel('改\"它\'\\');)"},
                            R"(WEQPolarBrokenLine1.SetCenterLabel("改\"它\'\\");)"});
    c.properties.push_back({"CenterLabelColor", "SetCenterLabelColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetCenterLabelColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetCenterLabelColor("0x80402010");)"});
    c.properties.push_back({"CenterLabelFontSize", "SetCenterLabelFontSize", I(-22),
                            {R"(WEQPolarBrokenLine1.SetCenterLabelFontSize(-22);)"},
                            R"(WEQPolarBrokenLine1.SetCenterLabelFontSize(-22);)"});
    // A list of two texts is spread into two arguments, because SetCenterLabelPos has two text
    // parameters. x'0 tests the single quote and y"1 the double quote, so each script meets its
    // own delimiter once.
    c.properties.push_back({"CenterLabelPos", "SetCenterLabelPos", A({T("x'0"), T("y\"1")}),
                            {R"(WEQPolarBrokenLine1.SetCenterLabelPos('x\'0','y\"1');)"},
                            R"(WEQPolarBrokenLine1.SetCenterLabelPos("x\'0","y\"1");)"});
    // With three elements the texts run x'0, y"1, z\2, which brings all three characters that need
    // escaping in the simple case into one call.
    c.properties.push_back({"DemoLegendData", "SetDemoLegendData", A({T("x'0"), T("y\"1"), T("z\\2")}),
                            {R"(WEQPolarBrokenLine1.SetDemoLegendData('x\'0','y\"1','z\\2');)"},
                            R"(WEQPolarBrokenLine1.SetDemoLegendData("x\'0","y\"1","z\\2");)"});
    c.properties.push_back({"LegendPos", "SetLegendPos", A({T("x'0"), T("y\"1")}),
                            {R"(WEQPolarBrokenLine1.SetLegendPos('x\'0','y\"1');)"},
                            R"(WEQPolarBrokenLine1.SetLegendPos("x\'0","y\"1");)"});
    c.properties.push_back({"CenterValue", "SetCenterValue", I(-103),
                            {R"(WEQPolarBrokenLine1.SetCenterValue(-103);)"},
                            R"(WEQPolarBrokenLine1.SetCenterValue(-103);)"});
    c.properties.push_back({"CenterValueColor", "SetCenterValueColor", T("0x80402010"),
                            {R"(WEQPolarBrokenLine1.SetCenterValueColor('0x80402010');)"},
                            R"(WEQPolarBrokenLine1.SetCenterValueColor("0x80402010");)"});
    c.properties.push_back({"CenterValueFontSize", "SetCenterValueFontSize", I(-57),
                            {R"(WEQPolarBrokenLine1.SetCenterValueFontSize(-57);)"},
                            R"(WEQPolarBrokenLine1.SetCenterValueFontSize(-57);)"});
    c.properties.push_back({"LegendFontSize", "SetLegendFontSize", I(-27),
                            {R"(WEQPolarBrokenLine1.SetLegendFontSize(-27);)"},
                            R"(WEQPolarBrokenLine1.SetLegendFontSize(-27);)"});
    // A mixed list of four: the number, a colour, a text and another colour. The colours end in 1
    // and 3 and the text in 2, so the two colours can't change places unnoticed.
    c.properties.push_back({"ValueLineInfo", "SetValueLineInfo", A({I(-3), T("0x12345671"), T("z\\2"), T("0x12345673")}),
                            {R"(WEQPolarBrokenLine1.SetValueLineInfo(-3,'0x12345671','z\\2','0x12345673');)"},
                            R"(WEQPolarBrokenLine1.SetValueLineInfo(-3,"0x12345671","z\\2","0x12345673");)"});
    return c;
}

// Builds the rows for a chart close to PolarBrokenLine but with other signatures and another
// order, so rows can't be moved across without checking. Here SetValueRange has a property row,
// and ClearAllData, AddValueLine, AddValueLineSecond and SetValueByIndex have none.
WebClass SinglePolarBrokenLine() {
    WebClass c{"SinglePolarBrokenLine", 115, {}, {}};
    // SetCircleLabel is the first row here and the fifth in PolarBrokenLine, so the arguments
    // differ, -7 and 42 with a"b, although the signature is the same.
    c.methods.push_back({"SetCircleLabel", {I(-7), I(42), T("a\"b")}, R"(WEQSinglePolarBrokenLine1.SetCircleLabel(-7,42,"a\"b");)"});
    c.methods.push_back({"ClearAllData", {}, R"(WEQSinglePolarBrokenLine1.ClearAllData();)"});
    // Three numbers, 2048, -1 and 0, which are neither in rising nor falling order all the way.
    // They are passed in the order given, without sorting or any check of the limits.
    c.methods.push_back({"SetValueRange", {I(2048), I(-1), I(0)}, R"(WEQSinglePolarBrokenLine1.SetValueRange(2048,-1,0);)"});
    // The array is the second argument, yet its statements come before the whole call, which then
    // names arr in second place. The text before the array is the fourth in the list and the one
    // inside it the fifth, so counting goes on from the outer text into the array and out again.
    c.methods.push_back({"AddValueLine", {T("g\nh"), A({T("i\u2028j"), I(10)}), T("汉字"), T("k\r\nl"), T("\u2029m"), B(true)}, R"(var arr = [];arr.push("i\u2028j");arr.push("10");WEQSinglePolarBrokenLine1.AddValueLine("g\nh",arr,"汉字","k\r\nl","\u2029m",1);)"});
    // This differs from AddValueLine by the name, by texts that are one step further and by 0 in
    // place of 1 at the end. The array text 汉字 is pushed as it is and the number becomes "11",
    // from row 4.
    c.methods.push_back({"AddValueLineSecond", {T("i\u2028j"), A({T("汉字"), I(11)}), T("k\r\nl"), T("\u2029m"), T("中\"文'"), B(false)}, R"(var arr = [];arr.push("汉字");arr.push("11");WEQSinglePolarBrokenLine1.AddValueLineSecond("i\u2028j",arr,"k\r\nl","\u2029m","中\"文\'",0);)"});
    c.methods.push_back({"SetLabelColor", {T("汉字")}, R"(WEQSinglePolarBrokenLine1.SetLabelColor("汉字");)"});
    c.methods.push_back({"SetLabelFontSize", {I(31337)}, R"(WEQSinglePolarBrokenLine1.SetLabelFontSize(31337);)"});
    c.methods.push_back({"SetPolarLabelColor", {T("\u2029m")}, R"(WEQSinglePolarBrokenLine1.SetPolarLabelColor("\u2029m");)"});
    c.methods.push_back({"SetPolarLabelFontSize", {I(42)}, R"(WEQSinglePolarBrokenLine1.SetPolarLabelFontSize(42);)"});
    c.methods.push_back({"SetPolarColor", {T("a\"b")}, R"(WEQSinglePolarBrokenLine1.SetPolarColor("a\"b");)"});
    c.methods.push_back({"SetFitstCircleColor", {T("c\\d")}, R"(WEQSinglePolarBrokenLine1.SetFitstCircleColor("c\\d");)"});
    c.methods.push_back({"SetFitstAxisTickColor", {T("e'f")}, R"(WEQSinglePolarBrokenLine1.SetFitstAxisTickColor("e\'f");)"});
    c.methods.push_back({"SetSecondCircleColor", {T("g\nh")}, R"(WEQSinglePolarBrokenLine1.SetSecondCircleColor("g\nh");)"});
    c.methods.push_back({"SetThirdCircleColor", {T("i\u2028j")}, R"(WEQSinglePolarBrokenLine1.SetThirdCircleColor("i\u2028j");)"});
    c.methods.push_back({"SetThirdCircleTickColor", {T("汉字")}, R"(WEQSinglePolarBrokenLine1.SetThirdCircleTickColor("汉字");)"});
    c.methods.push_back({"SetFourthCircleColor", {T("k\r\nl")}, R"(WEQSinglePolarBrokenLine1.SetFourthCircleColor("k\r\nl");)"});
    c.methods.push_back({"SetFourthCircleTickColor", {T("\u2029m")}, R"(WEQSinglePolarBrokenLine1.SetFourthCircleTickColor("\u2029m");)"});
    c.methods.push_back({"SetFifthCircleColor", {T("中\"文'")}, R"(WEQSinglePolarBrokenLine1.SetFifthCircleColor("中\"文\'");)"});
    c.methods.push_back({"SetFifthCircleTickColor", {T("a\"b")}, R"(WEQSinglePolarBrokenLine1.SetFifthCircleTickColor("a\"b");)"});
    c.methods.push_back({"SetLegendTextColor", {T("c\\d")}, R"(WEQSinglePolarBrokenLine1.SetLegendTextColor("c\\d");)"});
    c.methods.push_back({"SetTipTextColor", {T("e'f")}, R"(WEQSinglePolarBrokenLine1.SetTipTextColor("e\'f");)"});
    c.methods.push_back({"SetTipBgColor", {T("g\nh")}, R"(WEQSinglePolarBrokenLine1.SetTipBgColor("g\nh");)"});
    c.methods.push_back({"SetTipBorderColor", {T("i\u2028j")}, R"(WEQSinglePolarBrokenLine1.SetTipBorderColor("i\u2028j");)"});
    // Here the name of the series comes first and two numbers follow, although the method name
    // speaks of an index. Row 23 gives the text at 23 mod 9 = 5 and the numbers from 23 mod 7 = 2,
    // so 2048 and -1.
    c.methods.push_back({"SetValueByIndex", {T("汉字"), I(2048), I(-1)}, R"(WEQSinglePolarBrokenLine1.SetValueByIndex("汉字",2048,-1);)"});
    c.methods.push_back({"SetLegendFontSize", {I(-1)}, R"(WEQSinglePolarBrokenLine1.SetLegendFontSize(-1);)"});
    c.methods.push_back({"SetLegendPos", {T("\u2029m"), T("中\"文'")}, R"(WEQSinglePolarBrokenLine1.SetLegendPos("\u2029m","中\"文\'");)"});
    // Two texts, where the method of the same name in PolarBrokenLine takes three. The last text
    // of the list is followed by a"b, the first.
    c.methods.push_back({"SetDemoLegendData", {T("中\"文'"), T("a\"b")}, R"(WEQSinglePolarBrokenLine1.SetDemoLegendData("中\"文\'","a\"b");)"});
    // Five texts and no number, from a"b to the U+2028 text. In PolarBrokenLine this method begins
    // with a number and has four arguments.
    c.methods.push_back({"SetValueLineInfo", {T("a\"b"), T("c\\d"), T("e'f"), T("g\nh"), T("i\u2028j")}, R"(WEQSinglePolarBrokenLine1.SetValueLineInfo("a\"b","c\\d","e\'f","g\nh","i\u2028j");)"});
    c.properties.push_back({"CircleLabel", "SetCircleLabel", A({I(-4), I(-16), T("z\\2")}),
                            {R"(WEQSinglePolarBrokenLine1.SetCircleLabel(-4,-16,'z\\2');)"},
                            R"(WEQSinglePolarBrokenLine1.SetCircleLabel(-4,-16,"z\\2");)"});
    // The values -803, -804 and -5 are all different, and the first two are in falling order. They
    // reach both scripts as bare numbers in the same order.
    c.properties.push_back({"ValueRange", "SetValueRange", A({I(-803), I(-804), I(-5)}),
                            {R"(WEQSinglePolarBrokenLine1.SetValueRange(-803,-804,-5);)"},
                            R"(WEQSinglePolarBrokenLine1.SetValueRange(-803,-804,-5);)"});
    c.properties.push_back({"LabelColor", "SetLabelColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetLabelColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetLabelColor("0x80402010");)"});
    c.properties.push_back({"LabelFontSize", "SetLabelFontSize", I(-22),
                            {R"(WEQSinglePolarBrokenLine1.SetLabelFontSize(-22);)"},
                            R"(WEQSinglePolarBrokenLine1.SetLabelFontSize(-22);)"});
    c.properties.push_back({"PolarLabelColor", "SetPolarLabelColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetPolarLabelColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetPolarLabelColor("0x80402010");)"});
    c.properties.push_back({"PolarLabelFontSize", "SetPolarLabelFontSize", I(-22),
                            {R"(WEQSinglePolarBrokenLine1.SetPolarLabelFontSize(-22);)"},
                            R"(WEQSinglePolarBrokenLine1.SetPolarLabelFontSize(-22);)"});
    c.properties.push_back({"PolarColor", "SetPolarColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetPolarColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetPolarColor("0x80402010");)"});
    c.properties.push_back({"FitstCircleColor", "SetFitstCircleColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetFitstCircleColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetFitstCircleColor("0x80402010");)"});
    c.properties.push_back({"FitstAxisTickColor", "SetFitstAxisTickColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetFitstAxisTickColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetFitstAxisTickColor("0x80402010");)"});
    c.properties.push_back({"SecondCircleColor", "SetSecondCircleColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetSecondCircleColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetSecondCircleColor("0x80402010");)"});
    c.properties.push_back({"ThirdCircleColor", "SetThirdCircleColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetThirdCircleColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetThirdCircleColor("0x80402010");)"});
    // In this class the third, fourth and fifth circles have a tick colour; in PolarBrokenLine it
    // is the fourth and the sixth. The property rows follow the same set as the method rows.
    c.properties.push_back({"ThirdCircleTickColor", "SetThirdCircleTickColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetThirdCircleTickColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetThirdCircleTickColor("0x80402010");)"});
    c.properties.push_back({"FourthCircleColor", "SetFourthCircleColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetFourthCircleColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetFourthCircleColor("0x80402010");)"});
    c.properties.push_back({"FourthCircleTickColor", "SetFourthCircleTickColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetFourthCircleTickColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetFourthCircleTickColor("0x80402010");)"});
    c.properties.push_back({"FifthCircleColor", "SetFifthCircleColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetFifthCircleColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetFifthCircleColor("0x80402010");)"});
    c.properties.push_back({"FifthCircleTickColor", "SetFifthCircleTickColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetFifthCircleTickColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetFifthCircleTickColor("0x80402010");)"});
    c.properties.push_back({"LegendTextColor", "SetLegendTextColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetLegendTextColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetLegendTextColor("0x80402010");)"});
    c.properties.push_back({"TipTextColor", "SetTipTextColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetTipTextColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetTipTextColor("0x80402010");)"});
    c.properties.push_back({"TipBgColor", "SetTipBgColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetTipBgColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetTipBgColor("0x80402010");)"});
    c.properties.push_back({"TipBorderColor", "SetTipBorderColor", T("0x80402010"),
                            {R"(WEQSinglePolarBrokenLine1.SetTipBorderColor('0x80402010');)"},
                            R"(WEQSinglePolarBrokenLine1.SetTipBorderColor("0x80402010");)"});
    c.properties.push_back({"LegendFontSize", "SetLegendFontSize", I(-27),
                            {R"(WEQSinglePolarBrokenLine1.SetLegendFontSize(-27);)"},
                            R"(WEQSinglePolarBrokenLine1.SetLegendFontSize(-27);)"});
    c.properties.push_back({"LegendPos", "SetLegendPos", A({T("x'0"), T("y\"1")}),
                            {R"(WEQSinglePolarBrokenLine1.SetLegendPos('x\'0','y\"1');)"},
                            R"(WEQSinglePolarBrokenLine1.SetLegendPos("x\'0","y\"1");)"});
    // The list has two elements to match the two parameters of this class. A third one, as in the
    // PolarBrokenLine row, would have no parameter to go to.
    c.properties.push_back({"DemoLegendData", "SetDemoLegendData", A({T("x'0"), T("y\"1")}),
                            {R"(WEQSinglePolarBrokenLine1.SetDemoLegendData('x\'0','y\"1');)"},
                            R"(WEQSinglePolarBrokenLine1.SetDemoLegendData("x\'0","y\"1");)"});
    // Five elements, with colours at positions 1 and 4. The plain texts start over after three, so
    // position 3 is x'3, with an apostrophe like position 0 but another digit. That digit is what
    // distinguishes the first and the fourth argument.
    c.properties.push_back({"ValueLineInfo", "SetValueLineInfo", A({T("x'0"), T("0x12345671"), T("z\\2"), T("x'3"), T("0x12345674")}),
                            {R"(WEQSinglePolarBrokenLine1.SetValueLineInfo('x\'0','0x12345671','z\\2','x\'3','0x12345674');)"},
                            R"(WEQSinglePolarBrokenLine1.SetValueLineInfo("x\'0","0x12345671","z\\2","x\'3","0x12345674");)"});
    return c;
}

// Builds the rows for a class that works on pictures, in which some paths get the image folder and
// some do not. AddPicture, SetImgsShape, SetImgShapeByIndex, SetGroundBgImage and SetGroundBgShape
// have no property row. Several property names, such as ModSpacing or DrewPathByIndex, are far
// from their setters' names.
WebClass RBands() {
    WebClass c{"RBands", 106, {}, {}};
    c.methods.push_back({"SetImageSize", {I(-7), I(42)}, R"(WEQRBands1.SetImageSize(-7,42);)"});
    c.methods.push_back({"SetRotatingSleep", {I(42)}, R"(WEQRBands1.SetRotatingSleep(42);)"});
    // The direction is a truth value and so goes as 1, not as a word or a sign.
    c.methods.push_back({"SetRotatingDirection", {B(true)}, R"(WEQRBands1.SetRotatingDirection(1);)"});
    c.methods.push_back({"SetImageGap", {I(-1)}, R"(WEQRBands1.SetImageGap(-1);)"});
    c.methods.push_back({"SetRadius", {I(0)}, R"(WEQRBands1.SetRadius(0);)"});
    c.methods.push_back({"SetMaxRadius", {I(99)}, R"(WEQRBands1.SetMaxRadius(99);)"});
    c.methods.push_back({"SetLaterContent", {T("k\r\nl")}, R"(WEQRBands1.SetLaterContent("k\r\nl");)"});
    // The text comes before the number here, and each is taken from its own list: row 7 gives the
    // U+2029 text and, as 7 mod 7 = 0, the number -7.
    c.methods.push_back({"SetLaterStyle", {T("\u2029m"), I(-7)}, R"(WEQRBands1.SetLaterStyle("\u2029m",-7);)"});
    c.methods.push_back({"SetLaterVisible", {B(true)}, R"(WEQRBands1.SetLaterVisible(1);)"});
    // The folder and a slash are put before the text, inside the quotes. The text is still escaped
    // after the folder, so the double quote in it does not end the string.
    c.methods.push_back({"AddPicture", {T("a\"b")}, R"(WEQRBands1.AddPicture("D:/img/a\"b");)"});
    // Index first, then the two sizes: -1, 0 and 99. An index of -1 is passed on like any other
    // number.
    c.methods.push_back({"SetImageSizeByIndex", {I(-1), I(0), I(99)}, R"(WEQRBands1.SetImageSizeByIndex(-1,0,99);)"});
    // This path is sent without the folder, although AddPicture two rows above has it. A caller
    // who relies on relative names must take this difference into account.
    c.methods.push_back({"SetImagePathByIndex", {I(0), T("e'f")}, R"(WEQRBands1.SetImagePathByIndex(0,"e\'f");)"});
    c.methods.push_back({"DeleteImageByIndex", {I(99)}, R"(WEQRBands1.DeleteImageByIndex(99);)"});
    // No arguments, and no fourth field either, so the row consists of the name, an empty list and
    // the bare call.
    c.methods.push_back({"SetImgsShape", {}, R"(WEQRBands1.SetImgsShape();)"});
    c.methods.push_back({"SetImgShapeByIndex", {I(-7)}, R"(WEQRBands1.SetImgShapeByIndex(-7);)"});
    c.methods.push_back({"SetBgColor", {T("k\r\nl")}, R"(WEQRBands1.SetBgColor("k\r\nl");)"});
    // The folder is added here as well. The U+2029 character behind it turns into its
    // six-character escape, while the folder part needs no escaping.
    c.methods.push_back({"SetBgImage", {T("\u2029m")}, R"(WEQRBands1.SetBgImage("D:/img/\u2029m");)"});
    c.methods.push_back({"SetImgsBorderColor", {T("中\"文'")}, R"(WEQRBands1.SetImgsBorderColor("中\"文\'");)"});
    c.methods.push_back({"SetImgBorderColorByIndex", {I(0), T("a\"b")}, R"(WEQRBands1.SetImgBorderColorByIndex(0,"a\"b");)"});
    c.methods.push_back({"SetImgShadowByIndex", {I(99), T("c\\d")}, R"(WEQRBands1.SetImgShadowByIndex(99,"c\\d");)"});
    c.methods.push_back({"SetPicsShadow", {T("e'f")}, R"(WEQRBands1.SetPicsShadow("e\'f");)"});
    c.methods.push_back({"SetPlay", {B(false)}, R"(WEQRBands1.SetPlay(0);)"});
    c.methods.push_back({"SetGroundBgColor", {T("i\u2028j")}, R"(WEQRBands1.SetGroundBgColor("i\u2028j");)"});
    // The ground image goes out as given, with no folder in front, whereas SetBgImage above has
    // one. The two names are similar enough to invite a wrong copy.
    c.methods.push_back({"SetGroundBgImage", {T("汉字")}, R"(WEQRBands1.SetGroundBgImage("汉字");)"});
    c.methods.push_back({"SetGroundBgSize", {I(-1), I(0)}, R"(WEQRBands1.SetGroundBgSize(-1,0);)"});
    // Another call with empty parentheses; it still counts as row 25, which is why the truth
    // values after it fall as 1 and then 0.
    c.methods.push_back({"SetGroundBgShape", {}, R"(WEQRBands1.SetGroundBgShape();)"});
    c.methods.push_back({"SetIsDrag", {B(true)}, R"(WEQRBands1.SetIsDrag(1);)"});
    c.methods.push_back({"SetIsScroll", {B(false)}, R"(WEQRBands1.SetIsScroll(0);)"});
    c.properties.push_back({"ImageSize", "SetImageSize", A({I(-123), I(-174)}),
                            {R"(WEQRBands1.SetImageSize(-123,-174);)"},
                            R"(WEQRBands1.SetImageSize(-123,-174);)"});
    c.properties.push_back({"RotatingSleep", "SetRotatingSleep", I(-67),
                            {R"(WEQRBands1.SetRotatingSleep(-67);)"},
                            R"(WEQRBands1.SetRotatingSleep(-67);)"});
    // All truth value properties of this class use false: RotatingDirection, LaterDisplay, Play,
    // bDrag and bScroll. As the value has to differ from the default, each of them is true by
    // default. The replay line has the word, the setter's script the digit.
    c.properties.push_back({"RotatingDirection", "SetRotatingDirection", B(false),
                            {R"(WEQRBands1.SetRotatingDirection(false);)"},
                            R"(WEQRBands1.SetRotatingDirection(0);)"});
    // ModSpacing goes through SetImageGap. Its value, -187, is also that of Radius below, so for
    // these two rows the setter name is the only difference in the scripts.
    c.properties.push_back({"ModSpacing", "SetImageGap", I(-187),
                            {R"(WEQRBands1.SetImageGap(-187);)"},
                            R"(WEQRBands1.SetImageGap(-187);)"});
    c.properties.push_back({"Radius", "SetRadius", I(-187),
                            {R"(WEQRBands1.SetRadius(-187);)"},
                            R"(WEQRBands1.SetRadius(-187);)"});
    c.properties.push_back({"MaxRadius", "SetMaxRadius", I(-457),
                            {R"(WEQRBands1.SetMaxRadius(-457);)"},
                            R"(WEQRBands1.SetMaxRadius(-457);)"});
    c.properties.push_back({"LaterContent", "SetLaterContent", T("改\"它'\\"),
                            {R"(WEQRBands1.SetLaterContent('改\"它\'\\');)"},
                            R"(WEQRBands1.SetLaterContent("改\"它\'\\");)"});
    // A colour and a size in one list, spread into two arguments. The colour ends in 0 because it
    // stands first; in rows where an index comes first it ends in 1.
    c.properties.push_back({"LaterStyle", "SetLaterStyle", A({T("0x12345670"), I(-19)}),
                            {R"(WEQRBands1.SetLaterStyle('0x12345670',-19);)"},
                            R"(WEQRBands1.SetLaterStyle("0x12345670",-19);)"});
    c.properties.push_back({"LaterDisplay", "SetLaterVisible", B(false),
                            {R"(WEQRBands1.SetLaterVisible(false);)"},
                            R"(WEQRBands1.SetLaterVisible(0);)"});
    // FewDrawStyleByIndex supplies the index and two sizes for SetImageSizeByIndex, in that order.
    // Nothing in the property name says that it holds sizes, so the setter field is the one to go
    // by.
    c.properties.push_back({"FewDrawStyleByIndex", "SetImageSizeByIndex", A({I(-5), I(-154), I(-185)}),
                            {R"(WEQRBands1.SetImageSizeByIndex(-5,-154,-185);)"},
                            R"(WEQRBands1.SetImageSizeByIndex(-5,-154,-185);)"});
    // Neither script has the folder, in line with the method row for SetImagePathByIndex. The path
    // text is y"1, a plain marked text and not a file name.
    c.properties.push_back({"DrewPathByIndex", "SetImagePathByIndex", A({I(-6), T("y\"1")}),
                            {R"(WEQRBands1.SetImagePathByIndex(-6,'y\"1');)"},
                            R"(WEQRBands1.SetImagePathByIndex(-6,"y\"1");)"});
    // The property called ByIndex leads to DeleteImageByIndex, so a value other than the default
    // makes the creation replay send a delete call. The number is the index handed to it.
    c.properties.push_back({"ByIndex", "DeleteImageByIndex", I(-12),
                            {R"(WEQRBands1.DeleteImageByIndex(-12);)"},
                            R"(WEQRBands1.DeleteImageByIndex(-12);)"});
    c.properties.push_back({"BgColor", "SetBgColor", T("0x80402010"),
                            {R"(WEQRBands1.SetBgColor('0x80402010');)"},
                            R"(WEQRBands1.SetBgColor("0x80402010");)"});
    // The replay line has the relative path and the setter's script the folder before it, as for
    // CenterIconPath in RotatePie. The two expectations differ in quotes and in the folder.
    c.properties.push_back({"BgImage", "SetBgImage", T("pics\\x.png"),
                            {R"(WEQRBands1.SetBgImage('pics\\x.png');)"},
                            R"(WEQRBands1.SetBgImage("D:/img/pics\\x.png");)"});
    c.properties.push_back({"ImgsBorderColor", "SetImgsBorderColor", T("0x80402010"),
                            {R"(WEQRBands1.SetImgsBorderColor('0x80402010');)"},
                            R"(WEQRBands1.SetImgsBorderColor("0x80402010");)"});
    // The index comes first, so the colour is at position 1 and ends in 1. ImgShadowByIndex below
    // has the same shape with -4 instead of -5 as its index.
    c.properties.push_back({"ImgBorderColorByIndex", "SetImgBorderColorByIndex", A({I(-5), T("0x12345671")}),
                            {R"(WEQRBands1.SetImgBorderColorByIndex(-5,'0x12345671');)"},
                            R"(WEQRBands1.SetImgBorderColorByIndex(-5,"0x12345671");)"});
    c.properties.push_back({"ImgShadowByIndex", "SetImgShadowByIndex", A({I(-4), T("0x12345671")}),
                            {R"(WEQRBands1.SetImgShadowByIndex(-4,'0x12345671');)"},
                            R"(WEQRBands1.SetImgShadowByIndex(-4,"0x12345671");)"});
    c.properties.push_back({"PicsShadow", "SetPicsShadow", T("0x80402010"),
                            {R"(WEQRBands1.SetPicsShadow('0x80402010');)"},
                            R"(WEQRBands1.SetPicsShadow("0x80402010");)"});
    c.properties.push_back({"Play", "SetPlay", B(false),
                            {R"(WEQRBands1.SetPlay(false);)"},
                            R"(WEQRBands1.SetPlay(0);)"});
    c.properties.push_back({"GroundBgColor", "SetGroundBgColor", T("0x80402010"),
                            {R"(WEQRBands1.SetGroundBgColor('0x80402010');)"},
                            R"(WEQRBands1.SetGroundBgColor("0x80402010");)"});
    c.properties.push_back({"GroundBgSize", "SetGroundBgSize", A({I(-4), I(-5)}),
                            {R"(WEQRBands1.SetGroundBgSize(-4,-5);)"},
                            R"(WEQRBands1.SetGroundBgSize(-4,-5);)"});
    // bDrag goes with SetIsDrag and bScroll with SetIsScroll. The b of the property names does not
    // appear in the scripts.
    c.properties.push_back({"bDrag", "SetIsDrag", B(false),
                            {R"(WEQRBands1.SetIsDrag(false);)"},
                            R"(WEQRBands1.SetIsDrag(0);)"});
    c.properties.push_back({"bScroll", "SetIsScroll", B(false),
                            {R"(WEQRBands1.SetIsScroll(false);)"},
                            R"(WEQRBands1.SetIsScroll(0);)"});
    return c;
}

// Builds the rows for a class that is mostly numbers: six counts, a rating and the place and size
// of round modules. ClearData, ShowDataByIndex and DeleteModuleByIndex have no property row. One
// property row is named like the class itself, Satisfaction, and one like its method,
// AddGroupData.
WebClass Satisfaction() {
    WebClass c{"Satisfaction", 127, {}, {}};
    // The first seven rows take one number each and so run once through the whole number list,
    // from -7 to 31337. No two of these setters share an argument.
    c.methods.push_back({"SetRockNum", {I(-7)}, R"(WEQSatisfaction1.SetRockNum(-7);)"});
    c.methods.push_back({"SetSupportNum", {I(42)}, R"(WEQSatisfaction1.SetSupportNum(42);)"});
    c.methods.push_back({"SetLandForceNum", {I(2048)}, R"(WEQSatisfaction1.SetLandForceNum(2048);)"});
    c.methods.push_back({"SetArmedPoliceNum", {I(-1)}, R"(WEQSatisfaction1.SetArmedPoliceNum(-1);)"});
    c.methods.push_back({"SetNavyNum", {I(0)}, R"(WEQSatisfaction1.SetNavyNum(0);)"});
    c.methods.push_back({"SetAirForceNum", {I(99)}, R"(WEQSatisfaction1.SetAirForceNum(99);)"});
    c.methods.push_back({"SetSatisfaction", {I(31337)}, R"(WEQSatisfaction1.SetSatisfaction(31337);)"});
    c.methods.push_back({"ClearData", {}, R"(WEQSatisfaction1.ClearData();)"});
    // Seven numbers, as many as the list has, so each value occurs once. Row 8 starts at 42 and
    // wraps from 31337 to -7 at the end, and any exchange of two arguments changes the script.
    c.methods.push_back({"AddGroupData", {I(42), I(2048), I(-1), I(0), I(99), I(31337), I(-7)}, R"(WEQSatisfaction1.AddGroupData(42,2048,-1,0,99,31337,-7);)"});
    c.methods.push_back({"ShowDataByIndex", {I(2048)}, R"(WEQSatisfaction1.ShowDataByIndex(2048);)"});
    // Text first, then number. The number is -1 from 10 mod 7 = 3 and the text c\d from 10 mod 9 =
    // 1.
    c.methods.push_back({"SetSatisfactionStyle", {T("c\\d"), I(-1)}, R"(WEQSatisfaction1.SetSatisfactionStyle("c\\d",-1);)"});
    c.methods.push_back({"SetSatisfactionCont", {T("e'f")}, R"(WEQSatisfaction1.SetSatisfactionCont("e\'f");)"});
    c.methods.push_back({"SetRoundModule", {I(99), I(31337)}, R"(WEQSatisfaction1.SetRoundModule(99,31337);)"});
    // Byindex has a small i here, while SetRoundModuleBgColorByIndex has a capital one. Both
    // spellings go into the scripts, where case matters.
    c.methods.push_back({"SetRoundModuleByindex", {I(31337), I(-7), I(42)}, R"(WEQSatisfaction1.SetRoundModuleByindex(31337,-7,42);)"});
    c.methods.push_back({"SetRoundModuleRadius", {I(-7)}, R"(WEQSatisfaction1.SetRoundModuleRadius(-7);)"});
    c.methods.push_back({"SetRoundModuleBgColor", {T("k\r\nl")}, R"(WEQSatisfaction1.SetRoundModuleBgColor("k\r\nl");)"});
    c.methods.push_back({"SetRoundModuleBgColorByIndex", {I(2048), T("\u2029m")}, R"(WEQSatisfaction1.SetRoundModuleBgColorByIndex(2048,"\u2029m");)"});
    // Three numbers with the index first, as in SetRoundModuleByindex. Only the name tells whether
    // the other two are a size or a place.
    c.methods.push_back({"SetRoundModuleSite", {I(-1), I(0), I(99)}, R"(WEQSatisfaction1.SetRoundModuleSite(-1,0,99);)"});
    c.methods.push_back({"DeleteModuleByIndex", {I(0)}, R"(WEQSatisfaction1.DeleteModuleByIndex(0);)"});
    // The counts have values of their own, from -1430 here to -1505 for AirForceNum, so no two of
    // the six scripts share a number. Four digits are written without a grouping character.
    c.properties.push_back({"RockNum", "SetRockNum", I(-1430),
                            {R"(WEQSatisfaction1.SetRockNum(-1430);)"},
                            R"(WEQSatisfaction1.SetRockNum(-1430);)"});
    c.properties.push_back({"SupportNum", "SetSupportNum", I(-1432),
                            {R"(WEQSatisfaction1.SetSupportNum(-1432);)"},
                            R"(WEQSatisfaction1.SetSupportNum(-1432);)"});
    c.properties.push_back({"LandForceNum", "SetLandForceNum", I(-1454),
                            {R"(WEQSatisfaction1.SetLandForceNum(-1454);)"},
                            R"(WEQSatisfaction1.SetLandForceNum(-1454);)"});
    c.properties.push_back({"ArmedPoliceNum", "SetArmedPoliceNum", I(-1465),
                            {R"(WEQSatisfaction1.SetArmedPoliceNum(-1465);)"},
                            R"(WEQSatisfaction1.SetArmedPoliceNum(-1465);)"});
    c.properties.push_back({"NavyNum", "SetNavyNum", I(-1492),
                            {R"(WEQSatisfaction1.SetNavyNum(-1492);)"},
                            R"(WEQSatisfaction1.SetNavyNum(-1492);)"});
    c.properties.push_back({"AirForceNum", "SetAirForceNum", I(-1505),
                            {R"(WEQSatisfaction1.SetAirForceNum(-1505);)"},
                            R"(WEQSatisfaction1.SetAirForceNum(-1505);)"});
    // Property and class are both called Satisfaction. In the scripts the word occurs twice, once
    // in the element name WEQSatisfaction1 and once in the setter SetSatisfaction.
    c.properties.push_back({"Satisfaction", "SetSatisfaction", I(-106),
                            {R"(WEQSatisfaction1.SetSatisfaction(-106);)"},
                            R"(WEQSatisfaction1.SetSatisfaction(-106);)"});
    // One property fills all seven parameters. The list is spread in order, and its numbers are
    // all different, so a moved or lost element would be seen. It uses a method that adds a group,
    // so sending it more than once is not the same as setting a value twice.
    c.properties.push_back({"AddGroupData", "AddGroupData", A({I(-1426), I(-1429), I(-1463), I(-1504), I(-1430), I(-1467), I(-108)}),
                            {R"(WEQSatisfaction1.AddGroupData(-1426,-1429,-1463,-1504,-1430,-1467,-108);)"},
                            R"(WEQSatisfaction1.AddGroupData(-1426,-1429,-1463,-1504,-1430,-1467,-108);)"});
    c.properties.push_back({"SatisfactionStyle", "SetSatisfactionStyle", A({T("0x12345670"), I(-28)}),
                            {R"(WEQSatisfaction1.SetSatisfactionStyle('0x12345670',-28);)"},
                            R"(WEQSatisfaction1.SetSatisfactionStyle("0x12345670",-28);)"});
    c.properties.push_back({"SatisfactionCont", "SetSatisfactionCont", T("改\"它'\\"),
                            {R"(WEQSatisfaction1.SetSatisfactionCont('改\"它\'\\');)"},
                            R"(WEQSatisfaction1.SetSatisfactionCont("改\"它\'\\");)"});
    c.properties.push_back({"RoundModule", "SetRoundModule", A({I(-32), I(-30)}),
                            {R"(WEQSatisfaction1.SetRoundModule(-32,-30);)"},
                            R"(WEQSatisfaction1.SetRoundModule(-32,-30);)"});
    // The row repeats the small i of SetRoundModuleByindex in the property name and in all setter
    // places. The index -4 comes first and two sizes follow.
    c.properties.push_back({"RoundModuleByindex", "SetRoundModuleByindex", A({I(-4), I(-33), I(-31)}),
                            {R"(WEQSatisfaction1.SetRoundModuleByindex(-4,-33,-31);)"},
                            R"(WEQSatisfaction1.SetRoundModuleByindex(-4,-33,-31);)"});
    c.properties.push_back({"RoundModuleRadius", "SetRoundModuleRadius", I(-7),
                            {R"(WEQSatisfaction1.SetRoundModuleRadius(-7);)"},
                            R"(WEQSatisfaction1.SetRoundModuleRadius(-7);)"});
    c.properties.push_back({"RoundModuleBgColor", "SetRoundModuleBgColor", T("0x80402010"),
                            {R"(WEQSatisfaction1.SetRoundModuleBgColor('0x80402010');)"},
                            R"(WEQSatisfaction1.SetRoundModuleBgColor("0x80402010");)"});
    c.properties.push_back({"RoundModuleBgColorByIndex", "SetRoundModuleBgColorByIndex", A({I(-4), T("0x12345671")}),
                            {R"(WEQSatisfaction1.SetRoundModuleBgColorByIndex(-4,'0x12345671');)"},
                            R"(WEQSatisfaction1.SetRoundModuleBgColorByIndex(-4,"0x12345671");)"});
    c.properties.push_back({"RoundModuleSite", "SetRoundModuleSite", A({I(-4), I(-12), I(-10)}),
                            {R"(WEQSatisfaction1.SetRoundModuleSite(-4,-12,-10);)"},
                            R"(WEQSatisfaction1.SetRoundModuleSite(-4,-12,-10);)"});
    return c;
}

// Builds the rows for the one chart here that has arguments with decimals. The functions that add,
// delete, change or read scatter and line data have no property row; the drawing and axis setters
// do. The X and Y setters come in pairs that differ by one letter, so the letter must be checked
// in each place of a row.
WebClass AnscombeQuartet() {
    WebClass c{"AnscombeQuartet", 185, {}, {}};
    // Despite the word Color the argument is a truth value and is sent as 1. The colour itself
    // goes through SetCtrlBgColor in the next row.
    c.methods.push_back({"SetDrawColor", {B(true)}, R"(WEQAnscombeQuartet1.SetDrawColor(1);)"});
    c.methods.push_back({"SetCtrlBgColor", {T("c\\d")}, R"(WEQAnscombeQuartet1.SetCtrlBgColor("c\\d");)"});
    // The folder comes before the text, and the apostrophe behind it is escaped although the
    // string is in double quotes.
    c.methods.push_back({"SetCtrlBgImg", {T("e'f")}, R"(WEQAnscombeQuartet1.SetCtrlBgImg("D:/img/e\'f");)"});
    c.methods.push_back({"ClearScatterData", {}, R"(WEQAnscombeQuartet1.ClearScatterData();)"});
    // The array is filled in arrData with a text and the quoted number "11", then passed before a
    // plain text. The name of the series is thus the last argument, as in AddOneScatterData.
    c.methods.push_back({"AddScatterData", {A({T("i\u2028j"), I(11)}), T("汉字")}, R"(var arrData = [];arrData.push("i\u2028j");arrData.push("11");WEQAnscombeQuartet1.AddScatterData(arrData,"汉字");)"});
    // Decimal numbers are written with two places: 3.14159 is cut to 3.14, and 8.0 is filled up to
    // 8.00. They have no quotes, and the separator is a point.
    c.methods.push_back({"AddOneScatterData", {D(3.14159), D(8.0), T("汉字")}, R"(WEQAnscombeQuartet1.AddOneScatterData(3.14,8.00,"汉字");)"});
    // Four numbers and two texts. The numbers wrap at once, 31337 being the last of the list, and
    // go on with -7, 42 and 2048. They are whole numbers here and so have no decimals, unlike the
    // scatter values.
    c.methods.push_back({"AddLineData", {I(31337), I(-7), I(42), I(2048), T("k\r\nl"), T("\u2029m")}, R"(WEQAnscombeQuartet1.AddLineData(31337,-7,42,2048,"k\r\nl","\u2029m");)"});
    c.methods.push_back({"DeleteScatterData", {T("\u2029m")}, R"(WEQAnscombeQuartet1.DeleteScatterData("\u2029m");)"});
    c.methods.push_back({"DeleteDataByIndex", {I(42), T("中\"文'")}, R"(WEQAnscombeQuartet1.DeleteDataByIndex(42,"中\"文\'");)"});
    // This function takes arguments although its name begins with Get, and it has no fourth field.
    // The index comes before the name, as in DeleteDataByIndex.
    c.methods.push_back({"GetDataByIndexAndName", {I(2048), T("a\"b")}, R"(WEQAnscombeQuartet1.GetDataByIndexAndName(2048,"a\"b");)"});
    // 2.675 becomes 2.67 and not 2.68: the nearest double lies slightly below 2.675, so rounding
    // to two places goes down. The other value, -1.5, keeps its sign and gets a second place. The
    // whole number -1 before them stays without decimals.
    c.methods.push_back({"ChangeScatterData", {T("c\\d"), I(-1), D(2.675), D(-1.5)}, R"(WEQAnscombeQuartet1.ChangeScatterData("c\\d",-1,2.67,-1.50);)"});
    c.methods.push_back({"DeleteLineData", {T("e'f")}, R"(WEQAnscombeQuartet1.DeleteLineData("e\'f");)"});
    // The size comes first and the name of the series second, while SetScatterColor below begins
    // with the name. The number and text types make a mix-up visible here.
    c.methods.push_back({"SetScatterSymbolSize", {I(99), T("g\nh")}, R"(WEQAnscombeQuartet1.SetScatterSymbolSize(99,"g\nh");)"});
    c.methods.push_back({"SetScatterColor", {T("i\u2028j"), T("汉字")}, R"(WEQAnscombeQuartet1.SetScatterColor("i\u2028j","汉字");)"});
    c.methods.push_back({"SetLineColorByName", {T("汉字"), T("k\r\nl")}, R"(WEQAnscombeQuartet1.SetLineColorByName("汉字","k\r\nl");)"});
    c.methods.push_back({"SetAnscombeQuartetTitle", {T("k\r\nl")}, R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitle("k\r\nl");)"});
    c.methods.push_back({"SetAnscombeQuartetTitlePositionLeft", {T("\u2029m")}, R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitlePositionLeft("\u2029m");)"});
    c.methods.push_back({"SetAnscombeQuartetTitlePositionTop", {T("中\"文'")}, R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitlePositionTop("中\"文\'");)"});
    // Row 18 gives 18 mod 7 = 4, so the font size is 0, and it is sent as such.
    c.methods.push_back({"SetAnscombeQuartetTitleFontSize", {I(0)}, R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitleFontSize(0);)"});
    c.methods.push_back({"SetAnscombeQuartetTitleColor", {T("c\\d")}, R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitleColor("c\\d");)"});
    c.methods.push_back({"SetAnscombeQuartetTitleFontWeight", {T("e'f")}, R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitleFontWeight("e\'f");)"});
    c.methods.push_back({"SetTooltipTextColor", {T("g\nh")}, R"(WEQAnscombeQuartet1.SetTooltipTextColor("g\nh");)"});
    c.methods.push_back({"SetTooltipTextFontSize", {I(42)}, R"(WEQAnscombeQuartet1.SetTooltipTextFontSize(42);)"});
    c.methods.push_back({"SetTooltipTextFontWeight", {T("汉字")}, R"(WEQAnscombeQuartet1.SetTooltipTextFontWeight("汉字");)"});
    c.methods.push_back({"SetTooltipBackgroundColor", {T("k\r\nl")}, R"(WEQAnscombeQuartet1.SetTooltipBackgroundColor("k\r\nl");)"});
    // The label colour setters have both Line and Label in their names,
    // SetYAxisLineAxisLabelColor, and the line colour setters further down only Line. The texts
    // differ too, U+2029 here and e'f for SetYAxisLineColor.
    c.methods.push_back({"SetYAxisLineAxisLabelColor", {T("\u2029m")}, R"(WEQAnscombeQuartet1.SetYAxisLineAxisLabelColor("\u2029m");)"});
    c.methods.push_back({"SetXAxisLineAxisLabelColor", {T("中\"文'")}, R"(WEQAnscombeQuartet1.SetXAxisLineAxisLabelColor("中\"文\'");)"});
    c.methods.push_back({"SetYAxisAxisLabelFontSize", {I(31337)}, R"(WEQAnscombeQuartet1.SetYAxisAxisLabelFontSize(31337);)"});
    c.methods.push_back({"SetXAxisAxisLabelFontSize", {I(-7)}, R"(WEQAnscombeQuartet1.SetXAxisAxisLabelFontSize(-7);)"});
    c.methods.push_back({"SetYAxisLineColor", {T("e'f")}, R"(WEQAnscombeQuartet1.SetYAxisLineColor("e\'f");)"});
    c.methods.push_back({"SetYAxisLineType", {T("g\nh")}, R"(WEQAnscombeQuartet1.SetYAxisLineType("g\nh");)"});
    c.methods.push_back({"SetYAxisTickColor", {T("i\u2028j")}, R"(WEQAnscombeQuartet1.SetYAxisTickColor("i\u2028j");)"});
    // The tick width is 0 and the tick length in the next row 99, so the two setters, alike but
    // for one word, have clearly different scripts.
    c.methods.push_back({"SetYAxisTickWidth", {I(0)}, R"(WEQAnscombeQuartet1.SetYAxisTickWidth(0);)"});
    c.methods.push_back({"SetYAxisTickLength", {I(99)}, R"(WEQAnscombeQuartet1.SetYAxisTickLength(99);)"});
    c.methods.push_back({"SetYAxisTickType", {T("\u2029m")}, R"(WEQAnscombeQuartet1.SetYAxisTickType("\u2029m");)"});
    c.methods.push_back({"SetXAxisLineColor", {T("中\"文'")}, R"(WEQAnscombeQuartet1.SetXAxisLineColor("中\"文\'");)"});
    c.methods.push_back({"SetXAxisLineType", {T("a\"b")}, R"(WEQAnscombeQuartet1.SetXAxisLineType("a\"b");)"});
    c.methods.push_back({"SetXAxisTickColor", {T("c\\d")}, R"(WEQAnscombeQuartet1.SetXAxisTickColor("c\\d");)"});
    c.methods.push_back({"SetXAxisTickWidth", {I(-1)}, R"(WEQAnscombeQuartet1.SetXAxisTickWidth(-1);)"});
    c.methods.push_back({"SetXAxisTickLength", {I(0)}, R"(WEQAnscombeQuartet1.SetXAxisTickLength(0);)"});
    c.methods.push_back({"SetXAxisTickType", {T("i\u2028j")}, R"(WEQAnscombeQuartet1.SetXAxisTickType("i\u2028j");)"});
    c.methods.push_back({"SetXAxisSplitLineColor", {T("汉字")}, R"(WEQAnscombeQuartet1.SetXAxisSplitLineColor("汉字");)"});
    c.methods.push_back({"SetYAxisSplitLineColor", {T("k\r\nl")}, R"(WEQAnscombeQuartet1.SetYAxisSplitLineColor("k\r\nl");)"});
    c.methods.push_back({"SetXAxisSplitLineType", {T("\u2029m")}, R"(WEQAnscombeQuartet1.SetXAxisSplitLineType("\u2029m");)"});
    c.methods.push_back({"SetYAxisSplitLineType", {T("中\"文'")}, R"(WEQAnscombeQuartet1.SetYAxisSplitLineType("中\"文\'");)"});
    // Both limits go in one call, -1 and 0 for X; the Y row starts one step further with 0 and 99.
    // The shared 0 is second in one and first in the other.
    c.methods.push_back({"SetXAxisMinValueAndMaxValue", {I(-1), I(0)}, R"(WEQAnscombeQuartet1.SetXAxisMinValueAndMaxValue(-1,0);)"});
    c.methods.push_back({"SetYAxisMinValueAndMaxValue", {I(0), I(99)}, R"(WEQAnscombeQuartet1.SetYAxisMinValueAndMaxValue(0,99);)"});
    // The Y split line is sent as 0 and the X one in the next row as 1, so the two switches are
    // told apart by their digit as well as by the letter.
    c.methods.push_back({"SetYAxisSplitLine", {B(false)}, R"(WEQAnscombeQuartet1.SetYAxisSplitLine(0);)"});
    c.methods.push_back({"SetXAxisSplitLine", {B(true)}, R"(WEQAnscombeQuartet1.SetXAxisSplitLine(1);)"});
    // The property is BgDrawColor, its setter SetDrawColor, and the value a truth value: false in
    // the replay line and 0 in the setter's script.
    c.properties.push_back({"BgDrawColor", "SetDrawColor", B(false),
                            {R"(WEQAnscombeQuartet1.SetDrawColor(false);)"},
                            R"(WEQAnscombeQuartet1.SetDrawColor(0);)"});
    c.properties.push_back({"CtrlBgColor", "SetCtrlBgColor", T("0x80402010"),
                            {R"(WEQAnscombeQuartet1.SetCtrlBgColor('0x80402010');)"},
                            R"(WEQAnscombeQuartet1.SetCtrlBgColor("0x80402010");)"});
    // The relative path stays as it is in the replay line, and the setter's script has the folder
    // before it. SetCtrlBgImg is the only method of this class with that addition.
    c.properties.push_back({"CtrlBgImg", "SetCtrlBgImg", T("pics\\x.png"),
                            {R"(WEQAnscombeQuartet1.SetCtrlBgImg('pics\\x.png');)"},
                            R"(WEQAnscombeQuartet1.SetCtrlBgImg("D:/img/pics\\x.png");)"});
    // A number and then a text. The text is y"1 since it stands at position 1, and it is the
    // number that has no quotes.
    c.properties.push_back({"ScatterSymbolSize", "SetScatterSymbolSize", A({I(-13), T("y\"1")}),
                            {R"(WEQAnscombeQuartet1.SetScatterSymbolSize(-13,'y\"1');)"},
                            R"(WEQAnscombeQuartet1.SetScatterSymbolSize(-13,"y\"1");)"});
    // The name of the series comes first, then its colour, ending in 1. LineColorByName below has
    // exactly the same list, so those two rows differ by the setter name alone.
    c.properties.push_back({"ScatterColor", "SetScatterColor", A({T("x'0"), T("0x12345671")}),
                            {R"(WEQAnscombeQuartet1.SetScatterColor('x\'0','0x12345671');)"},
                            R"(WEQAnscombeQuartet1.SetScatterColor("x\'0","0x12345671");)"});
    c.properties.push_back({"LineColorByName", "SetLineColorByName", A({T("x'0"), T("0x12345671")}),
                            {R"(WEQAnscombeQuartet1.SetLineColorByName('x\'0','0x12345671');)"},
                            R"(WEQAnscombeQuartet1.SetLineColorByName("x\'0","0x12345671");)"});
    c.properties.push_back({"AnscombeQuartetTitle", "SetAnscombeQuartetTitle", T("改\"它'\\"),
                            {R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitle('改\"它\'\\');)"},
                            R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitle("改\"它\'\\");)"});
    // The place of the title is free text here, so the row has the text with quotes and backslash.
    // In other classes the left place of a title or legend is a keyword such as right.
    c.properties.push_back({"AnscombeQuartetTitlePositionLeft", "SetAnscombeQuartetTitlePositionLeft", T("改\"它'\\"),
                            {R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitlePositionLeft('改\"它\'\\');)"},
                            R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitlePositionLeft("改\"它\'\\");)"});
    c.properties.push_back({"AnscombeQuartetTitlePositionTop", "SetAnscombeQuartetTitlePositionTop", T("改\"它'\\"),
                            {R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitlePositionTop('改\"它\'\\');)"},
                            R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitlePositionTop("改\"它\'\\");)"});
    c.properties.push_back({"AnscombeQuartetTitleFontSize", "SetAnscombeQuartetTitleFontSize", I(-25),
                            {R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitleFontSize(-25);)"},
                            R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitleFontSize(-25);)"});
    c.properties.push_back({"AnscombeQuartetTitleColor", "SetAnscombeQuartetTitleColor", T("0x80402010"),
                            {R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitleColor('0x80402010');)"},
                            R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitleColor("0x80402010");)"});
    // The weight is the keyword lighter, as for the label text in AnnularPie.
    // TooltipTextFontWeight uses it as well.
    c.properties.push_back({"AnscombeQuartetTitleFontWeight", "SetAnscombeQuartetTitleFontWeight", T("lighter"),
                            {R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitleFontWeight('lighter');)"},
                            R"(WEQAnscombeQuartet1.SetAnscombeQuartetTitleFontWeight("lighter");)"});
    c.properties.push_back({"TooltipTextColor", "SetTooltipTextColor", T("0x80402010"),
                            {R"(WEQAnscombeQuartet1.SetTooltipTextColor('0x80402010');)"},
                            R"(WEQAnscombeQuartet1.SetTooltipTextColor("0x80402010");)"});
    c.properties.push_back({"TooltipTextFontSize", "SetTooltipTextFontSize", I(-21),
                            {R"(WEQAnscombeQuartet1.SetTooltipTextFontSize(-21);)"},
                            R"(WEQAnscombeQuartet1.SetTooltipTextFontSize(-21);)"});
    c.properties.push_back({"TooltipTextFontWeight", "SetTooltipTextFontWeight", T("lighter"),
                            {R"(WEQAnscombeQuartet1.SetTooltipTextFontWeight('lighter');)"},
                            R"(WEQAnscombeQuartet1.SetTooltipTextFontWeight("lighter");)"});
    c.properties.push_back({"TooltipBackgroundColor", "SetTooltipBackgroundColor", T("0x80402010"),
                            {R"(WEQAnscombeQuartet1.SetTooltipBackgroundColor('0x80402010');)"},
                            R"(WEQAnscombeQuartet1.SetTooltipBackgroundColor("0x80402010");)"});
    // From here on Y comes before X for labels, lines and ticks, as it does in the method rows.
    // The split line and limit rows further down change the order in places, so it can't be
    // assumed throughout.
    c.properties.push_back({"YAxisLineAxisLabelColor", "SetYAxisLineAxisLabelColor", T("0x80402010"),
                            {R"(WEQAnscombeQuartet1.SetYAxisLineAxisLabelColor('0x80402010');)"},
                            R"(WEQAnscombeQuartet1.SetYAxisLineAxisLabelColor("0x80402010");)"});
    c.properties.push_back({"XAxisLineAxisLabelColor", "SetXAxisLineAxisLabelColor", T("0x80402010"),
                            {R"(WEQAnscombeQuartet1.SetXAxisLineAxisLabelColor('0x80402010');)"},
                            R"(WEQAnscombeQuartet1.SetXAxisLineAxisLabelColor("0x80402010");)"});
    c.properties.push_back({"YAxisAxisLabelFontSize", "SetYAxisAxisLabelFontSize", I(-19),
                            {R"(WEQAnscombeQuartet1.SetYAxisAxisLabelFontSize(-19);)"},
                            R"(WEQAnscombeQuartet1.SetYAxisAxisLabelFontSize(-19);)"});
    c.properties.push_back({"XAxisAxisLabelFontSize", "SetXAxisAxisLabelFontSize", I(-19),
                            {R"(WEQAnscombeQuartet1.SetXAxisAxisLabelFontSize(-19);)"},
                            R"(WEQAnscombeQuartet1.SetXAxisAxisLabelFontSize(-19);)"});
    c.properties.push_back({"YAxisLineColor", "SetYAxisLineColor", T("0x80402010"),
                            {R"(WEQAnscombeQuartet1.SetYAxisLineColor('0x80402010');)"},
                            R"(WEQAnscombeQuartet1.SetYAxisLineColor("0x80402010");)"});
    // Line, tick and split line types all have the value dotted. It fits each of them as a value
    // that is not the default, so only the setter name separates these rows.
    c.properties.push_back({"YAxisLineType", "SetYAxisLineType", T("dotted"),
                            {R"(WEQAnscombeQuartet1.SetYAxisLineType('dotted');)"},
                            R"(WEQAnscombeQuartet1.SetYAxisLineType("dotted");)"});
    c.properties.push_back({"YAxisTickColor", "SetYAxisTickColor", T("0x80402010"),
                            {R"(WEQAnscombeQuartet1.SetYAxisTickColor('0x80402010');)"},
                            R"(WEQAnscombeQuartet1.SetYAxisTickColor("0x80402010");)"});
    // The property is spelt YAxisTickwidth with a small w and the setter SetYAxisTickWidth with a
    // capital one. The same holds for X below, while the TickLength properties agree with their
    // setters.
    c.properties.push_back({"YAxisTickwidth", "SetYAxisTickWidth", I(-8),
                            {R"(WEQAnscombeQuartet1.SetYAxisTickWidth(-8);)"},
                            R"(WEQAnscombeQuartet1.SetYAxisTickWidth(-8);)"});
    c.properties.push_back({"YAxisTickLength", "SetYAxisTickLength", I(-12),
                            {R"(WEQAnscombeQuartet1.SetYAxisTickLength(-12);)"},
                            R"(WEQAnscombeQuartet1.SetYAxisTickLength(-12);)"});
    c.properties.push_back({"YAxisTickType", "SetYAxisTickType", T("dotted"),
                            {R"(WEQAnscombeQuartet1.SetYAxisTickType('dotted');)"},
                            R"(WEQAnscombeQuartet1.SetYAxisTickType("dotted");)"});
    c.properties.push_back({"XAxisLineColor", "SetXAxisLineColor", T("0x80402010"),
                            {R"(WEQAnscombeQuartet1.SetXAxisLineColor('0x80402010');)"},
                            R"(WEQAnscombeQuartet1.SetXAxisLineColor("0x80402010");)"});
    c.properties.push_back({"XAxisLineType", "SetXAxisLineType", T("dotted"),
                            {R"(WEQAnscombeQuartet1.SetXAxisLineType('dotted');)"},
                            R"(WEQAnscombeQuartet1.SetXAxisLineType("dotted");)"});
    c.properties.push_back({"XAxisTickColor", "SetXAxisTickColor", T("0x80402010"),
                            {R"(WEQAnscombeQuartet1.SetXAxisTickColor('0x80402010');)"},
                            R"(WEQAnscombeQuartet1.SetXAxisTickColor("0x80402010");)"});
    c.properties.push_back({"XAxisTickwidth", "SetXAxisTickWidth", I(-8),
                            {R"(WEQAnscombeQuartet1.SetXAxisTickWidth(-8);)"},
                            R"(WEQAnscombeQuartet1.SetXAxisTickWidth(-8);)"});
    c.properties.push_back({"XAxisTickLength", "SetXAxisTickLength", I(-12),
                            {R"(WEQAnscombeQuartet1.SetXAxisTickLength(-12);)"},
                            R"(WEQAnscombeQuartet1.SetXAxisTickLength(-12);)"});
    c.properties.push_back({"XAxisTickType", "SetXAxisTickType", T("dotted"),
                            {R"(WEQAnscombeQuartet1.SetXAxisTickType('dotted');)"},
                            R"(WEQAnscombeQuartet1.SetXAxisTickType("dotted");)"});
    // For the split lines X comes before Y, in colour as well as in type, which follows the order
    // of the method rows.
    c.properties.push_back({"XAxisSplitLineColor", "SetXAxisSplitLineColor", T("0x80402010"),
                            {R"(WEQAnscombeQuartet1.SetXAxisSplitLineColor('0x80402010');)"},
                            R"(WEQAnscombeQuartet1.SetXAxisSplitLineColor("0x80402010");)"});
    c.properties.push_back({"YAxisSplitLineColor", "SetYAxisSplitLineColor", T("0x80402010"),
                            {R"(WEQAnscombeQuartet1.SetYAxisSplitLineColor('0x80402010');)"},
                            R"(WEQAnscombeQuartet1.SetYAxisSplitLineColor("0x80402010");)"});
    c.properties.push_back({"XAxisSplitLineType", "SetXAxisSplitLineType", T("dotted"),
                            {R"(WEQAnscombeQuartet1.SetXAxisSplitLineType('dotted');)"},
                            R"(WEQAnscombeQuartet1.SetXAxisSplitLineType("dotted");)"});
    c.properties.push_back({"YAxisSplitLineType", "SetYAxisSplitLineType", T("dotted"),
                            {R"(WEQAnscombeQuartet1.SetYAxisSplitLineType('dotted');)"},
                            R"(WEQAnscombeQuartet1.SetYAxisSplitLineType("dotted");)"});
    // The limits are -3 and -24, so the minimum is above the maximum. Both are passed on unchanged
    // and in the given order; the expected script shows no exchange.
    c.properties.push_back({"XAxisMinValueAndMaxValue", "SetXAxisMinValueAndMaxValue", A({I(-3), I(-24)}),
                            {R"(WEQAnscombeQuartet1.SetXAxisMinValueAndMaxValue(-3,-24);)"},
                            R"(WEQAnscombeQuartet1.SetXAxisMinValueAndMaxValue(-3,-24);)"});
    c.properties.push_back({"YAxisMinValueAndMaxValue", "SetYAxisMinValueAndMaxValue", A({I(-3), I(-19)}),
                            {R"(WEQAnscombeQuartet1.SetYAxisMinValueAndMaxValue(-3,-19);)"},
                            R"(WEQAnscombeQuartet1.SetYAxisMinValueAndMaxValue(-3,-19);)"});
    // Y comes before X again for the switches. Both properties have false, as both are true by
    // default, whereas the method rows cover 0 and 1.
    c.properties.push_back({"YAxisSplitLine", "SetYAxisSplitLine", B(false),
                            {R"(WEQAnscombeQuartet1.SetYAxisSplitLine(false);)"},
                            R"(WEQAnscombeQuartet1.SetYAxisSplitLine(0);)"});
    c.properties.push_back({"XAxisSplitLine", "SetXAxisSplitLine", B(false),
                            {R"(WEQAnscombeQuartet1.SetXAxisSplitLine(false);)"},
                            R"(WEQAnscombeQuartet1.SetXAxisSplitLine(0);)"});
    // With this the classes built in this source are complete; ChartClasses puts them together in
    // its own list, so a new function of this kind has no effect until it is named there.
    return c;
}

// The classes above followed by those of the other chart families' files.
std::vector<WebClass> WithFamilies(std::vector<WebClass> classes) {
    // The loop moves each record out of the returned collection, so its lists of rows are handed
    // over and not copied. The reference is not const, since a const element would be copied in
    // spite of the move. After the loop the source elements hold unspecified contents and must not
    // be used again.
    for (WebClass& chart : ScatterChartClasses()) classes.push_back(std::move(chart));
    // The three loops run one after another, so the order of the families is fixed: scatter
    // charts, gauges, scenes. Within a family the order is the one its own function gives. There
    // is no check for a class that is already present, so a name listed twice would stay twice.
    for (WebClass& chart : GaugeClasses()) classes.push_back(std::move(chart));
    for (WebClass& chart : SceneClasses()) classes.push_back(std::move(chart));
    // A by-value parameter is moved on return, so handing back the finished vector does not copy
    // the rows. Growing the vector in the loops may have moved its elements, so pointers to them
    // are only useful after this point.
    return classes;
}

}  // namespace

// Hands out one shared, read-only list. It is built at the first call and not at program start,
// and C++ makes that first construction thread-safe. Later calls return the same vector, which is
// not changed any more, so references to its elements stay valid until the static objects are
// destroyed at exit.
const std::vector<WebClass>& ChartClasses() {
    // The braces make the vector that WithFamilies receives by value, in the order written, and
    // the other families are added behind it. The elements of such a braced list are const and are
    // copied into the vector; this happens once, because of the static. HighBasicPie stays in the
    // list though it has no rows.
    static const std::vector<WebClass> classes = WithFamilies({
        AnnularPie(),
        MultiPie(),
        HighBasicPie(),
        LabelRoundPie(),
        RotatePie(),
        NightingaleRoseDiagram(),
        RosePie(),
        PolarBar(),
        Radar(),
        PolarBrokenLine(),
        SinglePolarBrokenLine(),
        RBands(),
        Satisfaction(),
        AnscombeQuartet(),
    });
    return classes;
}

}  // namespace charttest
