// Setters of axis attributes (type 1, see ax_GetAxisData.h) that write the
// records and the format-3 layer.
#ifndef AX_SET_AXIS_DATA_H
#define AX_SET_AXIS_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

// Field iIndex of record 0 := iValue; index 1 goes through ax_SetAxisLayer.
// Fields 0, 2, 3 take 0 or 1, field 4 0 to 5, field 6 0 to 6, field 5 any
// value. 1 null, 2 "ax_GetAttrType", 3 "Not AXIS Type Attribute", 4
// "Invalid Subscript", 5 "Invalid Input Flag Value", 6 "ax_SetAxisLayer", 10
// "ax_CopyAttrData", 11 fewer than seven fields ("sscanf"), 12
// "ax_ReplaceAttrData". Nothing is written on failure.
int st_SetAxisAttribute(AX_ELEMENT* pzAttr, int iIndex, int iValue);
// The format-3 layer := iLayer (removed when negative), then field 1 :=
// iLayer within 0 to 255, else 0. 99 ("NULL pointer", "ax_SetAttrQOX3Layer",
// "ax_CopyAttrData", "ax_sscanf", "ax_ReplaceAttrData").
int ax_SetAxisLayer(AX_ELEMENT* pzAttr, int iLayer);
// "$LayerText" of the format-3 counterpart, removed for a null text. 99
// ("NULL pointer", "ax_GetAttrQox3Attribute", "!pzQox3Attr.IsNull()").
int ax_SetAxisLayerText(AX_ELEMENT* pzAttr, const char* acText);
// Record 1 := the first 88 characters. 1, 2, 3, 4 "ax_ReplaceAttrData".
int ax_SetAxisName(AX_ELEMENT* pzAttr, const char* acName);
// Record 2 as "%25.16E%25.16E%25.16E". 1, 2, 3, 4 "ax_ReplaceAttrData".
int ax_SetAxisOrigin(AX_ELEMENT* pzAttr, const double adXyz[3]);
// Record 3 + i. 1, 2, 3, 4 i outside 0 to 2 ("Invalid Subscription"), 5
// "ax_ReplaceAttrData".
int ax_SetAxisVector(AX_ELEMENT* pzAttr, int i, const double adXyz[3]);

// As st_SetAxisAttribute; index 5 first stores the colour id as "$Color"
// (-1 removes it). 99 ("NULL pointer", "ax_SetAttributeMaterialColorRgb",
// "st_SetAxisAttribute").
int ax_SetAxisAttribute(AX_ELEMENT* pzAttr, int iIndex, int iValue);
// All records of an axis: the flags are checked first (f0, f2, f3 0 or 1,
// f4 0 to 5, f6 0 to 6) and nothing is written when one is out of range;
// then record 0, the layer, the colour ("$Color", -1 removes it), the name
// (when given, its first 88 characters) and each vector given, stopping at
// the first failure. 1 null, 2 "ax_GetAttrType", 3 "Not AXIS Type
// Attribute", 5 "Invalid Input Flag Value", 10 record 0, 11
// "ax_SetAxisLayer" or "ax_SetAttributeMaterialColorRgb", 12 record 1, 13
// records 2 to 5 ("ax_ReplaceAttrData").
int ax_SetAxisData(AX_ELEMENT* pzAttr, int iF0, int iLayer, int iF2, int iF3, int iF4, int iColor, int iF6,
                   const char* acName, const double adOrigin[3], const double adVector0[3], const double adVector1[3],
                   const double adVector2[3]);
// "$Color" := the colour, and its legacy id to field 5. 99 ("NULL pointer",
// "ax_SetAttributeMaterialColor", "ax_ConvertMaterialColorToQox2ColorId",
// "st_SetAxisAttribute").
int ax_SetAxisMaterialColor(AX_ELEMENT* pzAttr, const AX_MATERIAL_COLOR* pzColor);
// Removes "$Color" and writes -1 to field 5. 99 ("NULL pointer",
// "ax_SetAttributeMaterialColorRgb", "st_SetAxisAttribute").
int ax_RemoveAxisMaterialColor(AX_ELEMENT* pzAttr);

#endif
