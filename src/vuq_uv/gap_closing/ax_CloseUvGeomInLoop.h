// Closing the UV gaps at the vertices of a loop.
//
// At every vertex one of the two UV curves that meet there (a free or
// degenerate one first, then by boundary flags, then the one farther from
// the vertex or from its edge's end) has its end refitted onto the other's
// end; the refit is taken when its 3D image stays within the gap tolerance
// (the larger of the coincidence tolerance and model tolerance 0; model
// tolerance 5 next to a seam curve) and fitting is not suppressed
// (FlagToSuppressUvcFitting). A jump of the boundary side, a refit that is
// not acceptable or a curve on the wrong seam line is treated instead:
// seam flags cleared with the geometry of those curves, the curve laid onto
// the seam line, or a degenerate edge bridging the gap.
#ifndef AX_CLOSE_UV_GEOM_IN_LOOP_H
#define AX_CLOSE_UV_GEOM_IN_LOOP_H

#include "hdr/ax_ElementRecord.h"

// iMode goes to the closedness, pole and boundary tests. 0 every vertex
// handled; -1 some vertex removed UV geometry (the loop must be computed
// again); 2 another failure ("ax_DoForAllWithDataByTable"). A failing
// vertex is logged and the others go on.
int ax_CloseUvGeomInLoop(AX_ELEMENT* pLoop, int iMode);
// Mode 0.
int ax_CloseUvGeomInLoop(AX_ELEMENT* pLoop);

#endif
