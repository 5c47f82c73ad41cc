// Dividing a face by its loops: one new face per outer loop, each with the
// inner loops that lie in it, and faces of their own for loops that lie in
// no outer loop. The given face is not deleted.
#ifndef AX_DIVIDE_FACE_BY_LOOPS_H
#define AX_DIVIDE_FACE_BY_LOOPS_H

#include "hdr/ax_ElementRecord.h"

// ax_DivideFaceByLoops2 with option 0 and mode 0.
int ax_DivideFaceByLoops(AX_ELEMENT* pzFace, int* pnFace, AX_ELEMENT*** papzFace);

// iOption goes to the loop classification (reverse all loops when the
// largest runs clockwise); iMode 0 divides by outer loops with their holes,
// 1 by the nesting of all loops. A face with one outer loop and no loop
// without area stays itself (its outer loop first) in mode 0. *papzFace
// from ax_calloc, the caller's to free with ax_free; faces made before a
// failure are deleted. 0; 1 null argument ("NULL pointer"); 2 create
// status; 3 classification; 10 "No loop"; 11 "Illegal Topology" (a lone
// inner loop, left undecided); 12 "Could not decide outer loop"; 21
// allocation; 22 first loop; 33 UV curves; 34 UV gap closing; 36 gap
// marks; 40 and 50 the division.
int ax_DivideFaceByLoops2(AX_ELEMENT* pzFace, int iOption, int iMode, int* pnFace, AX_ELEMENT*** papzFace);

#endif
