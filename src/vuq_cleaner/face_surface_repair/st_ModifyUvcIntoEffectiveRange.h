// A UV curve brought into the parameter range of its surface.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef ST_MODIFY_UVC_INTO_EFFECTIVE_RANGE_H
#define ST_MODIFY_UVC_INTO_EFFECTIVE_RANGE_H

#include "hdr/ax_ElementRecord.h"

int st_ModifyUvcIntoEffectiveRange(AX_ELEMENT* pzUvc);

#endif
