#include "vuq_intersect/analytic_plane/int_IntAnalSrfs.h"

#include "vuq_intersect/analytic_plane/int_IntAnal_ExSrf.h"
#include "vuq_intersect/analytic_plane/int_IntAnal_Intersect.h"
#include "vuq_intersect/analytic_plane/int_PlaneRecordOf.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <utility>

namespace {

const char* const c_acName = "IntAnalSrfs";

int st_Fail(int iCode, const char* acCallee, void** ppA, void** ppB, NW_CURVE** ppzCurve)
{
    nfFreGeo(ppA);
    nfFreGeo(ppB);
    if (*ppzCurve != nullptr)
        nwFreNbs(ppzCurve);
    *ppzCurve = nullptr;
    erPush(c_acName, static_cast<uint32_t>(iCode), acCallee);
    return iCode;
}

} // namespace

int int_IntAnalSrfs(const double adTol[3], const void* pForm1, const void* pForm2, const NW_CURVE* pzReference,
                    void** ppLimit1, void** ppLimit2, NW_CURVE** ppzNewCurve, int* piStatus)
{
    if (ppLimit1 != nullptr)
        *ppLimit1 = nullptr;
    if (ppLimit2 != nullptr)
        *ppLimit2 = nullptr;
    if (ppzNewCurve != nullptr)
        *ppzNewCurve = nullptr;
    if (adTol == nullptr || pForm1 == nullptr || pForm2 == nullptr || pzReference == nullptr ||
        ppLimit1 == nullptr || ppLimit2 == nullptr || ppzNewCurve == nullptr || piStatus == nullptr) {
        erPush(c_acName, 1, "Input Error : NULL");
        return 1;
    }
    int iType1 = 0, iType2 = 0;
    if (const int iRc = ac_GetSfGeomType(pForm1, &iType1)) {
        erPush(c_acName, static_cast<uint32_t>(iRc), "ac_GetSfGeomType");
        return 2;
    }
    if (const int iRc = ac_GetSfGeomType(pForm2, &iType2)) {
        erPush(c_acName, static_cast<uint32_t>(iRc), "ac_GetSfGeomType");
        return 3;
    }
    // An infinite plane ranks with the planes, ahead of the other kinds.
    auto rank = [](int iType) { return iType == NF_TYPE_INFINITE_PLANE ? NF_TYPE_PLANE : iType; };
    const bool bSwap = rank(iType2) < rank(iType1);
    if (bSwap) {
        std::swap(pForm1, pForm2);
        std::swap(iType1, iType2);
    }
    const bool bPlane1 = iType1 == NF_TYPE_PLANE || iType1 == NF_TYPE_INFINITE_PLANE;
    const bool bPlane2 = iType2 == NF_TYPE_PLANE || iType2 == NF_TYPE_INFINITE_PLANE;
    if (!bPlane1 || !(bPlane2 || iType2 == NF_TYPE_CYLINDER || iType2 == NF_TYPE_CONE || iType2 == NF_TYPE_SPHERE)) {
        erPush(c_acName, 16, "Not Support this Type of Analytical Geometry");
        return 16;
    }
    NF_PLANE zPlane1{}, zPlane2{};
    if (int_PlaneRecordOf(iType1, pForm1, &zPlane1) != 0 ||
        (bPlane2 && int_PlaneRecordOf(iType2, pForm2, &zPlane2) != 0)) {
        erPush(c_acName, 18, "ac_GetInfinitePlaneAll");
        return 18;
    }

    void* pLim1 = nullptr;
    void* pLim2 = nullptr;
    NW_CURVE* pzNew = nullptr;
    int iStatus = 0, iRc = 0;
    int iIntCode = 0, iPlaneCode = 0, iOtherCode = 0;
    const char* acInt = "";
    if (bPlane2) {
        iRc = int_IntPlnPln(adTol, &zPlane1, &zPlane2, pzReference, &pzNew, &iStatus);
        iIntCode = 4, iPlaneCode = 5, iOtherCode = 6, acInt = "int_IntPlnPln";
    } else if (iType2 == NF_TYPE_CYLINDER) {
        iRc = int_IntPlnCyl(adTol, &zPlane1, static_cast<const NF_CYLINDER*>(pForm2), pzReference, &pzNew, &iStatus);
        iIntCode = 7, iPlaneCode = 8, iOtherCode = 9, acInt = "int_IntPlnCyl";
    } else if (iType2 == NF_TYPE_CONE) {
        iRc = int_IntPlnCon(adTol, &zPlane1, static_cast<const NF_CONE*>(pForm2), pzReference, &pzNew, &iStatus);
        if (iRc == -300)
            return -300;
        iIntCode = 10, iPlaneCode = 11, iOtherCode = 12, acInt = "int_IntPlnCon";
    } else {
        iRc = int_IntPlnSph(adTol, &zPlane1, static_cast<const NF_SPHERE*>(pForm2), pzReference, &pzNew, &iStatus);
        iIntCode = 13, iPlaneCode = 14, iOtherCode = 15, acInt = "int_IntPlnSph";
    }
    if (iRc != 0)
        return st_Fail(iIntCode, acInt, &pLim1, &pLim2, &pzNew);
    if (pzNew == nullptr)
        return st_Fail(17, "Create NULL NW_CURVP curve", &pLim1, &pLim2, &pzNew);

    if (iType1 == NF_TYPE_PLANE) {
        NF_PLANE* pz = nullptr;
        if (int_LimPln(adTol, pzNew, &zPlane1, &pz) != 0)
            return st_Fail(iPlaneCode, "int_LimPln", &pLim1, &pLim2, &pzNew);
        pLim1 = pz;
    }
    if (iType2 == NF_TYPE_PLANE) {
        NF_PLANE* pz = nullptr;
        if (int_LimPln(adTol, pzNew, &zPlane2, &pz) != 0)
            return st_Fail(iOtherCode, "int_LimPln", &pLim1, &pLim2, &pzNew);
        pLim2 = pz;
    } else if (iType2 == NF_TYPE_CYLINDER) {
        NF_CYLINDER* pz = nullptr;
        if (int_LimCyl(adTol, pzNew, static_cast<const NF_CYLINDER*>(pForm2), &pz) != 0)
            return st_Fail(iOtherCode, "int_LimCyl", &pLim1, &pLim2, &pzNew);
        pLim2 = pz;
    } else if (iType2 == NF_TYPE_CONE) {
        NF_CONE* pz = nullptr;
        if (int_LimCon(adTol, pzNew, static_cast<const NF_CONE*>(pForm2), &pz) != 0)
            return st_Fail(iOtherCode, "int_LimCon", &pLim1, &pLim2, &pzNew);
        pLim2 = pz;
    } else if (iType2 == NF_TYPE_SPHERE) {
        NF_SPHERE* pz = nullptr;
        if (int_LimSph(adTol, pzNew, static_cast<const NF_SPHERE*>(pForm2), &pz) != 0)
            return st_Fail(iOtherCode, "int_LimSph", &pLim1, &pLim2, &pzNew);
        pLim2 = pz;
    }
    if (bSwap)
        std::swap(pLim1, pLim2);
    *ppLimit1 = pLim1;
    *ppLimit2 = pLim2;
    *ppzNewCurve = pzNew;
    *piStatus = iStatus;
    return 0;
}
