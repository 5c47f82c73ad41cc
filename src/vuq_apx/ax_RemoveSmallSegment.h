// Removal of the short segments of an edge's curve: knot spans of a real
// parameter width and a very small length in space. Least form: a curve
// without short segments (or a degenerate one) needs nothing; one with them
// is refused, so that callers log the edge and go on.
#ifndef AX_REMOVE_SMALL_SEGMENT_H
#define AX_REMOVE_SMALL_SEGMENT_H

#include "hdr/ax_ElementRecord.h"

// adTol: fine, parameter, distance tolerance; the distance tolerance is the
// short-segment length. 0 nothing to do; 1 the curve, 2 its degenerate
// flag, 6 its geometry, 11 the short-segment test cannot be read; 90
// (logged) a curve with short segments.
int ax_RemoveSmallSegment(const double adTol[3], AX_ELEMENT* pzEdge);

#endif
