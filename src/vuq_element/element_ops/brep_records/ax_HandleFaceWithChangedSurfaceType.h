// The mark of a face whose surface changed its analytic type in a repair
// (attribute type 59).
#ifndef AX_HANDLE_FACE_WITH_CHANGED_SURFACE_TYPE_H
#define AX_HANDLE_FACE_WITH_CHANGED_SURFACE_TYPE_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_FACE_CHANGED_SURFACE_TYPE = 59 };

// Marks the face when the analytic type of its surface differs from the
// original type recorded for it ("$OriginalSurfaceType"): a new attribute
// of type 59 in its body, attached to it. Nothing when no original type is
// known (or it is 0 or -1) or the types agree. 0; 99 on any failure, the
// failing step's name logged ("pzFace != 0" for a null face).
int ax_MarkFaceWithChangedSurfaceType(AX_ELEMENT* pzFace);

// The marked face. 0; 99 for a null output ("ppzFace != 0"), another
// attribute type ("Illegal attribute type!"), not exactly one related
// element or one that is no face ("Illegal related element!"), or a read
// that fails.
int ax_GetInfoFaceWithChangedSurfaceType(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);

#endif
