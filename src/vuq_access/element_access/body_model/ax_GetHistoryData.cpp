/*
 * Reads single fields out of history records. Each getter hands st_Get a small lambda that copies
 * its field; st_Get makes the two null checks and runs the lambda only when both pass, so the
 * lambdas may dereference the output freely. The order of the checks decides which code a call
 * with several bad arguments returns.
 */
#include "vuq_access/element_access/body_model/ax_GetHistoryData.h"

#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const s_acNull = "NULL pointer";

// 1 null history, 2 null output, else fnRead.
template <class T, class F>
int st_Get(const char* acName, const _AX_HISTORY* pzHistory, T* pOut, F&& fnRead)
{
    if (pzHistory == nullptr)
        return ax_Fail(acName, 1, s_acNull);
    if (pOut == nullptr)
        return ax_Fail(acName, 2, s_acNull);
    // The lambda's result becomes the getter's result, which lets a getter add codes of its own,
    // such as 3 for a bad index.
    return fnRead(*pzHistory);
}

bool st_IsPair(int iIndex)
{
    // The cast turns a negative index into a large unsigned value, so one comparison refuses both
    // ends: -1 becomes 4294967295 and fails.
    return static_cast<unsigned>(iIndex) <= 1u;
}

} // namespace

int ax_GetHistoryElementType(const _AX_HISTORY* pzHistory, char* pcType)
{
    return st_Get("ax_GetHistoryElementType", pzHistory, pcType, [&](const _AX_HISTORY& z) {
        *pcType = static_cast<char>(z.m_eTypeSelf);
        return 0;
    });
}

int ax_GetHistoryIndex(const _AX_HISTORY* pzHistory, int* piIndex)
{
    return st_Get("ax_GetHistoryIndex", pzHistory, piIndex, [&](const _AX_HISTORY& z) {
        *piIndex = z.iId;
        return 0;
    });
}

int ax_GetHistoryType(const _AX_HISTORY* pzHistory, int* piType)
{
    return st_Get("ax_GetHistoryType", pzHistory, piType, [&](const _AX_HISTORY& z) {
        *piType = z.iHistoryType;
        return 0;
    });
}

int ax_GetHistoryDummy1(const _AX_HISTORY* pzHistory, int* piValue)
{
    return st_Get("ax_GetHistoryDummy1", pzHistory, piValue, [&](const _AX_HISTORY& z) {
        *piValue = z.iDummy1;
        return 0;
    });
}

int ax_GetHistoryDummy2(const _AX_HISTORY* pzHistory, int iIndex, int* piValue)
{
    static const char* const acName = "ax_GetHistoryDummy2";
    return st_Get(acName, pzHistory, piValue, [&](const _AX_HISTORY& z) {
        // Tested inside the lambda, so a null history (1) or a null output (2) is reported ahead
        // of a bad index (3).
        if (!st_IsPair(iIndex))
            return ax_Fail(acName, 3, "Index is out of range");
        *piValue = z.aiDummy2[iIndex];
        return 0;
    });
}

int ax_GetHistoryOperand(const _AX_HISTORY* pzHistory, int iIndex, AX_ELEMENT** ppzOperand)
{
    static const char* const acName = "ax_GetHistoryOperand";
    return st_Get(acName, pzHistory, ppzOperand, [&](const _AX_HISTORY& z) {
        // Guards the two-entry operand array. An empty slot is no error: its null pointer is
        // handed out with result 0.
        if (!st_IsPair(iIndex))
            return ax_Fail(acName, 3, "Index is out of range");
        *ppzOperand = z.apzOperand[iIndex];
        return 0;
    });
}
