// The healing step that the form table runs after the revolution patch
// limit. Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error
// record naming itself; the model is left as it is.
#ifndef EXEC_ISKTCV_H
#define EXEC_ISKTCV_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

int Exec_isktcv(const HealStepTarget& zTarget);

#endif
