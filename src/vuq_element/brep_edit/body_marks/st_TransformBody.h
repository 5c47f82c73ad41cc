// Transforming the entities of a legacy body by a 4 x 4 matrix (row order,
// applied to column vectors (x, y, z, 1), translation in entries 3, 7 and
// 11): the points of its vertices, the curves of its edges (with the 3D
// curves that uv geometries keep of them), the surfaces of its trimmed
// surfaces and the geometric properties of its primitives and histories. A mirroring matrix (negative determinant of the upper-left
// 3 x 3 block) also turns every trimmed surface in u, so that the normals
// keep pointing out of the body, and turns back the face uses that the
// surface turns negate, so that each face use keeps its direction. The
// meshes of the faces and trimmed surfaces go, to be made anew where the
// geometry now is. The B-rep comp rep's transformation of its body comes
// here.
#ifndef ST_TRANSFORM_BODY_H
#define ST_TRANSFORM_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every step works with the current model's calculation tolerances; the
// zero tolerance of the comp rep is not used. A failing element stops the
// walk of its list (logged) but not the other lists. 0; 99 for a null body
// or matrix ("pzBody != 0", "adMatrix != 0"), a handle of another kind or
// another exception.
int st_TransformBody(_AX_BODY* pzBody, double dZeroTol, const double adMatrix[16]);

// (X / W, Y / W, Z / W) for (X, Y, Z, W) = M (x, y, z, 1). A weight smaller
// than dWeightTol is raised to it, and to |coordinate| x dWeightTol where
// that is larger (the sign of W kept), each time logged "Too small weight",
// so that every coordinate stays within 1 / dWeightTol in size.
void st_TransformCoord(double dWeightTol, const double adMatrix[16], const double adPoint[3], double adOut[3]);

#endif
