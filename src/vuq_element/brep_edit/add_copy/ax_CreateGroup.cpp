/*
 * Uses bodies as groups: it makes a named body and fills it with given elements, moves single
 * elements between bodies and removes a body together with its contents. Creation runs each given
 * element through the same move that callers can use alone, and puts the current body back once
 * the moves are done. Every function stops at the first step that fails and returns that step's
 * code, leaving the earlier steps as they are.
 */
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"

#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/qox3_interface/ax_MoveAttributeToBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_assembly/KxmBody.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>

// The order matters: the element is detached before it is attached, so it does not stand in two
// bodies at once, and its attributes follow when it is already in the group.
int ax_MoveElementToGroup(AX_ELEMENT* pzElement, _AX_BODY* pzGroup)
{
    static const char* const acName = "ax_MoveElementToGroup";
    if (pzElement == nullptr || pzGroup == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    if (ax_DetachElementFromGroup(nullptr, pzElement) != 0)
        return ax_Fail(acName, 11, "ax_DetachElementFromGroup");
    if (ax_AttachElementToGroup(pzGroup, pzElement) != 0)
        return ax_Fail(acName, 12, "ax_AttachElementToGroup");
    // Attributes of the element (and of what it is built of) go with it.
    if (ax_MoveBodyAttributeByElement(pzElement, pzGroup) != 0)
        return ax_Fail(acName, 13, "ax_MoveBodyAttributeByElement");
    return 0;
}

int ax_CreateGroup(int iId, int nElement, AX_ELEMENT* const* apzElement, const char* acName2, _AX_BODY** ppzBody)
{
    static const char* const acName = "ax_CreateGroup";
    // Any id below 0 asks for a free one: with 4 as the highest body id the group gets 5. An id of
    // 0 is taken as given.
    if (iId < 0) {
        int iMax = 0;
        if (ax_mxbdid(&iMax) != 0)
            return ax_Fail(acName, 2, "ax_mxbdid");
        iId = iMax + 1;
    }
    // Both the count and the array are needed; a count with a null array makes an empty group and
    // is no error.
    const bool bElements = nElement > 0 && apzElement != nullptr;
    _AX_BODY* pzCurrent = nullptr;
    // Has to be read before ax_addbdy, which makes the new body current. Without elements nothing
    // is restored, so it is not read.
    if (bElements && ax_GetCurrentBody(&pzCurrent) != 0)
        return ax_Fail(acName, 4, "ax_GetCurrentBody");
    _AX_BODY* pzBody = nullptr;
    if (ax_addbdy(iId, -1, -1, &pzBody) != 0)
        return ax_Fail(acName, 2, "ax_addbdy");
    // The lambda gives true only at its end; a raised error comes out of the guard as the false
    // passed to it and is reported as code 3.
    const bool bNamed = KXU_GUARD_RC(acName, false, [&] {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0 || pzKxmBody.IsNull())
            AX_RAISE("ax_GetBodyKxmBody");
        pzKxmBody->SetBodyName(acName2 != nullptr ? std::string(acName2) : std::string());
        return true;
    });
    if (!bNamed)
        return ax_Fail(acName, 3, "ax_SetBodyName");
    for (int i = 0; bElements && i < nElement; ++i)
        if (ax_MoveElementToGroup(apzElement[i], pzBody) != 0)
            return ax_Fail(acName, 11, "ax_MoveElementToGroup");
    // Set before the current body is restored, so the caller has the filled group even when 21 is
    // returned.
    if (ppzBody != nullptr)
        *ppzBody = pzBody;
    if (bElements && pzCurrent != nullptr && ax_SetCurrentBody(pzCurrent) != 0)
        return ax_Fail(acName, 21, "ax_SetCurrentBody");
    return 0;
}

int ax_RemoveBodyCompulsory(_AX_BODY** ppzBody)
{
    static const char* const acName = "ax_RemoveBodyCompulsory";
    if (ppzBody == nullptr)
        return ax_Fail(acName, 1, "invalid input");
    if (*ppzBody == nullptr)
        return 0;
    int iLoadF = 0;
    if (ax_GetBodyLoadF(*ppzBody, &iLoadF) != 0)
        return ax_Fail(acName, 3, "ax_GetBodyLoadF");
    // An instance placing the body keeps it: nothing is cleared for it.
    int nInstance = 0;
    if (ax_GetBodyInstances(*ppzBody, &nInstance, nullptr) != 0)
        return ax_Fail(acName, 3, "ax_GetBodyInstances");
    // This test stands before the first step that changes the body, so a refusal leaves it whole.
    // It is an answer to the caller, and no error is pushed.
    if (nInstance > 0)
        return AX_DELETE_BODY_IN_USE;
    if (iLoadF == 1 && ax_ClearBodyAllElements(*ppzBody) != 0)
        return ax_Fail(acName, 3, "ax_ClearBodyAllElements");
    if (ax_ResetBodyElements(*ppzBody) != 0)
        return ax_Fail(acName, 5, "ax_ResetBodyElements");
    const int iRc = ax_DeleteBodyCompulsory(ppzBody);
    // Only positive codes are failures here; 0 and negative answers of the deletion go to the
    // caller unchanged.
    if (iRc > 0)
        return ax_Fail(acName, 6, "ax_DeleteBodyCompulsory");
    return iRc;
}
