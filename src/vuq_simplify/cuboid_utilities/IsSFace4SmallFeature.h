// Whether an S-face belongs to a small feature.
#ifndef IS_SFACE_4_SMALL_FEATURE_H
#define IS_SFACE_4_SMALL_FEATURE_H

#include "hdr/ax_ElementRecord.h"

// False also after an error (recorded).
bool IsSFace4SmallFeature(AX_ELEMENT* pzSFace);

#endif
