/*
 * Projects a space point onto one knot-span patch of a surface. PchPrp checks the input and runs
 * the foot search from the caller's start; the search ends at a foot, at a side of the patch, or
 * with its steps used up. A side is handed to the boundary search passed in as a parameter, while
 * used-up steps lead to one more run from the best sample of nfPchStPt. The two public forms share
 * this path and differ in the boundary search and in whether the surface is const.
 */
#include "nurbs/it/nfSfPchPrp.h"

#include "nurbs/analysis/na_sample_grid.h"
#include "nurbs/analysis/nfUVStep.h"
#include "nurbs/it/nfPchBndPrp.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>

namespace {

using zb::Fail;

using hx::Len;
using hx::Dot;

// Outcome of one search. At most one of converged and boundary is set; neither means that the
// steps ran out. On both of those exits s, su and sv belong to u, v, while candU, candV hold the
// last step tried, which on a boundary exit lies outside the patch.
struct FootState {
    int32_t side = 0;
    int boundary = 0;
    int converged = 0;
    double su[3] = {0, 0, 0};
    double sv[3] = {0, 0, 0};
    double candU = 0.0, candV = 0.0;
    double s[3] = {0, 0, 0};
    double u = 0.0, v = 0.0, dist = 0.0;
};

// Damping of one parameter step: 0.7 on a step the way the last one went,
// 0.5 on a reversal, at most 0.8 of the last accepted step unless the step
// is a jump (over 50 times that), which resets the limit.
double Damp(double d, double* pdSign, double* pdLimit)
{
    // With sign and limit starting at 1, raw steps 1, -1, -1 become 0.7, -0.5, -0.4: the second
    // stays under 0.8 * 0.7, the third is cut from 0.7 to 0.8 * 0.5.
    d *= d * *pdSign >= 0.0 ? 0.7 : 0.5;
    if (std::fabs(d) > 50.0 * *pdLimit)
        *pdLimit = 1.0;
    else if (std::fabs(d) > 0.8 * *pdLimit)
        d = std::copysign(0.8 * *pdLimit, d);
    *pdSign = d >= 0.0 ? 1.0 : -1.0;
    *pdLimit = std::min(std::fabs(d), *pdLimit);
    // Outside a jump the limit can only shrink. A zero step leaves it at 0, so the next nonzero
    // step counts as a jump.
    return d;
}

// Shortens a step that leaves [lo, hi] by halving it up to four times.
double Candidate(double x, double d, double lo, double hi)
{
    static const double kF[4] = {0.5, 0.25, 0.125, 0.0625};
    // From x = 0.9 with d = 0.5 and hi = 1 the tries are 1.4, 1.15, 1.025 and 0.9625, and the last
    // is kept. A value still outside after the sixteenth is returned as it is; the caller takes
    // that as leaving the patch.
    double c = x + d;
    for (int k = 0; k < 4 && c < lo; ++k)
        c = x + d * kF[k];
    if (c > hi)
        for (int k = 0; k < 4 && c > hi; ++k)
            c = x + d * kF[k];
    return c;
}

// Each round evaluates the surface, applies three stop tests, then damps and shortens the step
// from nfUVStep. A return of 0 means only that no call failed; the caller must read converged and
// boundary to learn how the search ended.
int st_SearchNearestPointAsFootOfParpendicular(const NF_SURFACE* pzSrf, const double adP[3], int32_t ku, int32_t kv,
                                               double dU0, double dV0, FootState* pz)
{
    constexpr const char* kName = "st_SearchNearestPointAsFootOfParpendicular";
    *pz = FootState();
    pz->u = dU0, pz->v = dV0;
    const double dHalf = 0.5 * zbGetPntTol(), dUfl = zbGetUflTol();
    const double ulo = pzSrf->uknot[ku], uhi = pzSrf->uknot[ku + 1];
    const double vlo = pzSrf->vknot[kv], vhi = pzSrf->vknot[kv + 1];
    // Each direction carries its own sign and limit from round to round. The signs start at +1, so
    // a first step downwards is damped as a reversal.
    double sU = 1.0, sV = 1.0, LU = 1.0, LV = 1.0, adPrev[3] = {0, 0, 0};
    for (int i = 0; i < 100; ++i) {
        if (nfSfVect(pzSrf, pz->u, pz->v, 3, pz->s, pz->su, pz->sv) != 0)
            return Fail(kName, 5, "err in nfSfVect()");
        const double D[3] = {adP[0] - pz->s[0], adP[1] - pz->s[1], adP[2] - pz->s[2]};
        pz->dist = Len(D);
        // This test has to come before the angle test, which divides by the distance.
        if (pz->dist < dHalf) {
            pz->converged = 1;
            return 0;
        }
        const double lu = Len(pz->su), lv = Len(pz->sv);
        // With both tangents gone there is no direction to step in. If only one vanishes, as at a
        // pole, the search goes on without the angle test.
        if (lu < dUfl && lv < dUfl)
            return Fail(kName, 20, "degenerated surface ??");
        // Both cosines below 1e-4 mean that the offset is within about 1e-4 rad of the normal; at
        // distance 0.5 the foot may then be some 5e-5 off.
        if (lu > dUfl && lv > dUfl && std::fabs(Dot(D, pz->su)) / (pz->dist * lu) < 1e-4 &&
            std::fabs(Dot(D, pz->sv)) / (pz->dist * lv) < 1e-4) {
            pz->converged = 1;
            return 0;
        }
        const double m[3] = {pz->s[0] - adPrev[0], pz->s[1] - adPrev[1], pz->s[2] - adPrev[2]};
        // Standstill counts as converged. The first round is left out because adPrev is still the
        // origin, and a surface point near it would end the search at once.
        if (i > 0 && Len(m) < dHalf) {
            pz->converged = 1;
            return 0;
        }
        std::copy(pz->s, pz->s + 3, adPrev);
        double du = 0.0, dv = 0.0;
        if (nfUVStep(D, pz->su, pz->sv, &du, &dv) != 0)
            return Fail(kName, 6, "err in nfUVStep()");
        du = Damp(du, &sU, &LU);
        dv = Damp(dv, &sV, &LV);
        pz->candU = Candidate(pz->u, du, ulo, uhi);
        pz->candV = Candidate(pz->v, dv, vlo, vhi);
        // u is tested before v, so a step that leaves past a corner is recorded under the u side.
        if (pz->candU < ulo)
            pz->side = 1;
        else if (pz->candU > uhi)
            pz->side = 2;
        else if (pz->candV < vlo)
            pz->side = 3;
        else if (pz->candV > vhi)
            pz->side = 4;
        // u and v are not moved, so the boundary search gets the last accepted parameters with the
        // tangents that belong to them.
        if (pz->side != 0) {
            pz->boundary = 1;
            return 0;
        }
        pz->u = pz->candU, pz->v = pz->candV;
    }
    return 0;
}

template <class Srf, class Boundary>
int PchPrp(const char* acName, const char* acBoundaryErr, Boundary boundary, Srf* pzSrf, const double adP[3],
           int32_t ku, int32_t kv, double dU0, double dV0, double adS[3], double* pdU, double* pdV, double* pdDist,
           int32_t* piSide)
{
    if (pzSrf == nullptr || adP == nullptr)
        return Fail(acName, 1, "illegal inputs ( srfp == NULL )");
    const double dPrm = zbGetPrmTol();
    // The last knot has index order + point count - 1; it must be 1 and the first 0, within the
    // parameter tolerance.
    if (std::fabs(pzSrf->uknot[0]) > dPrm || std::fabs(pzSrf->uknot[pzSrf->uord + pzSrf->ucpnt - 1] - 1.0) > dPrm)
        return Fail(acName, 2, "surface not normalized");
    if (std::fabs(pzSrf->vknot[0]) > dPrm || std::fabs(pzSrf->vknot[pzSrf->vord + pzSrf->vcpnt - 1] - 1.0) > dPrm)
        return Fail(acName, 3, "surface not normalized");
    // Spans are read at ku, ku + 1: keep both inside the knot vectors.
    if (ku < 0 || ku > pzSrf->ucpnt + pzSrf->uord - 2 || kv < 0 || kv > pzSrf->vcpnt + pzSrf->vord - 2)
        return Fail(acName, 1, "illegal inputs ( srfp == NULL )");
    // Results are gathered in locals and copied out at the end, so a failure leaves the caller's
    // outputs untouched.
    double u0 = dU0, v0 = dV0, adOut[3] = {0, 0, 0}, u = 0, v = 0, d = 0;
    int32_t iSide = 0;
    bool bDone = false;
    for (int iAttempt = 0; iAttempt < 2 && !bDone; ++iAttempt) {
        FootState z;
        if (st_SearchNearestPointAsFootOfParpendicular(pzSrf, adP, ku, kv, u0, v0, &z) != 0)
            return Fail(acName, 6, "err in st_SearchNearestPointAsFootOfParpendicular()");
        if (z.converged != 0) {
            std::copy(z.s, z.s + 3, adOut);
            u = z.u, v = z.v, d = z.dist, iSide = 0;
            bDone = true;
        } else if (z.boundary != 0) {
            u = z.u, v = z.v, iSide = z.side;
            if (boundary(pzSrf, adP, ku, kv, z.candU, z.candV, z.su, z.sv, adOut, &u, &v, &d, &iSide) != 0)
                return Fail(acName, 22, acBoundaryErr);
            bDone = true;
        } else if (iAttempt == 0) {
            // Replaces u0, v0 as the start of the second attempt. A patch with an empty span is
            // refused there, so this path ends with 51 and not 7.
            double dSample = 0.0;
            if (nfPchStPt(pzSrf, adP, ku, kv, &u0, &v0, &dSample) != 0)
                return Fail(acName, 51, "err in nfStatPt()");
        }
    }
    if (!bDone)
        return Fail(acName, 7, "can not converted ??");
    if (adS != nullptr)
        std::copy(adOut, adOut + 3, adS);
    if (pdU != nullptr)
        *pdU = u;
    if (pdV != nullptr)
        *pdV = v;
    if (pdDist != nullptr)
        *pdDist = d;
    if (piSide != nullptr)
        *piSide = iSide;
    return 0;
}

} // namespace

extern "C" {

int nfSfPchPrp(NF_SURFACE* pzSrf, const double adP[3], int32_t ku, int32_t kv, double dU0, double dV0, double adS[3],
               double* pdU, double* pdV, double* pdDist, int32_t* piSide)
{
    return PchPrp("nfSfPchPrp", "err in st_SearchNearestPointOnBoundaryCurve()", st_SearchNearestPointOnBoundaryCurve,
                  pzSrf, adP, ku, kv, dU0, dV0, adS, pdU, pdV, pdDist, piSide);
}

int nfcSfPchPrp(const NF_SURFACE* pzSrf, const double adP[3], int32_t ku, int32_t kv, double dU0, double dV0,
                double adS[3], double* pdU, double* pdV, double* pdDist, int32_t* piSide)
{
    return PchPrp("nfcSfPchPrp", "err in stc_SearchNearestPointOnBoundaryCurve()",
                  stc_SearchNearestPointOnBoundaryCurve, pzSrf, adP, ku, kv, dU0, dV0, adS, pdU, pdV, pdDist, piSide);
}

int nfPchStPt(const NF_SURFACE* pzSrf, const double adP[3], int32_t ku, int32_t kv, double* pdU, double* pdV,
              double* pdDist)
{
    constexpr const char* kName = "nfPchStPt";
    if (pzSrf == nullptr || adP == nullptr || pdU == nullptr || pdV == nullptr || pdDist == nullptr)
        return Fail(kName, 2, "illegal inputs ( srfp == NULL )");
    // ku + 1 must still be a knot index: two control points of order 2 have knots 0 to 3, so ku
    // may be 0 to 2.
    if (ku < 0 || ku > pzSrf->ucpnt + pzSrf->uord - 2)
        return Fail(kName, 3, "illegal segment request");
    if (kv < 0 || kv > pzSrf->vcpnt + pzSrf->vord - 2)
        return Fail(kName, 4, "illegal segment request");
    const double du = pzSrf->uknot[ku + 1] - pzSrf->uknot[ku], dv = pzSrf->vknot[kv + 1] - pzSrf->vknot[kv];
    const double dPrm = zbGetPrmTol();
    // The repeated end knots pass the index check but bound no area, as span 0 of knots 0 0 1 1.
    if (std::fabs(du) < dPrm || std::fabs(dv) < dPrm)
        return Fail(kName, 8, "patch degenerated");
    double adU[3], adV[3];
    for (int a = 0; a < 3; ++a) {
        // A span from 0 to 0.5 is sampled at 0.125, 0.25 and 0.375, so no sample falls on a patch
        // side.
        adU[a] = pzSrf->uknot[ku] + (a + 1) * du / 4.0;
        adV[a] = pzSrf->vknot[kv] + (a + 1) * dv / 4.0;
    }
    const double adPair[2] = {zbGetPntTol(), zbGetUflTol()};
    int32_t iu = -1, iv = -1;
    // The middle sample picks the patch index, as it lies clear of the knots. Without plsurf both
    // indices stay -1.
    if (pzSrf->plsurf != nullptr && (nfGetPatchIndexFromParam(adPair, 0, pzSrf->plsurf, adU[1], &iu) != 0 ||
                                     nfGetPatchIndexFromParam(adPair, 1, pzSrf->plsurf, adV[1], &iv) != 0))
        return Fail(kName, 9, "unknown error");
    double adPts[9 * 4];
    if (nfGenerateSamplePointInPatch2(adPair, pzSrf, 1, iu, 3, adU, iv, 3, adV, adPts) != 0)
        return Fail(kName, 10, "err in nfGenerateSamplePointInPatch2()");
    double dBest = 1e6, uBest = 0.0, vBest = 0.0;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            // Four homogeneous values per sample, u index outer: a = 1, b = 2 starts at 20.
            const double* q = adPts + 4 * (3 * a + b);
            if (std::fabs(q[3]) < adPair[1])
                return Fail(kName, 11, "zero weight");
            const double d[3] = {adP[0] - q[0] / q[3], adP[1] - q[1] / q[3], adP[2] - q[2] / q[3]};
            const double dd = Len(d);
            if (dd < dBest)
                dBest = dd, uBest = adU[a], vBest = adV[b];
        }
    *pdU = uBest, *pdV = vBest, *pdDist = dBest;
    return 0;
}

} // extern "C"
