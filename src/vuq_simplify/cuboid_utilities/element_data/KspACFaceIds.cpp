// Counterpart ids in the approximated body, origin of its faces, the
// interference axis and the forced position of a face.
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementAccess.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"

using namespace KspACAccess;

namespace {

int GetId(const mox::KxmElement& z, int* piId)
{
    AX_CHECK(piId);
    return GetInt(z, KspACKey::EdgeIdInApxBody, piId) ? 0 : -1;
}

void ClearId(mox::KxmElement& z)
{
    int i = 0;
    if (GetInt(z, KspACKey::EdgeIdInApxBody, &i))
        Remove(z, KspACKey::EdgeIdInApxBody);
}

} // namespace

int st_SetFaceFaceIdInApxBody(AX_ELEMENT* pzFace, int iId)
{
    return KXU_GUARD_RC("st_SetFaceFaceIdInApxBody", 99, [&] {
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -1;
        SetInt(*pz, KspACKey::EdgeIdInApxBody, iId);
        return 0;
    });
}

int st_GetFaceFaceIdInApxBody(AX_ELEMENT* pzFace, int* piId)
{
    return KXU_GUARD_RC("st_GetFaceFaceIdInApxBody", 99, [&] {
        const auto pz = FaceElement(pzFace);
        return pz.IsNull() ? -1 : GetId(*pz, piId);
    });
}

int st_ClearFaceFaceIdInApxBody(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_ClearFaceFaceIdInApxBody", 99, [&] {
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -1;
        ClearId(*pz);
        return 0;
    });
}

int st_SetSFaceFaceIdInApxBody(AX_ELEMENT* pzSFace, int iId)
{
    return KXU_GUARD_RC("st_SetSFaceFaceIdInApxBody", 99, [&] {
        SetInt(*AttrElement(pzSFace), KspACKey::EdgeIdInApxBody, iId);
        const std::vector<AX_ELEMENT*> vFace = SFaceFaces(pzSFace);
        if (vFace.size() == 1 && st_SetFaceFaceIdInApxBody(vFace[0], iId) != 0)
            AX_RAISE("st_SetFaceFaceIdInApxBody");
        return 0;
    });
}

int st_GetSFaceFaceIdInApxBody(AX_ELEMENT* pzSFace, int* piId)
{
    return KXU_GUARD_RC("st_GetSFaceFaceIdInApxBody", 99, [&] {
        if (GetId(*AttrElement(pzSFace), piId) == 0)
            return 0;
        const std::vector<AX_ELEMENT*> vFace = SFaceFaces(pzSFace);
        if (vFace.size() != 1)
            return -1;
        const auto pz = FaceElement(vFace[0]);
        return pz.IsNull() ? -1 : GetId(*pz, piId);
    });
}

int st_ClearSFaceFaceIdInApxBody(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("st_ClearSFaceFaceIdInApxBody", 99, [&] {
        ClearId(*AttrElement(pzSFace));
        return 0;
    });
}

int st_SetSEdgeFaceIdInApxBody(AX_ELEMENT* pzSEdge, int iId)
{
    return KXU_GUARD_RC("st_SetSEdgeFaceIdInApxBody", 99, [&] {
        SetInt(*AttrElement(pzSEdge), KspACKey::EdgeIdInApxBody, iId);
        return 0;
    });
}

int st_GetSEdgeFaceIdInApxBody(AX_ELEMENT* pzSEdge, int* piId)
{
    return KXU_GUARD_RC("st_GetSEdgeFaceIdInApxBody", 99, [&] { return GetId(*AttrElement(pzSEdge), piId); });
}

int st_ClearSEdgeFaceIdInApxBody(AX_ELEMENT* pzSEdge)
{
    return KXU_GUARD_RC("st_ClearSEdgeFaceIdInApxBody", 99, [&] {
        ClearId(*AttrElement(pzSEdge));
        return 0;
    });
}

int st_SetSTEdgeEdgeIdInApxBody(AX_ELEMENT* pzSTEdge, int iId)
{
    return KXU_GUARD_RC("st_SetSTEdgeEdgeIdInApxBody", 99, [&] {
        SetInt(*AttrElement(pzSTEdge), KspACKey::EdgeIdInApxBody, iId);
        return 0;
    });
}

int st_GetSTEdgeEdgeIdInApxBody(AX_ELEMENT* pzSTEdge, int* piId)
{
    return KXU_GUARD_RC("st_GetSTEdgeEdgeIdInApxBody", 99, [&] { return GetId(*AttrElement(pzSTEdge), piId); });
}

int st_ClearSTEdgeEdgeIdInApxBody(AX_ELEMENT* pzSTEdge)
{
    return KXU_GUARD_RC("st_ClearSTEdgeEdgeIdInApxBody", 99, [&] {
        ClearId(*AttrElement(pzSTEdge));
        return 0;
    });
}

int st_SetFaceOrgElementInfo(AX_ELEMENT* pzFace, int eType, int iId)
{
    return KXU_GUARD_RC("st_SetFaceOrgElementInfo", 99, [&] {
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -1;
        SetInt(*pz, KspACKey::OriginalSBrepElementType, eType);
        SetInt(*pz, KspACKey::OriginalSBrepElementId, iId);
        return 0;
    });
}

int st_GetFaceOrgElementInfo(AX_ELEMENT* pzFace, int* peType, int* piId)
{
    return KXU_GUARD_RC("st_GetFaceOrgElementInfo", 99, [&] {
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return 0;
        int i = 0;
        if (peType != nullptr && GetInt(*pz, KspACKey::OriginalSBrepElementType, &i))
            *peType = i;
        if (piId != nullptr && GetInt(*pz, KspACKey::OriginalSBrepElementId, &i))
            *piId = i;
        return 0;
    });
}

int st_SetFaceOrgVolId(AX_ELEMENT* pzFace, int iVolId)
{
    return KXU_GUARD_RC("st_SetFaceOrgVolId", 99, [&] {
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -1;
        SetInt(*pz, KspACKey::OrgVolId, iVolId);
        return 0;
    });
}

int st_GetFaceOrgVolId(AX_ELEMENT* pzFace, int* piVolId)
{
    return KXU_GUARD_RC("st_GetFaceOrgVolId", 99, [&] {
        AX_CHECK(piVolId);
        *piVolId = 0;
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -2;
        return GetInt(*pz, KspACKey::OrgVolId, piVolId) ? 0 : -1;
    });
}

int st_SetFaceInterferenceAxis(AX_ELEMENT* pzFace, int eAxis)
{
    return KXU_GUARD_RC("st_SetFaceInterferenceAxis", 99, [&] {
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -1;
        SetInt(*pz, KspACKey::AxisOfInterference, eAxis);
        return 0;
    });
}

int st_GetFaceInterferenceAxis(AX_ELEMENT* pzFace, int* peDir)
{
    return KXU_GUARD_RC("st_GetFaceInterferenceAxis", 99, [&] {
        AX_CHECK(peDir);
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -2;
        int i = -1;
        if (!GetInt(*pz, KspACKey::AxisOfInterference, &i) || i < 0 || i > 2)
            return -1;
        *peDir = i;
        return 0;
    });
}

int SetFaceForcedPosition(AX_ELEMENT* pzFace, int eAxis, double dPos)
{
    return KXU_GUARD_RC("SetFaceForcedPosition", 99, [&] {
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -1;
        if (ClearFaceForcedPosition(pzFace) != 0)
            AX_RAISE("ClearFaceForcedPosition");
        SetDouble(*pz, KspACKey::ForcedPosOfFace, dPos);
        SetInt(*pz, KspACKey::AxisOfForcedPosOfFace, eAxis);
        return 0;
    });
}

int GetFaceForcedPosition(AX_ELEMENT* pzFace, int* peAxis, double* pdPos)
{
    return KXU_GUARD_RC("GetFaceForcedPosition", 99, [&] {
        AX_CHECK(pdPos && peAxis);
        *pdPos = 0.0;
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -2;
        if (!GetDouble(*pz, KspACKey::ForcedPosOfFace, pdPos))
            return -1;
        int i = -1;
        if (!GetInt(*pz, KspACKey::AxisOfForcedPosOfFace, &i))
            return -3;
        if (i < 0 || i > 2)
            return -4;
        *peAxis = i;
        return 0;
    });
}

int ClearFaceForcedPosition(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ClearFaceForcedPosition", 99, [&] {
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -1;
        Remove(*pz, KspACKey::ForcedPosOfFace);
        Remove(*pz, KspACKey::AxisOfForcedPosOfFace);
        return 0;
    });
}

int GetFaceForcedPositionInSpecifiedAxis(AX_ELEMENT* pzFace, int eAxis, double* pdPos)
{
    static const char* const acName = "GetFaceForcedPositionInSpecifiedAxis";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pdPos);
        int eStored = -1;
        double d = 0.0;
        if (const int iRc = GetFaceForcedPosition(pzFace, &eStored, &d)) {
            KxuErrorLog::ErrorPush(acName, iRc, "GetFaceForcedPosition", __FILE__, __LINE__);
            return 99;
        }
        if (eStored != eAxis) {
            if (ClearFaceForcedPosition(pzFace) != 0)
                AX_RAISE("ClearFaceForcedPosition");
            return -1;
        }
        *pdPos = d;
        return 0;
    });
}
