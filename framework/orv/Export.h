#pragma once
// Symbol visibility. Every module is built with hidden visibility; what crosses a module
// boundary is marked here explicitly.

#define ORV_EXPORT __attribute__((visibility("default")))

// Classes and functions implemented by the engine (libOrvellePlatform).
#define ORV_ENGINE_API ORV_EXPORT
