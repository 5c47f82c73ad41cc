// Small readers shared by the removal helpers of bosses and ribs: kernel
// collectors taken over as vectors, a failure raising the collector's name.
// Private to boss_rib/removal.
#ifndef ST_REMOVAL_SUPPORT_H
#define ST_REMOVAL_SUPPORT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetRelatedBossAttr.h"

#include <algorithm>
#include <vector>

namespace bossrib {

using Elements = std::vector<AX_ELEMENT*>;

// The faces of the edge, one per use.
inline Elements EdgeFaces(AX_ELEMENT* pzEdge)
{
    // A face that uses the edge twice, as at a seam, appears twice here: the size counts uses, not
    // distinct faces.
    return st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
}

inline Elements FaceLoops(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
}

inline Elements LoopUvcs(AX_ELEMENT* pzLoop)
{
    return st_Collect("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllUVc(pzLoop, pn, papz); });
}

// Raises only on a non-zero code. A null edge returned with code 0 is passed on, so the caller has
// to check for it; UvcFace and UvcLoop behave the same way.
inline AX_ELEMENT* UvcEdge(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

inline AX_ELEMENT* UvcFace(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        AX_RAISE("ax_GetUvcFace");
    return pzFace;
}

inline AX_ELEMENT* UvcLoop(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
        AX_RAISE("ax_GetUvcLoop");
    return pzLoop;
}

// The faces sharing an edge with the face.
inline Elements ConnectedFaces(AX_ELEMENT* pzFace)
{
    // The list is passed on as the kernel gives it, neither filtered nor sorted; a caller that
    // needs distinct, non-null faces has to check for that itself.
    return st_Collect("ax_GetFaceAllConnectedFaces",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllConnectedFaces(pzFace, pn, papz); });
}

inline Elements RelatedRibs(AX_ELEMENT* pzElement)
{
    return st_Collect("sp_GetRelatedRibAttr",
                      [&](int* pn, AX_ELEMENT*** papz) { return sp_GetRelatedRibAttr(pzElement, pn, papz); });
}

inline Elements RelatedBosses(AX_ELEMENT* pzElement)
{
    return st_Collect("sp_GetRelatedBossAttr",
                      [&](int* pn, AX_ELEMENT*** papz) { return sp_GetRelatedBossAttr(pzElement, pn, papz); });
}

// A boss gives one flat list, where ReadRib splits a rib's faces into six.
inline Elements BossFaces(AX_ELEMENT* pzBoss)
{
    return st_Collect("sp_GetInfoBossAttr", [&](int* pn, AX_ELEMENT*** papz) { return sp_GetInfoBossAttr(pzBoss, pn, papz); });
}

// The face lists of a (keyed) rib.
struct RibFaces {
    Elements vSpine;
    Elements vSpineFringe;
    Elements avWall[2];
    Elements avWallFringe[2];
};

// Reads all six lists in one kernel call and returns them together or raises: a partly read rib
// never reaches the caller.
inline RibFaces ReadRib(AX_ELEMENT* pzRib)
{
    // Counts and arrays start at zero and null, so that an output the call leaves untouched is
    // still valid to hand to st_Take below.
    int an[6] = {0, 0, 0, 0, 0, 0};
    AX_ELEMENT** aapz[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    const int iRc = sp_GetInfoRibAttr2(pzRib, false, &an[0], &aapz[0], &an[1], &aapz[1], &an[2], &aapz[2], &an[3],
                                       &aapz[3], &an[4], &aapz[4], &an[5], &aapz[5], nullptr, nullptr, nullptr, nullptr,
                                       nullptr);
    RibFaces z;
    // The order must match the outputs of the call above: slots 2 and 3 are the two walls, 4 and 5
    // their fringes, so an[3] faces land in avWall[1] and an[5] in avWallFringe[1].
    Elements* apv[6] = {&z.vSpine, &z.vSpineFringe, &z.avWall[0], &z.avWall[1], &z.avWallFringe[0], &z.avWallFringe[1]};
    // Every array is taken over before the code is tested, since raising first would leak what the
    // call had already allocated. On failure the counts are not relied on and each list is taken
    // as empty.
    for (int i = 0; i < 6; ++i)
        *apv[i] = st_Take(iRc == 0 ? an[i] : 0, aapz[i]);
    if (iRc != 0)
        AX_RAISE("sp_GetInfoRibAttr2");
    return z;
}

// Compares handles, not ids, by a linear search; an empty list gives false.
inline bool Contains(const Elements& v, AX_ELEMENT* p) { return std::find(v.begin(), v.end(), p) != v.end(); }

} // namespace bossrib

#endif
