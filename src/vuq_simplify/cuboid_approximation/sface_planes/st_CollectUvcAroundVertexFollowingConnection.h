// The UV curves at a vertex, grouped into chains that follow the loop connection.
#ifndef ST_COLLECTUVCAROUNDVERTEXFOLLOWINGCONNECTION_H
#define ST_COLLECTUVCAROUNDVERTEXFOLLOWINGCONNECTION_H

#include "hdr/ax_ElementRecord.h"

#include <utility>
#include <vector>

// A UV curve at the vertex and the neighbouring non-degenerate UV curve of
// its loop at that vertex.
using ST_UVC_PAIR = std::pair<AX_ELEMENT*, AX_ELEMENT*>;

// Walks from pzStartUvc around the vertex across edges, at most once per
// edge at the vertex, appending one pair per step; stops at a free edge or
// back at the start. 0; 99 (logged; also "Illegal topology" for a UV curve
// that does not end at the vertex).
int st_CollectOneUvcGroupAroundVertex(AX_ELEMENT* pzVertex, AX_ELEMENT* pzStartUvc, std::vector<ST_UVC_PAIR>* pvPair);

// One group of pairs per walk, each started from the first UV curve of an
// edge at the vertex that no earlier walk passed. 0; 99 (logged).
int st_CollectUvcAroundVertexFollowingConnection(AX_ELEMENT* pzVertex, std::vector<std::vector<ST_UVC_PAIR>>* pvGroup);

#endif
