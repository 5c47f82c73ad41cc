// Connecting a pair of loops and extending the faces around hole loops into the shell.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, the model unchanged.
#ifndef ST_CONNECT2_LOOPS_AND_EXTEND_H
#define ST_CONNECT2_LOOPS_AND_EXTEND_H

#include "hdr/ax_ElementRecord.h"

#include <vector>
int st_Connect2LoopsAndExtend(const double adTol[3], AX_ELEMENT* pzBody, AX_ELEMENT** apzPair, std::vector<AX_ELEMENT*>& vpzHoleLoop, int iSearchMode, int iMode);

#endif
