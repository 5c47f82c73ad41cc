// Edges of a face that already lie along an intersection curve: before the
// curve is cut by the face's edges, such an edge must be recognised, so
// that its ends become break points of the curve and its UV curve is left
// out of the crossing search.
#ifndef INT_SSI_CRV_X_EDGES_H
#define INT_SSI_CRV_X_EDGES_H

#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_types.h"

// Whether the edge (3D curve pzEdgeCurve, 2D curve pzEdgeUvCurve on pzSurf)
// lies along the curve pzCurve within 2 dTol at its inner samples and
// within dTol as a whole (its 3D image on the surface tested). The curve's
// 3D box adCurveBox (minimum corner, then maximum corner) and oriented box
// may be null; pzUvCurve is the curve's 2D curve on the surface. When the
// edge lies along it: *pbIsOnCurve 1, adEdgeParam the edge curve's range,
// adCurveParam the curve's parameters at the edge's start and end and
// adCurveParamUv those on pzUvCurve (adUvTol: the model's UV tolerances 0
// and 1, the first raised to the NURBS library's least point tolerance). Otherwise *pbIsOnCurve 0 and the arrays untouched. 0; 99 for a
// missing argument, an edge curve of a range below adTole[1] ("illegal
// parameters") or a failed evaluation, logged under the function's name.
int ax_CheckUvcOnCurve(const double adTole[3], double dTol, const double adUvTol[2], NW_CURVE* pzCurve,
                       const double* adCurveBox, const VM_OBB* pzCurveObb, NW_CURVE* pzUvCurve, NF_SURFACE* pzSurf,
                       NW_CURVE* pzEdgeCurve, NW_CURVE* pzEdgeUvCurve, int* pbIsOnCurve, double adCurveParam[2],
                       double adCurveParamUv[2], double adEdgeParam[2]);

#endif
