// Process-wide limits of fitting a surface to curves (time limit in seconds,
// maximum trial count, control-point limit) and of fitting to constraint
// curves (maximum trial count, time limit). Plain integers without a lock:
// callers save a value, set their own and put the saved one back.
#ifndef GM_PARAMS_4_FITTING_SURFACE_H
#define GM_PARAMS_4_FITTING_SURFACE_H

// Getters: 1 for a null output, else 0.
int gm_GetLimitTime4FittingSurface(int* piSeconds);
int gm_GetMaxIteration4FittingSurface(int* piCount);
int gm_GetMaxNumCntrl4FittingSurface(int* piCount);
// A value <= 0 is stored as -1 (no limit). 0.
int gm_SetLimitTime4FittingSurface(int iSeconds);
// 1 for a value <= 0, which changes nothing; else 0.
int gm_SetMaxIteration4FittingSurface(int iCount);
// Stored as given (<= 0 means no limit). 0.
int gm_SetMaxNumCntrl4FittingSurface(int iCount);
// Time limit -1, 200 trials, control-point limit -1.
void gm_InitParams4FittingSurface();
// Both families back to their built-in values; kernel initialisation calls it.
void gm_InitAllParams4FittingSurface();
// The values of a healing run: trials, time limit and control-point limit
// from QRV_FIT_SURF_MAX (15, at most 1000), QRV_FIT_SURF_TIME (180 seconds,
// at most a day; 0 or less no limit) and QRV_FIT_SURF_MAX_CPT (9000, at
// most 250000); 60 trials and 60 seconds for fitting to constraint curves.
// A value that is not just a number, lies outside the int range or is
// below 1 (trials, control points) keeps the default; one above the bound
// is cut to it. Either is reported (printed and the error stack emptied)
// and the run goes on.
void gm_SetDefaultParams4FittingSurface();

// Fitting to constraint curves.
// 1 for a value <= 0, which changes nothing; else 0.
int gm_SetMaxTrial4FittingSurfaceToConstraintCurves(int iCount);
int gm_GetMaxTrial4FittingSurfaceToConstraintCurves(int* piCount);
int gm_GetTimeLimit4FittingSurfaceToConstraintCurves(int* piSeconds);
// Stored as given (<= 0 means no limit). 0.
int gm_SetTimeLimit4FittingSurfaceToConstraintCurves(int iSeconds);
// 200 trials, time limit -1.
void gm_ResetFittingSurfaceToConstraintCurvesSettings();

#endif
