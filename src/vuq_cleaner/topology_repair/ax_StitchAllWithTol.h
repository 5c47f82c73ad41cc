// Stitching the free edges of every loaded body of the current model.
#ifndef AX_STITCH_ALL_WITH_TOL_H
#define AX_STITCH_ALL_WITH_TOL_H

// ax_StitchAllWithTolInBody(body, dTolerance, bAllEdges) on every loaded
// body in model order; the first failing body stops the walk. 0; 1 no
// current model; 11 a body failed (its record stays on the stack); 99 an
// exception.
int ax_StitchAllWithTol2(double dTolerance, int bAllEdges);
// The free edges only.
int ax_StitchAllWithTol(double dTolerance);

// One plain stitching run (st_StitchFreeEdgeInBody without the all-edges
// flag) on every body of the current model; the first failing body stops
// the walk. 0; 1 no current model; 11 a body failed; 99.
int ax_StitchAll();

#endif
