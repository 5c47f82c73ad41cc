// Nearest point of a curve to a point, searched from a start parameter.
#ifndef AX_CVPRP1_H
#define AX_CVPRP1_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting; dFitTol the fitting
// tolerance of the search. Outputs may be null. 0; 1 a null curve or
// point; 2 the tolerances were refused; 3 the projection failed.
int ax_cvprp1(const double adTol[3], double dFitTol, const NW_CURVE* pzCurve, const double adPoint[3], double dStart,
              double* pdParam, double adFoot[3], double* pdDist);

// The library's projection gn_cvprp1_2 (whose codes it returns): dNear, when
// above the point tolerance, the distance within which the local answer is
// taken before the global search.
int ax_cvprp1_2(const double adTol[3], double dFitTol, double dNear, NW_CURVE* pzCurve, const double adPoint[3],
                double dStart, double* pdParam, double adFoot[3], double* pdDist);

#endif
