// The keys and attribute types under which the cuboid approximation keeps
// its per-element state. They stay in stored models, so their texts are
// fixed as they are, misspellings included.
#ifndef KSP_AC_ELEMENT_KEYS_H
#define KSP_AC_ELEMENT_KEYS_H

namespace KspACKey {

// Plane of an S-face (also on its single face and on S-edges).
inline constexpr const char* SFacePlanePoint = "$CA_SFacePlanePoint";
inline constexpr const char* SFacePlaneBoxMin = "$CA_SFacePlaneBoxMin";
inline constexpr const char* SFacePlaneBoxMax = "$CA_SFacePlaneBoxMax";
inline constexpr const char* SFacePlaneNormal = "$CA_SFacePlaneNormal";
// Original (fitted) plane of an S-face.
inline constexpr const char* SFacePlanePointOrg = "$CA_SFacePlanePointOrg";
inline constexpr const char* SFacePlaneNormalOrg = "$CA_SFacePlaneNormalOrg";
inline constexpr const char* SFacePlaneVecUOrg = "$CA_SFacePlaneVecUOrg";
inline constexpr const char* SFacePlaneVecVOrg = "$CA_SFacePlaneVecVOrg";
inline constexpr const char* SFacePlane2DBoxMin = "$CA_SFacePlane2DBoxMin";
inline constexpr const char* SFacePlane2DBoxMax = "$CA_SFacePlane2DBoxMax";
// Interference data of an S-face.
inline constexpr const char* SFaceNewPlane2DBoxMin = "$CA_SFaceNewPlane2DBoxMin";
inline constexpr const char* SFaceNewPlane2DBoxMax = "$CA_SFaceNewPlane2DBoxMax";
inline constexpr const char* SFaceAngleFromNormal = "$CA_SFaceAngleFromNormal";
inline constexpr const char* SFaceAngleFromNormalMid = "$CA_SFaceAngleFromNormalMid";
// Plane data of an S-face before its extension.
inline constexpr const char* SFacePlane2DBoxMinNoExt = "$CA_SFacePlane2DBoxMinNoExt";
inline constexpr const char* SFacePlane2DBoxMaxNoExt = "$CA_SFacePlane2DBoxMaxNoExt";
inline constexpr const char* SFacePlanePointNoExt = "$CA_SFacePlanePointNoExt";
inline constexpr const char* SFacePlaneBoxMinNoExt = "$CA_SFacePlaneBoxMinNoExt";
inline constexpr const char* SFacePlaneBoxMaxNoExt = "$CA_SFacePlaneBoxMaxNoExt";
// Links between the original and the approximated body.
inline constexpr const char* EdgeIdInApxBody = "$CA_EdgeIdInApxBody";
inline constexpr const char* OriginalSBrepElementType = "$CA_OriginalSBrepElementType";
inline constexpr const char* OriginalSBrepElementId = "$CA_OriginalSBrepElementId";
inline constexpr const char* OrgVolId = "$CA_OrgVolId";
// Face data.
inline constexpr const char* AxisOfInterference = "$CA_AxisOfInterference";
inline constexpr const char* ForcedPosOfFace = "$CA_ForcedPosOfFace";
inline constexpr const char* AxisOfForcedPosOfFace = "$CA_AxisOfForcedPosOfFace";
// Marks (an integer; marked only when it is exactly 1).
inline constexpr const char* ConstrainedFace = "$CA_ConstrainedFace";
inline constexpr const char* DividingFace4GapKeeping = "$CA_DividingFace4GapKeeping";
inline constexpr const char* DividedFace4GapKeeping = "$CA_DividedFace4GapKeeping";
inline constexpr const char* Plane4WallFace = "$CA_Plane4WallFace";
inline constexpr const char* WallFace = "$CA_WallFace";
inline constexpr const char* SmallFeatureSFace = "$CA_SmallFeatureSFace";
inline constexpr const char* MovableSEdge = "$CA_MovableSEdge";
inline constexpr const char* FilletRelatedFace = "$CA_FilletRelatedFace";
// Consecutive step faces.
inline constexpr const char* ConsequtiveSEdge = "$CA_ConsequtiveSEdge";
inline constexpr const char* ConsequtiveSEdgePos = "$CA_ConsequtiveSEdgePos";
// Duplicated-face constraint.
inline constexpr const char* DuplicatedFaceGroup0 = "$CA_DuplicatedFaceGroup0";
inline constexpr const char* DuplicatedFaceGroup1 = "$CA_DuplicatedFaceGroup1";
inline constexpr const char* DuplicatedFaceOffset0 = "$CA_DuplicatedFaceOffset0";
inline constexpr const char* DuplicatedFaceOffset1 = "$CA_DuplicatedFaceOffset1";

} // namespace KspACKey

// Attribute types of the approximation's own attributes, and those it reads.
enum KspACAttrType {
    KSP_AC_ATTR_CONSECUTIVE_SEDGE = 30029,
    KSP_AC_ATTR_ELEMENT_GROUP = 1000053,
    KSP_AC_ATTR_DUPLICATED_FACE = 1000097,
    KSP_AC_ATTR_NO_CHANGE_FACE = 1000099,
};

// Origin kinds of a face of the approximated body.
enum KspACOrgElementType {
    KSP_AC_ORG_SFACE = 1,
    KSP_AC_ORG_SEDGE = 2,
};

#endif
