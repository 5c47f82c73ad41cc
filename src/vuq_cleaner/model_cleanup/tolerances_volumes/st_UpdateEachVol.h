// A volume's tolerance raised to cover its largest gaps.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef ST_UPDATE_EACH_VOL_H
#define ST_UPDATE_EACH_VOL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int st_UpdateEachVol(AX_ELEMENT* pzVolume, int64_t lData);

#endif
