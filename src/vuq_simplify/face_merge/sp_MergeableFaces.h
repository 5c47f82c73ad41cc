// Merging faces through a mergeable-faces attribute: the test that makes
// one for the faces around an edge, making one over given faces and the test
// whether the merge would close the result (the merge itself is in
// sp_MergeMergeableFaces.h).
// Not built yet: these refuse with AX_RC_NOT_AVAILABLE and a record naming
// themselves, the model unchanged and no attribute made. The surface of a
// face for merging is its own surface.
#ifndef SP_MERGEABLE_FACES_H
#define SP_MERGEABLE_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"

// dAngleTol in degrees; *ppzAttribute the new attribute or null.
int sp_CheckMergeableFaceAroundEdge(double dAngleTol, int iOption, AX_ELEMENT* pzEdge, int bStrict, int nMaxFace,
                                    int iReserved, void* pReserved, AX_ELEMENT** ppzAttribute);
int sp_CheckClosedResultAfterMergingFaces(double dTol, void* pReserved, int nFace, AX_ELEMENT* const* apzFace,
                                          void* pReserved2, int* pbClosed);
// The face's surface, owned by the face. 0; 1 null argument; 2 no surface.
int sp_GetFaceSurfaceGeometryPtr4MergingFaces(AX_ELEMENT* pzFace, NF_SURFACE** ppzSurface);

#endif
