// A vertex point on one face: the start point projected onto its surface.
#ifndef PT_PTFC1F_H
#define PT_PTFC1F_H

#include "vuq_vertex/pt_VertexTables.h"

// bRecalc 0 starts from the row's (u, v), 1 from a fresh projection. 0; 1
// no table; 2 not one row; 3 no surface; 4 the projection; 5 bRecalc
// outside 0..1; 6 the fresh projection.
int pt_ptfc1f(const PT_FACE_TABLE* pzTable, const double adStart[3], int bRecalc, double adPoint[3]);

#endif
