// The local frame of a revolved surface's analytic form.
#ifndef SP_GET_AXIS_FROM_ANALYTIC_H
#define SP_GET_AXIS_FROM_ANALYTIC_H

#include "nurbs/zb/zb_types.h"

// The origin and the three axes of the cylinder, cone, sphere, torus or
// surface of revolution record, the third the axis of revolution; every
// output may be null. 0; -1 no analytic-form record; -2 a form without an
// axis (plane, general surface); 99 after an error record when a reader fails.
int sp_GetAxisFromAnalytic(NF_SURFACE* pzNbf, double adOrigin[3], double adAxis1[3], double adAxis2[3],
                           double adAxis3[3]);

#endif
