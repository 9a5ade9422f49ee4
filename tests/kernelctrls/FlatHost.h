/* A small host for the plain C test of the flat functions: it gives the C program engine
 * controls to wrap, built by the real kernel plug-in in an offscreen skin window, and the
 * engine's allocator to release the buffers that the flat functions grew. C-callable; the C
 * program reaches the plug-in itself only through dlopen and dlsym. */
#ifndef ORV_TEST_FLAT_HOST_H
#define ORV_TEST_FLAT_HOST_H

#ifdef __cplusplus
extern "C" {
#endif

/* Loads the plug-in into the engine and opens the window; 0 on failure. */
int FlatHostOpen(const char* plugInPath);
/* A new control of the type in the window: the address of its engine handle (an
 * ORV::ORVJSObject, valid until FlatHostClose), or NULL when the type is not registered. */
void* FlatHostAddControl(const char* type);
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
