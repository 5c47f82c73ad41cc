/*
 * Offers two overloads for self-intersection records. The one with four parameters always refuses;
 * the other reads the trimmed surface and refuses only when the count or the values are wanted
 * too.
 */
#include "vuq_check/framework/ck_GetErrorInfoSurfaceSelfIntersect.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_ErrorRecordElements.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoSurfaceSelfIntersect(AX_ELEMENT* pzRecord, double adParam[4])
{
    (void)pzRecord;
    (void)adParam;
    return AX_NOT_AVAILABLE("ck_GetErrorInfoSurfaceSelfIntersect");
}

int ck_GetErrorInfoSurfaceSelfIntersect(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, double** ppdValue)
{
    static const char* const acName = "ck_GetErrorInfoSurfaceSelfIntersect";
    // Done before the null test, so that even a return with 1 leaves this output null.
    if (ppdValue != nullptr)
        *ppdValue = nullptr;
    if (ppzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = st_ReadRecordElements(acName, pzAttr, AX_CHECK_SURFACE_SELF_INTERSECT,
                                              {{AX_TYPE_TSUR, 23, 24}}, false, ppzTSur))
        return iRc;
    // The surface has been read by now, so passing null for both pn and ppdValue is the way to a
    // result of 0.
    return pn != nullptr || ppdValue != nullptr ? st_RecordValuesNotAvailable(acName) : 0;
}
