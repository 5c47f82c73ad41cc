// One face: is it a fillet corner? A face that is one already is; a fillet
// face is one when its sides do not rest on supporting faces, fillet ends
// dominate a side, or it is a triangle next to a corner; a plain face is
// one when its boundary lies mostly against fillets. A corner gets its
// attribute (on a closed surface with a seam, none).
//
// Codes: 0; 1 no result pointer ("NULL pointer"); 2 ax_GetTol; 3
// sp_GetRelatedFilletCornerAttr; 11 sp_GetRelatedFilletFaceAttr; 12
// sp_CheckFilletFaceIsFilletCorner; 13 st_CheckGeneralFaceIsFilletCorner; 21
// st_IsFaceWithSeam; 31 sp_EliminateFilletFaceFromFillet; 32
// sp_CreateFilletCornerAttr; 33 sp_SetFilletCornerForSVertex. On failure the
// result stays 0 (no corner). The fillet-face test itself,
// sp_CheckFilletFaceIsFilletCorner, is declared in sp_GetRelatedFeatureAttr.h.
#ifndef SP_CHECK_FILLET_CORNER_H
#define SP_CHECK_FILLET_CORNER_H

#include "hdr/ax_ElementRecord.h"

// bEliminate: a fillet face found to be a corner leaves its fillet.
int sp_CheckFilletCorner(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int bEliminate,
                         int bFilletFacesOnly, int* pbIsCorner);
#endif
