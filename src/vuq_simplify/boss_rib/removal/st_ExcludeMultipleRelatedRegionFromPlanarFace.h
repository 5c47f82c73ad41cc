// Three or more regions of a planar face cut off at once: every gap (the
// related stretch after a region) is paired with an opposite gap, straight
// edges join the paired stretches, and the face is replaced by the faces
// of the gap chains and those of the region chains with the face's loops
// that hold no region.
#ifndef ST_EXCLUDE_MULTIPLE_RELATED_REGION_FROM_PLANAR_FACE_H
#define ST_EXCLUDE_MULTIPLE_RELATED_REGION_FROM_PLANAR_FACE_H

#include "vuq_simplify/boss_rib/removal/st_ExcludeOneRelatedRegionFromPlanarFace.h"

#include <vector>

// The context of the one-region cut and one flag per loop of the face (1
// when the loop holds a region). 0; 99 after an error, the new-face list
// then empty and the face as it was.
struct st_ExcludeMultipleRelatedRegionFromPlanarFace : st_ExcludeOneRelatedRegionFromPlanarFace {
    using st_ExcludeOneRelatedRegionFromPlanarFace::st_ExcludeOneRelatedRegionFromPlanarFace;
    int operator()(const std::vector<st_UvcRegion>& vRegion);
    std::vector<int> m_viLoopFlag;
};

#endif
