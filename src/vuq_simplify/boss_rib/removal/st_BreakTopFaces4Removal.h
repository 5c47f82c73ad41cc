// Preparing a set of bosses and ribs for removal: the spine faces of ribs
// and the top faces of bosses are broken along the regions that border the
// rest of the part, so that only the features' own portions go; and the
// collectors of the faces that belong to a set of bosses and ribs.
//
// The excluded-face set is the caller's and only read: side-wall faces and
// side-wall fringe faces in it are not taken as faces of a rib.
#ifndef ST_BREAK_TOP_FACES_4_REMOVAL_H
#define ST_BREAK_TOP_FACES_4_REMOVAL_H

#include "vuq_simplify/boss_rib/removal/st_BossRibFaceLists.h"

#include "vuq_element/factory/st_ElementIdOrder.h"

// Smallest region distance of the breaking of spines and tops.
constexpr double ST_BREAK_REGION_DISTANCE = 0.2;

// The faces of one rib: its side walls not excluded, the side-wall fringe
// faces not excluded that touch those at a vertex, then the spine fringe
// faces and spine faces sharing an edge with what was taken (the spine
// fringe once more twice when extended). 0; 99 (logged).
class st_CollectRelatedFaceInRib {
public:
    st_CollectRelatedFaceInRib(st_ElementIdSet* psetOut, const st_ElementIdSet* psetExcluded, bool bExtended)
        : m_psetOut(psetOut), m_psetExcluded(psetExcluded), m_bExtended(bExtended)
    {
    }
    int operator()(AX_ELEMENT* pzRib) const;

private:
    st_ElementIdSet* m_psetOut;
    const st_ElementIdSet* m_psetExcluded;
    bool m_bExtended;
};

// Every face of the boss. 0; 99 (logged).
class st_CollectRelatedFaceInBoss {
public:
    explicit st_CollectRelatedFaceInBoss(st_ElementIdSet* psetOut) : m_psetOut(psetOut) {}
    int operator()(AX_ELEMENT* pzBoss) const;

private:
    st_ElementIdSet* m_psetOut;
};

// Breaks the spine faces of a rib group along the region of the group's
// faces. 0; 99 (logged).
class st_BreakSpineOfRib {
public:
    explicit st_BreakSpineOfRib(const st_ElementIdSet* psetExcluded) : m_psetExcluded(psetExcluded) {}
    int operator()(st_AttrList vGroup) const;

private:
    const st_ElementIdSet* m_psetExcluded;
};

// Breaks the top faces of a boss along the region of the related faces;
// faces made by the breaking join the set. 0; 99 (logged).
class st_BreakTopOfBoss {
public:
    explicit st_BreakTopOfBoss(st_ElementIdSet* psetRelated) : m_psetRelated(psetRelated) {}
    int operator()(AX_ELEMENT* pzBoss) const;

private:
    st_ElementIdSet* m_psetRelated;
};

// Rib walls that reach too far divided, spines broken group by group (the
// groups in element-id order), then the boss tops. 0; 99 (logged).
int st_BreakTopFaces4Removal(const st_AttrList& vBoss, const st_AttrList& vRib, const st_ElementIdSet& setExcluded);

// The faces of every rib, then of every boss, into setOut. The number of
// ribs and bosses whose faces could not be read (each logged): a caller
// that removes the faces must not take a partial set for the whole. Errors
// are logged and passed on.
int st_CollectAllRelatedFacesInBossRib(const st_AttrList& vBoss, const st_AttrList& vRib,
                                        const st_ElementIdSet& setExcluded, st_ElementIdSet& setOut, bool bExtended);

// Lexicographic order of two element lists by element id (a prefix first).
bool st_IsLessByElementIds(const st_AttrList& a, const st_AttrList& b);

#endif
