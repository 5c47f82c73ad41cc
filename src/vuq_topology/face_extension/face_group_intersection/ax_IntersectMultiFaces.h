// Intersection of groups of faces with each other: the intersection edges
// are kept on the faces they lie on (face-face intersection edges), then
// either every face is divided along them and the faces around the new
// T-connections are healed, or the edges are united into a wire frame.
#ifndef AX_INTERSECT_MULTI_FACES_H
#define AX_INTERSECT_MULTI_FACES_H

#include "hdr/ax_ElementRecord.h"

// dAngle (radians, negative: the default) the angle of the intersection;
// nGroup groups of anFace[i] faces aapzFace[i]. bDivide 1 divides the
// faces (aiGroupFlag[i] 0 makes group i drop spike intersection edges
// first); 0 hands the edges back as a wire frame in *pnEdgeWireFrame and
// *papzEdgeWireFrame (ax_calloc, the caller frees it; written only when
// there is an edge). nPair 0 does nothing at all; negative intersects every
// pair of groups; positive only the pairs aiPair (two group indices each).
// bContinue, iSsiMode, bSkipSmooth, iLegacyOpt1 and iLegacyOpt2 go to the
// two-set intersection; iHealOpt1, iHealOpt2 and apzHealVertex to the
// division (the tangent-join flag and the vertices to keep). ppzTConnAttr
// (may be null) receives the T-connection-edges attribute of the division.
// 0; 99 (logged).
int ax_IntersectMultiFacesForAnyNumberOfGroups(double dAngle, int nGroup, const int* anFace,
                                               AX_ELEMENT* const* const* aapzFace, int bDivide,
                                               const int* aiGroupFlag, int nPair, const int* aiPair, int bContinue,
                                               int iSsiMode, int bSkipSmooth, int iLegacyOpt1, int iLegacyOpt2,
                                               int iHealOpt1, int iHealOpt2, AX_ELEMENT* const* apzHealVertex,
                                               int* pnEdgeWireFrame, AX_ELEMENT*** papzEdgeWireFrame,
                                               AX_ELEMENT** ppzTConnAttr);

// Two groups, divided, every pair, healing options (1, 0).
int ax_IntersectMultiFaces4(double dAngle, int nFace1, AX_ELEMENT* const* apzFace1, int iGroupFlag1, int nFace2,
                            AX_ELEMENT* const* apzFace2, int iGroupFlag2, int bContinue, int iSsiMode,
                            int bSkipSmooth, int iLegacyOpt1, int iLegacyOpt2, AX_ELEMENT** ppzTConnAttr);

// ax_IntersectMultiFaces4 by the older intersection, failing pairs fatal.
int ax_IntersectTwoFaceGroups(double dAngle, int nFace1, AX_ELEMENT* const* apzFace1, int iGroupFlag1, int nFace2,
                              AX_ELEMENT* const* apzFace2, int iGroupFlag2, int bSkipSmooth,
                              AX_ELEMENT** ppzTConnAttr);

// Two groups divided with the given healing options (the int after the
// group flags is not read).
int ax_IntersectTwoFaceGroupsAndHeal(int nFace1, AX_ELEMENT* const* apzFace1, int iGroupFlag1, int nFace2,
                                     AX_ELEMENT* const* apzFace2, int iGroupFlag2, int iUnused, int iHealOpt1,
                                     int iHealOpt2, AX_ELEMENT* const* apzHealVertex);

// Two groups by the default angle, divided, keeping spike edges.
int ax_IntersectMultiFaces(int nFace1, AX_ELEMENT* const* apzFace1, int nFace2, AX_ELEMENT* const* apzFace2);

// Divides each face by its face-face intersection edges and heals around
// the T-connections. Each slot of apzFace is replaced by the face found
// again by its id before its division; null when it is gone, or when the
// division replaced it by its pieces. ppzTConnAttr
// (may be null) receives the T-connection-edges attribute. A failed
// division of one face or a failed healing is logged and passed over.
// 0; 99.
int ax_DivideFacesAndHealAroundFFIEdges2(int nFace, AX_ELEMENT** apzFace, int iHealOpt1, int iHealOpt2,
                                         AX_ELEMENT* const* apzHealVertex, AX_ELEMENT** ppzTConnAttr);
// Healing options (1, 0), no vertices, no attribute handed out.
int ax_DivideFacesAndHealAroundFFIEdgesByDefault(int nFace, AX_ELEMENT** apzFace);

#endif
