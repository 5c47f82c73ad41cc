#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// The attributes of the type in the owner now, as handles.
int st_ListOfType(AX_ELEMENT* pzOwner, int iAttrType, std::vector<AX_ELEMENT*>* pv)
{
    pv->clear();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllAttributeTypeOwner(pzOwner, iAttrType, &n, &apz);
    if (iRc == 0 && apz != nullptr)
        for (int i = 0; i < n; ++i)
            if (apz[i] != nullptr)
                pv->push_back(apz[i]);
    void* p = apz;
    ax_free(&p);
    return iRc;
}

} // namespace

int ax_RemoveAttributeOwnerAll(AX_ELEMENT* pzOwner, int iAttrType)
{
    static const char* const acName = "ax_RemoveAttributeOwnerAll";
    std::vector<AX_ELEMENT*> vAttr;
    if (st_ListOfType(pzOwner, iAttrType, &vAttr) != 0)
        return ax_Fail(acName, 99, "ax_GetAllAttributeTypeOwner");
    // Deleting one may take dependent ones with it, so no handle is kept
    // across a deletion: numbered attributes are found again by id, and
    // unnumbered ones (id 0 or less) from a fresh list each time.
    std::vector<int32_t> viId;
    size_t nUnnumbered = 0;
    for (AX_ELEMENT* pz : vAttr) {
        int32_t iId = 0;
        if (ax_getidx(pz, &iId) == 0 && iId > 0)
            viId.push_back(iId);
        else
            ++nUnnumbered;
    }
    for (const int32_t iId : viId) {
        AX_ELEMENT* pzAttr = nullptr;
        int iType = -1;
        if (ax_CheckAttrIdInOwner(iId, pzOwner, &pzAttr) != 0 || pzAttr == nullptr ||
            ax_GetAttrType(pzAttr, &iType) != 0 || iType != iAttrType)
            continue;
        if (ax_delatr(&pzAttr) != 0)
            return ax_Fail(acName, 99, "ax_delatr");
    }
    for (size_t i = 0; i < nUnnumbered; ++i) {
        if (st_ListOfType(pzOwner, iAttrType, &vAttr) != 0)
            return ax_Fail(acName, 99, "ax_GetAllAttributeTypeOwner");
        AX_ELEMENT* pzAttr = nullptr;
        for (AX_ELEMENT* pz : vAttr) {
            int32_t iId = 0;
            if (ax_getidx(pz, &iId) != 0 || iId <= 0) {
                pzAttr = pz;
                break;
            }
        }
        if (pzAttr == nullptr)
            break;
        if (ax_delatr(&pzAttr) != 0)
            return ax_Fail(acName, 99, "ax_delatr");
    }
    return 0;
}
