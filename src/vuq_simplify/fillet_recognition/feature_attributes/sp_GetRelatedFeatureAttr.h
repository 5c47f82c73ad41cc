// The feature attribute of one kind that an element uses, and the readers
// of fillet corners and fillet faces that the S-brep construction needs.
// Each query lists the element's related attributes of its kind, answers
// null when there is none, the attribute when there is exactly one, and
// fails when there are more.
//
// Codes of the related queries: 0; 1 no out-parameter ("NULL pointer"); 11
// the listing of related attributes; 12 "there are 2 or more attributes"
// (the output stays null); 13 the fillet-corner query of the fillet-face
// queries.
#ifndef SP_GET_RELATED_FEATURE_ATTR_H
#define SP_GET_RELATED_FEATURE_ATTR_H

#include "hdr/ax_ElementRecord.h"

// Attribute types of the feature attributes.
enum : int {
    SP_ATTR_TYPE_FILLET = 501,
    SP_ATTR_TYPE_FILLET_CORNER = 502,
    SP_ATTR_TYPE_FILLET_FACE = 503,
    SP_ATTR_TYPE_FILLET_FACE_SIDE = 505,
    SP_ATTR_TYPE_CHAMFER = 508,
    SP_ATTR_TYPE_CHAMFER_FACE = 509,
    SP_ATTR_TYPE_CHAMFER_CORNER = 511,
    SP_ATTR_TYPE_NON_TARGET_FILLET_FACE = 1000077,
    SP_ATTR_TYPE_EXTENDED_FILLET_FACE = 1000101
};

// The integer on a fillet corner's attribute: 0 when the corner does not
// stand for an SVertex; a missing key stands for one.
#define SP_KEY_FILLET_CORNER_FOR_SVERTEX "$FilletCornerForSVertex"

int sp_GetRelatedFilletAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
int sp_GetRelatedChamferAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
// bIncludeCorner 0: none when the element is a fillet corner as well.
int sp_GetRelatedFilletFaceAttr2(AX_ELEMENT* pzElement, int bIncludeCorner, AX_ELEMENT** ppzAttr);
int sp_GetRelatedExtendedFilletFaceAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
int sp_GetRelatedFilletCornerAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
// The fillet face of the element, none when it is a fillet corner as well.
int sp_GetRelatedFilletFaceAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
int sp_GetRelatedChamferFaceAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
int sp_GetRelatedChamferCornerAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
// Every failure is 99 here.
int sp_GetRelatedNonTargetFilletFaceAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzSpFilletFace);

// *pbIsForSVertex 1 unless the corner's key holds 0. 0; 99 for a null
// output ("pbIsForSVertex"), an attribute of another type or one without
// its object.
int sp_IsFilletCornerForSVertex(AX_ELEMENT* pzCorner, int* pbIsForSVertex);
// Whether a fillet face is a fillet corner: the side-neighbour and
// triangle tests come with the fillet recognition; until then the check
// refuses (AX_RC_NOT_AVAILABLE) rather than answer.
int sp_CheckFilletFaceIsFilletCorner(const double adTol[3], AX_ELEMENT* pzFilletFace, int* pbIsCorner);
// The fillet-face reader with the outputs of sp_GetInfoFilletFaceAttr2
// (sp_GetInfoFeatureFaceAttr.h), its codes under its own name.
int sp_GetInfoNonTargetFilletFaceAttr(AX_ELEMENT* pzFilletFace, AX_ELEMENT** ppzFace, int* piCircularDir,
                                      double* pdMinRadius, double* pdMaxRadius, double* pdMaxArcAngle,
                                      double* pdDisplacement1, double* pdDisplacement2, int* pnSide1Part,
                                      AX_ELEMENT*** papzSide1Part, int* pnSide2Part, AX_ELEMENT*** papzSide2Part,
                                      AX_ELEMENT* apzEndEdge[2], int* piConvexity);

#endif
