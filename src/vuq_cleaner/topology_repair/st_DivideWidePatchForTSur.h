// Too wide patches of a trimmed surface divided.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef ST_DIVIDE_WIDE_PATCH_FOR_T_SUR_H
#define ST_DIVIDE_WIDE_PATCH_FOR_T_SUR_H

#include "hdr/ax_ElementRecord.h"

int st_DivideWidePatchForTSur(AX_ELEMENT* pzTSur);

#endif
