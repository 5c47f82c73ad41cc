// Stitching the free edges of a body under a given tolerance.
//
// So far the stitch alone: the body's free edges (one uv-curve each) are
// stitched by ax_StitchEdgesWithTol up to the given tolerance, which
// restores the model tolerances on exit. The clean-up that the full form
// runs before the stitch (full-boundary faces, breaks at C0 points,
// degenerate curves, duplicate surfaces, face directions, vertices, seams,
// edges on faces) is not done yet: when the model's auto-stitch options
// ask for any, the stitch logs a note and goes on without it.
#ifndef AX_STITCH_ALL_WITH_TOL_IN_BODY_H
#define AX_STITCH_ALL_WITH_TOL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Tolerance mode 0 (the one in use) takes dTolerance as the limit; any other
// mode refuses with AX_RC_NOT_AVAILABLE. 0 (also with fewer than two free
// edges); 1 "NULL pointer"; 2 "Invalid tolerance" (not a positive finite
// number); 11 the body's edges; 12 the free-edge selection; 13 the stitch;
// 99 an exception. What a failing stitch changed stays.
int ax_StitchAllWithTolInBody(AX_ELEMENT* pzBody, double dTolerance, int iTolMode);

#endif
