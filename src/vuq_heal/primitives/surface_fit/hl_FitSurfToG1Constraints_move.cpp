// One round of the G1 fit: the block of control points over the worst
// point's knot span, samples of the constraints near it, and the surface
// rebuilt from the block's solved positions.
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToG1Constraints_internal.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfGeometry.h"
#include "vuq_geometry/interface/utility/gm_CreateSamplingPointsForG1Continuity.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstdlib>

namespace hl_g1fit {

namespace {

// Knot arrays of gm_GetNbfGeometry, freed on every way out.
// The k non-zero B-spline basis values of order k on span s at t and their
// first derivatives (Cox-de Boor with the derivative of the last step).
void SpanBasis(int32_t k, const double* adKnot, int32_t s, double t, double* adN, double* adD)
{
    // Span s must satisfy adKnot[s] <= t <= adKnot[s + 1] with some length, and adKnot must reach
    // k - 1 knots to either side of it. Entry r of both results belongs to control index s - k + 1
    // + r. With k = 2, span [0, 1] and t = 0.25, the values are 0.75 and 0.25 and the derivatives
    // -1 and 1.
    std::vector<double> zLeft(k), zRight(k), zLower(k, 0.0);
    std::fill(adN, adN + k, 0.0);
    std::fill(adD, adD + k, 0.0);
    adN[0] = 1.0;
    for (int32_t j = 1; j < k; ++j) {
        zLeft[j] = t - adKnot[s + 1 - j];
        zRight[j] = adKnot[s + j] - t;
        // The last pass overwrites the order k - 1 values in place, and the derivative formula
        // below needs them, so they are copied just before it.
        if (j == k - 1)
            std::copy(adN, adN + k, zLower.begin());
        double dSaved = 0.0;
        for (int32_t r = 0; r < j; ++r) {
            const double dDen = zRight[r + 1] + zLeft[j - r];
            // Repeated knots can make the denominator zero; the quotient then counts as 0, as
            // B-splines define it.
            const double dTemp = dDen != 0.0 ? adN[r] / dDen : 0.0;
            adN[r] = dSaved + zRight[r + 1] * dTemp;
            dSaved = zLeft[j - r] * dTemp;
        }
        adN[j] = dSaved;
    }
    // Order 1 is piecewise constant: the loop above never ran, adN[0] is 1 and the derivatives
    // stay 0.
    if (k < 2)
        return;
    // Derivative of an order-k basis from the order-(k - 1) values.
    const int32_t p = k - 1;
    for (int32_t r = 0; r < k; ++r) {
        // Function i starts at knot i. The lower-order values begin one index later, at s - p + 1,
        // so zLower[r - 1] belongs to function i and zLower[r] to i + 1. The end entries r = 0 and
        // r = p have only one of the two terms.
        const int32_t i = s - p + r;
        double d = 0.0;
        if (r >= 1) {
            const double dDen = adKnot[i + p] - adKnot[i];
            if (dDen != 0.0)
                d += zLower[r - 1] / dDen;
        }
        if (r < p) {
            const double dDen = adKnot[i + p + 1] - adKnot[i + 1];
            if (dDen != 0.0)
                d -= zLower[r] / dDen;
        }
        adD[r] = p * d;
    }
}

// True when span (su, sv) can feel the block moved around aiSpan. Control row i acts on spans i to
// i + ku - 1 and the block holds rows aiSpan[0] - ku + 1 to aiSpan[0], so its reach is ku - 1
// spans either way. For ku = 4 and span 10, rows 7 to 10 act on spans 7 to 13.
bool InWindow(const int aiSpan[2], int32_t ku, int32_t kv, int32_t su, int32_t sv)
{
    return std::abs(su - aiSpan[0]) <= ku - 1 && std::abs(sv - aiSpan[1]) <= kv - 1;
}

} // namespace

// Chooses what this round works on. Position comes first: only when the gap is strictly below the
// G0 tolerance is *pbG1 set and the worst angle's location used; otherwise the worst gap's
// location is. aiSpan and pzMove are both outputs and index this surface's present knots and net,
// so inserting or removing knots makes them stale.
int st_CalcCptMoveIndex(const double adTol[3], const double adFitTol[3], double dG0Gap, double /*dG1Angle*/,
                        const Uv& zG0Worst, const Uv& zG1Worst, const NF_SURFACE* pzSurface, int aiSpan[2],
                        std::vector<int>* pzMove, int* pbG1)
{
    static const char* const acName = "st_CalcCptMoveIndex";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    *pbG1 = dG0Gap < adFitTol[FIT_G0];
    const Uv& zWorst = *pbG1 ? zG1Worst : zG0Worst;
    int32_t ku = 0, kv = 0, nu = 0, nv = 0;
    if (nfGetInt(pzSurface, &ku, &kv, &nu, &nv, nullptr, nullptr) != 0)
        return ax_Fail(acName, 33, "nfGetInt");
    int32_t su = 0, sv = 0;
    if (nfGetIs(&zTol, 0, zWorst.u, zWorst.v, &su, &sv, pzSurface) != 0)
        return ax_Fail(acName, 45, "nfGetIs");
    aiSpan[0] = su;
    aiSpan[1] = sv;
    pzMove->clear();
    // On the span only the ku by kv control points ending at (su, sv) have non-zero basis
    // functions, and the bounds clip that block to the net. With ku = kv = 4, su = sv = 3 and a
    // net of 5 by 6, the indices are 0-3, 6-9, 12-15 and 18-21.
    for (int32_t i = std::max(0, su - ku + 1); i <= su && i < nu; ++i)
        for (int32_t j = std::max(0, sv - kv + 1); j <= sv && j < nv; ++j)
            pzMove->push_back(i * nv + j);
    return 0;
}

// Decides between dense and thinned sampling. An empty zNear means no selection, so every curve
// counts as close; otherwise curves are matched by pointer, not by shape.
bool st_IsCloseCurve(const NW_CURVE* pzCurve, const std::vector<NW_CURVE*>& zNear)
{
    return zNear.empty() || std::find(zNear.begin(), zNear.end(), pzCurve) != zNear.end();
}

// Appends position samples of one curve to pzSamples without clearing it. Each pairs a point of
// the curve with the (u, v) of its projection on the surface, and only those whose span the moved
// block can influence are kept.
int st_StoreG0SamplePoints2(const double adTol[3], NF_SURFACE* pzSurface, const int aiSpan[2], NW_CURVE* pzCurve,
                            int bDense, SampleList* pzSamples)
{
    static const char* const acName = "st_StoreG0SamplePoints2";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    ProjectedSamples z;
    if (st_ProjectCurveSamples(adTol, pzCurve, pzSurface, nullptr, &z) != 0)
        return ax_Fail(acName, 55, "gm_PrepareProjectedPoints");
    int32_t ku = 0, kv = 0;
    if (nfGetInt(pzSurface, &ku, &kv, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 63, "nfGetInt");
    for (int32_t i = 0; i < z.count; ++i) {
        // Thinning goes by the sample's place along the curve, before the window test: of five
        // samples 0, 2 and 4 remain, and some of those may still fall outside the window.
        if (!bDense && i % 2 != 0)
            continue;
        int32_t su = 0, sv = 0;
        if (nfGetIs(&zTol, 0, z.uvs[2 * i], z.uvs[2 * i + 1], &su, &sv, pzSurface) != 0)
            return ax_Fail(acName, 65, "nfGetIs");
        if (!InWindow(aiSpan, ku, kv, su, sv))
            continue;
        SamplePoint zS;
        zS.kind = 0;
        zS.param = z.params[i];
        // The target is evaluated on the curve itself; the projected foot lies on the surface and
        // would hide the gap to be closed.
        if (ax_gtptvc(adTol, 0, zS.param, pzCurve, zS.target, nullptr, nullptr) != 0)
            return ax_Fail(acName, 77, "ax_gtptvc");
        zS.uv = Uv{z.uvs[2 * i], z.uvs[2 * i + 1]};
        pzSamples->push_back(std::move(zS));
    }
    return 0;
}

// Tangency counterpart of st_StoreG0SamplePoints2, with the same thinning and window. Each sample
// carries two parameter pairs, one on the work surface and one on the neighbour, so that
// st_GetProjVectors can compare the two normals. The window test uses the work surface's pair,
// since only that surface moves.
int st_StoreG1SamplePoints2(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE* pzNeighbour,
                            const int aiSpan[2], NW_CURVE* pzCurve, int bDense, SampleList* pzSamples)
{
    static const char* const acName = "st_StoreG1SamplePoints2";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    G1Samples z;
    if (gm_CreateSamplingPointsForG1Continuity2(adTol, pzCurve, pzSurface, pzNeighbour, nullptr, nullptr, &z.count,
                                                &z.params, &z.points, &z.uv1, &z.foot1, &z.uv2, &z.foot2) != 0)
        return ax_Fail(acName, 53, "gm_CreateSamplingPointsForG1Continuity2");
    int32_t ku = 0, kv = 0;
    if (nfGetInt(pzSurface, &ku, &kv, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 63, "nfGetInt");
    for (int32_t i = 0; i < z.count; ++i) {
        if (!bDense && i % 2 != 0)
            continue;
        int32_t su = 0, sv = 0;
        if (nfGetIs(&zTol, 0, z.uv1[2 * i], z.uv1[2 * i + 1], &su, &sv, pzSurface) != 0)
            return ax_Fail(acName, 65, "nfGetIs");
        if (!InWindow(aiSpan, ku, kv, su, sv))
            continue;
        SamplePoint zS;
        zS.kind = 1;
        zS.neighbour = pzNeighbour;
        zS.param = z.params[i];
        std::copy(z.points + 3 * i, z.points + 3 * i + 3, zS.target);
        zS.uv = Uv{z.uv1[2 * i], z.uv1[2 * i + 1]};
        zS.nbUv = Uv{z.uv2[2 * i], z.uv2[2 * i + 1]};
        pzSamples->push_back(std::move(zS));
    }
    return 0;
}

// Rebuilds the sample list for one round: position samples for every curve in apzCurve, then
// tangency samples for the entries of zList whose curve is in zActive. A curve in both lists gives
// both kinds. After a failure the list may be partly filled.
int st_GetSamplePntData_2(const double adTol[3], const double /*adFitTol*/[3], NF_SURFACE* pzSurface,
                          const int aiSpan[2], int nCurve, NW_CURVE* const* apzCurve, const G1CurveList& zList,
                          const std::vector<NW_CURVE*>& zActive, const std::vector<NW_CURVE*>& zNear,
                          SampleList* pzSamples)
{
    static const char* const acName = "st_GetSamplePntData_2";
    pzSamples->clear();
    for (int i = 0; i < nCurve; ++i)
        if (st_StoreG0SamplePoints2(adTol, pzSurface, aiSpan, apzCurve[i], st_IsCloseCurve(apzCurve[i], zNear),
                                    pzSamples) != 0)
            return ax_Fail(acName, 21, "st_StoreG0SamplePoints2");
    for (const G1Curve& z : zList) {
        if (std::find(zActive.begin(), zActive.end(), z.curve) == zActive.end())
            continue;
        if (st_StoreG1SamplePoints2(adTol, pzSurface, z.neighbour, aiSpan, z.curve, st_IsCloseCurve(z.curve, zNear),
                                    pzSamples) != 0)
            return ax_Fail(acName, 31, "st_StoreG1SamplePoints2");
    }
    return 0;
}

// Fills each sample's row of basis values over the whole net, so that row times control points
// gives the surface point at z.uv. No weights enter, so this holds for a non-rational surface. The
// surface must have the knots the samples were taken on.
int st_GetBasisFuncValOnSamplePnts(const double adTol[3], const NF_SURFACE* pzSurface, SampleList* pzSamples)
{
    static const char* const acName = "st_GetBasisFuncValOnSamplePnts";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t ku = 0, kv = 0, nu = 0, nv = 0;
    if (nfGetInt(pzSurface, &ku, &kv, &nu, &nv, nullptr, nullptr) != 0)
        return ax_Fail(acName, 14, "nfGetInt");
    std::vector<double> zNu(ku), zDu(ku), zNv(kv), zDv(kv);
    const size_t m = static_cast<size_t>(nu) * static_cast<size_t>(nv);
    for (SamplePoint& z : *pzSamples) {
        int32_t su = 0, sv = 0;
        if (nfGetIs(&zTol, 0, z.uv.u, z.uv.v, &su, &sv, pzSurface) != 0)
            return ax_Fail(acName, 25, "nfGetIs");
        SpanBasis(ku, pzSurface->uknot, su, z.uv.u, zNu.data(), zDu.data());
        SpanBasis(kv, pzSurface->vknot, sv, z.uv.v, zNv.data(), zDv.data());
        // Rows are dense, nu * nv doubles each, though at most ku * kv entries are non-zero;
        // tangency samples need three such rows. Memory therefore grows with samples times control
        // points.
        z.basis.assign(m, 0.0);
        if (z.kind == 1) {
            z.basisDu.assign(m, 0.0);
            z.basisDv.assign(m, 0.0);
        }
        for (int32_t r = 0; r < ku; ++r) {
            // SpanBasis returns only the non-zero functions, and the first belongs to row su - ku
            // + 1: for ku = 4 and su = 5, r = 0 to 3 maps to rows 2 to 5.
            const int32_t i = su - ku + 1 + r;
            if (i < 0 || i >= nu)
                continue;
            for (int32_t s = 0; s < kv; ++s) {
                const int32_t j = sv - kv + 1 + s;
                if (j < 0 || j >= nv)
                    continue;
                const size_t k = static_cast<size_t>(i) * nv + j;
                z.basis[k] = zNu[r] * zNv[s];
                if (z.kind == 1) {
                    z.basisDu[k] = zDu[r] * zNv[s];
                    z.basisDv[k] = zNu[r] * zDv[s];
                }
            }
        }
    }
    return 0;
}

// Prepares the tangency samples: both unit normals, the angle between them, and the surface
// derivatives projected into the neighbour's tangent plane. It also reports the largest angle
// among the samples kept and its (u, v), or 0 and (0, 0) when none is kept or all angles are 0.
int st_GetProjVectors(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, SampleList* pzSamples,
                      Uv* pzLargest, double* pdLargest)
{
    static const char* const acName = "st_GetProjVectors";
    double dLargest = 0.0;
    Uv zLargest;
    for (SamplePoint& z : *pzSamples) {
        if (z.kind != 1)
            continue;
        double adP[3], adSu[3], adSv[3];
        if (ax_sfvect(adTol, 1, z.nbUv.u, z.nbUv.v, z.neighbour, adP, adSu, adSv) != 0)
            return ax_Fail(acName, 15, "ax_sfvect");
        if (!UnitNormal(adTol, adSu, adSv, z.nbNormal)) {
            // Without a usable normal there is no tangent plane to aim at. The sample is turned
            // into a position sample, which keeps its target point; the same happens for the two
            // cases below, so later code must test kind again.
            z.kind = 0;
            continue;
        }
        // This call reuses adSu and adSv, so the neighbour's normal has to be finished first; from
        // here on they hold the work surface's derivatives, which the projection below needs.
        if (ax_sfvect(adTol, 1, z.uv.u, z.uv.v, pzSurface, adP, adSu, adSv) != 0)
            return ax_Fail(acName, 25, "ax_sfvect");
        if (!UnitNormal(adTol, adSu, adSv, z.normal)) {
            z.kind = 0;
            continue;
        }
        const double dAngle = NormalAngle(adTol, z.normal, z.nbNormal);
        if (dAngle > adFitTol[FIT_UPPER]) {
            z.kind = 0;
            continue;
        }
        if (dAngle > dLargest) {
            dLargest = dAngle;
            zLargest = z.uv;
        }
        // Taking away the part along the neighbour's normal leaves the derivative the surface
        // would have if tangent there. For a normal (0, 0, 1) and Su = (2, 0, 0.1), dU is 0.1 and
        // tu becomes (2, 0, 0).
        const double dU = Dot3(adSu, z.nbNormal), dV = Dot3(adSv, z.nbNormal);
        for (int k = 0; k < 3; ++k) {
            z.tu[k] = adSu[k] - dU * z.nbNormal[k];
            z.tv[k] = adSv[k] - dV * z.nbNormal[k];
        }
    }
    if (pzLargest != nullptr)
        *pzLargest = zLargest;
    if (pdLargest != nullptr)
        *pdLargest = dLargest;
    return 0;
}

// Gives squared lengths for the samples still of kind 1, in list order. Position samples are
// skipped, so entry n is the n-th tangency sample, not sample n. The vectors are zero until
// st_GetProjVectors has run.
void st_GetLenSqProjVec(const SampleList& zSamples, std::vector<double>* pzTu, std::vector<double>* pzTv)
{
    pzTu->clear();
    pzTv->clear();
    for (const SamplePoint& z : zSamples) {
        if (z.kind != 1)
            continue;
        pzTu->push_back(Dot3(z.tu, z.tu));
        pzTv->push_back(Dot3(z.tv, z.tv));
    }
}

// Turns a solution stored by coordinate into points of four doubles with weight 1. For two points,
// x0 x1 y0 y1 z0 z1 becomes x0 y0 z0 1 x1 y1 z1 1. adSolution must hold 3 * nCpt values, and the
// caller frees the block. An empty net is an error.
int st_GetCptNew(int nCpt, const double* adSolution, double** ppdCpt)
{
    void* p = nullptr;
    if (nCpt <= 0 || ax_calloc(static_cast<size_t>(nCpt) * 4, sizeof(double), &p) != 0 || p == nullptr)
        return ax_Fail("st_GetCptNew", 11, "ax_calloc");
    double* ad = static_cast<double*>(p);
    for (int k = 0; k < nCpt; ++k) {
        ad[4 * k] = adSolution[k];
        ad[4 * k + 1] = adSolution[nCpt + k];
        ad[4 * k + 2] = adSolution[2 * nCpt + k];
        ad[4 * k + 3] = 1.0;
    }
    *ppdCpt = ad;
    return 0;
}

// Runs one round and builds a new surface with the orders and knots of pzSurface. aiSpan, zMove
// and bG1 should come from st_CalcCptMoveIndex on this same surface. *ppzNew is written only on
// success, and the caller then owns the new surface.
int st_MoveControlPoints_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, int bG1,
                           const int aiSpan[2], const std::vector<int>& zMove, int nCurve, NW_CURVE* const* apzCurve,
                           const G1CurveList& zList, const std::vector<NW_CURVE*>& zNear, NF_SURFACE** ppzNew)
{
    static const char* const acName = "st_MoveControlPoints_2";
    if (adTol == nullptr || adFitTol == nullptr || pzSurface == nullptr || ppzNew == nullptr ||
        (nCurve > 0 && apzCurve == nullptr))
        return ax_Fail(acName, 11, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        NbfGeometry zG;
        if (gm_GetNbfGeometry(pzSurface, &zG.ku, &zG.kv, &zG.nu, &zG.nv, &zG.nuk, &zG.nvk, &zG.cpnt, &zG.uknot,
                              &zG.vknot) != 0)
            return ax_Fail(acName, 55, "gm_GetNbfGeometry");
        std::vector<NW_CURVE*> zActive;
        st_PrepareCurves(zList, 0, &zActive);
        SampleList zSamples;
        if (st_GetSamplePntData_2(adTol, adFitTol, pzSurface, aiSpan, nCurve, apzCurve, zList, zActive, zNear,
                                  &zSamples) != 0)
            return ax_Fail(acName, 63, "st_GetSamplePntData_2");
        // A round that closes a gap passes 100 to 1 for dA and dB, a tangency round 1 to 1.
        const double dA = bG1 ? 1.0 : 100.0;
        double* pdResult = nullptr;
        const int iRc = st_MatrixComputations2(adTol, adFitTol, aiSpan, zMove, pzSurface, &zSamples, dA, 1.0,
                                               &pdResult);
        // Declared before the return code is looked at, so that the result block is released on
        // the failing paths too.
        struct Freer {
            double** pp;
            ~Freer() { FreeBlock(pp); }
        } zFreeResult{&pdResult};
        // A negative code is passed on as -1 without a call to ax_Fail, which keeps it apart from
        // the positive codes reported below.
        if (iRc < 0)
            return -1;
        if (iRc > 0)
            return ax_Fail(acName, 67, "st_MatrixComputations");
        double* pdCpt = nullptr;
        // The count is the full net, not just zMove, so the solver's result has to include the
        // points that stayed in place.
        if (st_GetCptNew(zG.nu * zG.nv, pdResult, &pdCpt) != 0)
            return ax_Fail(acName, 97, "st_GetCptNew");
        Freer zFreeCpt{&pdCpt};
        NF_SURFACE* pzNew = nullptr;
        if (nfStNURB(zG.ku, zG.kv, zG.nu, zG.nv, pdCpt, zG.uknot, zG.vknot, &pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acName, 103, "nfStNURB");
        if (ac_SetNbfType(pzNew, 0) != 0) {
            // The new surface has not been handed to the caller yet, so it must be freed here.
            nfFreNbf(&pzNew);
            return ax_Fail(acName, 107, "ac_SetNbfType");
        }
        *ppzNew = pzNew;
        return 0;
    });
}

} // namespace hl_g1fit
