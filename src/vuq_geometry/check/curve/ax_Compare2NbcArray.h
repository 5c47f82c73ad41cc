// Matching of the curves of one array with duplicates in another.
#ifndef AX_COMPARE_2_NBC_ARRAY_H
#define AX_COMPARE_2_NBC_ARRAY_H

#include "nurbs/zb/zb_types.h"

// aiMatch (n1 entries): the index in apzCurves2 of each curve's duplicate,
// or -1. Only curves whose end points fall into the same pair of point
// classes (within dTol) are compared, each curve of the second array used
// once; iMode 1 asks for identical records, 0 for curves lying on each
// other. *pnUnmatched (may be null) the -1 entries. 0; 1 null argument;
// 10, 11, 21, 22, 23 no memory; 32 end points; 33 classification; 34
// "Internal error"; 51 the identical test; 52 the duplicate test.
int ax_Compare2NbcArray2(const double adTol[3], double dTol, int n1, NW_CURVE** apzCurves1, int n2,
                         NW_CURVE** apzCurves2, int iMode, int* aiMatch, int* pnUnmatched);
// Mode 0.
int ax_Compare2NbcArray(const double adTol[3], double dTol, int n1, NW_CURVE** apzCurves1, int n2,
                        NW_CURVE** apzCurves2, int* aiMatch, int* pnUnmatched);

#endif
