// The local frame of an analytic surface.
#ifndef SP_GET_AXIS_FROM_ANALYTIC_H
#define SP_GET_AXIS_FROM_ANALYTIC_H

struct NF_SURFACE;

// Origin and three axes of the surface's analytic record, the third being
// the axis of revolution; null outputs are not written. 0; -1 no analytic
// record; -2 a kind without an axis; 99 a failed query.
int sp_GetAxisFromAnalytic(NF_SURFACE* pzNbf, double adOrigin[3], double adAxis1[3], double adAxis2[3],
                           double adAxis3[3]);

#endif
