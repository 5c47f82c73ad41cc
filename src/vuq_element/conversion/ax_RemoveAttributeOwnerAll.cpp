#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

int ax_RemoveAttributeOwnerAll(AX_ELEMENT* pzOwner, int iAttrType)
{
    static const char* const acName = "ax_RemoveAttributeOwnerAll";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllAttributeTypeOwner(pzOwner, iAttrType, &n, &apz);
    std::vector<AX_ELEMENT*> vAttr;
    if (iRc == 0 && apz != nullptr)
        for (int i = 0; i < n; ++i)
            if (apz[i] != nullptr)
                vAttr.push_back(apz[i]);
    void* p = apz;
    ax_free(&p);
    if (iRc != 0)
        return ax_Fail(acName, 99, "ax_GetAllAttributeTypeOwner");
    for (AX_ELEMENT* pzAttr : vAttr)
        if (ax_delatr(&pzAttr) != 0)
            return ax_Fail(acName, 99, "ax_delatr");
    return 0;
}
