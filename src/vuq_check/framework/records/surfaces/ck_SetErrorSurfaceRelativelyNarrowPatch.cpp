/*
 * Records the U and V indices of relatively narrow patches of a surface, without widths, and
 * refuses a call in which both directions are empty.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorSurfaceRelativelyNarrowPatch(AX_ELEMENT* pzTSur, int nU, const int32_t* aiU, int nV,
                                            const int32_t* aiV, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // Either count alone is enough: nU 3 with nV 0 is recorded with the V list empty.
    if (nU <= 0 && nV <= 0)
        return ax_Fail(zRow.acSetter, 1, "No crease parameter");
    CkRecordValues zIn;
    zIn.aiCount[0] = nU;
    zIn.aiCount[1] = nV;
    zIn.apvList[0] = aiU;
    zIn.apvList[1] = aiV;
    return st_SetErrorRecord(zRow, pzTSur, {pzTSur}, &zIn, ppzAttr);
}
