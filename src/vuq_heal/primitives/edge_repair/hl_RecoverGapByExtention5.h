// Closing the gap between an edge and the surfaces of its faces by
// enlarging those surfaces: the gaps are measured against a reference
// curve, the surfaces extended where it leaves them, the result verified,
// the edge's curve recomputed as their intersection when needed, and the
// extended surfaces installed last.
#ifndef HL_RECOVER_GAP_BY_EXTENTION5_H
#define HL_RECOVER_GAP_BY_EXTENTION5_H

#include "hdr/ax_ElementRecord.h"

// The outcomes.
enum : int {
    HL_GAP_NOT_APPLICABLE = -1,
    HL_GAP_NOTHING_TO_RECOVER = 0,
    HL_GAP_RECOVERED = 1,
    HL_GAP_NOT_RECOVERED = 2,
};

// dTol < 0: the larger of model tolerance 11 and the fitting tolerance.
// bFreeEdge allows an edge with one UV curve; bNarrowPole extends narrow
// strips next to poles first; iBoundaryMode 0 to 3; bVertex measures the
// vertex distances too; bUv3d takes the other side's UV-3D curve as the
// reference; bBoundaryCare keeps UV curves on a surface side in place.
// *piOutcome as above; outcome 2 leaves the model unchanged. 0; -1 the
// G1-keeping replacement refused the new curve (surfaces untouched); 1
// "NULL pointer"; 2 model tolerance 11; 3 UV curves; 4 forbid-change; 5, 6,
// 11 edge curve, degenerate flag, NURBS curve; 7 narrow-pole test; 12 to 15
// boundary flags; 21 to 24 a UV curve's trimmed surface, surface element,
// surface, start parameter; 25 gap; 26 boundary recheck; 31 to 33 the
// vertices; 34, 35 copies; 36 extension; 41 verification; 42 intersection;
// 43 validation; 44 replacement; 45, 46 installing; 47 resetting a flag;
// 51 vertex refinement.
int hl_RecoverGapByExtention5(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int bFreeEdge, int bNarrowPole,
                              int iBoundaryMode, int bVertex, int bUv3d, int bBoundaryCare, int* piOutcome);

#endif
