// Page-to-application callbacks: weqCallback(n, ...) reaches the function registered for the
// window and number with the arguments as an array, and the page gets the answer's content;
// the library takes the answer over. Callbacks may call the library again.
#include <string>
#include <vector>

#include "WeqTestSupport.h"

namespace {

// Callbacks are plain functions that receive only the argument array, so the window they act on
// and what they saw travel through these globals. SetUp resets them, which keeps one test's calls
// out of the next.
int g_window = -1;
std::vector<std::u16string> g_texts;  // the text arguments of the last call
int g_length = -1;
int g_calls = 0;

// Copies the arguments into strings of the test's own, so they can be compared after the callback
// has returned. Each call replaces the previous texts and length; only g_calls accumulates.
void Remember(const CWEQArray& args) {
    ++g_calls;
    g_texts.clear();
    g_length = WEQ_Array_GetLength(args.Get());
    for (int i = 0; i < g_length; ++i) {
        const char16_t* text = WEQ_Value_GetWString(WEQ_Array_GetValue(args.Get(), i));
        // A std::u16string must not be built from a null pointer, so a value without text leaves a
        // marker and later texts keep their index.
        g_texts.push_back(text ? text : u"(no text)");
    }
}

CWEQValue AnswerZero(const CWEQArray& args) {
    Remember(args);
    return CWEQValue(WEQ_Value_CreateInt(0));
}

CWEQValue AnswerText(const CWEQArray& args) {
    Remember(args);
    return CWEQValue(WEQ_Value_CreateWString(u"回答 \U0001F600 \"q\""));
}

CWEQValue AnswerArgsBack(const CWEQArray& args) {
    Remember(args);
    CWEQArray copy(WEQ_Array_CreateArrayByAnother(args.Get()));
    return CWEQValue(WEQ_Value_CreateArray(copy.Get()));
}

CWEQValue AnswerNothing(const CWEQArray& args) {
    Remember(args);
    return CWEQValue();
}

// As the application's colour callback: calls a page function without waiting.
CWEQValue CallsThePage(const CWEQArray& args) {
    Remember(args);
    WEQValue value = WEQ_Value_CreateNull();
    ExecuteJavaScript(g_window, "SetModelColor(\"#ff0000\")", false, &value);
    WEQ_Value_DeleteValue(value);
    return CWEQValue(WEQ_Value_CreateInt(0));
}

CWEQValue ReloadsThePage(const CWEQArray& args) {
    Remember(args);
    // The script that raised this callback is still running here, and the 1 returned below must
    // still reach it.
    Refresh(g_window);
    return CWEQValue(WEQ_Value_CreateInt(1));
}

CWEQValue ShutsDown(const CWEQArray& args) {
    Remember(args);
    ShutdownWEQ();
    return CWEQValue(WEQ_Value_CreateInt(2));
}

class WeqCallbackTest : public weqtest::WeqTest {
protected:
    void SetUp() override {
        WeqTest::SetUp();
        g_window = m_id = NewWEQWindowID();
        g_texts.clear();
        // -1 means no callback has run; a call without arguments sets 0.
        g_length = -1;
        g_calls = 0;
    }
    int m_id = -1;
};

TEST_F(WeqCallbackTest, ThePageRaisesANumberedCallbackWithItsArguments) {
    ASSERT_TRUE(AddWEQCtrlCallBackFunc(m_id, 1, AnswerZero));
    ASSERT_TRUE(AddWEQCtrlCallBackFunc(m_id, 2, AnswerText));
    EXPECT_EQ(Eval(m_id, "weqCallback(1, 'a\\\\b', '中\\u2028文', '\\uD83D\\uDE00')"), "0");
    EXPECT_EQ(g_length, 3);
    EXPECT_EQ(g_texts, (std::vector<std::u16string>{u"a\\b", u"中\u2028文", u"\U0001F600"}));
    EXPECT_EQ(Eval(m_id, "weqCallback(2)"), "回答 \xF0\x9F\x98\x80 \"q\"");
    EXPECT_EQ(g_length, 0);
    EXPECT_EQ(weq::inspect::Window(m_id).callbackCount, 2);
}

TEST_F(WeqCallbackTest, ArgumentsKeepTheirKinds) {
    AddWEQCtrlCallBackFunc(m_id, 5, AnswerArgsBack);
    // JSON.stringify itself prints undefined inside an array as null, but it would print {a: 1} as
    // an object, so that last null comes from the round trip through the callback. Both still
    // count among the seven arguments.
    EXPECT_EQ(Eval(m_id, "JSON.stringify(weqCallback(5, 1, 2.5, true, null, undefined, [1, ['x']], {a: 1}))"),
              "[1,2.5,true,null,null,[1,[\"x\"]],null]");
    EXPECT_EQ(g_length, 7);
}

TEST_F(WeqCallbackTest, AnUnknownNumberOrAnEmptyAnswerGivesNull) {
    EXPECT_EQ(Eval(m_id, "weqCallback(9, 'x')"), "null");
    AddWEQCtrlCallBackFunc(m_id, 3, AnswerNothing);
    EXPECT_EQ(Eval(m_id, "weqCallback(3)"), "null");
    EXPECT_EQ(g_calls, 1);
    // Removing a callback: a null function.
    AddWEQCtrlCallBackFunc(m_id, 3, nullptr);
    EXPECT_EQ(Eval(m_id, "weqCallback(3)"), "null");
    // AnswerNothing also yields null, so only the unchanged count proves that the removed function
    // did not run.
    EXPECT_EQ(g_calls, 1);
}

TEST_F(WeqCallbackTest, ARepeatedRegistrationReplacesTheFunction) {
    AddWEQCtrlCallBackFunc(m_id, 1, AnswerZero);
    AddWEQCtrlCallBackFunc(m_id, 1, AnswerText);
    EXPECT_NE(Eval(m_id, "weqCallback(1)"), "0");
    // One call, not two: the replaced function did not run alongside the new one.
    EXPECT_EQ(g_calls, 1);
}

TEST_F(WeqCallbackTest, CallbacksBelongToTheirWindow) {
    const int other = NewWEQWindowID();
    AddWEQCtrlCallBackFunc(other, 1, AnswerZero);
    EXPECT_EQ(Eval(m_id, "weqCallback(1)"), "null");
    EXPECT_EQ(Eval(other, "weqCallback(1)"), "0");
}

TEST_F(WeqCallbackTest, ACallbackMayRunScriptsInItsPage) {
    AddWEQCtrlCallBackFunc(m_id, 1, CallsThePage);
    ExecuteJavaScript(m_id, "var colour = ''; function SetModelColor(c) { colour = c; }", false, nullptr);
    // The script's result is its last expression, read after the callback returns, so the nested
    // script must have run by then although it was started without waiting.
    EXPECT_EQ(Eval(m_id, "weqCallback(1); colour"), "#ff0000");
}

TEST_F(WeqCallbackTest, ACallbackMayReplaceThePageOrCloseEverything) {
    AddWEQCtrlCallBackFunc(m_id, 1, ReloadsThePage);
    const std::string page = WriteFile("index.html", "<script>var fresh = true;</script>");
    LoadURL(m_id, page.c_str());
    // The running script finishes in the page it started in; the window shows the new one.
    EXPECT_EQ(Eval(m_id, "var stale = weqCallback(1); stale"), "1");
    EXPECT_EQ(Eval(m_id, "typeof stale"), "undefined");

    AddWEQCtrlCallBackFunc(m_id, 2, ShutsDown);
    WEQValue value = WEQ_Value_CreateNull();
    EXPECT_TRUE(ExecuteJavaScript(m_id, "weqCallback(2) + 1", true, &value));
    // The script carries on after the shutdown inside its callback: the answer 2 plus 1 gives 3,
    // and the value can still be read and deleted.
    EXPECT_EQ(WEQ_Value_GetInt(value), 3);
    WEQ_Value_DeleteValue(value);
    EXPECT_EQ(GetWEQWindowFromId(m_id), nullptr);
}

}  // namespace
