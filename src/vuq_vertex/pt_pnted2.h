// A vertex point from the curves of its two edges.
#ifndef PT_PNTED2_H
#define PT_PNTED2_H

#include "vuq_vertex/pt_VertexTables.h"

// Exactly two rows. One curve for both (a closed edge): the midpoint of the
// nearest points. Else the curves' meeting point near their vertex ends
// (ap_itcvcv); else, when the nearest points lie farther apart than the
// model's maximum vertex movement, the nearest point of the row with the
// smaller old gap (the second on a tie); else the midpoint for curves of
// equal rank, or the nearest point on the lower-ranked curve (circle and
// ellipse 0, line 1, planar 2, other 3). 0; 1 no table; 2 not two rows; 4
// ap_itcvcv; else the code of a failing form or flag read.
int pt_pnted2(const PT_EDGE_TABLE* pzTable, double adPoint[3]);

// *pbFound 1 and adPoint the midpoint of the curves' closest points when a
// search from their terminals at the connections (1 start, 2 end) finds
// them within the first (last) hundredth of both parameter ranges and at
// least 0.01 x model tolerance 0 apart; parallel ends find nothing. 0; 1, 3
// a null curve; 2, 4 a connection other than 1 or 2; 5, 6 the curves; 7
// the tolerances; 10, 11 the terminal points.
int ap_itcvcv(AX_ELEMENT* pzCurve1, int iConnection1, AX_ELEMENT* pzCurve2, int iConnection2, int* pbFound,
              double adPoint[3]);

#endif
