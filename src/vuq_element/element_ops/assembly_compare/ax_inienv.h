// Kernel initialisation. Before it has run no function of the kernel
// interface may be called; afterwards there is a current model with its
// format-3 model, the element lists are registered, the switches are
// cleared, the temporary directory is chosen and the process-wide state
// holds its initial values. Kernel clearing (ax_clrall) undoes it.
#ifndef AX_INIENV_H
#define AX_INIENV_H

#include "mox_model/scope/KxmRuntimeClassTable.h"

struct _AX_MODEL;

// 0 at once when already initialised. Otherwise 0, or the code of the
// failing step: the allocator's, 5001 (format-3 model), 11 (the switch table
// does not hold 324 switches) or the code of the failing setter. The table
// may be null; it goes to ax_CreateQox3Model.
int ax_inienv(mox::KxmRuntimeClassTablePtr pzTable);
int ax_inienv();

// Creates the model's format-3 model and gives the model its initial data;
// 0, or 5001 when the format-3 model cannot be made.
int st_InitializeModelData(_AX_MODEL* pzModel, mox::KxmRuntimeClassTablePtr pzTable);

#endif
