// Duplicated edges merged, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_RMDPCV_H
#define AX_RMDPCV_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveDuplicatedCurveInBody(AX_ELEMENT* pzBody);
int ax_rmdpcv();

#endif
