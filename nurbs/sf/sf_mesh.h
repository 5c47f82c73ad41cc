// Cubic interpolation of point rows and point meshes with given parameters:
// natural end conditions (no second derivative at the ends), solved by
// Gauss-Seidel sweeps; a mesh is interpolated by columns, then by rows of
// the column curves' control points.
#ifndef SF_MESH_H
#define SF_MESH_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

typedef struct SF_MESH_POINT {
    double u;
    double v;
    double xyz[3];
    double spare[4];  // not read here
} SF_MESH_POINT;

// upnt x vpnt points, point (i, j) at i + j * upnt; one zeroed block.
typedef struct sfmesh {
    int32_t upnt;
    int32_t vpnt;
    int32_t spare1;  // left zero, never read
    int32_t spare2;
    SF_MESH_POINT* pnt;
} sfmesh;

typedef struct CV_MESH_POINT {
    double t;
    double xyz[3];
    double spare[6];
} CV_MESH_POINT;

typedef struct cvmesh {
    int32_t npnt;
    CV_MESH_POINT* pnt;
} cvmesh;

// *ppzMesh is set to null first. 1 upnt < 2, 2 vpnt < 2, 3 no memory.
int sfAlcSmh(int32_t upnt, int32_t vpnt, sfmesh** ppzMesh);
// 1 npnt < 2, 2 no memory.
int sfAlcCmh(int32_t npnt, cvmesh** ppzMesh);
void sfFreSmh(sfmesh** ppzMesh);
void sfFreCmh(cvmesh** ppzMesh);

// Cubic curve of npnt + 2 control points through the row, knots the first
// and last parameter four times and the inner parameters once. 1 no mesh;
// 2 fewer than 2 points; 3 to 6 no memory; 7 no convergence; 8 parameters
// that do not increase.
int sfMkNubs(const cvmesh* pzMesh, NW_CURVE** ppzCurve);
// Bicubic surface of (upnt + 2) x (vpnt + 2) control points through the
// mesh. 1 no mesh; 2, 4 a curve mesh; 3, 5 a curve; 6 the surface record;
// 31 upnt or vpnt below 2; 32, 33 no memory.
int sfMkNbSf(const sfmesh* pzMesh, NF_SURFACE** ppzSurface);

} // extern "C"

#endif
