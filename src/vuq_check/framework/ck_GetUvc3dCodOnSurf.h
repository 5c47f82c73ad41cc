// The 3D point of a UV curve on its surface, where the short-segment and
// cusp records of UV curves are placed.
#ifndef CK_GET_UVC_3D_COD_ON_SURF_H
#define CK_GET_UVC_3D_COD_ON_SURF_H

#include "hdr/ax_ElementRecord.h"

// The UV curve's 2D geometry must be precise (status 1). The point of the
// surface at the 2D curve's (u, v) at parameter t, (u, v) brought into the
// surface's range. 0; 99 on any failure, logged.
int ck_GetUvc3DCodFromUvParam(AX_ELEMENT* pzUvc, double t, double adCod[3]);
// The same at the i-th knot of the 2D curve.
int ck_GetUvc3DCodFromUvSegIndex(AX_ELEMENT* pzUvc, int i, double adCod[3]);

#endif
