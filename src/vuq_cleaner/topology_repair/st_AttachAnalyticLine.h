// The analytic expression of its kind attached to an edge curve.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef ST_ATTACH_ANALYTIC_LINE_H
#define ST_ATTACH_ANALYTIC_LINE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int st_AttachAnalyticLine(AX_ELEMENT* pzEdge, int64_t lKind);

#endif
