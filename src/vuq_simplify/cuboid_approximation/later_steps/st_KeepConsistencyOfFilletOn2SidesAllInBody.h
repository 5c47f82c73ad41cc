// Makes the fillets on the two sides of a thin wall agree.
#ifndef ST_KEEPCONSISTENCYOFFILLETON2SIDESALLINBODY_H
#define ST_KEEPCONSISTENCYOFFILLETON2SIDESALLINBODY_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_KeepConsistencyOfFilletOn2SidesAllInBody(AX_ELEMENT* pzBody, double dValue1, double dValue2, double dValue3);

#endif
