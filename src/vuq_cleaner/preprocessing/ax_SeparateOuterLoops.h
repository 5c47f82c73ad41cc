// Faces that hold several outer loops divided into one face per outer
// loop; the divided face is deleted.
#ifndef AX_SEPARATE_OUTER_LOOPS_H
#define AX_SEPARATE_OUTER_LOOPS_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 the division failed (nothing deleted); the deletion's code.
int st_SeparateOneFaceByLoops(AX_ELEMENT* pzFace);
int ax_SeparateOuterLoopsInBody(AX_ELEMENT* pzBody);
int ax_SeparateOuterLoops();

#endif
