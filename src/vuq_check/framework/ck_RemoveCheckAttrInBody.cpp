#include "vuq_check/framework/ck_RemoveCheckAttrInBody.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

int ck_RemoveCheckAttrInBody(AX_ELEMENT* pzBody, int32_t iCheckId)
{
    static const char* const acName = "ck_RemoveCheckAttrInBody";
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    if (const int iRc = ax_GetAllAttributeTypeOwner(pzBody, iCheckId, &nAttr, &apzAttr)) {
        void* pv = apzAttr;
        ax_free(&pv);
        ax_ErrorPush(acName, iRc, "ax_GetAllAttributeTypeOwner", __FILE__, __LINE__);
        return 11;
    }
    // Taken by id: deleting one record may take others with it.
    std::vector<int32_t> viId;
    for (int i = 0; i < nAttr && apzAttr != nullptr; ++i) {
        int32_t iId = 0;
        if (apzAttr[i] != nullptr && ax_getidx(apzAttr[i], &iId) == 0 && iId > 0)
            viId.push_back(iId);
    }
    void* pv = apzAttr;
    ax_free(&pv);
    for (const int32_t iId : viId) {
        AX_ELEMENT* pzAttr = nullptr;
        int iType = -1;
        if (ax_CheckAttrIdInOwner(iId, pzBody, &pzAttr) != 0 || pzAttr == nullptr ||
            ax_GetAttrType(pzAttr, &iType) != 0 || iType != iCheckId)
            continue;
        if (const int iRc = ax_delatr(&pzAttr))
            ax_Warn(acName, iRc, "ax_delatr");
    }
    return 0;
}
