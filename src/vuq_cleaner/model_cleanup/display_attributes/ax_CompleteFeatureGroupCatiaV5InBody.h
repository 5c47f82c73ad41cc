// The feature tree of a body completed and tidied (the CATIA V5 form):
// every volume, isolated edge, isolated point and plane gets a feature of
// its own kind, half and infinite lines get wire features, solid features
// that mix closed and open volumes are split per volume, invalid top
// groups are removed and loose top features gathered under structure
// groups.
#ifndef AX_COMPLETE_FEATURE_GROUP_CATIA_V5_IN_BODY_H
#define AX_COMPLETE_FEATURE_GROUP_CATIA_V5_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The first failing stage ends the work; what was changed stays. 0; 1 the
// skin groups (or null body); 10 invalid top groups; 20 geometry features;
// 30 solid-feature clean-up or structure features.
int ax_CompleteFeatureGroupCatiaV5InBody(AX_ELEMENT* pzBody);
// Mode 1: the above for the body; other modes: nothing (0).
int ax_CompleteFeatureGroupInBody(AX_ELEMENT* pzBody, int iMode);
// Mode 1: every loaded body of the current model, a failing body logged;
// other modes: nothing (0).
int ax_CompleteFeatureGroup(int iMode);

#endif
