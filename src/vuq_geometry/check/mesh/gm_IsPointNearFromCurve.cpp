/*
 * Samples a curve once and then answers whether points lie near it from those samples. The caller
 * keeps the sampled arrays and passes them back with each query; they must belong to the same
 * curve and include first derivatives, so level 2 or higher. A query walks the samples in order,
 * ends at the first one within tolerance, and runs an exact projection only on intervals where the
 * foot of the perpendicular may lie. The version for several curves looks up each curve's samples
 * by pointer and repeats the single query until one curve is near.
 */
#include "vuq_geometry/check/mesh/gm_IsPointNearFromCurve.h"

#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nw/nw_eval.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Owns one array until it is handed out, so that each early return below releases what was
// allocated so far.
struct DoubleArray {
    double* p = nullptr;
    ~DoubleArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

} // namespace

int gm_GenerateSamplePointForCurve(NW_CURVE* pzCurve, int iLevel, int* pnCount, double** ppdParams,
                                   double** ppdPoints, double** ppdFirst, double** ppdSecond)
{
    const char* const acName = "gm_GenerateSamplePointForCurve";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Outputs are cleared before any check, so a refused call leaves null pointers and a zero
        // count instead of stale values.
        for (double** pp : {ppdParams, ppdPoints, ppdFirst, ppdSecond})
            if (pp != nullptr)
                *pp = nullptr;
        if (pnCount != nullptr)
            *pnCount = 0;
        if (pzCurve == nullptr || pnCount == nullptr || ppdParams == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        if (iLevel < 0 || iLevel > 3)
            return ax_Fail(acName, 3, "invalid input");
        // The levels are cumulative: level 2, for example, needs both the point and the first
        // derivative array.
        if ((iLevel >= 1 && ppdPoints == nullptr) || (iLevel >= 2 && ppdFirst == nullptr) ||
            (iLevel >= 3 && ppdSecond == nullptr))
            return ax_Fail(acName, 2, "null pointer");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 4, "ax_GetTol");
        int k = 0, bRational = 0;
        if (ac_GetNbcOrder(pzCurve, &k) != 0)
            return ax_Fail(acName, 11, "ac_GetNbcOrder");
        if (ac_GetNbcRational(pzCurve, &bRational) != 0)
            return ax_Fail(acName, 12, "ac_GetNbcRational");
        int n = 0;
        DoubleArray zT, az[3];
        // The order sets the number of steps per span, doubled for a rational curve: a plain line
        // of order 2 with one span gets 2 steps and so 3 samples.
        if (gm_SamplePointsOnCurve(adTol[1], pzCurve, bRational == 1 ? 2 * k : k, &n, &zT.p) != 0)
            return ax_Fail(acName, 13, "gm_SamplePointsOnCurve");
        if (iLevel > 0) {
            // Slot 0 holds points, 1 first and 2 second derivatives, each as x, y, z triples. The
            // slot number also picks the error code, 21 to 23.
            for (int a = 0; a < iLevel; ++a)
                if (ax_calloc(3 * static_cast<size_t>(n), sizeof(double), reinterpret_cast<void**>(&az[a].p)) != 0)
                    return ax_Fail(acName, 21 + a, "ax_calloc");
            if (ac_PrepareNbcPolynomial(pzCurve) != 0)
                return ax_Fail(acName, 24, "ac_PrepareNbcPolynomial");
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            for (int i = 0; i < n; ++i) {
                double adD1[3], adD2[3];
                // Level 1 asks for derivative order 0, the point alone. The point goes straight
                // into its array, while derivatives pass through locals because their arrays stay
                // null below levels 2 and 3.
                if (nwCvDiff(&zTol, iLevel - 1, zT.p[i], pzCurve, az[0].p + 3 * i, adD1, adD2) != 0)
                    return ax_Fail(acName, 31, "nwCvDiff");
                if (iLevel >= 2)
                    std::copy(adD1, adD1 + 3, az[1].p + 3 * i);
                if (iLevel >= 3)
                    std::copy(adD2, adD2 + 3, az[2].p + 3 * i);
            }
        }
        double** aapp[3] = {ppdPoints, ppdFirst, ppdSecond};
        // Ownership moves only now, after the last step that can fail. The caller's pointers were
        // nulled on entry, so each swap leaves null in the holder and its destructor does not free
        // the array just handed out.
        for (int a = 0; a < iLevel; ++a)
            std::swap(*aapp[a], az[a].p);
        std::swap(*ppdParams, zT.p);
        *pnCount = n;
        return 0;
    });
}

// The result is the first sample or foot found within dTol, which need not be the nearest on the
// whole curve. Without a hit, the distance covers searched feet only: for a line from x = 0 to 10
// and a point at x = 12, no interval is searched and the distance stays infinite.
int gm_IsPointNearFromCurve(const double adTol[3], double dTol, const double adPoint[3], NW_CURVE* pzCurve, int nCount,
                            const double* pdParams, const double* pdPoints, const double* pdTangents,
                            const void* /*pReserved*/, int* pbNear, double adFoot[3], double* pdDistance)
{
    const char* const acName = "gm_IsPointNearFromCurve";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || adPoint == nullptr || pzCurve == nullptr || pdParams == nullptr ||
            pdPoints == nullptr || pdTangents == nullptr || pbNear == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbNear = 0;
        double dBest = std::numeric_limits<double>::infinity();
        double adBest[3] = {0, 0, 0};
        // Common exit for hits and misses; it writes the optional outputs from the best foot so
        // far.
        auto Out = [&]() {
            if (adFoot != nullptr)
                std::copy(adBest, adBest + 3, adFoot);
            if (pdDistance != nullptr)
                *pdDistance = dBest;
            return 0;
        };
        if (nCount < 1)
            return Out();
        const double z = adTol[1];
        auto Hit = [&](int i, double d) {
            *pbNear = 1;
            std::copy(pdPoints + 3 * i, pdPoints + 3 * i + 3, adBest);
            dBest = d;
            return Out();
        };
        double adD[3];
        // The first sample is tested before the loop, since each interval there needs a
        // predecessor. The comparison is strict: a distance equal to dTol is no hit.
        const double d0 = hx::Dist(adPoint, pdPoints);
        if (d0 < dTol)
            return Hit(0, d0);
        bool bDegenerate = false;
        double gPrev = 0.0;
        // Projects the vector from sample to point onto the tangent: positive means the foot lies
        // ahead, negative behind. It returns false, leaving *pg untouched, when the tangent or the
        // distance is below the underflow tolerance and the sign would mean nothing.
        auto Lean = [&](int i, double d, double* pg) {
            const double* T = pdTangents + 3 * i;
            if (std::sqrt(hx::Dot(T, T)) < z || d < z)
                return false;
            for (int k = 0; k < 3; ++k)
                adD[k] = adPoint[k] - pdPoints[3 * i + k];
            *pg = hx::Dot(adD, T);
            return true;
        };
        if (!Lean(0, d0, &gPrev))
            bDegenerate = true;
        const double adPair[2] = {adTol[0], adTol[1]};
        for (int i = 1; i < nCount; ++i) {
            const double d = hx::Dist(adPoint, pdPoints + 3 * i);
            if (d < dTol)
                return Hit(i, d);
            double g = 0.0;
            if (!Lean(i, d, &g))
                bDegenerate = true;
            // A sign change or a zero brackets a foot: on a line from 0 to 10 with tangent 10, a
            // point at x = 2.5 gives 25 at x = 0 and -25 at x = 5. Tangents that turn by a right
            // angle or more also force a search, because the signs at the two ends then say too
            // little about the curve between them.
            if (!bDegenerate && (g * gPrev <= 0.0 || hx::Dot(pdTangents + 3 * (i - 1), pdTangents + 3 * i) <= 0.0)) {
                int bNear = 0;
                double adF[3], t = 0.0, dS = 0.0;
                if (nwPrpSrch2(adPair, dTol, pzCurve, adPoint, pdParams[i - 1], pdParams[i], &bNear, adF, &t, &dS) !=
                    0) {
                    // A failed search only costs this interval; the walk goes on and the call can
                    // still return 0.
                    ax_Warn(acName, 0, "nwPrpSrch2");
                } else {
                    // Feet beyond the tolerance are kept too, so a miss can still report how far
                    // away the curve is.
                    if (dS < dBest) {
                        dBest = dS;
                        std::copy(adF, adF + 3, adBest);
                    }
                    if (bNear) {
                        *pbNear = 1;
                        return Out();
                    }
                }
            }
            gPrev = g;
        }
        return Out();
    });
}

int gm_IsPointNearFromCurve(const double adTol[3], double dTol, const double adPoint[3], NW_CURVE* pzCurve, int nCount,
                            const double* pdParams, const double* pdPoints, const double* pdTangents,
                            const void* pReserved, int* pbNear)
{
    return gm_IsPointNearFromCurve(adTol, dTol, adPoint, pzCurve, nCount, pdParams, pdPoints, pdTangents, pReserved,
                                   pbNear, nullptr, nullptr);
}

// The count, parameter, point and tangent arrays run parallel to apzSampled, not to apzCurves, so
// the curves asked for may be a subset in another order. With no curves to ask for, the answer is
// 0 and not near.
int gm_IsPointNearFromCurves(const double adTol[3], double dTol, const double adPoint[3], int nCurve,
                             NW_CURVE* const* apzCurves, int nSampled, NW_CURVE* const* apzSampled,
                             const int* pnCounts, const double* const* apdParams, const double* const* apdPoints,
                             const double* const* apdTangents, const void* const* apReserved, int* pbNear)
{
    const char* const acName = "gm_IsPointNearFromCurves";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || adPoint == nullptr || apzCurves == nullptr || apzSampled == nullptr ||
            pnCounts == nullptr || apdParams == nullptr || apdPoints == nullptr || apdTangents == nullptr ||
            pbNear == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbNear = 0;
        for (int c = 0; c < nCurve && !*pbNear; ++c) {
            // A negative count is taken as an empty list, which keeps the end pointer from falling
            // before the start.
            NW_CURVE* const* pEnd = apzSampled + std::max(nSampled, 0);
            NW_CURVE* const* pAt = std::find(apzSampled, pEnd, apzCurves[c]);
            // A curve without samples is reported only when the loop reaches it; an earlier curve
            // that is near ends the loop first.
            if (pAt == pEnd)
                return ax_Fail(acName, 2, "required curve is not found.");
            const int s = static_cast<int>(pAt - apzSampled);
            if (gm_IsPointNearFromCurve(adTol, dTol, adPoint, apzCurves[c], pnCounts[s], apdParams[s], apdPoints[s],
                                        apdTangents[s], apReserved != nullptr ? apReserved[s] : nullptr,
                                        pbNear) != 0)
                return ax_Fail(acName, 11, "gm_IsPointNearFromCurve");
        }
        return 0;
    });
}
