// Check items on a UV curve: a sharp angle with the next or previous edge
// of its loop, and (ck_Check3dGaps.h) a gap between its edge and its face's
// surface. A joint without tangency is a continuity item
// (continuity/ck_CheckContinuityItems.h).
#ifndef CK_EDGE_CONNECTION_ITEMS_H
#define CK_EDGE_CONNECTION_ITEMS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_check/items/ck_Check3dGaps.h"

#include <cstdio>

// Check 128 at one corner: iEnd 1 the corner with the previous
// non-degenerate UV curve, any other value the one with the next. Nothing
// is measured when neither edge is to be checked, nor where one edge's two
// uses meet round a pole (degenerate UV curves between them). A corner sharper than
// dLimit degrees is recorded (ck_SetErrorEdgesAcuteConnection) on the UV
// curve that comes first at it and *pbAcute set to 1. 0; 1 null pbAcute;
// 11/12 the neighbour; 13/14 the edges; 21/22 ck_ElementMustBeChecked; 31
// the measurement; 51 the record.
int ck_CheckEdgesAcuteConnection(AX_ELEMENT* pzUvc, int iEnd, double dLimit, int* pbAcute);
// Check 128 at every corner of every loop of the body's faces (failing
// corners and faces logged; progress 0 to 100). 1 null body, else the walk's.
int ck_CheckEdgesAcuteConnectionInBody(AX_ELEMENT* pzBody, double dLimit);
// The recorded UV curve's edge and the next one's in the loop, with the
// angle. 0; 1 null stream ("NULL file pointer"); 2 the record; 3 the next
// UV curve; 11 an edge; 12 an id.
int ck_WriteLogEdgesAcuteConnection(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
