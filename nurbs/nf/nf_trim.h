// The trimmed surface of the NURBS library: a surface with loops of edges,
// each edge a parameter curve and a space curve. A borrowed record points
// at someone else's surface and curves and never frees them.
#ifndef NF_TRIM_H
#define NF_TRIM_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

extern "C" {

typedef struct NF_TRIM_EDGE {
    int32_t dirflg;  // 0 with the loop, 1 against, -1 unknown
    int32_t bndkind; // 0 inside, 2 boundary flags 1-4, 1 boundary flags 11-14, -1 unknown
    int32_t bndside; // 3 u-start, 4 u-end, 1 v-start, 2 v-end, 0 none
    int32_t dgnflg;  // 0 proper, 1 collapsed to a point, -1 unknown
    NW_CURVE* uvcrv;
    NW_CURVE* crv3d;
} NF_TRIM_EDGE;

typedef struct NF_TRIM_LOOP {
    int32_t nedge;
    NF_TRIM_EDGE* edges;
} NF_TRIM_LOOP;

typedef struct NF_TRIM_SF {
    NF_SURFACE* srf;
    int32_t nloop;
    NF_TRIM_LOOP* loops;
    int32_t borrowed;
} NF_TRIM_SF;

// A zero-filled record with a zero-filled table of nLoop loops (none for 0
// or less). 1 null address; 2, 3 no memory (nothing stored).
int nfAllocTrimSf(int32_t nLoop, NF_TRIM_SF** ppzTrimSf);
// A zero-filled table of nEdge edges for loop iLoop; a loop that had one
// loses it (and, unless borrowed, its curves) first. 1 null record; 2
// "wrong loop index"; 3 no memory (the loop keeps no table and count 0).
int nfAllocTrimSfLoop(NF_TRIM_SF* pzTrimSf, int32_t iLoop, int32_t nEdge);
// Frees the tables and, unless borrowed, the surface and the curves; the
// pointer becomes null. 1 null address; 0 for a null record.
int nfFreeTrimSf(NF_TRIM_SF** ppzTrimSf);
void nfSetTrimSfRef(NF_TRIM_SF* pzTrimSf, int32_t iBorrowed);

}

#endif
