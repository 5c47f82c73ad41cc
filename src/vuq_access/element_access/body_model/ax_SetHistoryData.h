// Setters of history records. The type code and the format-3 element are
// set by ax_SetHistoryElementType and ax_SetHistoryQox3Element
// (ax_PrimitiveData.h). 1 "NULL pointer" for a null history; a failed call
// changes nothing.
#ifndef AX_SET_HISTORY_DATA_H
#define AX_SET_HISTORY_DATA_H

#include "hdr/ax_ElementRecord.h"

int ax_SetHistoryIndex(_AX_HISTORY* pzHistory, int iIndex);
int ax_SetHistoryType(_AX_HISTORY* pzHistory, int iType);
int ax_SetHistoryDummy1(_AX_HISTORY* pzHistory, int iValue);
// Entry iIndex (0 or 1); 3 "Index is out of range".
int ax_SetHistoryDummy2(_AX_HISTORY* pzHistory, int iIndex, int iValue);
// Operand iIndex (0 or 1): null, a primitive (12) or a history (13). 3
// "Index is out of range", 4 "ax_GetElementType", 5 "Invalid Operand Type".
int ax_SetHistoryOperand(_AX_HISTORY* pzHistory, int iIndex, AX_ELEMENT* pzOperand);

#endif
