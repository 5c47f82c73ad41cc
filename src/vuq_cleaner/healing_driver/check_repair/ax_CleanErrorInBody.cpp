#include "vuq_cleaner/healing_driver/check_repair/ax_CleanErrorInBody.h"

#include "vuq_cleaner/healing_driver/check_repair/st_CheckErrorIds.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

int ax_CleanErrorInBody(AX_ELEMENT* pzBody, int iCheckId)
{
    KutAxBlock<int32_t> zIds;
    int nId = 0;
    if (st_GetCheckErrorIds(pzBody, iCheckId, &nId, &zIds) != 0)
        return ST_ERROR_IDS_LIST;
    for (int i = 0; i < nId; ++i) {
        AX_ELEMENT* pzAttr = st_FindCheckError(pzBody, iCheckId, zIds[i]);
        if (pzAttr != nullptr)
            ax_delatr(&pzAttr);
    }
    return 0;
}
