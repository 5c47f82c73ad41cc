// Feature groups and the feature tree completed for a body.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_COMPLETE_FEATURE_GROUP_CATIA_V5_IN_BODY_H
#define AX_COMPLETE_FEATURE_GROUP_CATIA_V5_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CompleteFeatureGroupCatiaV5InBody(AX_ELEMENT* pzBody);

#endif
