// Getters of line welds (type 22): record 0 the display values, record 1
// five line values, records 2 and 3 the two symbols (two integers, two
// reals). Fields a record lacks are refused ("sscanf read missing").
#ifndef AX_GET_LINE_WELD_DATA_H
#define AX_GET_LINE_WELD_DATA_H

#include "hdr/ax_ElementRecord.h"

// 1 copy or missing fields.
int ax_GetLineWeldDispAttr(AX_ELEMENT* pzAttr, int* piLayer, int* piDisplay, int* piPick, int* piColor);
int ax_GetLineWeldLineDispAttr(AX_ELEMENT* pzAttr, int* pi0, int* pi1, int* pi2, int* pi3, int* pi4);
// Symbol iWhich (0 or 1). 1 "Invalid flag", 2 copy or missing fields.
int ax_GetLineWeldSymbol(AX_ELEMENT* pzAttr, int iWhich, int* piA, int* piB, double* pdX, double* pdY);

#endif
