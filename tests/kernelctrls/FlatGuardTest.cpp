// Every flat function of the kernel plug-in is guarded: a C++ exception that left one would end
// the C host's process. The test reads the public header's declarations and the plug-in's
// sources, and fails on a function whose definition is not a function-try-block ending in
// ORV_FLAT_CATCH or ORV_FLAT_CATCH_RESULT (or that is not defined in the form the test knows, so
// a new way of writing them cannot slip past it).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text with comments, string and character literals blanked out (same length), so that
// braces and names inside them are not read as code.
std::string CodeOnly(const std::string& text) {
    std::string code = text;
    size_t i = 0;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < code.size(); ++k)
            if (code[k] != '\n') code[k] = ' ';
    };
    while (i < code.size()) {
        if (code.compare(i, 2, "//") == 0) {
            const size_t end = code.find('\n', i);
            blank(i, end == std::string::npos ? code.size() : end);
            i = end == std::string::npos ? code.size() : end;
        } else if (code.compare(i, 2, "/*") == 0) {
            const size_t end = code.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? code.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            size_t k = i + 1;
            while (k < code.size() && code[k] != quote) k += code[k] == '\\' ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return code;
}

// The names of the functions the public header declares.
std::set<std::string> DeclaredFunctions() {
    const std::string header = CodeOnly(ReadFile(fs::path(ORV_KERNEL_SOURCE_DIR) / "include/OrvelleKernelCtrls.h"));
    const std::regex declaration(R"(ORVKC_API\s+[^;(]*?\b([A-Za-z]+_[A-Za-z0-9_]+)\s*\()");
    std::set<std::string> names;
    for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

size_t SkipSpace(const std::string& code, size_t at) {
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
    return at;
}

// The index just past the bracket that closes the one at open.
size_t PastClosing(const std::string& code, size_t open) {
    const char opening = code[open], closing = opening == '(' ? ')' : '}';
    int depth = 0;
    for (size_t k = open; k < code.size(); ++k) {
        if (code[k] == opening) ++depth;
        if (code[k] == closing && --depth == 0) return k + 1;
    }
    return std::string::npos;
}

bool StartsWithWord(const std::string& code, size_t at, const std::string& word) {
    if (code.compare(at, word.size(), word) != 0) return false;
    const size_t after = at + word.size();
    return after >= code.size() || !(std::isalnum(static_cast<unsigned char>(code[after])) || code[after] == '_');
}

// What the sources say of each flat function: "guarded", "alias", or what is wrong with it.
struct Definitions {
    std::map<std::string, std::vector<std::string>> verdicts;

    void Read(const std::string& code) {
        ReadMacroPairs(code);
        const std::regex start(R"((?:^|\n)[ \t]*(?:extern "[^"\n]*"\s+)?ORV(?:KERNEL_API|_EXPORT)\s+([^;{(]*?)\b([A-Za-z]+_[A-Za-z0-9_]+)\s*\()");
        for (std::sregex_iterator it(code.begin(), code.end(), start), end; it != end; ++it) {
            const size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
            const bool hasResult = std::regex_replace((*it)[1].str(), std::regex(R"(\s+)"), "") != "void";
            verdicts[(*it)[2]].push_back(Judge(code, PastClosing(code, open), hasResult));
        }
    }

private:
    // ORV_FLAT_NEW_DELETE(Name, Class) and its plain form define Name_New and Name_Delete, guarded
    // in the macro itself.
    void ReadMacroPairs(const std::string& code) {
        const std::regex pair(R"(\bORV_FLAT_NEW_DELETE(?:_PLAIN)?\(\s*(\w+)\s*,)");
        for (std::sregex_iterator it(code.begin(), code.end(), pair), end; it != end; ++it) {
            verdicts[(*it)[1].str() + "_New"].push_back("guarded");
            verdicts[(*it)[1].str() + "_Delete"].push_back("guarded");
        }
    }

    static std::string Judge(const std::string& code, size_t afterParameters, bool hasResult) {
        if (afterParameters == std::string::npos) return "unbalanced parameters";
        size_t at = SkipSpace(code, afterParameters);
        if (code.compare(at, 13, "__attribute__") == 0 && code.find("alias", at) < code.find(';', at)) return "alias";
        if (!StartsWithWord(code, at, "try")) return "no try before its body";
        at = SkipSpace(code, at + 3);
        if (at >= code.size() || code[at] != '{') return "no body after try";
        at = SkipSpace(code, PastClosing(code, at));
        // A handler that flows off the end of a function with a result is undefined behaviour.
        if (StartsWithWord(code, at, hasResult ? "ORV_FLAT_CATCH_RESULT" : "ORV_FLAT_CATCH")) return "guarded";
        if (StartsWithWord(code, at, "ORV_FLAT_CATCH")) return "a function with a result ends in ORV_FLAT_CATCH";
        return "its try does not end in ORV_FLAT_CATCH or ORV_FLAT_CATCH_RESULT";
    }
};

Definitions ReadSources() {
    Definitions definitions;
    for (const auto& entry : fs::recursive_directory_iterator(ORV_KERNEL_SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        definitions.Read(CodeOnly(ReadFile(entry.path())));
    }
    return definitions;
}

TEST(FlatGuardTest, EveryDeclaredFunctionIsDefinedOnceAndGuarded) {
    const std::set<std::string> declared = DeclaredFunctions();
    ASSERT_EQ(declared.size(), 1000u);
    const Definitions definitions = ReadSources();
    size_t guarded = 0;
    for (const std::string& name : declared) {
        const auto found = definitions.verdicts.find(name);
        if (found == definitions.verdicts.end()) {
            ADD_FAILURE() << name << ": no definition found";
            continue;
        }
        ASSERT_EQ(found->second.size(), 1u) << name << " is defined more than once";
        const std::string& verdict = found->second.front();
        EXPECT_TRUE(verdict == "guarded" || verdict == "alias") << name << ": " << verdict;
        guarded += verdict == "guarded";
    }
    EXPECT_GT(guarded, 990u);  // aliases are rare; their targets are guarded definitions
}

// The reader itself: it tells a guarded definition from the ways one can go wrong.
TEST(FlatGuardTest, ReaderTellsGuardedFromUnguarded) {
    struct Case {
        const char* source;
        const char* verdict;
    } cases[] = {
        {"ORVKERNEL_API void A_B(X* x) try { x->B(); } ORV_FLAT_CATCH\n", "guarded"},
        {"ORVKERNEL_API int32_t A_B(X* x) try {\n  return x->B(\"}\");\n} ORV_FLAT_CATCH_RESULT\n", "guarded"},
        {"ORVKERNEL_API void A_B(X* x) { x->B(); }\n", "no try before its body"},
        {"extern \"C\" ORV_EXPORT void A_B(X* x) { x->B(); }\n", "no try before its body"},
        {"ORVKERNEL_API void A_B(X* x) try { x->B(); } catch (...) {}\n",
         "its try does not end in ORV_FLAT_CATCH or ORV_FLAT_CATCH_RESULT"},
        {"ORVKERNEL_API int32_t A_B(X* x) try { return x->B(); } ORV_FLAT_CATCH\n",
         "a function with a result ends in ORV_FLAT_CATCH"},
        {"ORVKERNEL_API void A_B(X* x)\n    __attribute__((alias(\"A_C\")));\n", "alias"},
    };
    for (const Case& c : cases) {
        Definitions definitions;
        definitions.Read(CodeOnly(c.source));
        ASSERT_EQ(definitions.verdicts["A_B"].size(), 1u) << c.source;
        EXPECT_EQ(definitions.verdicts["A_B"].front(), c.verdict) << c.source;
    }
}

}  // namespace
