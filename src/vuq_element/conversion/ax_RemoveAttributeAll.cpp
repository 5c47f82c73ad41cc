/*
 * Deletes attributes by type in one body, in all loaded bodies, or from the model's full attribute
 * list. The functions for all bodies give the loaded-body walk a small adapter, which ends in
 * ax_RemoveAttributeOwnerAll for the body at hand. The model-wide function lists the attributes
 * itself and deletes those whose type matches.
 */
#include "vuq_element/conversion/ax_RemoveAttributeAll.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

enum : int { AX_WALK_REPORT = 0, AX_ATTR_GAP_FIRST = 1000003, AX_ATTR_GAP_SECOND = 1000004 };

// The walk carries its data as int64_t, so the type is narrowed back to the int that
// ax_RemoveAttributeInAllBody passed in.
int st_RemoveTypeInBody(AX_ELEMENT* pzBody, int64_t lAttrType)
{
    return ax_RemoveAttributeOwnerAll(pzBody, static_cast<int>(lAttrType));
}

int st_RemoveGapInBody(AX_ELEMENT* pzBody)
{
    return ax_RemoveGapAttributeInBody(static_cast<_AX_BODY*>(pzBody));
}

} // namespace

int ax_RemoveAttributeInAllBody(int iAttrType)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_RemoveTypeInBody, AX_WALK_REPORT, iAttrType);
}

int ax_RemoveModelAttributeAll(int iAttrType)
{
    static const char* const acName = "ax_RemoveModelAttributeAll";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllAttribute(&n, &apz);
    std::vector<AX_ELEMENT*> vpzAttr;
    // The handles are copied so that the listed array is freed in one place, before the failure
    // return as well.
    if (iRc == 0 && apz != nullptr)
        vpzAttr.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    if (iRc != 0)
        return ax_Fail(acName, 1, "ax_GetAllAttribute");
    for (AX_ELEMENT* pzAttr : vpzAttr) {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, 2, "ax_GetAttrType");
        if (iType == iAttrType && ax_delatr(&pzAttr) != 0)
            return ax_Fail(acName, 3, "ax_delatr");
    }
    return 0;
}

int ax_RemoveGapAttributeInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_RemoveGapAttributeInBody";
    // A failure on the first type leaves the second untried; code 12 means the first type is
    // already gone.
    if (ax_RemoveAttributeOwnerAll(pzBody, AX_ATTR_GAP_FIRST) != 0)
        return ax_Fail(acName, 11, "ax_RemoveAttributeOwnerAll");
    if (ax_RemoveAttributeOwnerAll(pzBody, AX_ATTR_GAP_SECOND) != 0)
        return ax_Fail(acName, 12, "ax_RemoveAttributeOwnerAll");
    return 0;
}

int ax_RemoveGapAttributeAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_RemoveGapInBody, AX_WALK_REPORT);
}
