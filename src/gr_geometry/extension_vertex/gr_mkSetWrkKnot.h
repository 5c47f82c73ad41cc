// The clamped cubic knot vector of a row of pass points of a curve.
#ifndef GR_MK_SET_WRK_KNOT_H
#define GR_MK_SET_WRK_KNOT_H

#include "nurbs/zb/zb_types.h"

enum GrPassParameterisation {
    GR_PARAM_CHORD = 0,
    GR_PARAM_CENTRIPETAL = 1,
    GR_PARAM_FOLEY_NIELSEN = 2,
};

// adTol: point coincidence, underflow, fitting. The pass points are the
// curve's points at the n parameters adParam; adKnot receives n + 6 values
// on [0, 1]: four zeros, the n - 2 interior values by the chosen
// parameterisation (GrPassParameterisation), four ones (only the zeros and
// ones for n < 3). 0; 1 a null argument; 2 an unknown type; e x 10 + 1 an
// evaluation failing with e.
int gr_mkSetWrkKnot(const double adTol[3], int n, const double* adParam, NW_CURVE* pzCurve, int iType,
                    double* adKnot);

#endif
