// Filling loops and extending the faces around hole loops into the shell.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, the model unchanged.
#ifndef ST_FILL_AND_EXTEND_LOOPS_H
#define ST_FILL_AND_EXTEND_LOOPS_H

#include "hdr/ax_ElementRecord.h"

#include <vector>
int st_FillAndExtendLoops(const double adTol[3], AX_ELEMENT* pzBody, int nLoop, AX_ELEMENT** apzLoop, std::vector<AX_ELEMENT*>& vpzHoleLoop, int iSearchMode, int iMode);

#endif
