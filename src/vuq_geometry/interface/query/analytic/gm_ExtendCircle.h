// A circular arc lengthened at its start, its end or both.
#ifndef GM_EXTEND_CIRCLE_H
#define GM_EXTEND_CIRCLE_H

#include "nurbs/zb/zb_types.h"

// Extension directions.
enum : int { GM_EXTEND_START = 1, GM_EXTEND_END = 2, GM_EXTEND_BOTH = 3 };

// The angle changes by dLength / radius at the chosen ends; the end angle
// is capped at one full turn from the start angle. A new circle (same
// centre, directions and radius) goes to *ppzCircle (nwFreGeo). 0; 1 "NULL
// input"; 2 a direction outside 1..3; 3 model tolerance 1; 11 the circle's
// parameters; 12 a radius below model tolerance 1; 13 the new circle.
int gm_ExtendCircle(const NW_CIRCLE* pzCircle, int iDirection, double dLength, NW_CIRCLE** ppzCircle);

#endif
