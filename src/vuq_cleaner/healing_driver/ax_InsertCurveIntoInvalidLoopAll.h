// The insertion of curves into the gaps of invalid loops, in a body or in
// all loaded bodies. Not built yet: both forms refuse with a record naming
// themselves.
#ifndef AX_INSERT_CURVE_INTO_INVALID_LOOP_ALL_H
#define AX_INSERT_CURVE_INTO_INVALID_LOOP_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_InsertCurveIntoInvalidLoopInBody(AX_ELEMENT* pzBody);
int ax_InsertCurveIntoInvalidLoopAll();

#endif
