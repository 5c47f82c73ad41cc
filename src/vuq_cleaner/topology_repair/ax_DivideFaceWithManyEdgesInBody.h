// Faces with too many UV curves in their outer loop, or in all their loops,
// halved in one parameter direction until every piece is under both limits.
#ifndef AX_DIVIDE_FACE_WITH_MANY_EDGES_IN_BODY_H
#define AX_DIVIDE_FACE_WITH_MANY_EDGES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Limits below 1 take their defaults (1000 a loop, 2000 a face).
int ax_DivideFaceWithManyEdgesAll(int nMaxLoopEdge, int nMaxFaceEdge, int bTrim);
int ax_DivideFaceWithManyEdgesInBody(AX_ELEMENT* pzBody, int nMaxLoopEdge, int nMaxFaceEdge, int bTrim);

// *pbDivide 1 when the face is over a limit whose switch (115 loop, 146
// face) is 1; *piDir 0 cut u, 1 cut v, -1 no preference (from the surface's
// aspect). 0 or the failing site's code.
int st_CheckToDivideFaceWithManyEdges(AX_ELEMENT* pzFace, int nMaxLoopEdge, int nMaxFaceEdge, int* pbDivide,
                                      int* piDir);
// Record: loop limit, face limit, trim flag. 0, -1 "Fail to divide", or the
// failing site's code; AX_RC_FORBID_CHANGE for a forbid-change face.
int st_DivideFaceWithManyEdges(AX_ELEMENT* pzFace, int64_t lData);

#endif
