// Fillet adjacent surfaces: body attributes (type 30010) that hold a
// surface next to a fillet on which intersection curves lie: the surface
// of a face, or one estimated between two curves; the curves on it and the
// uv curves of the side faces at their ends. Adjacent surfaces and curves
// are attribute objects; faces and uv curves legacy handles; surfaces are
// copied in and out. 0 on success, 99 when an exception arrives.
#ifndef SP_HANDLE_FILLET_ADJACENT_SURFACE_H
#define SP_HANDLE_FILLET_ADJACENT_SURFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

namespace mox {
class KxmAttribute;
}

enum : int {
    AX_SP_FILLET_ADJACENT_SURFACE_FACE = 0,
    AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED = 1,
};

// A new adjacent surface under the curve's owner with the curve, the
// surface, the face (kept for type 0 only) and the uv curves at the
// curve's start and end (apzAdjacentUvc[0], [1]; a null entry is left
// out). Inputs are checked before the attribute is made and a later
// failure deletes it; it is handed out complete. ppzAdjSrf may be null.
int sp_CreateFilletAdjacentSurface(mox::KxmAttribute* pzIntCrv, int iSurfaceType, const NF_SURFACE* pzSurface,
                                   AX_ELEMENT* pzRelatedFace, AX_ELEMENT* const apzAdjacentUvc[2],
                                   int bSameAsSrfDir, mox::KxmAttribute** ppzAdjSrf);
// Inserts the curve into "$FilletIntCrv".
int sp_AttachFilletIntCrv2AdjacentSurface(mox::KxmAttribute* pzAdjSrf, mox::KxmAttribute* pzIntCrv);
// Adds the second curve with its start and end uv curves; a new surface,
// when given, replaces the old one. The type is not changed.
int sp_AttachIntCrvInfo2FilletAdjacentSurface(mox::KxmAttribute* pzAdjSrf, mox::KxmAttribute* pzIntCrv,
                                              AX_ELEMENT* const apzAdjacentUvc[2], const NF_SURFACE* pzNewSurface);
// The first adjacent surface that names the uv curve under any of its four
// uv-curve keys; null when none. 11 the uv curve has no format-3 element;
// 12 the related-attribute look-up failed.
int sp_GetFilletAdjacentSurfaceFromUvc(AX_ELEMENT* pzUvc, mox::KxmAttribute** ppzAdjSrf);
// Each output optional: the number of curves (the second counts only on an
// estimated surface) and the curves (two places), the type, a copy of the
// surface (nfFreNbf), the face, the four uv curves (start, end, second
// start, second end; null where a key does not hold exactly one) and the
// direction flag. 1 "$SurfaceType" absent for the count, 11 for the type;
// 12 "$SurfaceGeometry" absent; 13 a face or uv curve without legacy
// handle, or "$IsSameAsSrfDir" absent.
int sp_GetFilletAdjacentSurfaceInfo(mox::KxmAttribute* pzAdjSrf, int* pnIntCrv, mox::KxmAttribute* apzIntCrv[2],
                                    int* piSurfaceType, NF_SURFACE** ppzSurface, AX_ELEMENT** ppzRelatedFace,
                                    AX_ELEMENT* apzAdjacentUvc[4], int* pbSameAsSrfDir);
// Replaces the surface by a copy of pzNbf.
int sp_UpdateFilletAdjacentSurfaceGeometry(mox::KxmAttribute* pzAdjSrf, const NF_SURFACE* pzNbf);

#endif
