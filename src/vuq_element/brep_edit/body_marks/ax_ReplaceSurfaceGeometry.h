// Giving a surface element new NURBS geometry: the one road by which
// healing, simplification and approximation change a surface that already
// trims faces. Before the new surface is taken it can be refused (it breaks
// the continuity of marked edges, it has more narrow patches, it bends more
// sharply); once taken, what was computed from the old surface goes: the
// gap marks and edge-surface gap records of the trimmed surface's faces,
// the failed-intersection marks of their uv-curves, the self-intersection
// results of the trimmed surface, and by the uv mode the uv geometry and
// boundary flags of the uv-curves and the temporary degenerate uv-curves.
// A new surface whose analytic form is undetermined is recognised first.
//
// The caller keeps the record it passes; the surface stores its own copy.
#ifndef AX_REPLACE_SURFACE_GEOMETRY_H
#define AX_REPLACE_SURFACE_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// What happens to the uv data of the faces on the surface's trimmed surface.
enum : int {
    AX_UV_MODE_KEEP = 0,
    // The 2D geometry of every uv-curve is removed.
    AX_UV_MODE_REMOVE = 1,
    // As 1, every boundary flag becomes -1, and after a replacement the
    // temporary degenerate uv-curves (degenerate, boundary flag -1) go.
    AX_UV_MODE_RESET = 2,
};

// Check modes 1 and 3 ask for the continuity check; others skip it.
enum : int { AX_SURF_CHECK_CONTINUITY = 1, AX_SURF_CHECK_CONTINUITY_ALSO = 3 };

// Refusals: nothing is changed and nothing logged.
enum : int {
    AX_SURF_REFUSED_CONTINUITY = -1,
    AX_SURF_REFUSED_NARROW_PATCH = -2,
    AX_SURF_REFUSED_CURVATURE = -3,
};

// 0 replaced; a refusal above; 1 null arguments, a handle of no live
// surface element ("NULL pointer") or a surface without geometry ("NULL
// pointer for original NURBS data"); otherwise the failing callee's code.
// A recognised plane whose orders are not 2 and 2 is stored as the plane
// net of orders 2 and 2, and the uv mode is then 2 whatever was asked.
// A failure before the marks go changes nothing. A failure while they go
// (gap marks, edge-surface gap records, failed-intersection marks,
// self-intersection results) or while the uv data are handled leaves the
// old geometry, with what was dropped so far dropped. A temporary
// degenerate uv-curve that cannot be deleted leaves the new geometry.
int ax_ReplaceSurfaceGeometry4(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNew, int iUvMode, int iCheckMode,
                               int bNarrowCheck, int bCurvatureCheck);
// Without the narrow-patch and curvature checks.
int ax_ReplaceSurfaceGeometry3(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNew, int iUvMode, int iCheckMode);
// Without the continuity check.
int ax_ReplaceSurfaceGeometry2(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNew, int iUvMode);
// With uv mode 2.
int ax_ReplaceSurfaceGeometry(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNew);

// Only stores the geometry and applies the uv mode to the faces of the
// surface's trimmed surface (none: only the store). 0; 1 null or no live
// surface element, 2 null record (both "NULL pointer"); 3 the copy; the uv
// removal's code (the old geometry is put back); 99 exception.
int ax_UpdateSurfGeometry2(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNew, int iUvMode);
// With uv mode 2.
int ax_UpdateSurfGeometry(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNew);

// The boundary flags of the uv-curves of the face's first outer loop
// become -1 (other loops keep theirs). 0, also for a face without outer
// loop; 1 a handle of no live face; 99 exception.
int ax_ClearFaceBoundaryFlag(AX_ELEMENT* pzFace);

// Deletes the temporary degenerate uv-curves of every loop of the face
// (loops of type 2 only with iMode set), and the edges left without
// uv-curve. A face that loses its last loop on the way is deleted: *ppzFace
// becomes null and the result is 0. 0; 1 null address or no live face
// ("NULL input"); 10 its id; 11 a loop failed (what was deleted before
// stays deleted); 99 exception.
int ax_RemoveTemporaryDegenerateEdgeFromFace2(AX_ELEMENT** ppzFace, int iMode);
// With mode 0; the caller's handle is not changed.
int ax_RemoveTemporaryDegenerateEdgeFromFace(AX_ELEMENT* pzFace);

#endif
