// Control points of a cubic through a point row with given end tangents, at
// the current model's tolerance.
#ifndef MC_CR_NB00_H
#define MC_CR_NB00_H

// As gr_mcCrNb00 (knots of the clamped cubic, tangents scaled by the end
// spans, room for n + 2 control points) with model tolerance 1 of the
// current model; the code of ax_GetModelTolerance when it cannot be read.
int mcCrNb00(int n, const double* adKnot, const double* adPoints, const double adStartTangent[3],
             const double adEndTangent[3], double* adControls);

#endif
