// Whether a run of edges lies wholly on the border of a face group.
#ifndef AX_IS_FREE_EDGE_ARRAY_OF_FACE_GROUP_BORDER_H
#define AX_IS_FREE_EDGE_ARRAY_OF_FACE_GROUP_BORDER_H

#include "hdr/ax_ElementRecord.h"

// *pbAll 1 when every edge carries the face-group-border attribute; the
// scan stops at the first that does not (0). 0; 1 a null flag or array
// ("NULL pointer"); 11 the attribute test.
int ax_IsFreeEdgeArrayOfFaceGroupBorder(int nEdge, AX_ELEMENT* const* apzEdge, int* pbAll);

#endif
