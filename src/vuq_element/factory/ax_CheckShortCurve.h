// Whether an edge is short: its ends closer than a tolerance and its curve
// shorter than it.
#ifndef AX_CHECK_SHORT_CURVE_H
#define AX_CHECK_SHORT_CURVE_H

#include "hdr/ax_ElementRecord.h"

// iMode 0: the end points are the vertices' when both exist; otherwise
// (or iMode non-zero) the curve's ends. Ends further apart than dTol: not
// short, that distance reported; else the curve length L is measured and
// reported, short when dTol > L. pdLength may be null (-1 until measured).
int ax_CheckShortCurve3(double dTol, AX_ELEMENT* pzEdge, int iMode, int* pfShort, double* pdLength);
int ax_CheckShortCurve2(double dTol, AX_ELEMENT* pzEdge, int iMode, int* pfShort);
// With the larger of model tolerances 0 and 5.
int ax_CheckShortCurve(AX_ELEMENT* pzEdge, int iMode, int* pfShort);

#endif
