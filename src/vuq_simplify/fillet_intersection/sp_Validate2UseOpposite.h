// Whether the face on the opposite side of a fillet may serve as a
// reference, and the side uv-curve services it rests on.
#ifndef SP_VALIDATE_2_USE_OPPOSITE_H
#define SP_VALIDATE_2_USE_OPPOSITE_H

#include "hdr/ax_ElementRecord.h"

// Every uv curve of every run (first, last pairs, 2 x nPair handles) of one
// side, in run order. *papzUvc is ax_calloc'd, the caller's (null for
// none); outputs are written only on success. 0; 1 "NULL pointer"; 12
// ax_GetAllUvcBetween2Uvc; 13 the array.
int st_GetAllSideUvc(int nPair, AX_ELEMENT* const* apzPair, int* pnUvc, AX_ELEMENT*** papzUvc);
// *pbAdjacent 1 when the face across the uv curve's edge is another fillet
// (chamfer) face holding the edge on one of its sides, or a new mid face of
// a fillet; 0 on a free edge. 0; 1 "NULL pointer"; 11
// ax_GetUvcNextInEdge; 12 ax_GetUvcFace; 13 st_GetRelatedFilletFaceAttr;
// 21 st_GetInfoFilletFaceAttr; 22 ax_GetAllUvcBetween2Uvc; 31
// sp_IsFilletNewMidFace.
int st_IsAdjacentToOtherFillet(AX_ELEMENT* pzUvc, int iKind, int* pbAdjacent);
// *pbUsable 1 unless the side of the uv curve's fillet face opposite the
// curve touches another fillet; a face without an attribute of the kind,
// or a curve on neither side, leaves 1. 0; 1 "NULL pointer"; 11
// ax_GetUvcFace; 12 st_GetRelatedFilletFaceAttr; 13
// st_GetInfoFilletFaceAttr; 14 and 15 st_GetAllSideUvc of side 0 and 1;
// 21 st_IsAdjacentToOtherFillet.
int sp_Validate2UseOpposite(AX_ELEMENT* pzUvc, int iKind, int* pbUsable);

#endif
