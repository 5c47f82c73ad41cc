// Process-wide state of the record-text neutral-file reader: four
// record-to-element tables (vertices, edges, surfaces, faces), filled while
// records are read and freed when reading ends, and the flag that surface
// records set when they met invalid UV curves, after which the reader
// removes those curves.
#ifndef AX_REDNUT_H
#define AX_REDNUT_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

enum AX_REDNUT_TABLE_KIND : int32_t {
    AX_REDNUT_TABLE_VERTEX = 0,
    AX_REDNUT_TABLE_EDGE = 1,
    AX_REDNUT_TABLE_SURFACE = 2,
    AX_REDNUT_TABLE_FACE = 3,
    AX_REDNUT_TABLE_NUM = 4
};

// The array is a block of ax_calloc with room for nCapacity handles, of
// which the first nCount are filled.
struct AX_REDNUT_ELEMENT_TABLE {
    int32_t nCapacity;
    int32_t nCount;
    AX_ELEMENT** apzElement;
};

// Null for a kind outside 0 to 3.
AX_REDNUT_ELEMENT_TABLE* ax_GetRednutElementTable(int32_t iKind);
int32_t ax_GetRednutInvalidUvFlag();
void ax_SetRednutInvalidUvFlag(int32_t iFlag);
// Every table empty (capacity 0, count 0, no array; an array left behind is
// released) and the flag 0. Kernel initialisation calls it.
void ax_ResetRednutState();

#endif
