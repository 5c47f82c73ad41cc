// Classification and the three cases of the plane-cylinder section.
#ifndef INT_INT_ANAL_PLN_CYL_SUB_H
#define INT_INT_ANAL_PLN_CYL_SUB_H

#include "nurbs/zb/zb_types.h"

// dFootDist: distance between the feet on the plane of the axis points at
// the two height limits; d0, d1 their signed distances. *piType: -1 no
// intersection, 0 one line (tangent plane), 1 two lines, 2 ellipse, 3
// circle. 0; 1 null output.
int int_TypePlnCyl(const double adTol[3], double dFootDist, double d0, double d1, double dRadius, int* piType);
// Types -1, 0, 1 (axis along the plane). 0; 1, 3 the line; 2 " Cannot
// Compute Line"; 4 "No Intersection"; 5 the copy; 11 equal line parameters;
// 99 "Invalid type input". Outputs are written only on success.
int int_IntPlnCyl_LineCase(const double adTol[3], int iType, const double adAxis[3], const double adF0[3],
                           const double adPlaneNormal[3], double dRadius, double d0, const double adPs[3],
                           const double adPe[3], const NW_CURVE* pzReference, NW_CURVE** ppzOut, int* piStatus);
// 0; 1 the centre; 2 to 4 the projections; 5 the arc type; 6 "Unsuitable
// Curve"; 7 the ellipse.
int int_IntPlnCyl_EllipseCase(const double adTol[3], const double adOrigin[3], const double adAxis[3],
                              const double adPlaneOrigin[3], const double adPlaneNormal[3], double dRadius,
                              const double adPs[3], const double adPm[3], const double adPe[3], const double adTm[3],
                              NW_CURVE** ppzOut, int* piStatus);
// adV is not read: the circle's second axis is normal x u, the sense in
// which the projections measure their angles. 0; 1 to 3 the projections
// (1 also "Unsuitable Curve"); 4 the arc type; 5 the circle.
int int_IntPlnCyl_CircleCase(const double adTol[3], const double adF0[3], const double adF1[3], const double adU[3],
                             const double adV[3], const double adPlaneNormal[3], double dRadius, const double adPs[3],
                             const double adPm[3], const double adPe[3], const double adTm[3], NW_CURVE** ppzOut,
                             int* piStatus);

#endif
