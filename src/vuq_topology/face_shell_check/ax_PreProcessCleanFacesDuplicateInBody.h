// The preparation of a body for duplicate-face cleaning: edge ends moved
// onto their vertices and short edges removed, temporary degenerate edges
// and degenerated faces removed, isolated degenerate edges deleted, seams
// of surfaces of revolution adjusted, faces closing around their surface's
// seam divided. The body is worked on as the current body.
#ifndef AX_PRE_PROCESS_CLEAN_FACES_DUPLICATE_IN_BODY_H
#define AX_PRE_PROCESS_CLEAN_FACES_DUPLICATE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The steps run with the model's initial tolerances, tolerances 0, 5 and 6
// held at the model tolerance 0 found at the call; all model tolerances are
// as before on every way out. With bSetShellState every shell of the body
// is stored as closed exactly when its topology is closed. *pnRemovedFace
// (may be null) the number of faces removed. 0; 99 (stages already run
// are not undone).
int ax_PreProcessCleanFacesDuplicateInBody(AX_ELEMENT* pzBody, int bSetShellState, int* pnRemovedFace);

#endif
