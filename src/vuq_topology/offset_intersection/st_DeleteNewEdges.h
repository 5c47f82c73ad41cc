// Taking back the free edges that a failing intersection call made, so
// that it leaves no stray edges in the body.
#ifndef ST_DELETE_NEW_EDGES_H
#define ST_DELETE_NEW_EDGES_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// Deletes each edge that no face uses and then its end vertices when no
// other edge uses them; the list is emptied. Never throws; failures are
// logged and the stack cleared.
void st_DeleteFreeEdgesWithVertices(std::vector<AX_ELEMENT*>* pvpzEdge);

#endif
