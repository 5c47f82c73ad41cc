/*
 * Makes a record without values, related to the trimmed surface alone; its getter takes the
 * degrees from the geometry.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorSurfacePlanarHighDegree(AX_ELEMENT* pzTSur, AX_ELEMENT** ppzAttr)
{
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_PLANAR_HIGH_DEGREE), pzTSur, {pzTSur}, nullptr, ppzAttr);
}
