#pragma once
// Problems the engine reports (malformed skins and templates, plug-ins that cannot be loaded,
// unknown control types): written to standard error and kept for the inspection interface.
#include <string>

namespace orvengine {

void ReportError(const std::string& message);
const std::string& LastReportedError();

}  // namespace orvengine
