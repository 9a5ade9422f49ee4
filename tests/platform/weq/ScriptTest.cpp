// Scripts in a window's page: results of every kind, exact text in both directions (quotes,
// backslashes, line breaks, U+2028/U+2029, Chinese, characters beyond U+FFFF), UTF-8 in every
// locale, failures, the wait flag and calls on unknown windows.
#include <clocale>
#include <string>
#include <vector>

#include "WeqTestSupport.h"
#include "win/Crt.h"

namespace {

using weqtest::ToUtf8;

class WeqScriptTest : public weqtest::WeqTest {
protected:
    void SetUp() override {
        WeqTest::SetUp();
        m_id = NewWEQWindowID();
    }

    // Runs a script with waiting and returns the result value.
    CWEQValue Result(const std::string& script) {
        WEQValue value = WEQ_Value_CreateNull();
        ExecuteJavaScript(m_id, script.c_str(), true, &value);
        return CWEQValue(value);
    }

    std::u16string TextResult(const std::string& script) {
        CWEQValue value = Result(script);
        const char16_t* text = WEQ_Value_GetWString(value.Get());
        EXPECT_NE(text, nullptr) << script;
        return text ? text : u"";
    }

    int m_id = -1;
};

// A double-quoted script literal of UTF-8 text, escaped as the system's escaper does.
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') out += "\\\\";
        else if (c == '"') out += "\\\"";
        else if (c == '\'') out += "\\'";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (text.compare(i, 3, "\xE2\x80\xA8") == 0) out += "\\u2028", i += 2;
        else if (text.compare(i, 3, "\xE2\x80\xA9") == 0) out += "\\u2029", i += 2;
        else out += c;
    }
    return out + "\"";
}

// The script text that rebuilds text unit by unit in the page.
std::string FromCharCodes(const std::u16string& text) {
    std::string script = "String.fromCharCode(";
    for (size_t i = 0; i < text.size(); ++i) script += (i ? "," : "") + std::to_string(text[i]);
    return script + ")";
}

const std::vector<std::u16string>& Texts() {
    static const std::vector<std::u16string> texts = {
        u"",
        u"plain",
        u"a\"b'c",
        u"back\\slash\\\\",
        u"line\r\nbreak\n\r",
        u"sep\u2028ara\u2029tors",
        u"中文字符",
        u"emoji \U0001F600 and \U0001F9D1\u200D\U0001F4BB",
        u"mixed \"中\\\U00010348\r\n\u2028",
    };
    return texts;
}

TEST_F(WeqScriptTest, ResultsOfEveryKind) {
    struct Case {
        const char* script;
        WEQValueType type;
        int asInt;
    };
    const Case cases[] = {
        {"null", WEQ_VALUE_NULL, 0},        {"undefined", WEQ_VALUE_NULL, 0},   {"var x = 1;", WEQ_VALUE_NULL, 0},
        {"true", WEQ_VALUE_BOOL, 1},        {"1 > 2", WEQ_VALUE_BOOL, 0},       {"6 * 7", WEQ_VALUE_INT, 42},
        {"-0", WEQ_VALUE_INT, 0},           {"-2147483648", WEQ_VALUE_INT, -2147483647 - 1},
        {"2147483648", WEQ_VALUE_DOUBLE, 2147483647},                           {"2.75", WEQ_VALUE_DOUBLE, 2},
        {"NaN", WEQ_VALUE_DOUBLE, 0},       {"'text'", WEQ_VALUE_STRING, 0},    {"[]", WEQ_VALUE_ARRAY, 0},
        {"({a: 1})", WEQ_VALUE_NULL, 0},    {"(function () {})", WEQ_VALUE_NULL, 0},
    };
    for (const Case& c : cases) {
        CWEQValue value = Result(c.script);
        EXPECT_EQ(WEQ_Value_GetType(value.Get()), c.type) << c.script;
        EXPECT_EQ(WEQ_Value_GetInt(value.Get()), c.asInt) << c.script;
    }
    CWEQValue fraction = Result("2.75");
    EXPECT_DOUBLE_EQ(WEQ_Value_GetDouble(fraction.Get()), 2.75);
}

TEST_F(WeqScriptTest, ArrayResultsKeepTheirStructure) {
    CWEQValue value = Result("[1, 'a', [true, null], 0.5, {}]");
    const WEQArray array = WEQ_Value_GetArray(value.Get());
    ASSERT_EQ(WEQ_Array_GetLength(array), 5);
    EXPECT_EQ(WEQ_Value_GetInt(WEQ_Array_GetValue(array, 0)), 1);
    EXPECT_EQ(std::u16string(WEQ_Value_GetWString(WEQ_Array_GetValue(array, 1))), u"a");
    const WEQArray inner = WEQ_Value_GetArray(WEQ_Array_GetValue(array, 2));
    ASSERT_EQ(WEQ_Array_GetLength(inner), 2);
    EXPECT_EQ(WEQ_Value_GetType(WEQ_Array_GetValue(inner, 0)), WEQ_VALUE_BOOL);
    EXPECT_EQ(WEQ_Value_GetType(WEQ_Array_GetValue(inner, 1)), WEQ_VALUE_NULL);
    EXPECT_EQ(WEQ_Value_GetType(WEQ_Array_GetValue(array, 3)), WEQ_VALUE_DOUBLE);
    EXPECT_EQ(WEQ_Value_GetType(WEQ_Array_GetValue(array, 4)), WEQ_VALUE_NULL);
    // The application's way to keep an array result: copy it, then delete the value.
    CWEQArray copy(WEQ_Array_CreateArrayByAnother(array));
    EXPECT_EQ(WEQ_Array_GetLength(copy.Get()), 5);
}

TEST_F(WeqScriptTest, PageTextArrivesUnitForUnit) {
    for (const std::u16string& text : Texts()) EXPECT_EQ(TextResult(FromCharCodes(text)), text) << ToUtf8(text);
    // Lone surrogates too: exact units, nothing replaced.
    const std::u16string lone = {u'a', char16_t(0xD83D), u'b', char16_t(0xDE00)};
    EXPECT_EQ(TextResult(FromCharCodes(lone)), lone);
}

TEST_F(WeqScriptTest, ScriptTextReachesThePageUnitForUnit) {
    for (const std::u16string& text : Texts()) {
        const std::string literal = Literal(ToUtf8(text));
        // The page sees exactly the UTF-16 units of the text...
        EXPECT_EQ(Eval(m_id, "(function (s) { var u = []; for (var i = 0; i < s.length; i++) u.push(s.charCodeAt(i));"
                             " return u.join(','); })(" + literal + ")"),
                  [&] {
                      std::string units;
                      for (size_t i = 0; i < text.size(); ++i) units += (i ? "," : "") + std::to_string(text[i]);
                      return units;
                  }())
            << ToUtf8(text);
        // ...and hands them back unchanged.
        EXPECT_EQ(TextResult(literal), text) << ToUtf8(text);
    }
    EXPECT_EQ(Eval(m_id, "'\xF0\x9F\x98\x80'.length"), "2");  // a non-BMP character is two units
}

// Scripts are UTF-8 in every locale: code-page bytes are never taken for code-page text, and a
// script in ASCII with \u escapes reads the same everywhere.
TEST_F(WeqScriptTest, ScriptsAreUtf8InEveryLocale) {
    for (const char* locale : {"C", "chs"}) {
        SCOPED_TRACE(locale);
        ASSERT_NE(win::setlocale(LC_ALL, locale), nullptr);
        EXPECT_EQ(TextResult("'\xE6\xA8\xA1\xE5\x9E\x8B'"), u"模型");
        // C4 A3 is 模 in code page 936 and well-formed UTF-8 for U+0123.
        EXPECT_EQ(TextResult("'\xC4\xA3'"), u"\u0123");
        // "中文" in code page 936 is no UTF-8: four replacement characters.
        EXPECT_EQ(TextResult("'\xD6\xD0\xCE\xC4'"), u"\uFFFD\uFFFD\uFFFD\uFFFD");
        EXPECT_EQ(TextResult("'model//\\u6a21 \\ud83d\\ude00'"), u"model//模 \U0001F600");
    }
    win::setlocale(LC_ALL, "C");
}

TEST_F(WeqScriptTest, AFailedScriptLeavesNullAndIsRecorded) {
    for (const char* script : {"this is not a script", "throw new Error('boom')", "undefinedFunction()"}) {
        WEQValue value = WEQ_Value_CreateString("previous");
        EXPECT_FALSE(ExecuteJavaScript(m_id, script, true, &value)) << script;
        EXPECT_EQ(WEQ_Value_GetType(value), WEQ_VALUE_NULL) << script;
        WEQ_Value_DeleteValue(value);
    }
    const auto errors = weq::inspect::Window(m_id).errors;
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[1].find("boom"), std::string::npos) << errors[1];
    // The page goes on working.
    EXPECT_EQ(Eval(m_id, "1 + 1"), "2");
}

TEST_F(WeqScriptTest, WithoutWaitingTheScriptRunsAndTheValueIsUntouched) {
    WEQValue value = WEQ_Value_CreateInt(7);
    EXPECT_TRUE(ExecuteJavaScript(m_id, "var ran = 'yes'; 'result'", false, &value));
    EXPECT_EQ(WEQ_Value_GetInt(value), 7);
    EXPECT_EQ(Eval(m_id, "ran"), "yes");
    WEQ_Value_DeleteValue(value);
}

TEST_F(WeqScriptTest, AnEmptySlotReceivesANewValue) {
    WEQValue value = 0;
    EXPECT_TRUE(ExecuteJavaScript(m_id, "'made'", true, &value));
    ASSERT_NE(value, 0u);
    EXPECT_EQ(std::u16string(WEQ_Value_GetWString(value)), u"made");
    WEQ_Value_DeleteValue(value);
    EXPECT_TRUE(ExecuteJavaScript(m_id, "1", true, nullptr));
}

TEST_F(WeqScriptTest, GlobalsLastForThePageAndWindowsAreApart) {
    const int other = NewWEQWindowID();
    EXPECT_NE(other, m_id);
    ExecuteJavaScript(m_id, "var shared = 'first';", false, nullptr);
    EXPECT_EQ(Eval(m_id, "shared"), "first");
    EXPECT_EQ(Eval(other, "typeof shared"), "undefined");
}

TEST_F(WeqScriptTest, UnknownWindowsAndMissingArgumentsAreHarmless) {
    WEQValue value = WEQ_Value_CreateInt(3);
    EXPECT_FALSE(ExecuteJavaScript(-1, "1", true, &value));
    EXPECT_EQ(WEQ_Value_GetType(value), WEQ_VALUE_NULL);
    EXPECT_FALSE(ExecuteJavaScript(12345, "1", false, nullptr));
    EXPECT_FALSE(ExecuteJavaScript(m_id, nullptr, true, &value));
    WEQ_Value_DeleteValue(value);
    EXPECT_EQ(GetWEQWindowFromId(-1), nullptr);
    EXPECT_EQ(GetWEQWindowRect(-1), 0u);
    EXPECT_FALSE(LoadURL(-1, "/nothing.html"));
    EXPECT_FALSE(Refresh(-1));
    EXPECT_EQ(AddWEQCtrl(-1, "WEQLabel", "", 0), -1);
    EXPECT_FALSE(SetCtrlPropsByName(-1, "WEQLabel1", "x"));
    EXPECT_FALSE(ExcuteCtrlPropsByName(-1, "WEQLabel1"));
    EXPECT_FALSE(ReloadWEQCtrls(-1));
    EXPECT_FALSE(RemoveWEQCtrl(-1, "WEQLabel1"));
    EXPECT_FALSE(SetWEQWindowTitle(-1, "t"));
    EXPECT_FALSE(MoveWEQWindow(nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(ResizeWEQCtrlByName(nullptr, "WEQLabel1"));
    EXPECT_EQ(GetWEQWindowBmpData(nullptr), nullptr);
    EXPECT_EQ(GetWEQWindowUserData(nullptr), nullptr);
    EXPECT_FALSE(SetClientHandlerDrawPaintCallback(nullptr, nullptr, nullptr));
    EXPECT_FALSE(AddWEQCtrlCallBackFunc(-1, 1, nullptr));
    WEQDoMessageLoopWork(0);
}

// The script log keeps every call as it came: the id as passed, the text byte for byte (so 1.50
// is not 1.5), the wait flag and whether a value was passed; also calls that ran nothing.
TEST_F(WeqScriptTest, TheScriptLogKeepsEveryCallAsReceived) {
    using weq::inspect::ScriptCall;
    EXPECT_TRUE(weq::inspect::ScriptCalls().empty());
    WEQValue value = WEQ_Value_CreateNull();
    ExecuteJavaScript(m_id, "f(1.50);", false, &value);
    ExecuteJavaScript(m_id, "f(1.5);", true, &value);
    ExecuteJavaScript(-1, "lost();", false, nullptr);
    ExecuteJavaScript(4711, "\xC4\xA3 Ä£", true, &value);
    ExecuteJavaScript(m_id, nullptr, false, nullptr);
    WEQ_Value_DeleteValue(value);
    EXPECT_EQ(weq::inspect::ScriptCalls(), (std::vector<ScriptCall>{
                                               {m_id, "f(1.50);", false, true},
                                               {m_id, "f(1.5);", true, true},
                                               {-1, "lost();", false, false},
                                               {4711, "\xC4\xA3 Ä£", true, true},
                                               {m_id, "", false, false},
                                           }));
    EXPECT_EQ(weq::inspect::ScriptCallsDropped(), 0u);
    // What the inspection interface runs itself is not a library call.
    Eval(m_id, "1");
    EXPECT_EQ(weq::inspect::ScriptCalls().size(), 5u);
    weq::inspect::ClearScriptCalls();
    EXPECT_TRUE(weq::inspect::ScriptCalls().empty());
    ExecuteJavaScript(m_id, "1", false, nullptr);
    weq::inspect::Reset();
    EXPECT_TRUE(weq::inspect::ScriptCalls().empty());
}

TEST_F(WeqScriptTest, StartAndStop) {
    EXPECT_FALSE(IsInitializedWEQ());
    SetSubprocessPath("weq_subprocess.exe");
    SetDisableWebSecurity(true);
    EXPECT_TRUE(InitializeWEQ(nullptr, nullptr));
    EXPECT_TRUE(IsInitializedWEQ());
    EXPECT_TRUE(InitializeWEQ(nullptr, nullptr));
    const weq::inspect::LibraryState state = weq::inspect::Library();
    EXPECT_EQ(state.subprocessPath, "weq_subprocess.exe");
    EXPECT_TRUE(state.webSecurityDisabled);
    ShutdownWEQ();
    EXPECT_FALSE(IsInitializedWEQ());
    EXPECT_EQ(GetWEQWindowFromId(m_id), nullptr);  // shutting down closes every window
    ShutdownWEQ();
    // Ids are never reused.
    EXPECT_GT(NewWEQWindowID(), m_id);
}

}  // namespace
