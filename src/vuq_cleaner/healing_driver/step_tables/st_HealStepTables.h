// The five healing step tables, laid out one after the other: initial (2
// entries), heal (213), form (81), bodyform (8) and modelform (23). They are
// made from one row table, whose rows are written in four parts in table
// order; an entry that repeats a step runs the step of its first row.
#ifndef ST_HEAL_STEP_TABLES_H
#define ST_HEAL_STEP_TABLES_H

#include "vuq_cleaner/healing_driver/step_tables/st_HealStepRow.h"

enum AxHealTable : int {
    AX_HEAL_TABLE_INITIAL = 0,
    AX_HEAL_TABLE_HEAL = 1,
    AX_HEAL_TABLE_FORM = 2,
    AX_HEAL_TABLE_BODYFORM = 3,
    AX_HEAL_TABLE_MODELFORM = 4,
};

enum : int {
    AX_HEAL_NUM_INITIAL = 2,
    AX_HEAL_NUM_HEAL = 213,
    AX_HEAL_NUM_FORM = 81,
    AX_HEAL_NUM_BODYFORM = 8,
    AX_HEAL_NUM_MODELFORM = 23,
};

// One table entry: the step it runs (a repeated entry shares the step of
// the first row with its name) and the step's name.
struct HealStepEntry {
    const HealStepRow* pzStep;
    const char* acName;
};

// The first entry of a table and its entry count in *pnEntry; null for an
// unknown table.
const HealStepEntry* st_GetHealStepTable(AxHealTable eTable, int* pnEntry);
// The word of the table in dump file names ("initial", "heal", ...).
const char* st_HealTableWord(AxHealTable eTable);
// The step of the given name (its first row); null when there is none.
const HealStepRow* st_FindHealStep(const char* acName);
// The step of a name run for the target; 1 when there is no such step.
int st_RunHealStepByName(const char* acName, const HealStepTarget& zTarget);

// The four parts of the row table, in table order: initial and heal 0 to
// 106; heal 107 to 212; form; bodyform and modelform.
extern const HealStepRow g_azHealRowsInitialHeal0[];
extern const int g_nHealRowsInitialHeal0;
extern const HealStepRow g_azHealRowsHeal107[];
extern const int g_nHealRowsHeal107;
extern const HealStepRow g_azHealRowsForm[];
extern const int g_nHealRowsForm;
extern const HealStepRow g_azHealRowsBodyModelForm[];
extern const int g_nHealRowsBodyModelForm;

#endif
