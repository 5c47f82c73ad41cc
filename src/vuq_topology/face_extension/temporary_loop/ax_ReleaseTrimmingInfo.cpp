/*
 * Frees the chained records behind each array entry and resets the entry's link, leaving the array
 * itself to the caller.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_TrimmingInfo.h"

#include "vuq_utility/ax_Memory.h"

void ax_ReleaseTrimmingInfo(int nInfo, AX_TRIMMING_INFO* azInfo)
{
    if (azInfo == nullptr)
        return;
    for (int i = 0; i < nInfo; ++i) {
        AX_TRIMMING_INFO* pzNext = azInfo[i].pzNext;
        azInfo[i].pzNext = nullptr;
        azInfo[i].bHasNext = 0;
        while (pzNext != nullptr) {
            // The successor is read before ax_free takes the node.
            AX_TRIMMING_INFO* pzAfter = pzNext->pzNext;
            void* pv = pzNext;
            ax_free(&pv);
            pzNext = pzAfter;
        }
    }
}
