// Joining fillet SEdges: a fillet that runs over several fillet faces is
// first built as one fillet SEdge per face; two of them that meet smoothly
// at an SVertex become one fillet SEdge again, in every SLoop that uses
// them.
//
// Results: 0 done (also when there was nothing to do); 99 a check or a
// called function failed (logged under the function's name).
#ifndef AX_MERGE_MERGEABLE_SEDGES_H
#define AX_MERGE_MERGEABLE_SEDGES_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// *pbMergeable 1, and the pair in the SVertex's order when apzSEdge is
// given, when the SVertex is of edge geometry, exactly two fillet SEdges
// end there, they are used by the same SLoops, and along each of its edges
// that can be measured the surfaces meet at no more than dAngleTol degrees.
int ax_CheckMergeableFilletSEdgesAroundSVertex(AX_ELEMENT* pzSVertex, double dAngleTol, AX_ELEMENT* apzSEdge[2],
                                               int* pbMergeable);
// Replaces the two fillet SEdges that meet at the middle SVertex by one
// fillet SEdge running from SEdge0's far end to SEdge1's, in every SLoop
// that uses them; the STEdges between the two (degenerate ones at the
// middle SVertex) are absorbed, and the SEdges left unused, the middle
// SVertex among what they leave unused, are deleted. Nothing is done for
// SEdges of different bodies or a ring (both far ends one SVertex, or both
// missing). -1, with nothing changed, when the two are not used by the same
// SLoops. *ppzMerged (may be null) is written only after a merge.
int ax_MergeMergeableTwoFilletSEdges(AX_ELEMENT* pzSEdge0, AX_ELEMENT* pzSEdge1, AX_ELEMENT* pzSVertexMid,
                                     AX_ELEMENT** ppzMerged);

#endif
