// Removal of the short segments of an edge's curve: knot spans of a real
// parameter width and a very small length in space. An analytic curve is
// rebuilt from its analytic form; a general one loses its short spans and
// is then cleaned by knot removal and, where the removal left short spans
// or made new cusps, by approximation.
#ifndef AX_REMOVE_SMALL_SEGMENT_H
#define AX_REMOVE_SMALL_SEGMENT_H

#include "hdr/ax_ElementRecord.h"

// adTol: fine, parameter, distance tolerance; the distance tolerance is the
// short-segment length. 0 repaired or nothing to do (also a degenerate
// curve, and a forbid-change edge under Parasolid conversion type 2); 1 the
// curve, 2 its degenerate flag, 6 its geometry, 7 its type cannot be read;
// 11 the general, 12 the analytic repair failed.
int ax_RemoveSmallSegment(const double adTol[3], AX_ELEMENT* pzEdge);

// Both repair the curve element's geometry in place. 0, or the code of the
// failing step (analytic: 2, 11, 12, 21, 22; general: 1, 5, 11 to 15, 21
// to 24).
int st_RemoveSmallSegmentFromAnalyticCurve(const double adTol[3], AX_ELEMENT* pzCurve);
int st_RemoveSmallSegmentFromGeneralCurve(const double adTol[3], AX_ELEMENT* pzCurve);

#endif
