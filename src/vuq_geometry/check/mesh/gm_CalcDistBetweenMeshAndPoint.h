// The point of a triangle mesh nearest to a given point, with its distance
// and the (u, v) interpolated from the mesh's vertex values.
#ifndef GM_CALC_DIST_BETWEEN_MESH_AND_POINT_H
#define GM_CALC_DIST_BETWEEN_MESH_AND_POINT_H

struct AX_MESH;

// adSearch: stop distance, cutoff (0 or less switches either off).
// aiPoleFlags: per direction 1 degenerate at the start, 2 at the end, 3
// both, other values none; the vertex on a pole takes the mean of the other
// two vertices' value along the pole. adUvRange: u start, u end, v start, v
// end. adFoot, adUv and pdDistance are required; aiFlags (optional): [0] a
// triangle nearer than the stop distance ended the search, [1] no triangle
// lay within the cutoff (the distance is then -1, foot and uv untouched).
// 0; 1 null distance or output; 2 tolerances; 11, 12 counts; 13 allocation;
// 21, 22 polygon and point reads; 23 triangle distance.
int gm_CheckDistBetweenMeshAndPoint(const double adSearch[2], const AX_MESH* pzMesh, const int aiPoleFlags[2],
                                    const double adUvRange[4], const double adPoint[3], double adFoot[3],
                                    double adUv[2], double* pdDistance, int aiFlags[2]);
// No poles, UV range 0 .. 1.
int gm_CalcDistBetweenMeshAndPoint(const double adSearch[2], const AX_MESH* pzMesh, const double adPoint[3],
                                   double adFoot[3], double adUv[2], double* pdDistance, int aiFlags[2]);
// No search limits, no flags.
int gm_CalcDistBetweenMeshAndPoint(const AX_MESH* pzMesh, const int aiPoleFlags[2], const double adUvRange[4],
                                   const double adPoint[3], double adFoot[3], double adUv[2], double* pdDistance);
int gm_CalcDistBetweenMeshAndPoint(const AX_MESH* pzMesh, const double adPoint[3], double adFoot[3], double adUv[2],
                                   double* pdDistance);

#endif
