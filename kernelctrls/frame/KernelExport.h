#pragma once
#include "orv/Export.h"

// Classes and plain functions the kernel plug-in exports.
#define ORVKERNEL_API ORV_EXPORT
