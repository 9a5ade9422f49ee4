#pragma once
// The text list's records: cells, rows, column and group records, and the lists that hold them.
//
// Pointer safety. Rows are held by pointer, each row with its cells in one vector, so:
// - a tagRow* stays valid until its row is removed;
// - a CCellData* stays valid until its row is removed, or until that row's cells are inserted
//   or removed (column and group insertion or removal);
// - appending rows, removing other rows, swapping rows, switching columns and writing cell
//   contents invalidate neither.
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CloneMap.h"
#include "orv/Objects.h"
#include "orv/StrWrapper.h"

// A text of a cell: one word, nothing allocated while empty (a cell has five texts and most
// cells set one of them). A text of up to kInline bytes (a number, a short name) is held in the
// word itself; a longer one in one block holding the length and the bytes. A text read through
// GetText lives as long as the CellText is unchanged and not moved.
class CellText {
public:
    static constexpr uint64_t kInline = 6;

    CellText() = default;
    CellText(const ORV::StrWrapper& text) { Assign(text.GetText(), text.GetLength()); }
    CellText(const CellText& other) { Assign(other.GetText(), other.GetLength()); }
    CellText(CellText&& other) noexcept : m_word(std::exchange(other.m_word, Word{})) {}
    CellText& operator=(const CellText& other) {
        if (this != &other) Assign(other.GetText(), other.GetLength());
        return *this;
    }
    CellText& operator=(CellText&& other) noexcept {
        std::swap(m_word, other.m_word);
        return *this;
    }
    CellText& operator=(const ORV::StrWrapper& text) {
        Assign(text.GetText(), text.GetLength());
        return *this;
    }
    ~CellText() { delete[] Block(); }
    bool IsEmpty() const { return !IsInline() && !Block(); }
    uint64_t GetLength() const {
        if (IsInline()) return m_word.bytes[0] >> 1;
        uint64_t length = 0;
        if (const char* block = Block()) std::memcpy(&length, block, sizeof length);
        return length;
    }
    // Ends with a NUL.
    const char* GetText() const {
        if (IsInline()) return m_word.bytes + 1;
        const char* block = Block();
        return block ? block + sizeof(uint64_t) : "";
    }
    std::string ToStdString() const { return std::string(GetText()); }
    operator ORV::StrWrapper() const { return ORV::StrWrapper(std::string(GetText(), GetLength())); }

private:
    // The word: all zero (empty); a block's address, which is even (blocks of new are aligned);
    // or, in its first byte (the address's lowest on the little-endian machines this runs on),
    // the inline length times two plus one, then the bytes and a NUL.
    static_assert(std::endian::native == std::endian::little);
    struct Word {
        alignas(char*) char bytes[sizeof(char*)] = {};
    };
    bool IsInline() const { return (m_word.bytes[0] & 1) != 0; }
    char* Block() const {
        if (IsInline()) return nullptr;
        char* block = nullptr;
        std::memcpy(&block, m_word.bytes, sizeof block);
        return block;
    }
    void Assign(const char* text, uint64_t length) {
        Word word;
        if (length && length <= kInline) {
            word.bytes[0] = static_cast<char>((length << 1) | 1);
            std::memcpy(word.bytes + 1, text, length);  // the rest stays zero: the NUL
        } else if (length) {
            char* block = new char[sizeof length + length + 1];
            std::memcpy(block, &length, sizeof length);
            std::memcpy(block + sizeof length, text, length);
            block[sizeof length + length] = '\0';
            std::memcpy(word.bytes, &block, sizeof block);
        }
        delete[] Block();
        m_word = word;
    }
    Word m_word;
};
static_assert(sizeof(CellText) == sizeof(char*));

// The header area of a cell's column, by handle (never owned by the cell).
struct CellArea {
    CellArea() = default;
    CellArea(const ORV::CArea& area) : handle(area.GetJSObject()) {}
    operator ORV::CArea() const { return ORV::CArea(CORVValue(handle)); }
    ORV::ORVJSObject handle;
};

// The methods of a cell that are the text list's flat functions TextListCell_..., in the order of
// the public header (frame/MethodList.h).
#define ORV_KC_CELLDATA_METHODS(M)                                                               \
    M(flat, OUT(ORV::StrWrapper, percent), GetGraphicPercent)                                    \
    M(flat, OUT(ORV::StrWrapper, text), GetText)                                                 \
    M(flat, void, SetBgColor, (const ORV::StrWrapper&, color))                                   \
    M(flat, void, SetBgImg, (const ORV::StrWrapper&, path))                                      \
    M(flat, void, SetFontSize, (uint64_t, size))                                                 \
    M(flat, void, SetGraphicPercent, (const ORV::StrWrapper&, percent))                          \
    /* text := text; textColor := color, also when empty (the painter then uses "FontColor"). */ \
    M(flat, void, SetText, (const ORV::StrWrapper&, text), (const ORV::StrWrapper&, color))      \
    M(flat, void, SetTextAlignType, (int, horAlign), (int, verAlign))

// One cell of a row.
class ORVKERNEL_API CCellData {
public:
    CCellData() = default;
    // Copies every field; the area wrapper names the same engine area without owning it.
    CCellData(const CCellData& other) = default;
    // Copies every field and takes over the source area wrapper's ownership flag.
    CCellData& operator=(const CCellData& other) = default;
    virtual ~CCellData();

    ORV_KC_CELLDATA_METHODS(ORV_KC_DECLARE)

    bool visible = true;
    int horAlign = 3;  // 3: not set, the control font's own
    int verAlign = 3;
    uint64_t columnKey = 0;  // the cell's position when its row was appended
    uint32_t fontSize = 0;
    CellText bgImage;
    CellText bgColor;
    CellText textColor;
    CellText text;
    CellText percent;
    CellArea area;  // the column's header area
};

struct tagRow {
    int height = 0;
    std::vector<CCellData> cells;
};

// A header column.
struct tagHeaderItem {
    bool inGroup = false;
    int64_t index = 0;  // header place at creation (group columns: the list's "Index" then)
    ORV::CArea area;
};

// A column group: its header area and its columns (records owned by the column list).
struct tagHeaderGroup {
    int64_t id = 0;
    ORV::CArea area;
    std::vector<tagHeaderItem*> columns;
};

// The rows, each kept at one address, with the prefix sums of their heights brought up to date
// lazily: painting, hit tests and the wheel find rows by binary search.
class TextRowList {
public:
    TextRowList() = default;
    TextRowList(const TextRowList& other) { *this = other; }
    TextRowList& operator=(const TextRowList& other);

    size_t Count() const { return m_rows.size(); }
    // Null out of range.
    tagRow* Row(size_t row) const { return row < m_rows.size() ? m_rows[row].get() : nullptr; }
    tagRow& Append(tagRow row);
    void Reserve(size_t count) { m_rows.reserve(count); }
    void Remove(size_t row);
    void Clear();
    void Swap(size_t a, size_t b);
    void SetHeight(size_t row, int height);
    void SetAllHeights(int height);

    // The sum of the heights of the rows before row (row may be Count()).
    int64_t Top(size_t row) const;
    int64_t TotalHeight() const { return Top(m_rows.size()); }
    // The first row whose bottom (top + height) is at least y; Count() when none.
    size_t FirstEndingAtOrBelow(int64_t y) const;

private:
    // The sums are kept at every kStep-th row only (a row's top is the sum at its step plus the
    // heights of at most kStep - 1 rows before it): a list of 100,000 rows keeps one sum for
    // eight rows instead of one each.
    static constexpr size_t kStep = 8;
    // The height of row changed (or it moved): the sums past it are to be computed again.
    void Touched(size_t row) {
        const size_t valid = row / kStep + 1;
        if (valid < m_fresh) m_fresh = valid;
    }
    void Refresh() const;

    std::vector<std::unique_ptr<tagRow>> m_rows;
    mutable std::vector<int64_t> m_tops{0};  // m_tops[s]: sum of heights of rows 0 .. s * kStep - 1
    mutable size_t m_fresh = 1;              // entries [0, m_fresh) of m_tops are valid
};

// Records owned by their list. Copying a list gives an empty one (the records name their
// control's areas); a clone's copy comes from CopyOwnedRecords, whose records name the clone's.
template <class T>
class OwnedRecords {
public:
    OwnedRecords() = default;
    OwnedRecords(const OwnedRecords&) {}
    OwnedRecords& operator=(const OwnedRecords&) {
        Clear();
        return *this;
    }
    ~OwnedRecords() { Clear(); }

    std::vector<T*> items;

    void Clear() {
        for (T* item : items) delete item;
        items.clear();
    }
    size_t Count() const { return items.size(); }
    T* At(size_t i) const { return i < items.size() ? items[i] : nullptr; }
};

using ColumnList = OwnedRecords<tagHeaderItem>;
using GroupList = OwnedRecords<tagHeaderGroup>;

// A clone's records name the clone's copies of the header areas; a group's columns are the
// clone's copies of the column records.
void RemapHandles(CCellData& cell, ORV::CloneMap& map);
void RemapHandles(tagRow& row, ORV::CloneMap& map);
void RemapHandles(TextRowList& rows, ORV::CloneMap& map);
void RemapHandles(tagHeaderItem& column, ORV::CloneMap& map);
void RemapHandles(tagHeaderGroup& group, ORV::CloneMap& map);

// A clone's copy of a list of owned records: a copy of each record, noted for the values that
// point at it.
template <class T>
void* CopyOwnedRecords(const void* object, ORV::CloneMap& map) {
    auto* copy = new OwnedRecords<T>;
    for (const T* item : static_cast<const OwnedRecords<T>*>(object)->items) {
        T* record = item ? new T(*item) : nullptr;
        if (record) {
            RemapHandles(*record, map);
            map.NoteCopy(item, record);
        }
        copy->items.push_back(record);
    }
    return copy;
}
