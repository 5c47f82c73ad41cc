// The area of a triangle mesh: true, signed along a direction, across a
// direction, or summed until it passes a limit.
#ifndef GM_CALC_AREA_FROM_MESH_H
#define GM_CALC_AREA_FROM_MESH_H

struct AX_MESH;

// Total true area. 0; 1 null area; 11, 12 counts; 21, 22 polygon and point
// reads (logged with the accessor's code).
int gm_CalcAreaFromMesh(const AX_MESH* pzMesh, double* pdArea);
// With dLimit > 0 and pbExceeds given, the sum stops as soon as it passes
// the limit (*pdArea holds the partial sum) and *pbExceeds is 1.
int gm_CheckAreaFromMesh(double dLimit, const AX_MESH* pzMesh, double* pdArea, int* pbExceeds);
// iKind 0: the signed areas along adDir; 1: the areas across it. adDir is
// not normalised. 1 another kind; 2 null direction; 3 the sum failed.
int gm_CalcAreaFromMeshProjectInDir(const AX_MESH* pzMesh, int iKind, const double adDir[3], double* pdArea);

#endif
