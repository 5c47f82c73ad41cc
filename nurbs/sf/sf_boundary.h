// Preparation of boundary curves for surface filling (degeneracy, reversal,
// normalised knots), the length of a control polygon and the read-out of a
// surface's analytic form.
#ifndef SF_BOUNDARY_H
#define SF_BOUNDARY_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// *piFlag 0 not degenerate, 1 a later control point lies within dTol of the
// first (the curve returns to it), 2 all control points fit in a box with a
// diagonal below dTol. 0; 1 no curve; 21, 22 a weight below the thread's
// underflow tolerance (the flag is 0 then).
int sfCvDegn(const NW_CURVE* pzCrv, double dTol, int* piFlag);
// Copies run backwards over the negated knots / over knots mapped onto
// [0, 1]; *ppzOut is set to null first and owned by the caller on success.
// sfRevsCv: 1 no curve, 2 no record. sfNormCv: 1 no curve, 2 a knot range
// below the underflow tolerance, 3 no record.
int sfRevsCv(const NW_CURVE* pzCrv, NW_CURVE** ppzOut);
int sfNormCv(const NW_CURVE* pzCrv, NW_CURVE** ppzOut);
// Sum of the distances between successive Cartesian control points; 0.
int nwPolygonLength(const NW_CURVE* pzCrv, double* pdLength);
// The surface's type, 1 in *piExist when it carries an analytic form, and a
// copy of the form in *ppForm when asked (left untouched when there is none).
// 1 no surface, 2 no type output, 3 no flag output, 4 the copy failed.
int nfGetGeo(const NF_SURFACE* pzSrf, int32_t* piType, int* piExist, void** ppForm);

} // extern "C"

#endif
