// Check items on the degree and the form of edge curves, each over the
// edges of a body and the NURBS geometry of the edge's curve: 133
// "High-Degree Curve" (order above the threshold), 213 (a conic of too high
// a degree), 186 "High-Degree Linear Curve" (a straight curve of too high a
// degree), 134 "Analytic curve" (a curve that carries an analytic form) and
// 135 "Wavy Planer Curve" (a planar curve with too many inflection points in
// one knot span).
//
// Bodies: the walk over the edges (error mode 0, progress 0 to 100), its
// result; a failing edge is logged and passed over. Element tests: the
// found flag (may be null where stated) 1 when a record was made. Log
// writers: one form each; 0; 1 null stream; 11 the record; 12 the edge's
// id; others as stated.
#ifndef CK_CHECK_CURVE_FORM_ITEMS_H
#define CK_CHECK_CURVE_FORM_ITEMS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <cstdio>

// 133: an order above iMaxOrder. The found flag is left as it was for an
// edge that is not to be checked. 0; 1 ck_ElementMustBeChecked2; 11 the
// curve; 12 its order; 13 the record.
int ck_CheckCurveMaxOrder(AX_ELEMENT* pzEdge, int iMaxOrder, int* pbFound);
int ck_CheckCurveMaxOrderInBody(AX_ELEMENT* pzBody, int32_t iMaxOrder);
// ",,<edge id>,<degree>", the degree of the curve as it is now.
int ck_WriteLogCurveMaxOrder(AX_ELEMENT* pzAttr, FILE* pzLog);

// 213: a curve that carries the form of a circle, ellipse, parabola or
// hyperbola, or a plain NURBS curve that is recognised as one, of a degree
// above iMaxDegree; lines and polylines never. 0; 1 null edge ("null
// pointer"); 2 "invalid degree tolerance" (iMaxDegree below 1, before
// anything else); 3 ck_ElementMustBeChecked2; 5 the curve; 11 its form;
// 21 the conic recognition; 22 the order; 31 the record. The tolerances'
// code when they could not be read and nothing else failed.
int ck_CheckCurveHighDegreeConic(AX_ELEMENT* pzEdge, int iMaxDegree, int* pbFound);
int ck_CheckCurveHighDegreeConicInBody(AX_ELEMENT* pzBody, int32_t iMaxDegree);
// "   Edge ID[e], Degree[d]". 1 also for a null record ("null pointer").
int ck_WriteLogCurveHighDegreeConic(AX_ELEMENT* pzAttr, FILE* pzLog);

// 186: a curve within the line tolerance of the line through its ends
// (whatever form it carries) of a degree above iMaxDegree; a curve too
// short to have a direction is not straight. 0; 1
// ck_ElementMustBeChecked2; 6 the curve; 11 the straightness test; 12 the
// order; 13 the record; the tolerances' code as 213.
int ck_CheckCurveLinearHighDegree(AX_ELEMENT* pzEdge, int iMaxDegree, int* pbFound);
int ck_CheckCurveLinearHighDegreeInBody(AX_ELEMENT* pzBody, int32_t iMaxDegree);
// "   Edge ID[e], Degree[d]".
int ck_WriteLogCurveLinearHighDegree(AX_ELEMENT* pzAttr, FILE* pzLog);
// The line tolerance of 186 (model length units), 0.001 at start: process
// state, changed only by its setter, which refuses values below 0 (1).
double ck_GetLineToleranceOfCurveLinearHighDegree();
int ck_SetLineToleranceOfCurveLinearHighDegree(double dTolerance);

// 134: every analytic form (codes 1 to 6 and any other but -1 and 0) is
// recorded with its code. 0; 1 ck_ElementMustBeChecked2; 11 the curve; 21
// its form; 22 the record; 99 an exception.
int ck_CheckCurveAnalytic(AX_ELEMENT* pzEdge, int* pbFound);
// The threshold is not read.
int ck_CheckCurveAnalyticInBody(AX_ELEMENT* pzBody, double dUnused);
// "   Edge ID[e], Curve type[name]"; 21 "invalid type" (a code without a
// name: nothing is written).
int ck_WriteLogCurveAnalytic(AX_ELEMENT* pzAttr, FILE* pzLog);

// 135: on a planar curve of an order not below iMaxCount, each knot span
// with more than iMaxCount inflection points; the record holds every
// flagged span with all its parameters (rows as wide as the curve's order,
// or as the most points of a flagged span). The found flag is left as it
// was for a straight or non-planar curve, a low order or an edge not to be
// checked. 0; 1 null pbFound ("NULL pointer"); 2 ck_ElementMustBeChecked2;
// 3 the tolerances; 11 the curve; 12 the planarity; 13 the order; 14 the
// knots; 15, 16 no room; 17 a span's inflection points; 21 the record.
int ck_CheckCurveInflection(AX_ELEMENT* pzEdge, int iMaxCount, int* pbFound);
int ck_CheckCurveInflectionInBody(AX_ELEMENT* pzBody, int32_t iMaxCount);
// "    Edge ID[e], Number of Error Segments[n]", then for each span
// "      Seg [a-b], Number of inflection points[k]" and its parameters.
// 13 the tolerances; 14 the curve; 15 its knots.
int ck_WriteLogCurveInflection(AX_ELEMENT* pzAttr, FILE* pzLog);

// The planarity of a curve: -1 straight (two control points or fewer, or
// all on a line), 0 not planar, 1 planar; a quick test on four control
// points before the full one. The plane outputs may be null. 0; 11 the
// control points' count; 13 a control point; 31 the full test.
int st_nwPlnChk(const double adTol[3], const NW_CURVE* pzCurve, int* piCode, double adPoint[3],
                double adNormal[3]);

#endif
