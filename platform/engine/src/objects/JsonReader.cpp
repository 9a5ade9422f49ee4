#include "JsonReader.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "NameIndex.h"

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

// Builds the document, counting the nesting on the way. Duplicate keys behave as in the
// library's own parse (the last value wins, at the place of the first); a key is looked up among
// its object's members read so far through a NameIndex, so that an object of n members costs
// time linear in n. An object's members are gathered with keys that can move, and the object is
// made when it closes, with room for all of them: the library's object keeps const keys, so a
// growing object would copy every member built so far, with all that it holds, at each step of
// its growth.
class DocumentReader : public Position {
public:
    DocumentReader(Json& document, JsonProblem& problem) : m_document(document), m_problem(problem) {}

    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(Json(value)); }
    // The parser empties its token before it reads the next, so the text can be taken.
    bool string(std::string& value) { return Put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool key(std::string& name) {
        Open& object = m_open.back();
        auto& members = object.members;
        size_t same = object.names.Find(name, members.size(), [&](size_t i) -> const std::string& { return members[i].first; });
        if (same == NameIndex::kNone) {
            same = members.size();
            members.emplace_back(std::move(name), Json());
        }
        object.current = same;
        return true;
    }
    bool start_object(size_t) { return Enter(Json::value_t::object); }
    bool end_object() {
        Open closed = std::move(m_open.back());
        m_open.pop_back();
        --m_depth;
        Json::object_t& members = closed.value.get_ref<Json::object_t&>();
        members.reserve(closed.members.size());
        for (auto& [name, value] : closed.members) members.emplace_back(std::move(name), std::move(value));
        return Put(std::move(closed.value));
    }
    bool start_array(size_t) { return Enter(Json::value_t::array); }
    bool end_array() {
        Json closed = std::move(m_open.back().value);
        m_open.pop_back();
        --m_depth;
        return Put(std::move(closed));
    }
    bool parse_error(size_t position, const std::string& token, const Exception& error) {
        // position counts the bytes read: the offending one included, or a whole number that
        // overflows, which is reported at its start.
        const size_t offset = error.id == kNumberOverflow ? position - std::min(position, token.size()) : position - 1;
        m_problem = JsonProblem{position == 0 ? 0 : offset, error.what()};
        return false;
    }

private:
    // An array or object not yet closed: an array's elements are in value; an object's members
    // wait in members (current: the one whose value comes next, names: finds a key read again)
    // until it closes.
    struct Open {
        Json value;
        std::vector<std::pair<std::string, Json>> members;
        size_t current = 0;
        NameIndex names;
    };

    bool Enter(Json::value_t kind) {
        if (++m_depth > kMaxJsonDepth) {
            m_problem = JsonProblem{Taken() - 1,  // the bracket just taken
                                    "arrays and objects nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
            return false;
        }
        m_open.push_back(Open{Json(kind), {}, 0, {}});
        return true;
    }
    // A value read: the document, the next element of the open array or the open object's member.
    bool Put(Json&& value) {
        if (m_open.empty()) {
            m_document = std::move(value);
        } else if (Open& open = m_open.back(); open.value.is_array()) {
            open.value.get_ref<Json::array_t&>().push_back(std::move(value));
        } else {
            open.members[open.current].second = std::move(value);
        }
        return true;
    }

    Json& m_document;
    JsonProblem& m_problem;
    std::vector<Open> m_open;  // the arrays and objects being read, outermost first
    int m_depth = 0;
};

// Follows the parse with the path of the value being read and notes where the values that the
// pointers name start, all in one pass: the pointers make a tree of their tokens, and each open
// array or object knows its node in it (none when no pointer leads inside), so that a value
// outside every pointer's path costs no more than its parse.
class ValueLocator : public Position {
public:
    explicit ValueLocator(const std::vector<Json::json_pointer>& pointers) : found(pointers.size(), 0) {
        m_nodes.emplace_back();
        for (size_t i = 0; i < pointers.size(); ++i) {
            std::vector<std::string> tokens;
            for (Json::json_pointer p = pointers[i]; !p.empty(); p = p.parent_pointer()) tokens.insert(tokens.begin(), p.back());
            size_t node = 0;
            for (const std::string& token : tokens) {
                auto [child, added] = m_nodes[node].children.emplace(token, m_nodes.size());
                if (added) m_nodes.emplace_back();
                node = child->second;
            }
            m_nodes[node].targets.push_back(i);
        }
    }

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const std::string&) { return Value(); }
    bool string(std::string&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool key(std::string& name) {
        Level& object = m_path.back();
        object.member = kNoNode;
        if (object.node != kNoNode) {
            const auto& children = m_nodes[object.node].children;
            if (auto child = children.find(name); child != children.end()) object.member = child->second;
        }
        m_end = Taken();
        return true;
    }
    bool start_object(size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(true); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const Exception&) { return false; }

    std::vector<size_t> found;  // per pointer; for a duplicate key, the last one

private:
    static constexpr size_t kNoNode = SIZE_MAX;
    struct Node {
        std::unordered_map<std::string, size_t> children;  // token -> node
        std::vector<size_t> targets;                       // the pointers that end here
    };
    struct Level {
        bool array;
        size_t node;            // this container's node, or kNoNode
        size_t index = 0;       // of the next element, in an array
        size_t member = kNoNode;  // the node of the member being read, in an object
    };

    // The node of the value about to start, or kNoNode.
    size_t NodeOfNextValue() const {
        if (m_path.empty()) return 0;
        const Level& level = m_path.back();
        if (!level.array) return level.member;
        if (level.node == kNoNode) return kNoNode;
        const auto& children = m_nodes[level.node].children;
        auto child = children.find(std::to_string(level.index));
        return child == children.end() ? kNoNode : child->second;
    }

    // Called as a value has been taken: it started at the first byte after the previous token
    // that is no blank or separator (a number's extra byte is a blank, a separator or a bracket).
    void NoteStart(size_t node) {
        if (node == kNoNode || m_nodes[node].targets.empty()) return;
        size_t start = m_end;
        while (start < Taken() && IsBetweenTokens(begin[start])) ++start;
        for (size_t target : m_nodes[node].targets) found[target] = start;
    }
    static bool IsBetweenTokens(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ':'; }

    // A value inside an array moves the array on to its next element.
    void Advance() {
        if (!m_path.empty() && m_path.back().array) ++m_path.back().index;
    }

    bool Value() {
        NoteStart(NodeOfNextValue());
        Advance();
        m_end = Taken();
        return true;
    }
    bool Open(bool array) {
        const size_t node = NodeOfNextValue();
        NoteStart(node);
        m_path.push_back(Level{array, node == kNoNode || m_nodes[node].children.empty() ? kNoNode : node});
        m_end = Taken();
        return true;
    }
    bool Close() {
        m_path.pop_back();
        Advance();
        m_end = Taken();
        return true;
    }

    std::vector<Node> m_nodes;  // the pointers' tree; the document's root first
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
    return OffsetsOfValues(text, {pointer}).front();
}

std::vector<size_t> OffsetsOfValues(const std::string& text, const std::vector<Json::json_pointer>& pointers) {
    ValueLocator locator(pointers);
    Parse(text, locator);
    return std::move(locator.found);
}

}  // namespace orvengine
