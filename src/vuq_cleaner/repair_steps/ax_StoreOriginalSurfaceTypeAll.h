// Every face's surface type recorded as its original surface type before
// healing changes it.
#ifndef AX_STORE_ORIGINAL_SURFACE_TYPE_ALL_H
#define AX_STORE_ORIGINAL_SURFACE_TYPE_ALL_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_StoreOriginalSurfaceTypeAll();
// Every face of the body, progress 0 to 100 (error mode 0): 0; 1 "NULL
// pointer"; else the walk's own code.
int ax_StoreOriginalSurfaceTypeInBody(AX_ELEMENT* pzBody);

// Bit 256 of the model's SwitchExtendErrorInfo.
int Exec_StoreOriginalSurfaceTypeAll(const HealStepTarget& zTarget);

#endif
