// Stitching the free edges of every loaded body of the current model.
#ifndef AX_STITCH_ALL_WITH_TOL_H
#define AX_STITCH_ALL_WITH_TOL_H

// ax_StitchAllWithTolInBody(body, dTolerance, 0) on every loaded body in
// model order; the first failing body stops the walk. 0; 1 no current
// model; 11 a body failed (its record stays on the stack); 99 an exception.
int ax_StitchAllWithTol(double dTolerance);

#endif
