// Getters of axis attributes (type 1): record 0 holds seven integer fields
// (flag, layer, flag, flag, a value 0 to 5, colour id, a value 0 to 6),
// record 1 the name, record 2 the origin and records 3 to 5 the three
// vectors. A field is handed out only when the record holds it.
#ifndef AX_GET_AXIS_DATA_H
#define AX_GET_AXIS_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

// Field iIndex of record 0. 1 "NULL pointer", 2 "ax_GetAttrType", 3 "Not
// AXIS Type Attribute", 4 "ax_CopyAttrData", 5 an index outside 0 to 6
// ("Invalid Subscript"), 6 a record without that field ("sscanf read
// missing").
int st_GetAxisAttribute(AX_ELEMENT* pzAttr, int iIndex, int* piValue);
// As st_GetAxisAttribute; for index 5 the legacy id of the attribute's
// material colour "$Color" when it has one. 99 on any failure (the record
// names the failed step).
int ax_GetAxisAttribute(AX_ELEMENT* pzAttr, int iIndex, int* piValue);
// The seven fields (each output may be null), then name, origin and vectors
// for the outputs given. 1, 2, 3, 4 as above, 5 fewer than seven fields
// ("sscanf read missing"); 10 "ax_GetAxisName", 11 "ax_GetAxisOrigin", 12,
// 13, 14 "ax_GetAxisVector".
int ax_GetAxisData(AX_ELEMENT* pzAttr, int* piF0, int* piLayer, int* piF2, int* piF3, int* piF4, int* piColor,
                   int* piF6, char* acName, double adOrigin[3], double adVector0[3], double adVector1[3],
                   double adVector2[3]);
// Record 1 into a buffer of 89 bytes. 1, 2, 3, 4 as above.
int ax_GetAxisName(AX_ELEMENT* pzAttr, char* acName);
// Record 2. 1 null, 2 type or copy, 3 not an axis, 4 fewer than three values
// ("sscanf read missing").
int ax_GetAxisOrigin(AX_ELEMENT* pzAttr, double adXyz[3]);
// Record 3 + i. 1 to 4 as ax_GetAxisName, 5 i outside 0 to 2 ("Invalid
// Subscription"), 6 fewer than three values.
int ax_GetAxisVector(AX_ELEMENT* pzAttr, int i, double adXyz[3]);
// The layer of the format-3 counterpart when set there, else field 1. 99
// ("NULL pointer", "ax_GetAttrLayer", "ax_CopyAttrData", a layer below -1).
int ax_GetAxisLayer(AX_ELEMENT* pzAttr, int* piLayer);
// A new copy (ax_free) of "$LayerText" of the format-3 counterpart; -1 and
// the output untouched when it has none. 99 ("NULL pointer",
// "ax_GetAttrQox3Attribute", "!pzQox3Attr.IsNull()").
int ax_GetAxisLayerText(AX_ELEMENT* pzAttr, char** pacText);

// The material colour "$Color" when the axis has one (*pbFound 1);
// otherwise the RGB colour of the legacy id in field 5, *pbFound 0 for a
// negative id. 99 ("NULL pointer", "ax_GetAttributeMaterialColor",
// "st_GetAxisAttribute", "ax_ConvertQox2ColorIdToMaterialColorRgb").
int ax_GetAxisMaterialColor(AX_ELEMENT* pzAttr, AX_MATERIAL_COLOR* pzColor, int* pbFound);
// The same as three RGB values from 0 to 1; a "$Color" without RGB counts
// as none.
int ax_GetAxisMaterialColorRgb(AX_ELEMENT* pzAttr, double adRgb[3], int* pbFound);

#endif
