/*
 * Stores a radius and a curve parameter, in that order, in a record related to the edge alone. The
 * slots hold addresses of the arguments, which outlive the call.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorCurveMinCurvatureRadius(AX_ELEMENT* pzEdge, double dRadius, double dParam, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.apvList[0] = &dRadius;
    zIn.apvList[1] = &dParam;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_MIN_CURVATURE_RADIUS), pzEdge, {pzEdge}, &zIn,
                             ppzAttr);
}
