#include "gr_geometry/extension_vertex/gr_mkapnb38.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_mkApDvKt2.h"
#include "gr_geometry/extension_vertex/gr_mkCheckVectorInterpolation.h"
#include "gr_geometry/extension_vertex/gr_mkCreCtp.h"
#include "gr_geometry/extension_vertex/gr_mkRmvSeg.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_CheckSelfIntSurf.h"
#include "gr_geometry/routines/intersection/gr_GetNbfGeometry.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_IsSelfIntersectingCurve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/er_stack.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const char* const NAME = "gr_mkApNb39";
const double c_dPi = 3.14159265358979323846;

// far = 1 when one of 16 inner samples of A lies farther than 2 dist from B.
// The samples lie at 0.2 .. 0.8 of each range, the projection onto B
// starts at the same fractions of B's ranges.
int st_CheckDistBetween2NbfRoughly(const double adTol[3], double dDist, const NF_SURFACE* pzA,
                                   const NF_SURFACE* pzB, int* piFar)
{
    const char* const acName = "st_CheckDistBetween2NbfRoughly";
    if (adTol == nullptr || pzA == nullptr || pzB == nullptr || piFar == nullptr)
        return GR_FAIL(acName, 1, "null pointer");
    *piFar = 0;
    double a[4] = {0, 0, 0, 0}, b[4] = {0, 0, 0, 0};
    if (gr_GetSurfParamRange(pzA, &a[0], &a[1], &a[2], &a[3]) != 0 ||
        gr_GetSurfParamRange(pzB, &b[0], &b[1], &b[2], &b[3]) != 0) {
        erClear();
        return 0;
    }
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const double fu = 0.2 * i, fv = 0.2 * j;
            double adP[3], adSu[3], adSv[3], adF[3], u = 0, v = 0, d = 0;
            int iBnd = 0;
            if (nfSfVect(pzA, a[0] + fu * (a[1] - a[0]), a[2] + fv * (a[3] - a[2]), 0, adP, adSu, adSv) != 0 ||
                nfcSfPrp1(pzB, adP, b[0] + fu * (b[1] - b[0]), b[2] + fv * (b[3] - b[2]), adF, &u, &v, &d, &iBnd) !=
                    0) {
                erClear();
                continue;
            }
            const double dGap = std::sqrt((adP[0] - adF[0]) * (adP[0] - adF[0]) +
                                          (adP[1] - adF[1]) * (adP[1] - adF[1]) +
                                          (adP[2] - adF[2]) * (adP[2] - adF[2]));
            if (dGap > 2.0 * dDist) {
                *piFar = 1;
                return 0;
            }
        }
    return 0;
}

// The number of non-pole boundary curves that intersect themselves.
int st_CountSelfIntBoundaryOfNbf(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol,
                                 double dAngleTol, double s, NF_SURFACE* pzSurface, int* pnCount)
{
    const char* const acName = "st_CountSelfIntBoundaryOfNbf";
    if (pzSurface == nullptr || pnCount == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    *pnCount = 0;
    int iPoleU = 0, iPoleV = 0;
    if (gr_CheckNbfPole(adTol, pzSurface, &iPoleU, &iPoleV) != 0)
        return GR_FAIL(acName, 11, "gr_CheckNbfPole");
    for (int b = 1; b <= 4; ++b) {
        const int iPole = b <= 2 ? iPoleU : iPoleV, iSide = b % 2 == 1 ? 1 : 2;
        if (iPole == 3 || iPole == iSide)
            continue;
        NW_CURVE* pzBnd = nullptr; // owned by the surface
        int iDegenerate = 0;
        if (ac_GetNbfBndCrv(pzSurface, b, &pzBnd, &iDegenerate) != 0)
            return GR_FAIL(acName, 11, "ac_GetNbfBndCrv");
        if (iDegenerate != 0)
            continue;
        int32_t n = 0;
        if (gr_IsSelfIntersectingCurve(pzCtx, adTol, dDistTol, dAngleTol, pzBnd, s, &n, nullptr) != 0)
            return GR_FAIL(acName, 12, "gr_IsSelfIntersectingCurve");
        if (n > 0)
            ++*pnCount;
    }
    return 0;
}

// Whether a line of points folds: the angle at a point between the edges
// to its neighbours is 0 where the line doubles back, pi where it runs on.
bool st_LineFolds(const double adTol[3], const std::vector<double>& vPts, double a, double b)
{
    std::vector<const double*> vKept;
    for (size_t i = 0; i < vPts.size() / 3; ++i) {
        const double* p = &vPts[3 * i];
        if (!vKept.empty()) {
            const double* q = vKept.back();
            const double d = std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                                       (p[2] - q[2]) * (p[2] - q[2]));
            if (d < adTol[0])
                continue;
        }
        vKept.push_back(p);
    }
    const size_t n = vKept.size();
    if (n < 3)
        return false;
    std::vector<double> vAng(n, c_dPi);
    for (size_t i = 1; i + 1 < n; ++i) {
        double adA[3], adB[3];
        for (int k = 0; k < 3; ++k) {
            adA[k] = vKept[i - 1][k] - vKept[i][k];
            adB[k] = vKept[i + 1][k] - vKept[i][k];
        }
        vAng[i] = hxVecAng(adTol[1], adA, adB);
    }
    if (vAng[1] < a || vAng[n - 2] < a)
        return true;
    for (size_t i = 1; i + 2 < n; ++i)
        if (vAng[i] < b && vAng[i + 1] < b && (vAng[i] < a || vAng[i + 1] < a))
            return true;
    return false;
}

// Whether the control net folds along a line of constant u or v index.
int st_IsExistBadPositionOfCtrlPnt(const double adTol[3], double dAngleDeg, const NF_SURFACE* pzSurface, int* piBad)
{
    const char* const acName = "st_IsExistBadPositionOfCtrlPnt";
    *piBad = 0;
    const double dUnd = adTol[1];
    const double a = dAngleDeg < dUnd + 3.0 ? dAngleDeg * c_dPi / 180.0 : 0.05235987755982989;
    const double b = dAngleDeg < dUnd + 0.5   ? 0.08726646259971647
                     : dAngleDeg < dUnd + 3.0 ? 0.17453292519943295
                                              : 0.2617993877991494;
    int nU = 0, nV = 0;
    if (ac_GetNbfNumCpt(pzSurface, 0, &nU) != 0)
        return GR_FAIL(acName, 11, "ac_GetNbfNumCpt");
    if (ac_GetNbfNumCpt(pzSurface, 1, &nV) != 0)
        return GR_FAIL(acName, 12, "ac_GetNbfNumCpt");
    if (nU <= 3 && nV <= 3)
        return 0;
    std::vector<double> vLine;
    for (int iDir = 0; iDir < 2; ++iDir) {
        // iDir 0: lines at a fixed u index, running in v.
        const int nLines = iDir == 0 ? nU : nV, nAlong = iDir == 0 ? nV : nU;
        if (nAlong < 4)
            continue;
        for (int l = 0; l < nLines; ++l) {
            vLine.assign(3 * static_cast<size_t>(nAlong), 0.0);
            for (int m = 0; m < nAlong; ++m)
                if (ac_GetNbfCptOrd(dUnd, pzSurface, iDir == 0 ? l : m, iDir == 0 ? m : l,
                                    &vLine[3 * static_cast<size_t>(m)]) != 0)
                    return GR_FAIL(acName, 21, "ac_GetNbfCptOrd");
            if (st_LineFolds(adTol, vLine, a, b)) {
                *piBad = 1;
                return 0;
            }
        }
    }
    return 0;
}

void st_Message(const GrgGeometryRoutines* pzCtx, int iKind, const char* acFormat, int iTry = -1)
{
    if (GrgGeometryRoutines::GetDebugLevel(pzCtx) < 1)
        return;
    char ac[256];
    if (iTry >= 0)
        std::snprintf(ac, sizeof ac, acFormat, NAME, iTry);
    else
        std::snprintf(ac, sizeof ac, acFormat, NAME);
    gr_ShowMessage(1, iKind, ac);
}

void st_ReportShape(const GrgGeometryRoutines* pzCtx, const char* acWhat, const NF_SURFACE* pz)
{
    if (GrgGeometryRoutines::GetDebugLevel(pzCtx) < 1)
        return;
    int32_t uo = 0, vo = 0, nu = 0, nv = 0, ku = 0, kv = 0;
    if (nfGetInt(pz, &uo, &vo, &nu, &nv, &ku, &kv) != 0) {
        erClear();
        return;
    }
    char ac[256];
    std::snprintf(ac, sizeof ac, "(%s) %s : order (u, v) = (%d, %d), numcpt (u, v) = (%d, %d).", NAME, acWhat,
                  static_cast<int>(uo), static_cast<int>(vo), static_cast<int>(nu), static_cast<int>(nv));
    gr_ShowMessage(1, TS_MSG_INFO, ac);
}

// The pass-parameter sets of one division, freed on every way out.
struct DivSets {
    int aiOrder[2] = {0, 0}, anCount[2] = {0, 0};
    double* apdParam[2] = {nullptr, nullptr};
    double* apdKnot[2] = {nullptr, nullptr};
    DivSets() = default;
    DivSets(const DivSets&) = delete;
    DivSets& operator=(const DivSets&) = delete;
    ~DivSets()
    {
        for (int d = 0; d < 2; ++d) {
            ts_free(reinterpret_cast<void**>(&apdParam[d]));
            ts_free(reinterpret_cast<void**>(&apdKnot[d]));
        }
    }
};

struct NetHolder {
    double* p = nullptr;
    NetHolder() = default;
    NetHolder(const NetHolder&) = delete;
    NetHolder& operator=(const NetHolder&) = delete;
    ~NetHolder() { ts_free(reinterpret_cast<void**>(&p)); }
};

} // namespace

int gr_mkApNb39(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol, double dTol,
             double dStraightAngle, int bBoundaryCheck, int iLimitFlag, int nPassCap, const NF_SURFACE* pzSurface,
             NF_SURFACE** ppzResult, int* piWithinTol, int* piLimitExceeded)
{
    if (adTol == nullptr || pzSurface == nullptr || ppzResult == nullptr ||
        (iLimitFlag != 0 && piLimitExceeded == nullptr))
        return GR_FAIL(NAME, 1, "null pointer");
    *ppzResult = nullptr;
    if (piLimitExceeded != nullptr)
        *piLimitExceeded = 0;
    if (piWithinTol != nullptr)
        *piWithinTol = 1;
    double t = dTol > 0.0 ? dTol : adTol[2];
    const double dFactor = GrgGeometryRoutines::GetTolFactor4ApproximatingSurface(pzCtx);
    if (dFactor > 0.0)
        t *= dFactor;
    if (GrgGeometryRoutines::GetApproximateSrfLimit(pzCtx) > 0 &&
        GrgGeometryRoutines::GetUnderBoundTol4ApxSrf(pzCtx) > t) {
        if (nfCpyNbf(pzSurface, ppzResult) != 0) {
            *ppzResult = nullptr;
            return GR_FAIL(NAME, 21, "nfCpyNbf");
        }
        return -1;
    }
    const double f = t >= 0.0025 ? 0.75 : (t >= 0.0001 ? 0.2 : 0.15);
    const double adDiv[3] = {adTol[0], adTol[1], t * f};
    const double s = dDistTol < adTol[1] ? adTol[0] : dDistTol;

    grh::SurfaceHolder zWork;
    {
        const int iRc = gr_mkRmvSeg(adDiv, pzSurface, &zWork.p);
        if (iRc == -1) {
            if (nfCpyNbf(pzSurface, &zWork.p) != 0) {
                zWork.p = nullptr;
                return GR_FAIL(NAME, 12, "nfCpyNbf");
            }
        } else if (iRc != 0) {
            zWork.p = nullptr;
            return GR_FAIL(NAME, 11, "gr_mkRmvSeg");
        }
    }
    if (const int iRc = ac_PrepareNbfPolynomial(zWork.p))
        gr_ErrorClear(NAME, iRc, "ac_PrepareNbfPolynomial", __FILE__, __LINE__);
    {
        int32_t uo = 0, vo = 0, nu = 0, nv = 0, ku = 0, kv = 0;
        if (nfGetInt(zWork.p, &uo, &vo, &nu, &nv, &ku, &kv) != 0)
            return GR_FAIL(NAME, 13, "nfGetInt");
    }

    static const int c_aaiTry[4][3] = {{0, 0, 0}, {0, 0, 1}, {1, 1, 1}, {1, 0, 1}};
    const int aiCap[2] = {nPassCap, nPassCap};
    const bool bNoSelfIntCheck = GrgGeometryRoutines::GetNoChkApxSelfint(pzCtx) != 0;
    const int iDebug = GrgGeometryRoutines::GetDebugLevel(pzCtx);
    grh::SurfaceHolder zLast, zAccepted;
    bool bCapHit = false, bRebuild = false, bOrgReported = false;
    int iOrgSelfInt = -1, nOrgBnd = -1;
    int iFail = 0;
    const auto WithinTol = [&]() {
        if (piWithinTol != nullptr)
            *piWithinTol = bCapHit ? 0 : 1;
    };
    const auto Reject = [&](grh::SurfaceHolder& zApx, int iTry) {
        if (!bOrgReported) {
            st_ReportShape(pzCtx, "[orgsurf]", zWork.p);
            bOrgReported = true;
        }
        char acTry[32];
        std::snprintf(acTry, sizeof acTry, "[try %d]  ", iTry);
        st_ReportShape(pzCtx, acTry, zApx.p);
        if (zLast.p != nullptr)
            nfFreNbf(&zLast.p);
        zLast.p = zApx.Release();
    };

    for (int iTry = 0; iTry < 4 && zAccepted.p == nullptr; ++iTry) {
        const int iCurveMode = c_aaiTry[iTry][0], iCheckMode = c_aaiTry[iTry][1], iKnotMode = c_aaiTry[iTry][2];
        DivSets z;
        int iExceeded = 0;
        const int iDivRc = gr_mkApDvKt2(adDiv, dStraightAngle, zWork.p, iCurveMode, iCheckMode, iKnotMode,
                                        nPassCap > 0 ? aiCap : nullptr, iLimitFlag, bRebuild && iTry == 0 ? 1 : 0,
                                        &z.aiOrder[0], &z.aiOrder[1], &z.anCount[0], &z.anCount[1], &z.apdParam[0],
                                        &z.apdParam[1], &z.apdKnot[0], &z.apdKnot[1], &iExceeded);
        if (iDivRc == -2 && nPassCap > 0) {
            bCapHit = true;
        } else if (iDivRc != 0) {
            if (iDivRc > 0)
                gr_ErrorPush(NAME, iDivRc, "gr_mkApDvKt2", __FILE__, __LINE__);
            else
                erClear();
            iFail = iDivRc;
            st_Message(pzCtx, TS_MSG_INFO, "(%s) try %d is NG because some error occurs.", iTry);
            break;
        }
        if (iLimitFlag != 0 && iExceeded != 0) {
            *piLimitExceeded = 1;
            WithinTol();
            return 0;
        }
        int iSelector = -1;
        if (!bCapHit) {
            if (const int iRc = mkCheckVectorInterpolation(adDiv, zWork.p, z.aiOrder[0], z.aiOrder[1], iCheckMode,
                                                           iKnotMode, &iSelector, &z.anCount[0], &z.anCount[1],
                                                           &z.apdParam[0], &z.apdParam[1], &z.apdKnot[0],
                                                           &z.apdKnot[1]))
                gr_ErrorClear(NAME, iRc, "gr_mkCheckVectorInterpolation", __FILE__, __LINE__);
        }
        NetHolder zNet;
        if (const int iRc = gr_mkCreCtp(adTol, zWork.p, z.aiOrder[0], z.aiOrder[1], iSelector, z.anCount[0],
                                        z.anCount[1], z.apdParam[0], z.apdParam[1], z.apdKnot[0], z.apdKnot[1],
                                        &zNet.p)) {
            iFail = GR_FAIL(NAME, iRc, "gr_mkCreCtp");
            st_Message(pzCtx, TS_MSG_INFO, "(%s) try %d is NG because some error occurs.", iTry);
            break;
        }
        const int cu = z.anCount[0] - z.aiOrder[0], cv = z.anCount[1] - z.aiOrder[1];
        if (const int iRc = gr_TransposeNbfCpntToNew(cu, cv, zNet.p)) {
            iFail = GR_FAIL(NAME, iRc, "gr_TransposeNbfCpntToNew");
            break;
        }
        grh::SurfaceHolder zApx;
        if (const int iRc = nfStNURB(z.aiOrder[0], z.aiOrder[1], cu, cv, zNet.p, z.apdKnot[0], z.apdKnot[1],
                                     &zApx.p)) {
            zApx.p = nullptr;
            iFail = GR_FAIL(NAME, iRc, "nfStNURB");
            break;
        }
        // One span in a direction may miss the source's shape between its
        // few pass parameters: compare roughly and rebuild once, denser.
        if (iTry == 0 && !bRebuild && (cu <= 4 || cv <= 4)) {
            int iFar = 0;
            if (st_CheckDistBetween2NbfRoughly(adTol, t, zApx.p, pzSurface, &iFar) != 0)
                erClear();
            if (iFar != 0) {
                Reject(zApx, iTry);
                bRebuild = true;
                iTry = -1;
                continue;
            }
        }
        if (bNoSelfIntCheck) {
            zAccepted.p = zApx.Release();
            break;
        }
        if (iTry == 3) {
            if (iDebug >= 1) {
                int iBad = 0;
                if (iDebug == 1) {
                    if (st_IsExistBadPositionOfCtrlPnt(adTol, dAngleTol, zApx.p, &iBad) != 0)
                        erClear();
                } else if (gr_CheckSelfIntSurf2(pzCtx, adTol, dDistTol, dAngleTol, s, zApx.p, &iBad, nullptr) !=
                           0) {
                    erClear();
                }
                st_Message(pzCtx, TS_MSG_INFO,
                           iBad != 0 ? "(%s) try %d is NG because approximated surface has self-intersection."
                                     : "(%s) try %d is OK.",
                           iTry);
            }
            zAccepted.p = zApx.Release();
            break;
        }
        int iBad = 0;
        if (const int iRc = st_IsExistBadPositionOfCtrlPnt(adTol, dAngleTol, zApx.p, &iBad)) {
            gr_ErrorClear(NAME, iRc, "st_IsExistBadPositionOfCtrlPnt", __FILE__, __LINE__);
            iBad = 1;
        }
        if (iBad == 0) {
            st_Message(pzCtx, TS_MSG_INFO, "(%s) try %d is OK.", iTry);
            zAccepted.p = zApx.Release();
            break;
        }
        int iSelf = 0;
        if (const int iRc = gr_CheckSelfIntSurf2(pzCtx, adTol, dDistTol, dAngleTol, s, zApx.p, &iSelf, nullptr)) {
            gr_ErrorClear(NAME, iRc, "gr_CheckSelfIntSurf2", __FILE__, __LINE__);
            st_Message(pzCtx, TS_MSG_INFO, "(%s) try %d is unknown because function to check self-intersection has error.",
                       iTry);
            iSelf = 1;
        }
        if (iSelf == 0) {
            st_Message(pzCtx, TS_MSG_INFO, "(%s) try %d is OK.", iTry);
            zAccepted.p = zApx.Release();
            break;
        }
        if (iOrgSelfInt < 0) {
            int iFound = 0;
            if (const int iRc =
                    gr_CheckSelfIntSurf2(pzCtx, adTol, dDistTol, dAngleTol, s, zWork.p, &iFound, nullptr)) {
                gr_ErrorClear(NAME, iRc, "gr_CheckSelfIntSurf2", __FILE__, __LINE__);
                iFound = 1;
            }
            iOrgSelfInt = iFound != 0 ? 1 : 0;
        }
        bool bAccept = iOrgSelfInt != 0;
        if (bAccept && bBoundaryCheck != 0) {
            int nApx = 0;
            if (const int iRc = st_CountSelfIntBoundaryOfNbf(pzCtx, adTol, dDistTol, dAngleTol, s, zApx.p, &nApx)) {
                gr_ErrorClear(NAME, iRc, "st_CountSelfIntBoundaryOfNbf", __FILE__, __LINE__);
                nApx = 0;
                nOrgBnd = nOrgBnd < 0 ? 0 : nOrgBnd;
            }
            if (nOrgBnd < 0 &&
                st_CountSelfIntBoundaryOfNbf(pzCtx, adTol, dDistTol, dAngleTol, s, zWork.p, &nOrgBnd) != 0) {
                gr_ErrorClear(NAME, 0, "st_CountSelfIntBoundaryOfNbf", __FILE__, __LINE__);
                nOrgBnd = 0;
                nApx = 0;
            }
            bAccept = nApx <= nOrgBnd;
        }
        if (bAccept) {
            st_Message(pzCtx, TS_MSG_WARNING,
                       "(%s) approximated surface with self-intersections is allowed because original has also them.");
            zAccepted.p = zApx.Release();
            break;
        }
        st_Message(pzCtx, TS_MSG_INFO, "(%s) try %d is NG because approximated surface has self-intersection.", iTry);
        Reject(zApx, iTry);
    }
    WithinTol();
    if (zAccepted.p != nullptr) {
        *ppzResult = zAccepted.Release();
        return 0;
    }
    if (iFail == -99)
        return -99;
    if (iFail == 0)
        st_Message(pzCtx, TS_MSG_WARNING, "(%s) not approximate surface because of self-intersection.");
    if (iFail > 0)
        gr_ErrorClear(NAME, iFail, "error", __FILE__, __LINE__);
    if (bBoundaryCheck != 0)
        return 99;
    if (zLast.p != nullptr) {
        *ppzResult = zLast.Release();
        return 0;
    }
    if (nfCpyNbf(zWork.p, ppzResult) != 0) {
        *ppzResult = nullptr;
        return GR_FAIL(NAME, 21, "nfCpyNbf");
    }
    return -1;
}

int mkApNb38(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
             const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    return gr_mkApNb39(pzCtx, adTol, dDistTol, dAngleTol, -1.0, -1.0, 0, 0, -1, pzSurface, ppzResult, nullptr, nullptr);
}

int mkApNb38(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
             double dStraightAngle, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    return gr_mkApNb39(pzCtx, adTol, dDistTol, dAngleTol, -1.0, dStraightAngle, 0, 0, -1, pzSurface, ppzResult, nullptr,
                    nullptr);
}

int mkApNb38(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
             double dStraightAngle, int bBoundaryCheck, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    return gr_mkApNb39(pzCtx, adTol, dDistTol, dAngleTol, -1.0, dStraightAngle, bBoundaryCheck, 0, -1, pzSurface,
                    ppzResult, nullptr, nullptr);
}
