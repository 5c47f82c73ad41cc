/*
 * Fetches all uv-curves of a loop and filters that same array in place, so the caller receives the
 * array the loop query allocated and has to free it.
 */
#include "vuq_element/ax_GetAllNonDegenUvcInLoop.h"

#include "vuq_access/ax_GetLoopData.h"
#include "vuq_access/ax_GetUVCrvData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int ax_GetAllNonDegenUvcInLoop(AX_ELEMENT* pzLoop, int* pnUvc, AX_ELEMENT*** pppzUvc)
{
    static const char* const NAME = "ax_GetAllNonDegenUvcInLoop";
    if (pzLoop == nullptr || pnUvc == nullptr || pppzUvc == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnUvc = 0;
    *pppzUvc = nullptr;
    int nAll = 0;
    AX_ELEMENT** apzAll = nullptr;
    if (ax_GetLoopAllUVc(pzLoop, &nAll, &apzAll) != 0)
        return ax_Fail(NAME, 11, "ax_GetLoopAllUVc");
    int n = 0;
    for (int i = 0; i < nAll; ++i) {
        int iDegen = 0;
        if (ax_GetUvcCurveDegenFlag(apzAll[i], &iDegen) != 0) {
            ax_free(reinterpret_cast<void**>(&apzAll));
            return ax_Fail(NAME, 21, "ax_GetUvcCurveDegenFlag");
        }
        // n never runs ahead of i, so no unread entry is overwritten. Flags 0, 1, 0 keep the first
        // and third curve, with n = 2.
        if (iDegen != 1)
            apzAll[n++] = apzAll[i];
    }
    // apzAll is still returned below, so ax_free has to clear it for an empty result to be null.
    if (n == 0)
        ax_free(reinterpret_cast<void**>(&apzAll));
    *pnUvc = n;
    *pppzUvc = apzAll;
    return 0;
}
