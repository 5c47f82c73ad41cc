// Getters of polyline attributes (type 25): record 0 holds the polyline type
// and the four display values.
#ifndef AX_GET_POLYLINE_DATA_H
#define AX_GET_POLYLINE_DATA_H

#include "hdr/ax_ElementRecord.h"

// Fields 1 to 4. 2 "ax_GetAttrType" (a null attribute included), 3 "Not
// Polyline Type Attribute", 4 copy or missing fields.
int ax_GetPolylineDispAttr(AX_ELEMENT* pzAttr, int* piLayer, int* piDisplay, int* piPick, int* piColor);
// Field 0. 2 "NULL output" or type, 3 not a polyline, 4 copy.
int ax_GetPolylineType2(AX_ELEMENT* pzAttr, int* piType);
// 1 "NULL output", 2 "ax_GetPolylineType2".
int ax_GetPolylineType(AX_ELEMENT* pzAttr, int* piType);

#endif
