// Setters of a B-rep loop. Every argument fault gives 99 after one record.
#ifndef AX_SET_LOOP_DATA_H
#define AX_SET_LOOP_DATA_H

#include "hdr/ax_ElementRecord.h"

// Any value is stored.
int ax_SetLoopType(AX_ELEMENT* pzLoop, int iType);
int ax_SetLoopDummy(AX_ELEMENT* pzLoop, int iIndex, int iValue);

#endif
