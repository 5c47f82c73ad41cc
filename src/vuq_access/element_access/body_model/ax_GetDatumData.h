// Getters of datum attributes (type 10): record 0 the name, record 1 the
// datum kind (3 datum, 4 datum target), a value and the colour id.
#ifndef AX_GET_DATUM_DATA_H
#define AX_GET_DATUM_DATA_H

#include "hdr/ax_ElementRecord.h"

// 1 null attribute or any output, 2 type, 3 "Not Datum Type Attribute", 4
// copy or missing fields.
int ax_GetDatumFlag(AX_ELEMENT* pzAttr, int* piKind, int* piValue, int* piColor);
// Into a buffer of 81 bytes. 1, 2, 3, 4 as above, 5 "too long name".
int ax_GetDatumName(AX_ELEMENT* pzAttr, char* acName);
// The name when a buffer is given, then every element the datum is attached
// to with its type code. 1 "Error in ax_GetDatumName", 2
// "ax_GetAttrAttrUseListP", 3 and 4 "ax_calloc", 5 "ax_DoForAllWithData".
int ax_GetDatumAllReference(AX_ELEMENT* pzAttr, char* acName, int* pnElement, char** pacType,
                            AX_ELEMENT*** pppElement);

#endif
