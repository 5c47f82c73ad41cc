// Check items on a UV curve: a sharp angle with the next or previous edge
// of its loop, a joint without tangency, and a gap between its edge and its
// face's surface. The sharp-angle and gap items are least forms: they
// refuse with a code, so that callers never take an unchecked junction for
// a checked one.
#ifndef CK_EDGE_CONNECTION_ITEMS_H
#define CK_EDGE_CONNECTION_ITEMS_H

#include "hdr/ax_ElementRecord.h"

// iEnd 1 the start, 2 the end. 90 (logged) not available yet.
int ck_CheckEdgesAcuteConnection(AX_ELEMENT* pzUvc, int iEnd, double dLimit, int* pbAcute);
// Whether the UV curve's edge meets the edge before it in the loop without
// tangency (iMode 1): *pbBreak 1 when the joint is closer than adParam[0]
// and the tangents in loop direction turn by more than adParam[1] and less
// than adParam[2] degrees. The flag only: no check record is left. 0; 1
// null argument or mode other than 1; 2 the loop or its previous UV curve;
// 3 the edges' curves.
int ck_CheckEdgesG1Con(AX_ELEMENT* pzUvc, int iMode, const double adParam[3], int* pbBreak);
// 90 (logged) not available yet.
int ck_CheckEdgeSurfaceGap(AX_ELEMENT* pzUvc, double dTol, int* pbGap);

#endif
