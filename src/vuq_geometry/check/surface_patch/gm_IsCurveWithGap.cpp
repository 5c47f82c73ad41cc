/*
 * Finds the places where a NURBS curve falls into separate pieces and measures how far apart the
 * pieces are. A run of interior knots repeated up to the order marks a break; the control points
 * on both sides of the run are read and their distance is held against the gap tolerance. Hits
 * gather in local vectors, and the caller's arrays are handed over only after both allocations
 * have succeeded, so a failure leaves those pointers null. The shorter entry point runs the same
 * search without distances.
 */
#include "vuq_geometry/check/surface_patch/gm_IsCurveWithGap.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_topology/offset_intersection/ax_FindDupKnot.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>
#include <vector>

int gm_IsCurveWithGap2(NW_CURVE* pzCurve, double dGapTol, int* pnCount, int** ppiPairs, double** ppdDistances)
{
    const char* const acName = "gm_IsCurveWithGap2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppiPairs != nullptr)
            *ppiPairs = nullptr;
        if (ppdDistances != nullptr)
            *ppdDistances = nullptr;
        if (pnCount == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pnCount = 0;
        if (pzCurve == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        int32_t k = 0, n = 0, nKnot = 0;
        if (nwGetInt(pzCurve, &k, &n, &nKnot) != 0)
            return ax_Fail(acName, 11, "nwGetInt");
        std::vector<double> vKnot(nKnot);
        if (nwGetDbl(pzCurve, nullptr, vKnot.data()) != 0)
            return ax_Fail(acName, 13, "nwGetDbl");
        // A run uses up at least k knots, so nKnot / k bounds the number of runs and the lists are
        // long enough.
        std::vector<int> vFirst(nKnot / k + 1), vLast(nKnot / k + 1);
        int nRun = 0;
        if (ax_FindDupKnot(adTol[1], k, nKnot, vKnot.data(), &nRun, vFirst.data(), vLast.data(), nullptr) != 0)
            return ax_Fail(acName, 31, "ck_FindDupKnot");
        if (nRun == 0)
            return 0;
        std::vector<int> vPair;
        std::vector<double> vDist;
        for (int r = 0; r < nRun; ++r) {
            // a is the last control point before the run, b the first one behind it. Order 4 with
            // 0.5 at knots 4 to 7 gives a = 3 and b = 4; a longer run leaves points between them
            // that neither piece uses.
            const int a = vFirst[r] - 1, b = vLast[r] - k + 1;
            double adA[3], adB[3];
            if (ac_GetNbcCptOrd(adTol[1], pzCurve, a, adA) != 0)
                return ax_Fail(acName, 41, "ac_GetNbcCptOrd");
            if (ac_GetNbcCptOrd(adTol[1], pzCurve, b, adB) != 0)
                return ax_Fail(acName, 42, "ac_GetNbcCptOrd");
            const double d = std::sqrt((adA[0] - adB[0]) * (adA[0] - adB[0]) + (adA[1] - adB[1]) * (adA[1] - adB[1]) +
                                       (adA[2] - adB[2]) * (adA[2] - adB[2]));
            // A distance equal to the tolerance is not a gap.
            if (d > dGapTol) {
                vPair.insert(vPair.end(), {a, b});
                vDist.push_back(d);
            }
        }
        int* piPairs = nullptr;
        double* pdDist = nullptr;
        if (ppiPairs != nullptr && ax_calloc(2 * nRun, sizeof(int), reinterpret_cast<void**>(&piPairs)) != 0)
            return ax_Fail(acName, 32, "ax_calloc");
        if (ppdDistances != nullptr && ax_calloc(nRun, sizeof(double), reinterpret_cast<void**>(&pdDist)) != 0) {
            // The pair array is still held only here, so it has to be released before leaving.
            ax_free(reinterpret_cast<void**>(&piPairs));
            return ax_Fail(acName, 33, "ax_calloc");
        }
        if (piPairs != nullptr)
            std::copy(vPair.begin(), vPair.end(), piPairs);
        if (pdDist != nullptr)
            std::copy(vDist.begin(), vDist.end(), pdDist);
        if (ppiPairs != nullptr)
            *ppiPairs = piPairs;
        if (ppdDistances != nullptr)
            *ppdDistances = pdDist;
        *pnCount = static_cast<int>(vDist.size());
        return 0;
    });
}

int gm_IsCurveWithGap(NW_CURVE* pzCurve, double dGapTol, int* pnCount, int** ppiPairs)
{
    const int iRc = gm_IsCurveWithGap2(pzCurve, dGapTol, pnCount, ppiPairs, nullptr);
    if (iRc != 0)
        ax_Fail("gm_IsCurveWithGap", iRc, "gm_IsCurveWithGap2");
    return iRc;
}
