// A tube-like face whose rim is a free-edge loop, cut where the surface of
// an outer face meets it: the closed cut becomes one new edge that ends
// the tube in place of its rim and a new inner loop of the outer face, and
// the tube's seam edge is cut back or lengthened to reach it.
#ifndef ST_TRIM_CLOSED_FACE_BY_INTERSECTION_WITH_OUTER_FACE_H
#define ST_TRIM_CLOSED_FACE_BY_INTERSECTION_WITH_OUTER_FACE_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances; pzLoop a temporary loop of work UV
// curves on the tube's free rim. *pbFilled 1 when the tube was trimmed and
// pzOuterFace holds the new inner loop, 0 when the method does not apply
// (the tube's surface is not closed across its seam, no closed cut, or the
// rim does not close over as many UV curves as the loop has). 0; 1 a null
// argument ("NULL pointer"); 99 a failing step (named on the stack). What
// changed before a failure (moved vertex, new edge, replaced UV curves)
// stays.
int st_TrimClosedFaceByIntersectionWithOuterFace(const double adTol[3], AX_ELEMENT* pzOuterFace, AX_ELEMENT* pzLoop,
                                                 int* pbFilled);

#endif
