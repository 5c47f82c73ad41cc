// Healing steps that lower or raise the orders of a body's edge curves and
// trimmed-surface geometry. Model forms walk every loaded body, body forms
// one body's edges (trimmed surfaces) in error mode 0: 0, 99 on
// interruption.
#ifndef AX_DEGREE_STEPS_ALL_H
#define AX_DEGREE_STEPS_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The two values a degree step carries along.
struct AX_DEGREE_STEP {
    int iOrder;   // highest (reduction) or lowest (increase) order
    int bBezier;  // reduction only: Bezier form
};

int ax_ReduceCurveDegreeAll(int iMaxOrder, int bBezier);
int ax_ReduceCurveDegreeInBody(AX_ELEMENT* pzBody, int iMaxOrder, int bBezier);
int ax_ReduceSurfaceDegreeAll(int iMaxOrder, int bBezier);
int ax_ReduceSurfaceDegreeInBody(AX_ELEMENT* pzBody, int iMaxOrder, int bBezier);
int ax_IncreaseCurveDegreeAll(int iMinOrder);
int ax_IncreaseCurveDegreeInBody(AX_ELEMENT* pzBody, int iMinOrder);
int ax_IncreaseSurfaceDegreeAll(int iMinOrder);
int ax_IncreaseSurfaceDegreeInBody(AX_ELEMENT* pzBody, int iMinOrder);

// Per element, lWork an AX_DEGREE_STEP*. 11 tolerances, 12 the curve
// (surface), 13 the reduction.
int SetBezierNurbs(AX_ELEMENT* pzEdge, int64_t lWork);
int st_ReduceSurfaceDegree(AX_ELEMENT* pzTSur, int64_t lWork);
// 11 null, 1 tolerances, 2 curve, 3 geometry, 4 order, 5 type, 6 copy, 7
// raise, 8 type of the result, 9 replacement. Degenerate curves and curves
// of the order or above are left.
int st_IncreaseCurveDegree(AX_ELEMENT* pzEdge, int64_t lWork);
// 11 null, 1 tolerances, 2 surface, 3 geometry, 4 type, 5 orders, 6/7 raise
// in u/v, 8 type of the result, 9 replacement.
int st_IncreaseSurfaceDegree(AX_ELEMENT* pzTSur, int64_t lWork);

#endif
