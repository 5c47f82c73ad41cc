/*
 * Takes an attribute out of one owner's list and index table and puts it into another's, and
 * brings a placement's translation into the model's unit. The attribute changes owner in a fixed
 * order: old list, old index table, new list, id, new index table.
 */
#include "vuq_element/conversion/ax_AsmConvMoveAttribute.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

int ax_AsmConvMoveAttribute(AX_ELEMENT* pzAttr, AX_ELEMENT* pzFrom, int iFromList, AX_ELEMENT* pzTo, int iToList)
{
    static const char* const acName = "ax_AsmConvMoveAttribute";
    // The object model numbers what joins an owner from its own counter;
    // the attribute keeps the id that relations in the file refer to.
    int32_t iId = 0;
    const bool bId = ax_getidx(pzAttr, &iId) == 0;
    int fEmpty = 0;
    if (ax_RemoveFromList(pzAttr, iFromList, &fEmpty) != 0)
        return ax_Fail(acName, 1, "ax_RemoveFromList");
    if (ax_DeleteElementFromIndexTable(pzFrom, pzAttr) > 0)
        ax_Warn(acName, 0, "ax_DeleteElementFromIndexTable");
    if (ax_PushBack(pzAttr, pzTo, iToList) != 0)
        return ax_Fail(acName, 2, "ax_PushBack");
    int32_t iNow = 0;
    // The id is put back before the new index table takes the attribute: if joining turned 57 into
    // 912, 57 is set again first.
    if (bId && ax_getidx(pzAttr, &iNow) == 0 && iNow != iId && ax_setidx(pzAttr, iId) != 0)
        ax_Warn(acName, 0, "ax_setidx");
    if (ax_AddElementToIndexTable(pzTo, pzAttr) != 0)
        return ax_Fail(acName, 3, "ax_AddElementToIndexTable");
    return 0;
}

void ax_AsmConvToModelUnit(double adPlacement[12])
{
    double dUnit = 1.0;
    if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0 || dUnit == 0.0)
        return;
    // Entries 9 to 11 hold the translation, so the first nine stay as given. With a unit of 1000,
    // 2500 becomes 2.5.
    for (int i = 9; i < 12; ++i)
        adPlacement[i] /= dUnit;
}
