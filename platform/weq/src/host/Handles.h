#pragma once
// The handle registry: every value, array, rectangle and layout handle the library hands out,
// with its owner, so that leaks, double deletes and stale or foreign handles are seen.
#include <cstdint>
#include <string>
#include <vector>

#include "Var.h"
#include "weq/weq.h"

namespace weq {

// Who deletes a handle: the caller that received it, or the library (getters' results).
enum class Owner { Caller, Library };

WEQValue NewValue(const Var& value, Owner owner = Owner::Caller);
WEQArray NewArray(const std::vector<Var>& items, Owner owner);
// Replaces the content of an existing value; false (reported) for a bad handle.
bool AssignValue(WEQValue value, const Var& content, const char* operation);
// False (reported unless the handle is 0) for a bad handle.
bool ReadValue(WEQValue value, Var& out, const char* operation);
bool ReadArray(WEQArray array, std::vector<Var>& out, const char* operation);

struct RectFields {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const RectFields&) const = default;
};
WEQRect NewRect(const RectFields& fields, Owner owner);
bool ReadRect(WEQRect rect, RectFields& out, const char* operation);
bool WriteRect(WEQRect rect, const RectFields& fields, const char* operation);

// The eight fields in the order of a relative layout: horizontal alignment, horizontal value,
// horizontal space type, width value, vertical alignment, vertical value, vertical space type,
// height value.
struct LayoutFields {
    int32_t field[8] = {};
};
WEQLayout NewLayout(const LayoutFields& fields, Owner owner);
bool ReadLayout(WEQLayout layout, LayoutFields& out, const char* operation);
bool WriteLayout(WEQLayout layout, const LayoutFields& fields, const char* operation);

// Deletes a handle that the library owns (and all it holds).
void ReleaseLibraryHandle(uint64_t handle);

struct HandleStats {
    size_t values = 0, arrays = 0, rects = 0, layouts = 0;  // live, owned by callers
    size_t libraryOwned = 0;                                // live, owned by the library
    size_t doubleDeletes = 0;   // deletes of a handle that was deleted already
    size_t staleUses = 0;       // other uses of a deleted handle
    size_t invalidUses = 0;     // handles never issued, or of the wrong kind
    size_t foreignDeletes = 0;  // deletes of a handle that the library or another handle owns
    size_t valuesMade = 0;      // value handles made for callers
};
HandleStats GetHandleStats();
std::vector<std::string> HandleProblems();
void ResetHandleDiagnostics();

}  // namespace weq
