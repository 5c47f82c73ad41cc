// The position at which a plane of an axis list is held: by a
// duplicated-face-group constraint through a plane below it, or by the
// planes of other shells below it.
#ifndef ST_GETCONSTRAINEDPLANEPOS_H
#define ST_GETCONSTRAINEDPLANEPOS_H

#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneInterference.h"

// Item nIndex of the sorted list: *pbIsConstrained, and when true
// *pdConstrainedPos. Constraints count only through items of smaller index
// (the greatest candidate wins); without one and with bUseNeighbours, the
// items of other shells below give a lower bound. An S-edge item is never
// held. 0, or 99 (both outputs are required; after a failure the outputs
// keep what they held).
int st_GetConstrainedPlanePos(const vuq::ST_PLANE_ITEMS& vPlane, const std::vector<double>& vThickness, uint64_t nIndex,
                              const vuq::ST_FACE_ITEM_MAP& mFacePlane, bool bUseNeighbours, bool* pbIsConstrained,
                              double* pdConstrainedPos);

#endif
