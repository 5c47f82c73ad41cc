// Exact rebuild of an edge curve that lies on a plane and on a plane,
// cylinder, cone or sphere, with the NURBS surfaces regrown around it.
#ifndef INT_HEAL_CURVE_ON_PLANE_ANALYTIC_H
#define INT_HEAL_CURVE_ON_PLANE_ANALYTIC_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting. dModLimit above 0 is the largest
// movement allowed to the curve; otherwise the model's limit of
// modification. The plane surface must carry its analytic form; the other
// surface gets its form attached when it has none. Outputs are set to null
// on entry; *ppzNewPlane and *ppzNewOther get new surfaces only where a
// bound grew. 0; -100 the curve would move further than the limit (nothing
// handed out); -300 a parabola or hyperbola section; 1 the limit; 11 to 15
// the analytic forms; 21 the intersection; 22, 23 the movements; 32, 34 the
// new surfaces; 156 no intersection or a tiny curve (the curve the
// intersection gave stays in *ppzNewCurve for the caller to free).
int int_HealCurveOnPlaneAnalytic2(const double adTol[3], double dModLimit, const NW_CURVE* pzCurve,
                                  NF_SURFACE* pzPlane, NF_SURFACE* pzOther, NW_CURVE** ppzNewCurve,
                                  NF_SURFACE** ppzNewPlane, NF_SURFACE** ppzNewOther);
// The same with the model's limit of modification.
int int_HealCurveOnPlaneAnalytic(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzPlane,
                                 NF_SURFACE* pzOther, NW_CURVE** ppzNewCurve, NF_SURFACE** ppzNewPlane,
                                 NF_SURFACE** ppzNewOther);

#endif
