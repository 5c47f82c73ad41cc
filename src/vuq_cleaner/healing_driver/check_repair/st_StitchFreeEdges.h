// Stitching the free edges of the owner before the step tables run, with
// the model's automatic-stitch options set from its auto-stitch flags.
#ifndef ST_STITCH_FREE_EDGES_H
#define ST_STITCH_FREE_EDGES_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// Switch 84 STITCH_FREE_EDGE = 4 stitches with every pre- and post-process
// option and switches 172 and 251 at 0; any other value sets them from the
// model's flags. The tolerance is the model's auto-stitch tolerance, or,
// when that is not set (negative), the larger of model tolerance 0 and the
// original coincidence tolerance. A model target stitches every loaded
// body, any other target the target's body. The options and both switches
// read as before on every way out.
//
// 0; 1 the calculation tolerances (no current model); the failing read's
// own code when model tolerance 0 or the original coincidence tolerance
// cannot be read (nothing stitched); 11 the model stitch; 12 the body
// stitch; 99 an exception.
int st_StitchFreeEdges(HealStepTarget zTarget);

#endif
