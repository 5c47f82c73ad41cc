// Where two curves of the second-generation intersection meet.
#include "vuq_intersect/surface_surface/KitSsi2Util.h"

#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_geometry/check/gm_ItNbNb.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"

#include "vecmath/hx_box.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vuq {

namespace {

using Pair = std::array<double, 2>;

// Number of pairs the first search has room for. It is also the least capacity for which a second
// search is worth running.
const int c_nFirstCapacity = 50;

// Room for every pair the span boxes can give: (spans of curve 1) x (spans
// of curve 2), clamped so that the buffer's size stays an int. 0 when it
// cannot be computed.
int st_CalcMaxIntPointNum(const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2)
{
    int nMax = 0;
    KXU_GUARD_CLEAR("st_CalcMaxIntPointNum", "", [&] {
        // A curve of order 4 with 7 control points has 7 - 4 + 1 = 4 spans. Two such curves give 4
        // x 4 = 16 pairs. The product is formed in 64 bits, so it cannot overflow before it is
        // clamped.
        const int64_t nSpan1 = static_cast<int64_t>(pzCurve1->ncpnt) - pzCurve1->mord + 1;
        const int64_t nSpan2 = static_cast<int64_t>(pzCurve2->ncpnt) - pzCurve2->mord + 1;
        KXU_ASSERT(nSpan1 > 0 && nSpan2 > 0);
        nMax = static_cast<int>(std::min<int64_t>(nSpan1 * nSpan2, INT_MAX / 2));
    });
    return nMax;
}

// Drops the pairs inside stretches where the curves coincide: an inner pair
// goes when the intervals on both of its sides are duplicates. 0, or 99.
int st_RemoveIntPntBetweenDuplicatePartOfCurve(const double adTol[3], double dTol, NW_CURVE* pzCurve1,
                                               NW_CURVE* pzCurve2, std::vector<Pair>* pvPair)
{
    // Needs at least one pair, because v.size() - 1 would wrap around on an empty list. Interval k
    // lies between the neighbours k and k + 1 of the list, so the order of the pairs matters.
    static const char* const acName = "st_RemoveIntPntBetweenDuplicatePartOfCurve";
    return KXU_GUARD_RC(acName, 99, [&] {
        const std::vector<Pair>& v = *pvPair;
        const ZB_TOL zTol = st_ZbTol(adTol);
        std::vector<bool> vbDuplicate(v.size() - 1, false);
        for (size_t k = 0; k + 1 < v.size(); ++k) {
            na::CurveHolder zPiece1, zPiece2;
            // The smaller parameter goes first, since from one pair to the next the parameter may
            // fall on either curve, for example on curve 2 when the curves run in opposite
            // directions.
            const int iRc1 = nwTrmNbs(&zTol, std::min(v[k][0], v[k + 1][0]), std::max(v[k][0], v[k + 1][0]),
                                      pzCurve1, zPiece1.Out());
            const int iRc2 = iRc1 != 0 ? 0
                                       : nwTrmNbs(&zTol, std::min(v[k][1], v[k + 1][1]),
                                                  std::max(v[k][1], v[k + 1][1]), pzCurve2, zPiece2.Out());
            if (iRc1 != 0 || iRc2 != 0 || zPiece1.Get() == nullptr || zPiece2.Get() == nullptr) {
                // An interval that cannot be trimmed is logged and keeps its false mark, so the
                // pairs at its two ends are kept.
                KxuErrorLog::ErrorClear(acName, iRc1 != 0 ? iRc1 : iRc2, "nwTrmNbs", __FILE__, __LINE__);
                continue;
            }
            int bDuplicate = 0;
            ST_KIT_SSI2_CALL(acName, "gm_CheckDuplicateNbs2",
                             gm_CheckDuplicateNbs2(adTol, dTol, zPiece1.Get(), zPiece2.Get(), &bDuplicate));
            vbDuplicate[k] = bDuplicate != 0;
        }
        std::vector<Pair> vKept;
        for (size_t k = 0; k < v.size(); ++k) {
            // With four pairs and intervals marked true, true, false, pair 1 goes because both of
            // its sides coincide. Pair 2 stays as the end of the coinciding stretch, and pairs 0
            // and 3 stay as the first and last.
            const bool bInner = k > 0 && k + 1 < v.size();
            if (!bInner || !(vbDuplicate[k - 1] && vbDuplicate[k]))
                vKept.push_back(v[k]);
        }
        *pvPair = std::move(vKept);
        return 0;
    });
}

} // namespace

// Filters by boxes, searches for pairs, refines each one, and falls back on the minimum distance
// when refinement rejects them all. The result is *pnPair pairs stored as t1, t2, t1, t2 and so
// on, in a buffer from ax_calloc that passes to the caller. No meeting is a success with count 0
// and a null buffer.
int IntersectCurveCurve(const double adTol[3], double dTolA, double dTolB, NW_CURVE* pzCurve1, NW_CURVE* pzCurve2,
                        int* pnPair, double** ppdPair)
{
    static const char* const acName = "IntersectCurveCurve";
    // Both outputs are reset before the guarded part, so they are defined on every way out,
    // failures included.
    if (pnPair != nullptr)
        *pnPair = 0;
    if (ppdPair != nullptr)
        *ppdPair = nullptr;
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(adTol != nullptr && pzCurve1 != nullptr && pzCurve2 != nullptr);
        const ZB_TOL zTol = st_ZbTol(adTol);
        // Each row holds two corners of three coordinates, back to back, which is the form
        // hxBoxInt takes.
        double aadBox[2][6];
        ST_KIT_SSI2_CALL(acName, "nwBoxNbs2", nwBoxNbs2(&zTol, pzCurve1, 3, &aadBox[0][0], &aadBox[0][3]));
        ST_KIT_SSI2_CALL(acName, "nwBoxNbs2", nwBoxNbs2(&zTol, pzCurve2, 3, &aadBox[1][0], &aadBox[1][3]));
        // Curves whose boxes are further apart than dTolB cannot meet, which spares the searches
        // below.
        if (hxBoxInt(dTolB, aadBox[0], aadBox[1]) == 0)
            return 0;

        // Both directions are tried because the relation is one-sided: a short curve can lie on a
        // long one while the long one does not lie on the short one.
        int bOverlap = 0;
        ST_KIT_SSI2_CALL(acName, "gm_CheckOnNbs", gm_CheckOnNbs(adTol, dTolB, pzCurve1, pzCurve2, &bOverlap));
        if (bOverlap == 0)
            ST_KIT_SSI2_CALL(acName, "gm_CheckOnNbs", gm_CheckOnNbs(adTol, dTolB, pzCurve2, pzCurve1, &bOverlap));

        // One curve on the other: a single answer is enough; the same
        // attempt again would give the same.
        std::vector<Pair> vBest;
        // The second attempt is only for the case without overlap, with room for the largest
        // number of pairs. If that number is below 50, as with the 16 pairs of two four-span
        // curves, the first buffer was already large enough.
        int nCapacity = bOverlap != 0 ? 1 : c_nFirstCapacity;
        for (int iAttempt = 0; iAttempt < 2; ++iAttempt) {
            if (iAttempt == 1) {
                if (bOverlap != 0)
                    break;
                nCapacity = st_CalcMaxIntPointNum(pzCurve1, pzCurve2);
                if (nCapacity < c_nFirstCapacity)
                    break;
            }
            void* pvBuffer = nullptr;
            ST_KIT_SSI2_CALL(acName, "ax_calloc",
                             ax_calloc(static_cast<size_t>(nCapacity), 2 * sizeof(double), &pvBuffer));
            // Frees the buffer at the end of each attempt, and also when a call below leaves by an
            // exception.
            struct Buffer {
                void* pv;
                ~Buffer() { ax_free(&pv); }
            } zBuffer{pvBuffer};
            const double* adPair = static_cast<const double*>(pvBuffer);
            // Holds the capacity on entry and the number of pairs found on return.
            int n = nCapacity;
            const int iRc = gm_ItNbNb3(adTol, dTolA, dTolB, -1.0, 0.9, pzCurve1, pzCurve2, &n,
                                       static_cast<double*>(pvBuffer));
            if (iRc > 0)
                st_RaiseCall(acName, iRc, "gm_ItNbNb", __FILE__, __LINE__);
            // A negative code is not treated as fatal: the error stack is cleared, the pairs
            // delivered so far are used, and the loop may try again with more room.
            if (iRc < 0)
                erClear();
            // The returned count is limited to the buffer, so the copy below cannot read past its
            // end.
            n = std::max(0, std::min(n, nCapacity));
            // The second attempt replaces the first only if it found more pairs.
            if (static_cast<size_t>(n) > vBest.size()) {
                vBest.clear();
                for (int k = 0; k < n; ++k)
                    vBest.push_back({adPair[2 * k], adPair[2 * k + 1]});
            }
            // A zero code means the search completed, so more room would bring nothing.
            if (iRc == 0)
                break;
        }

        // Each pair refined by the closest-point search from its midpoint.
        std::vector<Pair> vKept;
        for (const Pair& zPair : vBest) {
            double adP1[3], adP2[3];
            ST_KIT_SSI2_CALL(acName, "ax_gtptvc", ax_gtptvc(adTol, 0, zPair[0], pzCurve1, adP1, nullptr, nullptr));
            ST_KIT_SSI2_CALL(acName, "ax_gtptvc", ax_gtptvc(adTol, 0, zPair[1], pzCurve2, adP2, nullptr, nullptr));
            const double adMid[3] = {0.5 * (adP1[0] + adP2[0]), 0.5 * (adP1[1] + adP2[1]), 0.5 * (adP1[2] + adP2[2])};
            IT_CC_RESULT zResult;
            itInitCCResult(&zResult);
            // Starting at dTolB makes a failed refinement fail the strict comparison below, which
            // leaves the decision to the gap of the unrefined pair.
            double dDist = dTolB;
            const int iRc = itCrvCr2(&zTol, adMid, pzCurve1, pzCurve2, &zResult);
            if (iRc != 0)
                KxuErrorLog::ErrorClear(acName, iRc, "itCrvCr2", __FILE__, __LINE__);
            else
                dDist = zResult.dist;
            // Distance between the two curve points of the unrefined pair. With dTolB = 0.01, a
            // refined distance of 0.02 and a gap of 0.005 keep the pair as the search gave it.
            const double dGap = std::sqrt((adP1[0] - adP2[0]) * (adP1[0] - adP2[0]) +
                                          (adP1[1] - adP2[1]) * (adP1[1] - adP2[1]) +
                                          (adP1[2] - adP2[2]) * (adP1[2] - adP2[2]));
            if (dDist < dTolB)
                vKept.push_back({zResult.t1, zResult.t2});
            else if (dGap < dTolB)
                vKept.push_back(zPair);
        }
        // The search reported pairs but none passed the tolerance. The closest approach of the
        // whole curves then decides, and it adds at most one pair. When the search found nothing
        // at all, this step is not run.
        if (!vBest.empty() && vKept.empty()) {
            double dDist = 0.0, t1 = 0.0, t2 = 0.0;
            ST_KIT_SSI2_CALL(acName, "gm_CalcDistBetweenTwoNbc3",
                             gm_CalcDistBetweenTwoNbc3(adTol, dTolB, 0, pzCurve1, pzCurve2, GM_DIST_MINIMUM, &dDist,
                                                       &t1, &t2, nullptr));
            if (dDist < dTolB)
                vKept.push_back({t1, t2});
        }
        // Only inner pairs can be dropped, so there must be at least three. The condition also
        // keeps the empty list away from the function.
        if (vKept.size() > 2)
            ST_KIT_SSI2_CALL(acName, "st_RemoveIntPntBetweenDuplicatePartOfCurve",
                             st_RemoveIntPntBetweenDuplicatePartOfCurve(adTol, dTolB, pzCurve1, pzCurve2, &vKept));

        if (!vKept.empty() && ppdPair != nullptr) {
            void* pvOut = nullptr;
            ST_KIT_SSI2_CALL(acName, "ax_calloc", ax_calloc(vKept.size(), 2 * sizeof(double), &pvOut));
            double* adOut = static_cast<double*>(pvOut);
            for (size_t k = 0; k < vKept.size(); ++k) {
                adOut[2 * k] = vKept[k][0];
                adOut[2 * k + 1] = vKept[k][1];
            }
            *ppdPair = adOut;
        }
        // The count is set even when the caller passed no place for the pairs.
        if (pnPair != nullptr)
            *pnPair = static_cast<int>(vKept.size());
        return 0;
    });
}

} // namespace vuq
