/*
 * Refuses without reading any argument, so groups and flags from earlier calls stay as they were,
 * even for iSeed.
 */
#include "vuq_simplify/boss_rib/removal/st_AddRibsWithCommonWallFace2Group.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AddRibsWithCommonWallFace2Group(const std::vector<AX_ELEMENT*>&, int, bool,
                                       std::vector<std::vector<AX_ELEMENT*>>*, std::vector<int>*)
{
    return AX_NOT_AVAILABLE("st_AddRibsWithCommonWallFace2Group");
}
