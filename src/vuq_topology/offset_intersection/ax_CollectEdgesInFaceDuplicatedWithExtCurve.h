// The edges of a face that lie along an intersection curve.
#ifndef AX_COLLECT_EDGES_IN_FACE_DUPLICATED_WITH_EXT_CURVE_H
#define AX_COLLECT_EDGES_IN_FACE_DUPLICATED_WITH_EXT_CURVE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// pzCurve with its UV curve pzUvCurve on the face's surface pzSurf; adUvTol
// the model's UV tolerances 0 and 1. *papzEdgeDuplicate (ax_calloc, the
// caller frees it with ax_free; null when none) gets each edge once. A face
// without loops leaves both outputs untouched. 0; 99 for a missing output
// ("pnEdgeDuplicate && papzEdgeDuplicate") or a failed step, logged under
// the function's name.
int ax_CollectEdgesInFaceDuplicatedWithExtCurve(const double adTole[3], double dTol, const double adUvTol[2],
                                                AX_ELEMENT* pzFace, NW_CURVE* pzCurve, NW_CURVE* pzUvCurve,
                                                NF_SURFACE* pzSurf, int* pnEdgeDuplicate,
                                                AX_ELEMENT*** papzEdgeDuplicate);

#endif
