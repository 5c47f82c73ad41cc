// Division of fillet faces whose sides consist of several edges.
#ifndef ST_DIVIDEFILLETFACEWITHCOMPLEXSIDEEDGE_H
#define ST_DIVIDEFILLETFACEWITHCOMPLEXSIDEEDGE_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_DivideFilletFaceWithComplexSideEdge(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int nAttr,
                                           AX_ELEMENT** apzAttr);

#endif
