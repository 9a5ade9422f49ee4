/*
 * Edits one line of UTF-8 text kept as a byte string with a caret and an anchor, both byte offsets
 * into it. Insert and Erase work on the range between the two and then collapse it to one offset,
 * while the moves and SelectAll change only the offsets. Password mode leaves the text as typed
 * and changes only what is shown, so a caller that draws or hit-tests has to convert offsets with
 * DisplayOffset and TextOffset. Template keys reach the same data through ApplyAttr, which maps
 * each key to a setter. Text scans count an invalid byte as one code point, so they go forward on
 * broken input too.
 */
#include "Edit.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "Graphic.h"

namespace orvengine {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the code point that starts at offset (an invalid byte: 1).
size_t PointLength(const std::string& s, size_t offset) {
    const auto c = static_cast<unsigned char>(s[offset]);
    // The lead byte gives the length: 0xE4 has the form 1110xxxx, so 3 bytes. A stray continuation
    // byte such as 0x80 fits none of the forms and counts as 1.
    size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    // A sequence cut off by the end of the string counts byte by byte, and the loop below never
    // reads past the end.
    if (offset + length > s.size()) return 1;
    for (size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(s[offset + i]))) return 1;
    return length;
}

// The first count code points of s.
std::string FirstPoints(const std::string& s, size_t count) {
    // The walk stops at the end of s, so a count beyond its length gives the whole of s;
    // TextOffset relies on that for an offset behind the last mask.
    size_t offset = 0;
    while (count-- > 0 && offset < s.size()) offset = NextBoundary(s, offset);
    return s.substr(0, offset);
}

bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Empty fields in the middle are kept so that positions hold, but an empty last one is dropped:
// "a;;b;" gives "a", "" and "b".
std::vector<std::string> Fields(const std::string& packed) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : packed) {
        if (c == ';') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty()) fields.push_back(field);
    return fields;
}

// Out-of-range numbers go to the nearest end: 300 gives 255 and -5 gives 0.
int Channel(const CORVValue& value) { return std::clamp(value.AsInt(), 0, 255); }

// States a template key of each family sets: the normal keys set 1 to 3 (hot and pressed look
// normal unless told otherwise), the default and focus keys their own.
constexpr std::array<int, 3> kNormalStates{kEditNormalState, kEditHotState, 3};

}  // namespace

size_t CodePointCount(const std::string& s) {
    size_t count = 0;
    for (size_t offset = 0; offset < s.size(); offset = NextBoundary(s, offset)) ++count;
    return count;
}

size_t NextBoundary(const std::string& s, size_t offset) {
    // An offset at or past the end comes back as the size, so a caller may step without testing
    // for the end first.
    return offset >= s.size() ? s.size() : offset + PointLength(s, offset);
}

size_t PreviousBoundary(const std::string& s, size_t offset) {
    if (offset == 0) return 0;
    offset = std::min(offset, s.size());
    // Back over continuation bytes to a lead byte whose code point ends exactly here.
    for (size_t back = 1; back <= 4 && back <= offset; ++back) {
        // Example: "a" followed by a 3-byte character, offset 4. Bytes 3 and 2 are continuation
        // bytes, byte 1 is a lead byte and 1 + 3 == 4, so the result is 1. If the code point found
        // does not end at offset, the byte before offset is invalid and is stepped over alone. The
        // search ends after 4 bytes because no code point is longer.
        size_t start = offset - back;
        if (!IsContinuation(static_cast<unsigned char>(s[start])) || back == 4)
            return start + PointLength(s, start) == offset ? start : offset - 1;
    }
    return offset - 1;
}

const EditStyle& EditData::StyleOf(int state) const {
    return state >= 0 && state < kEditStates && state != 3 ? styles[state] : styles[kEditNormalState];
}

EditStyle* EditData::StoredStyle(int state) {
    // The pointer leads into this object, so it must not be kept longer than the EditData itself.
    return state >= 0 && state < kEditStates ? &styles[state] : nullptr;
}

// Looks the key up in a table built on the first call and shared by all edits, so a setter must
// work on the EditData it is handed and never capture one. An unknown key changes nothing and
// returns false, which lets Graphic::SetAttr go on to its own keys.
bool EditData::ApplyAttr(const std::string& key, const CORVValue& value) {
    using Setter = std::function<void(EditData&, const CORVValue&)>;
    // Builds one setter that writes a value to several states. The inner lambda captures by value
    // because it lives on in the static table after this call has returned.
    auto each = [](std::vector<int> states, std::function<void(EditStyle&, const CORVValue&)> set) -> Setter {
        return [states, set](EditData& edit, const CORVValue& v) {
            for (int state : states) set(edit.styles[state], v);
        };
    };
    auto family = [](EditStyle& s, const CORVValue& v) {
        // An empty family name is ignored, so the state keeps the family it had.
        if (std::string f = v.AsString().ToStdString(); !f.empty()) s.fontFamily = f;
    };
    auto size = [](EditStyle& s, const CORVValue& v) { s.fontSize = v.AsInt(); };
    auto red = [](EditStyle& s, const CORVValue& v) { s.fontColor.r = Channel(v); };
    auto green = [](EditStyle& s, const CORVValue& v) { s.fontColor.g = Channel(v); };
    auto blue = [](EditStyle& s, const CORVValue& v) { s.fontColor.b = Channel(v); };
    // EditStyle has no flag for "no fill", so the result of ReadColor is dropped: an unreadable
    // colour leaves the earlier fill in place.
    auto fill = [](EditStyle& s, const CORVValue& v) { ReadColor(v, s.fillColor); };
    const std::vector<int> normal(kNormalStates.begin(), kNormalStates.end());
    const std::vector<int> focus{kEditFocusState}, byDefault{kEditDefaultState};
    // The table is never freed, so it stays usable while static objects are destroyed at exit.
    // Note that fillBgColor sets states 0, 1 and 3, while the plain font keys set 1, 2 and 3: a
    // hot fill changes only through its own key.
    static const auto* keys = new std::map<std::string, Setter>{
        {"isNum", [](EditData& e, const CORVValue& v) { e.isNum = v.AsBool(); }},
        {"bPassword", [](EditData& e, const CORVValue& v) { e.password = v.AsBool(); }},
        {"strEncryptChar", [](EditData& e, const CORVValue& v) { e.encryptChar = v.AsString().ToStdString(); }},
        {"nLimitLen", [](EditData& e, const CORVValue& v) { e.limitLen = v.AsInt(); }},
        {"bReadOnly", [](EditData& e, const CORVValue& v) { e.readOnly = v.AsBool(); }},
        {"bShowDefaultText", [](EditData& e, const CORVValue& v) { e.showDefaultText = v.AsBool(); }},
        {"bDrawColor", [](EditData& e, const CORVValue& v) { e.drawColor = v.AsBool(); }},
        {"borderLeft", [](EditData& e, const CORVValue& v) { e.insets[0] = std::max(0, v.AsInt()); }},
        {"borderTop", [](EditData& e, const CORVValue& v) { e.insets[1] = std::max(0, v.AsInt()); }},
        {"borderRight", [](EditData& e, const CORVValue& v) { e.insets[2] = std::max(0, v.AsInt()); }},
        {"borderBottom", [](EditData& e, const CORVValue& v) { e.insets[3] = std::max(0, v.AsInt()); }},
        {"fillBgColor", each({0, 1, 3}, fill)},
        {"hot_fillBgColor", each({kEditHotState}, fill)},
        {"focus_fillBgColor", each(focus, fill)},
        {"fontFamily", each(normal, family)},
        {"fontSize", each(normal, size)},
        {"fontColorR", each(normal, red)},
        {"fontColorG", each(normal, green)},
        {"fontColorB", each(normal, blue)},
        {"defaultFontFamily", each(byDefault, family)},
        {"defaultFontSize", each(byDefault, size)},
        {"defaultFontColorR", each(byDefault, red)},
        {"defaultFontColorG", each(byDefault, green)},
        {"defaultFontColorB", each(byDefault, blue)},
        {"focus_fontFamily", each(focus, family)},
        {"focus_fontSize", each(focus, size)},
        {"focus_fontColorR", each(focus, red)},
        {"focus_fontColorG", each(focus, green)},
        {"focus_fontColorB", each(focus, blue)},
        // The packed text style of the default-text state: its text is the default text.
        {"defaultText",
         [](EditData& e, const CORVValue& v) {
             // The positions are those of TextStyle::Parse; 6 and 7 (bold and italic there) are
             // skipped because EditStyle has neither. "Name;Arial;14" sets the default text,
             // family and size and leaves the rest alone.
             std::vector<std::string> f = Fields(v.AsString().ToStdString());
             EditStyle& s = e.styles[kEditDefaultState];
             auto at = [&](size_t i) { return i < f.size() ? &f[i] : nullptr; };
             e.defaultText = f.empty() ? std::string() : f[0];
             if (auto x = at(1); x && !x->empty()) s.fontFamily = *x;
             if (auto x = at(2)) s.fontSize = CORVValue(x->c_str()).AsInt();
             if (auto x = at(3); x && !x->empty()) s.fontColor = ORV::Color(*x);
             if (auto x = at(4)) s.horAlign = HorAlignOf(*x);
             if (auto x = at(5)) s.verAlign = VerAlignOf(*x);
             if (auto x = at(8)) s.horOffset = CORVValue(x->c_str()).AsInt();
             if (auto x = at(9)) s.verOffset = CORVValue(x->c_str()).AsInt();
         }},
    };
    auto it = keys->find(key);
    if (it == keys->end()) return false;
    it->second(*this, value);
    return true;
}

// A text set from outside starts at the left of the room again: the scroll of an earlier, longer
// text would move it out of view. The caret goes to its end (a focused graphic scrolls to it).
void EditData::SetText(const std::string& utf8) {
    text = utf8;
    caret = anchor = text.size();
    scroll = 0;
}

bool EditData::Insert(const std::string& utf8, bool paste) {
    // An empty insertion is refused even when there is a selection, so it cannot be used to delete
    // one; Erase does that.
    if (readOnly || utf8.empty()) return false;
    const size_t start = SelectionStart(), end = SelectionEnd();
    std::string insert = utf8;
    if (isNum) {
        // Digits, and one sign as the first character of the text. What follows the insertion
        // once the selection is gone decides whether the front already has a sign.
        const size_t firstAfter = start == 0 ? end : 0;
        // With "-12" and the caret at 0, the first character left is '-', so the rest is signed.
        // With that '-' selected it is '1', and a new sign may replace the old one.
        const bool restSigned = firstAfter < text.size() && IsSign(text[firstAfter]);
        auto allowed = [&](size_t i) {
            // A digit may not go in front of an existing sign: "5" typed at the start of "-12"
            // would give "5-12".
            if (IsDigit(insert[i])) return !(i == 0 && start == 0 && restSigned);
            return i == 0 && start == 0 && IsSign(insert[i]) && !restSigned;
        };
        for (size_t i = 0; i < insert.size(); ++i)
            if (!allowed(i)) return false;  // a typed character is one: refused; a paste whole
    }
    (void)paste;
    if (limitLen > 0) {
        // The selected points are about to go and do not count: with a limit of 5 and 2 points
        // selected in "abcde", have is 3 and room is 2.
        const size_t have = CodePointCount(text) - CodePointCount(text.substr(start, end - start));
        // SetText ignores the limit, so have can be larger than it; the comparison keeps the
        // unsigned subtraction from wrapping.
        const size_t room = have >= static_cast<size_t>(limitLen) ? 0 : limitLen - have;
        insert = FirstPoints(insert, room);
        if (insert.empty()) return false;
    }
    text.replace(start, end - start, insert);  // typing at the end appends in amortised O(1)
    caret = anchor = start + insert.size();
    return true;
}

bool EditData::Erase(bool forward) {
    if (readOnly) return false;
    size_t start = SelectionStart(), end = SelectionEnd();
    // Without a selection the range grows by one whole code point, so a 3-byte character is never
    // left half erased.
    if (start == end) {
        if (forward) end = NextBoundary(text, caret);
        else start = PreviousBoundary(text, caret);
    }
    // The range is still empty for Backspace at the start of the text and for Delete at its end.
    if (start == end) return false;
    text.erase(start, end - start);
    caret = anchor = start;
    return true;
}

std::string EditData::CopyText() const {
    if (password) return std::string();
    return text.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

bool EditData::Cut() {
    // The selection has to be tested here: without one, Erase would take the character before the
    // caret.
    if (password || readOnly || !HasSelection()) return false;
    return Erase(false);
}

void EditData::MoveBy(int codePoints, bool extend) {
    size_t offset = std::min(caret, text.size());
    // Only the sign of codePoints matters for the collapse: a move by 5 still ends at the edge of
    // the selection, and 0 counts as to the right.
    if (!extend && HasSelection()) {
        // An arrow without Shift collapses the selection to the side it points to.
        offset = codePoints < 0 ? SelectionStart() : SelectionEnd();
    } else {
        // At most one of these loops runs. At either end of the text the offset stays put, so a
        // count that is too large just lands there.
        for (; codePoints > 0; --codePoints) offset = NextBoundary(text, offset);
        for (; codePoints < 0; ++codePoints) offset = PreviousBoundary(text, offset);
    }
    MoveTo(offset, extend);
}

void EditData::MoveTo(size_t offset, bool extend) {
    // The offset is clamped to the text but not rounded, so the caller must pass one on a
    // code-point boundary, such as TextOffset returns.
    caret = std::min(offset, text.size());
    if (!extend) anchor = caret;
}

void EditData::SelectAll() {
    anchor = 0;
    caret = text.size();
}

std::string EditData::DisplayText() const {
    if (!password) return text;
    // Only the first code point of encryptChar is used. DisplayOffset and TextOffset work out the
    // byte length of this mask on their own, so a change here has to be made in both.
    std::string mask = encryptChar.empty() ? std::string("*") : encryptChar.substr(0, NextBoundary(encryptChar, 0));
    std::string shown;
    for (size_t n = CodePointCount(text); n > 0; --n) shown += mask;
    return shown;
}

size_t EditData::DisplayOffset(size_t textOffset) const {
    if (!password) return std::min(textOffset, text.size());
    // Example: in "a" plus a 3-byte character, offset 4 is behind 2 points. That gives 2 with the
    // mask "*" and 6 with a 3-byte mask.
    const size_t points = CodePointCount(text.substr(0, std::min(textOffset, text.size())));
    const size_t mask = encryptChar.empty() ? 1 : NextBoundary(encryptChar, 0);
    return points * mask;
}

size_t EditData::TextOffset(size_t displayOffset) const {
    size_t points;
    if (!password) {
        points = CodePointCount(text.substr(0, std::min(displayOffset, text.size())));
    } else {
        const size_t mask = encryptChar.empty() ? 1 : NextBoundary(encryptChar, 0);
        // Rounds to the nearer edge of a mask character: with a 3-byte mask, offset 4 gives (4 +
        // 1) / 3 = 1 and offset 5 gives (5 + 1) / 3 = 2.
        points = (displayOffset + mask / 2) / mask;
    }
    return FirstPoints(text, points).size();
}

}  // namespace orvengine
