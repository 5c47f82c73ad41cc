// Breaking fillet faces wherever the faces along a side change, as well as
// at their G1 parts, repeated on the fillets around the faces made.
#ifndef SP_BREAK_FILLET_FACES_WITH_MULTI_ADJACENT_FACES_IN_BODY_H
#define SP_BREAK_FILLET_FACES_WITH_MULTI_ADJACENT_FACES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// At most three passes of the mode-1 breaking; count and ids (either may be
// null; ids of fillet attributes) restrict the first pass, later passes
// take the fillets of the faces made and of their neighbours. With both
// given they are rebuilt from the faces made (left as they were when none
// was made). 0, or 99 on any failure (faces broken before it stay broken).
int sp_BreakFilletFacesWithMultiAdjacentFacesInBody(AX_ELEMENT* pzBody, int* pnFillet, int32_t** paiFilletId,
                                                    double dTol, double dMaxRadius, double dAngleTol);

#endif
