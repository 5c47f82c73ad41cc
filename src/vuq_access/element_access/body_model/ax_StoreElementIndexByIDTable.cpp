/*
 * Enters an element under an id in the table that its owner body keeps for elements of that type.
 * Type lookup, table lookup, availability test and entry run in this order; each failing step
 * pushes its own error and returns its own code, and nothing is added unless the first three
 * succeed.
 */
#include "vuq_access/element_access/body_model/ax_StoreElementIndexByIDTable.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_StoreElementIndexByIDTable(AX_ELEMENT* pzOwner, int32_t iId, AX_ELEMENT* pzElement)
{
    static const char* const acName = "ax_StoreElementIndexByIDTable";
    return KXU_GUARD_RC(acName, 99, [&] {
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0) {
            ax_ErrorPush(acName, 1, "ax_GetElementType", __FILE__, __LINE__);
            return 1;
        }
        // Only bodies keep stored tables; a plain record of another kind is
        // never read as one.
        AX_INDEX_TABLE* pzTable = nullptr;
        _AX_BODY* pzBody = st_access::IsHandleOfType(pzOwner, AX_TYPE_BODY) ? reinterpret_cast<_AX_BODY*>(pzOwner)
                                                                             : nullptr;
        if (pzBody == nullptr ||
            ax_GetElementIndexTableStored(pzBody, static_cast<unsigned char>(cType), &pzTable) != 0) {
            ax_ErrorPush(acName, 2, "ax_GetElementIndexTableStored", __FILE__, __LINE__);
            return 2;
        }
        int bAlive = 0;
        // The lookup can succeed and still leave the table null, so null is tested before the
        // availability call; bAlive starts at 0 and counts only when that call succeeds.
        if (pzTable == nullptr || ax_IsIndexTableAvailable(pzTable, &bAlive) != 0 || !bAlive) {
            ax_ErrorPush(acName, 3, "NULL pointer", __FILE__, __LINE__);
            return 3;
        }
        if (ax_AddElementToIndexTable2(pzTable, iId, pzElement) != 0) {
            ax_ErrorPush(acName, 4, "ax_AddElementToIndexTable2", __FILE__, __LINE__);
            return 4;
        }
        return 0;
    });
}
