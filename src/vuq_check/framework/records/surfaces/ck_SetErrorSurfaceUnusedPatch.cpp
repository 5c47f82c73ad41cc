/*
 * Records the U and V index lists of a surface for the unused-patch check, in the slots from which
 * ck_GetErrorInfoSurfaceUnusedPatch2 reads them.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorSurfaceUnusedPatch(AX_ELEMENT* pzTSur, int nU, const int32_t* aiU, int nV, const int32_t* aiV,
                                  AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    // Unlike the crease setter, this one passes two empty lists on without a check of its own.
    zIn.aiCount[0] = nU;
    zIn.aiCount[1] = nV;
    zIn.apvList[0] = aiU;
    zIn.apvList[1] = aiV;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_UNUSED_PATCH), pzTSur, {pzTSur}, &zIn, ppzAttr);
}
