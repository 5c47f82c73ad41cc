// Closing a pair of boundary loops by one new face or by filling them together; the entries of consumed loops become null.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, the model unchanged.
#ifndef ST_CONNECT2_LOOPS_H
#define ST_CONNECT2_LOOPS_H

#include "hdr/ax_ElementRecord.h"

int st_Connect2Loops(const double adTol[3], AX_ELEMENT* pzBody, AX_ELEMENT** apzPair, int iSearchMode, int iMode, int iFillMethod);

#endif
