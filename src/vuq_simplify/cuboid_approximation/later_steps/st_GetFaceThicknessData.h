// The material thickness behind a face.
#ifndef ST_GETFACETHICKNESSDATA_H
#define ST_GETFACETHICKNESSDATA_H

#include "hdr/ax_ElementRecord.h"

// Not greater than 0 when unknown. Not built yet: answers -1 (unknown)
// with an error record naming itself.
double st_GetFaceThicknessData(AX_ELEMENT* pzFace);

#endif
