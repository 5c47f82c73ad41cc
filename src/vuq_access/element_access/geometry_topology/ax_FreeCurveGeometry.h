// Empties the geometry of a curve holder (the record is freed); the holder
// itself stays. 0 also for a holder without geometry; 1 "NULL input" for a
// null handle.
#ifndef AX_FREE_CURVE_GEOMETRY_H
#define AX_FREE_CURVE_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"

int ax_FreeCurveGeometry(AX_ELEMENT* pzCurve);

#endif
