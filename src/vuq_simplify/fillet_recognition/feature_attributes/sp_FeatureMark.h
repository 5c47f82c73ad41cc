// Marks that recognition and removal leave on faces and elements: invalid
// fillet faces (506), intruded fillet faces (1000074), fillet faces with
// curvature-continuous sides (1000076), non-target elements (1000068),
// expanded fillet-face sequences (1000054), and the face properties that
// forbid a face to be a fillet face or corner or to be extended.
//
// A face without an object-model element has no properties: the queries
// of the forced and no-extension marks answer "not marked" with result 1,
// the setters do nothing. Arrays handed out are ax_calloc blocks that the
// caller frees with ax_free.
#ifndef SP_FEATURE_MARK_H
#define SP_FEATURE_MARK_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    SP_ATTR_TYPE_INVALID_FILLET_FACE = 506,
    SP_ATTR_TYPE_EXPANDED_FILLET_FACE_SEQUENCE = 1000054,
    SP_ATTR_TYPE_NON_TARGET_ELEMENT = 1000068,
    SP_ATTR_TYPE_INTRUDED_FILLET_FACE = 1000074,
    SP_ATTR_TYPE_FILLET_FACE_G2_CONTINUOUS = 1000076
};

// Invalid fillet face: the face, then the end edges given (apzEndEdge may
// be null). 0; 11 body; 12 largest id; 13 creation; 14 attaching the face
// (a failed end edge is a warning record only).
int sp_MarkInvalidFilletFaceWithEndEdge(AX_ELEMENT* pzFace, AX_ELEMENT* const apzEndEdge[2], AX_ELEMENT** ppzAttr);
int sp_MarkInvalidFilletFace(AX_ELEMENT* pzFace);
// The first 506 attribute of the face, or null. 1 "NULL pointer"; 11.
int sp_GerRelatedInvalidFilletFaceAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr);
// Every failure is 99.
int sp_IsInvalidFilletFace(AX_ELEMENT* pzFace, int* pbIsInvalid);
// The face (the last face related) and the end edges in order; both outputs
// optional and cleared first. 11 listing; 12 "More than 2 end edges are
// related" (after the first two were filled).
int sp_GetInfoInvalidFilletFace(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, AX_ELEMENT* apzEndEdge[2]);

// Forced marks and the no-extension mark ("$SpForcedNonFilletFace",
// "$SpForcedNonFilletCorner", "$SpNoExtensionFace",
// "$SpNoExtensionFaceBndFlag"). A missing out flag is 99.
int sp_MarkForcedNonFilletFace(AX_ELEMENT* pzFace);
int sp_MarkForcedNonFilletCorner(AX_ELEMENT* pzFace);
int sp_RemoveForcedNonFilletCornerMark(AX_ELEMENT* pzFace);
int sp_IsForcedNonFilletFace(AX_ELEMENT* pzFace, int* pbIsNonFillet);
int sp_IsForcedNonFilletCorner(AX_ELEMENT* pzFace, int* pbIsNonFilletCorner);
// abBoundary: four flags or null; the mask holds bit i for flag i set.
int sp_SetFaceProhibited2BeExtended(AX_ELEMENT* pzFace, const int abBoundary[4]);
// The flags (optional) are cleared; for a prohibited face they are the
// mask's bits, all four without a mask.
int sp_IsFaceProhibited2BeExtended(AX_ELEMENT* pzFace, int* pbIsProhibited, int abBoundary[4]);

// Intruded fillet face: one mark per face. 0; 10 the query; 11 body; 12
// largest id; 13 creation; 14 attaching.
int sp_MarkIntrudedFilletFace(AX_ELEMENT* pzFace);
// 1 "NULL pointer"; 11 listing.
int sp_IsIntrudedFilletFace(AX_ELEMENT* pzFace, int* pbIsIntruded);
// The first related element, which must be a face (13); none leaves the
// output as it is. 11 listing.
int sp_GetInfoIntrudedFilletFace(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);

// G2 mark: one per face. 0; 1 the existing-mark query; 11 body; 12 largest
// id; 13 creation; 14 attaching.
int sp_CreateFilletFaceG2ContinuousAttr(AX_ELEMENT* pzFace);
// The first 1000076 attribute or null. 1 "NULL pointer"; 11.
int sp_GetRelatedFilletFaceG2ContinuousAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr);
// 11 listing; 1 element type; 12 "Related element should be face".
int sp_GetInfoFilletFaceG2ContinuousAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);

// Non-target elements; every failure is 99. The mark of a body or an
// assembly belongs to the current model, any other to the element's body;
// "$IsStrongConstraint" holds the strong flag (true when absent).
int sp_SetNonTargetElement(AX_ELEMENT* pzElement, int bIsStrong);
// pbIsStrong optional: true when any mark is strong.
int sp_IsNonTargetElement(AX_ELEMENT* pzElement, int* pbIsNonTarget, int* pbIsStrong);
// Deletes every non-target mark of the current model.
int sp_RemoveAllNonTargetElementAttr();

// Expanded fillet-face sequence: the faces in order under their common
// body; every failure of the creator is 99.
int sp_CreateExpandedFilletFaceSequenceAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr);
int sp_GetAllExpandedFilletFaceSequenceAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
int sp_GetInfoExpandedFilletFaceSequenceAttr(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);

#endif
