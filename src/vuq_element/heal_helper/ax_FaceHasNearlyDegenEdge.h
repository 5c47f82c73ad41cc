// Whether a face runs an edge along a surface side that is almost a pole:
// short and sharply bent. Such faces are recalculated by the cleaner.
#ifndef AX_FACE_HAS_NEARLY_DEGEN_EDGE_H
#define AX_FACE_HAS_NEARLY_DEGEN_EDGE_H

#include "hdr/ax_ElementRecord.h"

// With t model tolerance 0, a side qualifies when its boundary curve is not
// degenerate, its length lies strictly between t and 10 t and its largest
// curvature exceeds 1/t; *pbHas 1 when a non-degenerate edge of the outer
// loop coincides with such a side within t, else 0. 0; 1 "NULL pointer";
// 11 tolerances; 12 model tolerance; 13 trimmed surface; 14 surface; 21
// boundary curve; 22 length; 31 curvature; 32 edge comparison (*pbHas 0).
int ax_FaceHasNearlyDegenEdge(AX_ELEMENT* pzFace, int* pbHas);

#endif
