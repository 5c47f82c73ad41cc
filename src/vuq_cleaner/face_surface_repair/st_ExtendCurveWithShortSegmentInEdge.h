// An edge curve with a short end segment extended or cleaned.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef ST_EXTEND_CURVE_WITH_SHORT_SEGMENT_IN_EDGE_H
#define ST_EXTEND_CURVE_WITH_SHORT_SEGMENT_IN_EDGE_H

#include "hdr/ax_ElementRecord.h"

int st_ExtendCurveWithShortSegmentInEdge(AX_ELEMENT* pzEdge);

#endif
