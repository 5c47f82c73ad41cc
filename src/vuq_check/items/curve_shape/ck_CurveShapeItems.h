// Check items on the shape of an edge's 3D curve: 130 "Large Segment Gap"
// (control points apart across a break of the curve), 131 "Non-Smooth
// Segments" (curvature jumps at the joints of its segments) and 136 "Small
// Radius of Curvature". 132, the curve crossing itself, is in
// ck_CheckCurveSelfInt.h; its log writer is here.
//
// Categories walk the body's edges with the threshold (progress 0 to 100; a
// failing edge is logged and passed over). Log writers: 0; 1 null stream
// ("NULL file pointer"); 11 the record; 12 an id; one form whatever the
// WriteIdentification flag unless stated.
#ifndef CK_CURVE_SHAPE_ITEMS_H
#define CK_CURVE_SHAPE_ITEMS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// 130: the breaks whose control points lie farther apart than dDistance
// are recorded as index pairs. An edge not to be checked leaves *pbFound
// as it was. 0; 1 null found flag; 2 ck_ElementMustBeChecked2; 11 the
// curve; 12 the gap search; 21 the record.
int ck_CheckCurveSegG0(AX_ELEMENT* pzEdge, double dDistance, int* pbFound);
int ck_CheckCurveSegG0InBody(AX_ELEMENT* pzBody, double dDistance);
int ck_WriteLogCurveSegG0(AX_ELEMENT* pzAttr, FILE* pzLog);

// 131: adThreshold holds the fitting distance, the angle in degrees and
// the lower bound of the jump measure; the category adds the upper bound
// 2.1, so that a tangent break (measure 2) is reported and a straight side
// against a curved one (3) is not. Joints strictly between the bounds are
// recorded. The walk's code (an edge's failure, logged: 1 null flag; 11
// ax_GetTol; 13 ck_ElementMustBeChecked2 or the curve; 21 gm_CheckCurveG2;
// 31, 32 allocation; 41 the record).
int ck_CheckCurveSegG2InBody(AX_ELEMENT* pzBody, const double* adThreshold);
int ck_WriteLogCurveSegG2(AX_ELEMENT* pzAttr, FILE* pzLog);

// 132 by the WriteIdentification flag. 20 ax_GetTol, 21 the curve (form 2).
int ck_WriteLogCurveSelfInt(AX_ELEMENT* pzAttr, FILE* pzLog);

// 136: the curve's largest curvature above 1 / dRadius is recorded with its
// radius and parameter; a degenerate curve and a radius below calculation
// tolerance 1 (noted with code 0) are passed over. 0; 1 ax_GetTol; 2
// ck_ElementMustBeChecked2; 5 the curve; 6 its degenerate flag; 11 its
// geometry; 12 the curvature search; 13 "invalid max curvature"; 14 the
// record.
int ck_CheckCurveMinCurvatureRadius(AX_ELEMENT* pzEdge, double dRadius, int* pbFound);
int ck_CheckCurveMinCurvatureRadiusInBody(AX_ELEMENT* pzBody, double dRadius);
int ck_WriteLogCurveMinCurvatureRadius(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
