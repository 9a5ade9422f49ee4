#pragma once
// What a window shows once its page was stopped: its last picture, dimmed when the page's process
// is gone, with a notice in the user interface's language drawn over its middle.
#include <cstdint>
#include <string>

#include "PageProcess.h"

namespace weq {

// The notice for why the page stopped; limitMs is the script time limit.
std::string NoticeText(PageEnd why, int limitMs);
// Draws the notice over pixels (premultiplied BGRA, stride bytes per row), dimming them first.
void DrawNotice(uint8_t* pixels, int width, int height, int stride, const std::string& text, bool dim);

}  // namespace weq
