// Joins each edge-connected set of faces of a body that lie in one
// axis-aligned plane facing the same way into one face.
#ifndef MERGE_MERGEABLE_ORTHOGONAL_FACES_IN_BODY_H
#define MERGE_MERGEABLE_ORTHOGONAL_FACES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Faces that are not planes, or whose first face use has no direction,
// are left alone; so are single faces and groups one plane cannot
// approximate. All sets are prepared before any merge: a failure while
// preparing changes nothing. A failed merge of one set is logged and the
// next is merged. 0; 99 when preparing failed (logged).
int MergeMergeableOrthogonalFacesInBody(AX_ELEMENT* pzBody);

#endif
