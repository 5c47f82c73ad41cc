// Turns the hole-wall marks of a body into general hole attributes.
#ifndef ST_CLASSIFY_DETECTED_HOLE_TYPE_H
#define ST_CLASSIFY_DETECTED_HOLE_TYPE_H

#include "hdr/ax_ElementRecord.h"

// dDiameter the largest general hole; bCircularHole whether round walls
// take part. 0; 99.
int st_ClassifyDetectedHoleType(AX_ELEMENT* pzBody, double dDiameter, bool bCircularHole);

#endif
