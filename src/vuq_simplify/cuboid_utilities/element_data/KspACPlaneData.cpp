// Plane data, original plane data and interference data of faces, S-faces
// and S-edges.
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementAccess.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_utility/ax_Memory.h"

using namespace KspACAccess;

int st_SetFacePlaneData(AX_ELEMENT* pzFace, const double adPnt[3], const double aadBndBox[6], int eAxis, int iSign)
{
    return KXU_GUARD_RC("st_SetFacePlaneData", 99, [&] {
        AX_CHECK(adPnt && aadBndBox);
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -1;
        SetPlane(*pz, adPnt, aadBndBox, eAxis, iSign);
        return 0;
    });
}

int GetFacePlaneData(AX_ELEMENT* pzFace, double adPnt[3], double aadBndBox[6], int* peAxis, int* piSign)
{
    return KXU_GUARD_RC("GetFacePlaneData", 99, [&] {
        const auto pz = FaceElement(pzFace);
        return pz.IsNull() ? -1 : GetPlane(*pz, adPnt, aadBndBox, peAxis, piSign);
    });
}

int st_ClearFacePlaneData(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_ClearFacePlaneData", 99, [&] {
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -1;
        ClearPlane(*pz);
        return 0;
    });
}

int st_SetSFacePlaneData(AX_ELEMENT* pzSFace, const double adPnt[3], const double aadBndBox[6], int eAxis,
                         int iSign)
{
    return KXU_GUARD_RC("st_SetSFacePlaneData", 99, [&] {
        AX_CHECK(adPnt && aadBndBox);
        SetPlane(*AttrElement(pzSFace), adPnt, aadBndBox, eAxis, iSign);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr) == 0) {
            AX_ELEMENT* pzOnly = n == 1 && apz != nullptr ? apz[0] : nullptr;
            void* pv = apz;
            ax_free(&pv);
            // The single face follows its S-face; the results are not the
            // S-face's concern.
            if (pzOnly != nullptr) {
                st_ClearFacePlaneData(pzOnly);
                st_SetFacePlaneData(pzOnly, adPnt, aadBndBox, eAxis, iSign);
            }
        }
        return 0;
    });
}

int st_GetSFacePlaneData(AX_ELEMENT* pzSFace, double adPnt[3], double aadBndBox[6], int* peAxis, int* piSign)
{
    return KXU_GUARD_RC("st_GetSFacePlaneData", 99, [&] {
        if (adPnt == nullptr && aadBndBox == nullptr && peAxis == nullptr && piSign == nullptr)
            return 0;
        return GetPlane(*AttrElement(pzSFace), adPnt, aadBndBox, peAxis, piSign);
    });
}

int st_ClearSFacePlaneData(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("st_ClearSFacePlaneData", 99, [&] {
        ClearPlane(*AttrElement(pzSFace));
        return 0;
    });
}

int st_SetSEdgePlaneData(AX_ELEMENT* pzSEdge, const double adPnt[3], const double aadBndBox[6], int eAxis,
                         int iSign)
{
    return KXU_GUARD_RC("st_SetSEdgePlaneData", 99, [&] {
        AX_CHECK(adPnt && aadBndBox);
        const auto pz = AttrElement(pzSEdge);
        ClearPlane(*pz);
        SetPlane(*pz, adPnt, aadBndBox, eAxis, iSign);
        return 0;
    });
}

int st_GetSEdgePlaneData(AX_ELEMENT* pzSEdge, double adPnt[3], double aadBndBox[6], int* peAxis, int* piSign)
{
    return KXU_GUARD_RC("st_GetSEdgePlaneData", 99, [&] {
        if (adPnt == nullptr && aadBndBox == nullptr && peAxis == nullptr && piSign == nullptr)
            return 0;
        return GetPlane(*AttrElement(pzSEdge), adPnt, aadBndBox, peAxis, piSign);
    });
}

int st_ClearSEdgePlaneData(AX_ELEMENT* pzSEdge)
{
    return KXU_GUARD_RC("st_ClearSEdgePlaneData", 99, [&] {
        ClearPlane(*AttrElement(pzSEdge));
        return 0;
    });
}

namespace {

void SetOrgPlane(mox::KxmElement& z, const double adPnt[3], const double adUDir[3], const double adVDir[3],
                 const double adNormal[3], const double ad2DBox[4])
{
    SetPosition(z, KspACKey::SFacePlanePointOrg, adPnt);
    SetVector(z, KspACKey::SFacePlaneNormalOrg, adNormal);
    SetVector(z, KspACKey::SFacePlaneVecUOrg, adUDir);
    SetVector(z, KspACKey::SFacePlaneVecVOrg, adVDir);
    SetPair(z, KspACKey::SFacePlane2DBoxMin, ad2DBox);
    SetPair(z, KspACKey::SFacePlane2DBoxMax, ad2DBox + 2);
}

int GetOrgPlane(const mox::KxmElement& z, double adPnt[3], double adUDir[3], double adVDir[3], double adNormal[3],
                double ad2DBox[4])
{
    if (adPnt != nullptr && !GetTriple(z, KspACKey::SFacePlanePointOrg, adPnt))
        return -1;
    if (adNormal != nullptr && !GetTriple(z, KspACKey::SFacePlaneNormalOrg, adNormal))
        return -2;
    if (adUDir != nullptr && !GetTriple(z, KspACKey::SFacePlaneVecUOrg, adUDir))
        return -3;
    if (adVDir != nullptr && !GetTriple(z, KspACKey::SFacePlaneVecVOrg, adVDir))
        return -4;
    if (ad2DBox != nullptr && !GetPair(z, KspACKey::SFacePlane2DBoxMin, ad2DBox))
        return -5;
    if (ad2DBox != nullptr && !GetPair(z, KspACKey::SFacePlane2DBoxMax, ad2DBox + 2))
        return -6;
    return 0;
}

} // namespace

int st_SetFaceOriginalPlaneData(AX_ELEMENT* pzFace, const double adPnt[3], const double adUDir[3],
                                const double adVDir[3], const double adNormal[3], const double ad2DBox[4])
{
    return KXU_GUARD_RC("st_SetFaceOriginalPlaneData", 99, [&] {
        AX_CHECK(adPnt && adUDir && adVDir && adNormal && ad2DBox);
        const auto pz = FaceElement(pzFace);
        if (pz.IsNull())
            return -1;
        SetOrgPlane(*pz, adPnt, adUDir, adVDir, adNormal, ad2DBox);
        return 0;
    });
}

int st_GetFaceOriginalPlaneData(AX_ELEMENT* pzFace, double adPnt[3], double adUDir[3], double adVDir[3],
                                double adNormal[3], double ad2DBox[4])
{
    return KXU_GUARD_RC("st_GetFaceOriginalPlaneData", 99, [&] {
        const auto pz = FaceElement(pzFace);
        return pz.IsNull() ? -1 : GetOrgPlane(*pz, adPnt, adUDir, adVDir, adNormal, ad2DBox);
    });
}

int st_SetSFaceOriginalPlaneData(AX_ELEMENT* pzSFace, const double adPnt[3], const double adUDir[3],
                                 const double adVDir[3], const double adNormal[3], const double ad2DBox[4])
{
    return KXU_GUARD_RC("st_SetSFaceOriginalPlaneData", 99, [&] {
        AX_CHECK(adPnt && adUDir && adVDir && adNormal && ad2DBox);
        SetOrgPlane(*AttrElement(pzSFace), adPnt, adUDir, adVDir, adNormal, ad2DBox);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr) == 0) {
            AX_ELEMENT* pzOnly = n == 1 && apz != nullptr ? apz[0] : nullptr;
            void* pv = apz;
            ax_free(&pv);
            if (pzOnly != nullptr)
                st_SetFaceOriginalPlaneData(pzOnly, adPnt, adUDir, adVDir, adNormal, ad2DBox);
        }
        return 0;
    });
}

int st_GetSFaceOriginalPlaneData(AX_ELEMENT* pzSFace, double adPnt[3], double adUDir[3], double adVDir[3],
                                 double adNormal[3], double ad2DBox[4])
{
    return KXU_GUARD_RC("st_GetSFaceOriginalPlaneData", 99, [&] {
        return GetOrgPlane(*AttrElement(pzSFace), adPnt, adUDir, adVDir, adNormal, ad2DBox);
    });
}

int st_ClearSFaceOriginalPlaneData(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("st_ClearSFaceOriginalPlaneData", 99, [&] {
        const auto pz = AttrElement(pzSFace);
        for (const char* ac : {KspACKey::SFacePlanePointOrg, KspACKey::SFacePlaneNormalOrg, KspACKey::SFacePlaneVecUOrg,
                               KspACKey::SFacePlaneVecVOrg, KspACKey::SFacePlane2DBoxMin, KspACKey::SFacePlane2DBoxMax})
            Remove(*pz, ac);
        return 0;
    });
}

int st_SetSFaceData4InterferenceCheck(AX_ELEMENT* pzSFace, const double ad2DBox[4], const double adAngle[2],
                                      const double adAngleMid[2])
{
    return KXU_GUARD_RC("st_SetSFaceData4InterferenceCheck", 99, [&] {
        AX_CHECK(ad2DBox && adAngle && adAngleMid);
        const auto pz = AttrElement(pzSFace);
        SetPair(*pz, KspACKey::SFaceNewPlane2DBoxMin, ad2DBox);
        SetPair(*pz, KspACKey::SFaceNewPlane2DBoxMax, ad2DBox + 2);
        SetPair(*pz, KspACKey::SFaceAngleFromNormal, adAngle);
        SetPair(*pz, KspACKey::SFaceAngleFromNormalMid, adAngleMid);
        return 0;
    });
}

int st_GetSFaceData4InterferenceCheck(AX_ELEMENT* pzSFace, double ad2DBox[4], double adAngle[2],
                                      double adAngleMid[2])
{
    return KXU_GUARD_RC("st_GetSFaceData4InterferenceCheck", 99, [&] {
        const auto pz = AttrElement(pzSFace);
        if (ad2DBox != nullptr && (!GetPair(*pz, KspACKey::SFaceNewPlane2DBoxMin, ad2DBox) ||
                                   !GetPair(*pz, KspACKey::SFaceNewPlane2DBoxMax, ad2DBox + 2)))
            return -1;
        if (adAngle != nullptr && !GetPair(*pz, KspACKey::SFaceAngleFromNormal, adAngle))
            return -1;
        if (adAngleMid != nullptr && !GetPair(*pz, KspACKey::SFaceAngleFromNormalMid, adAngleMid))
            return -1;
        return 0;
    });
}
