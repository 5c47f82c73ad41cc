// Filling of free edges with new faces, without cleaning the wire frame:
// the edges are classified into loops, grouped by body and each loop is
// filled. Not built yet beyond its contract: it refuses with
// AX_RC_NOT_AVAILABLE and a record naming itself, the body unchanged.
#ifndef AX_FILL_FREE_EDGES_WITHOUT_CLEANING_WF2_H
#define AX_FILL_FREE_EDGES_WITHOUT_CLEANING_WF2_H

#include "hdr/ax_ElementRecord.h"

// iOption goes to the filling of each group; the last two are 0 for the
// callers so far.
int ax_FillFreeEdgesWithoutCleaningWF2(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int iOption,
                                       int iReserved1, int iReserved2);

#endif
