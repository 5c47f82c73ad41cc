// Shrinks a passing wall group to the faces along its convex openings.
#ifndef ST_REMOVE_UNNECESSARY_FACES_FROM_WALL_REGION_H
#define ST_REMOVE_UNNECESSARY_FACES_FROM_WALL_REGION_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// The parent loops, d, the pass index, the candidate's face set and the
// group, whose count and faces may be reduced in place. 0 or 99.
int st_RemoveUnnecessaryFacesFromWallRegion(int nParentLoop, const int* anParentEdge,
                                            AX_ELEMENT* const* const* aapzParentEdge,
                                            const double* adParentLoopLength, double dDiameter, int iPass,
                                            const st_ElementIdSet& setCandidateFace, int* piNumFace,
                                            AX_ELEMENT** apzFace);

#endif
