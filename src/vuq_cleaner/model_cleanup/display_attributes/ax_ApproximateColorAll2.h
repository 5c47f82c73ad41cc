// Element colours replaced by the nearest allowed colour.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_APPROXIMATE_COLOR_ALL2_H
#define AX_APPROXIMATE_COLOR_ALL2_H

#include "hdr/ax_ElementRecord.h"

int ax_ApproximateColorInBody(AX_ELEMENT* pzBody, int iMode);
int ax_ApproximateColorAll2(int iMode, int bAxesFirst);

#endif
