// A set of faces merged into as few faces as possible on one surface: any
// two faces of the set that share an edge which only they use are
// connected (ax_Connect2Faces), pass after pass, until a pass connects
// nothing.
#ifndef AX_CONNECT_MULTI_FACES_H
#define AX_CONNECT_MULTI_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// bNonManifold and bJoin as ax_Connect2Faces; pzNbf the surface every
// merged face takes (copied, the caller keeps it). The faces left, merged
// and untouched, in ascending id order; *papzFaceOut from ax_calloc, the
// caller's. 0; 99 ("nFaceIn > 0 && apzFaceIn && pzNbf && pnFaceOut &&
// papzFaceOut" or the failing step; merges done before stay).
int ax_ConnectMultiFaces(int nFaceIn, AX_ELEMENT** apzFaceIn, int bNonManifold, int bJoin, NF_SURFACE* pzNbf,
                         int* pnFaceOut, AX_ELEMENT*** papzFaceOut);

#endif
