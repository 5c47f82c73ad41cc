// Getters of GD&T frames (type 8: record 0 the GD&T type, record 1 the
// display values, record 2 the name) and zones (type 9: record 0 the zone
// value, record 1 the modifier), and the elements they are attached to.
#ifndef AX_GET_GDT_DATA_H
#define AX_GET_GDT_DATA_H

#include "hdr/ax_ElementRecord.h"

// 1 null attribute or output, 2 type, 3 "Not GD&T Frame Type Attribute", 4
// copy or no value.
int ax_GetGDTFrameType(AX_ELEMENT* pzAttr, int* piType);
// 1 null attribute or any output, 2 type, copy or missing fields, 3 "Not GDT
// Frame Type Attribute".
int ax_GetGDTFrameFlag(AX_ELEMENT* pzAttr, int* piLayer, int* piDisplay, int* piPick, int* piColor);
// Into a buffer of 81 bytes. 1, 2, 3 as ax_GetGDTFrameType, 4 copy, 5 "too
// long name" (more than 80 characters).
int ax_GetGDTFrameName(AX_ELEMENT* pzAttr, char* acName);
// The zones among the frame's attribute uses (array of one entry per use,
// ax_free; null without uses). 1 null argument or "ax_GetAtuElement", 2 type,
// list or element type, 3 "Not GDT Frame Type Attribute", 4 "ax_calloc".
int ax_GetGDTFrameAllZone(AX_ELEMENT* pzAttr, int* pnZone, AX_ELEMENT*** pppZone);
// 1 null argument, 2 type, copy or missing value, 3 "Not GDT Zone Type
// Attribute".
int ax_GetGDTZoneData(AX_ELEMENT* pzAttr, double* pdValue, int* piModifier);
// The datums (type 10) among the zone's attribute uses; codes as
// ax_GetGDTFrameAllZone with 3 "Not GDT Zone Type Attribute".
int ax_GetGDTZoneAllDatum(AX_ELEMENT* pzAttr, int* pnDatum, AX_ELEMENT*** pppDatum);
// Every element the frame is attached to, with its type code; a zone ends
// the walk (zones are listed by ax_GetGDTFrameAllZone). 2
// "ax_GetAttrAttrUseListP", 3 and 4 "ax_calloc", 5 "ax_DoForAllWithData".
int ax_GetGDTAllAssociates(AX_ELEMENT* pzAttr, int* pnElement, char** pacType, AX_ELEMENT*** pppElement);

#endif
