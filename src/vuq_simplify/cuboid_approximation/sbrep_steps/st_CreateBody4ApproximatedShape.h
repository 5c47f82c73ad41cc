// The empty approximated body of a cuboid approximation run.
#ifndef ST_CREATEBODY4APPROXIMATEDSHAPE_H
#define ST_CREATEBODY4APPROXIMATEDSHAPE_H

#include "hdr/ax_ElementRecord.h"

// A new body in the current model with the id one above the largest body
// id, named after the input body: its name cut to 74 bytes (whole
// characters) followed by "_rect". It becomes current. A name that cannot
// be read or set is only logged. 0, or 99 when the body cannot be made.
int st_CreateBody4ApproximatedShape(_AX_BODY* pzBody, _AX_BODY** ppzApxBody);

#endif
