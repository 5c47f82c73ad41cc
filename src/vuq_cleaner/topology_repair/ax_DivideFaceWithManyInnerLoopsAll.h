// Faces with more inner loops than the limit cut between their holes, each
// piece tested again.
#ifndef AX_DIVIDE_FACE_WITH_MANY_INNER_LOOPS_ALL_H
#define AX_DIVIDE_FACE_WITH_MANY_INNER_LOOPS_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

int ax_DivideFaceWithManyInnerLoopsAll(int nMaxInnerLoop, int bTrim);
int ax_DivideFaceWithManyInnerLoopsInBody(AX_ELEMENT* pzBody, int nMaxInnerLoop, int bTrim);

// Record: inner-loop limit (at least 1), trim flag. 0, 99 after a logged
// failure, AX_RC_FORBID_CHANGE for a forbid-change face.
int st_DivideFaceWithManyInnerLoops(AX_ELEMENT* pzFace, int64_t lData);
// Every nMax-th gap between neighbouring hole centres (sorted in the
// direction of the larger spread, *piDir 0 u, 1 v) cut in its middle, a cut
// within 0.01 of the previous one (the first compared with adMin of that
// direction, the face's UV minimum) moved to the next gap; pvdHole the
// centres just before each cut. 0 or 99 (logged).
int st_DecideParamToDivide(int nInner, AX_ELEMENT** apzInner, int nMax, const double adMin[2], int* piDir,
                           std::vector<double>* pvdCut, std::vector<double>* pvdHole);
// The middle of the loop's UV box. 0 or 99 (logged).
int st_GetLoopCenterUv(AX_ELEMENT* pzLoop, double adUv[2]);

#endif
