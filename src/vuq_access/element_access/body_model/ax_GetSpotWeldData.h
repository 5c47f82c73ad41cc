// Getters of spot welds (type 21): record 0 the display values (layer,
// display, pick, colour), record 1 symbol sub type, critical value, line type
// and line thickness. 1 when the record cannot be copied or lacks the fields
// asked for ("sscanf read missing").
#ifndef AX_GET_SPOT_WELD_DATA_H
#define AX_GET_SPOT_WELD_DATA_H

#include "hdr/ax_ElementRecord.h"

int ax_GetSpotWeldDispAttr(AX_ELEMENT* pzAttr, int* piLayer, int* piDisplay, int* piPick, int* piColor);
int ax_GetSpotWeldLineDispAttr(AX_ELEMENT* pzAttr, int* piLineType, int* piLineThickness);
int ax_GetSpotWeldSymbol(AX_ELEMENT* pzAttr, int* piSubType, int* piCritical);

#endif
