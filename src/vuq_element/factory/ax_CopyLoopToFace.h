// A copy of a loop, UV curve by UV curve (each with its edge, flags and 2D
// geometry), as a new loop of a face, with the id one above the current
// body's largest loop id.
#ifndef AX_COPY_LOOP_TO_FACE_H
#define AX_COPY_LOOP_TO_FACE_H

#include "hdr/ax_ElementRecord.h"

// ppzNewLoop may be null. 0; 1 the largest loop id; 2 the loop creation; 3
// no loop came back ("no loop"); 4 the source loop's UV curves; 6 a UV
// curve not copied ("no uvcrv"); 7 appending a copy. On failure the new
// loop stays in the face with the UV curves copied so far.
int ax_CopyLoopToFace2(AX_ELEMENT* pzFace, AX_ELEMENT* pzLoop, AX_ELEMENT** ppzNewLoop);
int ax_CopyLoopToFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzLoop);

#endif
