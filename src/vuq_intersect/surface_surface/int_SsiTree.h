// Two NURBS surfaces split alternately across u and v into binary trees of
// patches, keeping the pairs of patches whose boxes overlap: the seeds of
// the first-generation sweep.
#ifndef INT_SSI_TREE_H
#define INT_SSI_TREE_H

#include "vuq_utility/ax_CreateTreeNode.h"

#include "nurbs/zb/zb_types.h"

// A node of the first surface's tree, then one of the second's.
struct SSIPair {
    AX_TREE_NODE* pzNode1;
    AX_TREE_NODE* pzNode2;
};

// Tree constants.
enum : int {
    INT_SSI_TREE_RC_NO_SPLIT = 1011, // no node of a step could be split further
    INT_SSI_TREE_DEPTH_CURVED = 8,   // depth limit of a general surface
    INT_SSI_TREE_DEPTH_BILINEAR = 10,
    INT_SSI_TREE_PAIR_LIMIT = 1000, // a further pass only below this count
    INT_SSI_TREE_PAIR_BLOCK = 10,
    INT_SSI_TREE_MARK_BLOCK = 5,
};

// The trees grow level by level until every kept pair is flat and deep
// enough, or a pass leaves INT_SSI_TREE_PAIR_LIMIT pairs or more.
// *ppzFirst (null on entry) receives the first list, whose first pair holds
// the two roots (free each with ax_FreeTree, then the list with ax_free);
// *ppzPairs and *pnPair the final list (ax_free when it is another array).
// No overlap: both lists null, the count 0. 0; 11, 12 the first or second
// surface's orders ("st_SsiIsSurfaceLinear"); 21 a pair could not be
// processed ("ax_sfvect"); 1 a null argument ("Illegal input").
int int_SsiTree(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, SSIPair** ppzFirst,
                SSIPair** ppzPairs, int* pnPair);

// Copies of the node's data; every out may be null. adRange: u minimum, u
// maximum, v minimum, v maximum; adBox: minimum then maximum corner, widened
// by the box margin. 0; 1 a node without patch data.
int int_SsiGetNodeData(const AX_TREE_NODE* pzNode, int* piDepth, int* piFlat, double adRange[4], double adBox[6]);

// Releases both trees from the roots in the first pair of the first list,
// then the first list and, when it is another array, the final list; all
// pointers become null. Always 0.
int int_SsiTreeFree(SSIPair** ppzFirst, SSIPair** ppzPairs);

#endif
