// Getters of dimension attributes (type 7): records 0, 1 and 3 rows of
// integer fields (type; display values; tolerance representation and two
// more), record 2 the dimension value.
#ifndef AX_GET_DIMENSION_DATA_H
#define AX_GET_DIMENSION_DATA_H

#include "hdr/ax_ElementRecord.h"

// Field (iCode & 15) of record ((iCode >> 4) & 15), at most ten fields a
// record. 1 when the record cannot be copied or holds no such field ("sscanf
// read missing"); a field number above 9 is never read.
int ax_GetDimensionFlag(AX_ELEMENT* pzAttr, int iCode, int* piValue);
// Record 2. 1 "NULL pointer", 2 type or copy (also no value), 3 "Not
// DIMENSION Type Attribute".
int ax_GetDimensionData(AX_ELEMENT* pzAttr, double* pdValue);

#endif
