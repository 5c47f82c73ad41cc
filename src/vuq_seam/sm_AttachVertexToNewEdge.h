// The seam edges given the vertices at their ends.
#ifndef SM_ATTACH_VERTEX_TO_NEW_EDGE_H
#define SM_ATTACH_VERTEX_TO_NEW_EDGE_H

#include "vuq_seam/sm_SeamInfo.h"

// Every seam edge gets its start and end vertex. 0; 10 on failure.
int sm_AttachVertexToNewEdge(SM_SEAM_INFO_LIST* pzList);

#endif
