// The intersection curve of one edge sequence of the second-generation
// surface-surface intersection: the chain's vertices are moved onto the
// intersection, points of it are put in between, and a cubic through them
// is kept when it lies within a fifth of the tolerances of both surfaces.
// Failing that, a polyline through them is recomputed on both surfaces,
// over a ladder of tolerances and base curves, until one recomputation
// succeeds; failing all of them the best approximation at hand is returned
// and flagged inexact.
#ifndef INT_SSI2_CREATE_NBC_FROM_EDGE_SEQUENCE_H
#define INT_SSI2_CREATE_NBC_FROM_EDGE_SEQUENCE_H

#include "vuq_intersect/surface_surface/int_Ssi2CalculateEdgeSequences.h"

#include "nurbs/zb/zb_types.h"

// vpzEdge: the chain, consecutive edges sharing a vertex. pzVertexSet is
// not read. *ppzNbc is nulled first and receives the caller's curve on 0
// (null when the sequence yields no points). *pbExact (optional): false
// when the curve is the fallback, which lies within no guaranteed gap of
// the surfaces; the fallback also leaves a warning record under the
// function's name. 0, or 99 with a record (nothing then left allocated).
int int_Ssi2CreateNbcFromEdgeSequence(const vuq::KitSsi2Option& zOption, const vuq::KitSsi2EdgeList& vpzEdge,
                                      NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                                      const vuq::KitSsi2VertexSet* pzVertexSet, NW_CURVE** ppzNbc,
                                      bool* pbExact = nullptr);

#endif
