// The plane lists both ways of keeping small gaps start from: the trial
// planes of the three axes, sorted, with their closest planes and the
// material thickness behind each.
#ifndef KSP_AC_SMALL_GAP_PLANES_H
#define KSP_AC_SMALL_GAP_PLANES_H

#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneInterference.h"

#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

namespace vuq {

// The item when it stands for an S-face, else null.
ST_PLANE_VALIDATION_DATA_SFACE* st_AsSFaceItem(ST_PLANE_VALIDATION_DATA* pzItem);

// Builds the trial planes into the lists; throws naming the failed call.
void st_MakeSmallGapPlaneLists(_AX_BODY* pzBody, _AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                               StPlaneItems& zItem);

// Sorts one list by position and stores its closest planes; throws on a
// failure. Returns the thickness of each index: the size, the largest face
// thickness of an S-face item that has one, and 0 for an S-face of a wall
// face group when bWallIsThin.
std::vector<double> st_PrepareSmallGapAxis(ST_PLANE_ITEMS& vItem, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                           bool bWallIsThin);

} // namespace vuq

#endif
