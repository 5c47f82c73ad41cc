// A vertex point from the curves of its edges alone (edge table of
// pt_mketab): the curve end for one edge, the meeting point or one of the
// nearest points for two (pt_pnted2.h), a weighted mean of the nearest
// points for three or more. The point is written only on success.
#ifndef PT_PNTEDM_H
#define PT_PNTEDM_H

#include "vuq_vertex/pt_VertexTables.h"

// Three or more rows: each row's nearest point weighs 1 / (sum of its gaps
// to the other rows' curve ends); rows lying on all other curves (sum below
// the underflow tolerance) are "exact" and their plain mean is the point.
// 0; 1 tolerances; 2 "No Edge"; 3 "Unsuitable number of Edges"; 4 to 6
// allocation; 7, 8 a row's curve; 10 a row without connection; 11
// pt_EvalPntCrvGap; 12 "Too Far Point" (weights summing below underflow).
int pt_pntedm(const PT_EDGE_TABLE* pzTable, double adPoint[3]);

// Exactly one row: its nearest point. 0; 1 no table; 2 not one row; 3 no
// curve element.
int pt_pnted1(const PT_EDGE_TABLE* pzTable, double adPoint[3]);

#endif
