/*
 * Sorts the boundary loops of a set of faces into loops to extend, loops to fill singly and loops
 * to connect in pairs. The faces are split into connected groups, and each group appends its
 * temporary loops to vectors shared by all groups. Within a group the choice rests on the modes,
 * on hole and groove tests and on how many regions the loops divide. A failing group takes its
 * fill and pair loops back out before the caller sees the error; after the last group, the fill
 * and pair vectors are copied into arrays for the caller.
 */
#include "vuq_simplify/edge_face_removal/st_ClassifyBoundaryLoopsOfFaces.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_simplify/edge_face_removal/st_RemoveFacesArrays.h"
#include "vuq_simplify/free_edge_filling/sp_SearchOppositeSideEdgesInLoops.h"
#include "vuq_simplify/hole_recognition/sp_GetUvcAtGivenSideOfFaceGroup.h"
#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGrooveAttr.h"
#include "vuq_simplify/step_removal/sp_IsInnerLoopOfSingleFace.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/wireframe_faces/ax_CountRegionDividedByFaces.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Any mode other than these two is handled like mode 2, except that a group which is too complex
// then ends in ST_TOO_COMPLEX_GROUP under fill method 0.
const int ST_CLASSIFY_EACH_LOOP = 1;
const int ST_CLASSIFY_ACCEPT_COMPLEX = 2;
const int ST_FILL_OUTER_TO_INNERS = 0;
const int ST_FILL_WITH_EXTENSION = 2;
const int ST_FILL_FREE_EDGES = 1;
// Negative, so that the caller can tell this outcome from the positive error codes.
const int ST_TOO_COMPLEX_GROUP = -2;

// Deletes temporary loops; a failure is reported and the next one follows.
void st_DeleteLoops(const char* acName, const std::vector<AX_ELEMENT*>& vpzLoop)
{
    for (AX_ELEMENT* pzLoop : vpzLoop)
        if (pzLoop != nullptr)
            if (const int iRc = ax_dellop(1, pzLoop))
                ax_Warn(acName, iRc, "ax_dellop");
}

// A temporary loop along the edges; raises with the callee's name.
AX_ELEMENT* st_NewTemporaryLoop(const std::vector<AX_ELEMENT*>& vEdge)
{
    AX_ELEMENT* pzLoop = nullptr;
    // The creator takes a non-const array, so it works on a copy and the caller's edge order
    // cannot change.
    std::vector<AX_ELEMENT*> v = vEdge;
    if (ax_CreateTemporaryLoop(static_cast<int>(v.size()), v.data(), &pzLoop, nullptr) != 0 || pzLoop == nullptr)
        AX_RAISE("ax_CreateTemporaryLoop");
    return pzLoop;
}

// The group's new loops on the way out: on any end other than success they
// are deleted and taken out of the vectors they were appended to.
class st_GroupLoops {
public:
    // The vectors already hold the loops of earlier groups, so their lengths on entry mark where
    // this group begins. With 3 fill loops on entry and 2 added since, a rollback cuts the vector
    // back to 3. This holds as long as the group only appends, and both vectors must outlive this
    // object.
    st_GroupLoops(std::vector<AX_ELEMENT*>& vpzFill, std::vector<AX_ELEMENT*>& vpzPair)
        : m_vpzFill(vpzFill), m_vpzPair(vpzPair), m_nFill(vpzFill.size()), m_nPair(vpzPair.size())
    {
    }
    // A copy would delete the same loops a second time in its destructor.
    st_GroupLoops(const st_GroupLoops&) = delete;
    st_GroupLoops& operator=(const st_GroupLoops&) = delete;
    ~st_GroupLoops()
    {
        if (m_bDone)
            return;
        // The vectors are cut back before the loops are deleted, so the caller, which deletes what
        // is left in them after an error, does not meet these loops again.
        m_vpzFill.resize(m_nFill);
        m_vpzPair.resize(m_nPair);
        st_DeleteLoops("st_ClassifyBoundaryLoopsOfConnectedFaces", m_vpzOwn);
    }
    void Own(AX_ELEMENT* pzLoop) { m_vpzOwn.push_back(pzLoop); }
    // Loops that went nowhere (a groove's non-separating loops).
    void Drop(const std::vector<AX_ELEMENT*>& vpz)
    {
        // Taken off the owned list first; otherwise the destructor would delete them once more if
        // the group did not end in success.
        for (AX_ELEMENT* pz : vpz)
            m_vpzOwn.erase(std::remove(m_vpzOwn.begin(), m_vpzOwn.end(), pz), m_vpzOwn.end());
        st_DeleteLoops("st_ClassifyBoundaryLoopsOfConnectedFaces", vpz);
    }
    void Done() { m_bDone = true; }

private:
    std::vector<AX_ELEMENT*>& m_vpzFill;
    std::vector<AX_ELEMENT*>& m_vpzPair;
    size_t m_nFill;
    size_t m_nPair;
    std::vector<AX_ELEMENT*> m_vpzOwn;
    bool m_bDone = false;
};

// Copies the loops into a new ax_calloc array (null for none).
bool st_HandOut(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT*** papz)
{
    *papz = nullptr;
    // No loops is a success with a null array, so false is left to mean a failed allocation.
    if (v.empty())
        return true;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return false;
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    for (size_t i = 0; i < v.size(); ++i)
        apz[i] = v[i];
    *papz = apz;
    return true;
}

}  // namespace

// A loop is ignored when none of its edges is used by more than one face, that is, when nothing
// else is attached along it. One edge with two faces is enough to keep it. An empty loop comes out
// as ignored. After error 11 the flag still reads 1, so the return code has to be checked first.
int st_IsLoop2BeIgnored(int nEdge, AX_ELEMENT* const* apzEdge, int* pbIgnore)
{
    *pbIgnore = 1;
    for (int i = 0; i < nEdge; ++i) {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (ax_GetEdgeAllFace(apzEdge[i], &nFace, &apzFace) != 0)
            return ax_Fail("st_IsLoop2BeIgnored", 11, "ax_GetEdgeAllFace");
        rmfaces::TakeArray(nFace, apzFace);
        if (nFace > 1) {
            *pbIgnore = 0;
            return 0;
        }
    }
    return 0;
}

int st_SetTFaceDirectionAroundEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_SetTFaceDirectionAroundEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace) != 0)
            AX_RAISE("ax_GetEdgeAllFace");
        const std::vector<AX_ELEMENT*> vFace = rmfaces::TakeArray(nFace, apzFace);
        // Free edges and edges where three or more faces meet are left as they are, with result 0.
        if (vFace.size() != 2)
            return 0;
        for (AX_ELEMENT* pzFace : vFace) {
            AX_ELEMENT* pzTFace = nullptr;
            if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
                AX_RAISE("ax_GetFaceFirstTFace");
            if (pzTFace == nullptr)
                continue;
            int iDirection = 0;
            if (ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
                AX_RAISE("ax_GetTFaceDirection");
            // Just a direction of 0 leads to the check; a TFace with any other direction is not
            // touched. A failed check is logged as a warning and does not alter the result, so
            // callers see an error only when a read fails.
            if (iDirection == 0)
                if (const int iRc = ax_CheckTFaceSenseFlag(pzTFace))
                    ax_Warn(acName, iRc, "ax_CheckTFaceSenseFlag");
        }
        return 0;
    });
}

int st_DetectHoleLoops2BeExtended(int nFace, AX_ELEMENT** apzFace, int nLoop, const int* anLoopSize,
                                  AX_ELEMENT* const* const* aapzLoopEdge, int* abFlag)
{
    static const char* const acName = "st_DetectHoleLoops2BeExtended";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The first loop that passes the tests fixes the face, and later loops count only if they
        // lie on it. With loops 0 and 2 on one face and loop 1 on another, the flags become 1, 0,
        // 1, provided their edges are processed without error.
        AX_ELEMENT* pzHoleFace = nullptr;
        for (int l = 0; l < nLoop; ++l) {
            abFlag[l] = 0;
            const std::vector<AX_ELEMENT*> vEdge(aapzLoopEdge[l], aapzLoopEdge[l] + anLoopSize[l]);
            int bIgnore = 0;
            if (st_IsLoop2BeIgnored(anLoopSize[l], aapzLoopEdge[l], &bIgnore) != 0)
                AX_RAISE("st_IsLoop2BeIgnored");
            if (bIgnore != 0 || vEdge.empty())
                continue;
            {
                // The temporary loop serves this one test; the block ends its holder before the
                // edges are used further.
                KelAutoTempElement zLoop(st_NewTemporaryLoop(vEdge));
                if (!sp_IsInnerLoopOfSingleFace(zLoop.Get(), nFace, apzFace))
                    continue;
            }
            AX_ELEMENT* pzUvc = nullptr;
            // The loop has passed as an inner loop of a single face, so its first edge is enough
            // to find that face.
            if (sp_GetUvcAtGivenSideOfFaceGroup(vEdge[0], nFace, apzFace, 1, &pzUvc) != 0 || pzUvc == nullptr)
                AX_RAISE("sp_GetUvcAtGivenSideOfFaceGroup");
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetUvcFace");
            if (pzHoleFace == nullptr)
                pzHoleFace = pzFace;
            else if (pzFace != pzHoleFace)
                continue;
            // A failing edge clears the flag but the remaining edges are still processed. The hole
            // face stays fixed even when its first loop ends up with 0.
            int bAll = 1;
            for (AX_ELEMENT* pzEdge : vEdge)
                if (const int iRc = st_SetTFaceDirectionAroundEdge(pzEdge)) {
                    ax_Warn(acName, iRc, "st_SetTFaceDirectionAroundEdge");
                    bAll = 0;
                }
            abFlag[l] = bAll;
        }
        return 0;
    });
}

// True when every face of the group relates to exactly one groove attribute, the same for all of
// them, and each face next to the group is among that groove's top faces. An error gives false
// through the guard, so the caller then goes on with its ordinary classification.
bool st_IsGrooveWithBoundaryLoopPairToBeConnected(int nFace, AX_ELEMENT** apzFace)
{
    static const char* const acName = "st_IsGrooveWithBoundaryLoopPairToBeConnected";
    return KXU_GUARD_RC(acName, false, [&] {
        if (nFace < 1)
            return false;
        AX_ELEMENT* pzGroove = nullptr;
        for (int i = 0; i < nFace; ++i) {
            int nAttr = 0;
            AX_ELEMENT** apzAttr = nullptr;
            if (sp_GetRelatedGrooveAttr(apzFace[i], &nAttr, &apzAttr) != 0)
                AX_RAISE("sp_GetRelatedGrooveAttr");
            const std::vector<AX_ELEMENT*> vAttr = rmfaces::TakeArray(nAttr, apzAttr);
            // No attribute, several, or one that differs from the previous faces' attribute rules
            // the group out.
            if (vAttr.size() != 1 || (pzGroove != nullptr && vAttr[0] != pzGroove))
                return false;
            pzGroove = vAttr[0];
        }
        int nTop = 0;
        AX_ELEMENT** apzTop = nullptr;
        if (sp_GetInfoGrooveAttr(pzGroove, nullptr, nullptr, nullptr, nullptr, &nTop, &apzTop, nullptr, nullptr,
                                 nullptr, nullptr) != 0)
            AX_RAISE("sp_GetInfoGrooveAttr");
        const std::vector<AX_ELEMENT*> vTop = rmfaces::TakeArray(nTop, apzTop);
        AX_CHECK(nTop > 0);
        const std::set<AX_ELEMENT*, std::less<AX_ELEMENT*>> zTop(vTop.begin(), vTop.end());
        int nAdjacent = 0;
        AX_ELEMENT** apzAdjacent = nullptr;
        if (ax_GetFacesAllConnectedFaces(nFace, apzFace, 0, &nAdjacent, &apzAdjacent) != 0)
            AX_RAISE("ax_GetFacesAllConnectedFaces");
        // A single neighbour outside the top faces is enough to reject the group.
        for (AX_ELEMENT* pz : rmfaces::TakeArray(nAdjacent, apzAdjacent))
            if (zTop.count(pz) == 0)
                return false;
        return true;
    });
}

int st_ClassifyBoundaryLoopsOfConnectedFaces(int nFace, AX_ELEMENT** apzFace, int iClassifyMode, int iFillMethod,
                                             std::vector<AX_ELEMENT*>& vpzExtend,
                                             std::vector<AX_ELEMENT*>& vpzFill, std::vector<AX_ELEMENT*>& vpzPair)
{
    static const char* const acName = "st_ClassifyBoundaryLoopsOfConnectedFaces";
    // Stands outside the guard so that it sees every way out: an early return, an error turned
    // into 99, or success, which is confirmed by Done at the end.
    st_GroupLoops zOwn(vpzFill, vpzPair);
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzEdge = nullptr;
        if (ax_GetBoundayLoopsOfConnectedFaces(nFace, apzFace, &nLoop, &anSize, &aapzEdge) != 0)
            return ax_Fail(acName, 11, "ax_GetBoundayLoopsOfConnectedFaces");
        const std::vector<std::vector<AX_ELEMENT*>> vvEdge = rmfaces::TakeGroups(nLoop, anSize, aapzEdge);
        // Sizes and edge pointers laid out as the C-style functions expect them. The pointers
        // refer into vvEdge, which therefore must stay unchanged while they are in use.
        std::vector<int> vnSize;
        std::vector<AX_ELEMENT* const*> vapzEdge;
        for (const std::vector<AX_ELEMENT*>& v : vvEdge) {
            vnSize.push_back(static_cast<int>(v.size()));
            vapzEdge.push_back(v.data());
        }
        std::vector<int> vbFlag(vvEdge.size(), 0);
        // The return value tells whether the test worked, and the answer goes to pbIgnore. An
        // empty loop counts as ignored because no temporary loop could be built along it.
        const auto Ignored = [&](size_t l, bool* pbIgnore) {
            int bIgnore = 0;
            if (st_IsLoop2BeIgnored(vnSize[l], vapzEdge[l], &bIgnore) != 0)
                return false;
            *pbIgnore = bIgnore != 0 || vvEdge[l].empty();
            return true;
        };

        // Gives null on failure instead of raising, so that the calling branch can report its own
        // code 12.
        const auto NewLoop = [&](size_t l) {
            std::vector<AX_ELEMENT*> v = vvEdge[l];
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_CreateTemporaryLoop(static_cast<int>(v.size()), v.data(), &pzLoop, nullptr) != 0)
                return static_cast<AX_ELEMENT*>(nullptr);
            return pzLoop;
        };

        // In this mode every loop that is not ignored is filled singly; no regions are counted and
        // no pairs or loops to extend arise.
        if (iClassifyMode == ST_CLASSIFY_EACH_LOOP) {
            for (size_t l = 0; l < vvEdge.size(); ++l) {
                bool bIgnore = false;
                if (!Ignored(l, &bIgnore))
                    return ax_Fail(acName, 12, "st_IsLoop2BeIgnored");
                if (bIgnore)
                    continue;
                AX_ELEMENT* pzLoop = NewLoop(l);
                if (pzLoop == nullptr)
                    return ax_Fail(acName, 12, "ax_CreateTemporaryLoop");
                zOwn.Own(pzLoop);
                vpzFill.push_back(pzLoop);
            }
            return 0;
        }
        // A failure here is just a warning: the flags start at 0, so loops not reached by then are
        // classified as ordinary ones.
        if (iFillMethod == ST_FILL_WITH_EXTENSION)
            if (const int iHole = st_DetectHoleLoops2BeExtended(nFace, apzFace, nLoop, vnSize.data(),
                                                                vapzEdge.data(), vbFlag.data()))
                ax_Warn(acName, iHole, "st_DetectHoleLoops2BeExtended");

        std::vector<AX_ELEMENT*> vpzSeparating, vpzOther;
        for (size_t l = 0; l < vvEdge.size(); ++l) {
            bool bIgnore = false;
            if (!Ignored(l, &bIgnore))
                return ax_Fail(acName, 12, "st_IsLoop2BeIgnored");
            if (bIgnore)
                continue;
            AX_ELEMENT* pzLoop = NewLoop(l);
            if (pzLoop == nullptr)
                return ax_Fail(acName, 12, "ax_CreateTemporaryLoop");
            // A loop to extend goes straight to the caller's vector. It is not registered with
            // zOwn, so a rollback of the group leaves it there, and it takes no part in the region
            // counts below.
            if (vbFlag[l] != 0) {
                vpzExtend.push_back(pzLoop);
                continue;
            }
            zOwn.Own(pzLoop);
            int nRegion = 0;
            // The loop is tested by itself, without the group's faces. A count of 2 or more makes
            // it a separating loop, anything less puts it with the others.
            if (ax_CountRegionDividedByFaces(0, nullptr, 1, &pzLoop, &nRegion) != 0)
                return ax_Fail(acName, 13, "ax_CountRegionDividedByFaces");
            (nRegion >= 2 ? vpzSeparating : vpzOther).push_back(pzLoop);
        }

        // Decided before the general rules, which could otherwise send the two loops to be filled
        // singly. Fill method 0 skips the groove test.
        if (iFillMethod != ST_FILL_OUTER_TO_INNERS && vpzSeparating.size() == 2 &&
            st_IsGrooveWithBoundaryLoopPairToBeConnected(nFace, apzFace)) {
            vpzPair.insert(vpzPair.end(), vpzSeparating.begin(), vpzSeparating.end());
            // The groove is closed by its pair alone, so the other loops are deleted and do not
            // reach any output.
            zOwn.Drop(vpzOther);
            return 0;
        }
        // Exactly two non-separating loops form a pair; one, or three and more, are filled singly.
        if (vpzOther.size() == 2)
            vpzPair.insert(vpzPair.end(), vpzOther.begin(), vpzOther.end());
        else
            vpzFill.insert(vpzFill.end(), vpzOther.begin(), vpzOther.end());
        if (vpzSeparating.empty())
            return 0;
        int nRegion = 0;
        // This time all separating loops are counted together with the group's faces. One region
        // means each loop is filled by itself, and two regions with exactly two loops make a pair.
        // Any other result, such as 3 regions from 3 loops, is filled loop by loop in mode 2 or
        // with a fill method other than 0, and refused otherwise.
        if (ax_CountRegionDividedByFaces(nFace, apzFace, static_cast<int>(vpzSeparating.size()), vpzSeparating.data(),
                                         &nRegion) != 0)
            return ax_Fail(acName, 22, "ax_CountRegionDividedByFaces");
        if (nRegion == 1) {
            vpzFill.insert(vpzFill.end(), vpzSeparating.begin(), vpzSeparating.end());
        } else if (nRegion == 2 && vpzSeparating.size() == 2) {
            vpzPair.insert(vpzPair.end(), vpzSeparating.begin(), vpzSeparating.end());
        } else if (iClassifyMode == ST_CLASSIFY_ACCEPT_COMPLEX || iFillMethod != ST_FILL_OUTER_TO_INNERS) {
            vpzFill.insert(vpzFill.end(), vpzSeparating.begin(), vpzSeparating.end());
        } else {
            // Returned without a log record. The non-separating loops stored above are taken back
            // by zOwn, because the result is not 0.
            return ST_TOO_COMPLEX_GROUP;
        }
        return 0;
    });
    if (iRc == 0)
        zOwn.Done();
    return iRc;
}

int st_ClassifyBoundaryLoopsOfFaces(int nFace, AX_ELEMENT** apzFace, int iClassifyMode, int iFillMethod,
                                    std::vector<AX_ELEMENT*>& vpzExtend, int* pnLoop, AX_ELEMENT*** papzLoop,
                                    int* pnPair, AX_ELEMENT*** papzPair)
{
    static const char* const acName = "st_ClassifyBoundaryLoopsOfFaces";
    // Declared outside the guard because the clean-up after it needs them.
    std::vector<AX_ELEMENT*> vpzFill, vpzPair;
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        *pnLoop = 0;
        *papzLoop = nullptr;
        *pnPair = 0;
        *papzPair = nullptr;
        int nGroup = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzGroup = nullptr;
        if (ax_ClassifyFacesIntoConnectedFaces(nFace, apzFace, &nGroup, &anSize, &aapzGroup) != 0)
            return ax_Fail(acName, 11, "ax_ClassifyFacesIntoConnectedFaces");
        std::vector<std::vector<AX_ELEMENT*>> vvGroup = rmfaces::TakeGroups(nGroup, anSize, aapzGroup);
        // With three or more groups, method 2 drops to 1 for all of them. Hole detection then does
        // not run and vpzExtend receives nothing.
        const int iMethod = vvGroup.size() > 2 && iFillMethod == ST_FILL_WITH_EXTENSION ? ST_FILL_FREE_EDGES
                                                                                          : iFillMethod;
        for (std::vector<AX_ELEMENT*>& vGroup : vvGroup) {
            const int iGroup = st_ClassifyBoundaryLoopsOfConnectedFaces(
                static_cast<int>(vGroup.size()), vGroup.data(), iClassifyMode, iMethod, vpzExtend, vpzFill, vpzPair);
            // A group that is too complex ends the whole call with -1 and no record of its own,
            // while positive codes are logged as error 12.
            if (iGroup < 0)
                return -1;
            if (iGroup > 0)
                return ax_Fail(acName, 12, "st_ClassifyBoundaryLoopsOfConnectedFaces");
        }
        // Partners are neighbours in the vector, entries 0 and 1, then 2 and 3. Each branch that
        // adds pairs appends two loops at once, so an odd length would mean that this rule was
        // broken.
        if (vpzPair.size() % 2 != 0)
            return ax_Fail(acName, 13, "Vector length of loop pairs must be even number");
        // Both arrays are held in locals until the second allocation has succeeded, so the outputs
        // stay empty on failure.
        AX_ELEMENT** apzLoop = nullptr;
        if (!st_HandOut(vpzFill, &apzLoop))
            return ax_Fail(acName, 21, "ax_calloc");
        // With two or more fill loops and a method other than 0, those that are inner loops of a
        // single face get a mark, to be read by the later search for opposite edges. A failed mark
        // is a warning and the loop is still handed out.
        if (iMethod != ST_FILL_OUTER_TO_INNERS && vpzFill.size() >= 2)
            for (AX_ELEMENT* pzLoop : vpzFill)
                if (sp_IsInnerLoopOfSingleFace(pzLoop, nFace, apzFace))
                    if (const int iMark = sp_MarkEdgeLoopNot2DetectOppositeEdgeInside(pzLoop))
                        ax_Warn(acName, iMark, "sp_MarkEdgeLoopNot2DetectOppositeEdgeInside");
        AX_ELEMENT** apzPair = nullptr;
        if (!st_HandOut(vpzPair, &apzPair)) {
            // Frees just the array; the loops it points to are deleted through vpzFill after the
            // guard.
            void* pv = apzLoop;
            ax_free(&pv);
            return ax_Fail(acName, 22, "ax_calloc");
        }
        *pnLoop = static_cast<int>(vpzFill.size());
        *papzLoop = apzLoop;
        *pnPair = static_cast<int>(vpzPair.size() / 2);
        *papzPair = apzPair;
        return 0;
    });
    if (iRc != 0) {
        // Nothing is handed out: the loops made for the outputs go.
        st_DeleteLoops(acName, vpzFill);
        // A failed group has already removed its own loops, so these vectors hold loops not yet
        // deleted. Loops in vpzExtend are left to the caller.
        st_DeleteLoops(acName, vpzPair);
    }
    return iRc;
}
