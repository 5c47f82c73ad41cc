// Private to the face utilities: the surface behind a face, with the code
// of the link that is missing (110 trimmed surface, 120 surface element,
// 130 its NURBS record).
#ifndef ST_FACE_SURFACE_H
#define ST_FACE_SURFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

namespace vuq {

enum : int { AX_FACE_NO_TSUR = 110, AX_FACE_NO_SURFACE = 120, AX_FACE_NO_GEOMETRY = 130 };

// 0 with the face's NURBS surface (the record itself, not a copy), else the
// code of the missing link; also for a handle of no live face (110).
int st_FaceSurfaceOf(AX_ELEMENT* pzFace, NF_SURFACE** ppzSurface);

} // namespace vuq

#endif
