// The short entry of the face extension across edges that need not be free,
// used by the step removal: the face to extend is given per edge.
#ifndef VUQ_SIMPLIFY_FILLET_REMOVAL_SP_EXTEND_FACE_TO_SHELL_INCLUDING_NON_FREE_EDGE_H
#define VUQ_SIMPLIFY_FILLET_REMOVAL_SP_EXTEND_FACE_TO_SHELL_INCLUDING_NON_FREE_EDGE_H

#include "hdr/ax_ElementRecord.h"

// The full extension with the surfaces not grown in every direction and the
// faces around each result checked for merging; every other argument is
// passed on as it is. The full extension's result code.
int sp_ExtendFaceToShellIncludingNonFreeEdge(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace0,
                                             int nFace1, AX_ELEMENT* const* apzFace1, double dExtendDistance,
                                             int fModifyTargetFace, int fAddFFIEdgeToExtendingFace,
                                             int fOpenEndAtFreeEdge, int* pnFace0Out, AX_ELEMENT*** papzFace0Out,
                                             int* pnFace1Out, AX_ELEMENT*** papzFace1Out, int* pfNoIntersection);

#endif
