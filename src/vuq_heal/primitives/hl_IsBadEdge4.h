// Whether an edge between two faces is bad: its UV curves do not agree in
// 3D (UV-3D form) or a UV curve leaves the edge's 3D curve (UV-curve form).
// Least form: the measures are the kernel's UV-3D gap and a two-sided
// curve-to-curve gap of each UV curve's 3D image against the 3D curve.
#ifndef HL_IS_BAD_EDGE4_H
#define HL_IS_BAD_EDGE4_H

#include "hdr/ax_ElementRecord.h"

// dTol < 0: model tolerance 0. bUseUv3dGap 1: an edge whose UV-3D gap state
// is 0 is good; otherwise the gap between its two UV curves decides and
// the state is written (1 bad, 0 good); iFourth is passed on as the
// measure's stop-at-first-excess flag. bUseUv3dGap 0: each UV curve's 3D
// image against the edge's 3D curve; each UV curve's gap mark is written by
// the curve-on-surface test where it has none yet. *pbBad 1 bad, 0 good, -1 when the edge does not have exactly
// two UV curves. 0; 1 null input; 2 tolerance; 3 the UV curves; 11 the gap
// state; 12 the UV-3D gap; 21 the 3D curve; 22 a UV curve's geometry; 23
// its 3D image; 24 the curve gap; 25 a gap mark.
int hl_IsBadEdge4(const double adTol[3], double dTol, int bUseUv3dGap, int iFourth, AX_ELEMENT* pzEdge, int* pbBad);

// The same for an edge with one UV curve (a free edge): its 3D image
// against the edge's 3D curve. dTol < 0: model tolerance 0. *pbBad 1 bad, 0
// good, -1 when the edge does not have exactly one UV curve. 0; 1 null
// input; 2 tolerance; 3 the UV curves; 21 the 3D curve; 22 to 24 as above.
int hl_IsBadFreeEdge(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int* pbBad);

#endif
