// Fillet settings of the simplification environment and switches 158 and 95 for an approximation run.
#ifndef ST_SETSWITCHES_H
#define ST_SETSWITCHES_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Sets, in this order: the fillet deviation tolerance on and to the
// options' deviation tolerance, the largest fillet angle to 185 degrees,
// the connecting-fillet checks on, the final fillet-corner check skipped
// (only when fillets are not handled), consistency mode 3, then switch 158
// to 1 and switch 95 to 3. The caller owns the restoring: the entry's
// fillet-settings guard and the driver's saved switches. The body is not
// read. 0; 99 for null options or an exception.
int st_SetSwitches(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
