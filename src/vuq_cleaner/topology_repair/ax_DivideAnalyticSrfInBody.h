// Closed analytic surfaces divided by the switch's options.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_DIVIDE_ANALYTIC_SRF_IN_BODY_H
#define AX_DIVIDE_ANALYTIC_SRF_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideAnalyticSrfInBody(AX_ELEMENT* pzBody, int iSwitch);

#endif
