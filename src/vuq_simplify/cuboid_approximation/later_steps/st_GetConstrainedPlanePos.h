// The fixed position of a plane that other steps constrain.
#ifndef ST_GETCONSTRAINEDPLANEPOS_H
#define ST_GETCONSTRAINEDPLANEPOS_H

#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneInterference.h"

// Whether item nIndex is held at a position, and where. Not built yet:
// refuses with AX_RC_NOT_AVAILABLE and an error record naming itself.
int st_GetConstrainedPlanePos(const vuq::ST_PLANE_ITEMS& vItem, const std::vector<double>& vThickness, uint64_t nIndex,
                              const vuq::ST_FACE_ITEM_MAP& mFaceItem, bool bFlag, bool* pbFound, double* pdPos);

#endif
