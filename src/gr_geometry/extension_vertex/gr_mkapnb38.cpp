#include "gr_geometry/extension_vertex/gr_mkapnb38.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gm_GetNumCptOfBezierSurface.h"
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
#include "nurbs/ap/ap_flags.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/er_stack.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const char* const NAME = "gr_mkApNb39";
const double c_dPi = 3.14159265358979323846;
// Rounds of halving the spans where an approximation leaves its source.
const int c_nRefineRounds = 6;
// A refinement may take a direction to twice its pass parameters and a
// few more; to four times while the rounds bring the result closer fast or
// it is near the tolerance (halving the spans round a crease of the source
// takes it only a third closer a round, so a source far out at first needs
// a few rounds over much of its range).
const int c_nRefineGrowth = 2, c_nRefineGrowthNear = 4;
const int c_nRefineSlack = 16;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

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
            const double dGap = st_Dist(adP, adF);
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

// The pass parameters of one direction on the source's range, and the
// parameters of the approximation that belong to them (its interpolation
// knots): entries order - 1 .. count - order of both arrays.
struct st_PassLine {
    std::vector<double> vP, vT;
};

st_PassLine st_PassLineOf(const DivSets& z, int d)
{
    st_PassLine zLine;
    for (int i = z.aiOrder[d] - 1; i <= z.anCount[d] - z.aiOrder[d]; ++i) {
        zLine.vP.push_back(z.apdParam[d][i]);
        zLine.vT.push_back(z.apdKnot[d][i]);
    }
    return zLine;
}

// The distance of X to the surface Y near (u, v) on the range r, or less
// than that: Gauss-Newton steps from (u, v) towards the foot of X, each
// taken only when it brings the point closer. Starting from the distance
// to Y(u, v) itself, it only ever lowers the answer.
double st_Gap(const double adX[3], const NF_SURFACE* pzY, const double r[4], double u, double v)
{
    double adP[3], adSu[3], adSv[3];
    if (nfSfVect(pzY, u, v, 3, adP, adSu, adSv) != 0) {
        erClear();
        return 1e300;
    }
    double dGap = st_Dist(adX, adP);
    for (int iIter = 0; iIter < 8; ++iIter) {
        const double adD[3] = {adX[0] - adP[0], adX[1] - adP[1], adX[2] - adP[2]};
        const double a = hxVecDot(adSu, adSu), b = hxVecDot(adSu, adSv), c = hxVecDot(adSv, adSv);
        const double g = hxVecDot(adD, adSu), h = hxVecDot(adD, adSv), det = a * c - b * b;
        if (!(det > 1e-300))
            break;
        const double uNew = std::clamp(u + (c * g - b * h) / det, r[0], r[1]);
        const double vNew = std::clamp(v + (a * h - b * g) / det, r[2], r[3]);
        double adQ[3], adQu[3], adQv[3];
        if (nfSfVect(pzY, uNew, vNew, 3, adQ, adQu, adQv) != 0) {
            erClear();
            break;
        }
        const double dNew = st_Dist(adX, adQ);
        if (!(dNew < dGap))
            break;
        dGap = dNew;
        u = uNew;
        v = vNew;
        std::copy(adQ, adQ + 3, adP);
        std::copy(adQu, adQu + 3, adSu);
        std::copy(adQv, adQv + 3, adSv);
    }
    return dGap;
}

// The approximation interpolates the source at the pass parameters only:
// between them it may bulge. Points between the pass parameters of every
// span of the pass grid are compared both ways: the source's point with the
// approximation, the approximation's point (at the parameters that belong
// to the same place) with the source. The u spans (avMark[0]) and v spans
// (avMark[1]) that hold a point farther apart than dTol are marked; *pdMax
// is the largest distance found. Non-zero when an evaluation failed.
int st_MeasureBetweenPasses(const NF_SURFACE* pzSrc, const NF_SURFACE* pzApx, const st_PassLine az[2], double dTol,
                            std::vector<char> avMark[2], double* pdMax)
{
    static const double c_adFrac[4] = {0.0, 1.0 / 3.0, 0.5, 2.0 / 3.0};
    double rSrc[4] = {0, 1, 0, 1}, rApx[4] = {0, 1, 0, 1};
    if (gr_GetSurfParamRange(pzSrc, &rSrc[0], &rSrc[1], &rSrc[2], &rSrc[3]) != 0 ||
        gr_GetSurfParamRange(pzApx, &rApx[0], &rApx[1], &rApx[2], &rApx[3]) != 0)
        return 1;
    const size_t nU = az[0].vP.size(), nV = az[1].vP.size();
    avMark[0].assign(nU - 1, 0);
    avMark[1].assign(nV - 1, 0);
    *pdMax = 0.0;
    for (size_t i = 0; i + 1 < nU; ++i)
        for (size_t j = 0; j + 1 < nV; ++j)
            for (int a = 0; a < 5; ++a)
                for (int b = 0; b < 5; ++b) {
                    // Fraction 1 only on the far side of the last span.
                    if ((a == 4 && i + 2 < nU) || (b == 4 && j + 2 < nV) || (a % 4 == 0 && b % 4 == 0))
                        continue;
                    const double fu = a == 4 ? 1.0 : c_adFrac[a], fv = b == 4 ? 1.0 : c_adFrac[b];
                    const double p = az[0].vP[i] + fu * (az[0].vP[i + 1] - az[0].vP[i]);
                    const double q = az[1].vP[j] + fv * (az[1].vP[j + 1] - az[1].vP[j]);
                    const double s = az[0].vT[i] + fu * (az[0].vT[i + 1] - az[0].vT[i]);
                    const double t = az[1].vT[j] + fv * (az[1].vT[j + 1] - az[1].vT[j]);
                    double adS[3], adR[3], adSu[3], adSv[3];
                    if (nfSfVect(pzSrc, p, q, 0, adS, adSu, adSv) != 0 ||
                        nfSfVect(pzApx, s, t, 0, adR, adSu, adSv) != 0)
                        return 1;
                    double dGap = st_Dist(adS, adR);
                    // The places that belong together are close: only a
                    // gap beyond the tolerance is worth the projections.
                    if (dGap > dTol)
                        dGap = std::max(std::min(dGap, st_Gap(adS, pzApx, rApx, s, t)),
                                        std::min(dGap, st_Gap(adR, pzSrc, rSrc, p, q)));
                    *pdMax = std::max(*pdMax, dGap);
                    if (dGap <= dTol)
                        continue;
                    if (a % 4 != 0)
                        avMark[0][i] = 1;
                    if (b % 4 != 0)
                        avMark[1][j] = 1;
                }
    return 0;
}

// Where the point at the middle of the source parameters of a span lies
// along the span, as the knot mode measures it (chords, or their roots for
// the centripetal mode), averaged over iso-lines at the pass parameters of
// the other direction: the share of the span before it, in (0, 1).
double st_ChordShare(const NF_SURFACE* pzSrc, int d, double p0, double p1, const std::vector<double>& vOther,
                     int iKnotMode)
{
    const size_t nLine = vOther.size(), nStep = std::max<size_t>(1, nLine / 8);
    double dBefore = 0.0, dAll = 0.0;
    for (size_t l = 0; l < nLine; l += nStep) {
        double aad[3][3], adSu[3], adSv[3];
        const double adP[3] = {p0, 0.5 * (p0 + p1), p1};
        bool bOk = true;
        for (int k = 0; k < 3 && bOk; ++k)
            bOk = nfSfVect(pzSrc, d == 0 ? adP[k] : vOther[l], d == 0 ? vOther[l] : adP[k], 0, aad[k], adSu, adSv) ==
                  0;
        if (!bOk) {
            erClear();
            continue;
        }
        double a = st_Dist(aad[0], aad[1]), b = st_Dist(aad[1], aad[2]);
        if (iKnotMode == 1) {
            a = std::sqrt(a);
            b = std::sqrt(b);
        }
        dBefore += a;
        dAll += a + b;
    }
    if (!(dAll > 0.0))
        return 0.5;
    // Kept off the span's ends, so that no two knots of the
    // approximation meet.
    return std::clamp(dBefore / dAll, 0.1, 0.9);
}

// The marked spans of direction d halved: a pass parameter in the middle
// of each on the source's range, and for the approximation at the place
// along its knot span that the knot mode gives that point between the
// span's ends (the middle of the knot span put the new point off its
// place among its neighbours where the source's parameters crowd, and the
// cubic through the points swung out). The other values are kept. A
// linear direction becomes cubic. Non-zero when no memory is left.
int st_HalveMarkedSpans(const NF_SURFACE* pzSrc, int d, const std::vector<char>& vMark, int iKnotMode, DivSets& z)
{
    const st_PassLine zOld = st_PassLineOf(z, d), zOther = st_PassLineOf(z, 1 - d);
    st_PassLine zNew;
    for (size_t i = 0; i < zOld.vP.size(); ++i) {
        zNew.vP.push_back(zOld.vP[i]);
        zNew.vT.push_back(zOld.vT[i]);
        if (i < vMark.size() && vMark[i] != 0) {
            const double f = st_ChordShare(pzSrc, d, zOld.vP[i], zOld.vP[i + 1], zOther.vP, iKnotMode);
            zNew.vP.push_back(0.5 * (zOld.vP[i] + zOld.vP[i + 1]));
            zNew.vT.push_back(zOld.vT[i] + f * (zOld.vT[i + 1] - zOld.vT[i]));
        }
    }
    const int n = static_cast<int>(zNew.vP.size()), k = n + 6;
    double* pdParam = nullptr;
    double* pdKnot = nullptr;
    if (ts_calloc(static_cast<size_t>(k), sizeof(double), reinterpret_cast<void**>(&pdParam)) != 0)
        return 1;
    if (ts_calloc(static_cast<size_t>(k), sizeof(double), reinterpret_cast<void**>(&pdKnot)) != 0) {
        ts_free(reinterpret_cast<void**>(&pdParam));
        return 1;
    }
    for (int i = 0; i < k; ++i) {
        const int m = std::min(std::max(i - 3, 0), n - 1);
        pdParam[i] = zNew.vP[static_cast<size_t>(m)];
        pdKnot[i] = zNew.vT[static_cast<size_t>(m)];
    }
    ts_free(reinterpret_cast<void**>(&z.apdParam[d]));
    ts_free(reinterpret_cast<void**>(&z.apdKnot[d]));
    z.apdParam[d] = pdParam;
    z.apdKnot[d] = pdKnot;
    z.aiOrder[d] = 4;
    z.anCount[d] = k;
    return 0;
}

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

    // A surface marked polynomial in a direction whose weights are not all
    // 1 (a net of equal weights 0.95, say, which is polynomial in fact):
    // the steps that trust the flags would drop the weights the evaluator
    // keeps, and fit another surface than the one the result is measured
    // against, which then stays out of tolerance. The source is taken with
    // flags that follow its weights.
    grh::SurfaceHolder zSource;
    if (pzSurface->uratflg == 0 || pzSurface->vratflg == 0) {
        int iRational = 0;
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        if (ap_CheckRatGeneral(adTol[1], pzSurface, &iRational) != 0) {
            erClearTo(nKeep);
        } else if (iRational != 0) {
            if (nfCpyNbf(pzSurface, &zSource.p) != 0) {
                zSource.p = nullptr;
                return GR_FAIL(NAME, 12, "nfCpyNbf");
            }
            for (int d = 0; d < 2; ++d)
                if ((d == 0 ? zSource.p->uratflg : zSource.p->vratflg) == 0 &&
                    ac_SetNbfRationalFlag(zSource.p, d, 1) != 0)
                    return GR_FAIL(NAME, 12, "ac_SetNbfRationalFlag");
            pzSurface = zSource.p;
        }
    }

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
    // bRefineCap: the pass cap stopped the refinement of the last try.
    bool bCapHit = false, bRebuild = false, bOrgReported = false, bOutOfTol = false, bRefineCap = false;
    int iOrgSelfInt = -1, nOrgBnd = -1;
    int64_t nBezier = -1;
    int iFail = 0;
    const auto WithinTol = [&]() {
        if (piWithinTol != nullptr)
            *piWithinTol = bCapHit || bRefineCap ? 0 : 1;
    };
    const auto Report = [&](const grh::SurfaceHolder& zApx, int iTry) {
        if (!bOrgReported) {
            st_ReportShape(pzCtx, "[orgsurf]", zWork.p);
            bOrgReported = true;
        }
        char acTry[32];
        std::snprintf(acTry, sizeof acTry, "[try %d]  ", iTry);
        st_ReportShape(pzCtx, acTry, zApx.p);
    };
    const auto Reject = [&](grh::SurfaceHolder& zApx, int iTry) {
        Report(zApx, iTry);
        if (zLast.p != nullptr)
            nfFreNbf(&zLast.p);
        zLast.p = zApx.Release();
    };

    for (int iTry = 0; iTry < 4 && zAccepted.p == nullptr; ++iTry) {
        const int iCurveMode = c_aaiTry[iTry][0], iCheckMode = c_aaiTry[iTry][1], iKnotMode = c_aaiTry[iTry][2];
        DivSets z;
        int iExceeded = 0;
        bRefineCap = false;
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
        grh::SurfaceHolder zApx;
        // The net, its transpose and the surface of the division z.
        const auto Build = [&]() {
            NetHolder zNet;
            if (const int iRc = gr_mkCreCtp(adTol, zWork.p, z.aiOrder[0], z.aiOrder[1], iSelector, z.anCount[0],
                                            z.anCount[1], z.apdParam[0], z.apdParam[1], z.apdKnot[0], z.apdKnot[1],
                                            &zNet.p)) {
                iFail = GR_FAIL(NAME, iRc, "gr_mkCreCtp");
                st_Message(pzCtx, TS_MSG_INFO, "(%s) try %d is NG because some error occurs.", iTry);
                return false;
            }
            const int cu = z.anCount[0] - z.aiOrder[0], cv = z.anCount[1] - z.aiOrder[1];
            if (const int iRc = gr_TransposeNbfCpntToNew(cu, cv, zNet.p)) {
                iFail = GR_FAIL(NAME, iRc, "gr_TransposeNbfCpntToNew");
                return false;
            }
            if (zApx.p != nullptr)
                nfFreNbf(&zApx.p);
            if (const int iRc = nfStNURB(z.aiOrder[0], z.aiOrder[1], cu, cv, zNet.p, z.apdKnot[0], z.apdKnot[1],
                                         &zApx.p)) {
                zApx.p = nullptr;
                iFail = GR_FAIL(NAME, iRc, "nfStNURB");
                return false;
            }
            return true;
        };
        if (!Build())
            break;
        const int cu = z.anCount[0] - z.aiOrder[0], cv = z.anCount[1] - z.aiOrder[1];
        // One span in a direction may miss the source's shape between its
        // few pass parameters: compare roughly and rebuild once, denser.
        // The far result is not kept: it must not be handed out.
        if (iTry == 0 && !bRebuild && (cu <= 4 || cv <= 4)) {
            int iFar = 0;
            if (st_CheckDistBetween2NbfRoughly(adTol, t, zApx.p, pzSurface, &iFar) != 0)
                erClear();
            if (iFar != 0) {
                Report(zApx, iTry);
                bRebuild = true;
                iTry = -1;
                continue;
            }
        }
        // Measured between the pass parameters too, and refined where it
        // leaves the source; a result that stays out of tolerance is not
        // handed out, unless a pass cap stopped the refinement (then the
        // caller learns it from the within-tolerance flag).
        bool bOut = false;
        const int anInitial[2] = {z.anCount[0] - 2 * z.aiOrder[0] + 2, z.anCount[1] - 2 * z.aiOrder[1] + 2};
        double dBest = 0.0, dPrev = 0.0;
        for (int iRound = 0;; ++iRound) {
            const st_PassLine azLine[2] = {st_PassLineOf(z, 0), st_PassLineOf(z, 1)};
            std::vector<char> avMark[2];
            double dMax = 0.0;
            if (st_MeasureBetweenPasses(zWork.p, zApx.p, azLine, t, avMark, &dMax) != 0) {
                iFail = GR_FAIL(NAME, 32, "nfSfVect");
                break;
            }
            if (dMax <= t)
                break;
            // A division that needs many times its pass parameters, or whose
            // refinement takes it farther from the source, does not fit the
            // source; the next try may.
            const bool bNear = dMax <= 4.0 * t || (iRound > 0 && dMax < 0.5 * dPrev);
            dBest = iRound == 0 ? dMax : std::min(dBest, dMax);
            dPrev = dMax;
            bool bGrown = iRound == c_nRefineRounds || dMax > 2.0 * dBest, bCapped = false;
            for (int d = 0; d < 2; ++d) {
                const int nNew =
                    static_cast<int>(azLine[d].vP.size() + std::count(avMark[d].begin(), avMark[d].end(), 1));
                const int nGrowth = bNear ? c_nRefineGrowthNear : c_nRefineGrowth;
                bGrown = bGrown || nNew > nGrowth * anInitial[d] + c_nRefineSlack;
                bCapped = bCapped || (nPassCap > 0 && nNew > nPassCap);
            }
            if (bGrown || bCapped) {
                bOut = true;
                bRefineCap = bCapped && !bGrown;
                break;
            }
            for (int d = 0; d < 2; ++d)
                if (std::count(avMark[d].begin(), avMark[d].end(), 1) > 0 &&
                    st_HalveMarkedSpans(zWork.p, d, avMark[d], iKnotMode, z) != 0) {
                    iFail = GR_FAIL(NAME, 1, "no memory");
                    break;
                }
            if (iFail != 0 || !Build())
                break;
            if (iLimitFlag != 0) {
                // The limit bounds the result by the control points of the
                // source's Bezier form, refined or not.
                if (nBezier < 0) {
                    int32_t nBezU = 0, nBezV = 0;
                    if (const int iRc = gm_GetNumCptOfBezierSurface(adTol[1], zWork.p, 4, &nBezU, &nBezV)) {
                        iFail = GR_FAIL(NAME, iRc, "gm_GetNumCptOfBezierSurface");
                        break;
                    }
                    nBezier = static_cast<int64_t>(nBezU) * nBezV;
                }
                if (static_cast<int64_t>(z.anCount[0] - z.aiOrder[0]) * (z.anCount[1] - z.aiOrder[1]) > nBezier) {
                    *piLimitExceeded = 1;
                    WithinTol();
                    return 0;
                }
            }
        }
        if (iFail != 0)
            break;
        if (bOut && !bRefineCap) {
            st_Message(pzCtx, TS_MSG_INFO, "(%s) try %d is NG because approximated surface is out of tolerance.",
                       iTry);
            bOutOfTol = true;
            continue;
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
    if (bOutOfTol && iFail == 0)
        return GR_FAIL(NAME, 31, "approximation out of tolerance");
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
