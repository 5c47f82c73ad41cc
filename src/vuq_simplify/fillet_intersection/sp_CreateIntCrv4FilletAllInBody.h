// Creates the intersection curves of all fillets of the body, or of some.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_CREATEINTCRV4FILLETALLINBODY_H
#define SP_CREATEINTCRV4FILLETALLINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_CreateIntCrv4FilletAllInBody(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol);

namespace mox {
class KxmAttribute;
}

// The chosen fillets (all in the body of the first). The count and the
// array (ax_calloc, the caller's to ax_free) are optional.
int sp_CreateIntCrv4Fillet(double dDistTol, double dTol2, double dAngleTol, int nFillet,
                           AX_ELEMENT* const* apzFillet, int* pnIntCrv, mox::KxmAttribute*** papzIntCrv);

#endif
