#include "nurbs/uv/ac_GetCasualFlag.h"

#include "nurbs/zb/zb_context.h"

extern "C" {

int ac_GetCasualFlag(void)
{
    return zbGetThreadContext()->iCasualFlag;
}

int ac_SetCasualFlag(int32_t iFlag)
{
    // Tested unsigned, so negatives are refused too.
    if (static_cast<uint32_t>(iFlag) > 1u)
        return 1;
    zbGetThreadContext()->iCasualFlag = iFlag;
    return 0;
}

} // extern "C"
