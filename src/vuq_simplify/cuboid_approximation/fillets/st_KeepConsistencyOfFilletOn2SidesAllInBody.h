// Makes the fillets on the two sides of a thin wall agree.
#ifndef ST_KEEPCONSISTENCYOFFILLETON2SIDESALLINBODY_H
#define ST_KEEPCONSISTENCYOFFILLETON2SIDESALLINBODY_H

#include "hdr/ax_ElementRecord.h"

// A fillet face of one convexity and a non-target fillet face of the other
// that face each other across a wall are settled by st_KeepConsistencyOfFillets:
// the non-target face becomes a fillet, or (fillet consistency mode 1) the
// fillet face loses its attribute. dValue1..3 are the fillet-recognition
// values of the options (tolerance, largest radius, angle tolerance). The
// settings read: two-sides mode and offset (FilletConsistencyMode,
// FilletConsistencyTolerance), second fillet angle (FilletLargeAngle) and the
// fillet consistency mode (FilletCheckMode). A failing attribute, face or
// pair is logged and passed over. 0; 99 when the attribute or face list
// cannot be had.
int st_KeepConsistencyOfFilletOn2SidesAllInBody(AX_ELEMENT* pzBody, double dValue1, double dValue2, double dValue3);

#endif
