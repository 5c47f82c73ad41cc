// Chains of edges that all run between the same two faces replaced by one
// edge on the recomputed intersection curve of the two faces' surfaces, the
// faces' loops re-threaded through it and the old edges deleted; sliver
// faces among the touched faces are removed afterwards. The body form is in
// sp_SimplifyEdgesOnSameFacesInBody.h.
#ifndef SP_SIMPLIFY_EDGES_ON_SAME_FACES_H
#define SP_SIMPLIFY_EDGES_ON_SAME_FACES_H

#include "hdr/ax_ElementRecord.h"

// Chains that start at or run through the given edges (an edge next to a
// given one is taken in too). dIntTolLimit: the largest fit tolerance the
// intersection may be widened to; dMaxDeviation above 0: the largest
// distance allowed between the old chain and the new curve (0 or less: no
// test). A chain whose curve cannot be computed or deviates too far stays.
// 0 (also for nEdge < 1); 99 a failure (logged).
int sp_SimplifyEdgesOnSameFaces(int nEdge, AX_ELEMENT** apzEdge, double dIntTolLimit, double dMaxDeviation);

// The chain of the given edges, all between the same faces, replaced by one
// edge on the chain's own curves joined (and approximated within
// dApproxTol when that exceeds the underflow tolerance; negative: the fit
// tolerance). A closed chain stays closed, starting where it touches the
// rest of a face's boundary. Slots of deleted edges become null. 0 (also
// for nEdge < 1); -1 not exactly one connected chain; -2 not all on the
// same faces; 99 a failure (logged).
int sp_ApproximateEdgesOnSameFaces(int nEdge, AX_ELEMENT** apzEdge, double dApproxTol);

#endif
