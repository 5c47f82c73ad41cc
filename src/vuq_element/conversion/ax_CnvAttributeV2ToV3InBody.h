// Brings a body's legacy attributes into their version-3 form after the
// body was read or loaded: the reference ids (type 30), which only exist
// while a legacy file is written, are deleted. Annotations are converted
// on their own (ax_CreateV3AnnotationFromV2AnnotationInBody). A failing
// step is recorded with ax_ErrorClear. 0; 1 null body ("NULL pointer");
// 99 when an exception reached it.
#ifndef AX_CNV_ATTRIBUTE_V2_TO_V3_IN_BODY_H
#define AX_CNV_ATTRIBUTE_V2_TO_V3_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CnvAttributeV2ToV3InBody(_AX_BODY* pzBody);

#endif
