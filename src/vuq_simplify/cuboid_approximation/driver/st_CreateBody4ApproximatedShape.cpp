/*
 * Adds a new body to the model and names it after the body it is to approximate, with "_rect"
 * appended. Without an id or a body the result is 99, while a name that cannot be read or set is
 * only logged, so the caller still gets its body.
 */
#include "vuq_simplify/cuboid_approximation/driver/st_CreateBody4ApproximatedShape.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <array>
#include <string>

int st_CreateBody4ApproximatedShape(_AX_BODY* pzBody, _AX_BODY** ppzApxBody)
{
    static const char* const acName = "st_CreateBody4ApproximatedShape";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzBody != nullptr);
        KXU_CHECK(ppzApxBody != nullptr);
        int iMaxId = 0;
        if (ax_mxbdid(&iMaxId) != 0)
            throw KxuRuntimeErrorWithMsg("ax_mxbdid", __FILE__, __LINE__);
        _AX_BODY* pzNew = nullptr;
        // The new id is one past what ax_mxbdid reports, 7 giving 8. A zero return with a null
        // body counts as failure too, and *ppzApxBody is then left untouched.
        if (ax_addbdy(iMaxId + 1, -1, -1, &pzNew) != 0 || pzNew == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_addbdy", __FILE__, __LINE__);
        *ppzApxBody = pzNew;

        // 74 bytes and the terminator: the copy stops at a whole character.
        std::array<char, 75> acOrg{};
        int iRc = ax_GetBodyName2(pzBody, static_cast<int>(acOrg.size()), nullptr, acOrg.data());
        if (iRc != 0) {
            ax_ErrorClear(acName, iRc, "ax_GetBodyName2", __FILE__, __LINE__);
            // An unread name counts as empty, so the new body is called just "_rect".
            acOrg[0] = '\0';
        }
        acOrg.back() = '\0';
        const std::string strName = std::string(acOrg.data()) + "_rect";
        iRc = ax_SetBodyName(pzNew, strName.c_str());
        if (iRc != 0)
            ax_ErrorClear(acName, iRc, "ax_SetBodyName", __FILE__, __LINE__);
        return 0;
    });
}
