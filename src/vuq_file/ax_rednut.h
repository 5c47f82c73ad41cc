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

// The group readers' side. A new table of nCapacity empty slots replaces
// the kind's table (its old array is released first, so a read that ended
// early leaks nothing). 0; 1 for a kind outside 0 to 3 or a negative
// capacity; 2 when the array cannot be allocated (no table then: the
// reading goes on without one, and the searches answer from the id tables).
int ax_AllocateRednutElementTable(int32_t iKind, int64_t nCapacity);
// The element of record i (from 0) of its group; the count grows to
// i + 1. Nothing for a slot beyond the capacity or without a table.
void ax_SetRednutElement(int32_t iKind, int64_t iIndex, AX_ELEMENT* pzElement);
// Empties every slot of the kind's table that holds the element, looking at
// the slot of iIdHint (from 1) first: an element about to be deleted must
// not be found by a later id of the same read.
void ax_ForgetRednutElement(int32_t iKind, const AX_ELEMENT* pzElement, int32_t iIdHint);
// Releases the four tables; the invalid-UV flag stays.
void ax_FreeRednutElementTables();

// Releases the four tables when it goes, on every way out of a read.
class KelRednutTableScope {
public:
    KelRednutTableScope() = default;
    KelRednutTableScope(const KelRednutTableScope&) = delete;
    KelRednutTableScope& operator=(const KelRednutTableScope&) = delete;
    ~KelRednutTableScope() { ax_FreeRednutElementTables(); }
};

#endif
