// The NURBS surface of a trimmed surface or of a planar face, with its
// polynomial patches prepared for the many evaluations of an intersection.
#ifndef INT_SETUP_SURFACE_DATA_H
#define INT_SETUP_SURFACE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_types.h"

// *ppzSurfaceElement and *ppzSurface (the element's own record, not a copy).
// 0; 10c + 1 the surface element, 10c + 2 its geometry failed with c; the
// preparation's own code (logged, outputs set) when it fails.
int int_SetUpSurfaceData(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzSurfaceElement, NF_SURFACE** ppzSurface);
// The same from a face, with the surface's plane record (its own, not a
// copy) after its analytic form is attached. 10c + 1 the trimmed surface,
// 10c + 2 the set-up, 10c + 3 the tolerances, 10c + 4 the analytic form,
// 10c + 5 the plane record (any surface that is not a plane).
int int_SetupPlanarSurfaceData(AX_ELEMENT* pzFace, AX_ELEMENT** ppzTSur, AX_ELEMENT** ppzSurfaceElement,
                               NF_SURFACE** ppzSurface, NF_PLANE** ppzPlane);

#endif
