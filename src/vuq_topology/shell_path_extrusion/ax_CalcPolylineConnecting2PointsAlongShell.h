// The shortest path along the tessellation of a shell between two UV
// points of its faces, as a polyline, with whether it is shorter than
// dChkLen and its length.
#ifndef AX_CALC_POLYLINE_CONNECTING_2POINTS_ALONG_SHELL_H
#define AX_CALC_POLYLINE_CONNECTING_2POINTS_ALONG_SHELL_H

#include "hdr/ax_ElementRecord.h"

// With bMeshReady 0 the start face's body is tessellated first, with
// adMeshParam or (0.1, 10). Length, count and points (an ax_calloc array of
// 3 doubles each, from start to target, freed with ax_free) are optional
// and written only when connected. Faces on different shells: not
// connected, nothing else written. 0, AX_GEODESIC_OVER_MAX_LOOP (see
// ax_Check2PointConnectableAlongShell.h), or 99.
int ax_CalcPolylineConnecting2PointsAlongShell(AX_ELEMENT* pzStartFace, const double adStartUv[2],
                                               AX_ELEMENT* pzTargetFace, const double adTargetUv[2], double dChkLen,
                                               int bMeshReady, const double adMeshParam[2], int* pbConnectable,
                                               double* pdLength, int* pnPoint, double** ppadPoint);

#endif
