// The model's automatic switch environment: the switches of the steps
// before and after automatic stitching. Their meaning belongs to the
// stitching operations; the model stores and returns the values.
#ifndef AX_INITIALIZE_AUTO_SWITCH_ENV_H
#define AX_INITIALIZE_AUTO_SWITCH_ENV_H

struct _AX_MODEL;

// Pre-process switches 0, 2 and 5 on, 4 off; post-process switches 0, 1, 2
// and 9 on, 4, 6 and 8 off. The others keep their values (0 in a new model).
// A null model is left alone.
void ax_InitializeAutoSwitchEnv(_AX_MODEL* pzModel);

// Pre-process switches 0 .. 5, post-process switches 0 .. 9; an index is
// taken as unsigned, so a negative one is out of range. The model must not
// be null. Getters: 1 "NULL pointer" for a null output, 2 "Index is out of
// range". Setters: 1 "Index is out of range".
int ax_GetModelPreProcessForAutoStitch(const _AX_MODEL* pzModel, int iIndex, int* piValue);
int ax_GetModelPostProcessForAutoStitch(const _AX_MODEL* pzModel, int iIndex, int* piValue);
int ax_SetModelPreProcessForAutoStitch(_AX_MODEL* pzModel, int iIndex, int iValue);
int ax_SetModelPostProcessForAutoStitch(_AX_MODEL* pzModel, int iIndex, int iValue);

#endif
