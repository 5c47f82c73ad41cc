// A running, unwrapped angle and the span of all angles seen so far while a
// caller walks around an axis.
#ifndef GM_UPDATE_ANGLE_SPAN_H
#define GM_UPDATE_ANGLE_SPAN_H

// Callers start with *pdPrevious = -4 pi and pass dBase a small tolerance,
// dWidth 4 pi, dJump 3 pi / 2. dAngle (radians) is moved by whole turns to
// continue from the previous angle and to keep the span [min, max] short;
// the span is widened to it and it becomes the previous angle.
void gm_UpdateAngleSpan(double dBase, double dWidth, double dJump, double dAngle, double* pdPrevious, double* pdMin,
                        double* pdMax);

#endif
