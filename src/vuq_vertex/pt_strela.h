// The edge-to-face relation of a vertex's tables.
#ifndef PT_STRELA_H
#define PT_STRELA_H

#include "vuq_vertex/pt_VertexTables.h"

// Replaces each edge row's relation by the face-table rows of the faces its
// uv-curves lie on (each row once); edges without uv-curves get none. 0; 1
// null tables; 2 the uv-curve ring; 3 allocation.
int pt_strela(PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces);

#endif
