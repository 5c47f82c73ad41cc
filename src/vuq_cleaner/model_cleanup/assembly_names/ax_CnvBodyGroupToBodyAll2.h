// Body groups converted into bodies of their own.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_CNV_BODY_GROUP_TO_BODY_ALL2_H
#define AX_CNV_BODY_GROUP_TO_BODY_ALL2_H

#include "hdr/ax_ElementRecord.h"

// The body groups of one body; with bRemoveEmpty the bodies left empty go.
int ax_CnvBodyGroupToBodyInBody(_AX_BODY* pzBody, int bRemoveEmpty, int iValue);
// Every loaded body of the current model.
int ax_CnvBodyGroupToBodyAll2(int bRemoveEmpty, int iValue);

#endif
