// Whether a face closes around its closed surface, in u and in v.
//
// A face with a seam edge on a surface closed in one direction closes in
// that direction; otherwise (or on a surface closed in both directions)
// the face's UV box must span the surface's range, or, for a face without
// seam edge, reach from 10 % to 90 % of it with UV curves that join without
// jumps and iso-parameter lines at the box ends that coincide in space.
//
// With repair non-zero, a closed face without seam edge has the edges
// through poles broken and its base surface checked and trimmed to it
// (ax_CheckAndTrimBaseSurfOfFace, by switches 12 and 280), and is answered
// from the new surface.
#ifndef AX_CKFCCL3_H
#define AX_CKFCCL3_H

#include "hdr/ax_ElementRecord.h"

// Both outputs 0 when the face does not close. 0; 1 "bad output"; 2 to 6
// tolerances, outer loop, trimmed surface, surface, open/closed test; 11
// seam edges; 12 to 14 resetting and testing the close flags again; 21 to
// 27 the detailed test; 31 to 34 the repair.
int ax_ckfccl3(AX_ELEMENT* pzFace, int iRepair, int* piClosedU, int* piClosedV);
// *piClosed 1 when either direction came back as exactly 1. 1 "NULL
// pointer"; 11 ax_ckfccl3 failed.
int ax_ckfccl2(AX_ELEMENT* pzFace, int iRepair, int* piClosed);
int ax_ckfccl(AX_ELEMENT* pzFace, int* piClosed);

// The number of edges that a loop uses twice (seams). 0; 1 null loop; 2 the UV curves cannot be read.
int st_CountSeamEdgesInLoop(AX_ELEMENT* pzLoop, int* pnSeam);

// The box of a face's UV curves in its surface's parameters: u minimum,
// u maximum, v minimum, v maximum. 0; 1 null argument; 2 the loops; 3 a
// UV curve without 2D curve; 4 evaluation.
int st_CalculateUVMinMaxOfFace(AX_ELEMENT* pzFace, double adBox[4]);

#endif
