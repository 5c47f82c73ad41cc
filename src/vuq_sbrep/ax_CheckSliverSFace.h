// Sliver checks over whole boundaries: an SFace, or a loop of edge groups,
// is a sliver when every sample point of its long boundary stretches lies
// within a width of another stretch running the opposite way.
//
// They read the model only, but mesh the boundary curves with the
// tessellator, which takes one call at a time: run one check at a time.
#ifndef AX_CHECK_SLIVER_SFACE_H
#define AX_CHECK_SLIVER_SFACE_H

#include "hdr/ax_ElementRecord.h"

// dTol: the caller's point tolerance; dWidth > 0. The region must lie on
// the side N x d of its boundary (N the face normal, d the boundary's
// direction). 0, *pbIsSliver written; 99 a width of 0, below 0 or NaN, a
// null argument or a failed step (logged), *pbIsSliver then meaningless.
int ax_IsSliverSFace(double dTol, double dWidth, AX_ELEMENT* pzSFace, bool* pbIsSliver);

// nGroup groups of edges: anEdge[g] edges in aapzEdge[g], each with the
// direction 1 or -1 in aaeEdgeDir[g]. A group is compared with the other
// groups only. 0, *pbIsSliver written; 99 a width of 0, below 0 or NaN, a
// bad count, array or direction (checked before anything is read) or a
// failed step (logged).
int ax_IsSliverLoopByEdgeGroups(double dWidth, int nGroup, const int* anEdge, AX_ELEMENT* const* const* aapzEdge,
                                const int* const* aaeEdgeDir, bool* pbIsSliver);

#endif
