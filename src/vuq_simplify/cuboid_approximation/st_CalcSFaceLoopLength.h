// The summed length of the S-loops of an S-face; -1 while refused.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_CALC_SFACE_LOOP_LENGTH_H
#define ST_CALC_SFACE_LOOP_LENGTH_H

#include "hdr/ax_ElementRecord.h"

double st_CalcSFaceLoopLength(AX_ELEMENT*);

#endif
