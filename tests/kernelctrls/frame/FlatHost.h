/* A small host for the plain C test of the flat functions: it gives the C program engine
 * controls to wrap, built by the real kernel plug-in in an offscreen skin window, and the
 * engine's allocator to release the buffers that the flat functions grew. C-callable. */
#ifndef ORV_TEST_FLAT_HOST_H
#define ORV_TEST_FLAT_HOST_H

#include "OrvelleKernelCtrls.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Loads the plug-in into the engine and opens the window; 0 on failure. */
int FlatHostOpen(const char* plugInPath);
/* A new control of the type in the window: the address of its engine handle (valid until
 * FlatHostClose), or NULL when the type is not registered. */
ORVEngineHandle* FlatHostAddControl(const char* type);
/* The text of a template property of the control that handle names (as FlatHostAddControl gave
 * it), NUL-terminated in buffer and cut to size - 1 bytes: 1, or 0 when it has no such property. */
int FlatHostPropertyText(const ORVEngineHandle* handle, const char* name, char* buffer, int size);
/* A hidden native window of the Windows stand-in, as the number that the host control takes
 * (destroyed by FlatHostClose); 0 when none could be made. */
double FlatHostNewNativeWindow(void);
/* Whether the window is shown; its place as left, top, right, bottom (1, or 0 for no window). */
int FlatHostNativeWindowVisible(double window);
int FlatHostNativeWindowPlace(double window, int place[4]);
/* Releases a buffer that a flat function grew with ORVRealloc. */
void FlatHostFree(void* buffer);
/* Blocks of the engine's allocator that are not freed yet. */
long FlatHostLiveBlocks(void);
/* Destroys the window and its controls. */
void FlatHostClose(void);

#ifdef __cplusplus
}
#endif

#endif /* ORV_TEST_FLAT_HOST_H */
