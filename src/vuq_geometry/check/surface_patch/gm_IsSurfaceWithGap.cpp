/*
 * Finds the breaks of a NURBS surface in u and v across which the two patches do not meet.
 * Repeated knots give the candidate breaks per direction; along each break the facing control
 * points are compared one by one, and the first pair found apart triggers a comparison of the two
 * whole control-point curves, which decides. Results gather in vectors, u before v, and reach the
 * caller only after the requested arrays have been allocated, so an error leaves the output
 * pointers null and the count 0.
 */
#include "vuq_geometry/check/surface_patch/gm_IsSurfaceWithGap.h"

#include "vuq_geometry/check/surface_patch/st_PatchNet.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "gr_geometry/extension_vertex/gr_GetNbfCptCrv.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_topology/offset_intersection/ax_FindDupKnot.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <vector>

namespace {

// Whether the control-point curves of two columns (iDir 0) or rows (1)
// differ: the break is a gap unless they coincide.
int st_CheckGapPrecisely(const double adTol[3], double dGapTol, const NF_SURFACE* pzSurface, int iDir, int i1, int i2,
                         int* pbGap)
{
    const char* const acName = "st_CheckGapPrecisely";
    na::CurveHolder zA, zB;
    if (gr_GetNbfCptCrv(pzSurface, iDir == 0 ? 0 : 1, i1, zA.Out()) != 0)
        return ax_Fail(acName, 11, "gr_GetNbfCptCrv");
    if (gr_GetNbfCptCrv(pzSurface, iDir == 0 ? 0 : 1, i2, zB.Out()) != 0)
        return ax_Fail(acName, 12, "gr_GetNbfCptCrv");
    int bDup = 0;
    // The tolerance that found a single pair of control points apart is applied again here, now to
    // the curves as a whole.
    if (gm_CheckDuplicateNbs(adTol, dGapTol, zA.Get(), zB.Get(), &bDup) != 0)
        return ax_Fail(acName, 13, "gm_CheckDuplicateNbs");
    *pbGap = bDup ? 0 : 1;
    return 0;
}

} // namespace

int gm_IsSurfaceWithGap2(NF_SURFACE* pzSurface, double dGapTol, int* pnCount, int** ppiDirections, int** ppiPairs,
                         double** ppdDistances)
{
    const char* const acName = "gm_IsSurfaceWithGap2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        for (int** pp : {ppiDirections, ppiPairs})
            if (pp != nullptr)
                *pp = nullptr;
        if (ppdDistances != nullptr)
            *ppdDistances = nullptr;
        if (pnCount == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pnCount = 0;
        if (pzSurface == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        int32_t ak[2], an[2], anKnot[2];
        if (nfGetInt(pzSurface, &ak[0], &ak[1], &an[0], &an[1], &anKnot[0], &anKnot[1]) != 0)
            return ax_Fail(acName, 11, "nfGetInt");
        std::vector<double> avKnot[2] = {std::vector<double>(anKnot[0]), std::vector<double>(anKnot[1])};
        if (nfGetDbl(pzSurface, nullptr, avKnot[0].data(), avKnot[1].data()) != 0)
            return ax_Fail(acName, 14, "nfGetDbl");
        std::vector<int> avFirst[2], avLast[2], avFlag[2];
        int anRun[2] = {0, 0};
        for (int d = 0; d < 2; ++d) {
            // Each run takes at least ak[d] knots, so this length holds all of them.
            avFirst[d].assign(anKnot[d] / ak[d] + 1, 0);
            avLast[d].assign(anKnot[d] / ak[d] + 1, 0);
            // One flag per control point of the direction; the search clears it for points made
            // redundant by a run longer than the order. Order 2 with knots 0 0 1 1 1 2 2 2 gives 1
            // 1 0 1 1 0.
            avFlag[d].assign(an[d], 1);
            if (ax_FindDupKnot(adTol[1], ak[d], anKnot[d], avKnot[d].data(), &anRun[d], avFirst[d].data(),
                               avLast[d].data(), avFlag[d].data()) != 0)
                return ax_Fail(acName, 31 + d, "ck_FindDupKnot");
        }
        // Each break adds at most one entry below, so this is also the capacity needed for the
        // outputs.
        const int nBreak = anRun[0] + anRun[1];
        if (nBreak == 0)
            return 0;
        std::vector<int> vDir, vPair;
        std::vector<double> vDist;
        for (int d = 0; d < 2; ++d)
            for (int r = 0; r < anRun[d]; ++r) {
                // The indices on both sides of the break: order 4 with a run at knots 4 to 7 gives
                // 3 and 4. A run one longer than the order, such as knots 2 to 4 at order 2, gives
                // 1 and 3 and steps over the redundant point 2.
                const int a = avFirst[d][r] - 1, b = avLast[d][r] - ak[d] + 1;
                // Rows across a u break are indexed by v, and the other way round.
                for (int c = 0; c < an[1 - d]; ++c) {
                    // Redundant points of the other direction do not shape the surface, so a
                    // distance between them would prove nothing.
                    if (avFlag[1 - d][c] != 1)
                        continue;
                    double adA[3], adB[3];
                    // The break index is the u index for a u break and the v index for a v break,
                    // hence the swapped arguments.
                    if (!patchnet::Cpt(pzSurface, d == 0 ? a : c, d == 0 ? c : a, adA))
                        return ax_Fail(acName, d == 0 ? 41 : 51, "ac_GetNbfCptOrd");
                    if (!patchnet::Cpt(pzSurface, d == 0 ? b : c, d == 0 ? c : b, adB))
                        return ax_Fail(acName, d == 0 ? 42 : 52, "ac_GetNbfCptOrd");
                    const double dist = patchnet::Dist(adA, adB);
                    // The cheap point distance filters first; the curve comparison runs only for a
                    // break with a pair beyond the tolerance.
                    if (dist <= dGapTol)
                        continue;
                    int bGap = 0;
                    if (st_CheckGapPrecisely(adTol, dGapTol, pzSurface, d, a, b, &bGap) != 0)
                        return ax_Fail(acName, d == 0 ? 43 : 53, "st_CheckGapPrecisely");
                    if (bGap) {
                        vDir.push_back(d);
                        vPair.insert(vPair.end(), {a, b});
                        vDist.push_back(dist);
                    }
                    // The curve comparison covers the whole break, so further pairs could not
                    // change its answer, whether gap or not. The stored distance is therefore that
                    // of the first pair apart, not the largest.
                    break;
                }
            }
        int* piDir = nullptr;
        int* piPair = nullptr;
        double* pdDist = nullptr;
        // Covers a failure at either later allocation; pointers not yet filled are still null
        // then.
        auto FreeAll = [&]() {
            ax_free(reinterpret_cast<void**>(&piDir));
            ax_free(reinterpret_cast<void**>(&piPair));
            ax_free(reinterpret_cast<void**>(&pdDist));
        };
        if (ppiDirections != nullptr && ax_calloc(nBreak, sizeof(int), reinterpret_cast<void**>(&piDir)) != 0)
            return ax_Fail(acName, 33, "ax_calloc");
        if (ppiPairs != nullptr && ax_calloc(2 * nBreak, sizeof(int), reinterpret_cast<void**>(&piPair)) != 0) {
            FreeAll();
            return ax_Fail(acName, 34, "ax_calloc");
        }
        if (ppdDistances != nullptr && ax_calloc(nBreak, sizeof(double), reinterpret_cast<void**>(&pdDist)) != 0) {
            FreeAll();
            return ax_Fail(acName, 35, "ax_calloc");
        }
        if (piDir != nullptr)
            std::copy(vDir.begin(), vDir.end(), piDir);
        if (piPair != nullptr)
            std::copy(vPair.begin(), vPair.end(), piPair);
        if (pdDist != nullptr)
            std::copy(vDist.begin(), vDist.end(), pdDist);
        // From here on nothing can fail, so the caller gets all requested arrays together and owns
        // them.
        if (ppiDirections != nullptr)
            *ppiDirections = piDir;
        if (ppiPairs != nullptr)
            *ppiPairs = piPair;
        if (ppdDistances != nullptr)
            *ppdDistances = pdDist;
        *pnCount = static_cast<int>(vDist.size());
        return 0;
    });
}

int gm_IsSurfaceWithGap(NF_SURFACE* pzSurface, double dGapTol, int* pnCount, int** ppiDirections, int** ppiPairs)
{
    const int iRc = gm_IsSurfaceWithGap2(pzSurface, dGapTol, pnCount, ppiDirections, ppiPairs, nullptr);
    if (iRc != 0)
        ax_Fail("gm_IsSurfaceWithGap", iRc, "gm_IsSurfaceWithGap2");
    return iRc;
}
