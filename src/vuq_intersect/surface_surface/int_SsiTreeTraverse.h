// Marks of traced curves on the nodes of the pair tree: the sweep skips the
// pairs a curve already passed.
#ifndef INT_SSI_TREE_TRAVERSE_H
#define INT_SSI_TREE_TRAVERSE_H

#include "vuq_intersect/surface_surface/int_SsiTree.h"

// 0 the node has no mark, 1 iMark is among its marks, -1 only others.
int int_SsiTreeTestMark(const AX_TREE_NODE* pzNode, int iMark);
// Appends iMark (growing the list in blocks of 5). 0; the code of the growth.
int int_SsiTreeAppendMark(AX_TREE_NODE* pzNode, int iMark);
// Appends iMark unless the node carries it already. 0; the code of the growth.
int int_SsiTreeMarkNode(AX_TREE_NODE* pzNode, int iMark);

// Marks, with the curve index (0 for a negative index), the nodes of the
// pairs from the resume index on whose boxes the traced segment adP0-adP1
// meets, and moves *piResume (may be null) past the run of pairs crossed.
// A resume index equal to the count returns -nPair and sets it to -1.
// 0; 11, 12 the first or second node's test ("st_SsiSegXNode").
int int_SsiTreeMarkSweptPairs(const double adTol[3], const double adP0[3], const double adP1[3], SSIPair* pzPairs,
                              int nPair, int iCurve, int* piResume);

// *piPair (may be null): the first pair from iStart (0 when out of range)
// with a node that carries no mark (iCurve < 0), or marks but not iCurve
// (iCurve >= 0); -1 when none. 0.
int int_SsiTreeGetUnmarkedPair(const SSIPair* pzPairs, int nPair, int iCurve, int iStart, int* piPair);

#endif
