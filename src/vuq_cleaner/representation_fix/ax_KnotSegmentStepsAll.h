// Healing steps that remove removable knots from a body's edge curves and
// trimmed-surface geometry, and fewer segments for long cubic edge curves.
// Model forms walk every loaded body, body forms one body's elements in
// error mode 0: 0, 99 on interruption.
#ifndef AX_KNOT_SEGMENT_STEPS_ALL_H
#define AX_KNOT_SEGMENT_STEPS_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveCurveKnotAll();
int ax_RemoveCurveKnotInBody(AX_ELEMENT* pzBody);
int ax_RemoveSurfaceKnotAll();
int ax_RemoveSurfaceKnotInBody(AX_ELEMENT* pzBody);
int ax_ReduceCurveNumSegAll();
int ax_ReduceCurveNumSegInBody(AX_ELEMENT* pzBody);

// Per element; -100 for an element marked forbid-change. Knots are removed
// to half the distance tolerance; a seam edge keeps its curve when the new
// one moves further.
int st_RemoveCurveKnot(AX_ELEMENT* pzEdge);
int st_RemoveSurfaceKnot(AX_ELEMENT* pzTSur);
// Cubic curves of 10 segments or more, replaced only by fewer segments.
int st_ReduceCurveNumSeg(AX_ELEMENT* pzEdge);

#endif
