// Removing the short edges of a set of faces, the clean-up that face
// division and simplification run on the faces they have just made.
#ifndef AX_DELETE_SHORT_CRV_IN_FACES_H
#define AX_DELETE_SHORT_CRV_IN_FACES_H

#include "vuq_cleaner/healing_driver/short_edges/ax_ShortCurveOption.h"

#include "hdr/ax_ElementRecord.h"

// bClean: the removal refines the kept vertex; bUseCurveEnds, bUseUv3d and
// iMode (0 connect, 1 delete, 2 connect with extension) go to the
// short-edge test; pfFilter (may be null) chooses the edges examined. The
// short edges go shortest first; a failing edge is logged and passed over.
// 0; 1 null faces; 10 no common body; 20 the faces' edges; 99 an exception.
int ax_DeleteShortCrvInFaces(int nFace, AX_ELEMENT* const* apzFace, int bClean, int bUseCurveEnds, int bUseUv3d,
                             int iMode, AX_SHORT_CURVE_EDGE_FILTER pfFilter);
int ax_DeleteShortCrvInFace(AX_ELEMENT* pzFace, int bClean, int bUseCurveEnds, int bUseUv3d, int iMode);

#endif
