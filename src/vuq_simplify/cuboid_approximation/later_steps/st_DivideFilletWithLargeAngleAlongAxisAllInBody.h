// Divides fillets of a large angle along the main axes.
#ifndef ST_DIVIDEFILLETWITHLARGEANGLEALONGAXISALLINBODY_H
#define ST_DIVIDEFILLETWITHLARGEANGLEALONGAXISALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_DivideFilletWithLargeAngleAlongAxisAllInBody(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
