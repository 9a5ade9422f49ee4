#include "JsonReader.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace orvengine {

namespace {

using Exception = nlohmann::detail::exception;
constexpr int kNumberOverflow = 406;  // the library's error id of a number outside the doubles

// The parser's input: the text's bytes, with the end of what the parser has taken so far kept
// where the reader sees it (the library tells a position only with an error). The parser takes a
// token whole before it reports it, and one byte more after a number.
class TakingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TakingIterator(const char* at, const char** taken) : m_at(at), m_taken(taken) {}
    reference operator*() const { return *m_at; }
    TakingIterator& operator++() {
        *m_taken = ++m_at;
        return *this;
    }
    TakingIterator operator++(int) {
        TakingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TakingIterator& other) const { return m_at == other.m_at; }
    bool operator!=(const TakingIterator& other) const { return m_at != other.m_at; }

private:
    const char* m_at;
    const char** m_taken;
};

// Runs the parser over text with the handler; the handler reads handler.Taken() for where it is.
template <class Handler>
bool Parse(const std::string& text, Handler& handler) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    handler.begin = begin;
    handler.taken = begin;
    return Json::sax_parse(TakingIterator(begin, &handler.taken), TakingIterator(end, &handler.taken), &handler);
}

// What every handler shares: where the text starts and how far the parser has taken it.
struct Position {
    const char* begin = nullptr;
    const char* taken = nullptr;
    size_t Taken() const { return static_cast<size_t>(taken - begin); }
};

// Builds the document with the library's own builder (so duplicate keys behave as in the
// library's parse), counting the nesting on the way.
class DocumentReader : public Position {
public:
    DocumentReader(Json& document, JsonProblem& problem) : m_builder(document, false), m_problem(problem) {}

    bool null() { return m_builder.null(); }
    bool boolean(bool value) { return m_builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return m_builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return m_builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text) { return m_builder.number_float(value, text); }
    bool string(std::string& value) { return m_builder.string(value); }
    bool binary(Json::binary_t& value) { return m_builder.binary(value); }
    bool key(std::string& value) { return m_builder.key(value); }
    bool start_object(size_t size) { return Enter() && m_builder.start_object(size); }
    bool end_object() {
        --m_depth;
        return m_builder.end_object();
    }
    bool start_array(size_t size) { return Enter() && m_builder.start_array(size); }
    bool end_array() {
        --m_depth;
        return m_builder.end_array();
    }
    bool parse_error(size_t position, const std::string& token, const Exception& error) {
        // position counts the bytes read: the offending one included, or a whole number that
        // overflows, which is reported at its start.
        const size_t offset = error.id == kNumberOverflow ? position - std::min(position, token.size()) : position - 1;
        m_problem = JsonProblem{position == 0 ? 0 : offset, error.what()};
        return false;
    }

private:
    bool Enter() {
        if (++m_depth <= kMaxJsonDepth) return true;
        m_problem = JsonProblem{Taken() - 1,  // the bracket just taken
                                "arrays and objects nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_builder;
    JsonProblem& m_problem;
    int m_depth = 0;
};

// Follows the parse with the path of the value being read and notes where the value that the
// pointer names starts.
class ValueLocator : public Position {
public:
    explicit ValueLocator(const Json::json_pointer& pointer) {
        for (Json::json_pointer p = pointer; !p.empty(); p = p.parent_pointer()) m_target.insert(m_target.begin(), p.back());
    }

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const std::string&) { return Value(); }
    bool string(std::string&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool key(std::string& name) {
        m_path.back().name = name;
        m_end = Taken();
        return true;
    }
    bool start_object(size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(true); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const Exception&) { return false; }

    size_t found = 0;

private:
    struct Level {
        bool array;
        size_t index = 0;  // of the next element, in an array
        std::string name;  // of the member being read, in an object
    };

    // Called as a value has been taken: it started at the first byte after the previous token
    // that is no blank or separator (a number's extra byte is a blank, a separator or a bracket).
    void NoteStart() {
        size_t start = m_end;
        while (start < Taken() && IsBetweenTokens(begin[start])) ++start;
        if (OnTarget()) found = start;
    }
    static bool IsBetweenTokens(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ':'; }

    bool OnTarget() const {
        if (m_path.size() != m_target.size()) return false;
        for (size_t i = 0; i < m_path.size(); ++i) {
            const Level& level = m_path[i];
            const std::string token = level.array ? std::to_string(level.index) : level.name;
            if (token != m_target[i]) return false;
        }
        return true;
    }

    // A value inside an array moves the array on to its next element.
    void Advance() {
        if (!m_path.empty() && m_path.back().array) ++m_path.back().index;
    }

    bool Value() {
        NoteStart();
        Advance();
        m_end = Taken();
        return true;
    }
    bool Open(bool array) {
        NoteStart();
        m_path.push_back(Level{array, 0, std::string()});
        m_end = Taken();
        return true;
    }
    bool Close() {
        m_path.pop_back();
        Advance();
        m_end = Taken();
        return true;
    }

    std::vector<std::string> m_target;
    std::vector<Level> m_path;  // the containers the parser is in, outermost first
    size_t m_end = 0;           // where the last token taken ends
};

}  // namespace

bool ReadJson(const std::string& text, Json& document, JsonProblem& problem) {
    document = Json();
    DocumentReader reader(document, problem);
    if (Parse(text, reader)) return true;
    document = Json();
    return false;
}

size_t OffsetOfValue(const std::string& text, const Json::json_pointer& pointer) {
    ValueLocator locator(pointer);
    Parse(text, locator);
    return locator.found;
}

}  // namespace orvengine
