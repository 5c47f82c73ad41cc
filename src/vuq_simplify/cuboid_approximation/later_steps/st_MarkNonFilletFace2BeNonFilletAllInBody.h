// The mark of the faces of a body that are no fillet.
#ifndef ST_MARKNONFILLETFACE2BENONFILLETALLINBODY_H
#define ST_MARKNONFILLETFACE2BENONFILLETALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_MarkNonFilletFace2BeNonFilletAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

#endif
