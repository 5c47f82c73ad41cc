#include "gr_geometry/extension_vertex/gr_ProjectCrvOntoSrf.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/extension_vertex/gr_CalcTerminalMovement.h"
#include "gr_geometry/extension_vertex/gr_CheckProjectedCurve.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_MarchProjectedPoints.h"
#include "gr_geometry/extension_vertex/gr_QuickCheckProjectedCurve.h"
#include "gr_geometry/routines/evaluation/gr_PrepareProjectedPoints.h"
#include "gr_geometry/extension_vertex/gr_mcCrNbCv.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

const char* const s_acFile = "src/gr_geometry/gr_ProjectCrvOntoSrf";

// A zeroed block from ts_calloc, freed on every way out.
template <class T>
struct st_TsBlock {
    T* p = nullptr;
    st_TsBlock() = default;
    st_TsBlock(const st_TsBlock&) = delete;
    st_TsBlock& operator=(const st_TsBlock&) = delete;
    ~st_TsBlock()
    {
        void* pv = p;
        if (pv != nullptr)
            ts_free(&pv);
    }
    bool Allocate(size_t n)
    {
        void* pv = nullptr;
        if (ts_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
            return false;
        p = static_cast<T*>(pv);
        return true;
    }
    T** Out() { return &p; }
};

using st_Curve = grh::CurveHolder;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void st_Cross(const double* a, const double* b, double* c)
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

void st_CopyPassPnt(int32_t iSlot, int32_t iIndex, const double* adPoints, const double* adUv, int32_t* piPassIndex,
                    double* adPass, double* adPassUv)
{
    std::copy(adPoints + 3 * iIndex, adPoints + 3 * iIndex + 3, adPass + 3 * iSlot);
    std::copy(adUv + 2 * iIndex, adUv + 2 * iIndex + 2, adPassUv + 2 * iSlot);
    piPassIndex[iSlot] = iIndex;
}

// The direction in which the foot of C(t) moves on the surface. Differentiating
// (C - S) . Su = 0 and (C - S) . Sv = 0 along the curve gives the speeds
// (u', v') from a 2 x 2 system whose terms in C - S bend the plain
// tangent-plane component of C' by the surface's curvature; away from the
// surface that bend is what puts the end tangents on the true projection.
// adDir holds the tangent-plane component and is kept wherever the system
// degenerates (a collapsed edge, a centre of curvature on the curve).
void st_FootDirection(const double adTol[3], NW_CURVE* pzCurve, double t, NF_SURFACE* pzSurface,
                      const double adUv[2], double adDir[3])
{
    double C[3], D[3];
    NF_DIFF_DATA z{};
    if (nwCvVect(pzCurve, t, 1, C, D) != 0 || nfSfDiffData(pzSurface, adUv[0], adUv[1], &z) != 0)
        return;
    const double dSuu = hxVecDot(z.Su, z.Su), dSvv = hxVecDot(z.Sv, z.Sv);
    if (std::sqrt(dSuu) < adTol[0] || std::sqrt(dSvv) < adTol[0])
        return;
    const double R[3] = {C[0] - z.S[0], C[1] - z.S[1], C[2] - z.S[2]};
    const double a = dSuu - hxVecDot(R, z.Suu), b = hxVecDot(z.Su, z.Sv) - hxVecDot(R, z.Suv);
    const double c = dSvv - hxVecDot(R, z.Svv);
    const double dDet = a * c - b * b;
    if (!(std::fabs(dDet) > 1e-12 * dSuu * dSvv))
        return;
    const double e = hxVecDot(D, z.Su), f = hxVecDot(D, z.Sv);
    const double du = (c * e - b * f) / dDet, dv = (a * f - b * e) / dDet;
    const double F[3] = {du * z.Su[0] + dv * z.Sv[0], du * z.Su[1] + dv * z.Sv[1], du * z.Su[2] + dv * z.Sv[2]};
    double U[3];
    // A foot running against the tangent's component means a point past
    // the centre of curvature: the plain component is the safer guess.
    if (hxVecNrm(adTol[1], F, U) > 0.0 && hxVecDot(U, adDir) > 0.0)
        std::copy(U, U + 3, adDir);
}

// The end tangents of the interpolation: the unit vectors scaled by the
// first and the last chord of the pass points.
void st_EndTangents(int32_t nPass, const double* adPass, const double* adVs, const double* adVe, double* adTs,
                    double* adTe)
{
    const double d0 = st_Dist(adPass, adPass + 3);
    const double d1 = st_Dist(adPass + 3 * (nPass - 2), adPass + 3 * (nPass - 1));
    for (int k = 0; k < 3; ++k) {
        adTs[k] = d0 * adVs[k];
        adTe[k] = d1 * adVe[k];
    }
}

} // namespace

int st_SetInitialPassPnt(const double adTol[3], int32_t n, const int32_t* piSegment, const double* adPoints,
                         const double* adUv, int32_t* piPassIndex, int32_t* pnPass, double* adPass,
                         double* adPassUv)
{
    static const char* const acName = "st_SetInitialPassPnt";
    if (pnPass == nullptr || adTol == nullptr || piSegment == nullptr || adPoints == nullptr || adUv == nullptr ||
        piPassIndex == nullptr || adPass == nullptr || adPassUv == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    *pnPass = 0;
    if (n < 1)
        return GR_FAIL(acName, 1, "no projected points");
    const double dUnd = adTol[1];
    int32_t c = 0;
    st_CopyPassPnt(c++, 0, adPoints, adUv, piPassIndex, adPass, adPassUv);
    int32_t iSegment = piSegment[0];
    for (int32_t i = 1; i + 1 < n; ++i) {
        if (piSegment[i] == iSegment)
            continue;
        if (st_Dist(adPoints + 3 * i, adPass + 3 * (c - 1)) < dUnd)
            continue;
        st_CopyPassPnt(c++, i, adPoints, adUv, piPassIndex, adPass, adPassUv);
        iSegment = piSegment[i];
    }
    if (n > 1) {
        // A closed single-segment curve ends where it starts: the last point
        // would replace the first and the loop would pass for a point. Its
        // farthest inner point keeps it open; only a row of coincident
        // points collapses.
        if (c == 1 && !(st_Dist(adPoints + 3 * (n - 1), adPass) > dUnd)) {
            int32_t iFar = -1;
            double dFar = dUnd;
            for (int32_t i = 1; i + 1 < n; ++i) {
                const double d = st_Dist(adPoints + 3 * i, adPass);
                if (d > dFar) {
                    dFar = d;
                    iFar = i;
                }
            }
            if (iFar > 0)
                st_CopyPassPnt(c++, iFar, adPoints, adUv, piPassIndex, adPass, adPassUv);
        }
        if (st_Dist(adPoints + 3 * (n - 1), adPass + 3 * (c - 1)) > dUnd)
            st_CopyPassPnt(c++, n - 1, adPoints, adUv, piPassIndex, adPass, adPassUv);
        else
            st_CopyPassPnt(c - 1, n - 1, adPoints, adUv, piPassIndex, adPass, adPassUv);
    }
    *pnPass = c;
    return 0;
}

int SetPassPnt(int32_t iIndex, int32_t* piPassIndex, const double* adPoints, const double* adUv, int32_t* pnPass,
               double* adPass, double* adPassUv)
{
    static const char* const acName = "SetPassPnt";
    if (piPassIndex == nullptr || adPoints == nullptr || adUv == nullptr || pnPass == nullptr || adPass == nullptr ||
        adPassUv == nullptr || iIndex < 0 || *pnPass < 1)
        return GR_FAIL(acName, 1, "internal error");
    const int32_t c = *pnPass;
    int32_t k = 1;
    while (k < c && piPassIndex[k] <= iIndex)
        ++k;
    // A point already passed through would make two equal knots.
    if (k == c || piPassIndex[k - 1] == iIndex)
        return GR_FAIL(acName, 1, "internal error");
    for (int32_t m = c; m > k; --m) {
        std::copy(adPass + 3 * (m - 1), adPass + 3 * m, adPass + 3 * m);
        std::copy(adPassUv + 2 * (m - 1), adPassUv + 2 * m, adPassUv + 2 * m);
        piPassIndex[m] = piPassIndex[m - 1];
    }
    st_CopyPassPnt(k, iIndex, adPoints, adUv, piPassIndex, adPass, adPassUv);
    *pnPass = c + 1;
    return 0;
}

int st_ProjectCrvVecOntoTangentPlane(const double adTol[3], NW_CURVE* pzCurve, double t, NF_SURFACE* pzSurface,
                                     const double adUv[2], double adOut[3])
{
    static const char* const acName = "st_ProjectCrvVecOntoTangentPlane";
    if (adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr || adUv == nullptr || adOut == nullptr)
        return GR_FAIL(acName, 11, "NULL pointer");
    const double dUnd = adTol[1];
    double C[3], D[3], d[3];
    if (nwCvVect(pzCurve, t, 1, C, D) != 0)
        return GR_FAIL(acName, 11, "nwCvVect");
    // hxVecNrm answers 0, leaving the output unwritten, below its own floor
    // of the tolerance; comparing with the tolerance alone would let a zero
    // vector through when the underflow tolerance is 0.
    if (!(hxVecNrm(dUnd, D, d) > 0.0))
        return GR_FAIL(acName, 12, "Zero length vector");
    double S[3], Su[3], Sv[3];
    if (nfSfVect(pzSurface, adUv[0], adUv[1], 3, S, Su, Sv) != 0)
        return GR_FAIL(acName, 21, "nfSfVect");
    // At a pole or a collapsed edge there is no tangent plane to project into.
    if (std::sqrt(hxVecDot(Su, Su)) < adTol[0] || std::sqrt(hxVecDot(Sv, Sv)) < adTol[0]) {
        std::copy(d, d + 3, adOut);
        return 0;
    }
    double M[3], N[3], A[3], B[3];
    st_Cross(Su, Sv, M);
    if (!(hxVecNrm(dUnd, M, N) > 0.0))
        return GR_FAIL(acName, 22, "Zero length vector");
    st_Cross(N, d, A);
    if (!(hxVecNrm(dUnd, A, B) > 0.0))
        return GR_FAIL(acName, 23, "Zero length vector");
    st_Cross(B, N, adOut);
    return 0;
}

int st_SetTerminalVector(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, int32_t n,
                         const double* adParam, const double* adUv, double adVs[3], double adVe[3])
{
    static const char* const acName = "st_SetTerminalVector";
    if (n < 1 || adParam == nullptr || adUv == nullptr || adVs == nullptr || adVe == nullptr)
        return GR_FAIL(acName, 11, "NULL pointer");
    if (st_ProjectCrvVecOntoTangentPlane(adTol, pzCurve, adParam[0], pzSurface, adUv, adVs) != 0 ||
        st_ProjectCrvVecOntoTangentPlane(adTol, pzCurve, adParam[n - 1], pzSurface, adUv + 2 * (n - 1), adVe) != 0)
        return GR_FAIL(acName, 11, "st_ProjectCrvVecOntoTanGentPlane");
    st_FootDirection(adTol, pzCurve, adParam[0], pzSurface, adUv, adVs);
    st_FootDirection(adTol, pzCurve, adParam[n - 1], pzSurface, adUv + 2 * (n - 1), adVe);
    return 0;
}

namespace {

// One iteration; adFirstUv (may be null) receives the (u, v) of the first
// projected point, where the result starts.
int st_ProjectOnce(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol, NW_CURVE* pzCurve,
                   NF_SURFACE* pzSurface, const double adStartUv[2], NW_CURVE** ppzResult, int32_t* piCollapsed,
                   double adFirstUv[2])
{
    static const char* const acName = "st_ProjectCrvOntoSrfOnce";
    if (ppzResult != nullptr)
        *ppzResult = nullptr;
    if (piCollapsed != nullptr)
        *piCollapsed = 0;
    if (adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr || ppzResult == nullptr ||
        piCollapsed == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    // Marching from foot to foot is much cheaper than the general sampling
    // and settles where the feet run smoothly inside an open patch; the
    // general sampling takes every other curve.
    GrMarchedPoints zMarched;
    GR_GAP_TABLE zTable{};
    st_TsBlock<int32_t> zSegment;
    st_TsBlock<double> zParam, zPoint, zUv;
    int32_t n = 0;
    const int32_t* piSegment = nullptr;
    const double *adParam = nullptr, *P = nullptr, *adUv = nullptr;
    if (gr_MarchProjectedPoints(adTol, dDistTol, dAngleTol, pzCurve, pzSurface, adStartUv, &zMarched) == 0) {
        n = zMarched.Count();
        piSegment = zMarched.vSegment.data();
        adParam = zMarched.vParam.data();
        P = zMarched.vPoint.data();
        adUv = zMarched.vUv.data();
    } else {
        if (gr_PrepareProjectedPoints(adTol, dDistTol, dAngleTol, dUvTol, pzCurve, pzSurface, adStartUv, &zTable,
                                      zSegment.Out(), zParam.Out(), zPoint.Out(), zUv.Out(), nullptr) != 0)
            return GR_FAIL(acName, 11, "gr_PrepareProjectedPoints");
        n = zTable.count;
        if (n < 1 || zSegment.p == nullptr || zParam.p == nullptr || zPoint.p == nullptr || zUv.p == nullptr)
            return GR_FAIL(acName, 11, "gr_PrepareProjectedPoints");
        piSegment = zSegment.p;
        adParam = zParam.p;
        P = zPoint.p;
        adUv = zUv.p;
    }
    if (adFirstUv != nullptr)
        std::copy(adUv, adUv + 2, adFirstUv);

    int32_t iCoincident = 0;
    for (int32_t j = 1; j < n && iCoincident == 0; ++j)
        if (st_Dist(P + 3 * (j - 1), P + 3 * j) < adTol[1])
            iCoincident = 1;

    st_TsBlock<double> zPass, zPassUv;
    st_TsBlock<int32_t> zIndex;
    if (!zPass.Allocate(3 * static_cast<size_t>(n)))
        return GR_FAIL(acName, 15, "ts_calloc");
    if (!zPassUv.Allocate(2 * static_cast<size_t>(n)))
        return GR_FAIL(acName, 16, "ts_calloc");
    if (!zIndex.Allocate(static_cast<size_t>(n)))
        return GR_FAIL(acName, 17, "ts_calloc");
    int32_t nPass = 0;
    if (st_SetInitialPassPnt(adTol, n, piSegment, P, adUv, zIndex.p, &nPass, zPass.p, zPassUv.p) != 0)
        return GR_FAIL(acName, 21, "SetInitialPassPnt");
    if (nPass == 1) {
        *piCollapsed = 1;
        return 0;
    }
    double adVs[3], adVe[3], adTs[3], adTe[3];
    if (st_SetTerminalVector(adTol, pzCurve, pzSurface, n, adParam, adUv, adVs, adVe) != 0)
        return GR_FAIL(acName, 22, "st_SetTerminalVector");
    st_EndTangents(nPass, zPass.p, adVs, adVe, adTs, adTe);

    for (int32_t iTry = 0; iTry < n; ++iTry) {
        st_Curve zCubic;
        if (gr_mcCrNbCv(adTol, nPass, zPass.p, adTs, adTe, &zCubic.p) != 0)
            return GR_FAIL(acName, 31, "gr_mcCrNbCv");
        int32_t iAccepted = 0, iWorst = -1;
        // The local search inside the cubic's spans answers most checks at a
        // fraction of the cost; where it cannot be sure the general one does.
        const bool bQuick = iCoincident == 0 && gr_QuickCheckProjectedCurve(adTol, n, P, zCubic.p, nPass, zIndex.p,
                                                                           &iAccepted, &iWorst) == 0;
        if (!bQuick && gr_CheckProjectedCurve(adTol, n, P, iCoincident, zCubic.p, nPass, zPass.p, zIndex.p,
                                              &iAccepted, &iWorst) != 0)
            return GR_FAIL(acName, 32, "gr_CheckProjectedCurve");
        if (iAccepted != 0) {
            *ppzResult = zCubic.Release();
            return 0;
        }
        if (iWorst < 0 || iWorst >= n)
            return GR_FAIL(acName, 33, "illegal segment number");
        if (nPass >= n)
            return GR_FAIL(acName, 41, "internal error");
        if (SetPassPnt(iWorst, zIndex.p, P, adUv, &nPass, zPass.p, zPassUv.p) != 0)
            return GR_FAIL(acName, 35, "SetPassPnt");
        st_EndTangents(nPass, zPass.p, adVs, adVe, adTs, adTe);
    }
    return GR_FAIL(acName, 2, "Did not converge");
}

} // namespace

int st_ProjectCrvOntoSrfOnce(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                             NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                             NW_CURVE** ppzResult, int32_t* piCollapsed)
{
    return st_ProjectOnce(adTol, dDistTol, dAngleTol, dUvTol, pzCurve, pzSurface, adStartUv, ppzResult, piCollapsed,
                          nullptr);
}

int gr_ProjectCrvOntoSrf2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
                          double dUvTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                          NW_CURVE** ppzResult, int32_t* piCollapsed, int32_t* piNotConverged)
{
    static const char* const acName = "gr_ProjectCrvOntoSrf2";
    if (ppzResult != nullptr)
        *ppzResult = nullptr;
    if (piCollapsed != nullptr)
        *piCollapsed = 0;
    if (piNotConverged != nullptr)
        *piNotConverged = 0;
    if (adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr || ppzResult == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    const double dLimit = std::max(10.0 * dDistTol, 10.0 * GrgGeometryRoutines::GetTolCoincOrg2(pzCtx));
    if (const int iRc = ac_PrepareNbfPolynomial(pzSurface))
        gr_ErrorClear(acName, iRc, "ac_PrepareNbfPolynomial", s_acFile, __LINE__);
    st_Curve zCurrent;
    if (nwCpyNbs(pzCurve, &zCurrent.p) != 0)
        return GR_FAIL(acName, 11, "nwCpyNbs");
    // Each result starts at the first projected point of its iteration: the
    // next iteration starts there instead of searching the surface again.
    double adFirstUv[2] = {0.0, 0.0};
    const double* pdStart = adStartUv;
    for (int iIter = 0; iIter <= 5; ++iIter) {
        st_Curve zNew;
        int32_t iCollapsed = 0;
        if (st_ProjectOnce(adTol, dDistTol, dAngleTol, dUvTol, zCurrent.p, pzSurface, pdStart, &zNew.p, &iCollapsed,
                           adFirstUv) != 0)
            return GR_FAIL(acName, 12, "st_ProjectCrvOntoSrfOnce");
        if (iCollapsed != 0) {
            // Without a flag to hold it, a collapse must not look like success.
            if (piCollapsed == nullptr)
                return GR_FAIL(acName, 12, "length of projected curve is zero");
            *piCollapsed = 1;
            return 0;
        }
        double dStart = 0.0, dEnd = 0.0;
        if (gr_CalcTerminalMovement(adTol[1], zCurrent.p, zNew.p, &dStart, &dEnd) != 0)
            return GR_FAIL(acName, 13, "gr_CalcTerminalMovement");
        if (dStart < dLimit && dEnd < dLimit) {
            double dMid = 0.0;
            if (gr_CalcMidMovement(adTol, zCurrent.p, zNew.p, 1, &dMid) != 0)
                return GR_FAIL(acName, 14, "gr_CalcMidMovement");
            if (dMid < dLimit || iIter == 5) {
                // The last iteration's curve is handed out all the same; its
                // caller learns that the middle had not settled.
                if (!(dMid < dLimit) && piNotConverged != nullptr)
                    *piNotConverged = 1;
                *ppzResult = zNew.Release();
                return 0;
            }
        }
        zCurrent.Take(zNew);
        pdStart = adFirstUv;
    }
    if (piNotConverged != nullptr)
        *piNotConverged = 1;
    return GR_FAIL(acName, 21, "internal error");
}

int gr_ProjectCrvOntoSrf2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
                          double dUvTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                          NW_CURVE** ppzResult, int32_t* piCollapsed)
{
    return gr_ProjectCrvOntoSrf2(pzCtx, adTol, dDistTol, dAngleTol, dUvTol, pzCurve, pzSurface, adStartUv, ppzResult,
                                 piCollapsed, nullptr);
}

int gr_ProjectCrvOntoSrf(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
                         double dUvTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                         NW_CURVE** ppzResult, int32_t* piNotConverged)
{
    static const char* const acName = "gr_ProjectCrvOntoSrf";
    int32_t iCollapsed = 0;
    if (gr_ProjectCrvOntoSrf2(pzCtx, adTol, dDistTol, dAngleTol, dUvTol, pzCurve, pzSurface, adStartUv, ppzResult,
                              &iCollapsed, piNotConverged) != 0)
        return GR_FAIL(acName, 11, "gr_ProjectCrvOntoSrf2");
    if (iCollapsed != 0)
        return GR_FAIL(acName, 12, "length of projected curve is zero");
    return 0;
}

int gr_ProjectCrvOntoSrf(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
                         double dUvTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                         NW_CURVE** ppzResult)
{
    return gr_ProjectCrvOntoSrf(pzCtx, adTol, dDistTol, dAngleTol, dUvTol, pzCurve, pzSurface, adStartUv, ppzResult,
                                nullptr);
}
