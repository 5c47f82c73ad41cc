// Removing the short edges of a set of faces, the clean-up that face
// division and simplification run on the faces they have just made. Least
// form: faces without a short edge (ax_CheckShortEdgeForRemoval under the
// given options) are done; faces with one are refused with
// AX_RC_NOT_AVAILABLE (90) and a record naming the function, unchanged.
#ifndef AX_DELETE_SHORT_CRV_IN_FACES_H
#define AX_DELETE_SHORT_CRV_IN_FACES_H

#include "hdr/ax_ElementRecord.h"

// bClean: the removal refines the kept vertex; iEndPointMode, bUseUv3d and
// iMode (0 connect, 1 delete, 2 connect with extension) go to the
// short-edge test. 0; 1 null faces; 20 the faces' edges; 21 a short-edge
// test; 90 a short edge to remove.
int ax_DeleteShortCrvInFaces(int nFace, AX_ELEMENT* const* apzFace, int bClean, int iEndPointMode, int bUseUv3d,
                             int iMode);
int ax_DeleteShortCrvInFace(AX_ELEMENT* pzFace, int bClean, int iEndPointMode, int bUseUv3d, int iMode);

#endif
