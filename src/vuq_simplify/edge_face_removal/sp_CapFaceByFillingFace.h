// The cap-face marker: the integer property "$SP_CapFaceByFillingHole" of a
// face's object-model element, 1 on a face that closes a filled hole. It
// travels with the element's properties. A face without an object-model
// element is left alone and reads as not marked.
#ifndef SP_CAP_FACE_BY_FILLING_FACE_H
#define SP_CAP_FACE_BY_FILLING_FACE_H

#include "hdr/ax_ElementRecord.h"

// 0 or 99.
int sp_MarkCapFaceByFillingFace(AX_ELEMENT* pzFace);
// *pbIsCapFace 1 for a face marked 1, else 0; a null flag is an assertion.
// 0 or 99.
int sp_IsCapFaceByFillingFace(AX_ELEMENT* pzFace, int* pbIsCapFace);
// Removes the marker (also from an unmarked face). 0 or 99.
int sp_UnmarkCapFaceByFillingFace(AX_ELEMENT* pzFace);
// The marked faces of the body in list order; the array (ax_calloc, the
// caller's) only when papzCapFace is given. A null count is an assertion.
// 0 or 99.
int sp_GetBodyAllNewCapFacesInBody(AX_ELEMENT* pzBody, int* pnCapFace, AX_ELEMENT*** papzCapFace);

#endif
