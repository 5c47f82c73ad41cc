// The side uv-curve runs of a fillet (or chamfer) face, their groups with
// the neighbour of every uv curve, and the order of the two sides.
#ifndef SP_GET_EFFECTIVE_UVC_ON_SIDE_H
#define SP_GET_EFFECTIVE_UVC_ON_SIDE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

// The first and last uv curves of the side (nPair (first, last) pairs)
// whose neighbour is no fillet, within its one G1 block. apzOut[2] is
// cleared first. 0; -1 not one G1 block; -2 no first; -3 no last; 11 the
// G1 blocks; 12 ax_GetAllUvcBetween2Uvc; 21 the neighbour class; 22
// ax_GetUvcEdge; 23 sp_IsFilletWorkEdge.
int sp_GetEffectiveUvcOnSide(const double adTol[3], double dTol, double dAngleTol, int iKind, int nPair,
                             AX_ELEMENT* const* apzPair, int iCircularDir, AX_ELEMENT* apzOut[2]);
// The group of the uv curves from pzFirst to pzLast of their loop, each with
// its neighbour; bOmitG1 reduces it to one G1 run. The group's arrays are
// the caller's (sp_FreeRelatedFaceGroup), also after a failure. 0; 1 "NULL
// pointer"; 11 ax_GetUvcLoop; 12 ax_GetLoopAllUVc; 13 the arrays; 21
// ax_DoForRange; 22 st_OmitG1Discontinuity.
int st_GetRelatedFaces(double dTol0, double dAngleTol, AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int iCircularDir,
                       int bOmitG1, SP_RELATED_FACE_GROUP* pzGroup);
// Reduction of a group to one G1 run: the first run whose first uv curve
// lies along the circular direction and that holds one uv curve, unless a
// further such run follows; else the longest run. A group of fewer than
// two uv curves, or of one run, is left as it is; a failure leaves it
// untouched. 0; 21 ax_GetUvcEdge, 22 ax_GetEdgeCurve, 23 ax_clcvln, 24
// ck_CheckEdgesG1Con, 31, 32 ax_GetUvcBndFlag.
int st_OmitG1Discontinuity(double dTol0, double dAngleTol, int iCircularDir, SP_RELATED_FACE_GROUP* pzGroup);
// Group i becomes group n-1-i, each with its arrays reversed (capacity =
// count). The old arrays are freed. 0; 1 "NULL pointer"; 11 the arrays.
int st_ReversePartArrayData(int nGroup, SP_RELATED_FACE_GROUP** papzGroup);
// *pbReverse 1 when tracing from the other end works better: a side whose
// start touches a fillet (or is closed in by fillets) and whose end does not
// (side 1 the other way round). 0; 1..4 the end faces; 11, 12
// ax_GetUvcInfoInLoop; 21..23 the faces at the vertices.
int st_IsGood2CalcIntersectionInReverseOrder(int iKind, AX_ELEMENT* apzSide0[2], AX_ELEMENT* apzSide1[2],
                                             int* pbReverse);
// With iOrder 0 as the test above decides, with 1 (-1) for circular
// direction 0 (!= 0): the feature face's surface is replaced by a copy with
// both directions reversed and the two side pairs are swapped. 0; 1 "NULL
// pointer"; 22 the test; 23 ax_GetFaceTSur; 24 the surface; 25 nfCgUvNf;
// 26 ax_ReplaceSurfaceGeometry (the pairs then stay).
int st_ModifyOrder4CalcIntersection(const double adTol[3], int iKind, int iCircularDir, AX_ELEMENT* pzFace,
                                    int iOrder, AX_ELEMENT* apzSide0[2], AX_ELEMENT* apzSide1[2]);

#endif
