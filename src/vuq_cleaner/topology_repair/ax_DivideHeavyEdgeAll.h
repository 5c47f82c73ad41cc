// Heavy edges of a body broken: the edge predicate of the VIDOR checks marks
// an edge whose curve is too heavy and gives the parameters to break it at;
// every piece is tested again, and every break into pieces shows one line
//   LogForBDF,DividedHeavyCurve,<top function>,<log id>,x,y,z
// with the middle point of the edge before the break.
#ifndef AX_DIVIDE_HEAVY_EDGE_ALL_H
#define AX_DIVIDE_HEAVY_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/topology_repair/st_HeavyDivision.h"

// The body entry answers what its walk of the edges answers.
int ax_DivideHeavyEdgeInBody(AX_ELEMENT* pzBody);
int ax_DivideHeavyEdgeAll();

// One edge and its pieces, depth first. 0, also when the break left one
// piece; 1 null argument; 12 tolerances; 13, 14 the predicate; 60 the
// break; 75 a piece failed (logged, the others were done); 99 an
// exception; 101 "Too many division".
int st_DivideEdge(AX_ELEMENT* pzEdge, StHeavyEdgeRecord* pzRecord);

// The point of the edge's curve at the middle of its parameter range. 0;
// 1 null argument; 11 curve; 12 range; 13 evaluation.
int st_GetMidPntForEdge(const double adTol[3], AX_ELEMENT* pzEdge, double adPoint[3]);

#endif
