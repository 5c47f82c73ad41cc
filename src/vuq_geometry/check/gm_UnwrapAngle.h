// Following an angle continuously along a walk.
#ifndef GM_UNWRAP_ANGLE_H
#define GM_UNWRAP_ANGLE_H

// Adds the raw angle dAngle (radians) to the walk: while the running angle
// *pdCur is below dTol - dRestart the walk has not started and all three
// become dAngle. Else dAngle is moved by 2 pi (at most twice) into the
// window [*pdCur - dWindow, *pdCur + dWindow], once more by 2 pi when that
// brings it nearer the range [*pdMin, *pdMax], and becomes the running
// angle, widening the range. 0; 1 a null output.
int gm_UnwrapAngle(double dTol, double dRestart, double dWindow, double dAngle, double* pdCur, double* pdMin,
                   double* pdMax);

#endif
