// Marks the temporary group of small-feature faces for the later steps.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef MARK_SMALL_FEATURE_SFACE_GROUP_H
#define MARK_SMALL_FEATURE_SFACE_GROUP_H

#include "hdr/ax_ElementRecord.h"

int MarkSmallFeatureSFaceGroup(AX_ELEMENT*);

#endif
