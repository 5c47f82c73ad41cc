// The names under which the fillet recognition reads settings that the
// settings table keeps under older names: one stored value each.
#ifndef SP_FILLET_RECOGNITION_SETTINGS_H
#define SP_FILLET_RECOGNITION_SETTINGS_H

// 0 any, 1 convex only, 2 concave only (FilletConvexity).
int sp_GetDesirableFilletConvexity();
// Radians; arcs above it are measured in two halves (FilletLargeAngle).
double sp_GetFilletLargeArcAngle();
// Radians, negative = no limit (FilletMaxSweepAngle); the setter refuses a
// value above 2 pi with 1.
double sp_GetFilletMaxAngle();
int sp_SetFilletMaxAngle(double dAngle);

#endif
