// The ends of intersection curves that belong together, in cyclic order
// around the place where they meet (a fillet corner, a fillet end edge, a
// connector with a gap), extended to shared connectors.
// Not built yet: refuses (AX_RC_NOT_AVAILABLE) rather than answer.
#ifndef ST_EXTEND_INT_CRVS_H
#define ST_EXTEND_INT_CRVS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

namespace mox {
class KxmAttribute;
}

// One end of an intersection curve: its start (bAtStart non-zero) or end.
struct SP_INTCRV_TERMINAL {
    mox::KxmAttribute* pzIntCrv;
    uint8_t bAtStart;
};

// 0; -1 no neighbouring pair meets (nothing changed); positive a failure.
int st_ExtendIntCrvs(double dDistTol, const std::vector<SP_INTCRV_TERMINAL>& vzTerminal, double dWidth,
                     std::vector<mox::KxmAttribute*>* pvpzIntCrv, mox::KxmAttribute** ppzConnector);

#endif
