// The surface under a face as the intersections take it.
#ifndef INT_SSI_GET_SURF_FROM_FACE_H
#define INT_SSI_GET_SURF_FROM_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The face's own surface (not a copy); a plane or infinite plane is fitted
// to the faces of its trimmed surface first. *ppzSurf may be null. 0; 10
// null face ("Illegal input"); 11, 21, 31 the trimmed surface, the surface
// element, its geometry; 41 "ac_GetNbfType"; 51 "ax_ModifyPlaneSize"; 61
// the geometry read again.
int int_SsiGetSurfFromFace(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE** ppzSurf);

#endif
