/*
 * Reads a count and three parallel lists from an AX_CHECK_SURFACE_PATCH_G0 record through the
 * codec. The list slots must match ck_SetErrorSurfacePatchG0: direction, index, gap.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfacePatchG0(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int32_t** ppiDirection,
                                  int32_t** ppiIndex, double** ppdGap)
{
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pn;
    zOut.apvList[0] = ppiDirection;
    zOut.apvList[1] = ppiIndex;
    zOut.apvList[2] = ppdGap;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_PATCH_G0), pzAttr, ppzTSur, &zOut);
}
