// The gap check of a uv-curve: whether its edge lies on its face's surface
// within a tolerance, stored as the gap mark (ax_SetGapUvc.h) so that the
// curve-on-surface test is not repeated. A degenerate uv-curve on a side of
// the surface's parameter rectangle that is a pole is judged by the
// distance of its vertex from the pole point instead.
#ifndef AX_CHECK_GAP_OF_UVC_H
#define AX_CHECK_GAP_OF_UVC_H

#include "hdr/ax_ElementRecord.h"

// adTol: point coincidence, underflow, fitting; dTol the distance that
// counts as on the surface. A uv-curve with a mark already is left alone. A
// gap found lowers a positive continuity mark of the edge to 0. 0; 1 edge
// (also a null, wrong-kind or deleted uv-curve); 2 its curve; 3 loop; 4
// face; 5 surface; 6 start vertex; 7, 8 the vertex's gap data; 11 reading
// the mark; 21 degeneracy; 22 2D curve; 23 curve-on-surface test after a
// degenerate check that did not apply; 24 degenerate check; 25
// curve-on-surface test; 26 storing the mark; 31 to 33 the continuity mark.
int ax_CheckGapOfUvc2(const double adTol[3], double dTol, AX_ELEMENT* pzUvc);
// ax_CheckGapOfUvc2 with the current model's calculation tolerances and
// the fitting tolerance as dTol; 2 more for missing tolerances (logged).
int ax_CheckGapOfUvc(AX_ELEMENT* pzUvc);
// ax_CheckGapOfUvc for every uv-curve of the edge; the first failure ends
// the walk and is returned (11 for a null, wrong-kind or deleted edge).
int ax_MarkEdgeSurfGap(AX_ELEMENT* pzEdge);
// Removes all gap information of a face: its vertex-surface gap marks
// (attributes of type 1000003), the gap marks of its uv-curves and the
// uv-to-3D gaps of their edges. 0; 1 null face (also wrong-kind or
// deleted); 2 the attribute uses; 3 attribute of a use; 4 its type; 5
// deletion; 11 a uv-curve walk.
int ax_ClearFaceGapAttr(AX_ELEMENT* pzFace);

#endif
