// Whether an edge between two faces is bad: its 3D curve has drifted off
// the surface of a face (normal mode), or the 3D images of its two UV
// curves have drifted apart (UV-3D mode), beyond a tolerance. The answers
// are kept as gap marks that refer to the model's gap tolerance: a
// stricter test never marks a curve bad and a looser one never marks it
// good.
#ifndef HL_IS_BAD_EDGE4_H
#define HL_IS_BAD_EDGE4_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadFreeEdge.h"

// dTol < 0: the model's gap tolerance G (model tolerance 2; in UV-3D mode
// the larger of 2 and 11). bVertexCheck: a vertex farther than dTol from a
// face surface makes the edge bad too (normal mode only). *pbBad 1 bad, 0
// good, -1 the edge has other than two UV curves. 0; 1 null pbBad; 2, 3
// model tolerance 2, 11; 11 UV curves; 12 reading a gap mark; 21, 22 start,
// end vertex parameter; 30 heal-time gap; 31, 32, 33 3D curve, surface, 2D
// curve; 34 curve-on-surface test; 35 writing a gap mark; 52 UV-3D gap; 61
// writing the UV-3D mark.
int hl_IsBadEdge4(const double adTol[3], double dTol, int bUv3d, int bVertexCheck, AX_ELEMENT* pzEdge, int* pbBad);

#endif
