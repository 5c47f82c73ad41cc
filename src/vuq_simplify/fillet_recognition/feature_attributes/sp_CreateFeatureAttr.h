// Creators, listings, chain readers and face properties of the fillet and
// chamfer feature attributes. The readers of fillet faces and chamfer faces
// are in sp_GetInfoFeatureFaceAttr.h, the related-attribute queries in
// sp_GetRelatedFeatureAttr.h.
//
// Side parts are handed as flat arrays of 2 x count uv-curve handles
// (first, last of each part, in part order); end edges as a pair of handles,
// null for an absent end (one edge given twice, the seam of a closed face,
// is related once and reads back as the first end only). Arrays handed out
// are allocated with ax_calloc and freed by the caller with ax_free.
#ifndef SP_CREATE_FEATURE_ATTR_H
#define SP_CREATE_FEATURE_ATTR_H
#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

// Fillet faces: kinds 503 (sp_CreateFilletFaceAttr, marks the face
// "$SpFilletRelatedFace" 1) and 1000077 (non-target).
int sp_CreateFilletFaceAttr(AX_ELEMENT* pzFace, int iCircularDir, double dMinRadius, double dMaxRadius,
                            double dMaxArcAngle, double dDisplacement1, double dDisplacement2, int nSide1Part,
                            AX_ELEMENT* const* apzSide1Part, int nSide2Part, AX_ELEMENT* const* apzSide2Part,
                            AX_ELEMENT* const apzEndEdge[2], int iConvexity, AX_ELEMENT** ppzAttr);
int sp_CreateNonTargetFilletFaceAttr(AX_ELEMENT* pzFace, int iCircularDir, double dMinRadius, double dMaxRadius,
                                     double dMaxArcAngle, double dDisplacement1, double dDisplacement2,
                                     int nSide1Part, AX_ELEMENT* const* apzSide1Part, int nSide2Part,
                                     AX_ELEMENT* const* apzSide2Part, AX_ELEMENT* const apzEndEdge[2],
                                     int iConvexity, AX_ELEMENT** ppzAttr);
// Kind 1000101, with the points of the smallest and largest radius and the
// smallest arc angle.
int sp_CreateExtendedFilletFaceAttr(AX_ELEMENT* pzFace, int iCircularDir, double dMinRadius, double dMaxRadius,
                                    const double adMinRadiusPoint[3], const double adMaxRadiusPoint[3],
                                    double dMinArcAngle, double dMaxArcAngle, double dDisplacement1,
                                    double dDisplacement2, int nSide1Part, AX_ELEMENT* const* apzSide1Part,
                                    int nSide2Part, AX_ELEMENT* const* apzSide2Part,
                                    AX_ELEMENT* const apzEndEdge[2], int iConvexity, AX_ELEMENT** ppzAttr);
// Kind 509: widths (smallest, largest), angles (side 1 smallest, largest,
// side 2 smallest, largest; degrees), leg lengths in the same order.
int sp_CreateChamferFaceAttr(AX_ELEMENT* pzFace, int iDir, const double adWidth[2], const double adAngle[4],
                             const double adLegLength[4], int nSide1Part, AX_ELEMENT* const* apzSide1Part,
                             int nSide2Part, AX_ELEMENT* const* apzSide2Part, AX_ELEMENT* const apzEndEdge[2],
                             int iConvexity, AX_ELEMENT** ppzAttr);
// Kind 505: one uv curve, or two when the last differs from the first.
int sp_CreateFilletFaceSideAttr(AX_ELEMENT* pzFirstUvCurve, AX_ELEMENT* pzLastUvCurve, AX_ELEMENT** ppzAttr);
// Kinds 501 and 508: the faces in chain order.
int sp_CreateFilletAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr);
int sp_CreateChamferAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr);
// Kinds 502 (marks the face "$SpFilletRelatedFace" 2) and 511.
int sp_CreateFilletCornerAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr);
int sp_CreateChamferCornerAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr);

// Deletes a fillet-face (503, 1000077, 1000101) or chamfer-face (509)
// attribute together with its side attributes (505), which nothing else
// uses; *ppzAttr is null afterwards. 0; 1 "NULL pointer"; 2 "Illegal
// attribute type"; 11 the related elements; 21 the attribute's deletion;
// 22 a side attribute's deletion (the attribute is gone then).
int sp_DeleteFeatureFaceAttr(AX_ELEMENT** ppzAttr);

// Chain and corner readers. The face array only when asked for.
int sp_GetInfoFilletAttr(AX_ELEMENT* pzFillet, int* pnFace, AX_ELEMENT*** papzFace);
int sp_GetInfoChamferAttr(AX_ELEMENT* pzChamfer, int* pnFace, AX_ELEMENT*** papzFace);
int sp_GetInfoFilletCornerAttr(AX_ELEMENT* pzCorner, AX_ELEMENT** ppzFace);
int sp_GetInfoChamferCornerAttr(AX_ELEMENT* pzCorner, AX_ELEMENT** ppzFace);
int sp_GetInfoFilletFaceSideAttr(AX_ELEMENT* pzSide, AX_ELEMENT** ppzFirstUvCurve, AX_ELEMENT** ppzLastUvCurve);

// All attributes of one kind under a body; both outputs optional.
int sp_GetAllFilletAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
int sp_GetAllFilletCornerAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
// Without the faces that are fillet corners as well.
int sp_GetAllFilletFaceAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
int sp_GetAllNonTargetFilletFaceAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
int sp_GetAllChamferAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
int sp_GetAllChamferFaceAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
int sp_GetAllChamferCornerAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);

// "$SpFilletRelatedFace": 0 none, 1 fillet face, 2 fillet corner. The
// reader drops a value whose attribute is gone.
int sp_MarkFilletRelatedFaceType(AX_ELEMENT* pzFace, int eType);
int sp_GetFilletRelatedFaceType(AX_ELEMENT* pzFace, int* peType);
int sp_SetFilletCornerForSVertex(AX_ELEMENT* pzCorner, int bIsForSVertex);
int sp_IsFilletCornerByBreakingFilletFace(AX_ELEMENT* pzCorner, int* pbIsCornerByBreakingFilletFace);
int sp_MarkFilletCornerByBreakingFilletFace(AX_ELEMENT* pzCorner);

// Information messages listing the body's fillets, fillet faces and corners.
int sp_ShowFilletAttrInBody(AX_ELEMENT* pzBody);
#endif
