// The position an S-face with a movable S-edge takes next to a small
// feature: that of its first connected S-face facing like the feature.
#ifndef ST_IS_SFACE_2_BE_ALIGNED_2_NEIGHBOR_H
#define ST_IS_SFACE_2_BE_ALIGNED_2_NEIGHBOR_H

#include "hdr/ax_ElementRecord.h"

// The feature itself, S-faces with movable S-edges, small features and
// walls are passed over. True with *pdAlignedPos set when one is found;
// false otherwise or after an error (logged; a null output fails the check
// "pdAlignedPos").
bool st_IsSFace2BeAligned2Neighbor(AX_ELEMENT* pzSFace, AX_ELEMENT* pzFeatureSFace, double* pdAlignedPos);

#endif
