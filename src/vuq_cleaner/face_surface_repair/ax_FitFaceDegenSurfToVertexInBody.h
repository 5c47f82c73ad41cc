// Faces whose surface has a pole near one of their vertices refitted so
// that the pole meets the vertex.
#ifndef AX_FIT_FACE_DEGEN_SURF_TO_VERTEX_IN_BODY_H
#define AX_FIT_FACE_DEGEN_SURF_TO_VERTEX_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// iFlag 0: fit only; 1: fit, then heal the edges of every face whose
// surface the fits changed.
// Every loaded body of the current model; the walk's code.
int ax_FitFaceDegenSurfToVertexAll(int iFlag);
// The faces of the body, each failing face logged and passed over, under
// a trial count and a time limit of 60 for fitting to constraint curves
// (the caller's limits come back). 0; 10 the face walk failed; 20 the
// edge healing failed; 1 a null body; 99 an exception.
int ax_FitFaceDegenSurfToVertexInBody(AX_ELEMENT* pzBody, int iFlag);

#endif
