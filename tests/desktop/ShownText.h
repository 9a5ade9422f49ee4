#pragma once
// Reads what a window shows from its picture on the screen, as a user reads it: a text is shown
// when the picture holds it drawn in the glyphs a user would read. The text is drawn here with
// Pango in the font of whoever draws it (GTK's on a display without a settings manager: "Sans 10"
// at 96 dots an inch, grey antialiasing), and looked for anywhere in the picture's grey levels by
// normalised cross-correlation, which does not depend on the colours of text and ground (dark on
// light or light on dark). The same text drawn by GTK matches at about 1; another text, or the
// same one in other glyphs (the question marks and Latin letters of a box drawn in X core
// fonts), far lower.
#include <string>

#include "XScreen.h"

namespace desktop {

// GTK's font on a display without a settings manager, as Pango names it.
inline constexpr char kToolkitFont[] = "Sans 10";
// The least match of a shown text. GTK's drawing of a text matches at 0.99 or more; a text that
// differs in two characters of eight matches at about 0.85.
inline constexpr double kShownTextMatch = 0.97;

// The best match of the text (one line) at any place of the picture, from -1 to 1; -1 when the
// picture is smaller than the text.
double TextMatch(const GreyPicture& picture, const std::string& text, const std::string& font = kToolkitFont);

// Whether the window shows the text in the toolkit's font.
bool ShowsText(const XScreen& screen, unsigned long window, const std::string& text);
// Whether the area of the screen shows the text in the font.
bool ShowsText(const XScreen& screen, const ScreenRect& area, const std::string& text, const std::string& font);

}  // namespace desktop
