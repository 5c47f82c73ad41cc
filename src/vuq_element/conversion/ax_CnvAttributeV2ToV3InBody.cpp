/*
 * Strips a body of its reference ids by copying its attribute list and deleting the matching
 * entries one by one.
 */
#include "vuq_element/conversion/ax_CnvAttributeV2ToV3InBody.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

constexpr int AX_ATTR_REFERENCE_ID = 30;

void st_DeleteConvertedAttributeInBody(const char* acName, _AX_BODY* pzBody)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (const int iRc = ax_GetBodyAllAttribute(pzBody, &n, &ppz)) {
        ax_ErrorClear(acName, iRc, "ax_GetBodyAllAttribute", __FILE__, __LINE__);
        return;
    }
    // Deleting changes the list: take a copy first.
    std::vector<AX_ELEMENT*> vpz;
    if (ppz != nullptr && n > 0)
        vpz.assign(ppz, ppz + n);
    // Freed before the loop, which needs the copy only; this also covers an array that came back
    // with a count of 0.
    void* pv = ppz;
    ax_free(&pv);
    for (AX_ELEMENT* pzAttr : vpz) {
        int iType = -1;
        // An attribute whose type cannot be read is kept. Types 30, 23, 30 leave 23.
        if (pzAttr == nullptr || ax_GetAttrType(pzAttr, &iType) != 0 || iType != AX_ATTR_REFERENCE_ID)
            continue;
        // A failed deletion is recorded and the remaining attributes are still tried, so the
        // caller gets 0 all the same.
        if (const int iRc = ax_delatr(&pzAttr))
            ax_ErrorClear(acName, iRc, "ax_delatr", __FILE__, __LINE__);
    }
}

} // namespace

int ax_CnvAttributeV2ToV3InBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_CnvAttributeV2ToV3InBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        st_DeleteConvertedAttributeInBody(acName, pzBody);
        return 0;
    });
}
