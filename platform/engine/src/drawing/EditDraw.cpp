#include "EditDraw.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "Area.h"
#include "Graphic.h"
#include "Render.h"
#include "Text.h"

namespace orvengine {

namespace {

const ORV::Color kHighlight(0x33, 0x99, 0xFF, 0xFF);

// The laid-out text of an edit graphic in its state, in the room inside the insets.
struct EditFrame {
    int state = kEditNormalState;
    ORV::Rect box;
    std::unique_ptr<TextLayout> layout;
    double originX = 0;  // where the text starts, scrolling included
    bool placeholder = false;
};

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The room inside the insets (left, top, right, bottom), never inverted. The edges move in 64
// bits and are clamped: an inset may be as large as any 32-bit value.
ORV::Rect InsideInsets(const ORV::Rect& r, const std::array<int, 4>& insets) {
    const int64_t left = int64_t(r.left) + insets[0], top = int64_t(r.top) + insets[1];
    const int64_t right = std::max(left, int64_t(r.right) - insets[2]);
    const int64_t bottom = std::max(top, int64_t(r.bottom) - insets[3]);
    return ORV::Rect(Clamp32(left), Clamp32(top), Clamp32(right), Clamp32(bottom));
}

EditFrame FrameOf(const Graphic& graphic, const Area& area, bool focused) {
    const EditData& edit = *graphic.data->edit;
    EditFrame frame;
    frame.state = EditUIState(graphic, area, focused);
    frame.placeholder = frame.state == kEditDefaultState;
    frame.box = InsideInsets(area.Rect(), edit.insets);
    const EditStyle& look = edit.StyleOf(frame.state);
    const std::string text = frame.placeholder ? edit.defaultText : edit.DisplayText();
    TextStyle style;
    style.fontFamily = look.fontFamily;
    style.fontSize = look.fontSize;
    style.color = look.fontColor;
    style.horAlign = look.horAlign;
    style.verAlign = look.verAlign;
    style.horOffset = look.horOffset;
    style.verOffset = look.verOffset;
    frame.layout = std::make_unique<TextLayout>(style, text, frame.box);
    if (frame.layout->Metrics().width > frame.box.GetWidth() && style.horAlign != 0) {
        style.horAlign = 0;  // a text wider than its room starts at the left and scrolls
        frame.layout = std::make_unique<TextLayout>(style, text, frame.box);
    }
    frame.originX = frame.layout->X() - (frame.placeholder ? 0 : edit.scroll);
    return frame;
}

// Sets the scroll, held to what the text can take: none for a text that fits, else at most so
// far that its end meets the room's right edge.
void SetScroll(Graphic& graphic, EditFrame& frame, double scroll) {
    const double width = frame.layout->Metrics().width;
    const double start = frame.layout->X();
    const double last = frame.box.right - 1.0;  // the rightmost column of the room
    scroll = std::clamp(scroll, 0.0, std::max(0.0, start + width - last));
    if (width <= frame.box.GetWidth()) scroll = 0;
    const int held = static_cast<int>(std::min(scroll, double(INT32_MAX)));
    if (held != graphic.data->edit->scroll) graphic.WriteEdit().scroll = held;
    frame.originX = start - held;
}

// Moves the text so that the caret stays inside the room; a text that fits does not scroll.
void KeepCaretVisible(Graphic& graphic, EditFrame& frame) {
    const EditData& edit = *graphic.data->edit;
    const double caret = frame.layout->OffsetOfIndex(edit.DisplayOffset(edit.caret));
    const double start = frame.layout->X();
    double scroll = edit.scroll;
    const double last = frame.box.right - 1.0;
    if (start + caret - scroll > last) scroll = start + caret - last;
    if (start + caret - scroll < frame.box.left) scroll = start + caret - frame.box.left;
    SetScroll(graphic, frame, scroll);
}

}  // namespace

int EditUIState(const Graphic& graphic, const Area& area, bool focused) {
    if (focused) return kEditFocusState;
    if (graphic.data->edit->text.empty() && graphic.data->edit->showDefaultText) return kEditDefaultState;
    return area.uiState == ORV::UISTATE_HOT ? kEditHotState : kEditNormalState;
}

void DrawEdit(cairo_t* cr, Graphic& graphic, const Area& area, bool focused) {
    EditFrame frame = FrameOf(graphic, area, focused);
    const EditData& edit = *graphic.data->edit;
    const EditStyle& look = edit.StyleOf(frame.state);
    const ORV::Rect& r = area.Rect();
    if (edit.drawColor) {
        SetSourceColor(cr, look.fillColor);
        cairo_rectangle(cr, r.left, r.top, r.GetWidth(), r.GetHeight());
        cairo_fill(cr);
    }
    if (edit.borderVisible && look.hasBorder && look.borderSize > 0) {
        const double size = std::min<double>(look.borderSize, std::min(r.GetWidth(), r.GetHeight()) / 2.0);
        cairo_save(cr);
        SetSourceColor(cr, look.borderColor);
        cairo_set_line_width(cr, size);
        SetLineType(cr, look.borderLineType, size);
        cairo_rectangle(cr, r.left + size / 2, r.top + size / 2, r.GetWidth() - size, r.GetHeight() - size);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Unfocused, the text keeps its place, held to its range: a text changed since (a mask, a
    // style) never stays scrolled out of view.
    if (focused) KeepCaretVisible(graphic, frame);
    else if (!frame.placeholder) SetScroll(graphic, frame, graphic.data->edit->scroll);
    const std::string shown = frame.placeholder ? edit.defaultText : edit.DisplayText();
    if (RecordingRenderCalls()) RecordRenderLine("Text area=" + area.name.str() + " text=" + shown);

    cairo_save(cr);
    cairo_rectangle(cr, frame.box.left, frame.box.top, frame.box.GetWidth(), frame.box.GetHeight());
    cairo_clip(cr);
    const TextMetrics metrics = frame.layout->Metrics();
    const double lineTop = frame.layout->Y();
    const double lineHeight = metrics.height > 0 ? metrics.height : FontPixelSize(look.fontSize) * 1.25;
    if (focused && edit.HasSelection()) {
        const double from = frame.layout->OffsetOfIndex(edit.DisplayOffset(edit.SelectionStart()));
        const double to = frame.layout->OffsetOfIndex(edit.DisplayOffset(edit.SelectionEnd()));
        SetSourceColor(cr, kHighlight);
        cairo_rectangle(cr, frame.originX + from, lineTop, to - from, lineHeight);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, frame.originX - frame.layout->X(), 0);
    frame.layout->Draw(cr);
    cairo_restore(cr);
    if (focused) {
        const double x = std::floor(frame.originX + frame.layout->OffsetOfIndex(edit.DisplayOffset(edit.caret)));
        SetSourceColor(cr, look.fontColor);
        cairo_rectangle(cr, std::min(x, frame.box.right - 1.0), lineTop, 1, lineHeight);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

size_t EditOffsetAt(Graphic& graphic, const Area& area, bool focused, int x) {
    EditFrame frame = FrameOf(graphic, area, focused);
    if (frame.placeholder) return 0;
    return graphic.data->edit->TextOffset(frame.layout->IndexAtOffset(x - frame.originX));
}

}  // namespace orvengine
