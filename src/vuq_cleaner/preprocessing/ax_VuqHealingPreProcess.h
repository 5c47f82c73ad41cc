// The pre-processing of a body for writing, healing and checking: under a
// fresh environment (switches, default switches, model and UV tolerances,
// special tolerances and flags and the thread's NURBS state saved, reset,
// used and put back) the body is checked as its source system asks and gets
// the UV curves of all its faces. Sources of the tolerance-update set
// (102, 110, 112, 119, 141, 142, 144, 173, 192, 198) give the body the
// source system's original coincidence tolerance first; the thread's three
// parameter-curve settings are 0 during the work and put back after it.
#ifndef AX_VUQHEALINGPREPROCESS_H
#define AX_VUQHEALINGPREPROCESS_H

#include "hdr/ax_ElementRecord.h"

struct PREPROCESS_OPTIONS;

// Reads "$PreprocessedFlags" of the body's comp rep: a body not yet checked
// is checked, and UV curves are computed unless they were made since the
// last read (always before writing, mode 1). Sets bits 1 and 2 and ORs the
// out fields. An unloaded body is loaded for the work and unloaded again.
// Always 0; a failure is raised.
int st_VuqCheckingPreProcessInBody(_AX_BODY* pzBody, PREPROCESS_OPTIONS* pzOptions);

// One body under a fresh environment. iCheckNut: the record-file check of
// the source system; iCreateSeam: seams and pole-edge breaking; iUvCurves:
// UV curves of all faces (a face left without UV geometry fails the body,
// "UV curves cannot be made for face <id> of body <id>"); iCloseUv: close the UV
// geometry of every loop. 0, or 99 when an error reached it (logged); the
// environment is put back on both ways.
int ax_VuqCheckingPreProcessInBody(_AX_BODY* pzBody, int iCheckNut, int iCreateSeam, int iUvCurves, int iCloseUv);
// Every loaded body of the current model; the iteration's result.
int ax_VuqCheckingPreProcess(int iCheckNut, int iCreateSeam, int iUvCurves);
// Checked and given UV curves.
int ax_VuqCheckingPreProcessWithUvInBody(_AX_BODY* pzBody);
int ax_VuqCheckingPreProcessWithUv();

// Every edge curve whose degenerate flag is unknown (-1) gets 0. 0; 11 the
// body's edges; 21 an edge without curve; 99.
int st_ModifyCurveDegenFlagInBody(_AX_BODY* pzBody);
// ax_cluvfc2(face, 1) for every face; a failing face is logged and the next
// follows. 0; 11 the body's faces; 99.
int st_CloseUvForAllFaceInBody(_AX_BODY* pzBody);

// The point-coincident tolerance under which the UV curves are computed
// first: below 0 for none (no reduction). dMaxTol from
// JQ_UVCRV_TOL_MAX_IN_PREPROCESS (0.001 when unset).
double st_ReducedCoincidenceForUv(double dMaxTol, double dCoincidence, double dZero, double dFit);
double st_GetUvCurveTolMaxInPreProcess();

#endif
