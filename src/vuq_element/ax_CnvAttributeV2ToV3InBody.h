// Brings a body's attributes into their version-3 form; both forms read
// the same object-model attributes in this kernel. 0; 1 null body ("NULL
// pointer").
#ifndef AX_CNV_ATTRIBUTE_V2_TO_V3_IN_BODY_H
#define AX_CNV_ATTRIBUTE_V2_TO_V3_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CnvAttributeV2ToV3InBody(_AX_BODY* pzBody);

#endif
