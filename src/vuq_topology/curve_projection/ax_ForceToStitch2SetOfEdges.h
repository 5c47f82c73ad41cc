// Forced stitching of two edge sets that should become one seam, at a
// tolerance taken from how far apart the two sets lie rather than from the
// model's: the curves of each set (a chain in array order) are joined end to
// end, the distance of the two joined curves is measured (over their overlap
// only when each sticks out at one end) and the edges of both sets are
// stitched by the growing-tolerance stitching up to twice the fit tolerance
// plus that distance.
//
// Every survive priority and forbid-change mark that the call sets is taken
// away again on every way out; those the edges and vertices carried before
// the call are as they were.
#ifndef AX_FORCE_TO_STITCH_2_SET_OF_EDGES_H
#define AX_FORCE_TO_STITCH_2_SET_OF_EDGES_H

#include "hdr/ax_ElementRecord.h"

// Survive priority modes: set 1 survives, set 2 survives; any other value
// (compared unsigned) sets no priority.
enum : unsigned { AX_STITCH_SET1_SURVIVES = 0, AX_STITCH_SET2_SURVIVES = 1, AX_STITCH_NO_PRIORITY = ~0u };

// dTolLimit below 0: no limit. bFix1/bFix2: the end vertices of the set's
// edges are marked forbid-change for the call, so that they keep their
// place and the seam runs through them. Outputs (each optional, all
// cleared on entry): *pbStitched 1 when fewer edges are left than the two
// sets held; *pnResult, *pppzResult the edges left (ax_calloc, the caller
// frees with ax_free). 0; 1 "error input" (a count below 1 or a null
// array); 2 the calculation tolerances; 3 a priority or an id; 11 to 13
// joining the curves of set 1 (reading, copying, joining), 14 to 16 of set 2; 17 the distance;
// 21 the stitching; 22 the ids of the result; 99.
int ax_ForceToStitch2SetOfEdges2(unsigned iPriorityMode, double dTolLimit, int nEdge1, AX_ELEMENT* const* apzEdge1,
                                 int bFix1, int nEdge2, AX_ELEMENT* const* apzEdge2, int bFix2, int* pbStitched,
                                 int* pnResult, AX_ELEMENT*** pppzResult);
// No priority, no limit, no fixed vertices.
int ax_ForceToStitch2SetOfEdges(int nEdge1, AX_ELEMENT* const* apzEdge1, int nEdge2, AX_ELEMENT* const* apzEdge2,
                                int* pbStitched, int* pnResult, AX_ELEMENT*** pppzResult);
// Two one-edge sets.
int ax_ForceToStitch2Edges(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, int* pbStitched, int* pnResult,
                           AX_ELEMENT*** pppzResult);

#endif
