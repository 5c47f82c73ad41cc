// Removal of one set of bosses and ribs from a body: the ribs, grouped by
// shared wall faces, then each boss, each taken out with the kernel's
// fix-up; the rib roots are marked first so that the fix-up can join the
// two feet of a rib. Afterwards new faces that only enclose each other are
// cleaned up (fix level above 0) and the new and modified faces merged.
// Works on the body of the set, which is current meanwhile; ids above the
// largest face and edge ids read at the start are new.
#ifndef ST_REMOVE_BOSS_AND_RIB_H
#define ST_REMOVE_BOSS_AND_RIB_H

#include "vuq_simplify/boss_rib/removal/sp_ExtractionData.h"
#include "vuq_simplify/boss_rib/removal/st_BossRibFaceLists.h"

#include "vuq_element/factory/st_ElementIdOrder.h"

#include <cstdint>
#include <set>

using st_IdSet = std::set<int32_t>;

// 0 when every rib group and boss went and the body is no more open than
// before; -1 when one was refused by the fix-up or failed, or the result
// left a gap, a face turned against its neighbour or a face outside every
// shell (a cap kept out at fix level 2): the body is then taken
// back to how it was (handles of faces the removal had deleted are stale);
// 99 on an error, also taken back. While model undo is blocked nothing can
// be taken back (the failure is still reported). Empty lists: 0 at once.
// The vertex-surface gaps and no-self-intersection levels its merges cache
// on the body stay: the entries' run guard deletes them.
int st_RemoveBossAndRib(const st_AttrList& vBoss, const st_AttrList& vRib, bool bExtract,
                        SP_EXTRACTION_DATA* pzData);
// The faces of the set (with the faces they enclose), copied as volumes on
// request, removed with the fix-up. 0; -1 refused by the fix-up, or a
// requested volume could not be made (nothing removed; volumes made before
// stay until the set is taken back); 99 on an error.
int st_RemoveFacesOfBossAndRib(const st_AttrList& vBoss, const st_AttrList& vRib, int32_t iMaxFaceId,
                               const st_ElementIdSet& setExcluded, bool bExtract, SP_EXTRACTION_DATA* pzData);
// The ids of all edges of the set's faces and of the edges on their boundary
// loops. 0; 99.
int st_CollectIdOfBoundaryEdge(const st_AttrList& vBoss, const st_AttrList& vRib, st_IdSet& setAllId,
                               st_IdSet& setBoundaryId);
// Deletes new faces whose neighbours are all new and that have no free edge
// (their edges left free filled)
// and the faceless edges that are new or were edges of the feature faces
// (inside them or on their border). 0; 99.
int st_RemoveUnnecessaryBoundaryElements(_AX_BODY* pzBody, int32_t iMaxFaceId, int32_t iMaxEdgeId,
                                         const st_IdSet& setAllId, const st_IdSet& setBoundaryId);

#endif
