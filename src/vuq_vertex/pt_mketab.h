// The edge table of a vertex: one row per non-degenerate edge end, with the
// gap of the vertex's point to that end (see pt_VertexTables.h).
#ifndef PT_MKETAB_H
#define PT_MKETAB_H

#include "vuq_vertex/pt_VertexTables.h"

// 0; 1 no vertex; 2 counting failed; 3 no non-degenerate edge; 4 allocation
// failed; 5 filling failed. Nothing is left allocated on failure.
int pt_mketab(AX_ELEMENT* pzVertex, PT_EDGE_TABLE** ppzTable);

// The number of the vertex's edge ends whose curves are not degenerate (0
// for a vertex without uses). 0; 1 null arguments; 2 the ring walk; 3 the
// degeneracy test.
int pt_ctnedg(AX_ELEMENT* pzVertex, int* pnEdge);

// Fills the allocated table's rows in ring order and the old maximum. 0; 1
// to 9 (see the messages), 9 when the rows filled differ from the count.
int pt_stedem(AX_ELEMENT* pzVertex, PT_EDGE_TABLE* pzTable);

// Row iRow from one vertex-edge use: connection, edge, curve, nearest point
// and old gap of adPoint. 0; 1 null arguments or a row outside the table;
// 2 the connection; 3 the edge; 4 its curve; 5 the gap.
int ap_Set1EdgeData(const double adPoint[3], AX_ELEMENT* pzVxe, PT_EDGE_TABLE* pzTable, int iRow);

// *pbDegenerate 1 when the use's edge curve is flagged degenerate (1). 0; 1
// the edge; 2 its curve; 3 the flag (also for a null output).
int ap_CheckDegenerate(AX_ELEMENT* pzVxe, int* pbDegenerate);

#endif
