#pragma once
// The editor page's functions run by the buttons, and the two callbacks through which the page
// asks the application for a model colour and a model file.
#include <string>

#include "frame/WEQHolders.h"
#include "win/Types.h"

// The browser window id of the editor page, set when the main window binds its browser window.
extern int editorWindowId;
// The colour the next colour dialog starts on (Windows colour, red in the lowest byte); each
// accepted colour replaces it.
extern win::COLORREF lastModelColor;

// Runs the script in the editor page without waiting for a result.
void RunPageScript(const std::string& script);

// "#rrggbb", lower-case.
std::string ModelColorText(win::COLORREF color);
// The model path that the page gets for a chosen file: the path with every backslash as "//",
// from its first "model" on; empty when it has no "model".
std::u16string ModelPathOf(const std::u16string& chosenFile);
// The page call SetModelPath("<path>"), the path a string literal of exactly its text in ASCII
// (every other character a \u escape), so the call reads the same in UTF-8 and in the code page.
std::string SetModelPathScript(const std::u16string& modelPath);

// Browser callbacks 1 and 2: a colour dialog, a glTF file dialog; each answers the integer 0.
CWEQValue OnPickModelColor(const CWEQArray& args);
CWEQValue OnPickGltfModel(const CWEQArray& args);
