// Deletes a face and then each of its former edges that no face uses any
// more; edges still used by another face stay.
#ifndef SP_REMOVE_FACE_AND_RELATED_EDGE_H
#define SP_REMOVE_FACE_AND_RELATED_EDGE_H

#include "hdr/ax_ElementRecord.h"

// *ppzFace is null afterwards. 0, also for a null *ppzFace (nothing done);
// 99 "ppzFace" for a missing address, or when the body, the edges or the
// deletion of the face failed (the handle then as it was).
int sp_RemoveFaceAndRelatedEdge(AX_ELEMENT** ppzFace);

#endif
