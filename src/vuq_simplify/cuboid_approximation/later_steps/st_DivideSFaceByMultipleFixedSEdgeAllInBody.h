// Divides S-faces that have several fixed S-edges.
#ifndef ST_DIVIDESFACEBYMULTIPLEFIXEDSEDGEALLINBODY_H
#define ST_DIVIDESFACEBYMULTIPLEFIXEDSEDGEALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_DivideSFaceByMultipleFixedSEdgeAllInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, bool, AX_ELEMENT*);

#endif
