// The thirteen line and bar charts as the engine meets them: their registry entries and their
// templates, read as written (key order kept, a repeated key kept each time) and compared with
// the method tables of LineBarTables.h.
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "LineBarTables.h"
#include "WebClassHarness.h"
#include "orv/PlugInContract.h"
#include "orv/TextConversion.h"
#include "win/Module.h"

namespace {

using linebar::Classes;
using webtest::WebClass;
using Json = nlohmann::json;

// ---- an order-keeping reader that keeps repeated keys ----

struct Member;

// One value of a template. A leaf keeps its value in scalar with both flags false; a container
// sets one flag and leaves scalar null. Each copy of a repeated key gets its own entry in members,
// which a Json object could not hold.
struct Node {
    Json scalar;  // a number, text, boolean or null
    bool isArray = false, isObject = false;
    std::vector<Node> items;      // an array's elements
    std::vector<Member> members;  // an object's members in file order

    // A repeated key is listed once for each copy, so one comparison with an expected list checks
    // names, order and extras together. Leaves and arrays give an empty list.
    std::vector<std::string> Keys() const;
    // The first member of that key.
    const Node& operator[](const std::string& key) const;
};

// Holds a Node by value and so needs Node to be complete first. The functions that look into
// members therefore stand below this struct.
struct Member {
    std::string first;
    Node second;
};

std::vector<std::string> Node::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : members) keys.push_back(member.first);
    return keys;
}

// A missing key gives one shared empty Node instead of an exception, so a chain such as
// root["Control"]["Area"] can run through a gap and end in a null scalar. Later copies of a
// repeated key can be reached only through members.
const Node& Node::operator[](const std::string& key) const {
    for (const auto& member : members)
        if (member.first == key) return member.second;
    static const Node none;
    return none;
}

// Builds the Node tree from the parser's events: leaves go through Add, containers through Open
// and Close, and Place puts both into the tree. An event that returns false ends the parse.
class OrderKeepingReader : public nlohmann::json_sax<Json> {
public:
    Node root;
    std::string error;

    bool null() override { return Add(Node{}); }
    bool boolean(bool value) override { return Add(Node{value}); }
    bool number_integer(number_integer_t value) override { return Add(Node{value}); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Node{value}); }
    bool number_float(number_float_t value, const string_t&) override { return Add(Node{value}); }
    bool string(string_t& value) override { return Add(Node{value}); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& key) override {
        // The key arrives before its value and waits here for Place. A container is placed when it
        // opens, so the keys inside it can overwrite m_key without changing the outer member.
        m_key = key;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        // After a failed parse, root holds just the part read so far. Callers learn of the failure
        // from this text, so they have to check it before they trust the tree.
        error = std::to_string(position) + ": " + e.what();
        return false;
    }

private:
    Node* Place(Node node) {
        if (m_open.empty()) {
            root = std::move(node);
            return &root;
        }
        Node& parent = *m_open.back();
        if (parent.isObject) {
            // Appended without a search for an equal key, which is what keeps each copy of a
            // repeated one.
            parent.members.push_back({m_key, std::move(node)});
            return &parent.members.back().second;
        }
        parent.items.push_back(std::move(node));
        return &parent.items.back();
    }
    bool Add(Node node) {
        Place(std::move(node));
        return true;
    }
    // The open containers are ancestors of what is added, so their places stay put.
    bool Open(bool array) {
        Node node;
        node.isArray = array;
        node.isObject = !array;
        // The pointer leads to the node in its place in the tree, not to the local one, because
        // children are added through it. For {"a":[1]} the stack holds the root object, then also
        // the array under "a", and 1 lands in that array's items.
        m_open.push_back(Place(std::move(node)));
        return true;
    }
    bool Close() {
        m_open.pop_back();
        return true;
    }

    // The path from root to the innermost open container. The pointers own nothing and lead into
    // this reader's root, so the reader must not be copied or moved while it parses.
    std::vector<Node*> m_open;
    std::string m_key;
};

Node Read(const std::string& text, std::string* error) {
    OrderKeepingReader reader;
    // The result is not used: a failure is told through *error, which becomes an empty text on
    // success. The pointer must not be null.
    Json::sax_parse(text, &reader);
    *error = reader.error;
    return reader.root;
}

// Keys that stand more than once in one object, anywhere in the tree, as "path/key" x count.
void Repeated(const Node& node, const std::string& path, std::map<std::string, int>& out) {
    // Counts belong to one object, so a key used in both a parent and its child is no repeat. Each
    // copy of a repeated member is searched too.
    std::map<std::string, int> counts;
    for (const auto& [key, child] : node.members) {
        ++counts[key];
        Repeated(child, path + "/" + key, out);
    }
    // Three "AreaSize" members under Props give the entry "/Control/Props/AreaSize" = 3. Keys that
    // stand once are left out, so an empty map means no repeats.
    for (const auto& [key, count] : counts)
        if (count > 1) out[path + "/" + key] = count;
    for (const Node& item : node.items) Repeated(item, path + "[]", out);
}

// The parameter codes that a property's value gives its setter.
std::string CodesOf(const Node& prop) {
    // The type has to be a text: get throws on the null that a missing "type" yields.
    const std::string type = prop["type"].scalar.get<std::string>();
    if (type == "Number" || type == "NumberF") return "i";
    if (type == "Float") return "d";
    if (type == "Boolean") return "b";
    if (type == "String" || type == "Color") return "s";
    if (type == "ImageProp") return "p";
    if (type == "Array") return "a";
    // A Combo names no type for its choices, so the default decides: true gives "b", "cross" gives
    // "s".
    if (type == "Combo") return prop["value"].scalar.is_boolean() ? "b" : "s";
    if (type == "Collection") {
        // The elements are the setter's parameters in order: String, String, Number, String give
        // "ssis".
        std::string codes;
        for (const Node& element : prop["data"].items) codes += CodesOf(element);
        return codes;
    }
    return "?" + type;
}

// Serves the root layout and the background's layout alike. Position i matches position i of
// rootValues and areaValues, so the three lists have to change together.
const std::vector<std::string> kRootLayout{"horAlign", "verAlign", "horValue", "verValue",
                                           "horSpaceType", "verSpaceType", "widthValue", "heightValue"};

TEST(WebLineBarTemplateTest, FilesAreUtf8WithAMarkCrLfAndTwoSpaceIndentation) {
    for (const WebClass& spec : Classes()) {
        const std::string text = webtest::TemplateFile(spec);
        ASSERT_FALSE(text.empty()) << spec.name;
        EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << spec.name;
        size_t lines = 0;
        for (size_t at = 3; at < text.size();) {
            const size_t end = text.find('\n', at);
            // The test has to stop here: with end at npos, end + 1 wraps round to 0 and the loop
            // would start again at the top of the file.
            ASSERT_NE(end, std::string::npos) << spec.name << ": the last line has no line break";
            // Makes sure that text[end - 1] belongs to this line and not to the one before. A line
            // of just CR LF passes, with end = at + 1.
            ASSERT_GT(end, at) << spec.name;
            EXPECT_EQ(text[end - 1], '\r') << spec.name << ": a bare line feed at " << end;
            const size_t indent = text.find_first_not_of(' ', at) - at;
            EXPECT_EQ(indent % 2, 0u) << spec.name << " line " << lines + 1;
            at = end + 1;
            ++lines;
        }
        EXPECT_GT(lines, 40u) << spec.name;
    }
}

TEST(WebLineBarTemplateTest, RootLayoutControlAndBackgroundArea) {
    for (const WebClass& spec : Classes()) {
        std::string error;
        const Node root = Read(webtest::TemplateFile(spec).substr(3), &error);
        ASSERT_EQ(error, "") << spec.name;
        EXPECT_EQ(root.Keys(), (std::vector<std::string>{"type", "layout", "Control"})) << spec.name;
        EXPECT_EQ(root["type"].scalar, spec.BrowserType());
        const Node& layout = root["layout"];
        EXPECT_EQ(layout.Keys(), kRootLayout) << spec.name;
        // Json compares numbers by value whatever their kind, so a parsed unsigned 0 equals the
        // int 0 here, while a text "0" would not.
        const Json rootValues[] = {"left", "top", 0, 0, "fastness", "fastness", 400, 400};
        for (size_t i = 0; i < layout.members.size() && i < 8; ++i)
            EXPECT_EQ(layout.members[i].second.scalar, rootValues[i]) << spec.name << " " << kRootLayout[i];

        const Node& control = root["Control"];
        EXPECT_EQ(control.Keys(), (std::vector<std::string>{"index", "ValueState", "Props", "Area"})) << spec.name;
        EXPECT_EQ(control["index"].scalar, 0);
        EXPECT_EQ(control["ValueState"].Keys(), std::vector<std::string>{"DefaultValue"});
        EXPECT_EQ(control["ValueState"]["DefaultValue"].scalar, 0);

        const Node& area = control["Area"];
        EXPECT_EQ(area.Keys(), std::vector<std::string>{"Background"}) << spec.name;
        EXPECT_EQ(area["Background"].Keys(), std::vector<std::string>{"info"}) << spec.name;
        const Node& info = area["Background"]["info"];
        EXPECT_EQ(info.Keys(), (std::vector<std::string>{"visible", "index", "drawColor", "layout", "events"}))
            << spec.name;
        EXPECT_EQ(info["visible"].scalar, true);
        EXPECT_EQ(info["index"].scalar, 0);
        EXPECT_EQ(info["drawColor"].scalar, "false");  // a text, not a boolean
        EXPECT_EQ(info["layout"].Keys(), kRootLayout);
        const Json areaValues[] = {"left", "top", 0, 0, "rightWidth", "bottomHeight", 0, 0};
        for (size_t i = 0; i < info["layout"].members.size() && i < 8; ++i)
            EXPECT_EQ(info["layout"].members[i].second.scalar, areaValues[i]) << spec.name << " " << kRootLayout[i];
        EXPECT_EQ(info["events"].Keys(), std::vector<std::string>{"resize"});
        EXPECT_EQ(info["events"]["resize"].scalar, "OnBgResized");
    }
}

TEST(WebLineBarTemplateTest, PropertiesFitTheirSetters) {
    for (const WebClass& spec : Classes()) {
        std::string error;
        const Node root = Read(webtest::TemplateFile(spec).substr(3), &error);
        ASSERT_EQ(error, "") << spec.name;
        const Node& props = root["Control"]["Props"];
        // Each entry in the file counts, copies of a repeated key included, although the engine
        // keeps one property for each key.
        EXPECT_EQ(static_cast<int>(props.members.size()), spec.propertyCount) << spec.name;
        // Walks the members instead of looking keys up: a lookup would find the first "AreaSize"
        // three times and leave the other two unchecked.
        for (const auto& [key, prop] : props.members) {
            const std::string where = std::string(spec.name) + "." + key;
            const std::string type = prop["type"].scalar.get<std::string>();
            const bool hasData = type == "Combo" || type == "Collection";
            std::vector<std::string> keys{"title", "type", "value", "setFun"};
            if (hasData) keys.insert(keys.begin() + 3, "data");
            EXPECT_EQ(prop.Keys(), keys) << where;
            EXPECT_TRUE(prop["title"].scalar.is_string()) << where;

            const std::string setter = prop["setFun"].scalar.get<std::string>();
            const webtest::MethodCase* method = spec.Find(setter);
            ASSERT_NE(method, nullptr) << where << ": " << setter << " is no method of the class";
            EXPECT_FALSE(method->Waits()) << where;
            const std::string codes = CodesOf(prop);
            // The title picks one of the three "AreaSize" entries, which share their key. Its
            // values end one "s" short of the setter's parameters; each other entry has to match
            // in full.
            if (std::string(spec.name) == "LineConsumption" && prop["title"].scalar == "增加区域范围") {
                // Four values for the five parameters of SetAddAreaSize, as given.
                EXPECT_EQ(setter, "SetAddAreaSize");
                EXPECT_EQ(codes, "ssis");
                EXPECT_EQ(method->params, "ssiss");
            } else {
                EXPECT_EQ(codes, method->params) << where << " -> " << setter;
            }
            if (type == "Collection") {
                EXPECT_TRUE(prop["value"].isArray) << where;
                // Has to hold before the loop, which indexes both lists with the same i. The
                // defaults stand twice in the file, in "value" and in the elements of "data", and
                // must agree.
                ASSERT_EQ(prop["value"].items.size(), prop["data"].items.size()) << where;
                for (size_t i = 0; i < prop["data"].items.size(); ++i) {
                    const Node& element = prop["data"].items[i];
                    EXPECT_EQ(element.Keys(), (std::vector<std::string>{"title", "name", "type", "value"})) << where;
                    EXPECT_EQ(element["value"].scalar, prop["value"].items[i].scalar) << where << " element " << i;
                }
            }
            if (type == "Combo") {
                bool offered = false;
                // Choices are bare values, not objects, and kinds matter: a text "true" would not
                // match a boolean true.
                for (const Node& choice : prop["data"].items) offered = offered || choice.scalar == prop["value"].scalar;
                EXPECT_TRUE(offered) << where << ": the default is no choice";
            }
        }
    }
}

// Only LineConsumption's "AreaSize" (three times) and StackedBarChart's "BarColor" (twice) repeat.
TEST(WebLineBarTemplateTest, OnlyTheTwoGivenKeysRepeat) {
    std::map<std::string, std::map<std::string, int>> repeated;
    for (const WebClass& spec : Classes()) {
        std::string error;
        const Node root = Read(webtest::TemplateFile(spec).substr(3), &error);
        std::map<std::string, int> found;
        Repeated(root, "", found);
        // Classes without repeats add nothing, so the one comparison below also shows that no
        // other class has any.
        if (!found.empty()) repeated[spec.name] = found;
    }
    EXPECT_EQ(repeated, (std::map<std::string, std::map<std::string, int>>{
                            {"LineConsumption", {{"/Control/Props/AreaSize", 3}}},
                            {"StackedBarChart", {{"/Control/Props/BarColor", 2}}},
                        }));
}

// Texts as written: misspellings, colour case, bare booleans and the second "AreaSize".
TEST(WebLineBarTemplateTest, ValuesAreKeptAsGiven) {
    std::map<std::string, Node> roots;
    for (const WebClass& spec : Classes()) {
        std::string error;
        roots[spec.name] = Read(webtest::TemplateFile(spec).substr(3), &error);
    }
    // The written return type matters: with plain auto the lambda would return a copy of the Node,
    // and the reference second below would point into a temporary that is already gone.
    auto props = [&](const char* control) -> const Node& { return roots[control]["Control"]["Props"]; };
    EXPECT_EQ(props("LineCategory")["ToolTipBgColor"]["value"].scalar, "0xFF6F6F6F");
    EXPECT_EQ(props("LineCategory")["AxisTickColor"]["value"].scalar, "0xff000000");
    EXPECT_EQ(props("LineCategory")["AlignWithLabel"]["value"].scalar, true);
    EXPECT_EQ(props("LineCategory")["AlignWithLabel"]["data"].items.at(1).scalar, false);
    EXPECT_EQ(props("LineCategory")["LineTpye"]["setFun"].scalar, "SetLineTpye");
    EXPECT_EQ(props("LineCategory")["yAxisTextSize"]["setFun"].scalar, "SetyAxisSize");
    EXPECT_EQ(props("LineDouble")["AxisPointerStyle"]["value"].scalar, "cross");
    EXPECT_EQ(props("BarYears")["IconShap"]["setFun"].scalar, "SetIconShap");
    EXPECT_EQ(props("BarYears")["ColumData"]["data"].items.at(2)["type"].scalar, "Float");
    EXPECT_EQ(props("BarYears")["ColumData"]["value"].items.at(2).scalar, 43.3);
    EXPECT_EQ(props("HistogramAndBrokenLine")["DataZommRange"]["setFun"].scalar, "SetDataZommRange");
    EXPECT_EQ(props("HistogramAndBrokenLine")["FirstLegendIcon"]["value"].scalar,
              "image://WEQHistogramAndBrokenLine/images/rwzrljl_tuli1.png");
    EXPECT_EQ(props("CrossWiseBar")["BarBorderSize"]["type"].scalar, "NumberF");
    EXPECT_EQ(props("StackedBarChart")["YaxisCont"]["setFun"].scalar, "SetYaxisCont");
    EXPECT_EQ(props("StackedBarChart")["BarColor"]["value"].items.at(0).scalar, "0xff48A3FF");
    // Positions 7, 8 and 9 are the three entries of one key. They are taken by position, as a
    // lookup would return the one at 7 each time.
    EXPECT_EQ(props("LineConsumption").members.at(7).first, "AreaSize");
    const Node& second = props("LineConsumption").members.at(8).second;
    EXPECT_EQ(second["setFun"].scalar, "SetAddAreaSize");
    EXPECT_EQ(second["data"].items.size(), 4u);
    EXPECT_EQ(second["data"].items.at(2)["type"].scalar, "Number");
    // Declared as Number but written as a text, and kept so. LineBarTest.cpp passes "07:30" to the
    // int parameter, and the page receives 7.
    EXPECT_EQ(second["data"].items.at(2)["value"].scalar, "07:30");
    EXPECT_EQ(props("LineConsumption").members.at(9).second["setFun"].scalar, "SetVisualMap");
    EXPECT_EQ(props("LineConsumption")["XAxisValue"]["value"].items.size(), 20u);
    EXPECT_EQ(props("Histogram")["ArrDataProp"]["value"].items.at(0).scalar, 21);
    EXPECT_EQ(props("Histogram")["XLabelByProp"]["value"].items.at(11).scalar, "12");
}

// ---- the registry entries ----

class WebLineBarRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        module = win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_WEB_PLUGIN).c_str());
        // A fatal failure in SetUp keeps the test body from running, so Export is not used without
        // a module.
        ASSERT_NE(module, nullptr);
    }
    template <class Proc>
    Proc Export(const char* name) {
        // The compiler cannot check Proc against the exported function, so name and type have to
        // be paired with care at each call. A missing export gives null.
        return reinterpret_cast<Proc>(win::GetProcAddress(module, name));
    }
    win::HMODULE module = nullptr;
};

TEST_F(WebLineBarRegistryTest, EveryClassIsRegisteredWithItsFactoryFunctionsAndTemplate) {
    auto count = Export<GetControlCountProc>("GetControlCount");
    auto nameAt = Export<GetControlNameProc>("GetControlName");
    auto factory = Export<GetCtrlFactoryProc>("GetCtrlFactory");
    auto functions = Export<GetCtrlFunsProc>("GetCtrlFuns");
    auto json = Export<GetJsonDataFunsProc>("GetJsonDataFuns");
    ASSERT_TRUE(count && nameAt && factory && functions && json);
    std::set<std::string> names;
    for (uint64_t i = 0; i < count(); ++i) names.insert(nameAt(i).ToStdString());

    for (const WebClass& spec : Classes()) {
        EXPECT_TRUE(names.count(spec.TypeName())) << spec.TypeName();
        webtest::CheckRegistration(spec);
    }
}

}  // namespace
