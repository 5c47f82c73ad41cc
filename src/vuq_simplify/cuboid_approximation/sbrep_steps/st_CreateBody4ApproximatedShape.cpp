#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateBody4ApproximatedShape.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <string>
#include <vector>

namespace {

// The longest prefix of at most nMax bytes that ends on a character
// boundary: a cut never leaves a lead byte without its continuation bytes.
size_t st_Utf8PrefixLength(const std::string& str, size_t nMax)
{
    if (str.size() <= nMax)
        return str.size();
    size_t n = nMax;
    while (n > 0 && (static_cast<unsigned char>(str[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

} // namespace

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
        if (ax_addbdy(iMaxId + 1, -1, -1, &pzNew) != 0 || pzNew == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_addbdy", __FILE__, __LINE__);
        *ppzApxBody = pzNew;

        // The whole name first: the kernel's copy cuts by the current
        // character-set mode, while body names are UTF-8 whatever the mode.
        std::string strOrg;
        int nLength = 0;
        int iRc = ax_GetBodyName2(pzBody, 0, &nLength, nullptr);
        if (iRc == 0 && nLength > 0) {
            std::vector<char> acOrg(static_cast<size_t>(nLength) + 1, '\0');
            iRc = ax_GetBodyName2(pzBody, static_cast<int>(acOrg.size()), nullptr, acOrg.data());
            if (iRc == 0)
                strOrg.assign(acOrg.data());
        }
        if (iRc != 0) {
            ax_ErrorClear(acName, iRc, "ax_GetBodyName2", __FILE__, __LINE__);
            strOrg.clear();
        }
        strOrg.resize(st_Utf8PrefixLength(strOrg, 74));
        const std::string strName = strOrg + "_rect";
        iRc = ax_SetBodyName(pzNew, strName.c_str());
        if (iRc != 0)
            ax_ErrorClear(acName, iRc, "ax_SetBodyName", __FILE__, __LINE__);
        return 0;
    });
}
