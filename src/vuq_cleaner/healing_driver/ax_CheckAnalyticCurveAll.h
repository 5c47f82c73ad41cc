// Analytic forms of edge curves checked and recomputed.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CHECK_ANALYTIC_CURVE_ALL_H
#define AX_CHECK_ANALYTIC_CURVE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CheckAnalyticCurveInBody(AX_ELEMENT* pzBody, int iOptions);
int ax_CheckAnalyticCurveAll(int iOptions);

#endif
