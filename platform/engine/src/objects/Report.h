#pragma once
// Problems the engine reports (malformed skins and templates, plug-ins that cannot be loaded,
// unknown control types): written to standard error and kept for the inspection interface.
#include <cstddef>
#include <string>
#include <vector>

namespace orvengine {

void ReportError(const std::string& message);
const std::string& LastReportedError();

// "line L, column C" of a byte offset in a text, counted from 1.
std::string TextPosition(const std::string& text, size_t offset);
// The same for each of offsets, in one walk over the text.
std::vector<std::string> TextPositions(const std::string& text, const std::vector<size_t>& offsets);

}  // namespace orvengine
