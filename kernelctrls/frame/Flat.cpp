// Record helpers of the flat function interface. Every buffer handed to the caller is grown with
// ORVRealloc, so the caller can reuse it and free it with the engine's allocator.
#include "frame/Flat.h"

#include <cstring>
#include <limits>

#include "orv/Alloc.h"
#include "orv/Value.h"

namespace ORV::flat {
namespace {

constexpr size_t kMaxCount = std::numeric_limits<uint32_t>::max();

// Makes the record's data hold count elements of E. The elements that the record held before
// (count of them, when data is set) keep their bytes; slots added start zeroed.
template <class E>
E* ResizeOutArray(ORVArrayRecord* record, size_t count) {
    const size_t previous = record->data ? record->count : 0;
    auto* data = static_cast<E*>(ORVRealloc(record->data, count * sizeof(E)));
    if (count > previous) std::memset(static_cast<void*>(data + previous), 0, (count - previous) * sizeof(E));
    record->data = data;
    record->count = static_cast<uint32_t>(count);
    return data;
}

template <class E>
void OutValues(ORVArrayRecord* record, std::span<const E> values) {
    if (!record || values.size() > kMaxCount) return;
    E* data = ResizeOutArray<E>(record, values.size());
    if (!values.empty()) std::memcpy(data, values.data(), values.size() * sizeof(E));
}

template <class Text>
void OutTextArray(ORVArrayRecord* record, std::span<const Text> texts) {
    if (!record || texts.size() > kMaxCount) return;
    if (record->data) {
        // Slots that the shrinking array drops would otherwise keep their texts.
        auto* old = static_cast<ORVOutStrRecord*>(record->data);
        for (size_t i = texts.size(); i < record->count; ++i) Free(old[i].text);
    }
    ORVOutStrRecord* elements = ResizeOutArray<ORVOutStrRecord>(record, texts.size());
    for (size_t i = 0; i < texts.size(); ++i) OutText(&elements[i], texts[i]);
}

}  // namespace

StrWrapper InText(const ORVStrRecord* record) { return StrWrapper(record ? record->text : nullptr); }

void OutText(ORVOutStrRecord* record, std::string_view text) {
    if (!record) return;
    if (text.size() >= kMaxCount) text = text.substr(0, kMaxCount - 1);  // the length is 32 bits
    record->text = static_cast<char*>(ORVRealloc(record->text, text.size() + 1));
    if (!text.empty()) std::memcpy(record->text, text.data(), text.size());
    record->text[text.size()] = '\0';
    record->length = static_cast<uint32_t>(text.size());
}

void OutInts(ORVArrayRecord* record, std::span<const int32_t> values) { OutValues(record, values); }

void OutPointers(ORVArrayRecord* record, std::span<void* const> values) { OutValues(record, values); }

void OutTexts(ORVArrayRecord* record, std::span<const std::string> texts) { OutTextArray(record, texts); }

void OutTexts(ORVArrayRecord* record, std::span<const StrWrapper> texts) { OutTextArray(record, texts); }

// ---- engine arrays ----

ORVArray InTexts(const ORVArrayRecord* record) {
    ORVArray values;
    for (const ORVStrRecord& item : InArray<ORVStrRecord>(record)) values.push_back(CORVValue(InText(&item)));
    return values;
}

ORVArray InInts(const ORVArrayRecord* record) {
    ORVArray values;
    for (int32_t value : InArray<int32_t>(record)) values.push_back(CORVValue(value));
    return values;
}

void OutTexts(ORVArrayRecord* record, const ORVArray& texts) {
    std::vector<std::string> values;
    values.reserve(texts.GetCount());
    for (int i = 0; i < texts.GetCount(); ++i) values.push_back(texts[i].AsString().ToStdString());
    OutTexts(record, std::span<const std::string>(values));
}

void OutInts(ORVArrayRecord* record, const ORVArray& ints) {
    std::vector<int32_t> values;
    values.reserve(ints.GetCount());
    for (int i = 0; i < ints.GetCount(); ++i) values.push_back(ints[i].AsInt());
    OutInts(record, std::span<const int32_t>(values));
}

void OutPointers(ORVArrayRecord* record, const ORVArray& pointers) {
    std::vector<void*> values;
    values.reserve(pointers.GetCount());
    for (int i = 0; i < pointers.GetCount(); ++i) values.push_back(pointers[i].AsPtr());
    OutPointers(record, std::span<void* const>(values));
}

void OutHandles(ORVArrayRecord* record, const ORVArray& objects) {
    std::vector<void*> values;
    values.reserve(objects.GetCount());
    for (int i = 0; i < objects.GetCount(); ++i) values.push_back(OutHandle(CObjectBase(objects[i].AsObject())));
    OutPointers(record, std::span<void* const>(values));
}

}  // namespace ORV::flat
