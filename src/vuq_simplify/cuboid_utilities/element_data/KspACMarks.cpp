// Marks of faces and S-faces, marks of element groups and the tests that
// look through an element's groups, and the fillet relation of faces.
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementAccess.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_simplify/hole_removal/sp_IsFaceRelated2Fillet.h"
#include "vuq_utility/ax_Memory.h"

using namespace KspACAccess;

namespace {

// ---- Face marks ----
int MarkFace(const char* acName, AX_ELEMENT* pzFace, const char* acKey)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -1;
        SetInt(*pz, acKey, 1);
        return 0;
    });
}

bool IsFaceMarked(const char* acName, AX_ELEMENT* pzFace, const char* acKey)
{
    return KXU_GUARD_RC(acName, false, [&] {
        const auto pz = FaceElement(pzFace);
        return !pz.IsNull() && IsMarked(*pz, acKey);
    });
}

int MarkSFace(const char* acName, AX_ELEMENT* pzSFace, int (*pfMark)(AX_ELEMENT*))
{
    return KXU_GUARD_RC(acName, 99, [&] {
        for (AX_ELEMENT* pzFace : SFaceFaces(pzSFace))
            if (pfMark(pzFace) != 0)
                AX_RAISE("mark of a face");
        return 0;
    });
}

bool AnyFace(const char* acName, AX_ELEMENT* pzSFace, bool (*pfTest)(AX_ELEMENT*))
{
    return KXU_GUARD_RC(acName, false, [&] {
        for (AX_ELEMENT* pzFace : SFaceFaces(pzSFace))
            if (pfTest(pzFace))
                return true;
        return false;
    });
}

// ---- Group marks ----
int MarkGroup(const char* acName, AX_ELEMENT* pzGroup, const char* acKey)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        SetInt(*AttrElement(pzGroup), acKey, 1);
        return 0;
    });
}

bool IsGroupMarked(const char* acName, AX_ELEMENT* pzGroup, const char* acKey)
{
    return KXU_GUARD_RC(acName, false, [&] { return IsMarked(*AttrElement(pzGroup), acKey); });
}

// The element is in a group of type 1000053 that passes the test.
bool InMarkedGroup(const char* acName, AX_ELEMENT* pzElement, bool (*pfGroupTest)(AX_ELEMENT*))
{
    return KXU_GUARD_RC(acName, false, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetElmRelatedAttribute(pzElement, KSP_AC_ATTR_ELEMENT_GROUP, &n, &apz) != 0)
            AX_RAISE("ax_GetElmRelatedAttribute");
        const std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        for (AX_ELEMENT* pzGroup : v)
            if (pfGroupTest(pzGroup))
                return true;
        return false;
    });
}

} // namespace

int MarkConstrainedFace(AX_ELEMENT* pzFace)
{
    return MarkFace("MarkConstrainedFace", pzFace, KspACKey::ConstrainedFace);
}
bool IsConstrainedFace(AX_ELEMENT* pzFace)
{
    return IsFaceMarked("IsConstrainedFace", pzFace, KspACKey::ConstrainedFace);
}
int MarkDividingFace4GapKeeping(AX_ELEMENT* pzFace)
{
    return MarkFace("MarkDividingFace4GapKeeping", pzFace, KspACKey::DividingFace4GapKeeping);
}
bool IsDividingFace4GapKeeping(AX_ELEMENT* pzFace)
{
    return IsFaceMarked("IsDividingFace4GapKeeping", pzFace, KspACKey::DividingFace4GapKeeping);
}
int MarkDividedFace4GapKeeping(AX_ELEMENT* pzFace)
{
    return MarkFace("MarkDividedFace4GapKeeping", pzFace, KspACKey::DividedFace4GapKeeping);
}
bool IsDividedFace4GapKeeping(AX_ELEMENT* pzFace)
{
    return IsFaceMarked("IsDividedFace4GapKeeping", pzFace, KspACKey::DividedFace4GapKeeping);
}
int MarkPlane4WallFace(AX_ELEMENT* pzFace)
{
    return MarkFace("MarkPlane4WallFace", pzFace, KspACKey::Plane4WallFace);
}
bool IsPlane4WallFace(AX_ELEMENT* pzFace)
{
    return IsFaceMarked("IsPlane4WallFace", pzFace, KspACKey::Plane4WallFace);
}

int MarkConstrainedSFace(AX_ELEMENT* pzSFace)
{
    return MarkSFace("MarkConstrainedSFace", pzSFace, MarkConstrainedFace);
}
bool IsConstrainedSFace(AX_ELEMENT* pzSFace)
{
    return AnyFace("IsConstrainedSFace", pzSFace, IsConstrainedFace);
}
int MarkDividingSFace4GapKeeping(AX_ELEMENT* pzSFace)
{
    return MarkSFace("MarkDividingSFace4GapKeeping", pzSFace, MarkDividingFace4GapKeeping);
}
bool IsDividingSFace4GapKeeping(AX_ELEMENT* pzSFace)
{
    return AnyFace("IsDividingSFace4GapKeeping", pzSFace, IsDividingFace4GapKeeping);
}
bool IsDividedSFace4GapKeeping(AX_ELEMENT* pzSFace)
{
    return AnyFace("IsDividedSFace4GapKeeping", pzSFace, IsDividedFace4GapKeeping);
}

int MarkWallFacePlaneGroup(AX_ELEMENT* pzGroup)
{
    return MarkGroup("MarkWallFacePlaneGroup", pzGroup, KspACKey::Plane4WallFace);
}
bool IsWallFacePlaneGroup(AX_ELEMENT* pzGroup)
{
    return IsGroupMarked("IsWallFacePlaneGroup", pzGroup, KspACKey::Plane4WallFace);
}
bool IsFaceOfWallFacePlaneGroup(AX_ELEMENT* pzElement)
{
    return InMarkedGroup("IsFaceOfWallFacePlaneGroup", pzElement, IsWallFacePlaneGroup);
}
bool IsSFaceOfWallFacePlaneGroup(AX_ELEMENT* pzSFace)
{
    return AnyFace("IsSFaceOfWallFacePlaneGroup", pzSFace, IsFaceOfWallFacePlaneGroup);
}

int MarkWallFaceGroup(AX_ELEMENT* pzGroup)
{
    return MarkGroup("MarkWallFaceGroup", pzGroup, KspACKey::WallFace);
}
bool IsWallFaceGroup(AX_ELEMENT* pzGroup)
{
    return IsGroupMarked("IsWallFaceGroup", pzGroup, KspACKey::WallFace);
}
bool IsFaceOfWallFaceGroup(AX_ELEMENT* pzElement)
{
    return InMarkedGroup("IsFaceOfWallFaceGroup", pzElement, IsWallFaceGroup);
}
bool IsSFaceOfWallFaceGroup(AX_ELEMENT* pzSFace)
{
    return AnyFace("IsSFaceOfWallFaceGroup", pzSFace, IsFaceOfWallFaceGroup);
}

int MarkSmallFeatureSFaceGroup(AX_ELEMENT* pzGroup)
{
    return MarkGroup("MarkSmallFeatureSFaceGroup", pzGroup, KspACKey::SmallFeatureSFace);
}
bool IsSmallFeatureSFaceGroup(AX_ELEMENT* pzGroup)
{
    return IsGroupMarked("IsSmallFeatureSFaceGroup", pzGroup, KspACKey::SmallFeatureSFace);
}
bool IsFace4SmallFeature(AX_ELEMENT* pzElement)
{
    return InMarkedGroup("IsFace4SmallFeature", pzElement, IsSmallFeatureSFaceGroup);
}
bool IsSFace4SmallFeature(AX_ELEMENT* pzSFace)
{
    return AnyFace("IsSFace4SmallFeature", pzSFace, IsFace4SmallFeature);
}

int MarkMovableSEdgeGroup(AX_ELEMENT* pzGroup)
{
    return MarkGroup("MarkMovableSEdgeGroup", pzGroup, KspACKey::MovableSEdge);
}
bool IsMvableSEdgeGroup(AX_ELEMENT* pzGroup)
{
    return IsGroupMarked("IsMvableSEdgeGroup", pzGroup, KspACKey::MovableSEdge);
}
bool IsElementOfMovableSEdgeGroup(AX_ELEMENT* pzElement)
{
    return InMarkedGroup("IsElementOfMovableSEdgeGroup", pzElement, IsMvableSEdgeGroup);
}

bool st_IsSFaceOfMovableSEdge(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("st_IsSFaceOfMovableSEdge", false, [&] {
        for (AX_ELEMENT* pzFace : SFaceFaces(pzSFace))
            if (!IsElementOfMovableSEdgeGroup(pzFace))
                return false;
        return true;
    });
}

bool IsMovableSEdge(AX_ELEMENT* pzSEdge)
{
    return KXU_GUARD_RC("IsMovableSEdge", false, [&] {
        int eType = -1;
        if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
            AX_RAISE("ax_GetSEdgeType");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (eType == 0) {
            if (ax_GetSEdgeAllEdge(pzSEdge, &n, &apz, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetSEdgeAllEdge");
        } else if (eType == 1) {
            if (ax_GetSEdgeAllFace(pzSEdge, &n, &apz, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr) != 0)
                AX_RAISE("ax_GetSEdgeAllFace");
        } else {
            return false;
        }
        const std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        for (AX_ELEMENT* pz : v)
            if (IsElementOfMovableSEdgeGroup(pz))
                return true;
        return false;
    });
}

bool IsSFaceOfNoChangeFace(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("IsSFaceOfNoChangeFace", false, [&] {
        for (AX_ELEMENT* pzFace : SFaceFaces(pzSFace))
            if (KelElementMarkerAttr::IsMarkedElement(pzFace, KSP_AC_ATTR_NO_CHANGE_FACE))
                return true;
        return false;
    });
}

bool st_IsFaceRelatedToFilletByAttr(AX_ELEMENT* pzFace, int* piKind)
{
    return KXU_GUARD_RC("st_IsFaceRelatedToFilletByAttr", false, [&] {
        const auto pz = FaceElement(pzFace);
        int i = 0;
        if (pz.IsNull() || !GetInt(*pz, KspACKey::FilletRelatedFace, &i) || i == 0)
            return false;
        if (piKind != nullptr)
            *piKind = i;
        return true;
    });
}

bool IsFilletRelatedFace(AX_ELEMENT* pzFace)
{
    return sp_IsFaceRelated2Fillet(pzFace, nullptr) || st_IsFaceRelatedToFilletByAttr(pzFace, nullptr);
}

bool st_IsSFaceRelated2Fillet(AX_ELEMENT* pzSFace, int* piKind)
{
    return KXU_GUARD_RC("st_IsSFaceRelated2Fillet", false, [&] {
        int k = 0;
        bool bFirst = true;
        for (AX_ELEMENT* pzFace : SFaceFaces(pzSFace)) {
            int iKind = 0;
            if (!sp_IsFaceRelated2Fillet(pzFace, &iKind) && !st_IsFaceRelatedToFilletByAttr(pzFace, &iKind))
                return false;
            if (bFirst)
                k = iKind;
            else if (iKind != k)
                return false;
            bFirst = false;
        }
        if (piKind != nullptr)
            *piKind = k;
        return true;
    });
}
