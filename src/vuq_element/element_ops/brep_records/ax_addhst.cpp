#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_access/element_access/body_model/ax_SetHistoryData.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// The record until it is in the body's list.
struct StHistoryHolder {
    _AX_HISTORY* p = nullptr;
    StHistoryHolder() = default;
    StHistoryHolder(const StHistoryHolder&) = delete;
    StHistoryHolder& operator=(const StHistoryHolder&) = delete;
    ~StHistoryHolder()
    {
        if (p != nullptr)
            ax_FreeHistory(&p);
    }
};

} // namespace

int ax_addhst(int iIndex, int iType, AX_ELEMENT* pzOperand0, AX_ELEMENT* pzOperand1, _AX_HISTORY** ppzHistory)
{
    static const char* const acName = "ax_addhst";
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 1, "No Current BODY!");
        if (ppzHistory == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (iIndex > 0) {
            int iAllBodies = 0;
            ax_GetSwitch(AX_SW_CHECK_ALL_INDEX, &iAllBodies);
            AX_ELEMENT* pzFound = nullptr;
            if (ax_SearchElementById(iAllBodies, AX_TYPE_HISTORY, iIndex, &pzFound) == 0 && pzFound != nullptr)
                return 0;
        }
        StHistoryHolder zHolder;
        if (ax_AllocateHistory(&zHolder.p) != 0 || zHolder.p == nullptr)
            return ax_Fail(acName, 2, "ax_AllocateHistory");
        _AX_HISTORY* pz = zHolder.p;
        if (ax_SetHistoryElementType(pz, AX_TYPE_HISTORY) != 0)
            return ax_Fail(acName, 3, "ax_SetHistoryElementType");
        if (ax_SetHistoryIndex(pz, iIndex > 0 ? iIndex : 0) != 0)
            return ax_Fail(acName, iIndex > 0 ? 4 : 5, "ax_SetHistoryIndex");
        if (ax_SetHistoryType(pz, iType) != 0)
            return ax_Fail(acName, 6, "ax_SetHistoryType");
        if (ax_SetHistoryOperand(pz, 0, pzOperand0) != 0)
            return ax_Fail(acName, 7, "ax_SetHistoryOperand");
        if (ax_SetHistoryOperand(pz, 1, pzOperand1) != 0)
            return ax_Fail(acName, 8, "ax_SetHistoryOperand");
        if (ax_SetHistoryDummy1(pz, 0) != 0)
            return ax_Fail(acName, 9, "ax_SetHistoryDummy1");
        if (ax_SetHistoryDummy2(pz, 0, 0) != 0)
            return ax_Fail(acName, 10, "ax_SetHistoryDummy2");
        if (ax_SetHistoryDummy2(pz, 1, 0) != 0)
            return ax_Fail(acName, 11, "ax_SetHistoryDummy2");
        if (ax_PushBack(reinterpret_cast<AX_ELEMENT*>(pz), reinterpret_cast<AX_ELEMENT*>(pzBody),
                        AX_LIST_BODY_HISTORY) != 0)
            return ax_Fail(acName, 12, "ax_PushBack");
        zHolder.p = nullptr;
        *ppzHistory = pz;
        return 0;
    });
}
