// The rule that picks one of the surface fitter's three trials. Not part of
// the kernel interface.
#ifndef HL_CALC_SURFACE_FIT_TO_CURVES3_INTERNAL_H
#define HL_CALC_SURFACE_FIT_TO_CURVES3_INTERNAL_H

namespace hl_fit {

struct TrialResult {
    int iRc;        // the fitter's code
    bool bSurface;  // a surface came back
    double dGap;    // its gap to the curves; negative when not known
};

struct TrialChoice {
    int iTrial;
    int iRc;  // the code the chosen trial is handed out with
};

// dModelTol decides whether a trial is usable, dFitTol whether a partial fit
// of the first two trials is good enough, dTol1 the margin of the gap
// comparisons. A gap that is not known never wins a comparison.
TrialChoice ChooseTrial(const TrialResult azTrial[3], double dModelTol, double dFitTol, double dTol1);

} // namespace hl_fit

#endif
