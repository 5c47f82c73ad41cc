// The face table of a vertex (see pt_VertexTables.h).
#ifndef PT_MKFTAB_H
#define PT_MKFTAB_H

#include "vuq_vertex/pt_VertexTables.h"

// The faces of pt_ctnfac2(bSkip) in rows, and the edge table's relation to
// them. Without faces *pnFace is 0 and *ppzTable null (success). 0; 1 null
// outputs; 2 collecting the faces; 4 allocation; 5 filling the rows; 6 the
// edge relation. Nothing is left allocated on failure.
int pt_mkftab2(AX_ELEMENT* pzVertex, int bSkip, PT_EDGE_TABLE* pzEdges, int* pnFace, PT_FACE_TABLE** ppzTable);
// pt_mkftab2 with bSkip 1.
int pt_mkftab(AX_ELEMENT* pzVertex, PT_EDGE_TABLE* pzEdges, int* pnFace, PT_FACE_TABLE** ppzTable);

#endif
