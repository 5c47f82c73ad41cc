/*
 * Finds edges that run between the same two places. The end points are first grouped by position,
 * which turns an edge into a pair of group numbers; the pairs are then sorted, so that equal ones
 * lie side by side, and runs of two or more get a group number. Both work blocks are declared
 * outside the guarded body and freed after it, whichever way it ends.
 */
#include "vuq_utility/ax_ClassifyEdgesByCod.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_ClassifyPointsByCod.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Points into the block of point groups, which must therefore stay allocated while the records are
// in use.
struct EdgeRecord {
    const int* piPair; // the edge's two point groups, ascending
    int iIndex;
};

int Record(int iCode, const char* acComment)
{
    erPush("ax_ClassifyEdgesByCod", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

} // namespace

int ax_ClassifyEdgesByCod(double dTol, int nCount, const double* adPoints, int* aiGroups, int* pnGroup,
                          int* aiOrder)
{
    void* pPointGroups = nullptr;
    void* pRecords = nullptr;
    const int iRc = KXU_GUARD_RC("ax_ClassifyEdgesByCod", 99, [&]() -> int {
        // Null points are accepted when there are no edges.
        if (aiGroups == nullptr || pnGroup == nullptr || (nCount > 0 && adPoints == nullptr))
            return Record(1, "NULL pointer");
        *pnGroup = 0;
        if (nCount <= 0)
            return 0;
        // The point count 2 * nCount is passed on as an int and must not overflow.
        if (nCount > INT_MAX / 2)
            return Record(11, "ax_calloc");
        if (ax_calloc(2 * static_cast<size_t>(nCount), sizeof(int), &pPointGroups) != 0 || pPointGroups == nullptr)
            return Record(11, "ax_calloc");
        int* aiPointGroups = static_cast<int*>(pPointGroups);
        if (ax_ClassifyPointsByCod(dTol, 2 * nCount, adPoints, aiPointGroups, nullptr, nullptr) != 0)
            return Record(12, "ax_ClassifyPointsByCod");
        // Putting the smaller number first drops the direction: an edge from group 2 to group 1
        // becomes (1,2), like its reverse.
        for (int e = 0; e < nCount; ++e) {
            if (aiPointGroups[2 * e] > aiPointGroups[2 * e + 1])
                std::swap(aiPointGroups[2 * e], aiPointGroups[2 * e + 1]);
        }
        if (ax_calloc(static_cast<size_t>(nCount), sizeof(EdgeRecord), &pRecords) != 0 || pRecords == nullptr)
            return Record(21, "ax_calloc");
        EdgeRecord* azRecords = static_cast<EdgeRecord*>(pRecords);
        for (int e = 0; e < nCount; ++e)
            azRecords[e] = EdgeRecord{aiPointGroups + 2 * e, e};
        // Equal pairs are ordered by edge index, so the order is reproducible.
        std::sort(azRecords, azRecords + nCount, [](const EdgeRecord& a, const EdgeRecord& b) {
            if (a.piPair[0] != b.piPair[0])
                return a.piPair[0] < b.piPair[0];
            if (a.piPair[1] != b.piPair[1])
                return a.piPair[1] < b.piPair[1];
            return a.iIndex < b.iIndex;
        });
        int nGroup = 0;
        int iStart = 0;
        // A last record left alone cannot form a pair, so the loop may stop before it.
        while (iStart < nCount - 1) {
            int k = iStart + 1;
            // Finds the end of the run of equal pairs. Two lone edges both have the pair (0,0) and
            // make a run as well, which the test for 0 below keeps from becoming a group.
            while (k < nCount && azRecords[k].piPair[0] == azRecords[iStart].piPair[0] &&
                   azRecords[k].piPair[1] == azRecords[iStart].piPair[1])
                ++k;
            // A pair holding 0 has an end point that meets no other.
            if (k - iStart >= 2 && azRecords[iStart].piPair[0] != 0 && azRecords[iStart].piPair[1] != 0) {
                ++nGroup;
                // Entries of edges without a group are not written and keep the caller's zero.
                for (int i = iStart; i < k; ++i)
                    aiGroups[azRecords[i].iIndex] = nGroup;
            }
            iStart = k;
        }
        *pnGroup = nGroup;
        // Ungrouped edges are listed too; pairs holding 0 come first.
        if (aiOrder != nullptr) {
            for (int i = 0; i < nCount; ++i)
                aiOrder[i] = azRecords[i].iIndex;
        }
        return 0;
    });
    ax_free(&pRecords);
    ax_free(&pPointGroups);
    return iRc;
}
