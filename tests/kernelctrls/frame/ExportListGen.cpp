// Reads the kernel plug-in's headers and writes, for every exported class, the list of the methods
// a host linked against the class may call by their names: the public methods the class declares
// without a body in its header, those its method list declares (ORV_KC_..._METHODS(ORV_KC_DECLARE),
// frame/MethodList.h), and the public methods of the plug-in's own shared bases it derives (a
// host sees those as the class's). Usage: ExportListGen <output> <root> <header>..., the headers
// named from the root as the plug-in includes them.
//
// The output is C++ for the class export test: one probe per class, deriving the class so that
// the types of an overloaded method's signature are looked up where the header wrote them.
// Kept to the shapes the plug-in's headers use; a header it cannot read stops the build.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Method {
    std::string name, signature;  // the signature: "Ret(params) const", defaults dropped
    bool isStatic = false;
};

struct ClassInfo {
    std::string name;
    bool isTemplate = false;
    std::vector<std::string> bases;  // names of the bases, template arguments dropped
    std::vector<Method> methods;     // public, declared without a body (all public, for a template)
    std::string header;
};

// The text with comments and preprocessor lines blanked and string and character literals emptied.
std::string Clean(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    bool lineStart = true;
    for (size_t i = 0; i < in.size();) {
        const char c = in[i];
        if (lineStart && c == '#') {
            while (i < in.size() && in[i] != '\n') i += (in[i] == '\\' && i + 1 < in.size()) ? 2 : 1;
        } else if (in.compare(i, 2, "//") == 0) {
            while (i < in.size() && in[i] != '\n') ++i;
        } else if (in.compare(i, 2, "/*") == 0) {
            const size_t end = in.find("*/", i + 2);
            i = end == std::string::npos ? in.size() : end + 2;
            out += ' ';
        } else if (c == '"' || c == '\'') {
            ++i;
            while (i < in.size() && in[i] != c) i += in[i] == '\\' ? 2 : 1;
            out += c;
            out += c;
            ++i;
        } else {
            if (c == '\n') lineStart = true;
            else if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
            out += c;
            ++i;
        }
    }
    return out;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::string Squeeze(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    return Trim(out);
}

bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The index just past the bracket that closes the one at open.
size_t Closing(const std::string& s, size_t open) {
    const char o = s[open], c = o == '(' ? ')' : o == '{' ? '}' : o == '<' ? '>' : ']';
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == o) ++depth;
        else if (s[i] == c && --depth == 0) return i + 1;
    }
    throw std::runtime_error("unbalanced " + std::string(1, o));
}

bool StartsWithWord(const std::string& s, const std::string& word) {
    return s.compare(0, word.size(), word) == 0 && (s.size() == word.size() || !IsIdent(s[word.size()]));
}

std::string DropWord(std::string s, const std::string& word) {
    for (size_t at = 0; (at = s.find(word, at)) != std::string::npos;) {
        const bool starts = at == 0 || !IsIdent(s[at - 1]);
        const bool ends = at + word.size() == s.size() || !IsIdent(s[at + word.size()]);
        if (starts && ends) s.erase(at, word.size());
        else at += word.size();
    }
    return s;
}

// The parameter list without default arguments.
std::string WithoutDefaults(const std::string& params) {
    std::string out;
    int depth = 0;
    bool skipping = false;
    for (char c : params) {
        if (c == '(' || c == '<' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '>' || c == '}' || c == ']') --depth;
        if (depth == 0 && c == '=') skipping = true;
        if (depth == 0 && c == ',') skipping = false;
        if (!skipping) out += c;
    }
    return Squeeze(out);
}

// One member declaration (the text before its ';' or its body); false when it is not a method
// this list takes.
bool ReadMethod(const std::string& className, std::string decl, Method& method) {
    decl = Squeeze(decl);
    for (const char* word : {"using", "friend", "typedef", "static_assert", "enum", "struct", "class", "template"})
        if (StartsWithWord(decl, word)) return false;
    const size_t open = decl.find('(');
    if (open == std::string::npos) return false;
    std::string head = Trim(decl.substr(0, open));
    if (head.find('=') != std::string::npos && head.find("operator") == std::string::npos) return false;
    const size_t close = Closing(decl, open);
    std::string tail = Squeeze(decl.substr(close));
    if (tail.find("= delete") != std::string::npos || tail.find("= default") != std::string::npos) return false;
    if (head.find("ORVKERNEL_LOCAL") != std::string::npos) return false;
    // The name: "operator..." or the last identifier.
    std::string name;
    const size_t op = head.rfind("operator");
    if (op != std::string::npos && (op == 0 || !IsIdent(head[op - 1]))) {
        name = Squeeze(head.substr(op));
        head = head.substr(0, op);
    } else {
        size_t b = head.size();
        while (b > 0 && (IsIdent(head[b - 1]) || head[b - 1] == '~')) --b;
        name = head.substr(b);
        head = head.substr(0, b);
    }
    if (name.empty() || name == className || name[0] == '~') return false;
    method.name = name;
    method.isStatic = StartsWithWord(Trim(head), "static") || head.find(" static ") != std::string::npos;
    std::string ret = head;
    for (const char* word : {"static", "virtual", "inline", "explicit", "constexpr", "ORVKERNEL_API", "[[nodiscard]]"})
        ret = DropWord(ret, word);
    ret = Squeeze(ret);
    std::string quals;
    for (const char* q : {"const", "&&", "&", "noexcept"})
        if ((" " + tail + " ").find(std::string(" ") + q + " ") != std::string::npos) quals += std::string(" ") + q;
    method.signature = ret + "(" + WithoutDefaults(decl.substr(open + 1, close - open - 2)) + ")" + quals;
    return true;
}

void ReadBody(ClassInfo& info, const std::string& body, bool publicByDefault) {
    bool isPublic = publicByDefault;
    size_t start = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '(' || c == '[') {
            i = Closing(body, i) - 1;
        } else if (c == ':' && (i + 1 >= body.size() || body[i + 1] != ':') && (i == 0 || body[i - 1] != ':')) {
            const std::string label = Trim(body.substr(start, i - start));
            if (label == "public" || label == "protected" || label == "private") {
                isPublic = label == "public";
                start = i + 1;
            }
        } else if (c == ';' || c == '{') {
            const std::string decl = body.substr(start, i - start);
            if (c == '{') {
                // A body or a brace initialiser; a method with a body ends at its '}'.
                i = Closing(body, i) - 1;
                if (i + 1 < body.size() && body[i + 1] == ';') ++i;
            }
            Method method;
            // A method with a body is inline: a host compiles it itself, except that a shared base's
            // methods are the deriving class's as a host sees them.
            if (isPublic && (c == ';' || info.isTemplate) && ReadMethod(info.name, decl, method))
                info.methods.push_back(method);
            start = i + 1;
        }
    }
}

// ---- method lists ----

// The arguments of the call whose '(' is at open, split at its top-level commas and trimmed.
std::vector<std::string> Arguments(const std::string& s, size_t open) {
    const size_t close = Closing(s, open) - 1;
    std::vector<std::string> arguments;
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open + 1; i <= close; ++i) {
        const char c = s[i];
        if (c == '(' || c == '<') ++depth;
        else if (c == ')' || c == '>') --depth;
        if ((c == ',' && depth == 0) || i == close) {
            arguments.push_back(Trim(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (arguments.size() == 1 && arguments[0].empty()) arguments.clear();
    return arguments;
}

// A parenthesised group's elements, or the text itself as one element.
std::vector<std::string> Elements(const std::string& text) {
    return !text.empty() && text[0] == '(' ? Arguments(text, 0) : std::vector<std::string>{text};
}

// The lists defined as "#define NAME(M)" with one M(kind, result, Name, parameters...) per method
// (or another list, OTHER(M), whose methods it takes in), each as the text of its declarations in
// the class. A list shared by several classes takes one macro per kind of entry, NAME(M, A, B):
// M(...) for every class, A(...) and B(...) for some; a class's list names it as
// NAME(M, M, ORV_KC_NONE).
class MethodLists {
public:
    void Read(const std::string& header) {
        const std::string text = WithoutComments(header);
        for (size_t at = 0; (at = text.find("#define ", at)) != std::string::npos;) {
            at += 8;
            size_t nameEnd = at;
            while (nameEnd < text.size() && IsIdent(text[nameEnd])) ++nameEnd;
            if (nameEnd >= text.size() || text[nameEnd] != '(') continue;
            List list;
            list.parameters = Arguments(text, nameEnd);
            if (list.parameters.empty() || list.parameters[0] != "M") continue;
            std::string& body = list.body;  // the definition's lines, joined
            size_t line = Closing(text, nameEnd);
            for (;;) {
                const size_t end = text.find('\n', line);
                std::string part = text.substr(line, end == std::string::npos ? std::string::npos : end - line);
                const bool continues = !Trim(part).empty() && Trim(part).back() == '\\';
                if (continues) part = Trim(part).substr(0, Trim(part).size() - 1);
                body += part + " ";
                if (!continues || end == std::string::npos) break;
                line = end + 1;
            }
            m_lists[text.substr(at, nameEnd - at)] = list;
        }
    }

    bool Has(const std::string& name) const { return m_lists.count(name) != 0; }

    // The declarations the list gives its class, named as NAME(ORV_KC_DECLARE).
    std::string Declarations(const std::string& name) const { return Declarations(name, {"ORV_KC_DECLARE"}, 0); }

private:
    struct List {
        std::vector<std::string> parameters;
        std::string body;
    };

    // The declarations of the list expanded with those macros for its parameters.
    std::string Declarations(const std::string& name, const std::vector<std::string>& macros, int depth) const {
        if (depth > 8) throw std::runtime_error("the method list " + name + " takes itself in");
        const List& list = m_lists.at(name);
        if (macros.size() != list.parameters.size())
            throw std::runtime_error("the method list " + name + " named with another number of macros");
        std::map<std::string, std::string> macroOf;
        for (size_t i = 0; i < macros.size(); ++i) macroOf[list.parameters[i]] = macros[i];
        const std::string& body = list.body;
        std::string declarations;
        for (size_t at = 0; at < body.size();) {
            if (!IsIdent(body[at])) {
                ++at;
                continue;
            }
            size_t end = at;
            while (end < body.size() && IsIdent(body[end])) ++end;
            const std::string word = body.substr(at, end - at);
            const size_t open = body.find_first_not_of(' ', end);
            if (open == std::string::npos || body[open] != '(')
                throw std::runtime_error("the method list " + name + " holds \"" + word + "\"");
            if (macroOf.count(word)) {
                const std::string& macro = macroOf.at(word);
                if (macro == "ORV_KC_DECLARE") declarations += Declaration(Arguments(body, open));
                else if (macro != "ORV_KC_NONE")
                    throw std::runtime_error("the method list " + name + " expanded with " + macro);
            } else if (Has(word)) {
                std::vector<std::string> inner = Arguments(body, open);
                for (std::string& macro : inner)
                    if (macroOf.count(macro)) macro = macroOf.at(macro);
                declarations += Declarations(word, inner, depth + 1);
            } else {
                throw std::runtime_error("the method list " + name + " names " + word + ", which is no list");
            }
            at = Closing(body, open);
        }
        return declarations;
    }

    // "Result Name(T1 p1, ...) [override];" for the kinds that declare a method.
    static std::string Declaration(const std::vector<std::string>& entry) {
        if (entry.size() < 3) throw std::runtime_error("a method list entry without kind, result and name");
        static const std::set<std::string> kDeclaring = {"script",          "flat",
                                                         "script_flat",     "script_flat_by_hand",
                                                         "script_override", "script_flat_override",
                                                         "script_local"};
        const std::string& kind = entry[0];
        if (kind == "flat_by_hand" || kind == "script_also_as" || kind == "script_shared") return "";
        // script_as names the script function before the parameters.
        const size_t first = kind == "script_as" ? 4 : 3;
        if (!kDeclaring.count(kind) && kind != "script_as")
            throw std::runtime_error("a method list entry of the unknown kind " + kind);
        std::string parameters;
        for (size_t i = first; i < entry.size(); ++i) {
            const std::vector<std::string> parameter = Elements(entry[i]);
            if (parameter.size() < 2) throw std::runtime_error("the parameter " + entry[i] + " of " + entry[2]);
            parameters += (i > first ? ", " : "") + parameter[0] + " " + parameter[1];
        }
        const bool overrides = kind.ends_with("_override"), local = kind == "script_local";
        return (local ? "ORVKERNEL_LOCAL " : "") + ResultType(entry[1]) + " " + entry[2] + "(" + parameters + ")" +
               (overrides ? " override" : "") + "; ";
    }

    // The C++ type of a result: the type, OUT(type, name[, form]) or AS(type, form).
    static std::string ResultType(const std::string& result) {
        for (const std::string form : {"OUT", "AS"})
            if (result.starts_with(form + "(")) return Arguments(result, form.size())[0];
        return result;
    }

    static std::string WithoutComments(const std::string& in) {
        std::string out;
        for (size_t i = 0; i < in.size();) {
            if (in.compare(i, 2, "/*") == 0) {
                const size_t end = in.find("*/", i + 2);
                i = end == std::string::npos ? in.size() : end + 2;
                out += ' ';
            } else if (in.compare(i, 2, "//") == 0) {
                while (i < in.size() && in[i] != '\n') ++i;
            } else {
                out += in[i++];
            }
        }
        return out;
    }

    std::map<std::string, List> m_lists;
};

// The text with each "LIST(ORV_KC_DECLARE)" replaced by the list's declarations.
std::string WithListsDeclared(const std::string& text, const MethodLists& lists) {
    std::string out;
    const std::string use = "(ORV_KC_DECLARE)";
    size_t from = 0;
    for (size_t at = 0; (at = text.find(use, at)) != std::string::npos; at += use.size()) {
        size_t nameStart = at;
        while (nameStart > 0 && IsIdent(text[nameStart - 1])) --nameStart;
        const std::string name = text.substr(nameStart, at - nameStart);
        if (!lists.Has(name)) throw std::runtime_error("no method list " + name);
        out += text.substr(from, nameStart - from) + lists.Declarations(name);
        from = at + use.size();
    }
    return out + text.substr(from);
}

std::string ReadText(const std::string& root, const std::string& path) {
    std::ifstream file(root + "/" + path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

void ReadHeader(const std::string& path, const std::string& source, const MethodLists& lists,
                std::map<std::string, ClassInfo>& classes) {
    const std::string text = WithListsDeclared(Clean(source), lists);
    for (size_t at = 0; (at = text.find("ORVKERNEL_API", at)) != std::string::npos;) {
        // "class|struct ORVKERNEL_API Name [: bases] {", possibly after "template <...>".
        size_t keyword = text.find_last_not_of(" \t\n", at - 1);
        const size_t kwStart = text.find_last_of(" \t\n<>", keyword) + 1;
        const std::string kind = text.substr(kwStart, keyword + 1 - kwStart);
        at += 13;
        if (kind != "class" && kind != "struct") continue;
        size_t nameEnd = at;
        while (nameEnd < text.size() && std::isspace(static_cast<unsigned char>(text[nameEnd]))) ++nameEnd;
        size_t nameStart = nameEnd;
        while (nameEnd < text.size() && IsIdent(text[nameEnd])) ++nameEnd;
        const size_t brace = text.find_first_of("{;", nameEnd);
        if (brace == std::string::npos || text[brace] == ';') continue;
        ClassInfo info;
        info.name = text.substr(nameStart, nameEnd - nameStart);
        info.header = path;
        // A template's head comes after the declaration before it.
        const size_t previousEnd = text.find_last_of(";}", kwStart == 0 ? 0 : kwStart - 1);
        const size_t headStart = previousEnd == std::string::npos ? 0 : previousEnd + 1;
        info.isTemplate = text.substr(headStart, kwStart - headStart).find("template") != std::string::npos;
        std::string bases = text.substr(nameEnd, brace - nameEnd);
        if (const size_t colon = bases.find(':'); colon != std::string::npos) {
            std::stringstream list(bases.substr(colon + 1));
            for (std::string base; std::getline(list, base, ',');) {
                base = Squeeze(base);
                for (const char* word : {"public", "protected", "private", "virtual"}) base = Squeeze(DropWord(base, word));
                info.bases.push_back(base.substr(0, base.find('<')));
            }
        }
        const size_t end = Closing(text, brace);
        ReadBody(info, text.substr(brace + 1, end - brace - 2), kind == "struct");
        classes[info.name] = info;
        at = end;
    }
}

void Write(std::ostream& out, const std::map<std::string, ClassInfo>& classes) {
    out << "// Written by ExportListGen from the kernel plug-in's headers; do not edit.\n";
    std::vector<std::string> names, headers;
    for (const auto& [name, info] : classes)
        if (!info.isTemplate && std::find(headers.begin(), headers.end(), info.header) == headers.end())
            headers.push_back(info.header);
    for (const std::string& header : headers) out << "#include \"" << header << "\"\n";
    out << "namespace {\n";
    for (const auto& [name, info] : classes) {
        if (info.isTemplate) continue;
        std::vector<Method> methods = info.methods;
        // A base's method counts unless the class declares that name itself, which hides it.
        const std::vector<Method>& own = info.methods;
        const auto declared = [&own](const std::string& name) {
            return std::any_of(own.begin(), own.end(), [&](const Method& m) { return m.name == name; });
        };
        for (const std::string& base : info.bases)
            if (auto it = classes.find(base); it != classes.end())
                for (const Method& m : it->second.methods)
                    if (m.name != base && !declared(m.name)) methods.push_back(m);
        if (methods.empty()) continue;
        names.push_back(name);
        out << "struct ExportsOf_" << name << " : " << name << " {\n"
            << "    static std::vector<ExportedMethod> List() {\n        return {\n";
        for (const Method& m : methods) {
            out << "            {\"" << name << "\", \"" << m.name << "\", \"" << m.signature << "\", ";
            // By the signature: the name may be overloaded, as operator= is by the implicit one.
            const std::string pointer = "&" + name + "::" + m.name;
            if (m.isStatic) out << "StaticAddress<" << m.signature << ">(" << pointer << ")";
            else out << "MemberAddress<" << name << ", " << m.signature << ">(" << pointer << ")";
            out << "},\n";
        }
        out << "        };\n    }\n};\n";
    }
    out << "inline std::vector<std::vector<ExportedMethod>> KernelClassExports() {\n    return {\n";
    for (const std::string& name : names) out << "        ExportsOf_" << name << "::List(),\n";
    out << "    };\n}\n}  // namespace\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: ExportListGen <output> <root> <header>...\n";
        return 2;
    }
    try {
        std::map<std::string, std::string> sources;
        MethodLists lists;
        for (int i = 3; i < argc; ++i) lists.Read(sources[argv[i]] = ReadText(argv[2], argv[i]));
        std::map<std::string, ClassInfo> classes;
        for (const auto& [path, source] : sources) ReadHeader(path, source, lists, classes);
        std::ostringstream text;
        Write(text, classes);
        // Its folder is made here: not every CMake generator makes a custom command's (Ninja does).
        const std::filesystem::path output(argv[1]);
        if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
        std::ofstream out(output);
        out << text.str();
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "ExportListGen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
