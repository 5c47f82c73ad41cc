// Points of a face's surface where its parameter rectangle collapses: the
// pole points by the pole flags, and whether the two corners of the side
// u = umin coincide.
#ifndef AX_GET_FACE_POLE_POINT_H
#define AX_GET_FACE_POLE_POINT_H

#include "hdr/ax_ElementRecord.h"

// One entry per pole side, in this order: u start S(umin, vmin), u end
// S(umax, vmin), v start S(umin, vmin), v end S(umin, vmax); direction 0 u,
// 1 v; side 1 start, 2 end. The three arrays (ints, ints, points of three
// doubles) come from ax_calloc, none without a pole. Outputs start as 0 and
// null. 0; 110 120 130 the arrays; 210 the pole flags (also for a null face
// or output); 310 the surface; 320 to 350 its parameter range; 410 to 440
// an evaluation.
int ax_GetFacePolePoint(AX_ELEMENT* pzFace, int* pnPole, int** ppiDirection, int** ppiSide, double** ppdPoint);
// *pbFound 1 and S(umin, vmax) in the array's first three doubles when
// S(umin, vmin) and S(umin, vmax) lie closer than dTol. The array (12
// doubles from ax_calloc) is handed out on success in both cases. 0; 130
// the array; 210 the surface (also for a null face or output); 220 to 250
// its parameter range; 310, 340 the evaluations.
int ax_GetFaceIntersectPoint(double dTol, AX_ELEMENT* pzFace, int* pbFound, double** ppdPoint);

#endif
