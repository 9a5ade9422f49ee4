#pragma once
// The engine's shared allocator. Framework strings and the buffers that the flat function
// interface hands out come from it, so that a buffer made in one module can be freed in another.
#include <cstddef>

#include "orv/Export.h"

namespace ORV {
ORV_ENGINE_API void* Alloc(size_t size);
ORV_ENGINE_API void* Realloc(void* buffer, size_t size);
ORV_ENGINE_API void Free(void* buffer);
// One empty, NUL-terminated text for the whole process, never written: Free does nothing with it
// and Realloc starts a new block from it, so that empty framework strings (every wrapper's name
// starts as one) take no block of their own.
ORV_ENGINE_API char* EmptyText();
}  // namespace ORV

// Grows a buffer handed to a flat-function caller (null starts a new one).
extern "C" ORV_ENGINE_API void* ORVRealloc(void* buffer, size_t size);
