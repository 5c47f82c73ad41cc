// Face removal with fix-up under a model undo point: the caller gets the
// faces removed and the gap closed, or the model as it was. On request a
// result with a new free edge (a gap left open) is rolled back too.
#ifndef AX_REMOVE_FACES_WITH_FIX_SAFELY_H
#define AX_REMOVE_FACES_WITH_FIX_SAFELY_H

#include "hdr/ax_ElementRecord.h"

// iMode goes to ax_RemoveFacesWithFix; bCheck (lowest bit) refuses new free
// edges: a new edge with one UV curve and a curve that is not degenerate
// which was not a free edge of the faces around the given faces, or an edge
// of those faces that had two uses and has one now. *pbFailed (required) 0
// when the faces were removed, 1 when the model was restored; left alone
// when no undo point could be made (nothing was tried). The model's undo
// switch and current body are the caller's again afterwards. 0 when the
// faces were removed or the model restored; 99 otherwise (no undo point, a
// failed roll-back, a null flag).
int ax_RemoveFacesWithFixSafely(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode, int bCheck,
                                int* pbFailed);

#endif
