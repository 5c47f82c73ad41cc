// Rib groups and boss-rib groups: attributes of the body attached to the
// attributes they group (a rib group to ribs; a boss-rib group to bosses
// and rib groups), in attachment order. They carry no keys.
#ifndef SP_HANDLE_BOSS_RIB_GROUP_H
#define SP_HANDLE_BOSS_RIB_GROUP_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

enum : int {
    AX_SP_RIB_GROUP = 1000088,
    AX_SP_BOSS_RIB_GROUP = 1000089,
};

// A rib group in the body of the first rib; nRib 0 sets *ppzGroup to null
// and makes nothing. 0; 99 after one error record.
int sp_CreateRibGroupAttr(int nRib, AX_ELEMENT** apzRib, AX_ELEMENT** ppzGroup);
// A boss-rib group in the body of the first boss (of the first rib group
// when there is none). 0; 99 after one error record.
int sp_CreateBossRibGroupAttr(int nBoss, AX_ELEMENT** apzBoss, int nRibGroup, AX_ELEMENT** apzRibGroup,
                              AX_ELEMENT** ppzGroup);

// The bosses and rib groups of a boss-rib group, each output optional.
// 0; 99 after one error record (no output written).
int sp_GetBossRibGroupRelatedAttr(AX_ELEMENT* pzGroup, int* pnBoss, AX_ELEMENT*** papzBoss, int* pnRibGroup,
                                  AX_ELEMENT*** papzRibGroup);
// The ribs of a rib group, each output optional. 0; 99.
int sp_GetRibGroupChildRibAttr(AX_ELEMENT* pzGroup, int* pnRib, AX_ELEMENT*** papzRib);
// Appends the group's bosses, and the ribs of its rib groups in order,
// duplicates kept. 0; 99.
int st_GetBossAndRibFromBossRibGroup(AX_ELEMENT* pzGroup, std::vector<AX_ELEMENT*>* pvBoss,
                                     std::vector<AX_ELEMENT*>* pvRib);

// Lookups: results of ax_GetAllAttributeTypeOwner / ax_GetElmRelatedAttribute.
int sp_GetAllRibGroupInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
int sp_GetAllBossRibGroupInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
int sp_GetRelatedRibGroupAttr(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr);
int sp_GetRelatedBossRibGroupAttr(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
