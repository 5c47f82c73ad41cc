/*
 * Reads a bad-aspect record of a surface back as one direction and one ratio, handing the shared
 * decoder the two output addresses in the slot order used by the setter.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfaceBadAspect(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piDirection, double* pdRatio)
{
    CkRecordOutputs zOut;
    // No count slot is filled, as the record holds a single value of each kind.
    zOut.apvList[0] = piDirection;
    zOut.apvList[1] = pdRatio;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_BAD_ASPECT), pzAttr, ppzTSur, &zOut);
}
