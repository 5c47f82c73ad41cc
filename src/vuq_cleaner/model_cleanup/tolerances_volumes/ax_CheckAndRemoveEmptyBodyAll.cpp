/*
 * Deletes bodies that ax_IsEmptyBody2 reports as empty, together with their assembly instances.
 * The model form runs the single form on each body and stops at the first failure; bodies removed
 * until then stay removed.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CheckAndRemoveEmptyBodyAll.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_IsEmptyBody.h"
#include "vuq_element/element_ops/brep_records/ax_DeleteAssemblyInstance.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

// Returns 0 whether or not the body was removed; the caller can tell by *ppzBody, which is null
// only after a removal. With 13 or 21 some instances may already be gone while the body remains.
int ax_CheckAndRemoveEmptyBody(_AX_BODY** ppzBody, int iMode)
{
    static const char* const NAME = "ax_CheckAndRemoveEmptyBody";
    if (ppzBody == nullptr || *ppzBody == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    int bEmpty = 0;
    if (ax_IsEmptyBody2(*ppzBody, iMode, &bEmpty) != 0)
        return ax_Fail(NAME, 11, "ax_IsEmptyBody2");
    if (bEmpty == 0)
        return 0;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetBodyInstances(*ppzBody, &n, &ppz) != 0)
        return ax_Fail(NAME, 12, "ax_GetBodyInstances");
    // The instances go before the body, so that none is left referring to a deleted one.
    for (AX_ELEMENT* pzInstance : st_Take(n, ppz))
        if (ax_DeleteAssemblyInstance(&pzInstance) != 0)
            return ax_Fail(NAME, 13, "ax_DeleteAssemblyInstance");
    if (ax_RemoveBody(AX_REMOVE_BODY_DELETE, ppzBody, nullptr) != 0)
        return ax_Fail(NAME, 21, "ax_RemoveBody");
    *ppzBody = nullptr;
    return 0;
}

int ax_CheckAndRemoveEmptyBodyAll(int iMode)
{
    static const char* const NAME = "ax_CheckAndRemoveEmptyBodyAll";
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetModelAllBody(ax_GetModel(), &n, &ppz) != 0)
        return ax_Fail(NAME, 1, "ax_GetModelAllBody");
    // The array is fetched once, before the first removal, and pzBody is a copy, so nulling it
    // does not alter the list.
    for (AX_ELEMENT* pz : st_Take(n, ppz)) {
        _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(pz);
        if (ax_CheckAndRemoveEmptyBody(&pzBody, iMode) != 0)
            return ax_Fail(NAME, 11, "ax_CheckAndRemoveEmptyBody");
    }
    return 0;
}
