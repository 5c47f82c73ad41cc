// Whether a set of faces, taken by itself, has free edges (used once by the
// faces) and non-manifold edges (used more than twice), degenerate edges
// left out.
#ifndef AX_IS_EXIST_FREE_AND_NON_MANI_EDGE_IN_FACES_H
#define AX_IS_EXIST_FREE_AND_NON_MANI_EDGE_IN_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// At least one of the two flags must be asked for. Both flags are cleared
// and the edge set (may be null) emptied first; the set receives every
// edge used more than twice. Without the set the walk stops as soon as the
// asked flags are known. 0; 99 (logged) for a failure or no flag asked.
int ax_IsExistFreeAndNonManiEdgeInFaces(int nFace, AX_ELEMENT* const* apzFace, int* pbExistFreeEdge,
                                        int* pbExistNonManiEdge, st_ElementIdSet* pzNonManiEdges);

#endif
