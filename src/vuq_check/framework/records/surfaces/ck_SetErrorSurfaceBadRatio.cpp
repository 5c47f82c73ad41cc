/*
 * Records one direction and one ratio on a surface with a bad aspect, passing their addresses to
 * the shared encoder.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorSurfaceBadAspect(AX_ELEMENT* pzTSur, int iDirection, double dRatio, AX_ELEMENT** ppzAttr)
{
    // The slot takes an address, so the int is first copied into a 32-bit local that lives until
    // the call returns.
    const int32_t iValue = iDirection;
    CkRecordValues zIn;
    zIn.apvList[0] = &iValue;
    zIn.apvList[1] = &dRatio;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_BAD_ASPECT), pzTSur, {pzTSur}, &zIn, ppzAttr);
}
