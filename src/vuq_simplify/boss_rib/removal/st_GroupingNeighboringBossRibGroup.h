// Clusters of touching boss-rib groups: two groups fall into one cluster
// when a face of one is a face of the other or adjacent to one; touching
// is followed through chains. Each cluster is removed as one set.
#ifndef ST_GROUPING_NEIGHBORING_BOSS_RIB_GROUP_H
#define ST_GROUPING_NEIGHBORING_BOSS_RIB_GROUP_H

#include "vuq_simplify/boss_rib/removal/st_BossRibFaceLists.h"

#include <vector>

// Appends the clusters, sorted by the element ids of their groups (a prefix
// first). 0; 99 (the clusters appended so far stay).
int st_GroupingNeighboringBossRibGroup(int nGroup, AX_ELEMENT* const* apzGroup, std::vector<st_AttrList>& vvCluster);

#endif
