#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"

#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"

#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ItNbNb.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/query/ax_CheckLoopInclude.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"
#include "vuq_uv/uv_curve/ax_GetUvValue.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const char* const REV_LOOP_KEY = "$RevLoopInSelfIntDiv";
constexpr int MAX_INTERSECTIONS = 64;

struct CurveFree {
    void operator()(NW_CURVE* pz) const { nwFreNbs(&pz); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// The iso line of a surface: direction 0 at constant u, 1 at constant v.
CurvePtr st_Iso(NF_SURFACE* pzSurface, int iDir, double dParam)
{
    NW_CURVE* pz = nullptr;
    const int iRc = iDir == 0 ? nfVisoCv(pzSurface, dParam, &pz) : nfUisoCv(pzSurface, dParam, &pz);
    if (iRc != 0)
        nwFreNbs(&pz);
    return CurvePtr(pz);
}

double st_Range(const NF_SURFACE* pz, int iDir, int iEnd)
{
    if (iDir == 0)
        return pz->uknot[iEnd == 0 ? pz->uord - 1 : pz->ucpnt];
    return pz->vknot[iEnd == 0 ? pz->vord - 1 : pz->vcpnt];
}

// The UV length of one UV curve added to the sum; -1 without 2D curve.
int st_CalcCurveLengthInUv(AX_ELEMENT* pzUvc, double* pdSum)
{
    int iStatus = 0;
    NW_CURVE* pz = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz) != 0)
        return 11;
    if (pz == nullptr)
        return -1;
    double dUv0 = 0.0, dUv1 = 0.0;
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUv0) != 0 || ax_GetModelUVTolerance(ax_GetModel(), 1, &dUv1) != 0)
        return 1;
    const ZB_TOL zTol{dUv0, dUv1, dUv0};
    double d = 0.0;
    if (nwLenNbs2(&zTol, pz->knot[pz->mord - 1], pz->knot[pz->ncpnt], pz, &d) != 0)
        return 14;
    *pdSum += d;
    return 0;
}

// Whether the iso lines of the same direction through a and b meet the
// halfway one.
int st_ValidateMidIsoparam(const double adTol[3], double dTol, NF_SURFACE* pzSurface, const NW_CURVE* pzMid, int iDir,
                           double a, double b, int* pbMeets)
{
    if (pbMeets == nullptr)
        return 1;
    *pbMeets = 0;
    int iStep = 10;
    for (double d : {a, b}) {
        CurvePtr p = st_Iso(pzSurface, iDir, d);
        if (!p)
            return iStep + 1;
        int n = MAX_INTERSECTIONS;
        std::vector<double> v(static_cast<size_t>(2 * MAX_INTERSECTIONS), 0.0);
        const int iRc = gm_ItNbNb(adTol, dTol, p.get(), pzMid, &n, v.data());
        if (iRc > 0)
            return iStep + 2;
        if (iRc < 0 || n > 0) {
            *pbMeets = 1;
            return 0;
        }
        iStep += 10;
    }
    return 0;
}

int st_CheckOneUvcContinuous(AX_ELEMENT* pzUvc, AX_ELEMENT* pzPrev, int* pbContinuous)
{
    int iS1 = 0, iS2 = 0, iD1 = 0, iD2 = 0;
    NW_CURVE* pz1 = nullptr;
    NW_CURVE* pz2 = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iS1, &pz1) != 0)
        return 4;
    if (pz1 == nullptr)
        return 5;
    if (ax_GetUvc2DCurveGeometryPtr(pzPrev, &iS2, &pz2) != 0)
        return 6;
    if (pz2 == nullptr)
        return 7;
    if (ax_GetUvcDirectionFlag(pzUvc, &iD1) != 0)
        return 8;
    if (ax_GetUvcDirectionFlag(pzPrev, &iD2) != 0)
        return 10;
    const double adTol[2] = {1e-9, 1e-18};
    double a0[3] = {0, 0, 0}, a1[3] = {0, 0, 0}, b0[3] = {0, 0, 0}, b1[3] = {0, 0, 0};
    if (gm_GetNbcTerminals(adTol, pz1, 0, a0, a1, nullptr, nullptr) != 0)
        return 9;
    if (gm_GetNbcTerminals(adTol, pz2, 0, b0, b1, nullptr, nullptr) != 0)
        return 11;
    const double* p = iD1 == -1 ? a1 : a0;
    const double* q = iD2 == -1 ? b0 : b1;
    *pbContinuous = std::hypot(p[0] - q[0], p[1] - q[1]) > 0.5 ? 0 : 1;
    return 0;
}

int st_CheckLoopUVContinuous(AX_ELEMENT* pzLoop, int* pbContinuous)
{
    const char* acName = "st_CheckLoopUVContinuous";
    if (pbContinuous == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pbContinuous = 1;
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    if (ax_GetAllUvcInLoop(pzLoop, &n, &pp) != 0)
        return ax_Fail(acName, 2, "ax_GetAllUvcInLoop");
    int iRc = 0;
    for (int i = 0; i < n && *pbContinuous != 0; ++i)
        if (st_CheckOneUvcContinuous(pp[i], pp[(i + n - 1) % n], pbContinuous) != 0)
            iRc = ax_Fail(acName, 2, "st_CheckOneUvcContinuous");
    ax_free(reinterpret_cast<void**>(&pp));
    return iRc;
}

int st_CheckLoopArea(AX_ELEMENT* pzLoop, int* pbPositive, int* pbRemovable)
{
    const char* acName = "st_CheckLoopArea";
    if (pbPositive == nullptr || pbRemovable == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbPositive = 1;
    *pbRemovable = 0;
    double d0 = 0.0, d6 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &d0) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(ax_GetModel(), 6, &d6) != 0)
        return ax_Fail(acName, 3, "ax_GetModelTolerance");
    if (ax_LoopIsRemovable(std::max(d0, d6), pzLoop, pbRemovable) != 0)
        return ax_Fail(acName, 11, "ax_LoopIsRemovable");
    if (*pbRemovable != 0)
        return 0;
    double dArea = 0.0;
    if (ax_cllpar(4, pzLoop, &dArea) != 0)
        return ax_Fail(acName, 12, "ax_cllpar");
    *pbPositive = dArea > 0.0 ? 1 : 0;
    return 0;
}

struct Polylines {
    int n = 0;
    NW_CURVE** pp = nullptr;
    ~Polylines() { ac_FreeNbcArray2(n, &pp); }
};

// 1 B inside A, 2 A inside B, 3 apart, 4 undecided, 5 crossing.
int st_CheckLoopsIncludeByPolyline(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* piCode)
{
    const char* acName = "st_CheckLoopsIncludeByPolyline";
    *piCode = 4;
    Polylines zA, zB;
    if (ax_CreatePolylineFromLoop(1, pzA, &zA.n, &zA.pp) != 0 || ax_CreatePolylineFromLoop(1, pzB, &zB.n, &zB.pp) != 0)
        return ax_Fail(acName, 2, "ax_CreatePolylineFromLoop");
    int sA = 0, sB = 0;
    for (int iAttempt = 0; iAttempt < 3; ++iAttempt) {
        int aiA[3] = {0, 0, 0}, aiB[3] = {0, 0, 0};
        if (ax_CheckLoopIncludeForAllPoint(zA.n, zA.pp, zB.n, zB.pp, sA, aiA) != 0)
            return ax_Fail(acName, 11, "ax_CheckLoopIncludeForAllPoint");
        if (aiA[0] == 0 && aiA[1] == 0 && aiA[2] == 0)
            return ax_Fail(acName, 12, "internal error");
        if (ax_CheckLoopIncludeForAllPoint(zB.n, zB.pp, zA.n, zA.pp, sB, aiB) != 0)
            return ax_Fail(acName, 13, "ax_CheckLoopIncludeForAllPoint");
        if (aiB[0] == 0 && aiB[1] == 0 && aiB[2] == 0)
            return ax_Fail(acName, 14, "internal error");
        const bool aIn = aiA[0] != 0, aOut = aiA[2] != 0, bIn = aiB[0] != 0, bOut = aiB[2] != 0;
        if ((aIn && aOut) || (aIn && bIn) || (aOut && bIn && bOut) || (!aIn && !aOut && bIn && bOut)) {
            *piCode = 5;
            return 0;
        }
        if (aIn && !aOut && bOut && !bIn) {
            *piCode = 2;
            return 0;
        }
        if (aOut && !aIn && bIn && !bOut) {
            *piCode = 1;
            return 0;
        }
        if (aOut && bOut && !aIn && !bIn) {
            *piCode = 3;
            return 0;
        }
        if (!aIn && !aOut)
            sA = 3 * sA + 1;
        if (!bIn && !bOut)
            sB = 3 * sB + 1;
    }
    *piCode = 4;
    return 0;
}

struct EdgeArrays {
    int nUvc = 0;
    AX_ELEMENT** ppUvc = nullptr;
    int nEdge = 0;
    AX_ELEMENT** ppEdge = nullptr;
    int* piDir = nullptr;
    ~EdgeArrays()
    {
        ax_free(reinterpret_cast<void**>(&ppUvc));
        ax_free(reinterpret_cast<void**>(&ppEdge));
        ax_free(reinterpret_cast<void**>(&piDir));
    }
};

bool st_IsIdenticalLoopPair(AX_ELEMENT* apzLoop[2])
{
    const char* acName = "st_IsIdenticalLoopPair";
    EdgeArrays az[2];
    for (int i = 0; i < 2; ++i) {
        if (ax_GetAllNonDegenUvcInLoop(apzLoop[i], &az[i].nUvc, &az[i].ppUvc) != 0 ||
            ax_GetEdgePointersFromUvcArray(az[i].nUvc, az[i].ppUvc, 1, &az[i].nEdge, &az[i].ppEdge, &az[i].piDir) !=
                0) {
            ax_Warn(acName, 1, "ax_GetEdgePointersFromUvcArray");
            return false;
        }
    }
    double adTol[3] = {0, 0, 0}, d6 = 0.0;
    if (ax_GetTol(adTol) != 0 || ax_GetModelTolerance(ax_GetModel(), 6, &d6) != 0) {
        ax_Warn(acName, 2, "ax_GetTol");
        return false;
    }
    int bRemovable = 0;
    if (ax_CheckRemovableEdgesOf2Loops(0, adTol, d6, az[0].nEdge, az[1].nEdge, az[0].ppEdge, az[1].ppEdge,
                                       az[0].piDir, az[1].piDir, nullptr, nullptr, &bRemovable, nullptr, nullptr,
                                       nullptr, nullptr, nullptr) != 0) {
        ax_Warn(acName, 3, "ax_CheckRemovableEdgesOf2Loops");
        return false;
    }
    return bRemovable != 0;
}

} // namespace

int ax_ValidateUvc4CreatingNewLoop2(double dRatio, NF_SURFACE* pzSurface, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo,
                                    int bCheckMid, int* pbWraps, int* piDir, double* pdParam)
{
    const char* acName = "ax_ValidateUvc4CreatingNewLoop2";
    if (pbWraps == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbWraps = 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    double d0 = 0.0, dOrg = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &d0) != 0)
        return ax_Fail(acName, 3, "ax_GetModelTolerance");
    if (ax_GetModelTolCoincOrg(ax_GetModel(), &dOrg) != 0)
        return ax_Fail(acName, 4, "ax_GetModelTolCoincOrg");
    const double dTol = std::max(d0, dOrg);
    if (pzSurface == nullptr || pzFrom == nullptr || pzTo == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double a0[2] = {0, 0}, a1[2] = {0, 0};
    if (ax_GetUvValue(0, pzFrom, a0) != 0)
        return ax_Fail(acName, 21, "ax_GetUvValue");
    if (ax_GetUvValue(1, pzTo, a1) != 0)
        return ax_Fail(acName, 22, "ax_GetUvValue");
    double p0[3] = {0, 0, 0}, p1[3] = {0, 0, 0};
    if (ax_sfvect(adTol, 0, a0[0], a0[1], pzSurface, p0, nullptr, nullptr) != 0)
        return ax_Fail(acName, 31, "ax_sfvect");
    if (ax_sfvect(adTol, 0, a1[0], a1[1], pzSurface, p1, nullptr, nullptr) != 0)
        return ax_Fail(acName, 32, "ax_sfvect");
    const double du = std::fabs(a1[0] - a0[0]), dv = std::fabs(a1[1] - a0[1]);
    int iDir = -1;
    if (du >= dv && du > dRatio)
        iDir = 0;
    else if (dv > du && dv > dRatio)
        iDir = 1;
    else {
        double dLen = 0.0;
        AX_ELEMENT* pz = pzFrom;
        for (int nGuard = 0; nGuard < 1000000; ++nGuard) {
            if (pz == nullptr || st_CalcCurveLengthInUv(pz, &dLen) != 0)
                return ax_Fail(acName, 43, "st_CalcCurveLengthInUv");
            if (pz == pzTo)
                break;
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetUvcNextInLoop(pz, &pzNext) != 0 || pzNext == pzFrom)
                return ax_Fail(acName, 43, "ax_DoForRange");
            pz = pzNext;
        }
        if (dLen <= adTol[1] || dLen >= 4.0 * std::hypot(du, dv))
            return 0;
        iDir = dv < du ? 0 : 1;
    }
    const double h = iDir == 0 ? 0.5 * (a0[0] + a1[0]) : 0.5 * (a0[1] + a1[1]);
    const int iBase = iDir == 0 ? 50 : 70;
    const double hClamped = std::clamp(h, st_Range(pzSurface, iDir, 0), st_Range(pzSurface, iDir, 1));
    CurvePtr pIso = st_Iso(pzSurface, iDir, hClamped);
    if (!pIso)
        return ax_Fail(acName, iBase + 1, iDir == 0 ? "nfVisoCv" : "nfUisoCv");
    double dDist0 = 0.0, dDist1 = 0.0;
    if (ax_cvprp1(adTol, adTol[2], pIso.get(), p0, pIso->knot[pIso->mord - 1], nullptr, nullptr, &dDist0) != 0)
        return ax_Fail(acName, iBase + 2, "ax_cvprp1");
    if (ax_cvprp1(adTol, adTol[2], pIso.get(), p1, pIso->knot[pIso->mord - 1], nullptr, nullptr, &dDist1) != 0)
        return ax_Fail(acName, iBase + 3, "ax_cvprp1");
    if (dDist0 <= dTol || dDist1 <= dTol)
        return 0;
    if (bCheckMid != 0) {
        int bMeets = 0;
        const double a = iDir == 0 ? a0[0] : a0[1], b = iDir == 0 ? a1[0] : a1[1];
        if (st_ValidateMidIsoparam(adTol, dTol, pzSurface, pIso.get(), iDir, a, b, &bMeets) != 0)
            return ax_Fail(acName, iDir == 0 ? 64 : 74, "st_ValidateMidIsoparam");
        if (bMeets != 0)
            return 0;
    }
    *pbWraps = 1;
    if (piDir != nullptr)
        *piDir = iDir;
    if (pdParam != nullptr)
        *pdParam = h;
    return 0;
}

int ax_ValidateUvc4CreatingNewLoop(double dRatio, NF_SURFACE* pzSurface, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo,
                                   int* pbWraps, int* piDir, double* pdParam)
{
    return ax_ValidateUvc4CreatingNewLoop2(dRatio, pzSurface, pzFrom, pzTo, 1, pbWraps, piDir, pdParam);
}

int ax_EvaluateNewLoops(AX_ELEMENT* apzLoop[2], int iMode, AX_ELEMENT* pzFace, int* pbOk, int aiReversed[2])
{
    const char* acName = "ax_EvaluateNewLoops";
    if (pbOk == nullptr || aiReversed == nullptr || apzLoop == nullptr || apzLoop[0] == nullptr ||
        apzLoop[1] == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    if (iMode > 1)
        return ax_Fail(acName, 6, "Invalid input");
    *pbOk = 0;
    aiReversed[0] = aiReversed[1] = 0;
    for (int i = 0; i < 2; ++i)
        if (ax_SetLoopType(apzLoop[i], -1) != 0)
            return ax_Fail(acName, 7, "ax_SetLoopType");
    int abPositive[2] = {1, 1}, abRemovable[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (st_CheckLoopArea(apzLoop[i], &abPositive[i], &abRemovable[i]) != 0)
            return ax_Fail(acName, 2, "st_CheckLoopArea");
    const bool bCleanPair = iMode == 0 && abPositive[0] != 0 && abPositive[1] != 0 && abRemovable[0] == 0 &&
                            abRemovable[1] == 0;
    if (bCleanPair) {
        for (int i = 0; i < 2; ++i) {
            int bContinuous = 0;
            if (st_CheckLoopUVContinuous(apzLoop[i], &bContinuous) != 0)
                return ax_Fail(acName, 3, "st_CheckLoopUVContinuous");
            if (bContinuous != 0) {
                if (ax_SetLoopType(apzLoop[0], 0) != 0)
                    return ax_Fail(acName, 4, "ax_SetLoopType");
                if (ax_SetLoopType(apzLoop[1], 0) != 0)
                    return ax_Fail(acName, 5, "ax_SetLoopType");
                *pbOk = 1;
                return 0;
            }
        }
    }
    int c = 4;
    if (st_CheckLoopsIncludeByPolyline(apzLoop[0], apzLoop[1], &c) != 0)
        return ax_Fail(acName, 11, "st_CheckLoopsIncludeByPolyline");
    if (pzFace != nullptr && bCleanPair && (c == 3 || c == 4 || c == 5)) {
        double d6 = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 6, &d6) != 0)
            return ax_Fail(acName, 12, "ax_GetModelTolerance");
        int bDegen = 0;
        if (ax_IsDegeneratedFace(0, 1, d6, pzFace, &bDegen, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 13, "ax_IsDegeneratedFace");
        if (bDegen != 0)
            return 0;
    }
    int abOuter[2] = {0, 0}, abRev[2] = {0, 0};
    if (iMode == 0) {
        if (!(c == 3 || c == 4 || (c == 5 && abPositive[0] != 0 && abPositive[1] != 0)))
            return 0;
        for (int i = 0; i < 2; ++i) {
            abOuter[i] = 1;
            abRev[i] = abPositive[i] == 0 && abRemovable[i] == 0 ? 1 : 0;
        }
    } else if (iMode == 1) {
        if (c == 2 || c == 1) {
            const int k = c == 2 ? 0 : 1;
            abOuter[k] = 1;
            abRev[k] = abPositive[k] == 0 ? 1 : 0;
        } else if (abPositive[0] != 0) {
            abOuter[0] = 1;
        } else if (abPositive[1] != 0) {
            abOuter[1] = 1;
        } else {
            return 0;
        }
    } else {
        return ax_Fail(acName, 21, "invalid input");
    }
    for (int i = 0; i < 2; ++i)
        if (ax_SetLoopType(apzLoop[i], abOuter[i] != 0 ? 0 : 1) != 0)
            return ax_Fail(acName, i == 0 ? 22 : 24, "ax_SetLoopType");
    if (abRev[0] != 0 || abRev[1] != 0) {
        if (st_IsIdenticalLoopPair(apzLoop))
            return 0;
        for (int i = 0; i < 2; ++i) {
            if (abRev[i] == 0)
                continue;
            if (ax_ReverseLoop(apzLoop[i]) != 0)
                return ax_Fail(acName, 23, "ax_ReverseLoop");
            if (ax_MarkReversedLoopInDividingSelfInt(apzLoop[i]) != 0)
                ax_Warn(acName, 23, "ax_MarkReversedLoopInDividingSelfInt");
            aiReversed[i] = 1;
        }
    }
    *pbOk = 1;
    return 0;
}

int ax_MarkReversedLoopInDividingSelfInt(AX_ELEMENT* pzLoop)
{
    const char* acName = "ax_MarkReversedLoopInDividingSelfInt";
    try {
        mox::KxmSmartPtr<mox::KxmBrepLoop> pz = vuq::KelElementCast::VuqQox2ToKxmBrep<mox::KxmBrepLoop>(pzLoop);
        if (pz.IsNull())
            return -1;
        pz->SetBoolProperty(mox::KxmPropertyKey(REV_LOOP_KEY), true);
        return 0;
    } catch (...) {
        return ax_Fail(acName, 99, "Unknown exception");
    }
}

int ax_IsReversedLoopInDividingSelfInt(AX_ELEMENT* pzLoop)
{
    try {
        mox::KxmSmartPtr<mox::KxmBrepLoop> pz = vuq::KelElementCast::VuqQox2ToKxmBrep<mox::KxmBrepLoop>(pzLoop);
        bool b = false;
        return !pz.IsNull() && pz->GetBoolProperty(mox::KxmPropertyKey(REV_LOOP_KEY), &b) && b ? 1 : 0;
    } catch (...) {
        ax_Warn("ax_IsReversedLoopInDividingSelfInt", 99, "Unknown exception");
        return 0;
    }
}
