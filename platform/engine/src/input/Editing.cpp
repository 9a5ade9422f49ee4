/*
 * Turns key presses, UTF-16 character units, mouse positions and clipboard text into caret moves,
 * selections and text changes in the window's focused edit graphic. A small record per window
 * holds the focus handle, the Shift and Ctrl flags, a waiting surrogate half and the drag flag,
 * and the key, character and mouse functions share it. The focused graphic is looked up from its
 * handle at each use, so one that was destroyed simply reads as no focus. Edits go through the
 * graphic's EditData, and then the window is flagged for redraw. Input.cpp decides where the focus
 * goes and raises the focus events; the code here stores the focus and finds candidates for it.
 */
#include "Editing.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "Area.h"
#include "Control.h"
#include "EditDraw.h"
#include "Graphic.h"
#include "Input.h"
#include "Skin.h"
#include "win/Clipboard.h"
#include "win/Utf8.h"

namespace orvengine {

namespace {

using ORV::ORVJSObject;

// Virtual-key codes of the keys an edit graphic takes.
constexpr int VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_RIGHT = 0x27,
              VK_DELETE = 0x2E, VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2, VK_RCONTROL = 0xA3;
constexpr int kBackspace = 0x08, kReturn = 0x0D;

// The focus is a handle, not a pointer, because script handlers may destroy the graphic between
// two inputs.
struct EditInput {
    ORVJSObject focus;     // the focused edit graphic
    bool shift = false, ctrl = false;
    char16_t highSurrogate = 0;  // waits for its low half
    bool selecting = false;      // a press on the graphic is held: moves select
};

// The map is allocated once and not freed, so it stays usable for code that runs while statics are
// destroyed at exit.
std::unordered_map<uint64_t, EditInput>& Inputs() {
    static auto* inputs = new std::unordered_map<uint64_t, EditInput>;
    return *inputs;
}

// Gives the window's record, made on first use; window must not be null. Adding a window is also
// the moment when records of windows that no longer exist are dropped. The map keeps its elements
// in place when it grows, so a reference held by a caller survives the adding of another window.
EditInput& InputOf(SkinWindow* window) {
    auto& inputs = Inputs();
    auto it = inputs.find(window->handle.GetId());
    if (it != inputs.end()) return it->second;
    std::erase_if(inputs, [](const auto& entry) { return !FindWindow(ORVJSObject(entry.first)); });
    return inputs[window->handle.GetId()];
}

std::string Utf8Of(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high half followed by a low half makes one character, and ++i steps over the low one.
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF)
            continue;  // an unpaired half is no character
        win::AppendUtf8(out, c);
    }
    return out;
}

std::u16string Utf16Of(const std::string& text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const size_t next = NextBoundary(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        // U+FFFD stays for whatever the cases below don't decode, such as a single byte of 0x80 or
        // more. The bytes E4 B8 AD have length 3 and give 0x4000 + 0xE00 + 0x2D = 0x4E2D.
        char32_t c = 0xFFFD;
        const size_t length = next - i;
        if (length == 1 && lead < 0x80) c = lead;
        else if (length == 2) c = ((lead & 0x1F) << 6) | (text[i + 1] & 0x3F);
        else if (length == 3) c = ((lead & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
        else if (length == 4)
            c = ((lead & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6) | (text[i + 3] & 0x3F);
        win::AppendUtf16(out, c);
        i = next;
    }
    return out;
}

// ---- the clipboard, through the Windows stand-in ----

void PutOnClipboard(const std::string& utf8, SkinWindow* window) {
    const std::u16string text = Utf16Of(utf8);
    if (!win::OpenClipboard(window->nativeParent)) return;
    win::EmptyClipboard();
    // One unit more than the text, for the closing NUL: "ab" takes 3 units, 6 bytes.
    if (win::HGLOBAL block = win::GlobalAlloc(win::GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t))) {
        if (void* bytes = win::GlobalLock(block)) {
            std::memcpy(bytes, text.data(), text.size() * sizeof(char16_t));
            static_cast<char16_t*>(bytes)[text.size()] = u'\0';
            win::GlobalUnlock(block);
            // Once the call succeeds the clipboard owns the block, so it is freed here only on
            // failure.
            if (!win::SetClipboardData(win::CF_UNICODETEXT, block)) win::GlobalFree(block);
        } else {
            win::GlobalFree(block);
        }
    }
    win::CloseClipboard();
}

std::string ClipboardText(SkinWindow* window) {
    std::u16string text;
    if (!win::OpenClipboard(window->nativeParent)) return std::string();
    // The block still belongs to the clipboard: it is locked, copied and unlocked, but not freed.
    if (win::HANDLE block = win::GetClipboardData(win::CF_UNICODETEXT)) {
        const size_t units = win::GlobalSize(block) / sizeof(char16_t);
        if (const auto* bytes = static_cast<const char16_t*>(win::GlobalLock(block))) {
            text.assign(bytes, units);  // never past the block, NUL or not
            win::GlobalUnlock(block);
        }
    }
    win::CloseClipboard();
    // A block can be larger than its text, so the text ends at the first NUL; without one, find
    // gives npos and the whole block counts.
    return Utf8Of(text.substr(0, text.find(u'\0')));
}

void Changed(Graphic* graphic) {
    if (graphic->area && graphic->area->owner)
        if (SkinWindow* window = WindowOf(graphic->area->owner)) window->needDraw = true;
}

// One hidden or template area anywhere up the chain hides the area.
bool ShownArea(const Area* area) {
    for (; area; area = area->parent)
        if (!area->visible || area->templateArea) return false;
    return true;
}

bool ShownControl(const Control* control) {
    for (; control; control = control->parent)
        if (!control->visible) return false;
    return true;
}

// Searches depth first, an area's own graphics before its children. A hidden or template area ends
// the search of its whole subtree.
Graphic* FirstEditIn(Area* area) {
    if (!area->visible || area->templateArea) return nullptr;
    for (const Graphic* graphic : area->ActiveGraphics())
        if (graphic->data->type == GraphicType::Edit && graphic->data->visible) return area->Own(graphic);
    for (Area* child : area->children)
        if (Graphic* found = FirstEditIn(child)) return found;
    return nullptr;
}

}  // namespace

// The focused edit graphic when its control takes keys now.
Graphic* KeyEdit(SkinWindow* window) {
    Graphic* graphic = FocusedEdit(window);
    return graphic && !IsDisabledForInput(graphic->area->owner) ? graphic : nullptr;
}

Graphic* FocusedEdit(SkinWindow* window) {
    if (!window) return nullptr;
    // The stored handle may be stale: the graphic must still exist and sit in a control of this
    // same window.
    Graphic* graphic = FindGraphic(InputOf(window).focus);
    return graphic && graphic->area && graphic->area->owner && WindowOf(graphic->area->owner) == window ? graphic : nullptr;
}

bool IsFocusedEdit(const Graphic& graphic) {
    if (!graphic.area || !graphic.area->owner) return false;
    SkinWindow* window = WindowOf(graphic.area->owner);
    return window && InputOf(window).focus == graphic.handle;
}

// Raises no events itself: the caller uses the returned handle to tell the old graphic. A null
// next clears the focus.
ORVJSObject ExchangeFocusedEdit(SkinWindow* window, const ORVJSObject& next) {
    EditInput& input = InputOf(window);
    ORVJSObject old = input.focus;
    input.focus = next;
    if (old != next) {
        // A drag begun in the old graphic must not go on selecting in the new one.
        input.selecting = false;
        window->needDraw = true;
    }
    return old;
}

void RaiseEditEvent(const ORVJSObject& handle, const char* event) {
    Graphic* graphic = FindGraphic(handle);
    // The empty value is a place for the handle of the area that handles the event, which
    // DeliverAreaEvent fills in.
    if (graphic && graphic->area && graphic->area->owner) DeliverAreaEvent(graphic->area, event, {CORVValue()}, true);
}

Graphic* EditAt(Area* area) {
    for (; area; area = area->parent)
        for (const Graphic* graphic : area->ActiveGraphics())
            if (graphic->data->type == GraphicType::Edit && graphic->data->visible) return area->Own(graphic);
    return nullptr;
}

Graphic* FirstEditOf(Control* control) {
    if (!control) return nullptr;
    for (Area* area : control->areas)
        if (Graphic* found = FirstEditIn(area)) return found;
    return nullptr;
}

bool IsEditShown(const Graphic& graphic) {
    return graphic.data->visible && graphic.area && graphic.area->owner && ShownArea(graphic.area) &&
           ShownControl(graphic.area->owner);
}

// ---- keys ----

void EditKeyDown(SkinWindow* window, int key) {
    EditInput& input = InputOf(window);
    // The modifiers are recorded before the focus is checked, so a Ctrl pressed while nothing was
    // focused still counts later.
    if (key == VK_SHIFT || key == VK_LSHIFT || key == VK_RSHIFT) input.shift = true;
    if (key == VK_CONTROL || key == VK_LCONTROL || key == VK_RCONTROL) input.ctrl = true;
    Graphic* graphic = KeyEdit(window);
    if (!graphic) return;
    EditData& edit = graphic->WriteEdit();
    const bool shift = input.shift, ctrl = input.ctrl;
    switch (key) {
        case VK_LEFT: edit.MoveBy(-1, shift); break;
        case VK_RIGHT: edit.MoveBy(1, shift); break;
        case VK_HOME: edit.MoveTo(0, shift); break;
        case VK_END: edit.MoveTo(edit.text.size(), shift); break;
        case VK_DELETE: edit.Erase(true); break;
        // Letter key codes equal the capital letters, with or without Shift. Without Ctrl these
        // cases edit nothing; the typed letter comes through EditChar.
        case 'A':
            if (ctrl) edit.SelectAll();
            break;
        case 'C':
            if (ctrl && edit.HasSelection() && !edit.password) PutOnClipboard(edit.CopyText(), window);
            break;
        case 'X':
            if (ctrl && edit.HasSelection() && !edit.password && !edit.readOnly) {
                PutOnClipboard(edit.CopyText(), window);
                edit.Cut();
            }
            break;
        case 'V':
            if (ctrl && !edit.readOnly) edit.Insert(ClipboardText(window), true);
            break;
        // Other keys leave without asking for a redraw.
        default: return;
    }
    Changed(graphic);
}

void EditKeyUp(SkinWindow* window, int key) {
    EditInput& input = InputOf(window);
    if (key == VK_SHIFT || key == VK_LSHIFT || key == VK_RSHIFT) input.shift = false;
    if (key == VK_CONTROL || key == VK_LCONTROL || key == VK_RCONTROL) input.ctrl = false;
}

void EditChar(SkinWindow* window, int value) {
    if (value < 0 || value > 0xFFFF) return;  // not a UTF-16 unit
    EditInput& input = InputOf(window);
    const auto unit = static_cast<char16_t>(value);
    char32_t c = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        input.highSurrogate = unit;  // a second high half replaces an unpaired first one
        return;
    }
    // The waiting half is taken and cleared whatever follows it. D83D then DE00 types U+1F600,
    // while D83D then "A" types just "A".
    const char16_t high = input.highSurrogate;
    input.highSurrogate = 0;
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        if (!high) return;  // a low half alone is dropped
        c = 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00);
    }
    Graphic* graphic = KeyEdit(window);
    if (!graphic) return;
    if (c == kBackspace) {
        if (graphic->WriteEdit().Erase(false)) Changed(graphic);
        return;
    }
    if (c == kReturn) {
        // The handler may destroy the graphic, so nothing touches it afterwards.
        RaiseEditEvent(graphic->handle, "editReturnEvent");
        return;
    }
    // Ctrl with a letter also arrives as a control character (Ctrl+A as 0x01), which must not be
    // typed after EditKeyDown has handled the key.
    if (c < 0x20 || c == 0x7F) return;  // Tab and the other control characters
    std::string typed;
    win::AppendUtf8(typed, c);
    if (graphic->WriteEdit().Insert(typed, false)) Changed(graphic);
}

// ---- mouse ----

void EditPress(SkinWindow* window, Graphic* graphic, int x, bool doubleClick) {
    if (!graphic || !graphic->area) return;
    EditInput& input = InputOf(window);
    if (doubleClick) {
        graphic->WriteEdit().SelectAll();
        // Moves during the held second press would otherwise replace the full selection with one
        // up to the pointer.
        input.selecting = false;
    } else {
        graphic->WriteEdit().MoveTo(EditOffsetAt(*graphic, *graphic->area, true, x), input.shift);
        input.selecting = true;
    }
    Changed(graphic);
}

void EditDrag(SkinWindow* window, int x) {
    EditInput& input = InputOf(window);
    // The flag is set by a single press on the graphic, so a drag that began elsewhere leaves the
    // text's selection alone.
    Graphic* graphic = input.selecting ? FocusedEdit(window) : nullptr;
    if (!graphic || !graphic->area) return;
    // Always extends, so the selection runs from where the press put the caret to the pointer.
    graphic->WriteEdit().MoveTo(EditOffsetAt(*graphic, *graphic->area, true, x), true);
    Changed(graphic);
}

// Ends the drag but keeps the selection; harmless when no drag was on.
void EditRelease(SkinWindow* window) { InputOf(window).selecting = false; }

}  // namespace orvengine
