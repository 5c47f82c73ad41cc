// Volume, centroid and second moments of the signed tetrahedra between a
// reference point and the triangles of a mesh: for a closed mesh whose
// triangles wind outwards, the enclosed volume whatever the reference point.
#ifndef GM_CALC_VOLUME_FROM_MESH_AND_POINT_H
#define GM_CALC_VOLUME_FROM_MESH_AND_POINT_H

struct AX_MESH;

// Every polygon is taken as the triangle of its first three points.
// adCentroid (may be null): the volume-weighted centroid, (0, 0, 0) when the
// total volume is below the underflow tolerance. adMoments (may be null):
// the integrals over the signed tetrahedra of y² + z², x² + z², x² + y², xy,
// yz, xz with coordinates measured from the reference point. All outputs are
// zeroed first; a mesh without points gives 0 at once.
// 0; 1 null volume (or mesh, reference point); 2 tolerances; 11 point count;
// 12 polygon count; 21 a polygon read; 22 a point read.
int gm_CalcMassPropertiesFromMeshAndPoint(const AX_MESH* pzMesh, const double adRef[3], double* pdVolume,
                                          double* adCentroid, double* adMoments);
int gm_CalcVolumeAndGravityPointFromMeshAndPoint(const AX_MESH* pzMesh, const double adRef[3], double* pdVolume,
                                                 double* adCentroid);
int gm_CalcVolumeFromMeshAndPoint(const AX_MESH* pzMesh, const double adRef[3], double* pdVolume);

#endif
