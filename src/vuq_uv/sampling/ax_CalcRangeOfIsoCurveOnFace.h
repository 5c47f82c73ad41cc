// The parameter intervals of one iso curve that lie inside a trimmed face.
#ifndef AX_CALC_RANGE_OF_ISO_CURVE_ON_FACE_H
#define AX_CALC_RANGE_OF_ISO_CURVE_ON_FACE_H

#include "hdr/ax_ElementRecord.h"

// dir 0 the curve u = value (parametrised by v), 1 the curve v = value.
// *pnCount the intervals; *ppdRanges (when not null) their (start, end)
// pairs from ax_calloc for the caller to ax_free. Odd or uncertain
// crossings fall back to midpoint tests between the crossings. 0; 10 "NULL
// pointer"; 11 / 21 the strict / plain crossings; 23 / 24 surface and its
// range; 31 an odd number of interval ends; 32 allocation.
int ax_CalcRangeOfIsoCurveOnFace(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dValue, int* pnCount,
                                 double** ppdRanges);

#endif
