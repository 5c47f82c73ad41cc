// Check 102 "Free Edge" over a body, and the marking of edges that became
// free after the check ran.
// Not built yet: both refuse with AX_RC_NOT_AVAILABLE and a record naming
// themselves, so that callers log and go on.
#ifndef CK_CHECK_EDGE_FREE_H
#define CK_CHECK_EDGE_FREE_H

#include "hdr/ax_ElementRecord.h"

// Every edge of the body checked; each free edge gets a check-102 record.
int ck_CheckEdgeFreeInBody(AX_ELEMENT* pzBody);
// Every free non-degenerate edge of the body without a check-102 record:
// mode 1 records one, mode 2 marks the edge free by extraction.
int ck_CheckEdgeFreeCreatedInBody(AX_ELEMENT* pzBody, int iMode);

#endif
