// Block growth of the plain arrays of the pair tree: pair lists and the
// mark lists of its nodes.
#ifndef INT_SSI_TREE_GROW_H
#define INT_SSI_TREE_GROW_H

#include <cstddef>

// Makes room for index iNeeded in *ppArray (ax_calloc / ax_realloc memory,
// zero-filled): with no array, (iNeeded / nBlock + 1) blocks; with a
// capacity at most iNeeded, enough whole blocks more. *pnCapacity follows.
// 0; 11 "ax_calloc"; 21 "ax_realloc" (both on the NURBS error stack under
// "int_SsiGrowArray"; the array is kept).
int int_SsiTreeGrowArray(void** ppArray, int nBlock, size_t nElement, int* pnCapacity, int iNeeded);

#endif
