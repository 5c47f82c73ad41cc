// Before two faces are intersected at a try position of a temporary loop:
// the curve wanted there may already be a boundary edge next to it, lying
// on the face across.
#ifndef AX_CHECK_EXISTING_EDGE_4_INTERSECTION_H
#define AX_CHECK_EXISTING_EDGE_4_INTERSECTION_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

// apzItem: the try positions in loop order; iPrev, iCur, iNext the current
// one and its neighbours. When the previous run's edge lies on the current
// related face (or the current edge on the previous related face), within
// the calculation tolerances and dTol, apzItem[iCur] gets a copy of that
// edge's curve, turned to leave its start vertex, and *pbFound 1; the
// backward case is tried first. Corners where the faces meet smoothly or
// the related faces are nearly parallel are skipped (found 0). 0; 1 "NULL
// pointer" or the skip test failed; 11 ax_GetUvcPrevInLoop; 12 to 15, 21
// to 23 the backward case (surface, partner, curve, on-surface test,
// direction, copy, reversal); 31 ax_GetUvcNextInLoop; 32 to 35, 41, 42
// the forward case.
int ax_CheckExistingEdge4Intersection(const double adTole[3], double dTol, AX_INT_TRY_POS* apzItem, int iPrev,
                                      int iCur, int iNext, int* pbFound);

#endif
