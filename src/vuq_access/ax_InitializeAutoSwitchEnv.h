// The model's automatic switch environment: the switches of the steps
// before and after automatic stitching.
#ifndef AX_INITIALIZE_AUTO_SWITCH_ENV_H
#define AX_INITIALIZE_AUTO_SWITCH_ENV_H

struct _AX_MODEL;

// Pre-process switches 0, 2 and 5 on, 4 off; post-process switches 0, 1, 2
// and 9 on, 4, 6 and 8 off. The others keep their values (0 in a new model).
// A null model is left alone.
void ax_InitializeAutoSwitchEnv(_AX_MODEL* pzModel);

#endif
