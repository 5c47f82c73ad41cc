// The largest gap between an edge and the surface of one of its faces, as
// the edge repair measured it: an attribute of type 1000004 related first
// to the face and then to the edge, whose data are the three values that
// locate the gap ("%25.16E" each, in one text) and the gap ("%25.16E").
// The UV curve names the face and the edge.
#ifndef AX_HANDLE_EDGE_SURFACE_GAP_IN_HEAL_H
#define AX_HANDLE_EDGE_SURFACE_GAP_IN_HEAL_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_EDGE_SURFACE_GAP = 1000004 };

// A new record on every call; ppzAttr may be null. 0; 1 face; 2 edge; 3
// body; 4 creation; 5 attaching to the face; 6 to the edge; 7, 8 the
// texts; 9 adding the data. A record made before a failure stays.
int ax_SetEdgeSurfaceGapInHeal(AX_ELEMENT* pzUvc, double dValue1, double dValue2, double dValue3, double dGap,
                               AX_ELEMENT** ppzAttr);
// *pbFound (required) 1 when the edge carries a record of exactly this face
// and edge; the values (each may be null) are read only then, and only when
// one is asked. 0; 1 "null pointer"; 11 the search; 41 data length; 42
// "Invalid data length"; 51, 52 entry 0 or 1 not read.
int ax_GetEdgeSurfaceGapInHeal(AX_ELEMENT* pzUvc, int* pbFound, double* pdValue1, double* pdValue2, double* pdValue3,
                               double* pdGap);

#endif
