/*
 * Hands out the U and V degrees of the related surface's present geometry: an iLess of 1 turns an
 * order of 4 into degree 3.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/shapes/st_SurfaceDegreeOfRecord.h"

int ck_GetErrorInfoSurfacePlanarHighDegree(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piDegreeU,
                                           int* piDegreeV)
{
    return st_GetRecordSurfaceOrders(AX_CHECK_SURFACE_PLANAR_HIGH_DEGREE, pzAttr, ppzTSur, 1, piDegreeU, piDegreeV);
}
