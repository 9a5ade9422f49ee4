#pragma once
// Drawing of edit graphics and the caret placement that the mouse needs, from the same layout.
#include <cstddef>

typedef struct _cairo cairo_t;

namespace orvengine {

struct Area;
struct Graphic;

// The edit UI state the graphic draws in: 0 default text (empty, unfocused, default text shown),
// 4 focused, 2 hot (its area is hot), else 1.
int EditUIState(const Graphic& graphic, const Area& area, bool focused);
// Fill (bDrawColor), border, then the text inside the border insets, moved to keep the caret
// visible; a focused graphic also shows its selection on a highlight fill and a 1-px caret.
void DrawEdit(cairo_t* cr, Graphic& graphic, const Area& area, bool focused);
// The byte offset in the graphic's text of the boundary nearest to window x.
size_t EditOffsetAt(Graphic& graphic, const Area& area, bool focused, int x);

}  // namespace orvengine
