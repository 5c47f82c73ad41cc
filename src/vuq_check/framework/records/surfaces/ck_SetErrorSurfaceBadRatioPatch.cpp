/*
 * Records the bad-aspect patches of a surface from four parallel arrays, related to the surface
 * alone and encoded by the layout of this check type.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorSurfaceBadAspectPatch(AX_ELEMENT* pzTSur, int n, const int32_t* aiUIndex, const int32_t* aiVIndex,
                                     const int32_t* aiDirection, const double* adRatio, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    // One count serves all four arrays, so each must hold n entries in the same patch order.
    zIn.aiCount[0] = n;
    zIn.apvList[0] = aiUIndex;
    zIn.apvList[1] = aiVIndex;
    zIn.apvList[2] = aiDirection;
    zIn.apvList[3] = adRatio;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_BAD_ASPECT_PATCH), pzTSur, {pzTSur}, &zIn,
                             ppzAttr);
}
