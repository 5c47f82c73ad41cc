// Dispatchers of the vertex point from edges by the number of edges, for a
// wire vertex (pt_ptfc0w) and as the start point of the computation from
// one, two, three or more faces. Each passes a worker's failure on as its
// own code (see the messages).
#ifndef PT_PTFCW_H
#define PT_PTFCW_H

#include "vuq_vertex/pt_VertexTables.h"

// 1 edge pt_pnted1, 2 pt_pnted2, 3 or more pt_pntedm. 0; 1 no table; 2 no
// edges; 3, 4, 5 the worker.
int pt_ptfc0w(const PT_EDGE_TABLE* pzTable, double adPoint[3]);
// 2 edges pt_pnted2, 3 or more pt_pntedm. 0; 1 no table; 2 fewer than two
// edges; 3, 4 the worker.
int pt_ptfc1w(const PT_EDGE_TABLE* pzTable, double adPoint[3]);
int pt_ptfc2w(const PT_EDGE_TABLE* pzTable, double adPoint[3]);
// 3 or more edges pt_pntedm. 0; 1 no table; 2 fewer than three edges; 3 the
// worker.
int pt_ptfc3w(const PT_EDGE_TABLE* pzTable, double adPoint[3]);
int pt_ptfcmw(const PT_EDGE_TABLE* pzTable, double adPoint[3]);

// pt_ptfc0w. 0; 2 its failure.
int pt_pntfc0(const PT_EDGE_TABLE* pzTable, double adPoint[3]);
// pt_pntfc0. 0; 1 no table; 2 its failure.
int pt_calptw(const PT_EDGE_TABLE* pzTable, double adPoint[3]);

#endif
