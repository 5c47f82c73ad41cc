// Closed surfaces and closed faces divided by the division type, in a body
// or in all loaded bodies: type 2 the closed-face passes only, 3 faceless
// closed trimmed surfaces and the pass that trims a face's base surface to
// a half turn around it (or breaks it at the half turn), any other value
// faceless closed trimmed surfaces and the closed-face passes.
#ifndef AX_DIVIDE_ALL_CLOSED_SURFACE_H
#define AX_DIVIDE_ALL_CLOSED_SURFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

int ax_DivideAllClosedSurfaceInBody(AX_ELEMENT* pzBody, int iType);
int ax_DivideAllClosedSurface(int iType);

// A faceless trimmed surface closed in u and/or v cut at the parameter 0.5
// of each closed direction. 0 or the failing site's code.
int st_DivideClosedIsoSurface(AX_ELEMENT* pzTSur);
// lData: two ints (faces made, closed faces met). 0 or the site's code.
int st_DivideClosedFace(AX_ELEMENT* pzFace, int64_t lData);
// lData the direction (0 u, 1 v). 0, or 99 after a logged failure.
int st_DivideClosedSurfaceWithoutBreakingFaceIfPossible(AX_ELEMENT* pzFace, int64_t lData);
int st_DivideClosedSurfaceWithoutBreakingFaceIfPossibleInBody(AX_ELEMENT* pzBody);
// The parameter in direction iDir of the surface point at angle dAngle
// about the axis (through adOrigin along adD1 x adD2). 0; 99 logged.
int st_CalcParamFromAngle(const double adTol[3], NF_SURFACE* pzSurface, double dAngle, int iDir, int bTorus,
                          int iAxisKind, const double adOrigin[3], const double adD1[3], const double adD2[3],
                          double* pdParam);

#endif
