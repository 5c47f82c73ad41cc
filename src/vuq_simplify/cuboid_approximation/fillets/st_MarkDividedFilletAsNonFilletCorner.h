// Marks a face divided from a fillet face as no fillet corner.
#ifndef ST_MARKDIVIDEDFILLETASNONFILLETCORNER_H
#define ST_MARKDIVIDEDFILLETASNONFILLETCORNER_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_MarkDividedFilletAsNonFilletCorner(const SP_APPROXIMATE_CUBOID_OPTION*, AX_ELEMENT*);

#endif
