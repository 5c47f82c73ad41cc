// What the neighbouring face of a temporary loop takes between two
// consecutive try positions: the new connecting edge, the try positions'
// edges it keeps or leaves, and the run of the face's loop they replace.
// Callers allocate arrays of these zeroed with ax_calloc, one per pair of
// consecutive try positions, and free them with ax_free.
#ifndef AX_TRIMMING_INFO_H
#define AX_TRIMMING_INFO_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

typedef struct AX_TRIMMING_INFO {
    uint32_t fSameDirection; // the run's uv-curve and its partner agree in their loops
    AX_ELEMENT* pzLoop;      // loop to modify; null along a free edge
    AX_ELEMENT* pzStartIntEdgeUsed;
    AX_ELEMENT* pzStartIntEdgeNotUsed;
    AX_ELEMENT* pzConnectEdge;
    AX_ELEMENT* pzEndIntEdgeUsed;
    AX_ELEMENT* pzEndIntEdgeNotUsed;
    AX_ELEMENT* pzFirstUvc; // run of the loop to replace
    AX_ELEMENT* pzLastUvc;
    int32_t bHasNext; // the next record applies too
    struct AX_TRIMMING_INFO* pzNext;
} AX_TRIMMING_INFO;

// Frees the records chained behind each of the nInfo records (allocated
// with ax_calloc by the connection of trimming vertices) and clears their
// has-next flags and next pointers; the records themselves stay the
// caller's. Null or empty arrays are passed over.
void ax_ReleaseTrimmingInfo(int nInfo, AX_TRIMMING_INFO* azInfo);

#endif
