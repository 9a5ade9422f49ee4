// The flat functions of the outlook bar (CORVOutLookBar), declared in include/OrvelleKernelCtrls.h,
// written from the method list in containers/OutLookBar.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "containers/OutLookBar.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Lets callers that can use only a C interface create, fill, style and destroy a CORVOutLookBar
// through an opaque pointer. OutLookBar_New supplies the pointer, the functions in between take it
// as their first argument, and OutLookBar_Delete ends its use. A group is named either by an
// int32_t index or by an ORVEngineHandle, which AppendItem and the group item functions turn into
// an engine object with InArea. Nothing is stored here, and no C++ exception may leave these
// extern "C" functions, which is why each body is a function try block.
ORVKC_API CORVOutLookBar* OutLookBar_New(ORVEngineHandle* handle) try {
    return NewControl<CORVOutLookBar>(handle);
} catch (...) {
    return nullptr;
}

// The void* accepts a pointer of any type without a cast, so the template argument alone decides
// how it is treated. Pass only a pointer obtained from OutLookBar_New.
ORVKC_API void OutLookBar_Delete(void* bar) try {
    DeleteControl<CORVOutLookBar>(bar);
} catch (...) {
}

ORVKC_API int32_t OutLookBar_GetGroupCount(CORVOutLookBar* bar) try {
    return bar->GetGroupCount();
} catch (...) {
    // 0 can also be a true count, so the caller cannot tell a failure from a bar without groups.
    return 0;
}

ORVKC_API int32_t OutLookBar_GetGroupItemCount(CORVOutLookBar* bar, ORVEngineHandle* area) try {
    return bar->GetGroupItemCount(InArea(area));
} catch (...) {
    return 0;
}

ORVKC_API ORVEngineHandle* OutLookBar_GetGroupByIndex(CORVOutLookBar* bar, int32_t index) try {
    return OutHandle(bar->GetGroupByIndex(index));
} catch (...) {
    // The handler needs its own return, because running off its end in a function with a result is
    // undefined behaviour.
    return nullptr;
}

ORVKC_API void OutLookBar_RemoveGroupByIndex(CORVOutLookBar* bar, int32_t index) try {
    bar->RemoveGroupByIndex(index);
} catch (...) {
}

ORVKC_API void OutLookBar_RemoveAllGroup(CORVOutLookBar* bar) try {
    bar->RemoveAllGroup();
} catch (...) {
}

// The area names the group and index the item in it. InArea finishes before the method starts, so
// if it throws, nothing is removed.
ORVKC_API void OutLookBar_RemoveGroupItemByIndex(CORVOutLookBar* bar, ORVEngineHandle* area, int32_t index) try {
    bar->RemoveGroupItemByIndex(InArea(area), index);
} catch (...) {
}

ORVKC_API void OutLookBar_RemoveAllGroupItem(CORVOutLookBar* bar, ORVEngineHandle* area) try {
    bar->RemoveAllGroupItem(InArea(area));
} catch (...) {
}

ORVKC_API void OutLookBar_SetGroupText(CORVOutLookBar* bar, const ORVStrRecord* text) try {
    bar->SetGroupText(InText(text));
} catch (...) {
}

ORVKC_API void OutLookBar_SetGroupTextByIndex(CORVOutLookBar* bar, int32_t index, const ORVStrRecord* text) try {
    bar->SetGroupTextByIndex(index, InText(text));
} catch (...) {
}

ORVKC_API void OutLookBar_SetGroupIcon(CORVOutLookBar* bar, const ORVStrRecord* path) try {
    bar->SetGroupIcon(InText(path));
} catch (...) {
}

ORVKC_API void OutLookBar_SetGroupIconByIndex(CORVOutLookBar* bar, int32_t index, const ORVStrRecord* path) try {
    bar->SetGroupIconByIndex(index, InText(path));
} catch (...) {
}

ORVKC_API void OutLookBar_SetGroupIconVisible(CORVOutLookBar* bar, int32_t visible) try {
    bar->SetGroupIconVisible(InBool(visible));
} catch (...) {
}

ORVKC_API void OutLookBar_SetGroupIconVisibleByIndex(CORVOutLookBar* bar, int32_t index, int32_t visible) try {
    bar->SetGroupIconVisibleByIndex(index, InBool(visible));
} catch (...) {
}

ORVKC_API void OutLookBar_SetItemTemp(CORVOutLookBar* bar, const ORVStrRecord* name) try {
    bar->SetItemTemp(InText(name));
} catch (...) {
}

ORVKC_API void OutLookBar_SetItemTempHeight(CORVOutLookBar* bar, int32_t height) try {
    bar->SetItemTempHeight(height);
} catch (...) {
}

ORVKC_API void OutLookBar_SetItemGap(CORVOutLookBar* bar, int32_t gap) try {
    bar->SetItemGap(gap);
} catch (...) {
}

ORVKC_API void OutLookBar_SetGroupHeight(CORVOutLookBar* bar, int32_t height) try {
    bar->SetGroupHeight(height);
} catch (...) {
}

// Only an index is passed and no flag, so this call cannot ask for a group to be collapsed.
ORVKC_API void OutLookBar_SetGroupExpandByIndex(CORVOutLookBar* bar, int32_t index) try {
    bar->SetGroupExpandByIndex(index);
} catch (...) {
}

// Both texts have the same type, so swapping name and caption still compiles. A nullptr result
// does not prove that nothing was appended: OutHandle runs after AppendGroup has finished.
ORVKC_API ORVEngineHandle* OutLookBar_AppendGroup(CORVOutLookBar* bar, const ORVStrRecord* name, const ORVStrRecord* caption) try {
    return OutHandle(bar->AppendGroup(InText(name), InText(caption)));
} catch (...) {
    return nullptr;
}

ORVKC_API ORVEngineHandle* OutLookBar_AppendItem(CORVOutLookBar* bar, ORVEngineHandle* group, int32_t value, const ORVStrRecord* name, int32_t refresh) try {
    return OutHandle(bar->AppendItem(InArea(group), value, InText(name), InBool(refresh)));
} catch (...) {
    return nullptr;
}

}  // extern "C"
