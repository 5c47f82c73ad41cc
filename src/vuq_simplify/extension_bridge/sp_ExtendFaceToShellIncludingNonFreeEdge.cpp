/*
 * Extends faces across a set of edges towards target faces, one connected chain of edges at a
 * time, where the edges need not be free. The edges are first split into chains; each chain, the
 * starting faces and the targets are held in temporary groups. Every chain is then read back from
 * its group, put in loop order, matched with its faces and passed to KspExtendFaceAndTrim. A chain
 * that fails is logged and passed over, and the call as a whole fails only when no chain succeeds
 * or a step outside the chain work raises. The members left in the two face groups at the end are
 * what the caller receives.
 */
#include "vuq_simplify/extension_bridge/sp_ExtendFaceToShellIncludingNonFreeEdge.h"

#include "vuq_simplify/extension_bridge/KspExtendFaceAndTrim.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/wireframe_faces/KtpDisjointSet.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

const char* const kName = "sp_ExtendFaceToShellIncludingNonFreeEdge2";

// Channel 0's progress callback is taken out for the call and comes back
// on every way out; the per-chain reports put it in for their moment.
class StProgressParked {
public:
    // Swapping in null returns the callback that was set before, so one call both silences the
    // channel and keeps what must be put back.
    StProgressParked() : m_pfSaved(ax_SetProgressCallbackCh(0, nullptr)) {}
    StProgressParked(const StProgressParked&) = delete;
    StProgressParked& operator=(const StProgressParked&) = delete;
    ~StProgressParked() { ax_SetProgressCallbackCh(0, m_pfSaved); }
    // 99 when the user asked to stop.
    int Report(int iStep, int nStep) const
    {
        // The saved callback has to be in place for both progress calls, since the channel is
        // otherwise silent; it is taken out again before the result is returned, so the extension
        // work that follows does not report by itself.
        ax_SetProgressCallbackCh(0, m_pfSaved);
        const int iRc = ax_UpdateProgressOfList(iStep, nStep, 0, 100);
        ax_ShowProgressOfList(iStep, nStep, 0, 100);
        ax_SetProgressCallbackCh(0, nullptr);
        return iRc;
    }

private:
    AX_PROGRESS_CALLBACK m_pfSaved;
};

// Reads the current members of a group afresh at each call, so callers should not keep an earlier
// result across an extension.
std::vector<AX_ELEMENT*> st_Members(AX_ELEMENT* pzGroup)
{
    return st_Collect("ax_GetAttrAllElements",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAttrAllElements(pzGroup, pn, papz); });
}

// The chains of the edges: two given edges meeting at a vertex where no
// other given edge ends are joined.
std::vector<std::vector<AX_ELEMENT*>> st_ClassifyEdges(const std::vector<AX_ELEMENT*>& vEdge)
{
    return KXU_GUARD("st_ClassifyEdges", [&] {
        std::map<AX_ELEMENT*, int> mIndex;
        // The set visits each shared vertex once, and its comparator orders by element instead of
        // by memory address.
        std::set<AX_ELEMENT*, KelCompareIdElementPtr> sVertex;
        for (size_t i = 0; i < vEdge.size(); ++i) {
            AX_ELEMENT* pzCurve = nullptr;
            if (ax_GetEdgeCurve(vEdge[i], &pzCurve) != 0)
                AX_RAISE("ax_GetEdgeCurve");
            int iDegen = 0;
            if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                AX_RAISE("ax_GetCurveDegenFlag");
            // A degenerate edge gets no index and adds no vertices, so it is joined to nothing,
            // though its position still exists in the disjoint set.
            if (iDegen == 1)
                continue;
            // If an edge is given twice the first position stays; the later one is never united
            // with another.
            mIndex.emplace(vEdge[i], static_cast<int>(i));
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(vEdge[i], &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            for (AX_ELEMENT* pz : {pzStart, pzEnd})
                if (pz != nullptr)
                    sVertex.insert(pz);
        }
        KtpDisjointSet zSet(static_cast<int>(vEdge.size()));
        for (AX_ELEMENT* pzVertex : sVertex) {
            std::vector<int> viAround;
            for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllNonDegenEdgesAroundVertex",
                                                 [&](int* pn, AX_ELEMENT*** papz) {
                                                     return ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, pn, papz);
                                                 })) {
                const auto it = mIndex.find(pzEdge);
                // The around-vertex list may hold edges that were not given, which are ignored,
                // and may name one edge twice, such as a closed edge, which must count once.
                if (it != mIndex.end() && std::find(viAround.begin(), viAround.end(), it->second) == viAround.end())
                    viAround.push_back(it->second);
            }
            // Exactly two is the condition for a chain to pass through. With given edges a, b and
            // c meeting at one vertex the count is 3 and all three stay apart there; with a and b
            // only, they are united. At a free chain end, or on a single closed edge, the count is
            // 1 and nothing happens.
            if (viAround.size() == 2)
                zSet.Unite(viAround[0], viAround[1]);
        }
        std::vector<std::vector<int>> vvGroup;
        zSet.GetGroups(vvGroup);
        std::vector<std::vector<AX_ELEMENT*>> vvEdge;
        for (const std::vector<int>& vi : vvGroup) {
            // The indices of a group come from the disjoint set, not from walking the edges, so a
            // chain is not yet in connection order; the main loop sorts that out later.
            vvEdge.emplace_back();
            for (int i : vi)
                vvEdge.back().push_back(vEdge[static_cast<size_t>(i)]);
        }
        return vvEdge;
    });
}

// Runs one chain, with apzFace0 parallel to apzEdge. The no-intersection flag is written only
// after DoAllProcess succeeds, so a failing chain leaves it as it was.
int st_ExtendFaceToShellIncludingNonFreeEdge(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace0,
                                             int nFace1, AX_ELEMENT* const* apzFace1, double dExtendDistance,
                                             int fModifyTargetFace, int fAddFFIEdgeToExtendingFace,
                                             int fOpenEndAtFreeEdge, int fExtendAllDirection, int fMerge,
                                             int* pfNoIntersection)
{
    return KXU_GUARD_RC("st_ExtendFaceToShellIncludingNonFreeEdge", 99, [&] {
        AX_CHECK(nEdge > 0);
        AX_CHECK(nFace1 > 0);
        AX_CHECK(apzEdge != 0);
        AX_CHECK(apzFace0 != 0);
        KspExtendFaceAndTrim zModification(nEdge, apzEdge, apzFace0, nFace1, apzFace1, dExtendDistance,
                                           fModifyTargetFace, fAddFFIEdgeToExtendingFace, fOpenEndAtFreeEdge,
                                           fExtendAllDirection, fMerge);
        if (zModification.DoAllProcess() != 0)
            AX_RAISE("DoAllProcess");
        if (pfNoIntersection != nullptr)
            *pfNoIntersection = zModification.GetNoIntersection();
        return 0;
    });
}

// An ax_calloc copy of the elements, null for none; the holder frees it
// unless it is handed out.
struct StOutArray {
    void* pv = nullptr;
    StOutArray() = default;
    StOutArray(const StOutArray&) = delete;
    StOutArray& operator=(const StOutArray&) = delete;
    ~StOutArray() { ax_free(&pv); }
    void Fill(const std::vector<AX_ELEMENT*>& v)
    {
        // With no elements the pointer stays null, and Give then hands out a count of 0 with a
        // null array.
        if (v.empty())
            return;
        if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        std::copy(v.begin(), v.end(), static_cast<AX_ELEMENT**>(pv));
    }
    void Give(size_t n, int* pn, AX_ELEMENT*** papz)
    {
        *pn = static_cast<int>(n);
        *papz = static_cast<AX_ELEMENT**>(pv);
        // Ownership passes to the caller here; without the reset the destructor would free the
        // array just handed out.
        pv = nullptr;
    }
};

} // namespace

// Returns 0 when at least one chain was extended, and 99 on failure or when the user stops. Each
// face list is returned only if both its count and array pointers are given, and the caller then
// owns the array.
int sp_ExtendFaceToShellIncludingNonFreeEdge2(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace0,
                                              int nFace1, AX_ELEMENT* const* apzFace1, double dExtendDistance,
                                              int fModifyTargetFace, int fAddFFIEdgeToExtendingFace,
                                              int fOpenEndAtFreeEdge, int fExtendAllDirection, int fMerge,
                                              int* pnFace0Out, AX_ELEMENT*** papzFace0Out, int* pnFace1Out,
                                              AX_ELEMENT*** papzFace1Out, int* pfNoIntersection)
{
    return KXU_GUARD_RC(kName, 99, [&] {
        AX_CHECK(nEdge > 0);
        AX_CHECK(nFace1 > 0);
        AX_CHECK(apzEdge != 0);
        AX_CHECK(apzFace0 != 0);
        AX_CHECK(apzFace1 != 0);
        StProgressParked zProgress;
        if (pfNoIntersection != nullptr)
            *pfNoIntersection = 0;

        // The body is not used further down; the call makes targets without a common body fail
        // before any work starts.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementCommonBody(nFace1, apzFace1, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementCommonBody");
        KelAutoTempElement zFace0Group;
        if (ax_CreateTempElementGroup(nEdge, apzFace0, zFace0Group.GetAddress()) != 0)
            AX_RAISE("ax_CreateTempElementGroup");
        KelAutoTempElement zFace1Group;
        if (ax_CreateTempElementGroup(nFace1, apzFace1, zFace1Group.GetAddress()) != 0)
            AX_RAISE("ax_CreateTempElementGroup");
        // Remembers the face of each edge, because classification and loop ordering lose the
        // caller's positions. For a repeated edge the first face counts.
        std::map<AX_ELEMENT*, AX_ELEMENT*> mFace0;
        for (int i = 0; i < nEdge; ++i)
            mFace0.emplace(apzEdge[i], apzFace0[i]);

        const std::vector<std::vector<AX_ELEMENT*>> vvChain =
            st_ClassifyEdges(std::vector<AX_ELEMENT*>(apzEdge, apzEdge + nEdge));
        // All chains are put into groups before the first extension, so each later chain is read
        // from its group and not from pointers gathered earlier.
        std::vector<std::unique_ptr<KelAutoTempElement>> vGroup;
        for (const std::vector<AX_ELEMENT*>& vChain : vvChain) {
            vGroup.push_back(std::make_unique<KelAutoTempElement>());
            if (ax_CreateTempElementGroup(static_cast<int>(vChain.size()), vChain.data(),
                                          vGroup.back()->GetAddress()) != 0)
                AX_RAISE("ax_CreateTempElementGroup");
        }

        const int nGroup = static_cast<int>(vGroup.size());
        bool bAny = false;
        for (int i = 0; i < nGroup; ++i) {
            // A stop returns before the output arrays are written, but chains handled in earlier
            // rounds have already been extended.
            if (zProgress.Report(i + 1, nGroup) == 99)
                return 99;

            std::vector<AX_ELEMENT*> vEdge = st_Members(vGroup[static_cast<size_t>(i)]->Get());
            int nLoop = 0;
            int* anSize = nullptr;
            AX_ELEMENT*** aapzLoop = nullptr;
            // Orders the edges of the chain along their connection. A chain whose group has become
            // empty gets code 1 without the call, and so ends in the warning below.
            const int iRc = vEdge.empty() ? 1
                                          : ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vEdge.size()), vEdge.data(),
                                                                          0, &nLoop, &anSize, &aapzLoop);
            std::vector<AX_ELEMENT*> vLoop;
            // The loop is copied out before its memory is released just below.
            if (iRc == 0 && nLoop == 1)
                vLoop.assign(aapzLoop[0], aapzLoop[0] + anSize[0]);
            for (int l = 0; iRc == 0 && l < nLoop; ++l) {
                void* pv = aapzLoop[l];
                ax_free(&pv);
            }
            void* pv = aapzLoop;
            ax_free(&pv);
            pv = anSize;
            ax_free(&pv);
            // The chain must come back as one loop holding all its edges; two loops, or one with 4
            // edges out of 5, skip it. In those cases the logged code is 0, as the call itself
            // succeeded.
            if (iRc != 0 || nLoop != 1 || vLoop.size() != vEdge.size()) {
                ax_Warn(kName, iRc, "ax_ClassifyEdgesIntoEdgeLoops");
                continue;
            }
            std::vector<AX_ELEMENT*> vFace0;
            // Rebuilds the face list in loop order, so that entry k again belongs to edge k; an
            // edge that was not among the given ones gets null.
            for (AX_ELEMENT* pzEdge : vLoop) {
                const auto it = mFace0.find(pzEdge);
                vFace0.push_back(it == mFace0.end() ? nullptr : it->second);
            }
            // Read anew for each chain, as the extension of an earlier chain may have changed the
            // group.
            const std::vector<AX_ELEMENT*> vFace1 = st_Members(zFace1Group.Get());
            // The flag is passed on only when there is a single chain. With two or more it stays
            // at the 0 set at the start, even if none of them met a target.
            if (const int iExtend = st_ExtendFaceToShellIncludingNonFreeEdge(
                    static_cast<int>(vLoop.size()), vLoop.data(), vFace0.data(), static_cast<int>(vFace1.size()),
                    vFace1.data(), dExtendDistance, fModifyTargetFace, fAddFFIEdgeToExtendingFace,
                    fOpenEndAtFreeEdge, fExtendAllDirection, fMerge, nGroup == 1 ? pfNoIntersection : nullptr))
                ax_Warn(kName, iExtend, "st_ExtendFaceToShellIncludingNonFreeEdge");
            else
                bAny = true;
        }
        if (!bAny)
            AX_RAISE("failed to extend all");
        const std::vector<AX_ELEMENT*> vFace0 = st_Members(zFace0Group.Get());
        const std::vector<AX_ELEMENT*> vFace1 = st_Members(zFace1Group.Get());
        const bool bFace0 = pnFace0Out != nullptr && papzFace0Out != nullptr;
        const bool bFace1 = pnFace1Out != nullptr && papzFace1Out != nullptr;
        // Both copies are made before either is handed out, so a failed allocation for the second
        // leaves the caller's outputs untouched and the holders free what was made.
        StOutArray zFace0, zFace1;
        if (bFace0)
            zFace0.Fill(vFace0);
        if (bFace1)
            zFace1.Fill(vFace1);
        if (bFace0)
            zFace0.Give(vFace0.size(), pnFace0Out, papzFace0Out);
        if (bFace1)
            zFace1.Give(vFace1.size(), pnFace1Out, papzFace1Out);
        return 0;
    });
}
