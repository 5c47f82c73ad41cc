// The axis-aligned min-max box of the points of a triangle mesh.
#ifndef GM_CALC_MM_BOX_FROM_MESH_H
#define GM_CALC_MM_BOX_FROM_MESH_H

struct AX_MESH;

// adBox: minimum x, y, z, then maximum. 0; -1 a mesh without points (the
// box is left as it was); 1 null box; 11 point count; 22 a point read.
int gm_CalcMMBoxFromMesh(const AX_MESH* pzMesh, double adBox[6]);

#endif
