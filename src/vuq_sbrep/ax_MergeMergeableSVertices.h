// Joining fillet corners: two face-type SVertices become one whose faces
// are the union of theirs, and the SEdge ends that used them use it.
//
// Results: 0 done (also when there was nothing to do); 99 a check or a
// called function failed (logged under the function's name).
#ifndef AX_MERGE_MERGEABLE_SVERTICES_H
#define AX_MERGE_MERGEABLE_SVERTICES_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// The new SVertex lists each face once, in ascending face id, with the
// sense it had first (SVertex0 before SVertex1). Nothing is done for
// SVertices of different bodies. *ppzMerged (may be null) is written only
// after a merge.
int ax_MergeMergeableTwoFilletSVertices(AX_ELEMENT* pzSVertex0, AX_ELEMENT* pzSVertex1, AX_ELEMENT** ppzMerged);

#endif
