// For each of several points on faces, the shortest path along the
// tessellation of the shell from the point to the nearest of a set of
// B-rep edges, when it is shorter than dChkLen. The faces the paths reach
// must have meshes; one mesh topology serves all points of a call.
#ifndef AX_CALC_GEODESIC_PATH_FROM_POINTS_TO_EDGES_H
#define AX_CALC_GEODESIC_PATH_FROM_POINTS_TO_EDGES_H

#include "hdr/ax_ElementRecord.h"

// Point i (face apzFace[i], UV point azParam[i]) gets anPassPoint[i] path
// points from the point to the edge in aazPassPoint[i] (3 doubles each, an
// ax_calloc array the caller frees with ax_free), or 0 and null when no
// target edge lies within dChkLen or its search failed (logged). 0; 99 for
// a null array, a negative count or another failure.
int ax_CalcGeodesicPathFromPointsToEdges(double dChkLen, int nPoint, AX_ELEMENT** apzFace, const double (*azParam)[2],
                                         int nTargetEdge, AX_ELEMENT** apzTargetEdge, int* anPassPoint,
                                         double** aazPassPoint);

#endif
