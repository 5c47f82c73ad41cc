// Whether a parameter rectangle of a surface is flat enough to stop the
// subdivision of the surface-surface intersection.
#ifndef GM_SSI_CHECK_PATCH_FLATNESS_H
#define GM_SSI_CHECK_PATCH_FLATNESS_H

#include "nurbs/zb/zb_types.h"

// dAngle in degrees. *piFlatFlg: 1 the normals at the four corners and the
// centre differ pairwise (in the order of the checks) by no more than the
// angle; 0 not; -1 a normal vanishes (shorter than the underflow tolerance).
// 0; 11 "NULL input ( piFlatFlg )"; 12 "NULL input ( pzNbSrf )"; 21, 23, 26,
// 29, 33 evaluating the corners (u0, v0), (u0, v1), (u1, v1), (u1, v0) and
// the centre.
int gm_SsiCheckPatchFlatness(const double adTol[3], double dAngle, double u0, double u1, double v0, double v1,
                             NF_SURFACE* pzNbSrf, int* piFlatFlg);

#endif
