// The mark of a loop checked and found free of self-intersection: the pair
// of tolerances of that check, stored as "$LoopCheckedNoSelfInt" (two
// doubles) on the loop, so that a check with the same pair can be skipped.
// Two pairs are equal when both parts differ by less than model tolerance 1.
// A change of a uv-curve of the loop or of the curve of one of its edges
// removes the mark.
#ifndef AX_LOOP_CHECKED_NO_SELF_INT_H
#define AX_LOOP_CHECKED_NO_SELF_INT_H

#include "hdr/ax_ElementRecord.h"

// Each returns 0, or 99 with the failed check or callee on the error stack.

// *pbExist 1 when the loop carries an equal pair, else 0 ("pzLoop != 0",
// "pbExist != 0").
int ax_LoopCheckedNoSelfIntIsMarked(AX_ELEMENT* pzLoop, double dTol1, double dTol2, int* pbExist);
// Stores the pair unless an equal one is there already. A handle that is no
// live loop fails naming "KacQox2Element::CreateForLoop".
int ax_SetLoopCheckedNoSelfInt(AX_ELEMENT* pzLoop, double dTol1, double dTol2);
int ax_RemoveLoopCheckedNoSelfInt(AX_ELEMENT* pzLoop);
// The marks of every loop that uses the curve's edge.
int ax_RemoveLoopCheckedNoSelfIntFromCurve(AX_ELEMENT* pzCurve);

#endif
