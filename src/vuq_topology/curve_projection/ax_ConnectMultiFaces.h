// Faces of one surface that share edges joined into connected faces: each
// group of edge-connected faces becomes one face bounded by the group's
// boundary loops, on the trimmed surface of its first face; the faces of
// the group are deleted with the edges only they used. A face that shares
// no edge with the others is handed back as it is.
#ifndef AX_CONNECT_MULTI_FACES_H
#define AX_CONNECT_MULTI_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Only the joining of faces that belong to no shell under the options 1,
// 1 is built; anything else refuses with AX_RC_NOT_AVAILABLE and an error
// record. Every face must lie on pzNbf.
// The output faces follow the groups in the order of their smallest face
// id; *papzFaceOut from ax_calloc, the caller's. 0; 1 a face on another
// surface; 99 ("nFaceIn > 0 && apzFaceIn && pzNbf && pnFaceOut &&
// papzFaceOut" or the failing step).
int ax_ConnectMultiFaces(int nFaceIn, AX_ELEMENT** apzFaceIn, int iOption1, int iOption2, NF_SURFACE* pzNbf,
                         int* pnFaceOut, AX_ELEMENT*** papzFaceOut);

#endif
