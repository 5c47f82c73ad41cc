// The orders of the trimmed surface a record relates, for the getters of
// records without values that hand out orders or degrees (140, 187, 215).
#ifndef ST_SURFACE_DEGREE_OF_RECORD_H
#define ST_SURFACE_DEGREE_OF_RECORD_H

#include "hdr/ax_ElementRecord.h"

// The getter of the row for iCheck: the surface output (required), then
// with both order outputs given the orders in U and V of the surface's
// current geometry less iLess (0 orders, 1 degrees). 31 the geometry, 32,
// 33 the order in U, V.
int st_GetRecordSurfaceOrders(int32_t iCheck, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int iLess, int* piU, int* piV);

#endif
