// Whether the self-intersection checks of loops also look for overlaps at
// the connections of a loop's curves: a process-wide 0 or 1, 0 at start.
#ifndef AX_FLAG_TO_CHECK_OVERLAP_AT_CONNECTION_IN_LOOP_H
#define AX_FLAG_TO_CHECK_OVERLAP_AT_CONNECTION_IN_LOOP_H

int ax_GetFlagToCheckOverlapAtConnectionInLoop();
// 0; 1 for a value other than 0 or 1, the flag left as it was.
int ax_SetFlagToCheckOverlapAtConnectionInLoop(int iValue);

#endif
