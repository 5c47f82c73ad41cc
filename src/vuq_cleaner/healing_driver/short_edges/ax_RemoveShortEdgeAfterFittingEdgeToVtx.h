// The clean-up after edge ends were fitted to their vertices: an edge the
// fitting left shorter than the fit tolerance goes.
#ifndef AX_REMOVE_SHORT_EDGE_AFTER_FITTING_EDGE_TO_VTX_H
#define AX_REMOVE_SHORT_EDGE_AFTER_FITTING_EDGE_TO_VTX_H

#include "hdr/ax_ElementRecord.h"

// An edge whose curve is flagged degenerate stays. 0 (also when the edge
// stays); 11 the edge's curve; 12 its degenerate flag; 21 the tolerances;
// 22 the curve's geometry; 23 the length test; 31 the deletion.
int ax_RemoveShortEdgeAfterFittingEdgeToVtx(AX_ELEMENT* pzEdge);

#endif
