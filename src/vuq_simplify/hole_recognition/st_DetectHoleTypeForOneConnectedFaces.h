// The first check of one connected wall group of a hole candidate.
#ifndef ST_DETECT_HOLE_TYPE_FOR_ONE_CONNECTED_FACES_H
#define ST_DETECT_HOLE_TYPE_FOR_ONE_CONNECTED_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// Parent loops of the candidate (count, edges per loop, edge arrays,
// lengths); the group (entries may be null, and are nulled for faces a
// passing reduced group leaves out); d the enlarged diameter (no limit when
// not above 0); the pass index; the candidate's face set. *pbIsHole is
// false first; *pbSlot is set only when a through-slot attribute was made.
// 0; 99 ("pbIsHole", a failing mark read, loop or shape query).
int st_DetectHoleTypeForOneConnectedFaces(int nParentLoop, const int* anParentEdge,
                                          AX_ELEMENT* const* const* aapzParentEdge, const double* adParentLoopLength,
                                          int nFace, AX_ELEMENT** apzFace, double dDiameter, int iPass,
                                          st_ElementIdSet* psetCandidateFace, bool* pbIsHole, bool* pbSlot);

#endif
