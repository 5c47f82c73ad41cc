#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

namespace {

const char* const ERROR_UTIL_SOURCE = "src/vuq_utility/ax_ErrorUtil";

} // namespace

void ax_ErrorPush(const char* acFunction, int32_t iCode, const char* acComment, const char* acFile, int32_t iLine)
{
    KxuErrorLog::ErrorPush(acFunction, iCode, acComment, acFile, iLine);
}

int ax_ErrorClear(const char* acFunction, int32_t iCode, const char* acComment, const char* acFile, int32_t iLine)
{
    // Callers report and then forget, so the stack must be empty afterwards
    // whatever the switch says.
    if (KxuErrorLog::IsLogging()) {
        KxuErrorLog::ErrorPush(acFunction, iCode, acComment, acFile, iLine);
        erPrint();
    }
    return erClear();
}

void ax_ErrorPushHere(const char* acFunction, int32_t iCode, const char* acComment)
{
    ax_ErrorPush(acFunction, iCode, acComment, ERROR_UTIL_SOURCE, __LINE__);
}

int ax_ErrorClearHere(const char* acFunction, int32_t iCode, const char* acComment)
{
    return ax_ErrorClear(acFunction, iCode, acComment, ERROR_UTIL_SOURCE, __LINE__);
}

int ax_ParseProductID(int32_t iProductId, int32_t* piSource, int32_t* piTarget)
{
    int32_t iLast = iProductId % 10;
    if (iLast < 1 || iLast > 4)
        return 1;
    if (iProductId < 100000 || iProductId > 499999)
        return 2;
    if (piSource != nullptr)
        *piSource = iProductId / 1000;
    if (piTarget != nullptr)
        *piTarget = (iProductId % 1000) / 10 + 100 * iLast;
    return 0;
}

int32_t ax_MakeProductID(int32_t iSource, int32_t iTarget)
{
    return iSource * 1000 + (iTarget % 100) * 10 + iTarget / 100;
}

int ax_IsValidCadId(int32_t iId)
{
    return iId >= 100 && iId <= 499 ? 1 : 0;
}

int ax_IsValidProductID(int32_t iProductId)
{
    int32_t iSource = 0;
    int32_t iTarget = 0;
    if (ax_ParseProductID(iProductId, &iSource, &iTarget) != 0)
        return 0;
    return ax_IsValidCadId(iSource) && ax_IsValidCadId(iTarget) ? 1 : 0;
}

int ax_IsParasolidFamily(int32_t iId)
{
    switch (iId) {
    case 105: case 108: case 109: case 114: case 115: case 116:
    case 135: case 138: case 149: case 160: case 164: case 184:
        return 1;
    default:
        return 0;
    }
}
