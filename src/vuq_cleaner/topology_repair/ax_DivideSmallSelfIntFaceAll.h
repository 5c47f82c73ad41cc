// A small face folded onto itself: one loop, no seam, and every edge lying
// along one of its edge curves. Such a face is handed to the
// self-intersecting face division at level 2.
#ifndef AX_DIVIDE_SMALL_SELF_INT_FACE_ALL_H
#define AX_DIVIDE_SMALL_SELF_INT_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// The comparison tolerance is the larger of model tolerances 6 and 0.
// 0 (also when the face is not folded); -100 forbid-change face; 5
// tolerances; 6 model tolerance; 11 loops; 20 seams; 21 UV curves; 31
// allocation; 32 3D curve; 41 the on-curve test; 51 the division; 99 the
// forbid-change mark.
int st_DivideSmallSelfIntFace(AX_ELEMENT* pzFace);

// Every face of the body, made current meanwhile (error mode 0, progress 0
// to 100); the walk's code, 99 when the body cannot be made current.
int ax_DivideSmallSelfIntFaceInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; the visit's code.
int ax_DivideSmallSelfIntFaceAll();

#endif
