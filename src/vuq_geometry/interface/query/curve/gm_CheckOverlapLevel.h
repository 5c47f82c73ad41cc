// The overlap-check level of the curve-pair intersection test: how closely
// the loop self-intersection check looks for two consecutive curves of a
// loop lying on each other where they meet. 0 at start-up; 1 and 2 ask for
// closer looks. Process-wide: a caller that changes it puts back the value
// it found.
#ifndef GM_CHECK_OVERLAP_LEVEL_H
#define GM_CHECK_OVERLAP_LEVEL_H

enum : int { GM_CHECK_OVERLAP_LEVEL_MAX = 2 };

int gm_GetCheckOverlapLevel();
// 0; 1 for a level outside 0 to 2, which leaves the level as it was.
int gm_SetCheckOverlapLevel(int iLevel);

#endif
