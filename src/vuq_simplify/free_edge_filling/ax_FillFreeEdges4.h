// Temporary loops of free edges filled with new faces, with the search of
// opposite sides when asked. Not built yet beyond its contract: it refuses
// with AX_RC_NOT_AVAILABLE and a record naming itself, the body and the
// loops unchanged.
#ifndef AX_FILL_FREE_EDGES4_H
#define AX_FILL_FREE_EDGES4_H

#include "hdr/ax_ElementRecord.h"

// adTol is not read; nLoop at least 1; the entries of loops it deletes are
// cleared.
int ax_FillFreeEdges4(const double adTol[3], int nLoop, AX_ELEMENT** apzLoop, int iSearchMode, int iMode,
                      int bUseOpposite);

#endif
