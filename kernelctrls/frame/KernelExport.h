#pragma once
#include "orv/Export.h"

// Classes and plain functions the kernel plug-in exports.
#define ORVKERNEL_API ORV_EXPORT
// Members of an exported class that only the plug-in's own classes call.
#define ORVKERNEL_LOCAL __attribute__((visibility("hidden")))
