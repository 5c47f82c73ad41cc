// Trimmed surfaces whose cylinder, cone, sphere or torus form turns through
// more than the model's angle limit cut into equal parts along the
// rotation parameter.
//
// Division types: 1 spheres only, margin calculation tolerance 1; 2 all
// four forms, margin a tenth of the angle tolerance (model tolerance 3 in
// degrees); 3 as 2, with precise trimming of a single-face trimmed surface
// first and the margin widened by the radius. Other types divide nothing.
#ifndef AX_DIVIDE_REV_SURF_ALL_H
#define AX_DIVIDE_REV_SURF_ALL_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// The rotation angle (end - start of the form) and, when pdRadius is
// given, the radius of a cylinder, cone, sphere or torus surface; angle 0
// for other forms (with bSpheresOnly, for anything but a sphere). A form
// whose analytic data is not valid is attached again first. 0; 1 "NULL
// pointer"; the table's codes of the failing read.
int st_CheckNbfRotationAngle(const double adTol[3], NF_SURFACE* pzSurface, int bSpheresOnly, double* pdRadius,
                             double* pdAngle);
// The base surface of the one face on *ppzTSur trimmed to the face's UV
// range, *ppzTSur the face's trimmed surface then; the model tolerances
// come back on every exit. 0; -1 not exactly one face; 1 null; a positive
// code on failure (99 an exception).
int st_TrimPrecisely(const double adTol[3], AX_ELEMENT** ppzTSur);
// Removes the 2D geometry of every UV curve of the face.
int st_ClearFaceUvData(AX_ELEMENT* pzFace);
// One trimmed surface cut into N + 1 equal parameter intervals of its
// rotation parameter, N = (R - margin) / limit truncated, when its
// rotation R exceeds the limit plus the margin. 0 cut or left alone.
int st_DivideRevSurf(AX_ELEMENT* pzTSur, int iType);

int ax_DivideRevSurfAll(int iType);
// Every trimmed surface of the body, in the body made current meanwhile;
// the walk's result.
int ax_DivideRevSurfInBody(AX_ELEMENT* pzBody, int iType);

#endif
