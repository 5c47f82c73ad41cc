// The ends of intersection curves pulled onto the connectors they name.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef ST_CLEAN_GAP_AT_CONNECTOR_ALL_IN_BODY_H
#define ST_CLEAN_GAP_AT_CONNECTOR_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

namespace mox {
class KxmAttribute;
}

// The curves of the list. 0; 99.
int st_CleanGapAtConnectorAllInBody(const double adTol[3], double dDistTol, int iMode, _AX_BODY* pzBody,
                                    std::vector<mox::KxmAttribute*>* pvpzIntCrv);

#endif
