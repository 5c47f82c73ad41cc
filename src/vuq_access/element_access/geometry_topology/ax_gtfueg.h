// The faces along an edge, and the two face walkers used by face merging and
// seam removal. Arrays handed out come from ax_calloc; the caller frees them
// with ax_free. Failures leave one record under the function's name.
#ifndef AX_GTFUEG_H
#define AX_GTFUEG_H

#include "hdr/ax_ElementRecord.h"

// The uv-curves of the edge and, in a parallel array, the face of each
// (null for a loop of no face); not made unique. Arrays only on success.
// 1 null edge, 2 null count; callee codes passed on.
int ax_gtfueg(AX_ELEMENT* pzEdge, int* pnUvc, AX_ELEMENT*** pppzUvc, AX_ELEMENT*** pppzFace);
// The first face use, first loop and trimmed surface of the face and, when
// asked, its display attributes 0 to 5 with -1 in slot 6. 1 (no record) for
// a null face or handle output.
int ax_gtfcdt(AX_ELEMENT* pzFace, AX_ELEMENT** ppzTFace, AX_ELEMENT** ppzLoop, AX_ELEMENT** ppzTSur, int aiAttr[7]);
// One step over the face uses of a face: the first for a null prev, else
// the one after prev, null once the walk is back at the first. 1 null face,
// 2 a face without face use (first step only; *ppzTFace untouched); a
// failed step gives null and the callee's code.
int ax_gtfctf(AX_ELEMENT* pzFace, AX_ELEMENT* pzPrev, AX_ELEMENT** ppzTFace);

#endif
