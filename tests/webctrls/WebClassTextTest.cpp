// Exact script texts of the browser-drawn widgets and indicators, called through their exported
// classes: escaped texts, image folders, negative integers, doubles in any locale, arrays, and
// which calls wait. The browser library's script log shows each script as it arrived.
#include <clocale>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>

#include "WebScriptLog.h"
#include "WebTestSupport.h"
#include "indicators/EquiqTable.h"
#include "indicators/HorProgressBar.h"
#include "indicators/KeyValuePairList.h"
#include "indicators/LabelCarousel.h"
#include "indicators/NumericalLCD.h"
#include "indicators/OverlayCarousel.h"
#include "indicators/ProgressBar.h"
#include "indicators/Table.h"
#include "widgets/Button.h"
#include "widgets/Checkbox.h"
#include "widgets/ComboBox.h"
#include "widgets/Form.h"
#include "widgets/Label.h"
#include "widgets/Radiobox.h"
#include "widgets/RotateMenu.h"
#include "widgets/Tab.h"

namespace {

using webtest::LoggedScript;
using webtest::Texts;
using webtest::WebTest;
using ORV::StrWrapper;

// One call through an exported class, and the one script it must send.
struct TextCase {
    const char* type;  // the control's type name
    // Runs later, inside Check, so whatever it captures must live until then.
    std::function<void(const ORV::CCtrlBase&)> call;
    // The complete text, with nothing between the statements; one changed blank fails the case.
    std::string script;
    // True for a call that waits for the page's answer, which the log records beside the script.
    bool wait = false;
};

class WebClassTextTest : public WebTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the window is added with its help.
        WebTest::SetUp();
        web = AddWebWindow();
    }

    // Each case on a new control of its type (the first of a type is element 1): exactly its
    // script, with its wait flag, and no page error.
    void Check(const std::vector<TextCase>& cases) {
        for (const TextCase& c : cases) {
            SCOPED_TRACE(c.script);
            // The first case of a type finds an empty entry and fills it through the reference;
            // later cases of that type reuse the same control. That is why several cases in one
            // test can all expect WEQLabel1.
            ORV::ORVJSObject& control = m_controls[c.type];
            if (control.IsNull()) control = Add(c.type, c.type, web);
            // Cleared after the control may have been added, so that scripts sent by its creation
            // do not count as the case's own.
            webtest::ClearScriptLog();
            c.call(ORV::CCtrlBase(control));
            // The whole log is compared, so a call that sends nothing, sends twice or reaches
            // another window fails as well.
            EXPECT_EQ(webtest::ScriptLog(), std::vector<LoggedScript>({{IdOf(web), c.script, c.wait}}));
        }
        EXPECT_EQ(weq::inspect::Window(IdOf(web)).errors, std::vector<std::string>());
    }

    // The window that all controls of one test share.
    ORV::ORVJSObject web;

private:
    // Keyed by type name. The fixture is new for each test, so numbering starts again at 1 in the
    // next one.
    std::map<std::string, ORV::ORVJSObject> m_controls;
};

TEST_F(WebClassTextTest, TextsAreEscapedSoThatThePageGetsThemExactly) {
    // Keeps only the pointer, which is enough because the callers pass string literals.
    auto label = [](const char* text) {
        return [text](const ORV::CCtrlBase& c) { CORVWEQLabel(c).SetText(StrWrapper(text)); };
    };
    Check({
        {"ORVWEQLabel", label("a\"b"), "WEQLabel1.SetText(\"a\\\"b\");"},
        {"ORVWEQLabel", label("C:\\x"), "WEQLabel1.SetText(\"C:\\\\x\");"},
        {"ORVWEQLabel", label("r\rn\n"), "WEQLabel1.SetText(\"r\\rn\\n\");"},
        {"ORVWEQLabel", label("l\xE2\x80\xA8p\xE2\x80\xA9"), "WEQLabel1.SetText(\"l\\u2028p\\u2029\");"},
        {"ORVWEQLabel", label("\");alert('x');//"), "WEQLabel1.SetText(\"\\\");alert(\\'x\\');//\");"},
        {"ORVWEQLabel", label("汉字"), "WEQLabel1.SetText(\"汉字\");"},
        {"ORVWEQLabel", label(""), "WEQLabel1.SetText(\"\");"},
        {"ORVWEQRotateMenu",
         [](auto& c) { CORVWEQRotateMenu(c).SetAutoCallback(StrWrapper("a\""), StrWrapper("b\\")); },
         "WEQRotateMenu1.SetAutoCallback(\"a\\\"\",\"b\\\\\");"},
    });
    // And the page function received exactly the texts.
    const auto calls = Calls(IdOf(web), "WEQLabel1");
    // Seven of the eight cases above go to the label; the last goes to the menu. Fatal, since the
    // entries are then read by index.
    ASSERT_EQ(calls.size(), 7u);
    // The fifth label text contains a quote, a bracket and a comment mark. It must arrive as one
    // argument, and its alert must not run as script.
    EXPECT_EQ(calls[4], (webtest::PageCall{"SetText", {"\");alert('x');//"}}));
    EXPECT_EQ(calls[3], (webtest::PageCall{"SetText", {"l\xE2\x80\xA8p\xE2\x80\xA9"}}));
}

TEST_F(WebClassTextTest, ImagePathsGetTheFolderOnlyWhereTheirMethodsSaySo) {
    // The cases hold this by reference; it outlives them because Check runs within this test.
    const StrWrapper bg("bg.png");
    // The folder is set inside the returned call and not while the list is built. Otherwise the
    // last folder in the list would be in force for every case by the time Check runs them.
    auto withFolder = [](const char* folder, std::function<void(const ORV::CCtrlBase&)> call) {
        return [folder, call](const ORV::CCtrlBase& c) {
            SetWEQCtrlImagePath(folder);
            call(c);
        };
    };
    // The joining "/" is written even when a side is empty: folder "" gives "/bg.png" and an empty
    // image gives "D:/img/". Whether the folder is added belongs to the direct call: SetNorBgImage
    // of the button sends the bare path here, though the replay of its property at creation puts
    // the folder in front.
    Check({
        {"ORVWEQLabel", withFolder("D:/img", [&](auto& c) { CORVWEQLabel(c).SetBgImage(bg); }),
         "WEQLabel1.SetBgImage(\"D:/img/bg.png\");"},
        {"ORVWEQLabel", withFolder("", [&](auto& c) { CORVWEQLabel(c).SetBgImage(bg); }),
         "WEQLabel1.SetBgImage(\"/bg.png\");"},
        {"ORVWEQLabel", withFolder("D:/img", [](auto& c) { CORVWEQLabel(c).SetBgImage(StrWrapper("")); }),
         "WEQLabel1.SetBgImage(\"D:/img/\");"},
        {"ORVWEQButton", withFolder("D:/img", [&](auto& c) { CORVWEQButton(c).SetIconImage(bg); }),
         "WEQButton1.SetIconImage(\"D:/img/bg.png\");"},
        {"ORVWEQCheckbox", withFolder("D:/img", [&](auto& c) { CORVWEQCheckbox(c).SetCheckedHotIconImage(bg); }),
         "WEQCheckbox1.SetCheckedHotIconImage(\"D:/img/bg.png\");"},
        {"ORVWEQRadiobox", withFolder("", [&](auto& c) { CORVWEQRadiobox(c).SetNormalIconImage(bg); }),
         "WEQRadiobox1.SetNormalIconImage(\"/bg.png\");"},
        {"ORVWEQTab", withFolder("D:/img", [&](auto& c) { CORVWEQTab(c).SetItemSelectedImg(bg); }),
         "WEQTab1.SetItemSelectedImg(\"D:/img/bg.png\");"},
        {"ORVWEQOverlayCarousel", withFolder("D:/img", [&](auto& c) { CORVWEQOverlayCarousel(c).SetFirstBgImg(bg); }),
         "WEQOverlayCarousel1.SetFirstBgImg(\"D:/img/bg.png\");"},
        {"ORVWEQProgressBar", withFolder("", [&](auto& c) { CORVWEQProgressBar(c).SetIconImage(bg); }),
         "WEQProgressBar1.SetIconImage(\"/bg.png\");"},
        // The methods without the folder send the path as it is.
        {"ORVWEQButton", withFolder("D:/img", [&](auto& c) { CORVWEQButton(c).SetNorBgImage(bg); }),
         "WEQButton1.SetNorBgImage(\"bg.png\");"},
        {"ORVWEQButton", withFolder("D:/img", [&](auto& c) { CORVWEQButton(c).SetBgImage(1, bg); }),
         "WEQButton1.SetBgImage(1,\"bg.png\");"},
        {"ORVWEQCheckbox", withFolder("D:/img", [&](auto& c) { CORVWEQCheckbox(c).SetUncheckedBgImage(0, bg); }),
         "WEQCheckbox1.SetUncheckedBgImage(0,\"bg.png\");"},
        {"ORVWEQRadiobox", withFolder("D:/img", [&](auto& c) { CORVWEQRadiobox(c).SetIconImage(2, bg); }),
         "WEQRadiobox1.SetIconImage(2,\"bg.png\");"},
        {"ORVWEQComboBox", withFolder("D:/img", [&](auto& c) { CORVWEQComboBox(c).SetBtnImg(bg); }),
         "WEQComboBox1.SetBtnImg(\"bg.png\");"},
        {"ORVWEQRotateMenu", withFolder("D:/img", [&](auto& c) { CORVWEQRotateMenu(c).SetButtonImage(bg); }),
         "WEQRotateMenu1.SetButtonImage(\"bg.png\");"},
        {"ORVWEQTable", withFolder("D:/img", [&](auto& c) { CORVWEQTable(c).SetBgImage(bg); }),
         "WEQTable1.SetBgImage(\"bg.png\");"},
        {"ORVWEQHorProgressBar",
         withFolder("D:/img",
                    [](auto& c) {
                        // These are sizes and not paths, so they go out as given, the empty one as
                        // an empty string that keeps its place among the four.
                        CORVWEQHorProgressBar(c).SetImgPadding(StrWrapper("0.9%"), StrWrapper("0px"), StrWrapper(""),
                                                               StrWrapper("5px"));
                    }),
         "WEQHorProgressBar1.SetImgPadding(\"0.9%\",\"0px\",\"\",\"5px\");"},
    });
}

TEST_F(WebClassTextTest, IntegersKeepTheirSign) {
    // Negative numbers are written bare, without quotes or brackets, in any position of the call.
    Check({
        {"ORVWEQButton", [](auto& c) { CORVWEQButton(c).SetBgColor(-3, StrWrapper("x")); },
         "WEQButton1.SetBgColor(-3,\"x\");"},
        {"ORVWEQKeyValuePairList", [](auto& c) { CORVWEQKeyValuePairList(c).SetScrollBarSize(-1, -1, -1, -1, -1); },
         "WEQKeyValuePairList1.SetScrollBarSize(-1,-1,-1,-1,-1);"},
        {"ORVWEQProgressBar", [](auto& c) { CORVWEQProgressBar(c).SetStartAndEndAngle(180, -90); },
         "WEQProgressBar1.SetStartAndEndAngle(180,-90);"},
        {"ORVWEQEquiqTable",
         [](auto& c) {
             // The smallest 32-bit integer has no positive counterpart in its type, so a
             // conversion that first drops the sign would overflow on it. All ten digits and the
             // sign must arrive.
             CORVWEQEquiqTable(c).AddNewLine(StrWrapper(""), StrWrapper("n"), StrWrapper("c"), StrWrapper("p"),
                                             INT32_MIN);
         },
         "WEQEquiqTable1.AddNewLine(\"\",\"n\",\"c\",\"p\",-2147483648);"},
        {"ORVWEQTab", [](auto& c) { CORVWEQTab(c).InsertItem(-1, StrWrapper("")); }, "WEQTab1.InsertItem(-1,\"\");",
         true},
    });
}

// The doubles of the numerical LCD: two decimals, "." in every locale, NaN and every digit of a
// large value.
std::vector<TextCase> OpacityCases() {
    // 1e300 has 301 digits before the point; with the point, two decimals and the closing zero
    // that makes 305 characters, which fit.
    char large[400];
    // snprintf follows the current LC_NUMERIC, so this function must run while that is "C"; under
    // a German locale the expected text itself would get a comma.
    std::snprintf(large, sizeof large, "%.2f", 1e300);  // in the "C" locale
    std::vector<TextCase> cases;
    // Rounding shows in 0.004, which becomes 0.00, and whole numbers still get their decimals. NaN
    // has to be spelled as JavaScript spells it, where printf would usually write "nan".
    const std::pair<double, std::string> values[] = {
        {0.5, "0.50"}, {0.004, "0.00"}, {1, "1.00"}, {-1.5, "-1.50"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"}, {1e300, large},
    };
    // The number is copied into the lambda, because the case runs after this function and its
    // table are gone.
    for (const auto& [value, text] : values)
        cases.push_back({"ORVWEQNumericalLCD", [value = value](auto& c) { CORVWEQNumericalLCD(c).SetBgTextOpacity(value); },
                         "WEQNumericalLCD1.SetBgTextOpacity(" + text + ");"});
    return cases;
}

TEST_F(WebClassTextTest, DoublesHaveTwoDecimals) { Check(OpacityCases()); }

TEST_F(WebClassTextTest, DoublesHaveADecimalPointUnderACommaLocale) {
#ifdef ORV_TEST_LOCALE_DIR
    // Has to be set before setlocale is called, since that is when the C library looks for locale
    // files.
    setenv("LOCPATH", ORV_TEST_LOCALE_DIR, 1);  // the build's own de_DE.UTF-8
#endif
    const char* found = nullptr;
    // Takes the first locale the machine has. A failed setlocale returns null and leaves the
    // current setting as it was, so nothing needs undoing when the test is skipped.
    for (const char* locale : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, locale)) {
            found = locale;
            break;
        }
    if (!found) GTEST_SKIP() << "no locale with a decimal comma is available";
    char probe[16];
    // Proves that the locale really changes how numbers are printed; with a point here, the cases
    // below would pass without testing anything.
    std::snprintf(probe, sizeof probe, "%.2f", 0.5);
    EXPECT_STREQ(probe, "0,50") << found;
    // The switch back and forth keeps two things apart: the expected texts are made with a decimal
    // point, then the calls run under the comma.
    std::setlocale(LC_NUMERIC, "C");
    const std::vector<TextCase> cases = OpacityCases();  // the expected texts, written in "C"
    std::setlocale(LC_NUMERIC, found);
    Check(cases);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(WebClassTextTest, ArraysAreDeclaredInFrontOfTheCall) {
    // The variable's name depends on the method: itemArr, arrData or arrTitle. An empty array
    // still declares its variable, because the call refers to it.
    Check({
        {"ORVWEQLabelCarousel", [](auto& c) { CORVWEQLabelCarousel(c).SetItemArrData(Texts({"西藏", "新疆"})); },
         "var itemArr = [];itemArr.push(\"西藏\");itemArr.push(\"新疆\");"
         "WEQLabelCarousel1.SetItemArrData(itemArr);"},
        {"ORVWEQLabelCarousel", [](auto& c) { CORVWEQLabelCarousel(c).SetItemArrData(ORV::ORVArray()); },
         "var itemArr = [];WEQLabelCarousel1.SetItemArrData(itemArr);"},
        {"ORVWEQOverlayCarousel", [](auto& c) { CORVWEQOverlayCarousel(c).SetItemArrData(Texts({"a\"b"})); },
         "var itemArr = [];itemArr.push(\"a\\\"b\");WEQOverlayCarousel1.SetItemArrData(itemArr);"},
        {"ORVWEQTable",
         [](auto& c) {
             // The added number shows that cells travel as text: 12 is pushed as "12", while the
             // row index 2 and the height 5 stay numbers in the call. The method returns an
             // integer, so it waits, and a missing answer reads as 0.
             ORV::ORVArray cells = Texts({"a"});
             cells.push_back(CORVValue(12));
             EXPECT_EQ(CORVWEQTable(c).InsertRow(2, cells, 5), 0);  // the recording object answers nothing
         },
         "var arrData = [];arrData.push(\"a\");arrData.push(\"12\");WEQTable1.InsertRow(2,arrData,5);", true},
        {"ORVWEQTable", [](auto& c) { CORVWEQTable(c).SetTableHeader(ORV::ORVArray()); },
         "var arrTitle = [];WEQTable1.SetTableHeader(arrTitle);"},
        {"ORVWEQTable", [](auto& c) { CORVWEQTable(c).AppendRow(Texts({"x"}), -1); },
         "var arrData = [];arrData.push(\"x\");WEQTable1.AppendRow(arrData,-1);"},
    });
}

TEST_F(WebClassTextTest, OnlyMethodsWithAResultWait) {
    // The method's name tells nothing about waiting: IsAutoRotate sounds like a question but sends
    // a value and goes on. Booleans go out as 0 in these direct calls, whereas the replay at
    // creation writes false. Calls that wait but get no answer return false or an empty text.
    Check({
        {"ORVWEQRotateMenu", [](auto& c) { CORVWEQRotateMenu(c).IsAutoRotate(false); },
         "WEQRotateMenu1.IsAutoRotate(0);"},
        {"ORVWEQComboBox", [](auto& c) { CORVWEQComboBox(c).RemoveAllItems(); }, "WEQComboBox1.RemoveAllItems();"},
        {"ORVWEQComboBox", [](auto& c) { EXPECT_FALSE(CORVWEQComboBox(c).RemoveItemByIndex(0)); },
         "WEQComboBox1.RemoveItemByIndex(0);", true},
        {"ORVWEQHorProgressBar", [](auto& c) { CORVWEQHorProgressBar(c).SetAutoPlay(); },
         "WEQHorProgressBar1.SetAutoPlay();"},
        {"ORVWEQForm", [](auto& c) { EXPECT_EQ(CORVWEQForm(c).GetBgImage().ToStdString(), ""); },
         "WEQForm1.GetBgImage();", true},
        {"ORVWEQNumericalLCD", [](auto& c) { CORVWEQNumericalLCD(c).ShowBgText(false); },
         "WEQNumericalLCD1.ShowBgText(0);"},
    });
}

// Takes values of any kind, not just texts; the cases below put numbers and doubles in it.
CORVValue TextArrayOf(std::initializer_list<CORVValue> values) {
    ORV::ORVArray array;
    for (const CORVValue& value : values) array.push_back(value);
    return CORVValue(array);
}

// A Collection or Array property set on a live control reaches its setter as the setter's
// parameters, or as the array when the setter takes one.
TEST_F(WebClassTextTest, CollectionAndArrayPropertiesReachTheirSetters) {
    // The property goes through the script object and not through the exported class, the way a
    // script would set it. The value is copied into the returned call, which runs later in Check.
    auto set = [](const char* property, CORVValue value) {
        return [property, value](const ORV::CCtrlBase& c) { SetProp(c.GetJSObject(), property, value); };
    };
    const CORVValue i1(1), i2(2), i3(3);
    // The setter's parameter types decide how elements are written: 20.15 reaches an integer
    // parameter as 20. A property need not be named like its setter, as StartAngle and
    // SetStartAndEndAngle show. An array with one value for each parameter is spread over the
    // call, while SetItemArrData gets its array whole.
    Check({
        {"ORVWEQButton", set("IconSize", TextArrayOf({CORVValue(30), CORVValue(20)})), "WEQButton1.SetIconSize(30,20);"},
        {"ORVWEQProgressBar", set("StartAngle", TextArrayOf({CORVValue(90), CORVValue(45)})),
         "WEQProgressBar1.SetStartAndEndAngle(90,45);"},
        {"ORVWEQHorProgressBar", set("ProgressIconImgSize", TextArrayOf({CORVValue(20.15), CORVValue(30)})),
         "WEQHorProgressBar1.SetIconSize(20,30);"},
        {"ORVWEQKeyValuePairList", set("ScrollBarColor", TextArrayOf({CORVValue("a"), CORVValue("b\""), CORVValue(""),
                                                                 CORVValue("d")})),
         "WEQKeyValuePairList1.SetScrollBarColor(\"a\",\"b\\\"\",\"\",\"d\");"},
        {"ORVWEQEquiqTable",
         set("NewValue", TextArrayOf({CORVValue("1"), CORVValue("n"), CORVValue("c"), CORVValue("p"), CORVValue(5)})),
         "WEQEquiqTable1.AddNewLine(\"1\",\"n\",\"c\",\"p\",5);"},
        {"ORVWEQRotateMenu", set("PieData", TextArrayOf({i1, i2, i3})), "WEQRotateMenu1.SetPieData(1,2,3);"},
        {"ORVWEQLabelCarousel", set("ItemArrData", CORVValue(Texts({"甲", "乙"}))),
         "var itemArr = [];itemArr.push(\"甲\");itemArr.push(\"乙\");WEQLabelCarousel1.SetItemArrData(itemArr);"},
    });
}

// The page's answers, through the exported classes: a boolean, an integer, Chinese text; the
// integer results of the tab's text-named methods.
class WebClassResultTest : public WebTest {};

TEST_F(WebClassResultTest, ResultsAreThePagesAnswers) {
    const ORV::ORVJSObject web = AddWebWindow();
    const ORV::CCtrlBase tab(Add("ORVWEQTab", "tab", web));
    const ORV::CCtrlBase combo(Add("ORVWEQComboBox", "combo", web));
    const ORV::CCtrlBase carousel(Add("ORVWEQOverlayCarousel", "carousel", web));
    const int id = IdOf(web);
    // Each entry in weqResults is what the page's function of that name returns, whatever its
    // arguments are.
    Eval(id, "WEQTab1.weqResults.GetSelectedItemText = 3; WEQTab1.weqResults.SetSelectedItemByText = -2;");
    Eval(id, "WEQComboBox1.weqResults.SetSelectedItemByIndex = 7; WEQComboBox1.weqResults.IsBtnVisible = true;");
    Eval(id, "WEQOverlayCarousel1.weqResults.GetNameByIndex = '新疆 \\ud83d\\ude00';");
    // Integer results in spite of the method's name, negative ones included.
    EXPECT_EQ(CORVWEQTab(tab).GetSelectedItemText(), 3);
    EXPECT_EQ(CORVWEQTab(tab).SetSelectedItemByText(StrWrapper("x")), -2);
    EXPECT_EQ(CORVWEQComboBox(combo).SetSelectedItemByIndex(1), 7);
    EXPECT_TRUE(CORVWEQComboBox(combo).IsBtnVisible());
    EXPECT_EQ(CORVWEQOverlayCarousel(carousel).GetNameByIndex(-1).ToStdString(), "新疆 \xF0\x9F\x98\x80");
    // Answers of another kind read as 0, false and "".
    Eval(id, "WEQTab1.weqResults.GetSelectedItemText = 'x'; WEQComboBox1.weqResults.IsBtnVisible = null;");
    // A number is not turned into text: the answer 5 reads as "" and not as "5".
    Eval(id, "WEQOverlayCarousel1.weqResults.GetNameByIndex = 5;");
    EXPECT_EQ(CORVWEQTab(tab).GetSelectedItemText(), 0);
    EXPECT_FALSE(CORVWEQComboBox(combo).IsBtnVisible());
    EXPECT_EQ(CORVWEQOverlayCarousel(carousel).GetNameByIndex(0).ToStdString(), "");
}

}  // namespace

namespace {

// A control page of the table that keeps its rows computes the answers from the arguments.
TEST_F(WebClassResultTest, TableAnswersComputedByItsControlPage) {
    // This page object keeps real rows, so its answers depend on what the arguments became on the
    // way. A wrong index or a damaged text gives a wrong answer here, which fixed results could
    // not show.
    WriteFile("ctrls/WEQTable/WEQTable.js",
              "function WEQTable(name, parent) {\n"
              "  var rows = [], drawColor = true;\n"
              "  this.InsertRow = function (index, cells, height) {\n"
              "    rows.splice(index, 0, cells.slice());\n"
              "    return rows.length;\n"
              "  };\n"
              "  this.RemoveRowByIndex = function (index) {\n"
              "    return rows.splice(index, 1).length ? rows.length : -1;\n"
              "  };\n"
              "  this.SetItemData = function (row, column, text) {\n"
              "    if (!rows[row]) return false;\n"
              "    rows[row][column] = text;\n"
              "    return true;\n"
              "  };\n"
              "  this.SetBgDrawColor = function (on) { drawColor = on === 1; };\n"
              "  this.IsDrawColor = function () { return drawColor; };\n"
              "  this.Cell = function (row, column) { return rows[row][column]; };\n"
              "}\n");
    SetWEQCtrlPath((Folder() / "ctrls").c_str());
    const ORV::ORVJSObject web = AddWebWindow();
    CORVWEQTable table(ORV::CCtrlBase(Add("ORVWEQTable", "table", web)));
    const int id = IdOf(web);
    // Makes sure that the element runs the script written above and not the recording object,
    // which would answer nothing to the calls below.
    ASSERT_EQ(ElementNamed(id, "WEQTable1")->object, "page");
    // A row of mixed cells: a plain text, one with a quote inside and a number.
    ORV::ORVArray cells = Texts({"a", "b\"c"});
    cells.push_back(CORVValue(12));
    EXPECT_EQ(table.InsertRow(0, cells, 20), 1);
    // Inserted at index 0 again, so the earlier row moves to index 1; the answer is the new number
    // of rows.
    EXPECT_EQ(table.InsertRow(0, Texts({"first"}), 20), 2);
    // Reads the moved row at index 1 and the new one at index 0, straight from the page and past
    // the exported class.
    EXPECT_EQ(Eval(id, "[WEQTable1.Cell(1, 1), WEQTable1.Cell(1, 2), WEQTable1.Cell(0, 0)].join('|')"),
              "b\"c|12|first");
    EXPECT_TRUE(table.SetItemData(1, 0, StrWrapper("汉 \"x\" \\ \xF0\x9F\x98\x80")));
    EXPECT_EQ(Eval(id, "WEQTable1.Cell(1, 0)"), "汉 \"x\" \\ \xF0\x9F\x98\x80");
    // Row 7 does not exist, so the page answers false; together with the success above, both
    // boolean answers are seen to come through.
    EXPECT_FALSE(table.SetItemData(7, 0, StrWrapper("x")));
    // Removes the row "first" and leaves one. Index 5 then removes nothing, for which the page
    // answers -1.
    EXPECT_EQ(table.RemoveRowByIndex(0), 1);
    EXPECT_EQ(table.RemoveRowByIndex(5), -1);
    table.SetBgDrawColor(false);
    EXPECT_FALSE(table.IsDrawColor());
    // The page compares with === 1, so this only holds if true is sent as the number 1; a
    // JavaScript true would leave drawColor false.
    table.SetBgDrawColor(true);
    EXPECT_TRUE(table.IsDrawColor());
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
}

}  // namespace
