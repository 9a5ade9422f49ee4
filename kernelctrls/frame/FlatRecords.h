/* Records of the flat function interface: what a host that cannot use the control classes
 * passes to the plain exported functions. Plain C, so that a C program can include it.
 *
 * - Input text: an ORVStrRecord whose text is NUL-terminated UTF-8 (length is not read).
 * - Output text: an ORVOutStrRecord with a null text, or the buffer an earlier call filled. The
 *   function grows the buffer with ORVRealloc to length + 1 bytes, writes the text and its NUL
 *   and sets length to the bytes without the NUL. The buffer is the caller's: reuse it for
 *   later calls, free it with the engine's allocator (ORV::Free).
 * - Arrays: an ORVArrayRecord of count elements (32-bit integers, engine object pointers or
 *   string records). An output array's data is grown the same way, to count elements; slots
 *   that the growth adds start zeroed, so a string element's text starts null, and each
 *   element's text is then grown like an output text.
 * - bool: a 32-bit int, true when not 0 in, exactly 0 or 1 out.
 * - Colour: ORVColor, 0xAARRGGBB. */
#ifndef ORV_FLAT_RECORDS_H
#define ORV_FLAT_RECORDS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t ORVColor;

typedef struct ORVStrRecord {
    const char* text;
    uint32_t length;
} ORVStrRecord;

typedef struct ORVOutStrRecord {
    char* text;
    uint32_t length;
} ORVOutStrRecord;

typedef struct ORVArrayRecord {
    void* data;
    uint32_t count;
} ORVArrayRecord;

#ifdef __cplusplus
}
#endif

#endif /* ORV_FLAT_RECORDS_H */
