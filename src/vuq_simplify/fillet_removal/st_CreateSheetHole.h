// The handler of loops a filling leaves open: a sheet-hole attribute over
// the edges, each marked as fillet work edge.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef ST_CREATESHEETHOLE_H
#define ST_CREATESHEETHOLE_H

#include "hdr/ax_ElementRecord.h"

int st_CreateSheetHole(int nEdge, AX_ELEMENT** apzEdge);

#endif
