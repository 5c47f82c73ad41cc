// Degenerate surface boundaries of faces fitted to their vertices.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_FIT_FACE_DEGEN_SURF_TO_VERTEX_IN_BODY_H
#define AX_FIT_FACE_DEGEN_SURF_TO_VERTEX_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_FitFaceDegenSurfToVertexInBody(AX_ELEMENT* pzBody, int iFlag);

#endif
