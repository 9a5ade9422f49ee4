#pragma once
// Reading the JSON documents that come from outside the engine (skins, control templates): every
// problem of a document is told with its byte offset and a reason, so that the reader can report
// it with the file, line and column; nothing that a document holds ends the process.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvengine {

using Json = nlohmann::ordered_json;

// Arrays and objects nest at most this deep in a document (the engine's readers walk documents
// recursively; the skins and templates nest a few tens of levels).
inline constexpr int kMaxJsonDepth = 256;

struct JsonProblem {
    size_t offset = 0;  // byte offset in the text
    std::string reason;
};

// Reads text as one JSON document; a UTF-8 byte-order mark at its start is skipped. Duplicate
// keys: the last value wins, at the place of the first. False, with the problem, for text that is
// not JSON (ill-formed UTF-8 included), a number outside the range of doubles ("1e999"), or
// arrays and objects nested deeper than kMaxJsonDepth.
bool ReadJson(const std::string& text, Json& document, JsonProblem& problem);

// The byte offset at which the value that pointer names starts in text, a document that
// ReadJson accepts; for a duplicate key, that of the last one (the value that counts). 0 when
// pointer names nothing.
size_t OffsetOfValue(const std::string& text, const Json::json_pointer& pointer);
// The same for each of pointers, in one pass over text.
std::vector<size_t> OffsetsOfValues(const std::string& text, const std::vector<Json::json_pointer>& pointers);

}  // namespace orvengine
