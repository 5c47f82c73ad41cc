// The rough 2D curve of a UV curve: the control points of its edge's 3D
// curve mapped onto the surface, joined as a polyline.
#ifndef AX_MKPAR2_H
#define AX_MKPAR2_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// Seam codes of a rough curve: on the u-min or u-max side of a surface
// closed in u (11, 12), on the v-min or v-max side of one closed in v
// (21, 22); 0 elsewhere.
enum : int { AX_ROUGH_SEAM_U_MIN = 11, AX_ROUGH_SEAM_U_MAX = 12, AX_ROUGH_SEAM_V_MIN = 21, AX_ROUGH_SEAM_V_MAX = 22 };

// An order-2 polyline with one point per control point of the edge curve,
// knots 0, 0, 1/(n-1), ..., 1, 1, running like the edge. The points are
// the surface parameters nearest the control points, on the side a
// boundary flag 1 to 4 or 11 to 14 names; in a closed direction each is
// taken in the period nearest the one before it in loop order, the first
// one near the reference left by the last call on this thread when iMode
// is 1 (the loop-end of that curve, or the one set below). *ppz2D must
// hold null and gets the caller's record; the codes (optional) are written
// on every path (the pole code is always 0). 0; 1 null arguments; 2 the
// UV curve's data; 3 thread tolerances; 4 the mapping; 5 the curve.
int ax_mkpar2(const double adTol[3], int iMode, AX_ELEMENT* pzUvc, NW_CURVE** ppz2D, int* piPoleCode,
              int* piSeamCode);

// The reference for the next mapping: the loop-end terminal of a 2D
// curve that its loop runs through in direction iDir. *pbSet 1 when set.
int ax_SetRoughUvReference(const NW_CURVE* pz2D, int iDir, int* pbSet);

#endif
