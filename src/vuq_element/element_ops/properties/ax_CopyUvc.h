// A copy of a UV curve: on the same edge and trimmed surface, with the same
// direction and boundary flags, in no loop, with a copy of the 2D geometry
// when the curve has one.
#ifndef AX_COPY_UVC_H
#define AX_COPY_UVC_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 a null argument or the edge unreadable; 3 the trimmed surface; 5
// the direction flag; 6 the boundary flag; 7 the creation; 8 no curve
// created ("no uvcrv"); 9 the geometry status; 10 status 1 without
// geometry ("no uv curve geometry"); 11 attaching the geometry. A copy
// made before a later failure stays (in no loop) and is not handed out.
int ax_CopyUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNew);

#endif
