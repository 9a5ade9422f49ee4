#pragma once
// Hyperlinks of text graphics: a click on a text graphic whose "hyperlink" and "useShellExecute"
// are set opens its "URL" through the shell. The rule is described in README.md ("Input and
// timers").
#include "orv/Handle.h"

namespace orvengine {

struct Area;

// The hyperlink text graphic that a press on area lands on: the first visible text graphic with
// "hyperlink" set among the graphics the area shows now, else among those of the nearest
// ancestor area that shows one. A null handle when there is none.
ORV::ORVJSObject HyperlinkAt(Area* area);

// Opens the URL of the graphic (looked up again by handle) when it is still a hyperlink with
// "useShellExecute" set and a non-empty URL, by the shell's link rule (win::ShellOpenLinkW):
// an address or a document, never a program. True when it was opened.
bool OpenHyperlink(const ORV::ORVJSObject& graphic);

}  // namespace orvengine
