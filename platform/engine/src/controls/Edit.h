#pragma once
// The model of an edit graphic: one line of UTF-8 text with a caret and a selection on code-point
// boundaries, the editing rules of its modes (number-only, password, length limit, read-only) and
// its per-state looks. Input routing and focus are in input/Editing.h, drawing in drawing/.
#include <array>
#include <cstddef>
#include <string>

#include "orv/Types.h"
#include "orv/Value.h"

namespace orvengine {

// Edit UI states: 0 the default text (empty, unfocused, default text shown), 1 normal, 2 hot,
// 3 drawn as 1, 4 focus.
constexpr int kEditStates = 5;
constexpr int kEditDefaultState = 0;
constexpr int kEditNormalState = 1;
constexpr int kEditHotState = 2;
constexpr int kEditFocusState = 4;

struct EditStyle {
    std::string fontFamily = "微软雅黑";
    int fontSize = 12;
    ORV::Color fontColor = ORV::Color(0, 0, 0, 255);
    int horAlign = 0;  // 0 left, 1 center, 2 right
    int verAlign = 1;  // 0 top, 1 middle, 2 bottom
    int horOffset = 0;
    int verOffset = 0;
    ORV::Color fillColor = ORV::Color(0xffc0c0c0u);
    bool hasBorder = false;  // a border colour was set
    ORV::Color borderColor = ORV::Color(0, 0, 0, 255);
    int borderSize = 1;
    int borderLineType = 0;  // 0 solid, 1 dash, 2 dot
};

struct EditData {
    std::string text;
    size_t caret = 0;   // byte offset into text, on a code-point boundary
    size_t anchor = 0;  // the other end of the selection (== caret: none)
    int scroll = 0;     // pixels the text is moved left to keep the caret visible

    bool isNum = false;
    bool password = false;
    std::string encryptChar;  // its first character masks each character ("" : "*")
    int limitLen = 0;         // > 0: at most that many code points
    bool readOnly = false;
    bool showDefaultText = false;
    std::string defaultText;
    bool drawColor = false;
    bool borderVisible = true;
    int upperLimit = 0, lowerLimit = 0;  // stored and read back only
    std::array<int, 4> insets{2, 2, 2, 2};  // left, top, right, bottom: the text's room inside
    std::array<EditStyle, kEditStates> styles;

    // Applies a template key of the "edit" graphic; false for a key that is none of them.
    bool ApplyAttr(const std::string& key, const CORVValue& value);
    // The style a state draws with (3 and anything unknown as 1).
    const EditStyle& StyleOf(int state) const;
    // The style stored for a state, which the per-state setters write and getters read; null
    // for a number that is no state (each of 0 to 4 has its own, 3 included).
    EditStyle* StoredStyle(int state);
    const EditStyle* StoredStyle(int state) const { return const_cast<EditData*>(this)->StoredStyle(state); }

    // ---- editing (each true when the text changed) ----
    // Replaces the text as it is (no mode applies); the caret goes to the end.
    void SetText(const std::string& utf8);
    // Typing or pasting: replaces the selection with what the modes let in. A paste that the
    // number mode refuses is refused whole; the length limit lets in the part that fits.
    bool Insert(const std::string& utf8, bool paste);
    // Backspace (forward false) and Delete: the selection, else one code point.
    bool Erase(bool forward);
    // The selection as text; "" in password mode (copy and cut do nothing there).
    std::string CopyText() const;
    bool Cut();

    // ---- caret ----
    void MoveBy(int codePoints, bool extend);
    void MoveTo(size_t byteOffset, bool extend);
    void SelectAll();
    bool HasSelection() const { return caret != anchor; }
    size_t SelectionStart() const { return caret < anchor ? caret : anchor; }
    size_t SelectionEnd() const { return caret < anchor ? anchor : caret; }

    // What is drawn for the text: the text, or one mask character per code point.
    std::string DisplayText() const;
    // The byte offset in DisplayText() of a byte offset in text.
    size_t DisplayOffset(size_t textOffset) const;
    // The byte offset in text of a byte offset in DisplayText() (rounded to a boundary).
    size_t TextOffset(size_t displayOffset) const;
};

// Code points of UTF-8 text; an invalid byte counts as one.
size_t CodePointCount(const std::string& utf8);
size_t NextBoundary(const std::string& utf8, size_t offset);
size_t PreviousBoundary(const std::string& utf8, size_t offset);

}  // namespace orvengine
