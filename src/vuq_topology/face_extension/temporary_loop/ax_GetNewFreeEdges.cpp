/*
 * Walks two parallel arrays by one index and gathers the edges they name into a single list
 * without repeats. The outputs are cleared before any work, the list is built in a local buffer,
 * and the caller's pointer is set only at the end, so a failure on the way leaves it null.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_GetNewFreeEdges.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/face_extension/temporary_loop/ax_AddUniqueElement.h"

#include "vuq_utility/KutAutoPtr.h"

#include <cstddef>

int ax_GetNewFreeEdges(int nCount, const AX_TRIMMING_INFO* azInfo, const AX_INT_TRY_POS* azItem, int* pnEdge,
                       AX_ELEMENT*** papzEdge)
{
    return KTP_STEP_GUARD("ax_GetNewFreeEdges", [&] {
        if (pnEdge == nullptr || papzEdge == nullptr)
            KTP_RAISE(1, "NULL pointer");
        *pnEdge = 0;
        *papzEdge = nullptr;
        // A zero or negative count is a success with nothing found, not an error.
        if (nCount <= 0)
            return 0;
        KutAutoPtr<AX_ELEMENT*> zEdge;
        try {
            // One index adds at most six edges, four from the trimming record and its chained one
            // and two from the try position, so 4 records need at most 24 slots.
            zEdge.Allocate(static_cast<size_t>(nCount) * 6);
        } catch (...) {
            KTP_RAISE(11, "ax_calloc");
        }
        int n = 0;
        const auto Add = [&](AX_ELEMENT* pz) {
            if (pz != nullptr)
                ax_AddUniqueElement(&n, zEdge.Get(), pz);
        };
        for (int i = 0; i < nCount; ++i) {
            if (azInfo != nullptr) {
                const AX_TRIMMING_INFO& z = azInfo[i];
                Add(z.pzConnectEdge);
                // The second area's connecting edge is as new as the first.
                if (z.bHasNext != 0 && z.pzNext != nullptr)
                    Add(z.pzNext->pzConnectEdge);
                Add(z.pzEndIntEdgeNotUsed);
                Add(z.pzStartIntEdgeNotUsed);
            }
            if (azItem != nullptr) {
                Add(azItem[i].pzTrimEdge);
                Add(azItem[i].pzEdge);
            }
        }
        *pnEdge = n;
        // Detach passes the buffer to the caller; with no edge found it is not handed out.
        if (n > 0)
            *papzEdge = zEdge.Detach();
        return 0;
    });
}
