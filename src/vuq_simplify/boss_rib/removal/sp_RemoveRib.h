// The entry points of boss and rib removal. They read the boss, rib and
// group attributes of a body, prepare the spine and top areas, cluster
// touching boss-rib groups and remove each cluster as one set, directly or
// (BossRibRemovalCheckMask above 0) on a trial body that is accepted or
// thrown away whole. The attributes of what was removed are deleted; those
// of a set that was refused or failed stay, so that a later call tries
// again. Detected and removed numbers go to the processing log.
//
// Results: 0, or 99 after an error (logged under the function's name) or
// a run the host stopped; 11 geometry that is not finite in the body
// (refused before anything changes). A failure takes the run back
// (KspAutoTakeBackRun.h): the body and its attributes as they were.
// Single-threaded: the current body and the surface-fitting time limit
// change for the duration and are restored on every way out.
#ifndef SP_REMOVE_RIB_H
#define SP_REMOVE_RIB_H

#include "vuq_simplify/boss_rib/removal/sp_ExtractionData.h"
#include "vuq_simplify/boss_rib/removal/st_BossRibFaceLists.h"

enum : int { SP_BOSS_RIB_RC_NON_FINITE = 11 };

// Every boss-rib group of the body, cluster by cluster; with bExtract the
// faces are first copied as volumes named "BossRib_<cluster number>" into
// the extraction data's target body.
int sp_RemoveAllBossRibGroupInBody(AX_ELEMENT* pzBody, bool bExtract, SP_EXTRACTION_DATA* pzData);
// The same with extraction into the target body.
int sp_CreateExtractedVolume4AllBossRibGroupsInBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzTargetBody, int iFirstOption,
                                                    int iSecondOption);
// For every body of the current model; the result of ax_DoForAll.
int sp_RemoveAllBossRibGroupInModel();
int sp_RemoveAllRibInModel();
// Every rib one by one, without trial body or attribute deletion.
int sp_RemoveAllRibInBody(AX_ELEMENT* pzBody);
// The ribs of every rib group.
int sp_RemoveAllRibGroupInBody(AX_ELEMENT* pzBody);
// One boss-rib group; its attribute is deleted with its bosses, rib groups
// and ribs, and *ppzGroup cleared (a failure leaves all of them). A null
// address: 0.
int sp_RemoveBossRibGroup(AX_ELEMENT** ppzGroup);
// The ribs of one rib group; *ppzGroup cleared (not on failure), the group
// attribute stays. A null address: 0.
int sp_RemoveRibGroup(AX_ELEMENT** ppzGroup);
// One rib: 0; -1 refused or failed; 99.
int sp_RemoveRib(AX_ELEMENT* pzRib);

// One set, directly or on a trial body. 0; -1 the set was refused or failed
// (the body unchanged under a trial); 99.
int st_RemoveBossAndRibTop(const st_AttrList& vBoss, const st_AttrList& vRib, bool bExtract,
                           SP_EXTRACTION_DATA* pzData);
// Deletes a boss-rib group with its bosses, rib groups and ribs. 0; 99.
int st_RemoveBossRibGroupAttr(AX_ELEMENT** ppzGroup);

#endif
