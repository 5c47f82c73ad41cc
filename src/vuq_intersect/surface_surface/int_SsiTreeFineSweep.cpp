#include "vuq_intersect/surface_surface/int_SsiTreeFineSweep.h"

#include "vuq_intersect/surface_surface/int_SsiCommonPoint.h"
#include "vuq_intersect/surface_surface/int_SsiNormVecs.h"
#include "vuq_intersect/surface_surface/int_SsiTreeTraverse.h"

#include "vuq_geometry/check/point_iteration/mcItePnt.h"
#include "vuq_geometry/interface/plane_box/gm_BoxXBox.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double c_dMinMoveLimit = 100.0;
const double c_dOnCurveFactor = 50.0;
const double c_dOnCurveFitFactor = 5.0;
// Below this sine of the normals' angle the spread along the surfaces no
// longer grows.
const double c_dOnCurveMinSin = 1e-3;

int st_SsiGetGuessPointFromPair(const double adTol[3], const SSIPair* pzPair, double adGuess[3], double adUv[4])
{
    static const char* const acName = "st_SsiGetGuessPointFromPair";
    double r1[4], r2[4], b1[6], b2[6], c[6];
    int_SsiGetNodeData(pzPair->pzNode1, nullptr, nullptr, r1, b1);
    int_SsiGetNodeData(pzPair->pzNode2, nullptr, nullptr, r2, b2);
    int iOverlap = 0;
    if (gm_BoxXBox(adTol[1], b1, b2, &iOverlap, c) != 0)
        return ax_Fail(acName, 11, "gm_BoxXBox");
    if (iOverlap == 0)
        return ax_Fail(acName, 12, "Input boxes are not intersecting");
    if (adUv != nullptr) {
        adUv[0] = 0.5 * (r1[0] + r1[1]);
        adUv[1] = 0.5 * (r1[2] + r1[3]);
        adUv[2] = 0.5 * (r2[0] + r2[1]);
        adUv[3] = 0.5 * (r2[2] + r2[3]);
    }
    if (adGuess != nullptr)
        for (int k = 0; k < 3; ++k)
            adGuess[k] = 0.5 * (c[k] + c[k + 3]);
    return 0;
}

// 1.2 times half the longer box diagonal of the pair's nodes.
int st_GetLimitMoveByPatchSize(const SSIPair* pzPair, double* pdLimit)
{
    if (pdLimit == nullptr)
        return ax_Fail("st_GetLimitMoveByPatchSize", 1, "null pointer");
    double dLongest = 0.0;
    for (const AX_TREE_NODE* pz : {pzPair->pzNode1, pzPair->pzNode2}) {
        double b[6];
        int_SsiGetNodeData(pz, nullptr, nullptr, nullptr, b);
        dLongest = std::max(dLongest, std::sqrt((b[3] - b[0]) * (b[3] - b[0]) + (b[4] - b[1]) * (b[4] - b[1]) +
                                                (b[5] - b[2]) * (b[5] - b[2])));
    }
    *pdLimit = 1.2 * 0.5 * dLongest;
    return 0;
}

// A common point on the plane through adQ across the curve, whose
// direction is the cross product of the normals at adUv; false when the
// normals are parallel or the iteration does not converge within dLimit
// (adUv and adPnt then unchanged).
bool st_NewtonPoint(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const IntSsiParamBox& zBox,
                    const double adQ[3], double dEps, double dLimit, double adUv[4], double adPnt[3])
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    double N1[3], N2[3], c = 0.0, T[3], D[3];
    if (int_SsiNormVecs(adTol, pzSurf1, pzSurf2, adUv, adUv + 2, N1, N2, &c) != 0) {
        erClearTo(nKeep);
        return false;
    }
    hx::Cross(N1, N2, T);
    if (hxVecUnt(adTol[1], T, D) != 0) {
        erClearTo(nKeep);
        return false;
    }
    return int_SsiCommonPointOnPlane(adTol, pzSurf1, pzSurf2, zBox, adQ, D, dEps, dLimit, adUv, adPnt) == 0;
}

// The Cartesian control points of a node's patch, which hold the patch in
// their convex hull; false for a patch without them or with a weight that
// is not positive.
bool st_PatchHull(const AX_TREE_NODE* pzNode, std::vector<double>* pvXyz)
{
    pvXyz->clear();
    if (pzNode == nullptr || pzNode->iKind != 3 || pzNode->pData == nullptr)
        return false;
    const NF_SURFACE* pz = static_cast<const AX_TREE_UV_PATCH*>(pzNode->pData)->pzSurface;
    if (pz == nullptr || pz->cpnt == nullptr || pz->ucpnt < 1 || pz->vcpnt < 1)
        return false;
    const int n = pz->ucpnt * pz->vcpnt;
    pvXyz->reserve(3 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double* q = pz->cpnt + 4 * i;
        if (!(q[3] > 0.0))
            return false;
        for (int k = 0; k < 3; ++k)
            pvXyz->push_back(q[k] / q[3]);
    }
    return true;
}

// The rough normal of a control net: the cross product of its diagonals.
void st_NetNormal(const AX_TREE_NODE* pzNode, const std::vector<double>& v, double N[3])
{
    const NF_SURFACE* pz = static_cast<const AX_TREE_UV_PATCH*>(pzNode->pData)->pzSurface;
    const int nu = pz->ucpnt, nv = pz->vcpnt;
    const auto at = [&](int i, int j) { return &v[3 * static_cast<size_t>(i + j * nu)]; };
    const double* a = at(0, 0);
    const double* b = at(nu - 1, nv - 1);
    const double* c = at(nu - 1, 0);
    const double* d = at(0, nv - 1);
    const double D1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double D2[3] = {d[0] - c[0], d[1] - c[1], d[2] - c[2]};
    hx::Cross(D1, D2, N);
}

// The two patches of the pair lie apart by more than dGap along one of a
// few axes (the coordinate axes, the rough normals of both nets and their
// cross product): their control hulls are separated, so the surfaces have
// no common point there. A patch whose hull cannot be read is never apart.
bool st_IsPairSeparated(const SSIPair* pzPair, double dGap)
{
    std::vector<double> v1, v2;
    if (!st_PatchHull(pzPair->pzNode1, &v1) || !st_PatchHull(pzPair->pzNode2, &v2))
        return false;
    double axA[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    st_NetNormal(pzPair->pzNode1, v1, axA[3]);
    st_NetNormal(pzPair->pzNode2, v2, axA[4]);
    hx::Cross(axA[3], axA[4], axA[5]);
    for (const double* ax : axA) {
        const double dLen = hx::Len(ax);
        if (!(dLen > 0.0) || !std::isfinite(dLen))
            continue;
        double lo1 = 1e300, hi1 = -1e300, lo2 = 1e300, hi2 = -1e300;
        for (size_t i = 0; i < v1.size(); i += 3) {
            const double t = (v1[i] * ax[0] + v1[i + 1] * ax[1] + v1[i + 2] * ax[2]) / dLen;
            lo1 = std::min(lo1, t);
            hi1 = std::max(hi1, t);
        }
        for (size_t i = 0; i < v2.size(); i += 3) {
            const double t = (v2[i] * ax[0] + v2[i + 1] * ax[1] + v2[i + 2] * ax[2]) / dLen;
            lo2 = std::min(lo2, t);
            hi2 = std::max(hi2, t);
        }
        if (lo2 > hi1 + dGap || lo1 > hi2 + dGap)
            return true;
    }
    return false;
}

} // namespace

double int_SsiOnCurveDistance(const double adTol[3], double dTol)
{
    return std::max(c_dOnCurveFactor * dTol, c_dOnCurveFitFactor * adTol[2]);
}

double int_SsiOnCurveDistanceAt(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                                const double adUv[4])
{
    const double d = int_SsiOnCurveDistance(adTol, dTol);
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    double N1[3], N2[3], c = 0.0;
    if (int_SsiNormVecs(adTol, pzSurf1, pzSurf2, adUv, adUv + 2, N1, N2, &c) != 0) {
        erClearTo(nKeep);
        return d;
    }
    const double dSin = std::sqrt(std::max(0.0, 1.0 - c * c));
    return d / std::max(dSin, c_dOnCurveMinSin);
}

int int_SsiTreeFineSweep(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                         SSIPair* pzPair, NW_CURVE* const* apzCurve, int nCurve, int* piState, double adStartUv[4],
                         double adStartPnt[3])
{
    static const char* const acName = "int_SsiTreeFineSweep";
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || pzPair == nullptr ||
        pzPair->pzNode1 == nullptr || pzPair->pzNode2 == nullptr || piState == nullptr || adStartUv == nullptr ||
        adStartPnt == nullptr || (nCurve > 0 && apzCurve == nullptr))
        return ax_Fail(acName, 10, "Illegal input");
    // A pair whose patches lie apart holds no common point: no iteration.
    // Its nodes stay unmarked, for their other pairs may well meet.
    if (st_IsPairSeparated(pzPair, std::max(adTol[2], dTol))) {
        *piState = INT_SSI_SWEEP_NO_POINT;
        return 0;
    }
    double adGuess[3];
    if (st_SsiGetGuessPointFromPair(adTol, pzPair, adGuess, adStartUv) != 0)
        return ax_Fail(acName, 1, "st_SsiGetGuessPointFromPair");
    double dLimit = 0.0;
    if (st_GetLimitMoveByPatchSize(pzPair, &dLimit) != 0)
        return ax_Fail(acName, 2, "st_GetLimitMoveByPatchSize");
    dLimit = std::max(dLimit, c_dMinMoveLimit);
    int iState = INT_SSI_SWEEP_NEW_POINT;
    double dOnCurve = 0.0;
    // Newton's method on the plane across the curve through the guess
    // first: it converges in a few evaluations where the projections creep
    // (surfaces meeting at a small angle), and its point lies on the curve,
    // not merely within the tolerance of both surfaces.
    IntSsiParamBox zBox{};
    const bool bBox = gm_GetSurfParamRange(pzSurf1, &zBox.adLo[0], &zBox.adHi[0], &zBox.adLo[1], &zBox.adHi[1]) == 0 &&
                      gm_GetSurfParamRange(pzSurf2, &zBox.adLo[2], &zBox.adHi[2], &zBox.adLo[3], &zBox.adHi[3]) == 0;
    if (!bBox)
        erClear();
    const double dEps = 0.1 * std::min(adTol[2], dTol > 0.0 ? dTol : adTol[2]);
    bool bFound = bBox && st_NewtonPoint(adTol, pzSurf1, pzSurf2, zBox, adGuess, dEps, dLimit, adStartUv, adStartPnt);
    if (!bFound) {
        if (mcItePnt2(adTol, adGuess, pzSurf1, pzSurf2, dLimit, 1, adStartUv, adStartPnt, nullptr, nullptr) == 0) {
            bFound = true;
            if (bBox) {
                double uv[4] = {adStartUv[0], adStartUv[1], adStartUv[2], adStartUv[3]}, P[3];
                if (st_NewtonPoint(adTol, pzSurf1, pzSurf2, zBox, adStartPnt, dEps, dLimit, uv, P)) {
                    std::copy(uv, uv + 4, adStartUv);
                    std::copy(P, P + 3, adStartPnt);
                }
            }
        } else {
            erClear();
        }
    }
    if (!bFound) {
        iState = INT_SSI_SWEEP_NO_POINT;
    } else {
        if (nCurve > 0)
            dOnCurve = int_SsiOnCurveDistanceAt(adTol, dTol, pzSurf1, pzSurf2, adStartUv);
        for (int i = 0; i < nCurve; ++i) {
            if (apzCurve[i] == nullptr)
                return ax_Fail(acName, 21, "ax_PVectorAt");
            double adFoot[3], t = 0.0, dDist = 0.0;
            int iEnd = 0;
            if (nwCvPrp0(apzCurve[i], adStartPnt, adFoot, &t, &dDist, &iEnd) != 0)
                return ax_Fail(acName, 22, "nwCvPrp0");
            if (dDist < dOnCurve) {
                iState = i;
                break;
            }
        }
    }
    if (int_SsiTreeMarkNode(pzPair->pzNode1, iState) != 0)
        return ax_Fail(acName, 30, "int_SsiTreeMarkNode");
    if (int_SsiTreeMarkNode(pzPair->pzNode2, iState) != 0)
        return ax_Fail(acName, 31, "int_SsiTreeMarkNode");
    *piState = iState;
    return 0;
}
