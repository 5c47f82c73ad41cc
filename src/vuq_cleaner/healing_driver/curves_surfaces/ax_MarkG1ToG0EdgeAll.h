// Edges marked G1 when the source data came in whose faces no longer meet
// tangentially: they get the G1-to-G0 mark and an unknown continuity.
#ifndef AX_MARK_G1_TO_G0_EDGE_ALL_H
#define AX_MARK_G1_TO_G0_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

// An undecided angle measurement leaves the edge as it is. 0; 11 reading
// the continuity; 13 tolerances; 14 model tolerance 3; 21 the measurement;
// 22 the mark; 31 resetting the continuity.
int st_CheckG1ToG0Edge(AX_ELEMENT* pzEdge);
// Every edge of the body in list order (failing edges logged).
int ax_MarkG1ToG0EdgeInBody(AX_ELEMENT* pzBody);
int ax_MarkG1ToG0EdgeAll();

#endif
