/*
 * Stores n entries, spread over three parallel lists, in a record related to the trimmed surface
 * alone. Entry i takes element i of each list; ck_GetErrorInfoSurfacePatchG0 uses the same slots.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorSurfacePatchG0(AX_ELEMENT* pzTSur, int n, const int32_t* aiDirection, const int32_t* aiIndex,
                              const double* adGap, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = aiDirection;
    zIn.apvList[1] = aiIndex;
    zIn.apvList[2] = adGap;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_PATCH_G0), pzTSur, {pzTSur}, &zIn, ppzAttr);
}
