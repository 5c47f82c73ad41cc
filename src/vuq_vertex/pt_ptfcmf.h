// A vertex point on two or more faces: the start point is projected in turn
// onto each surface, each time from the previous surface's point, until the
// moves settle; the answer is the mean of the per-surface points or, when a
// plane is involved and the mean fits worse, the point on the plane.
#ifndef PT_PTFCMF_H
#define PT_PTFCMF_H

#include "vuq_vertex/pt_VertexTables.h"

// bRecalc 0 starts each surface from the table's (u, v), 1 projects the
// start point afresh. *pbConverged (may be null) 1 when the projection
// settled within 300 rounds per face. 0; -1 not settled while the model
// asks for an error then (nothing written, nothing logged); 1 no table; 2
// bRecalc outside 0..1; 3 tolerances; 4 fewer than two rows; 5 allocation;
// 11 to 14 the rows' surfaces and starts; 21 a projection; 22 the plane
// boundary test; 31, 32 model tolerances 0 and 8; 33, 34 the plane checks.
int pt_ptfcmf2(const PT_FACE_TABLE* pzTable, const double adStart[3], int bRecalc, double adPoint[3],
               int* pbConverged);
// pt_ptfcmf2 without the converged flag.
int pt_ptfcmf(const PT_FACE_TABLE* pzTable, const double adStart[3], int bRecalc, double adPoint[3]);

#endif
