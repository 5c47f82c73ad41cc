// Filling free-edge loops given as temporary loops; the entries of the loops it deletes become null.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, the model unchanged.
#ifndef AX_FILL_FREE_EDGES4_H
#define AX_FILL_FREE_EDGES4_H

#include "hdr/ax_ElementRecord.h"

int ax_FillFreeEdges4(const double adTol[3], int nLoop, AX_ELEMENT** apzLoop, int iSearchMode, int iMode, int bUseOpposite);

#endif
