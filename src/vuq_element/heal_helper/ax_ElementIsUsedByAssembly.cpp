/*
 * Finds the body that owns an element and asks how many assembly instances place it, turning that
 * count into a 0 or 1 flag.
 */
#include "vuq_element/heal_helper/ax_ElementIsUsedByAssembly.h"

#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_IsUsedByAssembly(AX_ELEMENT* pzElement, int* pbUsed)
{
    static const char* const acName = "ax_IsUsedByAssembly";
    if (pbUsed == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbUsed = 0;
    _AX_BODY* pzBody = nullptr;
    // Only a positive code is a failure; any other code falls through to the null test, where an
    // element without a body leaves the flag 0.
    const int iRc = ax_GetElementBody(pzElement, &pzBody);
    if (iRc > 0)
        return ax_Fail(acName, 1, "ax_GetElementBody");
    if (pzBody == nullptr)
        return 0;
    int nInstance = 0;
    if (ax_GetBodyInstances(pzBody, &nInstance, nullptr) != 0)
        return ax_Fail(acName, 1, "ax_GetBodyInstances");
    *pbUsed = nInstance > 0 ? 1 : 0;
    return 0;
}
