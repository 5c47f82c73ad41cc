// The material thickness behind a face.
#ifndef ST_GETFACETHICKNESSDATA_H
#define ST_GETFACETHICKNESSDATA_H

#include "hdr/ax_ElementRecord.h"

// The largest (mean) thickness of the mid-face thickness records related to the
// face; -1 when it has none, and after a failure (logged).
double st_GetFaceThicknessData(AX_ELEMENT* pzFace);

#endif
