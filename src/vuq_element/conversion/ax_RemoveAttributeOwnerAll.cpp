#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

int ax_RemoveAttributeOwnerAll(AX_ELEMENT* pzOwner, int iAttrType)
{
    static const char* const acName = "ax_RemoveAttributeOwnerAll";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllAttributeTypeOwner(pzOwner, iAttrType, &n, &apz);
    // Taken by id: an attribute may go with the deletion of one before it.
    std::vector<int32_t> viId;
    if (iRc == 0 && apz != nullptr)
        for (int i = 0; i < n; ++i) {
            int32_t iId = 0;
            if (apz[i] != nullptr && ax_getidx(apz[i], &iId) == 0 && iId > 0)
                viId.push_back(iId);
        }
    void* p = apz;
    ax_free(&p);
    if (iRc != 0)
        return ax_Fail(acName, 99, "ax_GetAllAttributeTypeOwner");
    for (const int32_t iId : viId) {
        AX_ELEMENT* pzAttr = nullptr;
        int iType = -1;
        if (ax_CheckAttrIdInOwner(iId, pzOwner, &pzAttr) != 0 || pzAttr == nullptr ||
            ax_GetAttrType(pzAttr, &iType) != 0 || iType != iAttrType)
            continue;
        if (ax_delatr(&pzAttr) != 0)
            return ax_Fail(acName, 99, "ax_delatr");
    }
    return 0;
}
