// Inner loops that pass through one vertex twice: the face is first broken
// or split at such vertices, then every remaining such loop is separated
// into loops that do not, the separated loops are copied into the face and
// the face is divided by its new loops. Afterwards the end vertices of
// every edge the work changed are refined.
#ifndef AX_DIVIDE_SELF_INT_INNER_LOOP_ALL_H
#define AX_DIVIDE_SELF_INT_INNER_LOOP_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every face of the body; a failing face is logged and the walk goes on.
// 0; 99 when the walk or the tolerances failed or an exception was caught.
int ax_DivideSelfIntInnerLoopInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, each made current in turn.
int ax_DivideSelfIntInnerLoopAll();
// The faces of the array (nFace 0, or above 0 with an array). Each slot
// that names a face is overwritten with the current face of its id, or
// with what the breaking put there; a slot whose id has no face any more
// is passed over. 0; 99 bad input ("(pzBody != 0) ^ (nFace == 0 || nFace
// > 0 && apzFace)"), an unreadable id, the tolerances or an exception.
int ax_DivideSelfIntInnerLoopInFaces(int nFace, AX_ELEMENT** apzFace);
// Breaks or splits *ppzFace at the split vertices of its inner loops,
// checks the faces that came out for self-intersection at the level of
// switch 95, then separates the inner loops of every resulting face.
// *ppzFace may be replaced. Failures of the steps are logged; 0, or 1 for
// a null argument.
int ax_BreakOrSplitFaceToCleanSelfIntInnerLoop(AX_ELEMENT** ppzFace);
// Separates every inner loop of the face at its split vertices (the first
// acceptable split of each, then each part again) and divides the face by
// its loops; degenerate faces that come out are removed. A face with only
// an outer loop is left alone. 0; 1 null face ("NULL pointer"); -1 the
// UV curves cannot be computed (nothing logged, the face unchanged); 11
// loops; 21 a loop's UV curves; 22 the loop division; 26 copying a loop
// into the face; 27 the division by loops; 28 deleting the divided face;
// 32 a new face's id; 99 an exception.
int ax_DivideSelfIntInnerLoopInFace(AX_ELEMENT* pzFace);

#endif
