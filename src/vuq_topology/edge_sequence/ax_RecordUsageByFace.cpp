/*
 * Counts the uv-curves of each edge in an array and, if asked, notes the edge's id at the same
 * index. Both results are built in local holders and reach the caller together at the end.
 */
#include "vuq_topology/edge_sequence/ax_RecordUsageByFace.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_list/ax_ElementType.h"

#include "vuq_utility/KutAutoPtr.h"

#include <cstddef>
#include <cstdint>

namespace {

// Turns the exception of a failed allocation into step code 11, which the guard of the calling
// function reports.
void st_Allocate(KutAutoPtr<int>& an, int n)
{
    try {
        an.Allocate(static_cast<size_t>(n));
    } catch (KxuException&) {
        KTP_RAISE(11, "ax_calloc");
    }
}

} // namespace

int ax_RecordUsageByFace(int nEdge, AX_ELEMENT** apzEdge, int** ppnUse, int** ppiId)
{
    return KTP_STEP_GUARD("ax_RecordUsageByFace", [&] {
        if (ppnUse == nullptr || (nEdge > 0 && apzEdge == nullptr))
            KTP_RAISE(1, "NULL pointer");
        *ppnUse = nullptr;
        if (ppiId != nullptr)
            *ppiId = nullptr;
        if (nEdge <= 0)
            return 0;
        KutAutoPtr<int> anUse, aiId;
        st_Allocate(anUse, nEdge);
        if (ppiId != nullptr)
            st_Allocate(aiId, nEdge);
        for (int i = 0; i < nEdge; ++i) {
            if (ax_GetEdgeNumUvc(apzEdge[i], &anUse[static_cast<size_t>(i)]) != 0)
                KTP_RAISE(12, "ax_GetEdgeAllUvc");
            int32_t iId = 0;
            if (ppiId != nullptr && ax_getidx(apzEdge[i], &iId) != 0)
                KTP_RAISE(13, "ax_getidx");
            if (ppiId != nullptr)
                aiId[static_cast<size_t>(i)] = iId;
        }
        *ppnUse = anUse.Detach();
        // Detached only after the loop, the last step that can fail; until then the holders own
        // both arrays and the outputs stay null.
        if (ppiId != nullptr)
            *ppiId = aiId.Detach();
        return 0;
    });
}
