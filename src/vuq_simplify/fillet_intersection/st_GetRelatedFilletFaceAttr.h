// The feature-kind dispatch between fillet (501) and chamfer (508)
// attributes of the intersection-curve computation.
#ifndef ST_GET_RELATED_FILLET_FACE_ATTR_H
#define ST_GET_RELATED_FILLET_FACE_ATTR_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

// The related fillet-face (chamfer-face) attribute of the element; another
// kind answers no attribute with code 0. The callee's code otherwise.
int st_GetRelatedFilletFaceAttr(int iKind, AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
// The same for fillet (chamfer) corners.
int st_GetRelatedFilletCornerAttr(int iKind, AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
// The face, circular direction, side lists (2 x count uv-curve handles per
// side, ax_free, the caller's) and end edges of a fillet-face attribute for
// kind 501, of a chamfer-face attribute for every other kind. Every output
// may be null. The callee's code.
int st_GetInfoFilletFaceAttr(int iKind, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, int* piCircularDir,
                             int* pnSide0, AX_ELEMENT*** papzSide0, int* pnSide1, AX_ELEMENT*** papzSide1,
                             AX_ELEMENT* apzEndEdge[2]);

#endif
