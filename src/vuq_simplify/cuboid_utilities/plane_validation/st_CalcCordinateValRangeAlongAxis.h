// The range of a face's edge curves along an axis.
#ifndef ST_CALC_CORDINATE_VAL_RANGE_ALONG_AXIS_H
#define ST_CALC_CORDINATE_VAL_RANGE_ALONG_AXIS_H

#include "hdr/ax_ElementRecord.h"

// The curves are evaluated at the Greville abscissae of their control
// points. 0 with adRange = (minimum, maximum); -1 when no point could be
// evaluated; 99 on a failure.
int st_CalcCordinateValRangeAlongAxis(AX_ELEMENT* pzFace, int eAxis, double adRange[2]);

#endif
