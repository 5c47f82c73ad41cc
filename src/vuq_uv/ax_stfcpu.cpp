#include "vuq_uv/ax_stfcpu.h"

#include "vuq_geometry/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"

int ax_stfcpu(AX_ELEMENT* pzFace)
{
    static const char* const NAME = "ax_stfcpu";
    if (pzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int bSet = 0;
    if (ax_CheckPreciseUVCurveIsSet(pzFace, &bSet) != 0)
        return ax_Fail(NAME, 2, "ax_CheckPreciseUVCurveIsSet");
    if (bSet == 0)
        return AX_NOT_AVAILABLE(NAME);
    return 0;
}
