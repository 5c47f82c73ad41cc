/*
 * Forwards each call unchanged to the settings table and stores nothing itself, so both names of a
 * setting read the same value.
 */
#include "vuq_simplify/framework/sp_FilletRecognitionSettings.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

int sp_GetDesirableFilletConvexity() { return sp_GetFilletConvexity(); }

double sp_GetFilletLargeArcAngle() { return sp_GetFilletLargeAngle(); }

double sp_GetFilletMaxAngle() { return sp_GetFilletMaxSweepAngle(); }

int sp_SetFilletMaxAngle(double dAngle) { return sp_SetFilletMaxSweepAngle(dAngle); }
