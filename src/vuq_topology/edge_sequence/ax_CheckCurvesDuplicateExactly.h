// Pairs of edges whose curves coincide, within one edge array or between
// two. Candidates share both end points (in either orientation); a full
// curve comparison confirms them.
#ifndef AX_CHECK_CURVES_DUPLICATE_EXACTLY_H
#define AX_CHECK_CURVES_DUPLICATE_EXACTLY_H

#include "hdr/ax_ElementRecord.h"

// One found pair of edges.
typedef AX_ELEMENT* AX_EDGE_PAIR[2];

// Within one array: each pair (later edge, earlier edge). On success
// *pnPair is written and, when positive, *ppPairs is one block from
// ax_calloc (the caller frees it with ax_free); with no pair *ppPairs stays
// as it was. 0; 1 null argument; 2 tolerances; 4 no memory; 11 curve;
// 12 end points; 21 classification; 32 end test; 33, 34 curve of a pair;
// 35 comparison; 99 time limit run out or an exception.
int ax_CheckCurvesDuplicateExactlyInCurveArray(double dTol, int nCount, AX_ELEMENT** apzEdge, int* pnPair,
                                               AX_EDGE_PAIR** ppPairs);
// Between A and B: each pair (edge of A, edge of B), never an edge with
// itself. Outputs as above. 0; 99 for every failure.
int ax_CheckCurvesDuplicateExactlyIn2CurveArrays(double dTol, int nCountA, AX_ELEMENT** apzEdgeA, int nCountB,
                                                 AX_ELEMENT** apzEdgeB, int* pnPair, AX_EDGE_PAIR** ppPairs);

// *pbShould 1 when the two curves' ends (start x y z, end x y z) match in
// either orientation. 0; 1 null argument.
int st_EdgesShouldBeChecked(double dTol, double dTolSq, const double adTermA[6], const double adTermB[6],
                            int* pbShould);

#endif
