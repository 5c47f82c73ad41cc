// The distance between the original faces of two plane validation items,
// estimated by alternating projections.
#ifndef ST_CALC_DIST_BY_ORG_SHAPE_H
#define ST_CALC_DIST_BY_ORG_SHAPE_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

// The nearest foot of the point on the item's original faces (only on
// pzPrevFace from adPrevUv when that is given). *pdMinDist is -1 when no
// face gave one; *pfEdge is non-zero when the foot lies on the boundary of
// the surface. 0 or 99.
int st_CalcMinDistFromPoint2ValidationPlane(const double adTol[3], const vuq::ST_PLANE_VALIDATION_DATA& zRec,
                                            const double adPnt[3], AX_ELEMENT* pzPrevFace, const double adPrevUv[2],
                                            double adFoot[3], double* pdMinDist, AX_ELEMENT** ppzMinFace,
                                            double adRefParamFrom[2], int* pfEdge);

// Greater than 0, or -1.0 when no positive distance was found or a failure
// stopped the estimate.
double st_CalcDistByOrgShape(const vuq::ST_PLANE_VALIDATION_DATA& zA, const vuq::ST_PLANE_VALIDATION_DATA& zB);

#endif
