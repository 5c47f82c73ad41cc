// The face uses of a shell that are connected to a given face use through
// shared non-degenerate edges: the connected part of the shell that holds
// the given face. Arrays come from ax_calloc and are freed with ax_free.
#ifndef AX_GET_CONNECTED_TFACE_H
#define AX_GET_CONNECTED_TFACE_H

#include "hdr/ax_ElementRecord.h"

// Both outputs required ("piNumCon && papzCon"). The given face use comes
// first, the others in the order the scan meets them; a face whose uses
// lie only in other shells is not crossed. 0; 99 after a logged failure
// (nothing handed out).
int ax_GetConnectedTFace(AX_ELEMENT* pzTFace, int* piNumCon, AX_ELEMENT*** papzCon);
// The faces connected (through any of their uses) to any of the given
// faces, the given faces left out, ordered by handle value. Both outputs
// are required and set to 0 and null first; faces may be null only with
// a count of 0. 0; 99 after a logged failure.
int ax_GetConnectedFace(int nFace, AX_ELEMENT* const* apzFace, int* pnOut, AX_ELEMENT*** ppzOut);

#endif
