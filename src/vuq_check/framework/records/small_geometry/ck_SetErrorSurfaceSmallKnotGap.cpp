/*
 * Records the small knot gaps of a surface, with its own count for each direction. The four list
 * slots alternate index and gap, U before V, and the getter relies on that same order.
 */
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorSurfaceSmallKnotGap(AX_ELEMENT* pzTSur, int nU, const int32_t* aiUIndex, const double* adUGap,
                                   int nV, const int32_t* aiVIndex, const double* adVGap, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.aiCount[0] = nU;
    zIn.aiCount[1] = nV;
    zIn.apvList[0] = aiUIndex;
    zIn.apvList[1] = adUGap;
    zIn.apvList[2] = aiVIndex;
    zIn.apvList[3] = adVGap;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_SMALL_KNOT_GAP), pzTSur, {pzTSur}, &zIn,
                             ppzAttr);
}
