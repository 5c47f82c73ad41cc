// The feature group name of a user-defined feature: its attribute's one
// "FE_NAME" property.
#ifndef AX_GET_FEATURE_GROUP_NAME_H
#define AX_GET_FEATURE_GROUP_NAME_H

#include "hdr/ax_ElementRecord.h"

// *pacName: a new text the caller frees with ax_free. 0; 1 null output
// ("NULL output"); 11 the property unreadable; 12 not exactly one value
// ("Invalid number of properties set"); 99.
int ax_GetFeatureGroupName(AX_ELEMENT* pzGroup, char** pacName);

#endif
