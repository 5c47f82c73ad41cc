// Stitching the free edges of one group of faces against those of another:
// each free edge of group 0, one after the other, is stitched together with
// every free edge that group 1 has at that moment, by the growing-tolerance
// stitching up to the limit, with shells joined where the edges meet.
#ifndef AX_STITCH_FREE_EDGE_OF_2_FACE_GROUP_H
#define AX_STITCH_FREE_EDGE_OF_2_FACE_GROUP_H

#include "hdr/ax_ElementRecord.h"

// The faces of each group must share one body. An empty group, or a group
// without free edges, leaves the model as it is. 0; 1 "error input" (a
// negative count); 99 ("apzFace0 && apzFace1" or a failed step).
int ax_StitchFreeEdgeOf2FaceGroup(double dTolLimit, int nFace0, AX_ELEMENT* const* apzFace0, int nFace1,
                                  AX_ELEMENT* const* apzFace1);

#endif
