// Two check items on a UV curve: a sharp angle with the next or previous
// edge of its loop, and a gap between its edge and its face's surface.
// Least forms: they refuse with a code, so that callers never take an
// unchecked junction for a checked one.
#ifndef CK_EDGE_CONNECTION_ITEMS_H
#define CK_EDGE_CONNECTION_ITEMS_H

#include "hdr/ax_ElementRecord.h"

// iEnd 1 the start, 2 the end. 90 (logged) not available yet.
int ck_CheckEdgesAcuteConnection(AX_ELEMENT* pzUvc, int iEnd, double dLimit, int* pbAcute);
// 90 (logged) not available yet.
int ck_CheckEdgeSurfaceGap(AX_ELEMENT* pzUvc, double dTol, int* pbGap);

#endif
