/*
 * Counts the knot spans of a 2D curve whose image on a surface is shorter than a given length. A
 * parameter goes through the curve to (u, v) and through the surface to a 3D point, and the chords
 * between such points are summed. Both entry points use this same measurement: one walks the
 * curve's spans with the caller's tolerances, the other measures one given interval with the
 * tolerances from ax_GetTol.
 */
#include "vuq_check/items/ax_CheckUvcShortSegment.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"

#include <cmath>

namespace {

const char* const NAME = "ax_CheckUvcShortSegment";

// Pieces of the polygon through one span's image.
const int ST_PIECES = 16;

int st_ImagePoint(const ZB_TOL& zTol, double t, const NW_CURVE* pz2D, const NF_SURFACE* pzSurface, double adP[3])
{
    double adUv[3] = {0, 0, 0};
    if (ap_GtPtVc(&zTol, 0, t, pz2D, adUv, nullptr, nullptr) != 0)
        return 3;
    if (nfGtPtVc(&zTol, 0, adUv[0], adUv[1], pzSurface, adP, nullptr, nullptr) != 0)
        return 3;
    return 0;
}

// The length of the polygon through the image of [a, b], stopped once it
// reaches dLength. 0; 3 an evaluation.
int st_SpanImageLength(const ZB_TOL& zTol, double a, double b, double dLength, const NW_CURVE* pz2D,
                       const NF_SURFACE* pzSurface, double* pdSum)
{
    *pdSum = 0.0;
    double adPrev[3];
    if (st_ImagePoint(zTol, a, pz2D, pzSurface, adPrev) != 0)
        return 3;
    // Stopping early keeps the callers' strict comparison right, since further chords can only
    // add. The sum is therefore the whole polygon only when it stays below dLength; with dLength 0
    // no chord is measured and nothing counts as short.
    for (int k = 1; k <= ST_PIECES && *pdSum < dLength; ++k) {
        double adP[3];
        // The last point is b itself, so rounding cannot carry it past the end of the interval.
        const double t = k == ST_PIECES ? b : a + (b - a) * k / ST_PIECES;
        if (st_ImagePoint(zTol, t, pz2D, pzSurface, adP) != 0)
            return 3;
        *pdSum += std::sqrt((adP[0] - adPrev[0]) * (adP[0] - adPrev[0]) + (adP[1] - adPrev[1]) * (adP[1] - adPrev[1]) +
                            (adP[2] - adPrev[2]) * (adP[2] - adPrev[2]));
        for (int j = 0; j < 3; ++j)
            adPrev[j] = adP[j];
    }
    return 0;
}

bool st_Is2DCurve(const NW_CURVE* pz2D)
{
    // An order of at least 1 and no fewer control points than the order keep the span loop's first
    // index from being negative and give it at least one interval.
    return pz2D->dim == 2 && pz2D->knot != nullptr && pz2D->mord >= 1 && pz2D->ncpnt >= pz2D->mord;
}

}  // namespace

int ax_CheckUvcShortSegment(const double adTol[3], double dLength, const NW_CURVE* pz2D, const NF_SURFACE* pzSurface,
                            int* pnShort)
{
    if (adTol == nullptr || pz2D == nullptr || pzSurface == nullptr || pnShort == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *pnShort = 0;
    if (!st_Is2DCurve(pz2D))
        return ax_Fail(NAME, 2, "not a 2D curve");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int i = pz2D->mord - 1; i < pz2D->ncpnt; ++i) {
        const double a = pz2D->knot[i];
        const double b = pz2D->knot[i + 1];
        // Repeated knots would otherwise measure zero and count as short. With order 3 and knots
        // 0, 0, 0, 0.5, 0.5, 1, 1, 1, i runs from 2 to 4 and i = 3 is skipped.
        if (b - a <= adTol[1])
            continue;
        double dSum = 0.0;
        if (st_SpanImageLength(zTol, a, b, dLength, pz2D, pzSurface, &dSum) != 0)
            return ax_Fail(NAME, 3, "ap_GtPtVc");
        if (dSum < dLength)
            ++*pnShort;
    }
    return 0;
}

// No parameter tolerance is applied to the interval here, so t0 equal to t1 has length zero and is
// short for a positive dLength.
int ax_CheckUvcShortSegmentFor1Seg(double dLength, const NW_CURVE* pz2D, const NF_SURFACE* pzSurface, double t0,
                                   double t1, int* pbShort)
{
    static const char* const acName = "ax_CheckUvcShortSegmentFor1Seg";
    if (pz2D == nullptr || pzSurface == nullptr || pbShort == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pbShort = 0;
    if (!st_Is2DCurve(pz2D))
        return ax_Fail(acName, 2, "not a 2D curve");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 4, "ax_GetTol");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dSum = 0.0;
    if (st_SpanImageLength(zTol, t0, t1, dLength, pz2D, pzSurface, &dSum) != 0)
        return ax_Fail(acName, 3, "ap_GtPtVc");
    *pbShort = dSum < dLength ? 1 : 0;
    return 0;
}
