/* The flat records as a plain C program sees them, through the public header alone. */
#include <stddef.h>

#include "OrvelleKernelCtrls.h"

/* Fills sizes[] with the sizes and field offsets of the three records, in declaration order. */
void FlatRecordLayoutFromC(size_t sizes[9]) {
    sizes[0] = sizeof(ORVStrRecord);
    sizes[1] = offsetof(ORVStrRecord, text);
    sizes[2] = offsetof(ORVStrRecord, length);
    sizes[3] = sizeof(ORVOutStrRecord);
    sizes[4] = offsetof(ORVOutStrRecord, text);
    sizes[5] = offsetof(ORVOutStrRecord, length);
    sizes[6] = sizeof(ORVArrayRecord);
    sizes[7] = offsetof(ORVArrayRecord, data);
    sizes[8] = offsetof(ORVArrayRecord, count);
}

/* The length of an input record's text, read the way a C caller would. */
uint32_t FlatRecordTextLengthFromC(const ORVStrRecord* record) {
    uint32_t length = 0;
    if (record && record->text)
        while (record->text[length] != '\0') ++length;
    return length;
}
