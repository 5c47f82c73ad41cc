// Closed analytic surfaces divided by the switch's options.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_ANALYTIC_SRF_IN_BODY_H
#define AX_DIVIDE_ANALYTIC_SRF_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideAnalyticSrfAll(int iSwitch);
int ax_DivideAnalyticSrfInBody(AX_ELEMENT* pzBody, int iSwitch);

#endif
