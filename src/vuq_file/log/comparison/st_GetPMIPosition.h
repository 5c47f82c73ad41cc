// The position of a PMI element in model coordinates, for the comparison
// log.
#ifndef ST_GET_PMI_POSITION_H
#define ST_GET_PMI_POSITION_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_PMI_TYPE_DIMENSION = 105, AX_PMI_TYPE_SPOT_WELD = 107 };

// A spot weld: its point. Otherwise the annotation's local point (for a
// dimension, that of its structured value) placed on its reference plane:
// origin + x u + y v + z (u x v); (0, 0, 0) without a plane. 0; 99 after a
// failed accessor or an unreadable type (logged as "st_GetPMIPosition").
int st_GetPMIPosition(AX_ELEMENT* pzPmi, double adPosition[3]);

#endif
