// Closed face chains that did not become steps: a ring, the face on one of
// its sides and the other rings standing on that face at the same height
// (their far boundary on the surface of the ring's other adjacent face)
// become one step, absorbing the steps those rings already had.
#ifndef ST_SET_STEP_ATTRIBUTE4_RELATED_CLOSED_FACE_CHAIN_IN_BODY_H
#define ST_SET_STEP_ATTRIBUTE4_RELATED_CLOSED_FACE_CHAIN_IN_BODY_H

#include "vuq_simplify/step_recognition/sp_CheckStepUtil.h"

// Every closed-face-chain attribute of the body; a failing ring is logged
// and the next one taken. 0; 99.
int st_SetStepAttribute4RelatedClosedFaceChainInBody(AX_ELEMENT* pzBody);
// One ring. 0 done (with or without a step); -1 a side without a single
// adjacent face; 99.
int st_SetStepAttribute4RelatedClosedFaceChains(AX_ELEMENT* pzRing);
// The faces among an attribute's elements, in order (type 6). 0; 99.
int st_GetAllFacesInClosedFaceChain(AX_ELEMENT* pzAttr, StElementList* pvFace);
// The edges used once by the faces, as exactly two edge loops. 0; -1
// otherwise; 99.
int st_GetMarginalEdgesFromFaces(const StElementList& vFace, std::array<StElementList, 2>* pavEdge);

#endif
