// Rotation of a local axis pair about its normal.
#ifndef GR_ROTATE_LOCAL_AXIS_H
#define GR_ROTATE_LOCAL_AXIS_H

// U' = cos(a) U + sin(a) V, V' = N x U'. The inputs may alias the outputs.
// 0; 1 no U' (or a missing input); 2 no V'.
int gr_RotateLocalAxis(double dAngle, const double adU[3], const double adV[3], const double adN[3],
                       double adNewU[3], double adNewV[3]);

#endif
