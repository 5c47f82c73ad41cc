// Whether a 3D curve that starts or ends on the boundary of a face really
// crosses the face's loops: touches at the curve's own ends, at edges of
// the given group, near the ends of face edges that lie along the curve
// (with bCollectDupEdges) and short runs beside a boundary edge near a
// crossing do not count.
#ifndef AX_CHECK_CURVE_INTERSECT_LOOP_H
#define AX_CHECK_CURVE_INTERSECT_LOOP_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// dTol: the distance tolerance of the tests; pzEdgeGroup a body group of
// edges to ignore, or null. 0 when the test ran; 99 (the flag then false)
// after a failure, logged (a null flag "pbIntersect").
int ax_CheckCurveIntersectLoop(double dTol, NW_CURVE* pzCurve, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdgeGroup,
                               bool bCollectDupEdges, bool* pbIntersect);

#endif
