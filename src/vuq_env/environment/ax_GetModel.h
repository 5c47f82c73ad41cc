// Process-wide state of the kernel: the current model, the current body id,
// the initialised flag and the processing-log flag. Single-threaded use.
#ifndef AX_GET_MODEL_H
#define AX_GET_MODEL_H

#include <cstdint>

struct _AX_MODEL;

// The current model; null outside kernel initialisation and clearing.
_AX_MODEL* ax_GetModel();
void ax_SetModel(_AX_MODEL* pzModel);

// -1 after initialisation, the id of a body when it becomes current, 0
// when it is deleted.
int32_t* ax_GetCurrentBodyIdPtr();

// 1 while the kernel is initialised.
int ax_GetInitializedFlag();
void ax_SetInitializedFlag(int iFlag);
void ax_ClearInitializedFlag();

// 1 between the start and the end of the XML processing log.
int ax_GetLogActiveFlag();
void ax_SetLogActiveFlag(int iFlag);

#endif
