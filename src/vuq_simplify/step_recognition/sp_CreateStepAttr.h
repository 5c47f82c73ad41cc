// Step and closed-face-chain attributes: the faces of a simple step (type
// 1000063) or of a ring of narrow faces (type 1000065) attached to one
// attribute owned by their body; the merging of steps that touch.
#ifndef SP_CREATE_STEP_ATTR_H
#define SP_CREATE_STEP_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_SP_STEP = 1000063,
    AX_SP_CLOSED_FACE_CHAIN = 1000065,
};

// 0; 20 no faces or no common body ("Given elements are not in a common
// body"); 10 the body query; 30 the largest attribute id; 40 creation; 50
// attaching (faces attached before stay attached).
int sp_CreateStepAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr);
int sp_CreateClosedFaceChainAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr);
// The faces attached to a step (the array is the caller's, ax_free). 0; 10
// null count; 20 the type; 30 not a step ("Illegal attribute type!!"); 40
// the elements.
int sp_GetInfoStepAttr(AX_ELEMENT* pzAttr, int* piNumRel, AX_ELEMENT*** pppzFace);
// The one attribute of the type attached to the face, or null. 0; 10 null
// output; 20 the lookup; 30 two or more ("2 or more attributes attached to
// this face!!", null handed out).
int sp_GetAttachedStepAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzSpStep);
int sp_GetAttachedClosedFaceChainAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzSpStep);
// Steps that touch end as one step with a new id. 0; 11 listing; 22 the
// neighbour; 23 merging.
int sp_CombineStepAttrInBody(AX_ELEMENT* pzBody);

#endif
