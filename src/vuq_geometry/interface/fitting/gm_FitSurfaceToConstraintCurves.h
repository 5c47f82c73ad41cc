// Surface fitting to constraint curves: trials that sample the C0, G1 and
// G2 constraint curves on the current surface, adapt the weights of the
// three kinds, insert knots where the surface lacks freedom and solve the
// weighted least squares of the constraint points, until the C0 gap, the
// G1 angle and the G2 relative curvature gap are all within tolerance.
#ifndef GM_FIT_SURFACE_TO_CONSTRAINT_CURVES_H
#define GM_FIT_SURFACE_TO_CONSTRAINT_CURVES_H

#include "vuq_geometry/interface/fitting/gm_InitConstraintCurve.h"

// Outcomes of the trial loop besides 0 (converged after a fitting step).
enum {
    GM_FIT_CC_NO_NEED = -100,         // "No Need to Fit"
    GM_FIT_CC_NOT_CONVERGED = -200,   // "Did not converge"
    GM_FIT_CC_TIME_OUT = -500,        // "Time Out"
    GM_FIT_CC_BENT = -600,            // "Stop (surface bend)"
    GM_FIT_CC_FOLDED = -700,          // "Stop (boundary is folded)"
};

// The trial loop on its own. adTol: coincidence, underflow, fitting; dC0Tol
// distance, dG1Tol degrees, dG2Tol relative curvature gap. adBox: u-min,
// v-min, u-max, v-max. dFair goes to the constraint-point fitting (orders
// are raised by the caller). A surface on another range than [0, 1]^2 is
// fitted normalised and handed out on its own range. pdW* in: the
// starting weight when positive; out: the final weights on 0. *ppzOut: a
// new surface (nfFreNbf) on 0 (the converged surface, as measured), on -100
// (the given one) and on -200 (the best surface measured in the trials:
// more kinds met first, then the smaller measure of the first kind not
// met). A non-empty *ppzOut is logged "Not initialized" and emptied.
// 0; -100; -200; -400 no knot span wide enough; -500; -600; -700; -99
// interrupted; 1 to 3 table initialisation; 10 "NULL input", 11 a count
// without its array; 20 to 22 slots; 30, 31 surface preparation; 32 to 35
// curve copies and alignment; 50 to 53 tables; 80 "Illegal Temporary
// pointer"; 81, 83, 84 tables after an undo; 90 undo point; 91, 92 knot
// insertion; 93 to 96 the fitting step, poles, bend check, rational flags.
int st_FitSurfaceToConstraintCurves(const double adTol[3], double dC0Tol, double dG1Tol, double dG2Tol,
                                    const NF_SURFACE* pzSurface, int nC0, const GM_CONSTRAINT_CURVE* azC0, int nG1,
                                    const GM_CONSTRAINT_CURVE* azG1, int nG2, const GM_CONSTRAINT_CURVE* azG2,
                                    const double adBox[4], double dFair, int iOption, double* pdWeightC0,
                                    double* pdWeightG1, double* pdWeightG2, NF_SURFACE** ppzOut);

// The flags of a copy decided again, orders raised to 4 when dFair exceeds
// the underflow tolerance, then the loop. 0 with the fitted surface;
// -100, -200, -500, -600, -700, -99 with no surface; 1 null Tol, surface
// or output; 20 copy; 21 st_CheckSurfaceAllFlags; 25 nfGetInt; 26, 27 the
// u, v order raise; 52 any other failure of the loop (-400 included).
// iOption is accepted and has no effect.
int gm_FitSurfaceToConstraintCurves2(const double adTol[3], double dC0Tol, double dG1Tol, double dG2Tol,
                                     const NF_SURFACE* pzSurface, int nC0, const GM_CONSTRAINT_CURVE* azC0, int nG1,
                                     const GM_CONSTRAINT_CURVE* azG1, int nG2, const GM_CONSTRAINT_CURVE* azG2,
                                     const double adBox[4], double dFair, int iOption, NF_SURFACE** ppzOut);

// adTolA: coincidence, underflow, fitting, G1 angle (degrees). The C0
// tolerance is the fitting tolerance, G2 0.01; codes of the form above.
int gm_FitSurfaceToConstraintCurves(const double adTolA[4], const NF_SURFACE* pzSurface, int nC0,
                                    const GM_CONSTRAINT_CURVE* azC0, int nG1, const GM_CONSTRAINT_CURVE* azG1,
                                    int nG2, const GM_CONSTRAINT_CURVE* azG2, const double adBox[4], double dFair,
                                    int iOption, NF_SURFACE** ppzOut);

// The kinds not named absent, option 2; a non-zero code is logged under
// the entry's own name and returned unchanged.
int gm_FitSurfaceToConstraintCurves_C0(const double adTolA[4], const NF_SURFACE* pzSurface, int nC0,
                                       const GM_CONSTRAINT_CURVE* azC0, const double adBox[4], double dFair,
                                       NF_SURFACE** ppzOut);
int gm_FitSurfaceToConstraintCurves_C0_G1(const double adTolA[4], const NF_SURFACE* pzSurface, int nC0,
                                          const GM_CONSTRAINT_CURVE* azC0, int nG1, const GM_CONSTRAINT_CURVE* azG1,
                                          const double adBox[4], double dFair, NF_SURFACE** ppzOut);
int gm_FitSurfaceToConstraintCurves_C0_G1_G2(const double adTolA[4], const NF_SURFACE* pzSurface, int nC0,
                                             const GM_CONSTRAINT_CURVE* azC0, int nG1,
                                             const GM_CONSTRAINT_CURVE* azG1, int nG2,
                                             const GM_CONSTRAINT_CURVE* azG2, const double adBox[4], double dFair,
                                             NF_SURFACE** ppzOut);

#endif
