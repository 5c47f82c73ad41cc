/*
 * Records the narrow patches of a surface as index and width arrays for U and V, refusing a call
 * in which both directions are empty.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorSurfaceNarrowPatch(AX_ELEMENT* pzTSur, int nU, const int32_t* aiUIndex, const double* adUWidth,
                                  int nV, const int32_t* aiVIndex, const double* adVWidth, AX_ELEMENT** ppzAttr)
{
    // Fetched first because the early refusal logs under the setter name held in the layout.
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_NARROW_PATCH);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (nU <= 0 && nV <= 0)
        return ax_Fail(zRow.acSetter, 1, "No crease parameter");
    CkRecordValues zIn;
    zIn.aiCount[0] = nU;
    zIn.aiCount[1] = nV;
    // Slots 0 and 1 have nU entries, slots 2 and 3 nV entries.
    zIn.apvList[0] = aiUIndex;
    zIn.apvList[1] = adUWidth;
    zIn.apvList[2] = aiVIndex;
    zIn.apvList[3] = adVWidth;
    return st_SetErrorRecord(zRow, pzTSur, {pzTSur}, &zIn, ppzAttr);
}
