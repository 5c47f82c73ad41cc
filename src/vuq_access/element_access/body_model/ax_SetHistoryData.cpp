/*
 * Sets single members of a history record. Each setter hands a small writer to st_Set, which
 * refuses a null record and otherwise returns the writer's result. A writer makes its checks
 * before its one assignment, so a refused call leaves the record unchanged.
 */
#include "vuq_access/element_access/body_model/ax_SetHistoryData.h"

#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const s_acNull = "NULL pointer";

template <class F>
int st_Set(const char* acName, _AX_HISTORY* pzHistory, F&& fnWrite)
{
    if (pzHistory == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    return fnWrite(*pzHistory);
}

// As unsigned, -1 becomes a very large number, so the one comparison refuses negative indices as
// well as 2 and above.
bool st_IsPair(int iIndex)
{
    return static_cast<unsigned>(iIndex) <= 1u;
}

} // namespace

int ax_SetHistoryIndex(_AX_HISTORY* pzHistory, int iIndex)
{
    return st_Set("ax_SetHistoryIndex", pzHistory, [&](_AX_HISTORY& z) {
        z.iId = iIndex;
        return 0;
    });
}

int ax_SetHistoryType(_AX_HISTORY* pzHistory, int iType)
{
    return st_Set("ax_SetHistoryType", pzHistory, [&](_AX_HISTORY& z) {
        z.iHistoryType = iType;
        return 0;
    });
}

int ax_SetHistoryDummy1(_AX_HISTORY* pzHistory, int iValue)
{
    return st_Set("ax_SetHistoryDummy1", pzHistory, [&](_AX_HISTORY& z) {
        z.iDummy1 = iValue;
        return 0;
    });
}

int ax_SetHistoryDummy2(_AX_HISTORY* pzHistory, int iIndex, int iValue)
{
    static const char* const acName = "ax_SetHistoryDummy2";
    return st_Set(acName, pzHistory, [&](_AX_HISTORY& z) {
        if (!st_IsPair(iIndex))
            return ax_Fail(acName, 3, "Index is out of range");
        z.aiDummy2[iIndex] = iValue;
        return 0;
    });
}

int ax_SetHistoryOperand(_AX_HISTORY* pzHistory, int iIndex, AX_ELEMENT* pzOperand)
{
    static const char* const acName = "ax_SetHistoryOperand";
    return st_Set(acName, pzHistory, [&](_AX_HISTORY& z) {
        if (!st_IsPair(iIndex))
            return ax_Fail(acName, 3, "Index is out of range");
        // A null operand skips the type check and clears the slot.
        if (pzOperand != nullptr) {
            char cType = 0;
            if (ax_GetElementType(pzOperand, &cType) != 0)
                return ax_Fail(acName, 4, "ax_GetElementType");
            // Plain char may be signed; without the cast a code above 127 would compare as
            // negative.
            const unsigned char ucType = static_cast<unsigned char>(cType);
            if (ucType != AX_TYPE_PRIMITIVE && ucType != AX_TYPE_HISTORY)
                return ax_Fail(acName, 5, "Invalid Operand Type");
        }
        // The pointer itself is kept, not a copy of the operand.
        z.apzOperand[iIndex] = pzOperand;
        return 0;
    });
}
