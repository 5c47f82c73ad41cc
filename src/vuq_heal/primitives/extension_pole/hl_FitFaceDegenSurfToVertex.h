// A free-form face surface with poles refitted through the face's boundary
// with a pole collapsed onto the vertex of the face that lies off the
// surface near it.
#ifndef HL_FIT_FACE_DEGEN_SURF_TO_VERTEX_H
#define HL_FIT_FACE_DEGEN_SURF_TO_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// iKeepG1: 0 no continuity care, 1 G1 with the neighbours must hold, 3
// left to the surface replacement, other values: G1 repaired when
// possible. Only outer-loop vertices farther from the surface than the
// larger of model tolerances 0 and 11 count, each for the pole it lies
// nearest to. Closed, periodic and analytic surfaces, surfaces without
// poles and faces made by merging or seam removal are left alone, and so
// is a face whose edges the fitted surface would not carry. The face gets
// a trimmed surface of its own before the fit and its uv curves are
// computed on the new surface. *pbModified (may be null) 1 when the
// surface was replaced. 0, refusals included; 10 creation status; 11 the
// pole data; 12, 13 the outer loop and its walk; 14 to 16 the boundary
// curves; 21 unsharing; 31 the surface; 34 the fit; 35, 36 the poles of
// the fitted surface; 37 the test against the edges; 41 to 43 G1; 51, 52
// the replacement; 53 the uv curves.
int hl_FitFaceDegenSurfToVertex(AX_ELEMENT* pzFace, int iKeepG1, int* pbModified);

#endif
