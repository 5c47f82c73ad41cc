// What a face lies on: a face gets a trimmed surface and surface of its
// own with new geometry, moves to another existing trimmed surface, or the
// geometry of a trimmed surface changes for all its faces. What the faces
// computed in the old parameter space (uv geometry, boundary flags, gap
// marks) goes; later steps compute it again. A trimmed surface left
// without face is deleted (ax_ReplaceFaceTSur: when asked).
//
// Geometry passed in stays the caller's; the operations store copies.
#ifndef AX_REPLACE_FACE_BASE_SURFACE_H
#define AX_REPLACE_FACE_BASE_SURFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The face gets a new trimmed surface and surface made from its own with
// the geometry; the new ones' modification numbers are pushed past the
// old ones. When the face was the old trimmed surface's only face, its
// attribute relations go to the new one and it is deleted. 0; 1 null
// arguments or no live face; 2 the face's trimmed surface; 3 its surface;
// the failing callee's code otherwise. A failure leaves the face on its
// old trimmed surface; its gap marks and uv geometry may be gone. When
// only the relation copy or the deletion of the emptied old trimmed
// surface fails, the face is on its new one, the old one keeps its
// attributes, and that code is returned.
int ax_ReplaceFaceBaseSurface(AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface);

// The face moves to pzTSur (nothing happens when it lies there already);
// with bDeleteOld the old trimmed surface goes when no face is left on it.
// 0; 99 for any failure (also null, wrong-kind or deleted handles), which
// leaves the face where it was.
int ax_ReplaceFaceTSur(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, int bDeleteOld);

// New geometry for the trimmed surface's surface (ax_UpdateSurfGeometry);
// the uv geometry of all its faces goes. 0; 1 no live trimmed surface or
// surface; 2 null geometry; the failing callee's code.
int ax_UpdateTSurGeometry(AX_ELEMENT* pzTSur, const NF_SURFACE* pzSurface);

// ax_UpdateTSurGeometry with the u/v-transposed geometry. 0; 1 no geometry;
// 2 the transposition; the update's code.
int ax_TransposeTSurGeometry(AX_ELEMENT* pzTSur);

#endif
