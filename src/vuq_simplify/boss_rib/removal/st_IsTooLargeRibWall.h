// Division of a rib wall that continues beyond the rib: a side wall face
// whose extent along the rib exceeds that of the walls on the other side
// is cut where the opposite walls end, and the part beyond the cut (with
// the matching parts of the spine-fringe faces beside it) leaves the rib's
// face lists, so that the removal takes only the rib's part of the wall.
#ifndef ST_IS_TOO_LARGE_RIB_WALL_H
#define ST_IS_TOO_LARGE_RIB_WALL_H

#include "vuq_simplify/boss_rib/removal/st_CheckTooLargeSideFaceOfRib.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

// How far a wall may reach past the opposite walls at either end, in model
// units, and the share of its own extent that may exceed theirs.
constexpr double ST_RIB_WALL_EXCESS_LENGTH = 5.0;
constexpr double ST_RIB_WALL_EXCESS_SHARE = 0.5;

// iSide 0 or 1: the side of the rib whose wall pzWall is; setSpine the
// rib's spine and spine-fringe faces. 0 whether or not the wall was
// divided; 99 after an error (divisions made before stay).
int st_IsTooLargeRibWall(
    st_RibWallMap& mapWall, AX_ELEMENT* pzRib, int iSide, AX_ELEMENT* pzWall, const st_ElementIdSet& setSpine);

// Appends, for every rib related to the face, the faces of the side that
// does not list it (side 0 is tested first). 0; 99.
int st_CollectOppositeSideFace(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>& vOpposite);

#endif
