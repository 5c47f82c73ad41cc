/*
 * Strips bodies of the histories whose index is below 1. The model walk runs the body walk on its
 * bodies, and that one hands the histories to st_CleanOneHistory. There a history leaves the
 * body's list, then loses its attribute uses, and is freed last.
 */
#include "vuq_element/element_ops/brep_records/ax_CleanDittoHistory.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatu.h"

#include "vuq_access/element_access/body_model/ax_GetHistoryData.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

int st_CleanOneHistory(AX_ELEMENT* pzElement)
{
    static const char* const acName = "st_CleanOneHistory";
    // The type is checked before the cast, so an element of another type is passed on as null
    // instead of being read as a history.
    _AX_HISTORY* pzHistory = pzElement != nullptr && pzElement->m_eTypeSelf == AX_TYPE_HISTORY
                                 ? reinterpret_cast<_AX_HISTORY*>(pzElement)
                                 : nullptr;
    int iIndex = 0;
    if (ax_GetHistoryIndex(pzHistory, &iIndex) != 0)
        return ax_Fail(acName, 1, "ax_GetHistoryIndex");
    // An index of 1 keeps the history; 0 or -3 goes on to the removal.
    if (iIndex >= 1)
        return 0;
    int bEmpty = 0;
    if (ax_RemoveFromList(pzElement, AX_LIST_BODY_HISTORY, &bEmpty) != 0)
        return ax_Fail(acName, 2, "ax_RemoveFromList");
    int nUse = 0;
    AX_ELEMENT** apzUse = nullptr;
    if (ax_GetAllElement(pzElement, AX_LIST_HISTORY_ATU, &nUse, &apzUse) != 0)
        return ax_Fail(acName, 3, "ax_GetAllElement");
    // Frees the table on each return below, the failing one in the loop included. It holds the
    // address of apzUse, not a copy of its value.
    struct StFree {
        AX_ELEMENT*** ppp;
        ~StFree()
        {
            void* pv = *ppp;
            ax_free(&pv);
        }
    } zFree{&apzUse};
    // Runs over the fetched table, so a deletion may change the history's own list without
    // upsetting the loop. The first failure returns before the history is freed.
    for (int i = 0; i < nUse; ++i)
        if (ax_delatu(apzUse[i]) != 0)
            return ax_Fail(acName, 5, "ax_delatu");
    ax_FreeHistory(&pzHistory);
    return 0;
}

int st_CleanDittoHistoryOfBody(AX_ELEMENT* pzBody)
{
    return ax_CleanDittoHistoryInBody(reinterpret_cast<_AX_BODY*>(pzBody));
}

} // namespace

int ax_CleanDittoHistoryInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_CleanDittoHistoryInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // A snapshot: the walk removes what it visits.
        if (ax_DoForAllByTable(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_HISTORY, st_CleanOneHistory, 0) != 0)
            return ax_Fail(acName, 11, "ax_DoForAllByTable");
        return 0;
    });
}

int ax_CleanDittoHistory()
{
    static const char* const acName = "ax_CleanDittoHistory";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The bodies stay in the model's list, so this walk needs no snapshot.
        if (ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY, st_CleanDittoHistoryOfBody,
                        0) != 0)
            return ax_Fail(acName, 1, "ax_DoForAll");
        return 0;
    });
}
