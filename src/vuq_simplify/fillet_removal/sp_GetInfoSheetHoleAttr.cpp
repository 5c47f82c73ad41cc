/*
 * Reads the edges stored on a sheet-hole attribute, after checking that the attribute is of that
 * type. The guard around the body is given 99 as its return code, apart from the numbered failures
 * inside.
 */
#include "vuq_simplify/fillet_removal/sp_GetInfoSheetHoleAttr.h"

#include "vuq_simplify/fillet_removal/sp_CreateSheetHoleAttr.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int sp_GetInfoSheetHoleAttr(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    static const char* const acName = "sp_GetInfoSheetHoleAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pnEdge != nullptr)
            *pnEdge = 0;
        if (papzEdge != nullptr)
            *papzEdge = nullptr;
        if (pnEdge == nullptr)
            return ax_Fail(acName, 10, "piNumRel is NULL");
        int iType = 0;
        if (pzAttr == nullptr || ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, 20, "ax_GetAttrType");
        if (iType != SP_ATTR_SHEET_HOLE)
            return ax_Fail(acName, 30, "Illegal attribute type!!");
        // The results stay in locals until the read succeeds, so a failure leaves the caller with
        // 0 and null. If an array was asked for but none came, the count is reported as 0.
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAttrAllElements(pzAttr, &n, papzEdge != nullptr ? &apz : nullptr) != 0) {
            ax_free(reinterpret_cast<void**>(&apz));
            return ax_Fail(acName, 40, "ax_GetAttrAllElements");
        }
        *pnEdge = papzEdge == nullptr || apz != nullptr ? n : 0;
        if (papzEdge != nullptr)
            *papzEdge = apz;
        return 0;
    });
}
