#pragma once
// What drawing asks of input (input/Editing.cpp): whether an edit graphic has its window's focus,
// so that its caret and selection are drawn.

namespace orvengine {

struct Graphic;

bool IsFocusedEdit(const Graphic& graphic);

}  // namespace orvengine
