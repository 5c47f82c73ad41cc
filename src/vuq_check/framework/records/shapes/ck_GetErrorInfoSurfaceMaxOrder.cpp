/*
 * Hands out the U and V orders of the related surface from its present geometry; an iLess of 0
 * leaves them unreduced.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/shapes/st_SurfaceDegreeOfRecord.h"

int ck_GetErrorInfoSurfaceMaxOrder(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piOrderU, int* piOrderV)
{
    return st_GetRecordSurfaceOrders(AX_CHECK_SURFACE_MAX_ORDER, pzAttr, ppzTSur, 0, piOrderU, piOrderV);
}
