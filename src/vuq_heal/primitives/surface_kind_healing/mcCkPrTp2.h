// How a surface A lies against one side of a surface B.
#ifndef MC_CK_PR_TP2_H
#define MC_CK_PR_TP2_H

#include "nurbs/zb/zb_types.h"

enum : int {
    HL_SIDE_ON_A = 0,       // the side lies on A
    HL_SIDE_CROSSED = 1,    // A crosses the side
    HL_SIDE_BEYOND = 2,     // A lies beyond the side, outside B
    HL_SIDE_INSIDE = 3,     // A lies on B's own side of it
};

// adTol: point coincidence, underflow, fitting. iSide a boundary flag 1 to
// 4 of B (1 v min, 2 v max, 3 u min, 4 u max). *piRelation one of the
// above, *pdDist the largest distance of a side sample from A. 0; 1 null
// arguments or no memory; 2 a side other than 1 to 4; 12 a degenerate cross
// direction; otherwise the callee's code x 100 + the step: 13 model
// tolerance 11, 3 the iso-curve, 4 its data, 6 its knots, 11 a point of it,
// 7 the first projection, 9 B's derivatives, 10 a projection onto A.
int mcCkPrTp2(const double adTol[3], NF_SURFACE* pzSurfA, NF_SURFACE* pzSurfB, int iSide, int* piRelation,
              double* pdDist);

// The iso-curve of a surface along the side a boundary flag 1 to 4 names,
// the caller's (nwFreNbs). 0, or nfNbsUvv's code.
int hl_IsoCurveOfBndFlag(const double adTol[3], NF_SURFACE* pzSurface, int iFlag, NW_CURVE** ppzIso);

#endif
