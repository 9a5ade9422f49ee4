// Reading control templates: value kinds, key order, duplicate keys, bodies, references, errors;
// objects and templates of many members, and the merge of templates.
#include <gtest/gtest.h>

#include <cstdio>

#include "Control.h"
#include "DecimalCommaLocale.h"
#include "JsonReader.h"
#include "Skin.h"
#include "Template.h"
#include "orv/Platform.h"

namespace {

using orvengine::ParseTemplate;

std::unique_ptr<orvengine::ControlTemplate> Parse(const std::string& text, std::string* error = nullptr) {
    return ParseTemplate("T", text, "t.json", error);
}

TEST(TemplateReaderTest, PropertiesKeepTheirOrderAndKinds) {
    auto tmpl = Parse(R"({"type": "T", "Control": {"Props": {
        "z": {"type": "Number", "value": 3},
        "a": {"type": "Float", "value": 2},
        "m": {"type": "Bool", "value": true},
        "s": {"type": "String", "value": 12},
        "i": {"type": "ImageProp", "value": "a.png;1 1 1 1"},
        "c": {"type": "Collection", "value": ["x", 1]}}}})");
    ASSERT_TRUE(tmpl);
    const char* order[] = {"z", "a", "m", "s", "i", "c"};
    ASSERT_EQ(tmpl->properties.size(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(tmpl->properties[i]->name, order[i]);
    EXPECT_EQ(tmpl->properties[0]->defaultValue.GetDataType(), CORVValue::DT_INT);
    EXPECT_EQ(tmpl->properties[1]->defaultValue.GetDataType(), CORVValue::DT_DOUBLE);  // an integer given to a float
    EXPECT_EQ(tmpl->properties[2]->defaultValue.GetDataType(), CORVValue::DT_BOOL);
    EXPECT_EQ(tmpl->properties[3]->defaultValue.AsString().ToStdString(), "12");      // a number given to a text
    EXPECT_EQ(tmpl->properties[4]->defaultValue.GetDataType(), CORVValue::DT_IMAGEPATH);
    ASSERT_NE(tmpl->properties[5]->defaultValue.AsArray(), nullptr);
    EXPECT_TRUE(tmpl->properties[5]->defaultValue.AsArray()->IsCollection());
}

TEST(TemplateReaderTest, DataTypeCodes) {
    struct Case {
        const char* type;
        int code;
    } cases[] = {{"Bool", 1},   {"Boolean", 1},   {"String", 2},    {"string", 8}, {"Color", 8},      {"Combo", 8},
                 {"TextStyle", 8}, {"ImageProp", 14}, {"Number", 3}, {"number", 3}, {"int", 4},     {"Int", 5},
                 {"NumberF", 6}, {"Float", 6},    {"Double", 7},    {"Array", 10}, {"Collection", 10}};
    for (const Case& c : cases) EXPECT_EQ(orvengine::DataTypeOf(c.type), c.code) << c.type;
}

TEST(TemplateReaderTest, LaterDuplicateKeyWinsAtTheFirstPlace) {
    auto tmpl = Parse(R"({"Control": {"Props": {"a": {"type": "Number", "value": 1}, "b": {"type": "Number", "value": 2},
                                                 "a": {"type": "Number", "value": 9}}}})");
    ASSERT_TRUE(tmpl);
    ASSERT_EQ(tmpl->properties.size(), 2u);
    EXPECT_EQ(tmpl->properties[0]->name, "a");
    EXPECT_EQ(tmpl->properties[0]->defaultValue.AsInt(), 9);
}

// The engine's reader builds what the library's own parse builds: members in their order, the
// last of duplicate keys at the place of the first at every depth, every kind of value, objects
// of many members and objects inside arrays.
TEST(TemplateReaderTest, DocumentsReadAsTheLibraryReadsThem) {
    std::string many = "{";
    for (int i = 0; i < 300; ++i) many += (i ? ",\"k" : "\"k") + std::to_string(i % 250) + "\": {\"v\": [" + std::to_string(i) + "]}";
    many += "}";
    const std::string cases[] = {
        R"({"b": 1, "a": {"y": [1, {"q": null, "p": true}], "x": "t"}, "b": {"z": -2, "z": 3.5}, "c": []})",
        R"([{"a": 1, "a": {"b": 2}}, [], {}, "s", 18446744073709551615, -9223372036854775808, 1e300])",
        R"("text")",
        R"({"a": {"a": {"a": {"b": 1, "a": 2}}}, "a": {"c": [{"d": 1}, {"d": 2, "d": 3}]}})",
        many,
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        orvengine::Json read;
        orvengine::JsonProblem problem;
        ASSERT_TRUE(orvengine::ReadJson(text, read, problem)) << problem.reason;
        const orvengine::Json expected = orvengine::Json::parse(text);
        EXPECT_EQ(read.dump(), expected.dump());
    }
}

// Large inputs: the sanitizer tree (unoptimised and instrumented, some thirty times slower) reads
// a quarter as many members, still far more than a search from the start of each object could
// get through in the test's time.
constexpr int kLargeShrink = ORV_SANITIZER_TREE ? 4 : 1;

// Members "<prefix>0" to "<prefix>count-1" with their numbers as values, then every third of them
// again with its number negated: as JSON text (written), and as the object they read as, with the
// last value at the place of the first (read).
struct ManyMembers {
    ManyMembers(const char* prefix, int count) {
        char member[64];
        for (int i = 0; i < count; ++i) {
            written.append(member, std::snprintf(member, sizeof member, "%s\"%s%d\":%d", i ? "," : "", prefix, i, i));
            read.append(member, std::snprintf(member, sizeof member, "%s\"%s%d\":%d", i ? "," : "", prefix, i, i % 3 ? i : -i));
        }
        for (int i = 0; i < count; i += 3)
            written.append(member, std::snprintf(member, sizeof member, ",\"%s%d\":%d", prefix, i, -i));
    }
    std::string written, read;
};

// Objects of very many members, at more than one level, keep the rule for duplicate keys (their
// keys are found through an index once an object grows past a few members).
TEST(TemplateReaderTest, ObjectsOfManyMembersKeepTheRuleForDuplicates) {
    const ManyMembers inner("i", 30000 / kLargeShrink), outer("k", 200000 / kLargeShrink), later("j", 20);
    const std::string text = "{\"inner\": {" + inner.written + "}, " + outer.written + ", \"inner\": {" + later.written + "}}";
    orvengine::Json read;
    orvengine::JsonProblem problem;
    ASSERT_TRUE(orvengine::ReadJson(text, read, problem)) << problem.reason;
    EXPECT_EQ(read.dump(), "{\"inner\":{" + later.read + "}," + outer.read + "}");
    // The object that the later "inner" replaced was read by the same rule.
    ASSERT_TRUE(orvengine::ReadJson("{" + inner.written + "}", read, problem)) << problem.reason;
    EXPECT_EQ(read.dump(), "{" + inner.read + "}");
}

// A template of very many properties: each in its place with its last value, found by name in
// the template and in a control built from it, its clone, and among as many properties set by
// name besides.
TEST(TemplateReaderTest, TemplatesOfManyPropertiesAreReadAndFound) {
    constexpr int kCount = 10000;
    std::string props;
    for (int i = 0; i < kCount; ++i)
        props += (i ? ",\"p" : "\"p") + std::to_string(i) + "\": {\"type\": \"Number\", \"value\": " + std::to_string(i) + "}";
    for (int i = 0; i < kCount; i += 7) props += ",\"p" + std::to_string(i) + "\": {\"type\": \"Number\", \"value\": -1}";
    auto tmpl = Parse("{\"Control\": {\"Props\": {" + props + "}}}");
    ASSERT_TRUE(tmpl);
    ASSERT_EQ(tmpl->properties.size(), size_t(kCount));
    for (int i = 0; i < kCount; ++i) {
        const std::string name = "p" + std::to_string(i);
        ASSERT_EQ(tmpl->properties[i]->name, name);
        ASSERT_EQ(tmpl->properties[i]->defaultValue.AsInt(), i % 7 ? i : -1) << name;
        ASSERT_EQ(tmpl->Find(name), tmpl->properties[i].get()) << name;
    }
    EXPECT_EQ(tmpl->Find("p10000"), nullptr);

    orvengine::SkinWindow window;
    window.root = orvengine::CreateControl(nullptr, "Form", "form", nullptr, nullptr);
    window.root->window = &window;
    orvengine::Control* control = orvengine::CreateControl(nullptr, "T", "t", window.root, nullptr);
    orvengine::BuildFromTemplate(control, *tmpl);
    for (int i = 0; i < kCount; ++i) control->SetProperty("extra" + std::to_string(i), CORVValue(i));
    orvengine::Control* clone = orvengine::CloneControl(control, window.root, "clone", false);
    for (orvengine::Control* built : {control, clone}) {
        ASSERT_EQ(built->properties.size(), size_t(2 * kCount));
        for (int i = 0; i < kCount; ++i) {
            const orvengine::Property* own = built->FindProperty("p" + std::to_string(i));
            ASSERT_TRUE(own && own->def == tmpl->properties[i].get()) << i;
            const orvengine::Property* extra = built->FindProperty("extra" + std::to_string(i));
            ASSERT_TRUE(extra && !extra->def && extra->value.AsInt() == i) << i;
        }
        EXPECT_EQ(built->FindProperty("extra" + std::to_string(kCount)), nullptr);
    }
}

// Merging: a member of both that is an object in both is merged, any other takes the later
// value at its place, the rest are added at the end in their order; with very many members.
TEST(TemplateReaderTest, MergesOfManyMembersKeepPlacesAndAddTheRest) {
    constexpr int kBase = 20000 / kLargeShrink, kFurther = 30000 / kLargeShrink;
    auto prop = [](int i, int value) {
        return "\"p" + std::to_string(i) + "\":{\"type\":\"Number\",\"value\":" + std::to_string(value) + "}";
    };
    std::string base, further, merged;
    for (int i = 0; i < kBase; ++i) base += (i ? "," : "") + prop(i, i);
    // Every even property again (its value merged in), the odd ones of the base replaced by
    // numbers, and new ones.
    for (int i = 0; i < kFurther; ++i) {
        const std::string name = "\"p" + std::to_string(i) + "\":";
        const bool replaced = i < kBase && i % 2;
        const std::string member = replaced ? name + std::to_string(i) : name + "{\"value\":" + std::to_string(-i) + "}";
        further += (i ? "," : "") + member;
        merged += (i ? "," : "") + (i < kBase && !replaced ? prop(i, -i) : member);  // new ones bring only theirs
    }
    const ORV::StrWrapper result = ORV::MergeJson(ORV::StrWrapper("{\"type\":\"T\",\"Control\":{\"Props\":{" + base + "}}}"),
                                                  ORV::StrWrapper("{\"Control\":{\"Props\":{" + further + "}},\"more\":1}"));
    EXPECT_EQ(result.ToStdString(), "{\"type\":\"T\",\"Control\":{\"Props\":{" + merged + "}},\"more\":1}");
}

TEST(TemplateReaderTest, ModesGiveTheBodyAndValueStatesAreRead) {
    auto tmpl = Parse(R"({"Modes": {"Classic": {"ValueState": {"DefaultValue": 0, "Open": 7}, "DefaultValueState": "7",
                                              "Props": {}}}})");
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->valueStates.at("Open"), 7);
    EXPECT_EQ(tmpl->defaultValueState, "Open");  // given by its number
}

TEST(TemplateReaderTest, ReferencesAreWholeValuesOnly) {
    struct Case {
        const char* json;
        const char* name;
    } cases[] = {{"\"#bDraw#\"", "bDraw"}, {"\"#a#b#\"", ""}, {"\"x#a#\"", ""}, {"\"##\"", ""}, {"\"#\"", ""},
                 {"5", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(orvengine::ReferencedProperty(orvengine::Json::parse(c.json)), c.name) << c.json;
}

TEST(TemplateReaderTest, MalformedTemplatesAreReportedWithLineAndReason) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{\n \"Control\": {\n  \"Props\": {,}\n }\n}", "t.json: line 3"},
        {"[1]", "not a JSON object"},
        {"{\"type\": \"T\"}", "neither \"Control\" nor \"Modes\""},
        {"", "line 1"},
        {"\xEF\xBB\xBF{}", "t.json"},  // a byte-order mark is the plug-in's to remove
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

// Text nested depth levels deep: arrays, with a value in the innermost one.
std::string Nested(int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

// Extreme input is a malformed template like any other: reported with its place, never a crash.
TEST(TemplateReaderTest, ExtremeInputIsReportedWithItsPlace) {
    const std::string deepValue = R"({"Control": {"Props": {"a": {"type": "Array", "value": )" + Nested(100000) + "}}}}";
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        // Numbers beyond the range of doubles.
        {R"({"Control": {"Props": {"a": {"type": "Double", "value": 1e999}}}})", "line 1, column 57: "},
        {"{\n \"Control\": {\"index\": -1e999}}", "line 2, column 23: "},
        // Value-state numbers that no int holds, in the body and in an area's own states.
        {"{\"Control\": {\"ValueState\": {\"DefaultValue\": 0,\n  \"Big\": 1e300}}}",
         "t.json: line 2, column 10: the value state \"Big\" is 1e+300"},
        {R"({"Control": {"ValueState": {"Over": 2147483648}}})", "column 37: the value state \"Over\""},
        {R"({"Control": {"ValueState": {"Under": -2147483649}}})", "the value state \"Under\""},
        {R"({"Control": {"ValueState": {"Half": 1.5}}})", "the value state \"Half\""},
        {R"({"Modes": {"Classic": {"Area": {"A": {"info": {"child": {"B": {"ValueState": {"X": 1e300}}}}}}}}})",
         "column 84: the value state \"X\""},
        // A later duplicate is the value that counts, and the place reported.
        {R"({"Control": {"ValueState": {"D": 1, "D": 5e9}}})", "column 42: the value state \"D\""},
        // Nesting past the limit, wherever it is: the bracket that goes past it is reported.
        {Nested(20000), "line 1, column 257: arrays and objects nested deeper than 256 levels"},
        {deepValue, "nested deeper than 256 levels"},
        // Neither body: the root object's place.
        {"\n  {\"type\": \"T\"}", "t.json: line 2, column 3: the template has neither"},
        // Text that is not UTF-8.
        {"{\"Control\": {\"tooltip\": \"\xC3\x28\"}}", "t.json: line 1, column 27: "},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, &error)) << c.text.substr(0, 80);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(TemplateReaderTest, NumbersThatFitAreRead) {
    auto tmpl = Parse(R"({"Control": {"ValueState": {"Low": -2147483648, "High": 2147483647, "Whole": 3.0},
        "Area": {"A": {"ValueState": {"Own": 9}}},
        "Props": {"d": {"type": "Double", "value": 1e308}, "n": {"type": "Number", "value": 1e300},
                  "deep": {"type": "Array", "value": )" + Nested(250) + "}}}}");
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->valueStates.at("Low"), -2147483648);
    EXPECT_EQ(tmpl->valueStates.at("High"), 2147483647);
    EXPECT_EQ(tmpl->valueStates.at("Whole"), 3);
    EXPECT_EQ(tmpl->Find("d")->defaultValue.AsDouble(), 1e308);
    EXPECT_EQ(tmpl->Find("n")->defaultValue.AsInt(), 2147483647);  // an integer property holds it clamped
    EXPECT_NE(tmpl->Find("deep")->defaultValue.AsArray(), nullptr);
}

}  // namespace

namespace {

// Numbers of templates and of skin texts are read the same in every locale (GTK sets the
// process's locale from the user's).
TEST(TemplateReaderTest, NumbersReadTheSameInADecimalCommaLocale) {
    ORV_IN_DECIMAL_COMMA_LOCALE(locale);
    auto tmpl = Parse(R"({"Control": {"Props": {
        "f": {"type": "Float", "value": 0.5},
        "t": {"type": "Double", "value": "0.5"},
        "e": {"type": "Double", "value": -2.5e-1}}}})");
    ASSERT_TRUE(tmpl);
    ASSERT_EQ(tmpl->properties.size(), 3u);
    EXPECT_EQ(tmpl->properties[0]->defaultValue.AsDouble(), 0.5);
    EXPECT_EQ(tmpl->properties[1]->defaultValue.AsDouble(), 0.5);
    EXPECT_EQ(tmpl->properties[2]->defaultValue.AsDouble(), -0.25);
    // A skin's values arrive as text and are read as numbers where a number is asked for.
    EXPECT_EQ(CORVValue("0.5").AsDouble(), 0.5);
    EXPECT_EQ(CORVValue(" +1.25").AsDouble(), 1.25);
}

}  // namespace
