// What the relative-tolerance entries share: the size of a body and the
// rule that turns a size into the two relative tolerances.
#ifndef ST_SET_RELATIVE_TOL_H
#define ST_SET_RELATIVE_TOL_H

#include "hdr/ax_ElementRecord.h"

// The body's box diagonal times dScale; a body with nothing to measure has
// size 0. 0; 1 the zero tolerance; 2 too small a scale; 3 the box.
int st_GetBodyMinMax(AX_ELEMENT* pzBody, double dScale, double* pdSize);
// The merging and connecting tolerances from the relative size: the point
// tolerance below it, else the size cut to the model's maxima; written
// where switch 220 CHECK_RELATIVE_TOL says (1 the special tolerances, 2
// model tolerances 6 and 5, else nowhere). 0; 3 a tolerance cannot be
// read; 10 and 11 model tolerances 6 and 5 cannot be written.
int st_SetRelativeTol(double dRelative);

#endif
