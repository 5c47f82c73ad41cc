// Fillet corners: faces where several fillets meet, recognised face by face
// and recorded with a fillet-corner attribute.
//
// Codes of sp_CheckFilletCornerInBody: 0; 11 the walk over the faces; 12
// the listing of corners; 13 taking a corner out of its fillet.
// Codes of sp_CheckFilletCorner: 0; 1 no result pointer ("NULL pointer");
// 2 ax_GetTol; 3 sp_GetRelatedFilletCornerAttr; 11 sp_GetRelatedFilletFaceAttr;
// 12 sp_CheckFilletFaceIsFilletCorner; 13 st_CheckGeneralFaceIsFilletCorner;
// 21 st_IsFaceWithSeam; 31 sp_EliminateFilletFaceFromFillet; 32
// sp_CreateFilletCornerAttr; 33 sp_SetFilletCornerForSVertex. On failure
// the result stays 0 (no corner).
#ifndef SP_CHECK_FILLET_CORNER_IN_BODY_H
#define SP_CHECK_FILLET_CORNER_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// bFilletFacesOnly: only faces with a fillet-face attribute can become
// corners. dMaxRadius is not used.
int sp_CheckFilletCornerInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                               int bFilletFacesOnly);
// bEliminate: a fillet face found to be a corner leaves its fillet.
int sp_CheckFilletCorner(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int bEliminate,
                         int bFilletFacesOnly, int* pbIsCorner);
#endif
