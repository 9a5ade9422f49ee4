/*
 * Stores the text and styling of list cells, finds rows by height, and points cloned records at
 * the clone's own areas. Changes to existing rows lower m_fresh, the number of prefix sums still
 * valid, and the next Top or FirstEndingAtOrBelow rebuilds the rest through Refresh. Heights must
 * therefore change through SetHeight or SetAllHeights, since a write through Row leaves finished
 * sums stale.
 */
#include "lists/TextListRecords.h"

#include <algorithm>
#include <utility>

#include "orv/MemberVars.h"

using ORV::StrWrapper;

// ---- cells ----

CCellData::~CCellData() = default;

void CCellData::SetText(const StrWrapper& newText, const StrWrapper& color) {
    text = newText;
    textColor = color;
}
StrWrapper CCellData::GetText() { return text; }
void CCellData::SetBgColor(const StrWrapper& color) { bgColor = color; }
void CCellData::SetBgImg(const StrWrapper& path) { bgImage = path; }
void CCellData::SetTextAlignType(int hor, int ver) {
    horAlign = hor;
    verAlign = ver;
}
void CCellData::SetFontSize(uint64_t size) { fontSize = static_cast<uint32_t>(size); }
void CCellData::SetGraphicPercent(const StrWrapper& value) { percent = value; }
StrWrapper CCellData::GetGraphicPercent() { return percent; }

// ---- rows ----

TextRowList& TextRowList::operator=(const TextRowList& other) {
    if (this == &other) return *this;
    m_rows.clear();
    m_rows.reserve(other.m_rows.size());
    for (const auto& row : other.m_rows) m_rows.push_back(std::make_unique<tagRow>(*row));
    // The sums are not copied; 1 keeps just m_tops[0], the constant zero that a full rebuild
    // starts from.
    m_fresh = 1;
    return *this;
}

tagRow& TextRowList::Append(tagRow row) {
    // Needs no Touched: a stored sum covers only full blocks of eight rows, so a row added at the
    // end changes none.
    m_rows.push_back(std::make_unique<tagRow>(std::move(row)));
    return *m_rows.back();
}

void TextRowList::Remove(size_t row) {
    if (row >= m_rows.size()) return;
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
    // Removing row 10 gives 10 / 8 + 1 = 2, so sums 0 and 1 stay and later ones are rebuilt.
    Touched(row);
}

void TextRowList::Clear() {
    m_rows.clear();
    m_fresh = 1;
}

void TextRowList::Swap(size_t a, size_t b) {
    if (a >= m_rows.size() || b >= m_rows.size() || a == b) return;
    std::swap(m_rows[a], m_rows[b]);
    Touched(std::min(a, b));
}

void TextRowList::SetHeight(size_t row, int height) {
    if (row >= m_rows.size()) return;
    m_rows[row]->height = height;
    Touched(row);
}

void TextRowList::SetAllHeights(int height) {
    for (auto& row : m_rows) row->height = height;
    m_fresh = 1;
}

void TextRowList::Refresh() const {
    // 20 rows give 3 sums, for the rows before 0, 8 and 16; the last four rows are in none.
    const size_t steps = m_rows.size() / kStep + 1;
    if (m_fresh == steps && m_tops.size() == steps) return;
    m_tops.resize(steps);
    for (size_t s = std::max<size_t>(m_fresh, 1); s < steps; ++s) {
        int64_t top = m_tops[s - 1];
        for (size_t row = (s - 1) * kStep; row < s * kStep; ++row) top += m_rows[row]->height;
        m_tops[s] = top;
    }
    m_fresh = steps;
}

int64_t TextRowList::Top(size_t row) const {
    Refresh();
    row = std::min(row, m_rows.size());
    int64_t top = m_tops[row / kStep];
    for (size_t before = row / kStep * kStep; before < row; ++before) top += m_rows[before]->height;
    return top;
}

// The first step whose sum reaches y bounds the row (it ends at or before that step's top);
// the rows of the step before it are then added up one by one.
size_t TextRowList::FirstEndingAtOrBelow(int64_t y) const {
    Refresh();
    // Needs sorted sums, hence no negative heights. With 20 rows of height 10 (sums 0, 80, 160), y
    // = 95 finds 160, starts at row 8 and returns row 9; y = 170 finds none and starts at row 16.
    const auto step = std::lower_bound(m_tops.begin() + 1, m_tops.end(), y);
    size_t row = static_cast<size_t>(step - m_tops.begin() - 1) * kStep;
    int64_t bottom = m_tops[row / kStep];
    for (; row < m_rows.size(); ++row) {
        bottom += m_rows[row]->height;
        if (bottom >= y) return row;
    }
    return m_rows.size();
}

// ---- clones ----

void RemapHandles(CCellData& cell, ORV::CloneMap& map) { ORV::RemapHandles(cell.area.handle, map); }
void RemapHandles(tagRow& row, ORV::CloneMap& map) { ORV::RemapHandles(row.cells, map); }
void RemapHandles(TextRowList& rows, ORV::CloneMap& map) {
    for (size_t i = 0; i < rows.Count(); ++i) RemapHandles(*rows.Row(i), map);
}
void RemapHandles(tagHeaderItem& column, ORV::CloneMap& map) { ORV::RemapHandles(column.area, map); }
void RemapHandles(tagHeaderGroup& group, ORV::CloneMap& map) {
    ORV::RemapHandles(group.area, map);
    // The column copies are known to the map from NoteCopy in CopyOwnedRecords.
    for (tagHeaderItem*& column : group.columns) ORV::RemapPointer(column, map);
}
