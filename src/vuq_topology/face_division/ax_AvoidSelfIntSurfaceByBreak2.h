// A face whose base surface intersects itself, broken along iso-parameter
// lines until every piece lies on a part of the surface that no longer
// intersects itself.
#ifndef AX_AVOIDSELFINTSURFACEBYBREAK2_H
#define AX_AVOIDSELFINTSURFACEBYBREAK2_H

#include "hdr/ax_ElementRecord.h"

// dThreshold: places closer than it in space meet (the self-intersection
// check's threshold). adParam: the two UV points (u1, v1, u2, v2) of a
// self-intersection already measured, or null to measure it. iStyle non-zero
// also breaks through a loop crossing near a self-intersection that meets
// one boundary twice; iOption non-zero also cleans a self-intersection
// between opposite boundaries. Outputs are cleared on entry. When a face was
// broken: *ppzFace null, *pbDone 1, and the faces settled (pnFace and
// papzFace may be null; the array is the caller's, ax_free), faces still
// intersecting themselves after the last round among them. 0; 1 "NULL
// pointer"; 12 the output array; 99 an exception (logged).
int ax_AvoidSelfIntSurfaceByBreak2(const double adTol[3], double dThreshold, AX_ELEMENT** ppzFace,
                                   const double adParam[4], int iStyle, int iOption, int* pbDone, int* pnFace,
                                   AX_ELEMENT*** papzFace);

#endif
