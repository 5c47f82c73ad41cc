// The tolerance update: the model's and the bodies' tolerances lowered to
// the source system's original coincidence tolerance, or (gapKnown) raised
// to the measured gaps of the model, within the model's upper bound
// (tolerance 8).
#ifndef AX_UPDATE_TOL_BY_ORG_MODEL_H
#define AX_UPDATE_TOL_BY_ORG_MODEL_H

#include "hdr/ax_ElementRecord.h"

// Scope 10 the body, 11 every loaded body. 0; 1 to 4 a tolerance cannot
// be read; 5 null body or another scope ("illegal element"); 11 to 15 and
// 21 to 23 a failed step (pushed). The thread's NURBS tolerances are set
// from the model's at the end on every path.
int st_UpdateTolByOrgModel(int iScope, AX_ELEMENT* pzBody, int iGapKnown, int iInitCheck);
int ax_UpdateTolByOrgModelInBody(AX_ELEMENT* pzBody, int iGapKnown, int iInitCheck);
int ax_UpdateTolByOrgModel(int iGapKnown, int iInitCheck);
int ax_UpdateTolByOrgModel(int iGapKnown);
int ax_UpdateTolByOrgModel();

// Model tolerances 0 := dTol, 2 := dTol / 2, 5 and 6 := dTol; 21 to 24 a
// set failed; 26 the check environment cannot be set up again.
int st_UpdateTol(double dTol, int iInitCheck);
// The body's coincidence (21) and fit (22, half) tolerances.
int st_UpdateTolBody(AX_ELEMENT* pzBody, const double* pdTol);

#endif
