/*
 * Builds the straight parameter line of a curve along a surface edge, and maps unit-square
 * parameter curves onto a surface's knot ranges. For the line, the edge is extracted as a curve
 * and points of the given curve are projected onto it; the feet give the varying parameter, while
 * the boundary number fixes the other one. An open edge needs just the two ends, a closed one also
 * two inner points to tell the direction. The two entry points share no state; both clear their
 * result first and hand a new curve to the caller on success.
 */
#include "nurbs/uv/uvUVEdg2.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_record_checks.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kEdg = "uvUVEdg2";
const char* const kInv = "uvInvCTP";
// End control points farther than this many fitting tolerances from the
// edge do not lie on it.
const double kOnEdge = 20.0;

int Push(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// Cartesian control point i; false when its weight is below dUfl.
bool Cartesian(const NW_CURVE* pz, int32_t i, double dUfl, double adP[3])
{
    // The point is read in weighted form and divided out: (1, 1, 0) with weight 0.5 gives (2, 2,
    // 0). A non-rational 2D curve counts as weight 1, whatever the fourth value read.
    double adQ[4];
    nwGetXYZW(pz, i, adQ);
    const double w = pz->ratflg == 0 && pz->dim == 2 ? 1.0 : adQ[3];
    if (std::fabs(w) < dUfl)
        return false;
    for (int k = 0; k < 3; ++k)
        adP[k] = adQ[k] / w;
    return true;
}

} // namespace

extern "C" int uvUVEdg2(NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t iBnd, NW_CURVE** ppzLine,
                        double* pdDev)
{
    // Cleared before the checks, so every failure below leaves a null line and a zero deviation.
    if (ppzLine != nullptr)
        *ppzLine = nullptr;
    if (pdDev != nullptr)
        *pdDev = 0.0;
    if (!nfIsSoundRecord(pzSurface))
        return Push(kEdg, 1, "No input base surface ??");
    if (!nwIsSoundRecord(pzCurve) || ppzLine == nullptr || pdDev == nullptr)
        return Push(kEdg, 2, "No input curve on surface ?");
    if (iBnd < 1 || iBnd > 4)
        return Push(kEdg, 3, "boundary flag not 1,2,3,4.");

    // A private copy of the edge: the surface keeps nothing of this call.
    na::CurveHolder zEdge;
    int iDegenerate = 0;
    if (nfcEdgeCv(pzSurface, iBnd, zEdge.Out(), &iDegenerate) != 0 || zEdge.Get() == nullptr)
        return Push(kEdg, 4, "err in nf_edgecv().");
    // An edge shrunk to a point gives no distinct parameters to project onto.
    if (iDegenerate != 0)
        return Push(kEdg, 21, "given edge is degenerated!.");
    const NW_CURVE* pzB = zEdge.Get();
    const double dUfl = zbGetUflTol(), dFit = zbGetFitTol();
    double adB0[3], adB1[3];
    if (!Cartesian(pzB, 0, dUfl, adB0))
        return Push(kEdg, 31, "zero weight.");
    if (!Cartesian(pzB, pzB->ncpnt - 1, dUfl, adB1))
        return Push(kEdg, 32, "zero weight.");
    const double dEnds = std::sqrt((adB0[0] - adB1[0]) * (adB0[0] - adB1[0]) +
                                   (adB0[1] - adB1[1]) * (adB0[1] - adB1[1]) +
                                   (adB0[2] - adB1[2]) * (adB0[2] - adB1[2]));
    const bool bClosed = dEnds < dFit;

    // First and last entries of the whole knot vector: with 4 control points of order 4 the last
    // index is 7.
    const double D = pzCurve->knot[0], E = pzCurve->knot[pzCurve->ncpnt + pzCurve->mord - 1];
    double a = 0.0, b = 0.0, dDev = 0.0;
    if (!bClosed) {
        for (int iEnd = 0; iEnd < 2; ++iEnd) {
            double adP[3], adFoot[3], dT = 0.0, dDist = 0.0;
            int iFlag = 0;
            if (!Cartesian(pzCurve, iEnd == 0 ? 0 : pzCurve->ncpnt - 1, dUfl, adP))
                return Push(kEdg, iEnd == 0 ? 5 : 8, "zero weight.");
            if (nwCvPrp0(pzB, adP, adFoot, &dT, &dDist, &iFlag) != 0)
                return Push(kEdg, iEnd == 0 ? 6 : 9, "err in nf_cvprp0().");
            // With a fitting tolerance of 1e-5, an end up to 2e-4 off the edge is accepted and
            // reported through dDev; one 2.1e-4 off is refused.
            if (dDist > kOnEdge * dFit)
                return Push(kEdg, iEnd == 0 ? 7 : 10, "end point not on surface.");
            (iEnd == 0 ? a : b) = dT;
            dDev = std::max(dDev, dDist);
        }
    } else {
        // On a closed edge the feet of two inner points give the direction;
        // an end whose foot falls on the edge's own ends takes that end of
        // the edge's range.
        const double dB0 = nwRangeStart(pzB), dB1 = nwRangeEnd(pzB);
        // Inner points first, then the ends. A knot range of 5 to 7 gives 5.6, 6.4, 5 and 7.
        const double at[4] = {D + 0.3 * (E - D), D + 0.7 * (E - D), D, E};
        // Codes for the same four points, so a failure tells which point and which step: the start
        // gives 37 for evaluation and 38 for projection.
        const int aiEval[4] = {33, 35, 37, 39}, aiPrp[4] = {34, 36, 38, 40};
        double adT[4];
        int aiEnd[4];
        for (int k = 0; k < 4; ++k) {
            double adP[3], adFoot[3], dDist = 0.0;
            if (nwCvVect(pzCurve, at[k], 0, adP, nullptr) != 0)
                return Push(kEdg, aiEval[k], "err in nf_cvvect().");
            if (nwCvPrp0(pzB, adP, adFoot, &adT[k], &dDist, &aiEnd[k]) != 0)
                return Push(kEdg, aiPrp[k], "err in nf_cvprp0().");
        }
        const double g = adT[0], h = adT[1];
        a = adT[2], b = adT[3];
        if (h > g) {
            // On a closed edge the seam point has two parameters, and the projection may return
            // either. With an edge range of 0 to 1, g = 0.1, h = 0.2 and a start foot of 1 at the
            // seam, a becomes 0, which fits the rising direction.
            if (aiEnd[2] != 0)
                a = dB0;
            if (aiEnd[3] != 0)
                b = dB1;
            // The feet must rise in the order a, g, h, b. A curve running across the seam, with
            // feet 0.8, 0.9, 0.1 and 0.2, lands in the other branch and is refused there with 42.
            if (a >= g || h >= b)
                return Push(kEdg, 41, "given curve twisted ??");
        } else {
            // For a falling direction the ends swap: a start at the seam takes the upper end of
            // the range, a finish there the lower.
            if (aiEnd[2] != 0)
                a = dB1;
            if (aiEnd[3] != 0)
                b = dB0;
            if (b >= h || g >= a)
                return Push(kEdg, 42, "given curve twisted ??");
        }
    }

    const double uf = pzSurface->uknot[0], ul = pzSurface->uknot[pzSurface->ucpnt + pzSurface->uord - 1];
    const double vf = pzSurface->vknot[0], vl = pzSurface->vknot[pzSurface->vcpnt + pzSurface->vord - 1];
    double adUv[4];
    // Two (u, v) pairs. Boundaries 1 and 2 hold u fixed and take a and b as v; 3 and 4 hold v
    // fixed and take them as u.
    switch (iBnd) {
    case 1: adUv[0] = uf, adUv[1] = a, adUv[2] = uf, adUv[3] = b; break;
    case 2: adUv[0] = ul, adUv[1] = a, adUv[2] = ul, adUv[3] = b; break;
    case 3: adUv[0] = a, adUv[1] = vf, adUv[2] = b, adUv[3] = vf; break;
    default: adUv[0] = a, adUv[1] = vl, adUv[2] = b, adUv[3] = vl; break;
    }
    NW_CURVE* pzLine = nullptr;
    // Order 2, two points, dimension 2, not rational: four coordinates and four knots, which the
    // copies below fill exactly.
    if (nwAlcNbs2(2, 2, 2, 0, &pzLine) != 0 || pzLine == nullptr)
        return Push(kEdg, 11, "err in nwAlcNbs2().");
    // A fresh record: filling it notifies nobody.
    std::copy(adUv, adUv + 4, pzLine->cpnt);
    // Double end knots clamp the line, so it starts at a and ends at b over the same range as the
    // 3D curve.
    pzLine->knot[0] = pzLine->knot[1] = D;
    pzLine->knot[2] = pzLine->knot[3] = E;
    *ppzLine = pzLine;
    *pdDev = dDev > dFit ? dDev : 0.0;
    return 0;
}

extern "C" int uvInvCTP(const NF_SURFACE* pzSurface, const NW_CURVE* pzUv, NW_CURVE** ppzMapped)
{
    if (ppzMapped != nullptr)
        *ppzMapped = nullptr;
    if (!nfIsSoundRecord(pzSurface))
        return Push(kInv, 1, "illegal inputs ( srfp == NULL ).");
    if (!nwIsSoundRecord(pzUv) || ppzMapped == nullptr)
        return Push(kInv, 2, "illegal inputs ( uvcrvp == NULL).");
    NW_CURVE* pz = nullptr;
    // Same order, count, dimension and rational flag as the input, so control points map one to
    // one and the knots can be copied unchanged.
    if (nwAlcNbs2(pzUv->mord, pzUv->ncpnt, pzUv->dim, pzUv->ratflg, &pz) != 0 || pz == nullptr)
        return Push(kInv, 3, "err in nwAlcNbs2().");
    const double u0 = pzSurface->uknot[0], u1 = pzSurface->uknot[pzSurface->ucpnt + pzSurface->uord - 1];
    const double v0 = pzSurface->vknot[0], v1 = pzSurface->vknot[pzSurface->vcpnt + pzSurface->vord - 1];
    for (int32_t i = 0; i < pzUv->ncpnt; ++i) {
        double adQ[4];
        nwGetXYZW(pzUv, i, adQ);
        // The map is affine: map the Cartesian point, then weight it again.
        const double w = pzUv->ratflg != 0 && adQ[3] != 0.0 ? adQ[3] : 1.0;
        // For a range of 2 to 4, a weighted 0.125 with weight 0.5 is the point 0.25; it maps to
        // 2.5 and is stored as 1.25. Adding u0 to the weighted value directly would shift the
        // point wrongly. A zero weight is divided as 1 but written back as zero.
        const double adOut[4] = {(u0 + adQ[0] / w * (u1 - u0)) * w, (v0 + adQ[1] / w * (v1 - v0)) * w, 0.0,
                                 pzUv->ratflg != 0 ? adQ[3] : 1.0};
        nwStXYZW(pz, i, adOut);
    }
    std::copy(pzUv->knot, pzUv->knot + pzUv->mord + pzUv->ncpnt, pz->knot);
    *ppzMapped = pz;
    return 0;
}
