/*
 * Compacts an edge array in place to the edges with exactly one uv-curve: a first pass reads the
 * counts, a second moves the kept edges forward.
 */
#include "vuq_topology/edge_sequence/ax_ExtractFreeEdges.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

#include <vector>

int ax_ExtractFreeEdges(int* pnEdge, AX_ELEMENT** apzEdge)
{
    return KTP_STEP_GUARD("ax_ExtractFreeEdges", [&] {
        if (pnEdge == nullptr || (*pnEdge > 0 && apzEdge == nullptr))
            KTP_RAISE(1, "NULL pointer");
        const int n = *pnEdge;
        // Decide first, so that a failed read leaves the array as it was.
        std::vector<bool> vbKeep;
        for (int i = 0; i < n; ++i) {
            int nUvc = 0;
            if (ax_GetEdgeNumUvc(apzEdge[i], &nUvc) != 0)
                KTP_RAISE(11, "ax_GetEdgeAllUvc");
            vbKeep.push_back(nUvc == 1);
        }
        int nKept = 0;
        for (int i = 0; i < n; ++i) {
            if (!vbKeep[static_cast<size_t>(i)])
                continue;
            if (nKept > i)
                KTP_RAISE(12, "Internal error");
            // For keep flags 0, 1, 1 the array ends as second edge, third edge, null. A dropped
            // edge that nothing overwrites stays in its slot, so entries past *pnEdge mean
            // nothing.
            if (nKept < i) {
                apzEdge[nKept] = apzEdge[i];
                apzEdge[i] = nullptr;
            }
            ++nKept;
        }
        *pnEdge = nKept;
        return 0;
    });
}
