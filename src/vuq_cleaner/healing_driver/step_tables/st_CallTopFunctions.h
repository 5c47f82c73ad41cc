// The step runner: one healing step table over one target. It names the
// running step in the model, reports progress, logs a failing step and goes
// on, stops on the user's cancellation and, at debug level 7000 or more,
// dumps the model after every step. Run on a body, the bodyform table
// follows its body through steps that delete it or split it into bodies.
#ifndef ST_CALL_TOP_FUNCTIONS_H
#define ST_CALL_TOP_FUNCTIONS_H

#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

#include <string>

enum : int { AX_RC_CANCELLED = -99 };

// The first nEntry entries of the table for the target. Progress runs on
// channel 0 from iProgressFrom to iProgressTo when the first is the smaller.
// Per-body mode (bodyform table, body target): *pnBody and *ppzBody get the
// bodies that came out of the table, an ax_calloc array the caller frees
// with ax_free; otherwise they are not touched.
// 0; -99 cancelled (nothing handed back); 1 an unknown table or a count
// beyond it; per-body mode: the code of a failing body id, largest-id query
// or allocation. A failing step is logged and does not change the result.
int st_CallTopFunctions(const HealStepTarget& zTarget, int nEntry, AxHealTable eTable, int iProgressFrom,
                        int iProgressTo, int* pnBody, AX_ELEMENT*** ppzBody);

// st_CallTopFunctions for a caller that goes on after a failing table:
// -99 comes back, any other failure is logged under acCaller and gives 0.
int st_CallTopFunctionsLogged(const char* acCaller, const HealStepTarget& zTarget, int nEntry, AxHealTable eTable,
                              int iProgressFrom, int iProgressTo, int* pnBody, AX_ELEMENT*** ppzBody);

// The runner over the given entries, read as the table eTable (its dump
// word and whether the bodyform table's per-body mode applies).
int st_RunHealTable(const HealStepTarget& zTarget, int nEntry, const HealStepEntry* azEntry, AxHealTable eTable,
                    int iProgressFrom, int iProgressTo, int* pnBody, AX_ELEMENT*** ppzBody);

// The body of the id in the current model; null, with the error stack
// cleared, when a step deleted or merged it.
AX_ELEMENT* st_FindBodyOfId(int32_t iId);

// The dump name of entry i of a table: "_debug_<word>_<iii>_<step>.qox",
// in the directory QRV_ALWAYS_DEBUG_STAT_DIR names when it is set.
std::string st_HealDumpPath(AxHealTable eTable, int iEntry, const char* acStep);

#endif
