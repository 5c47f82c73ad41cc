// Faces removed from their body and the gap they leave closed again.
// Least form: the gap is closed by kept neighbours that grow over it on
// their own surfaces. Each removed face must meet such a neighbour
// smoothly (within model tolerance 3) across a shared edge, directly or
// through removed faces it took before, and every edge of the face must
// lie within model tolerance 0 on the neighbour's surface, as it is or
// extended at its sides (then cut back to the grown face). A neighbour
// that needs no extension is taken first, then the one sharing the most
// length, then the first in loop order; it absorbs the face and the shared
// edges go. Any other gap, and the modes 1 to 3, refuse with
// AX_RC_NOT_AVAILABLE and a record naming the function before anything
// changes.
#ifndef AX_REMOVE_FACES_WITH_FIX_H
#define AX_REMOVE_FACES_WITH_FIX_H

#include "hdr/ax_ElementRecord.h"

// adTol is not read: the current model's calculation tolerances are. The
// faces must belong to the current body (edges are found again there by
// id). iMode 0 or negative is the plain mode. The entry of each removed face
// becomes null. 0, also for nFace < 1; 1 a null array or entry ("NULL
// pointer"); 2 ax_GetTol; 3 the faces' body, or one that is not current;
// 4 the model tolerances or the faces' vertices; 11 the faces' edges; 12
// their use counts; 23 absorbing a face; 24 deleting edges left without
// use; 90 not available; 99 an exception.
int ax_RemoveFacesWithFix(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode);

#endif
