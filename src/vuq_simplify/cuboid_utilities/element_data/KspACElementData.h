// Accessors of the per-element state of the cuboid approximation (keys in
// KspACElementKeys.h). Faces of either body are reached through their
// object-model element; S-faces, S-edges, STEdges, element groups and the
// approximation's own attributes through their format-3 attribute.
//
// Results: 0; a small negative code for an absent property (per function);
// 99 after an exception (logged under the function's name). Output pointers
// may be null unless said otherwise. Points are 3 doubles, boxes 6
// (minimum corner first), 2D boxes 4 (minimum pair first), pairs 2. A mark
// test is true only for a stored value of exactly 1.
//
// Every setter of a face refuses a face without object element with -1,
// so that a datum that cannot be kept is never reported as kept.
//
// Normal code: 2 * axis, plus 1 for any sign other than +1; a getter
// writes the sign before it checks the axis, and fails with -4 for an axis
// outside 0..2.
#ifndef KSP_AC_ELEMENT_DATA_H
#define KSP_AC_ELEMENT_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementKeys.h"

#include <vector>

// ---- Plane data (point, box, normal code) ----
int st_SetFacePlaneData(AX_ELEMENT* pzFace, const double adPnt[3], const double aadBndBox[6], int eAxis, int iSign);
// -1 point absent (also no object element), -2 box, -3 normal code, -4 bad
// axis.
int GetFacePlaneData(AX_ELEMENT* pzFace, double adPnt[3], double aadBndBox[6], int* peAxis, int* piSign);
// -1 for a face without object element.
int st_ClearFacePlaneData(AX_ELEMENT* pzFace);
// Also writes the S-face's face when it has exactly one.
int st_SetSFacePlaneData(AX_ELEMENT* pzSFace, const double adPnt[3], const double aadBndBox[6], int eAxis,
                         int iSign);
int st_GetSFacePlaneData(AX_ELEMENT* pzSFace, double adPnt[3], double aadBndBox[6], int* peAxis, int* piSign);
// The S-face only; its faces keep theirs.
int st_ClearSFacePlaneData(AX_ELEMENT* pzSFace);
int st_SetSEdgePlaneData(AX_ELEMENT* pzSEdge, const double adPnt[3], const double aadBndBox[6], int eAxis,
                         int iSign);
int st_GetSEdgePlaneData(AX_ELEMENT* pzSEdge, double adPnt[3], double aadBndBox[6], int* peAxis, int* piSign);
int st_ClearSEdgePlaneData(AX_ELEMENT* pzSEdge);

// ---- Original plane (point, u, v, normal, 2D box in the (u, v) frame) ----
// Getters: -1 point absent, -2 normal, -3 u, -4 v, -5 2D minimum, -6 2D
// maximum.
int st_SetFaceOriginalPlaneData(AX_ELEMENT* pzFace, const double adPnt[3], const double adUDir[3],
                                const double adVDir[3], const double adNormal[3], const double ad2DBox[4]);
int st_GetFaceOriginalPlaneData(AX_ELEMENT* pzFace, double adPnt[3], double adUDir[3], double adVDir[3],
                                double adNormal[3], double ad2DBox[4]);
int st_SetSFaceOriginalPlaneData(AX_ELEMENT* pzSFace, const double adPnt[3], const double adUDir[3],
                                 const double adVDir[3], const double adNormal[3], const double ad2DBox[4]);
int st_GetSFaceOriginalPlaneData(AX_ELEMENT* pzSFace, double adPnt[3], double adUDir[3], double adVDir[3],
                                 double adNormal[3], double ad2DBox[4]);
int st_ClearSFaceOriginalPlaneData(AX_ELEMENT* pzSFace);

// ---- Interference data of an S-face ----
int st_SetSFaceData4InterferenceCheck(AX_ELEMENT* pzSFace, const double ad2DBox[4], const double adAngle[2],
                                      const double adAngleMid[2]);
// -1 as soon as a requested key is absent.
int st_GetSFaceData4InterferenceCheck(AX_ELEMENT* pzSFace, double ad2DBox[4], double adAngle[2],
                                      double adAngleMid[2]);

// ---- Counterpart ids in the approximated body ----
// Getters: 0 found, -1 not. Clears remove only a present id.
int st_SetFaceFaceIdInApxBody(AX_ELEMENT* pzFace, int iId);
int st_GetFaceFaceIdInApxBody(AX_ELEMENT* pzFace, int* piId);
int st_ClearFaceFaceIdInApxBody(AX_ELEMENT* pzFace);
int st_SetSFaceFaceIdInApxBody(AX_ELEMENT* pzSFace, int iId);
// Falls back on the single face of the S-face.
int st_GetSFaceFaceIdInApxBody(AX_ELEMENT* pzSFace, int* piId);
int st_ClearSFaceFaceIdInApxBody(AX_ELEMENT* pzSFace);
int st_SetSEdgeFaceIdInApxBody(AX_ELEMENT* pzSEdge, int iId);
int st_GetSEdgeFaceIdInApxBody(AX_ELEMENT* pzSEdge, int* piId);
int st_ClearSEdgeFaceIdInApxBody(AX_ELEMENT* pzSEdge);
int st_SetSTEdgeEdgeIdInApxBody(AX_ELEMENT* pzSTEdge, int iId);
int st_GetSTEdgeEdgeIdInApxBody(AX_ELEMENT* pzSTEdge, int* piId);
int st_ClearSTEdgeEdgeIdInApxBody(AX_ELEMENT* pzSTEdge);

// ---- Origin of a face of the approximated body ----
int st_SetFaceOrgElementInfo(AX_ELEMENT* pzFace, int eType, int iId);
// Writes an output only when its property is present; 0.
int st_GetFaceOrgElementInfo(AX_ELEMENT* pzFace, int* peType, int* piId);
int st_SetFaceOrgVolId(AX_ELEMENT* pzFace, int iVolId);
// piVolId required, set to 0 first; -2 no object element, -1 absent.
int st_GetFaceOrgVolId(AX_ELEMENT* pzFace, int* piVolId);

// ---- Interference axis, forced position ----
int st_SetFaceInterferenceAxis(AX_ELEMENT* pzFace, int eAxis);
// peDir required; -2 no object element, -1 absent or not 0..2.
int st_GetFaceInterferenceAxis(AX_ELEMENT* pzFace, int* peDir);
int SetFaceForcedPosition(AX_ELEMENT* pzFace, int eAxis, double dPos);
// Both required; -2 no object element, -1 position absent, -3 axis absent,
// -4 axis not 0..2 (the position is written).
int GetFaceForcedPosition(AX_ELEMENT* pzFace, int* peAxis, double* pdPos);
// -1 for a face without object element.
int ClearFaceForcedPosition(AX_ELEMENT* pzFace);
// 99 (logged) without a forced position; -1, and the forced position
// removed, when it is on another axis.
int GetFaceForcedPositionInSpecifiedAxis(AX_ELEMENT* pzFace, int eAxis, double* pdPos);

// ---- Face marks and their S-face forms ----
int MarkConstrainedFace(AX_ELEMENT* pzFace);
bool IsConstrainedFace(AX_ELEMENT* pzFace);
int MarkDividingFace4GapKeeping(AX_ELEMENT* pzFace);
bool IsDividingFace4GapKeeping(AX_ELEMENT* pzFace);
int MarkDividedFace4GapKeeping(AX_ELEMENT* pzFace);
bool IsDividedFace4GapKeeping(AX_ELEMENT* pzFace);
int MarkPlane4WallFace(AX_ELEMENT* pzFace);
bool IsPlane4WallFace(AX_ELEMENT* pzFace);
// Every face of the S-face; a test is true when any face is marked.
int MarkConstrainedSFace(AX_ELEMENT* pzSFace);
bool IsConstrainedSFace(AX_ELEMENT* pzSFace);
int MarkDividingSFace4GapKeeping(AX_ELEMENT* pzSFace);
bool IsDividingSFace4GapKeeping(AX_ELEMENT* pzSFace);
bool IsDividedSFace4GapKeeping(AX_ELEMENT* pzSFace);

// ---- Marks of element groups (attributes of type 1000053) ----
int MarkWallFacePlaneGroup(AX_ELEMENT* pzGroup);
bool IsWallFacePlaneGroup(AX_ELEMENT* pzGroup);
bool IsFaceOfWallFacePlaneGroup(AX_ELEMENT* pzElement);
bool IsSFaceOfWallFacePlaneGroup(AX_ELEMENT* pzSFace);
int MarkWallFaceGroup(AX_ELEMENT* pzGroup);
bool IsWallFaceGroup(AX_ELEMENT* pzGroup);
bool IsFaceOfWallFaceGroup(AX_ELEMENT* pzElement);
bool IsSFaceOfWallFaceGroup(AX_ELEMENT* pzSFace);
int MarkSmallFeatureSFaceGroup(AX_ELEMENT* pzGroup);
bool IsSmallFeatureSFaceGroup(AX_ELEMENT* pzGroup);
bool IsFace4SmallFeature(AX_ELEMENT* pzElement);
bool IsSFace4SmallFeature(AX_ELEMENT* pzSFace);
int MarkMovableSEdgeGroup(AX_ELEMENT* pzGroup);
bool IsMvableSEdgeGroup(AX_ELEMENT* pzGroup);
bool IsElementOfMovableSEdgeGroup(AX_ELEMENT* pzElement);
// Every face of the S-face must be in such a group.
bool st_IsSFaceOfMovableSEdge(AX_ELEMENT* pzSFace);
// Sharp S-edges by their edges, fillet S-edges by their faces.
bool IsMovableSEdge(AX_ELEMENT* pzSEdge);
// A face of the S-face carries the no-change mark (type 1000099).
bool IsSFaceOfNoChangeFace(AX_ELEMENT* pzSFace);

// ---- Fillet relation ----
bool st_IsFaceRelatedToFilletByAttr(AX_ELEMENT* pzFace, int* piKind);
bool IsFilletRelatedFace(AX_ELEMENT* pzFace);
// All faces related with one kind (an S-face without faces: kind 0).
bool st_IsSFaceRelated2Fillet(AX_ELEMENT* pzSFace, int* piKind);

// ---- Consecutive S-edges of step faces (attribute type 30029) ----
// One list attribute of the body holding the S-edges in the given order.
int st_CreateConsequtiveSEdge4StepFace(AX_ELEMENT* pzBody, const std::vector<AX_ELEMENT*>& vSEdge);

// ---- Duplicated-face constraint (attribute type 1000097) ----
// One attribute in the body of the group-0 faces listing both groups and
// their offsets. An attribute already made stays on a later failure.
int CreateDuplicatedFaceGroupsConstraint(int nFace0, AX_ELEMENT* const* apzFace0, double dOffset0, int nFace1,
                                         AX_ELEMENT* const* apzFace1, double dOffset1);
// A group is read only when its count pointer is given; its face array (from
// ax_calloc, released with ax_free) only when also its pointer is given and
// the count is positive. A missing list or offset is 99.
int GetDuplicatedFaceGroupsConstraintInfo(AX_ELEMENT* pzConstraint, int* pnFace0, AX_ELEMENT*** papzFace0,
                                          double* pdOffset0, int* pnFace1, AX_ELEMENT*** papzFace1,
                                          double* pdOffset1);
// -1 without constraint; 99 "More than one constraint is attached".
int GetFaceDuplicatedFaceGroupsConstraint(AX_ELEMENT* pzFace, int* pnFace0, AX_ELEMENT*** papzFace0,
                                          double* pdOffset0, int* pnFace1, AX_ELEMENT*** papzFace1,
                                          double* pdOffset1);

#endif
