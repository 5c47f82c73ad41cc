// New knots for piecewise Bezier curves and surfaces whose knot vectors
// have nothing to do with their geometry (uniform spans, say): spans chosen
// so the parameter speed runs on smoothly across the joints, else spans in
// proportion to the segments' polygon lengths.
#ifndef AX_RESET_KNOT_FOR_BEZIER_H
#define AX_RESET_KNOT_FOR_BEZIER_H

#include "nurbs/zb/zb_types.h"

// One Bezier sequence of order k with n control points (quadruples),
// knots (n + k, in and out; unchanged when the reset is refused or not
// needed). 0; 1 null knots; 2 tolerances; 6 "illegal number of knot" (n - 1
// no multiple of k - 1); 10 model tolerance.
int ax_ResetKnotForBezierNbs(int iOrder, int nCpt, const double* adCpt, double* adKnot);
// A new curve (the caller's, nwFreNbs) with the same control points and
// flags and reset knots. 0; -1 not piecewise Bezier (no result); 1
// tolerances; 2 the Bezier test; 4 reading; 5 the reset; 6 building; 8
// copying the flags.
int ax_ResetKnotForBezierCurve(const NW_CURVE* pzCurve, NW_CURVE** ppzResult);
// The same for a surface (nfFreNbf); -1 also for a single patch in both
// directions; 3 "illegal number of knot"; 4, 5 the iso-curve; 6 its reset;
// 7 building; 8 flags.
int ax_ResetKnotForBezierSurface(const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);

// The NURBS library's Bezier tests of surfaces, unchanged.
int gm_IsBezierSrf(const double adTol[3], const NF_SURFACE* pzSurface, int* pbBezier);
int gm_IsBezierSrf1Dir(const double adTol[3], const NF_SURFACE* pzSurface, int iDirection, int* pbBezier);

#endif
