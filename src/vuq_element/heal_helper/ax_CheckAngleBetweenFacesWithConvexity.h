// The angle between the oriented normals of the two faces of a manifold
// edge, sampled along the edge: its largest and smallest value, where on
// the edge's curve they occur and whether the faces meet convexly there.
#ifndef AX_CHECK_ANGLE_BETWEEN_FACES_WITH_CONVEXITY_H
#define AX_CHECK_ANGLE_BETWEEN_FACES_WITH_CONVEXITY_H

#include "hdr/ax_ElementRecord.h"

// adTol: the calculation tolerances. Angles in radians; a flag is 1 for a
// convex join (or a tangent one below pi/2). Every output may be null; with
// all null nothing is done. A degenerate edge leaves the outputs as they
// were. Samples at which a surface has no normal, or its tangents are
// within a fifth of the angle tolerance of parallel, are skipped; with all
// skipped the angles are -inf and +inf. 0; 1 null edge ("Null pointer."); 2
// the degeneracy test; 3 the uv-curves; 4 not two uv-curves ("Nonmanifold")
// or, from the face uses, "Nonmani face." (reported as 9); 5 a loop; 6 a
// face; 7 no face; 9 the face uses ("TFace is absent."); 10 the sampling;
// 12 a sample.
int ax_CheckAngleBetweenFacesWithConvexity(const double adTol[3], AX_ELEMENT* pzEdge, double* pdMaxAngle,
                                           double* pdMaxParam, int* pbMaxConvex, double* pdMinAngle,
                                           double* pdMinParam, int* pbMinConvex);

#endif
