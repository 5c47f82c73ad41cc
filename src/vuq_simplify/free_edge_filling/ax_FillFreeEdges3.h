// Free edges filled with new faces, loop by loop, in the given filling
// mode. Not built yet beyond its contract: it refuses with
// AX_RC_NOT_AVAILABLE and a record naming itself, the body unchanged.
#ifndef AX_FILL_FREE_EDGES3_H
#define AX_FILL_FREE_EDGES3_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances; iMode the filling mode.
int ax_FillFreeEdges3(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, int iMode);

#endif
