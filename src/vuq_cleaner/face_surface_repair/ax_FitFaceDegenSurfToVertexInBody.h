// Degenerate surface boundaries of faces fitted to their vertices.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_FIT_FACE_DEGEN_SURF_TO_VERTEX_IN_BODY_H
#define AX_FIT_FACE_DEGEN_SURF_TO_VERTEX_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_FitFaceDegenSurfToVertexAll(int iFlag);
int ax_FitFaceDegenSurfToVertexInBody(AX_ELEMENT* pzBody, int iFlag);

#endif
