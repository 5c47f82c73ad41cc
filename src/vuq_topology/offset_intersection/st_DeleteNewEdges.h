// Taking back the free edges that a failing intersection call made, so
// that it leaves no stray edges in the body. Edges are held by id: an edge
// deleted meanwhile is passed over, never read through a stale handle.
#ifndef ST_DELETE_NEW_EDGES_H
#define ST_DELETE_NEW_EDGES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

// The ids of live edges (0 for a null handle).
std::vector<int32_t> st_EdgeIds(const std::vector<AX_ELEMENT*>& vpzEdge);

// Deletes each edge of the current body with one of the ids that no face
// uses, then its end vertices when no other edge uses them; the list is
// emptied. Never throws; failures are logged and the stack cleared.
void st_DeleteFreeEdgesWithVertices(std::vector<int32_t>* pviEdgeId);

#endif
