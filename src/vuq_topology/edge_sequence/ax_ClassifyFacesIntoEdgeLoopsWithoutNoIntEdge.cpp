/*
 * Splits the given faces into groups joined by manifold edges and returns the closed boundary
 * loops of one group after another. The helper gives each face a label and merges labels edge by
 * edge; the public function then collects a group's edges, drops those interior to it and has the
 * rest sorted into loops. The edge arrays gather in one list whose guard frees them unless they
 * reach the caller. Interior is judged per group, so an edge where groups meet can bound each of
 * them.
 */
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoEdgeLoopsWithoutNoIntEdge.h"
#include "vuq_topology/edge_sequence/KtpEdgeLoopArrays.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/st_RemoveNoIntEdgeFromArray.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_Memory.h"

#include "vuq_utility/KutAutoPtr.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <vector>

namespace {

const char* const NAME = "ax_ClassifyFacesIntoEdgeLoopsWithoutNoIntEdge";

enum : int { FG_RC_FAILED = 99 };
enum : int { FG_CLOSED_ONLY = 1 };

using LoopArrays = KtpEdgeLoopArrays;

using FaceGroups = std::vector<std::vector<AX_ELEMENT*>>;

// Groups of faces joined by manifold edges: face i starts with label i, and
// an edge whose curve is not degenerate and whose two faces are both given
// gives the second face's label to the first one's. Groups follow label
// values upwards and list their faces in input order (a face given twice
// goes with its first entry). 99 on any failure.
int st_CollectFaceGroupConnectedManifoldEdge(int nFace, AX_ELEMENT** apzFace, FaceGroups* pvGroup)
{
    return KTP_STEP_GUARD("st_CollectFaceGroupConnectedManifoldEdge", [&] {
        std::vector<int> viLabel(static_cast<size_t>(nFace));
        std::map<AX_ELEMENT*, int> mIndex; // looked up, never walked
        for (int i = 0; i < nFace; ++i) {
            // For a face given again emplace keeps the first index, so {A, B, A} starts with the
            // labels {0, 1, 0}, and both entries of A stay equal through the merges.
            auto it = mIndex.emplace(apzFace[i], i).first;
            viLabel[static_cast<size_t>(i)] = it->second;
        }
        st_CollectedElementArray zEdge;
        if (ax_CollectAllEdgeInFaces(nFace, apzFace, &zEdge.n, &zEdge.ap) != 0)
            KTP_RAISE(FG_RC_FAILED, "ax_CollectAllEdgeInFaces");
        for (int k = 0; k < zEdge.n; ++k) {
            AX_ELEMENT* pzCurve = nullptr;
            int iDegen = 0;
            if (ax_GetEdgeCurve(zEdge.ap[k], &pzCurve) != 0)
                KTP_RAISE(FG_RC_FAILED, "ax_GetEdgeCurve");
            if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                KTP_RAISE(FG_RC_FAILED, "ax_GetCurveDegenFlag");
            if (iDegen == 1)
                continue;
            st_CollectedElementArray zFace;
            if (ax_GetEdgeAllFace(zEdge.ap[k], &zFace.n, &zFace.ap) != 0)
                KTP_RAISE(FG_RC_FAILED, "ax_GetEdgeAllFace");
            // An edge with one face has nothing to join, and one with three is not manifold: three
            // pages round a common spine stay three groups.
            if (zFace.n != 2)
                continue;
            auto it0 = mIndex.find(zFace.ap[0]), it1 = mIndex.find(zFace.ap[1]);
            if (it0 == mIndex.end() || it1 == mIndex.end())
                continue;
            const int iKeep = viLabel[static_cast<size_t>(it0->second)];
            const int iGone = viLabel[static_cast<size_t>(it1->second)];
            // The whole array is relabelled, not just the second face, so faces merged earlier
            // come along: once {0, 1, 2} has become {0, 1, 1}, keeping 0 over 1 gives {0, 0, 0}.
            if (iKeep != iGone)
                std::replace(viLabel.begin(), viLabel.end(), iGone, iKeep);
        }
        // The map sorts by the surviving label, which need not be the group's smallest: faces 0
        // and 2 merged under 2 give {2, 1, 2}, and the group of face 1 comes first.
        std::map<int, std::vector<AX_ELEMENT*>> mGroup;
        for (int i = 0; i < nFace; ++i)
            if (mIndex[apzFace[i]] == i)
                mGroup[viLabel[static_cast<size_t>(i)]].push_back(apzFace[i]);
        pvGroup->clear();
        for (auto& group : mGroup)
            pvGroup->push_back(std::move(group.second));
        return 0;
    });
}

} // namespace

int ax_ClassifyFacesIntoEdgeLoopsWithoutNoIntEdge(int nFace, AX_ELEMENT** apzFace, int* pnLoop, int** ppnLoopSize,
                                                  AX_ELEMENT**** ppapzLoopEdge)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (pnLoop == nullptr)
            KTP_RAISE(FG_RC_FAILED, "NULL pointer");
        *pnLoop = 0;
        if (ppnLoopSize != nullptr)
            *ppnLoopSize = nullptr;
        if (ppapzLoopEdge != nullptr)
            *ppapzLoopEdge = nullptr;
        if (nFace > 0 && apzFace == nullptr)
            KTP_RAISE(FG_RC_FAILED, "NULL pointer");
        for (int i = 0; i < nFace; ++i)
            if (apzFace[i] == nullptr)
                KTP_RAISE(FG_RC_FAILED, "NULL pointer");

        // Zero or fewer faces leave no groups and end in success without loops; the check also
        // keeps a negative count from the helper's conversion to size_t.
        FaceGroups vGroup;
        if (nFace > 0 && st_CollectFaceGroupConnectedManifoldEdge(nFace, apzFace, &vGroup) != 0)
            KTP_RAISE(FG_RC_FAILED, "st_CollectFaceGroupConnectedManifoldEdge");
        std::vector<int> vnSize;
        std::vector<AX_ELEMENT**> vpLoop;
        // The edge arrays taken from the groups, freed should a later group fail.
        struct Taken {
            // A reference, so the destructor frees whatever vpLoop still holds on leaving;
            // emptying vpLoop gives up ownership.
            std::vector<AX_ELEMENT**>& v;
            ~Taken()
            {
                for (AX_ELEMENT** p : v) {
                    void* pv = p;
                    ax_free(&pv);
                }
            }
        } zTaken{vpLoop};
        for (std::vector<AX_ELEMENT*>& vFace : vGroup) {
            st_CollectedElementArray zEdge;
            if (ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &zEdge.n, &zEdge.ap) != 0)
                KTP_RAISE(FG_RC_FAILED, "ax_CollectAllEdgeInFaces");
            std::vector<AX_ELEMENT*> vBoundary;
            if (st_RemoveNoIntEdgeFromArray(zEdge.n, zEdge.ap, std::set<AX_ELEMENT*>(vFace.begin(), vFace.end()),
                                            &vBoundary) != 0)
                KTP_RAISE(FG_RC_FAILED, "st_RemoveNoIntEdgeFromArray");
            LoopArrays zLoops;
            if (ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vBoundary.size()), vBoundary.data(), FG_CLOSED_ONLY,
                                              &zLoops.n, &zLoops.an, &zLoops.aap) != 0)
                KTP_RAISE(FG_RC_FAILED, "ax_ClassifyEdgesIntoEdgeLoops");
            for (int k = 0; k < zLoops.n; ++k) {
                vnSize.push_back(zLoops.an[k]);
                vpLoop.push_back(zLoops.aap[k]);
                // The array belongs to vpLoop from here on; without the null, zLoops would free it
                // too.
                zLoops.aap[k] = nullptr;
            }
        }

        const size_t nLoop = vnSize.size();
        // The edge arrays are of no use without their lengths, so with no sizes asked for only the
        // count goes out and zTaken frees the arrays.
        if (nLoop > 0 && ppnLoopSize != nullptr) {
            KutAutoPtr<int> anSize(nLoop);
            std::copy(vnSize.begin(), vnSize.end(), anSize.Get());
            if (ppapzLoopEdge != nullptr) {
                KutAutoPtr<AX_ELEMENT**> apLoop(nLoop);
                std::copy(vpLoop.begin(), vpLoop.end(), apLoop.Get());
                // The result holds the pointers now, so zTaken must no longer free them.
                vpLoop.clear();
                *ppapzLoopEdge = apLoop.Detach();
            }
            *ppnLoopSize = anSize.Detach();
        }
        *pnLoop = static_cast<int>(nLoop);
        return 0;
    });
}
