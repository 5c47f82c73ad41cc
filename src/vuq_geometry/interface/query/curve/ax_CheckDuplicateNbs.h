// Whether two NURBS curves are duplicates with the current model's
// duplicate tolerance: the larger of model tolerances 6 and 0.
#ifndef AX_CHECK_DUPLICATE_NBS_H
#define AX_CHECK_DUPLICATE_NBS_H

#include "nurbs/zb/zb_types.h"

// The curve of higher order goes first (B first for equal orders), so the
// answer does not depend on the order of the arguments. 0; 1 null
// argument; ac_GetNbcOrder's code; otherwise ax_CheckDuplicateNbs2's.
int ax_CheckDuplicateNbs(NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, int* pbDuplicate);
// *pbDuplicate 1 when each curve lies on the other, else 0. 0; 1 null
// argument; the failing tolerance read's code; the duplicate test's code.
int ax_CheckDuplicateNbs2(NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, int* pbDuplicate);

#endif
