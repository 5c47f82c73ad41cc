/*
 * Records the small knot gaps of an edge's curve by their knot indices alone; the long form of the
 * getter derives the gap sizes from the curve.
 */
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorCurveSmallKnotGap(AX_ELEMENT* pzEdge, int n, const int32_t* aiIndex, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = aiIndex;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_SMALL_KNOT_GAP), pzEdge, {pzEdge}, &zIn, ppzAttr);
}
