/*
 * Runs ax_stfcpu over the faces listed on a trimmed surface and stops at the first failure.
 */
#include "vuq_heal/primitives/extension_pole/st_RecomputeTSurFaceUvc.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

int st_RecomputeTSurFaceUvc(AX_ELEMENT* pzTSur)
{
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    if (ax_GetAllElement(pzTSur, AX_LIST_TSUR_FACE, &n, &pp) != 0)
        return 1;
    int iRc = 0;
    for (int i = 0; i < n && pp != nullptr && iRc == 0; ++i)
        iRc = ax_stfcpu(pp[i]);
    // The loop ends through its condition, not a return, so the list is freed on failure too.
    void* pv = pp;
    if (pv != nullptr)
        ax_free(&pv);
    return iRc;
}
