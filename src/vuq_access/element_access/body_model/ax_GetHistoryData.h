// Getters of history records (_AX_HISTORY): plain records of a construction
// history, each combining two operands (primitives or histories). The
// format-3 element of a history is read by ax_GetHistoryQox3Element
// (ax_PrimitiveData.h). 1 "NULL pointer" for a null history, 2 "NULL
// pointer" for a null output, tested in this order.
#ifndef AX_GET_HISTORY_DATA_H
#define AX_GET_HISTORY_DATA_H

#include "hdr/ax_ElementRecord.h"

int ax_GetHistoryElementType(const _AX_HISTORY* pzHistory, char* pcType);
int ax_GetHistoryIndex(const _AX_HISTORY* pzHistory, int* piIndex);
int ax_GetHistoryType(const _AX_HISTORY* pzHistory, int* piType);
int ax_GetHistoryDummy1(const _AX_HISTORY* pzHistory, int* piValue);
// Entry iIndex (0 or 1); 3 "Index is out of range" after the output check.
int ax_GetHistoryDummy2(const _AX_HISTORY* pzHistory, int iIndex, int* piValue);
// Operand iIndex (0 or 1), null when none; 3 "Index is out of range".
int ax_GetHistoryOperand(const _AX_HISTORY* pzHistory, int iIndex, AX_ELEMENT** ppzOperand);

#endif
