// Lines, circles and ellipses recognised among free-form edge curves.
// Type flags: 1 line, 2 circle, 4 ellipse.
#ifndef AX_CHECK_CURVE_TYPE_ALL_H
#define AX_CHECK_CURVE_TYPE_ALL_H
#include "hdr/ax_ElementRecord.h"
// 0 (also when nothing was found or the edge may not change); 1 null
// argument or the forbid test; 11 tolerances; 12 to 16 the curve, its
// geometry, its form and the reset; 21 recognition; 22 the found form;
// 23 replacement.
int st_CheckCurveType(AX_ELEMENT* pzEdge, const int* piTypeFlags);
int ax_CheckCurveTypeOfEdge(AX_ELEMENT* pzEdge, int iTypeFlags);
// Every edge, error mode 0.
int ax_CheckCurveTypeInBody(AX_ELEMENT* pzBody, int iTypeFlags);
int ax_CheckCurveTypeAll(int iTypeFlags);
#endif
