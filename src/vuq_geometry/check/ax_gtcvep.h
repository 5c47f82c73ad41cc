// The two end points of a curve element.
#ifndef AX_GTCVEP_H
#define AX_GTCVEP_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null handle ("NULL input"); 2 no curve ("NULL geometry");
// otherwise the failing evaluation's code.
int ax_gtcvep(AX_ELEMENT* pzCurve, double adStart[3], double adEnd[3]);

#endif
