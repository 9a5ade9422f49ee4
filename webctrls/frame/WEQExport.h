#pragma once
#include "orv/Export.h"

// Classes and plain functions the browser-drawn plug-in exports.
#define ORVWEQ_API ORV_EXPORT
