// The healing step tables and their runner. A row names a healing step
// and the step function that runs it for a target; the heal table holds
// the repair steps of healing, the form table those that shape geometry
// for the target system's writer.
#ifndef ST_CALL_TOP_FUNCTIONS_H
#define ST_CALL_TOP_FUNCTIONS_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

typedef int (*AX_HEAL_STEP_FUNC)(const HealStepTarget& zTarget);

struct HealStepRow {
    AX_HEAL_STEP_FUNC pfStep;
    const char* acName;  // "Exec_" and the step's name
};

// Every row in table order with the target; a row that fails is logged
// with its name and cleared, and the next row runs. 0 every row gave 0; 1
// a null table with rows; else the code of the first failing row.
int st_CallTopFunctions(const HealStepRow* azRow, int nRow, const HealStepTarget& zTarget);

// The tables: the first row and *pnRow their row count.
const HealStepRow* st_HealStepTable(int* pnRow);
const HealStepRow* st_FormStepTable(int* pnRow);

#endif
