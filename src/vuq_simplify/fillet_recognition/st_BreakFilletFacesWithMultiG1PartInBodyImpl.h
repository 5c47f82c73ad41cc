// The body run of the breaking of fillet faces with several G1 parts.
// A least form until the breaking is built: it refuses.
#ifndef ST_BREAK_FILLET_FACES_WITH_MULTI_G1_PART_IN_BODY_IMPL_H
#define ST_BREAK_FILLET_FACES_WITH_MULTI_G1_PART_IN_BODY_IMPL_H

#include "hdr/ax_ElementRecord.h"

// pnFillet and paiFilletId (in/out, either may be null) restrict the run to
// those fillets (501 ids) and are rebuilt when faces were made; iMode 0
// the plain run, 1 also where the faces along a side change. 0, a code, or
// 99 (user interruption or exception).
int st_BreakFilletFacesWithMultiG1PartInBodyImpl(AX_ELEMENT* pzBody, int* pnFillet, int** paiFilletId, double dTol,
                                                 double dMaxRadius, double dAngleTol, int iMode);

#endif
