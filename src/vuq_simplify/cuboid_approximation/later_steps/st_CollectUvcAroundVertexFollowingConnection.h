// The UV curves at a vertex, grouped into chains that follow the loop connection.
#ifndef ST_COLLECTUVCAROUNDVERTEXFOLLOWINGCONNECTION_H
#define ST_COLLECTUVCAROUNDVERTEXFOLLOWINGCONNECTION_H

#include "hdr/ax_ElementRecord.h"
#include <vector>

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CollectUvcAroundVertexFollowingConnection(AX_ELEMENT*, std::vector<std::vector<AX_ELEMENT*>>*);

#endif
