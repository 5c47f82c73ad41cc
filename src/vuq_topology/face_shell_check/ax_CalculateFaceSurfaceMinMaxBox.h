// Cheap bounding volumes of faces: the min-max box and the oriented box of
// the surface a face lies on, cut down to the face's UV range when the face
// has not been trimmed to its surface (trim status 0), and the box of a set
// of faces. The boxes bound the surface, not the face itself; they hold the
// control points, so they are never smaller than the surface.
//
// adTol: the calculation tolerances (coincidence, zero, fitting).
#ifndef AX_CALCULATE_FACE_SURFACE_MIN_MAX_BOX_H
#define AX_CALCULATE_FACE_SURFACE_MIN_MAX_BOX_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_types.h"

// The surface to take boxes of: the face's own (shared, *pbCopy 0), or,
// when the face's trim status is 0 and the cut succeeds, the surface cut
// down to the face's UV range (*pbCopy 1, the caller frees it with
// nfFreNbf). A failed UV range or cut is logged and cleared and the whole
// surface stays the answer. 0; 1 "NULL pointer"; 11 ax_GetFaceTSur; 12
// ax_GetTSurGeometryPtr; 13 ax_GetFaceTrimStatus; 22 a trimmed surface
// without geometry.
int st_GetTrimmedSurface(const double adTol[3], AX_ELEMENT* pzFace, int* pbCopy, NF_SURFACE** ppzSurface);

// Minimum x, y, z, then maximum x, y, z (nfBoxNbf2). 0; 1 a null argument;
// 11 the face's surface; 12 nfBoxNbf2; 99 an exception. Written only on
// success.
int ax_CalculateFaceSurfaceMinMaxBox(const double adTol[3], AX_ELEMENT* pzFace, double adBox[6]);

// The oriented box of the surface's control points, each half-extent grown
// by adTol[1] (vmOBBNbf). 0; 1; 11; 12 vmOBBNbf; 99.
int ax_CalculateFaceSurfaceOrientedBoundingBox(const double adTol[3], AX_ELEMENT* pzFace, VM_OBB* pzBox);

// The union of the faces' surface boxes. 0; 99 when a face's box fails or
// when there is no face ("MMB is not set"); the box is written only on
// success.
int ax_CalculateFacesLargeMMB(const double adTol[3], int nFace, AX_ELEMENT* const* apzFace, double adBox[6]);

// The face's surface as above, as a record of the caller's own (a copy of
// the shared surface when it was not cut). ppzSurface null: nothing handed
// out. 0; 1 a null face; 11 the face's surface; 12 nfCpyNbf.
int ax_CopyFaceTrimmedSurface(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE** ppzSurface);

#endif
