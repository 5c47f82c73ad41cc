// The gap of removed faces closed by kept neighbours that grow over it on
// their own surfaces. Each removed face must meet such a neighbour smoothly
// (within model tolerance 3) across a shared edge, directly or through
// removed faces it took before, and every edge of the face must lie within
// model tolerance 0 on the neighbour's surface, as it is or extended at its
// sides (then cut back to the grown face). A neighbour that needs no
// extension is taken first, then the one sharing the most length, then the
// first in loop order; it absorbs the face and the shared edges lose their
// uses. The whole plan is made before anything changes.
#ifndef ST_ABSORB_FACES_INTO_KEEPERS_H
#define ST_ABSORB_FACES_INTO_KEEPERS_H

#include "hdr/ax_ElementRecord.h"

// The faces of the body (found again there by id). When every face has a
// keeper, all are absorbed, their entries become null and *pbAbsorbed 1;
// otherwise nothing changes and *pbAbsorbed is 0. Records go under acName.
// 0; 2 ax_GetTol; 4 the model tolerances or the faces' vertices; 23
// absorbing a face; raises on a failed read of the faces' loops.
int st_AbsorbFacesIntoKeepers(const char* acName, _AX_BODY* pzAxBody, int nFace, AX_ELEMENT** apzFace,
                              int* pbAbsorbed);

#endif
