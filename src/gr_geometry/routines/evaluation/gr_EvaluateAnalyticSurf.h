// Whether a cylinder or cone form is plausible: neither degenerate (a size
// below the lower bound) nor unbounded (beyond the upper bound).
#ifndef GR_EVALUATE_ANALYTIC_SURF_H
#define GR_EVALUATE_ANALYTIC_SURF_H

#include "nurbs/zb/zb_types.h"

// iType 2 cylinder, 3 cone (other forms are plausible). *pbImplausible set
// when a test fails. 0; 1 null output; 11, 12 a null cylinder or cone.
int gr_EvaluateAnalyticSurf(double dLower, double dUpper, int iType, const void* pForm, int* pbImplausible);
// The surface's own form. 0; 1 null argument; 2 the type; 11, 12 the form.
int gr_EvaluateAnalyticSurf2(double dLower, double dUpper, NF_SURFACE* pzSurface, int* pbImplausible);

#endif
