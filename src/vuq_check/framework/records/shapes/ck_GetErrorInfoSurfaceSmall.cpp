/*
 * Checks the record and hands out its surface, then leaves the values to
 * st_ReadSurfaceSmallValues.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/shapes/st_ShapeRecordValues.h"

int ck_GetErrorInfoSurfaceSmall(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pbNarrowU, int* pbNarrowV,
                                double* pdWidthU, double* pdWidthV)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_SMALL);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzTSur, nullptr))
            return iRc;
        // Both flags are needed to go on. With one missing, the call succeeds with the surface
        // alone and leaves the widths untouched, even if asked for.
        if (pbNarrowU == nullptr || pbNarrowV == nullptr)
            return 0;
        CkRecordReader zReader(acName, pzAttr);
        return st_ReadSurfaceSmallValues(zReader, pbNarrowU, pbNarrowV, pdWidthU, pdWidthV);
    });
}
