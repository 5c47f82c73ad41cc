// Turning a local axis pair about its normal.
#ifndef GM_ROTATE_LOCAL_AXIS_H
#define GM_ROTATE_LOCAL_AXIS_H

// U' = cos(a) U + sin(a) V, V' = N x U'; the inputs may alias the outputs.
// gr_RotateLocalAxis's codes: 0; 1 no U' (or a missing input); 2 no V'.
int gm_RotateLocalAxis(double dAngle, const double adU[3], const double adV[3], const double adN[3],
                       double adNewU[3], double adNewV[3]);

#endif
