/*
 * Checks the session, then delegates the conversion; any nonzero result becomes 99, so the
 * converter's own codes do not reach the caller.
 */
#include "vuq_element/q3_CnvOccTreeToV2AssemblyAll.h"

#include "vuq_element/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

int q3_CnvOccTreeToV2AssemblyAll(mox::KxmModelSession* pzSession)
{
    if (pzSession == nullptr)
        return ax_Fail("q3_CnvOccTreeToV2AssemblyAll", 1, "NULL pointer");
    return ax_CnvOccTreeToV2AssemblyInModel(pzSession) == 0 ? 0 : 99;
}
