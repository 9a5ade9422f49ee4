// The templates of the twenty browser-drawn classes of the input widgets and of the tables,
// progress bars and indicators: their form, their properties against the classes' script
// functions, and the property replay at creation that every non-default value causes.
#include <regex>
#include <set>
#include <sstream>

#include "WebClassHarness.h"
#include "WebClassTables.h"

namespace {

using webtest::MethodCase;
using webtest::WebClass;
using webtest::WebTest;
using webtest::WidgetClasses;

using OrderedJson = nlohmann::ordered_json;

// The keys that occur more than once in one object of a JSON text, as "object path: key".
class DuplicateKeys : public nlohmann::json_sax<nlohmann::json> {
public:
    // A key met again in the same object is added at each repeat, as the bare key without a path;
    // a key standing three times is listed twice.
    std::vector<std::string> found;

    // Each object gets a set of its own on the stack, so {"a": {"a": 1}} reports nothing, while
    // {"a": 1, "a": 2} reports "a" once.
    bool start_object(std::size_t) override {
        m_objects.emplace_back();
        return true;
    }
    bool end_object() override {
        m_objects.pop_back();
        return true;
    }
    // The parser reports keys only between the start and end of an object, so the stack has a top
    // here. The insert says through its second value whether the key was new to that object.
    bool key(string_t& key) override {
        if (!m_objects.back().insert(key).second) found.push_back(key);
        return true;
    }
    // Values do not matter to the search; the callbacks return true because false would stop the
    // parse early.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Returning false makes sax_parse return false, which is how malformed text fails the
    // assertion in the form test.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // One set for each object still open, the innermost last.
    std::vector<std::set<std::string>> m_objects;
};

// The keys of an object, in order.
std::vector<std::string> Keys(const OrderedJson& object) {
    // The order comes from ordered_json, which keeps keys as they were inserted; plain json would
    // sort them and hide a wrong order in the template.
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Both layouts are compared as ordered_json, where an object is a sequence of pairs, so the order
// of the keys counts as well as their values.
const OrderedJson kRootLayout = OrderedJson::parse(R"({"horAlign": "left", "verAlign": "top", "horValue": 0, "verValue": 0,
    "horSpaceType": "fastness", "verSpaceType": "fastness", "widthValue": 400, "heightValue": 400})");
// Here drawColor is the text "false"; a boolean false in a template would not compare equal.
const OrderedJson kBackground = OrderedJson::parse(R"({"info": {"visible": true, "index": 0, "drawColor": "false",
    "layout": {"horAlign": "left", "verAlign": "top", "horValue": 0, "verValue": 0,
               "horSpaceType": "rightWidth", "verSpaceType": "bottomHeight", "widthValue": 0, "heightValue": 0},
    "events": {"resize": "OnBgResized"}}})");

TEST(WebClassTemplateFormTest, EveryTemplateHasTheBrowserFormAndMatchesItsClass) {
    for (const WebClass& row : WidgetClasses()) {
        SCOPED_TRACE(row.name);
        const std::string file = webtest::TemplateFile(row);
        // A fatal check, because the text after the three bytes of the UTF-8 byte order mark is
        // cut out next, and cutting at 3 would throw on a shorter file.
        ASSERT_EQ(file.substr(0, 3), "\xEF\xBB\xBF");
        const std::string text = file.substr(3);
        // CR LF line ends only, two-space indentation.
        EXPECT_EQ(std::regex_search(text, std::regex("[^\r]\n")), false);
        // This also covers the very first character, which the line end pattern above cannot
        // judge, since that pattern needs a character in front of the line feed.
        EXPECT_TRUE(text.starts_with("{\r\n  \"type\": \""));

        // The search for repeated keys needs its own pass over the raw text: parsing into an
        // object merges equal keys into one entry, and the checks below could no longer see them.
        DuplicateKeys duplicates;
        ASSERT_TRUE(nlohmann::json::sax_parse(text, &duplicates));
        EXPECT_EQ(duplicates.found, std::vector<std::string>());

        const OrderedJson tmpl = OrderedJson::parse(text);
        EXPECT_EQ(Keys(tmpl), std::vector<std::string>({"type", "layout", "Control"}));
        EXPECT_EQ(tmpl["type"], row.BrowserType());
        EXPECT_EQ(tmpl["layout"], kRootLayout);
        const OrderedJson& control = tmpl["Control"];
        EXPECT_EQ(control["index"], 0);
        EXPECT_EQ(control["ValueState"], OrderedJson::parse(R"({"DefaultValue": 0})"));
        EXPECT_EQ(control["Area"], OrderedJson({{"Background", kBackground}}));
        // The merged object is counted, which agrees with the table's count of entries only
        // because no key was found twice above.
        EXPECT_EQ(control["Props"].size(), static_cast<size_t>(row.propertyCount));

        for (const auto& [key, prop] : control["Props"].items()) {
            SCOPED_TRACE(key);
            const std::vector<std::string> fields = Keys(prop);
            const std::string type = prop["type"];
            // Only these two kinds carry "data": a Combo its choices, a Collection the description
            // of its elements. The field then stands between "value" and "setFun".
            const bool hasData = type == "Combo" || type == "Collection";
            EXPECT_EQ(fields, hasData ? std::vector<std::string>({"title", "type", "value", "data", "setFun"})
                                      : std::vector<std::string>({"title", "type", "value", "setFun"}));
            // Every setter is a script function of the class.
            const MethodCase* setter = row.Find(prop["setFun"]);
            // Fatal, because the setter is dereferenced just below and Find gives a null pointer
            // for an unknown name.
            ASSERT_NE(setter, nullptr) << prop["setFun"];
            // One letter stands for one parameter, so "ii" counts 2. A function that the table
            // gives as an exact call has no codes and counts 0, so a setter must be declared by
            // its parameters to pass here.
            const size_t parameters = setter->params.size();
            if (type == "Collection") {
                // One value per parameter of the setter; elements described in the same order.
                EXPECT_EQ(prop["value"].size(), parameters);
                for (size_t i = 0; i < prop["data"].size(); ++i) {
                    const OrderedJson& element = prop["data"][i];
                    EXPECT_EQ(Keys(element), std::vector<std::string>({"title", "name", "type", "value"}));
                    // The default is held twice in the template, in the list of values and in each
                    // element's description, and the two must not drift apart.
                    EXPECT_EQ(element["value"], prop["value"][i]);
                }
            } else if (type == "Array") {
                // A setter with one array parameter gets the array; another gets the elements.
                if (!(parameters == 1 && setter->params == "a")) {
                    // With setter codes "ii" the array must hold two values. A setter with the
                    // single code "a" takes an array of any length, so nothing is counted for it.
                    EXPECT_EQ(prop["value"].size(), parameters);
                }
            } else {
                EXPECT_EQ(parameters, 1u);
            }
            if (type == "Combo") {
                // The default must itself be one of the choices; a count of 0 reads as false.
                EXPECT_TRUE(std::count(prop["data"].begin(), prop["data"].end(), prop["value"]));
            }
        }
    }
}

// ---- the replay ----

// A value other than the template default, of the property's kind.
CORVValue Changed(const OrderedJson& prop) {
    const std::string type = prop["type"];
    const OrderedJson& value = prop["value"];
    // Keeps the kind of the value, so that the changed one still suits its setter.
    auto element = [](const OrderedJson& v) {
        // The added characters are a single quote, a double quote, a backslash and an x. They make
        // the text differ even from an empty default, and they would break the script in the page
        // if the replay did not escape them.
        if (v.is_string()) return CORVValue((v.get<std::string>() + "'\"\\x").c_str());
        // Integers must be asked for first, since is_number is true for them too and would turn a
        // 4 into a double 5.
        if (v.is_number_integer()) return CORVValue(v.get<int>() + 1);
        if (v.is_number()) return CORVValue(v.get<double>() + 1);
        return CORVValue(!v.get<bool>());
    };
    // Changed element by element, so the number of values still fits the setter's parameters: [30,
    // 20] becomes [31, 21].
    if (type == "Collection" || type == "Array") {
        ORV::ORVArray items;
        for (const OrderedJson& v : value) items.push_back(element(v));
        // An empty default has no element to change, so one is added to make the array differ from
        // it.
        if (items.empty()) items.push_back(CORVValue("x"));
        return CORVValue(items);
    }
    if (type == "Combo") {
        // Takes the first choice that is not the default, to stay within the values the property
        // offers. A list without another choice falls through to the plain change below.
        for (const OrderedJson& choice : prop["data"])
            if (choice != value) return CORVValue(choice.get<std::string>().c_str());
    }
    return element(value);
}

class WebClassReplayTest : public WebTest {};

// Every property set to another value before creation gives one line in the replay, in template
// order, and the replay runs in the page: each setter reaches the page object once.
TEST_F(WebClassReplayTest, EveryChangedPropertyIsReplayedOnceInTemplateOrder) {
    SetWEQCtrlImagePath("D:/img");
    const ORV::ORVJSObject web = AddWebWindow();
    const int id = IdOf(web);
    for (const WebClass& row : WidgetClasses()) {
        SCOPED_TRACE(row.name);
        const OrderedJson tmpl = OrderedJson::parse(webtest::TemplateFile(row).substr(3));
        // The control is built, given its properties and only then completed. The order matters: a
        // value has to be in place before creation to become part of the replay.
        const ORV::ORVJSObject control = Build(web, row.TypeName().c_str(), row.name);
        std::vector<std::string> setters;
        for (const auto& [key, prop] : tmpl["Control"]["Props"].items()) {
            SetProp(control, key.c_str(), Changed(prop));
            // Collected as a list and not a set, so order and repeats count: two properties with
            // the same setter must give two lines.
            setters.push_back(prop["setFun"]);
        }
        Complete(control);
        const std::string element = ElementOf(control);
        const auto added = ElementNamed(IdOf(web), element);
        ASSERT_TRUE(added);
        std::vector<std::string> replayed;
        // Captures the method name: "    WEQButton1.SetIconSize(30,20);" gives "SetIconSize". The
        // whole line has to match, with its four blanks and the semicolon.
        const std::regex line("    " + element + "\\.(\\w+)\\(.*\\);");
        std::istringstream lines(added->propsScript);
        for (std::string text; std::getline(lines, text);) {
            std::smatch match;
            // Besides calls, the only lines accepted are those that build the array argument in
            // front of a call; they are not counted as replayed setters.
            if (std::regex_match(text, match, line)) replayed.push_back(match[1]);
            else EXPECT_TRUE(text.starts_with("    var arr = [];") || text.starts_with("    arr.push(")) << text;
        }
        EXPECT_EQ(replayed, setters);
        // The script's text was checked above; this asks the page what it really received, so a
        // line that reads well but fails to run shows up as a missing call.
        std::vector<std::string> received;
        for (const webtest::PageCall& call : Calls(id, element)) received.push_back(call.method);
        EXPECT_EQ(received, setters);
    }
    // All classes share the one window, so a single look at the end covers every replay.
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
}

TEST_F(WebClassReplayTest, DefaultsReplayNothing) {
    const ORV::ORVJSObject web = AddWebWindow();
    for (const WebClass& row : WidgetClasses()) {
        const ORV::ORVJSObject control = Add(row.TypeName().c_str(), row.name, web);
        const auto added = ElementNamed(IdOf(web), ElementOf(control));
        ASSERT_TRUE(added) << row.name;
        // Creation still passes a replay script when nothing was changed; it is present but empty.
        EXPECT_TRUE(added->hasPropsScript) << row.name;
        EXPECT_EQ(added->propsScript, "") << row.name;
    }
}

CORVValue ArrayOf(std::initializer_list<CORVValue> values) {
    ORV::ORVArray array;
    for (const CORVValue& value : values) array.push_back(value);
    return CORVValue(array);
}

struct ReplayCase {
    const char* type;
    // Property names with their values, which may be of different kinds, set in this order before
    // the control is completed.
    std::vector<std::pair<const char*, CORVValue>> properties;
    const char* replay;
};

TEST_F(WebClassReplayTest, ExactReplays) {
    SetWEQCtrlImagePath("D:/img");
    const ORV::ORVJSObject web = AddWebWindow();
    // Elements are numbered by type within the window, so the second EquiqTable case is
    // WEQEquiqTable2. Image values lose the part from ";" on, get "/" for "\\" and the folder in
    // front: "X\\images\\b.png;1" becomes 'D:/img/X/images/b.png'.
    const ReplayCase cases[] = {
        {"ORVWEQButton",
         {{"NorBgImage", CORVValue("X\\images\\b.png;1")}, {"IconSize", ArrayOf({CORVValue(30), CORVValue(20)})}},
         "    WEQButton1.SetNorBgImage('D:/img/X/images/b.png');\n    WEQButton1.SetIconSize(30,20);\n"},
        {"ORVWEQEquiqTable",
         {{"NewValue", ArrayOf({CORVValue("1"), CORVValue("n"), CORVValue("c"), CORVValue("p"), CORVValue(5)})}},
         "    WEQEquiqTable1.AddNewLine('1','n','c','p',5);\n"},
        {"ORVWEQLabelCarousel",
         {{"ItemArrData", CORVValue(webtest::Texts({"西藏", "it's"}))}},
         "    var arr = [];\n    arr.push('西藏');\n    arr.push('it\\'s');\n"
         "    WEQLabelCarousel1.SetItemArrData(arr);\n"},
        {"ORVWEQCustomList",
         {{"test", CORVValue(3)}},
         "    WEQCustomList1.test(3);\n"},
        {"ORVWEQEquiqTable", {{"Index", CORVValue(4)}}, "    WEQEquiqTable2.DeleteByIndex(4);\n"},
        {"ORVWEQProgressBar",
         {{"ScaleMarkLength", CORVValue(7)},
          {"IconImage", CORVValue("X\\images\\b.png;0 0 0 0")},
          {"ValueRange", ArrayOf({CORVValue(10), CORVValue(300)})}},
         "    WEQProgressBar1.SetScaleMarkLength(7);\n    WEQProgressBar1.SetIconImage('D:/img/X/images/b.png');\n"
         "    WEQProgressBar1.SetValueRange(10,300);\n"},
        {"ORVWEQRightProgressBarHalf",
         {{"Radius", CORVValue("90%")}, {"StartAngle", ArrayOf({CORVValue(90), CORVValue(45)})}},
         "    WEQRightProgressBarHalf1.SetRadius('90%');\n    WEQRightProgressBarHalf1.SetStartAndEndAngle(90,45);\n"},
        {"ORVWEQTable", {{"ImageAlign", CORVValue("right")}, {"BgImage", CORVValue("images/a.png")}},
         "    WEQTable1.SetImageAlign('right');\n    WEQTable1.SetBgImage('D:/img/images/a.png');\n"},
        {"ORVWEQNumericalLCD", {{"HorAlign", CORVValue("left")}, {"ShowBgText", CORVValue(false)}},
         "    WEQNumericalLCD1.SetTextHorAlign('left');\n    WEQNumericalLCD1.ShowBgText(false);\n"},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.replay);
        // The cases can share the control name "c" because the element name comes from the type
        // and its number.
        const ORV::ORVJSObject control = Build(web, c.type, "c");
        for (const auto& [name, value] : c.properties) SetProp(control, name, value);
        Complete(control);
        EXPECT_EQ(ElementNamed(IdOf(web), ElementOf(control))->propsScript, c.replay);
    }
    EXPECT_EQ(weq::inspect::Window(IdOf(web)).errors, std::vector<std::string>());
}

}  // namespace
