// Edge graphs: the connected components of a set of edges, two edges being
// connected when they share an end vertex (the same vertex element; ends
// that only coincide in space do not count). No order or closure is asked
// for: chains may branch and stay open.
#ifndef AX_CLASSIFY_EDGES_INTO_EDGE_GRAPHS_H
#define AX_CLASSIFY_EDGES_INTO_EDGE_GRAPHS_H

#include "hdr/ax_ElementRecord.h"

// The graphs ordered by the index of each one's representative in the
// grouping (not necessarily its smallest), the edges of each in input order. Each output is written only when given: *pnGraph the
// number of graphs, *paiGraphSize the edge count of each, *papapzGraph one
// edge array per graph. The arrays come from MogCallocMemory and are the
// caller's (MogFreeMemory on each edge array, then on the outer ones); no
// edges give null arrays. An edge without a vertex at an end meets nothing
// there. 0; 99 (a null edge array with edges, a null edge, or a failed
// vertex read), logged under the function's name.
int ax_ClassifyEdgesIntoEdgeGraphs(int nEdge, AX_ELEMENT** apzEdge, int* pnGraph, int** paiGraphSize,
                                   AX_ELEMENT**** papapzGraph);

#endif
