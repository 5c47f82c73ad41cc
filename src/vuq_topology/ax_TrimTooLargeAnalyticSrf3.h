// Trimming the analytic base surface of a face that is far larger than the
// face. This form does not trim yet: it refuses with AX_RC_NOT_AVAILABLE
// (logged).
#ifndef AX_TRIMTOOLARGEANALYTICSRF3_H
#define AX_TRIMTOOLARGEANALYTICSRF3_H

#include "hdr/ax_ElementRecord.h"

int ax_TrimTooLargeAnalyticSrf3(AX_ELEMENT* pzFace, int iMode, int iOption, int iAdjustSeam, const int aiSeamOptions[3]);

#endif
