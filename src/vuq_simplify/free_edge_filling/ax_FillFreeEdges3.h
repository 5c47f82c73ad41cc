// Filling the free edges given as one array with new faces, group by group.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, the model unchanged.
#ifndef AX_FILL_FREE_EDGES3_H
#define AX_FILL_FREE_EDGES3_H

#include "hdr/ax_ElementRecord.h"

int ax_FillFreeEdges3(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, int iMode);

#endif
