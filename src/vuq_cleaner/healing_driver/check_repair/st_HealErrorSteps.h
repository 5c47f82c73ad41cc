// The three step lists of the check-driven healing, run in row order by
// ax_HealErrorBody: the pre-steps that prepare a body, the repair steps
// that each repair the errors of one check id and delete their records,
// and the post-steps that finish the body. A step takes the body and gives
// 0, or a code that the loop logs before it goes on.
#ifndef ST_HEAL_ERROR_STEPS_H
#define ST_HEAL_ERROR_STEPS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

typedef int (*AX_HEAL_ERROR_STEP)(AX_ELEMENT* pzBody);

enum : int { AX_HEAL_ERROR_NUM_PRE = 5, AX_HEAL_ERROR_NUM_REPAIR = 36, AX_HEAL_ERROR_NUM_POST = 12 };

// Rows that appear more than once hold the same step function.
extern const AX_HEAL_ERROR_STEP g_apfHealErrorPreStep[AX_HEAL_ERROR_NUM_PRE];
extern const AX_HEAL_ERROR_STEP g_apfHealErrorRepairStep[AX_HEAL_ERROR_NUM_REPAIR];
extern const AX_HEAL_ERROR_STEP g_apfHealErrorPostStep[AX_HEAL_ERROR_NUM_POST];

// The loop repair's test of a face that a division made (its id above
// iBeforeId): check 111 run on it with the check's threshold (model
// tolerance 0 when that cannot be read, logged). 0 (also for an older
// face); 1 model tolerance 0; 11 the id or the check.
int st_CheckSelfIntLoopIfFaceIsNew(AX_ELEMENT* pzFace, int32_t iBeforeId);

#endif
