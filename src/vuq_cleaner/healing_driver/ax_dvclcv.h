// Closed edge curves divided in two, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_DVCLCV_H
#define AX_DVCLCV_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideClosedCurveInBody(AX_ELEMENT* pzBody);
int ax_dvclcv();

#endif
