// Removing the knot spans of a curve that are too short to matter, the
// knot range kept.
#ifndef EV_SHORT_SPANS_H
#define EV_SHORT_SPANS_H

#include "tessellator/evaluation/ev_records.h"

// The target (may be the curve itself) gets the curve without its spans
// shorter than x; *pnCount the number of short intervals found, 0 when
// nothing was done (the target is then left as it was).
EvStatus N_TOORDS(const EvCurve* pzCurve, double x, EvCurve* pzTarget, EvBlockPool* pzTargetPool,
                  EvBlockPool* pzScratchPool, int32_t* pnCount);

#endif
