#include "vuq_intersect/surface_surface/int_SsiUtilities.h"

#include "nurbs/zb/zb_record.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int int_SsiFreeSSIData(SSIData* pzData)
{
    static const char* const acName = "int_SsiFreeSSIData";
    if (pzData == nullptr)
        return ax_Fail(acName, 11, "NULL pointer");
    if (pzData->pzSsiCurve != nullptr && nwFreNbs(&pzData->pzSsiCurve) != 0)
        return ax_Fail(acName, 21, "nwFreNbs");
    pzData->pzSsiCurve = nullptr;
    if (pzData->pPnt != nullptr) {
        void* pv = pzData->pPnt;
        if (ax_free(&pv) != 0)
            return ax_Fail(acName, 31, "ax_free");
        pzData->pPnt = nullptr;
    }
    pzData->nPnt = 0;
    pzData->nStatus = 0;
    return 0;
}
