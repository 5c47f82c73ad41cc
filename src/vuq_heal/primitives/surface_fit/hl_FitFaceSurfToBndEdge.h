// Refitting the surface of a face whose outer loop runs along the sides of
// its surface's parameter rectangle when those edges have drifted off it.
#ifndef HL_FIT_FACE_SURF_TO_BND_EDGE_H
#define HL_FIT_FACE_SURF_TO_BND_EDGE_H

#include "hdr/ax_ElementRecord.h"

// What *piStatus tells.
enum {
    HL_BNDFIT_NOT_REPLACED = 0,
    HL_BNDFIT_REPLACED = 1,          // (or, after a rippled fit, an edge repaired by extension)
    HL_BNDFIT_REPLACED_SECOND = 2    // with the second surface of the G1-keeping computation
};

// iG1Mode: 0 plain replacement, 1 keep G1 and fail when that fails, 2 keep
// G1 and fall back to plain, 3 replacement option 3; iG1Option the mode of
// the G1-keeping computation; bBendCheck drops a surface that bends too
// much; bEdgeHealing heals the boundary edges one by one when the surface
// is not replaced. piStatus, piLargeModification (set to 1, never cleared)
// may be null. 0 (replaced or not); 1, 2 tolerances; 3 create status; 7
// face surface; 8 its analytic form; 11 outer loop; 50, 51 precise uv
// curves and their flags; 12 the full-boundary uv curves; 70, 71 their
// edges; 13 the healing decision; 14 a uv curve's 3D curve; 21 separating
// the base surface; 31 to 33 the surface; 34 the fit; 35 the pole control
// points; 36 self-intersection test or the replacement; 37 the fit to the
// face's edges; 41 model tolerance 3 or a gap mark; 42 the G1-keeping
// computation in mode 1 or the clean-up; 72 refreshing the uv curves.
int hl_FitFaceSurfToBndEdge(AX_ELEMENT* pzFace, int iG1Mode, int iG1Option, int bBendCheck, int bEdgeHealing,
                            int* piStatus, int* piLargeModification);

#endif
