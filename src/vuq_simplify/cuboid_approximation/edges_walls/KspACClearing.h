// Emptying the approximated body between rounds and forgetting the links
// from the input body to it.
#ifndef KSP_AC_CLEARING_H
#define KSP_AC_CLEARING_H

#include "hdr/ax_ElementRecord.h"

// Deletes all faces, then all edges with their UV curves, then all
// vertices; shells and volumes stay. 0; 99 (logged).
int st_ClearAllEntitiesInBody(AX_ELEMENT* pzBody);
// Removes the no-merge marks of every edge. 0; 99 (logged).
int st_ClearAllNoMergeEdgeAttrInBody(AX_ELEMENT* pzBody);
// Removes the approximation ids from the body's S-edges, their ST-edges,
// its S-faces and its faces. 0; 99 (logged; ids removed before stay
// removed).
int st_ClearStoredEntityIdInSBrepAll(AX_ELEMENT* pzBody);

#endif
