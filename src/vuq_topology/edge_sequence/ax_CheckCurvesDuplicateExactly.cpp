/*
 * Finds pairs of edges with coinciding curves, in one array or across two. Both searches narrow
 * the candidates in steps: the end points of every curve are collected, a classification of those
 * end points groups the edges, the ends of two edges in one group are compared directly, and only
 * then are the full curves compared. The costly comparison therefore runs on few pairs. The pairs
 * gather in a flat vector and reach the caller as one allocated block at the very end, so a
 * failure on the way hands out nothing. The one-array search reports each failing step by its own
 * code, while the two-array search throws and lets the guard return 99.
 */
#include "vuq_topology/edge_sequence/ax_CheckCurvesDuplicateExactly.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ClassifyEdgesByCod.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <cstring>
#include <vector>

// The failing step's name travels in the exception.
#define ST_THROW(step) throw KxuRuntimeErrorWithMsg((step), __FILE__, __LINE__)

namespace {

const char* const NAME_ONE = "ax_CheckCurvesDuplicateExactlyInCurveArray";
const char* const NAME_TWO = "ax_CheckCurvesDuplicateExactlyIn2CurveArrays";

// Rejects on a single axis before it sums the squares. With a tolerance of 0.01, an offset of
// (0.008, 0.008, 0) passes each axis but fails the sum, 0.000128 against 0.0001. Both tests are
// strict, so a tolerance of 0 matches nothing, not even equal points.
bool Near(double dTol, double dTolSq, const double* a, const double* b)
{
    double dSq = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double d = a[i] - b[i];
        if (std::fabs(d) >= dTol)
            return false;
        dSq += d * d;
    }
    return dSq < dTolSq;
}

// Copies the pairs into one block for the caller.
int HandOut(const std::vector<AX_ELEMENT*>& vPair, int* pnPair, AX_EDGE_PAIR** ppPairs)
{
    // The vector holds two entries per pair, so four entries make two pairs.
    const int nPair = static_cast<int>(vPair.size() / 2);
    if (nPair > 0) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nPair), sizeof(AX_EDGE_PAIR), &pv) != 0 || pv == nullptr)
            return 4;
        // AX_EDGE_PAIR is an array of two element pointers, so the flat vector already has the
        // layout of the block and can be copied as it stands. The count is written only after the
        // allocation succeeded.
        std::memcpy(pv, vPair.data(), vPair.size() * sizeof(AX_ELEMENT*));
        *ppPairs = static_cast<AX_EDGE_PAIR*>(pv);
    }
    *pnPair = nPair;
    return 0;
}

}  // namespace

int st_EdgesShouldBeChecked(double dTol, double dTolSq, const double adTermA[6], const double adTermB[6],
                            int* pbShould)
{
    if (adTermA == nullptr || adTermB == nullptr || pbShould == nullptr)
        return ax_Fail("st_EdgesShouldBeChecked", 1, "NULL pointer");
    // The reversed test is needed because two edges may trace the same curve in opposite
    // directions. For a closed curve, whose start and end agree, both tests can hold at once.
    const bool bSame = Near(dTol, dTolSq, adTermA, adTermB) && Near(dTol, dTolSq, adTermA + 3, adTermB + 3);
    const bool bReversed = Near(dTol, dTolSq, adTermA, adTermB + 3) && Near(dTol, dTolSq, adTermA + 3, adTermB);
    *pbShould = (bSame || bReversed) ? 1 : 0;
    return 0;
}

int ax_CheckCurvesDuplicateExactlyInCurveArray(double dTol, int nCount, AX_ELEMENT** apzEdge, int* pnPair,
                                               AX_EDGE_PAIR** ppPairs)
{
    return KXU_GUARD_RC(NAME_ONE, 99, [&]() -> int {
        if (apzEdge == nullptr || pnPair == nullptr || ppPairs == nullptr)
            return ax_Fail(NAME_ONE, 1, "NULL pointer");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME_ONE, 2, "ax_GetTol");
        std::vector<AX_ELEMENT*> vPair;
        // No edges is a success: the count becomes 0 and the pair pointer is left alone.
        if (nCount <= 0)
            return HandOut(vPair, pnPair, ppPairs);

        const size_t n = static_cast<size_t>(nCount);
        // Six numbers per edge: the start point of edge i lies at 6 * i and its end point at 6 * i
        // + 3.
        std::vector<double> vdTerm(n * 6, 0.0);
        for (size_t i = 0; i < n; ++i) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
                return ax_Fail(NAME_ONE, 11, "ax_GetEdgeGeometryPtr");
            if (gm_GetNbcTerminals(adTol, pzCurve, 0, &vdTerm[i * 6], &vdTerm[i * 6 + 3], nullptr, nullptr) != 0)
                return ax_Fail(NAME_ONE, 12, "gm_GetNbcTerminals");
        }
        // Edges are compared only within one class, and those of class 0 are skipped altogether.
        std::vector<int> viClass(n, 0);
        int nClass = 0;
        if (ax_ClassifyEdgesByCod(dTol, nCount, vdTerm.data(), viClass.data(), &nClass, nullptr) != 0)
            return ax_Fail(NAME_ONE, 21, "ax_ClassifyEdgesByCod");

        const double dTolSq = dTol * dTol;
        // The number of unordered pairs, 6 for four edges. It is 0 for a single edge, but then the
        // inner loop never runs and nothing is divided by it.
        const double dAll = static_cast<double>(nCount) * (nCount - 1) / 2.0;
        for (int j = 0; j < nCount; ++j) {
            if (viClass[j] == 0)
                continue;
            // Staying below j visits each pair once and puts the later edge first. Three
            // coinciding edges 0, 1 and 2 can give the pairs (1, 0), (2, 0) and (2, 1).
            for (int k = 0; k < j; ++k) {
                if (viClass[k] != viClass[j])
                    continue;
                // Pairs already passed, counting the skipped ones: with four edges, j = 3 and k =
                // 1 give 1 + 3 = 4 of 6, shown as 66 percent.
                const double dDone = k + static_cast<double>(j) * (j - 1) / 2.0;
                ax_ShowProgressInRange(static_cast<int>(dDone / dAll * 100.0));
                // The time limit is tested just before the costly work, so pairs in different
                // classes do not pay for it. Running out discards the pairs found so far.
                if (ax_CheckProcessTimeout() == AX_TIME_LIMIT_EXPIRED)
                    return ax_Fail(NAME_ONE, 99, "ax_CheckProcessTimeout");
                int bShould = 0;
                if (st_EdgesShouldBeChecked(dTol, dTolSq, &vdTerm[j * 6], &vdTerm[k * 6], &bShould) != 0)
                    return ax_Fail(NAME_ONE, 32, "st_EdgesShouldBeChecked");
                if (!bShould)
                    continue;
                NW_CURVE* pzJ = nullptr;
                NW_CURVE* pzK = nullptr;
                if (ax_GetEdgeGeometryPtr(apzEdge[j], &pzJ) != 0 || pzJ == nullptr)
                    return ax_Fail(NAME_ONE, 33, "ax_GetEdgeGeometryPtr");
                if (ax_GetEdgeGeometryPtr(apzEdge[k], &pzK) != 0 || pzK == nullptr)
                    return ax_Fail(NAME_ONE, 34, "ax_GetEdgeGeometryPtr");
                int bDuplicate = 0;
                if (gm_CheckDuplicateNbs(adTol, dTol, pzJ, pzK, &bDuplicate) != 0)
                    return ax_Fail(NAME_ONE, 35, "gm_CheckDuplicateNbs");
                if (bDuplicate) {
                    vPair.push_back(apzEdge[j]);
                    vPair.push_back(apzEdge[k]);
                }
            }
        }
        if (HandOut(vPair, pnPair, ppPairs) != 0)
            return ax_Fail(NAME_ONE, 4, "ax_calloc");
        return 0;
    });
}

int ax_CheckCurvesDuplicateExactlyIn2CurveArrays(double dTol, int nCountA, AX_ELEMENT** apzEdgeA, int nCountB,
                                                 AX_ELEMENT** apzEdgeB, int* pnPair, AX_EDGE_PAIR** ppPairs)
{
    return KXU_GUARD_RC(NAME_TWO, 99, [&]() -> int {
        // A null array is accepted when its count is not positive; the outputs are always
        // required.
        if (pnPair == nullptr || ppPairs == nullptr || (nCountA > 0 && apzEdgeA == nullptr) ||
            (nCountB > 0 && apzEdgeB == nullptr))
            ST_THROW("NULL pointer");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            ST_THROW("ax_GetTol");
        const int nA = nCountA > 0 ? nCountA : 0;
        const int nB = nCountB > 0 ? nCountB : 0;
        // Both arrays go into one table, A first and B from index nA on, because class numbers can
        // be compared only when they come from a single classification.
        const size_t n = static_cast<size_t>(nA + nB);
        std::vector<double> vdTerm(n * 6, 0.0);
        for (size_t i = 0; i < n; ++i) {
            AX_ELEMENT* pzEdge = i < static_cast<size_t>(nA) ? apzEdgeA[i] : apzEdgeB[i - nA];
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                ST_THROW("ax_GetEdgeGeometryPtr");
            if (gm_GetNbcTerminals(adTol, pzCurve, 0, &vdTerm[i * 6], &vdTerm[i * 6 + 3], nullptr, nullptr) != 0)
                ST_THROW("gm_GetNbcTerminals");
        }
        std::vector<int> viClass(n, 0);
        int nClass = 0;
        // Two empty arrays skip the classification and fall through to a count of 0.
        if (n > 0 && ax_ClassifyEdgesByCod(dTol, static_cast<int>(n), vdTerm.data(), viClass.data(), &nClass,
                                           nullptr) != 0)
            ST_THROW("ax_ClassifyEdgesByCod");

        const double dTolSq = dTol * dTol;
        std::vector<AX_ELEMENT*> vPair;
        for (int j = 0; j < nA; ++j) {
            if (viClass[j] == 0)
                continue;
            for (int k = 0; k < nB; ++k) {
                // An edge listed in both arrays would match itself, so equal pointers are passed
                // over.
                if (viClass[nA + k] != viClass[j] || apzEdgeA[j] == apzEdgeB[k])
                    continue;
                int bShould = 0;
                if (st_EdgesShouldBeChecked(dTol, dTolSq, &vdTerm[j * 6], &vdTerm[(nA + k) * 6], &bShould) != 0)
                    ST_THROW("st_EdgesShouldBeChecked");
                if (!bShould)
                    continue;
                NW_CURVE* pzA = nullptr;
                NW_CURVE* pzB = nullptr;
                if (ax_GetEdgeGeometryPtr(apzEdgeA[j], &pzA) != 0 || ax_GetEdgeGeometryPtr(apzEdgeB[k], &pzB) != 0)
                    ST_THROW("ax_GetEdgeGeometryPtr");
                int bDuplicate = 0;
                if (gm_CheckDuplicateNbs(adTol, dTol, pzA, pzB, &bDuplicate) != 0)
                    ST_THROW("gm_CheckDuplicateNbs");
                if (bDuplicate) {
                    vPair.push_back(apzEdgeA[j]);
                    vPair.push_back(apzEdgeB[k]);
                }
            }
        }
        if (HandOut(vPair, pnPair, ppPairs) != 0)
            ST_THROW("ax_calloc");
        return 0;
    });
}
