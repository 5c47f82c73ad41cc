/*
 * Builds faces on a trimmed surface from directed edges, either from free edges or by cutting an
 * existing face along edges lying in it. Both entry points prepare directed edges with one label
 * each and call the same worker. That worker gathers the edges into one combined face, divides it
 * by its loops, tidies the inner loops and, for free edges, fills inner boundaries. Edges and
 * labels are parallel lists throughout, so a step that drops or adds an edge must do the same to
 * its label. New faces are registered with the cleaner at the end to be kept.
 */
#include "vuq_topology/wireframe_faces/ax_MakeFacesEnclosedByEdges.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/wireframe_faces/ax_CollectDirectEdgesFromFace.h"
#include "vuq_topology/wireframe_faces/ax_UniteWireFrame.h"
#include "vuq_topology/wireframe_faces/st_AutoNewFaceCleaner.h"
#include "vuq_topology/wireframe_faces/st_MakeFacesEnclosedByEdges.h"
#include "vuq_topology/wireframe_faces/st_UniteWireFrame.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

using vuq::KtpDirectedEdge;

namespace {

const char* const s_acFile = "vuq_topology/ax_MakeFacesEnclosedByEdges";

// A pair of opposite uses of one edge under one label cancels; surplus
// uses of the majority direction stay.
void st_StripEdges(std::vector<int>& viLabel, std::vector<KtpDirectedEdge>& vEdge)
{
    KxuLogRethrow("st_StripEdges", s_acFile, __LINE__, [&] {
        using Key = std::pair<int, int32_t>;
        // Counting needs a full pass first, because whether a use stays depends on the totals for
        // its label and edge id. Opposite uses under different labels have different keys and do
        // not cancel.
        std::map<Key, std::pair<int, int>> zCounter;  // (+1 uses, -1 uses)
        const auto keyOf = [&](size_t i) { return Key(viLabel.at(i), KelCompareIdElementPtr::IdOf(vEdge[i].GetEdge())); };
        for (size_t i = 0; i < vEdge.size(); ++i) {
            auto& z = zCounter[keyOf(i)];
            (vEdge[i].IsReversed() ? z.second : z.first) += 1;
        }
        std::vector<int> viKept;
        std::vector<KtpDirectedEdge> vKept;
        for (size_t i = 0; i < vEdge.size(); ++i) {
            const auto itFound = zCounter.find(keyOf(i));
            if (itFound == zCounter.end())
                AX_RAISE("itFound != zCounter.end()");
            const int nSame = vEdge[i].IsReversed() ? itFound->second.second : itFound->second.first;
            const int nOpposite = vEdge[i].IsReversed() ? itFound->second.first : itFound->second.second;
            // Totals are compared, not single pairs: one forward and one reversed use both go,
            // while with two forward and one reversed both forward uses stay. The order of the
            // kept uses is unchanged.
            if (nSame > nOpposite) {
                viKept.push_back(viLabel[i]);
                vKept.push_back(vEdge[i]);
            }
        }
        viLabel.swap(viKept);
        vEdge.swap(vKept);
    });
}

// Drops the directions but keeps the positions, so that entry i of the united result can be
// matched with input edge i again.
std::vector<AX_ELEMENT*> st_GetRawEdgeVector(const std::vector<KtpDirectedEdge>& vEdge)
{
    return KxuLogRethrow("st_GetRawEdgeVector", s_acFile, __LINE__, [&] {
        std::vector<AX_ELEMENT*> v;
        for (const KtpDirectedEdge& e : vEdge)
            v.push_back(e.GetEdge());
        return v;
    });
}

// With bFreeEdge the edges are first united with each other and stripped, and holes are filled at
// the end. Without it they are used as given, apart from degenerate ones, and pvvPiece is not
// written.
int st_MakeFacesEnclosedByEdges(const double adTol[3], double dTol, AX_ELEMENT* pzTSur, AX_ELEMENT* pzCopyFrom,
                                bool bFreeEdge, const std::vector<KtpDirectedEdge>& vEdgeIn,
                                const std::vector<int>& viLabelIn, std::vector<AX_ELEMENT*>* pvFace,
                                std::vector<std::vector<KtpDirectedEdge>>* pvvPiece)
{
    return KXU_GUARD_RC("st_MakeFacesEnclosedByEdges", 99, [&] {
        // Their trimmed surface and edges stay: they are the caller's (the
        // given edges are free edges again once the faces on them go).
        AutoNewFaceCleaner zCleaner;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetTSurGeometryPtr");
        // A dTol below adTol[1], such as 0 when adTol[1] is 0.001, is replaced by the model
        // tolerance. dTol is a by-value parameter, so the caller's value does not change.
        if (dTol < adTol[1] && ax_GetModelTolerance(ax_GetModel(), 0, &dTol) != 0)
            AX_RAISE("ax_GetModelTolerance");
        if (viLabelIn.size() != vEdgeIn.size())
            AX_RAISE("viLabel.size() == vEdge.size()");

        std::vector<KtpDirectedEdge> vEdge;
        std::vector<int> viLabel;
        if (bFreeEdge) {
            std::vector<AX_ELEMENT*> vRaw = st_GetRawEdgeVector(vEdgeIn);
            KtpUniteResult vvUnited;
            if (ax_UniteWireFrame(adTol, dTol, static_cast<int>(vRaw.size()), vRaw.empty() ? nullptr : vRaw.data(),
                                  pzSurface, 1, &vvUnited) != 0)
                AX_RAISE("ax_UniteWireFrame");
            // Copied whole first, so that the loop below can overwrite the directions in place at
            // [i][k].
            if (pvvPiece != nullptr)
                *pvvPiece = vvUnited;
            for (size_t i = 0; i < vEdgeIn.size() && i < vvUnited.size(); ++i) {
                const int iSign = vEdgeIn[i].IsReversed() ? -1 : 1;
                for (size_t k = 0; k < vvUnited[i].size(); ++k) {
                    const KtpDirectedEdge& p = vvUnited[i][k];
                    // A piece's direction is relative to its input edge, so the two signs
                    // multiply: a reversed piece of an edge used in reverse gives -1 * -1 = 1 and
                    // runs forward.
                    const int iDir = (p.IsReversed() ? -1 : 1) * iSign;
                    vEdge.emplace_back(p.GetEdge(), iDir);
                    viLabel.push_back(viLabelIn[i]);
                    if (pvvPiece != nullptr)
                        (*pvvPiece)[i][k] = KtpDirectedEdge(p.GetEdge(), iDir);
                }
            }
            // Stripping compares directions, so it has to wait until each piece has its final one.
            // The list in pvvPiece is not stripped and still shows the pieces that cancel here.
            st_StripEdges(viLabel, vEdge);
        } else {
            // No stripping here: the face-dividing caller enters its cutting edges once each way
            // on purpose, and they would cancel. A degenerate edge is skipped together with its
            // label.
            for (size_t i = 0; i < vEdgeIn.size(); ++i) {
                int bDegen = 0;
                if (vuq::unite::st_IsDegenEdge(vEdgeIn[i].GetEdge(), &bDegen) != 0)
                    AX_RAISE("st_IsDegenEdge");
                if (bDegen != 0)
                    continue;
                vEdge.push_back(vEdgeIn[i]);
                viLabel.push_back(viLabelIn[i]);
            }
        }

        st_VertexMap zVertexMap;
        if (st_CollectVertexData(adTol, dTol, pzTSur, vEdge, zVertexMap) != 0)
            AX_RAISE("st_CollectVertexData");
        // The vertex data must be collected before it is sorted, and sorted before the face is
        // made from it.
        st_SortVertexData(adTol, dTol, pzSurface, zVertexMap);

        AX_ELEMENT* pzCombined = nullptr;
        if (st_MakeFaceWithEnclosedEdgeLoops(vEdge, zVertexMap, pzTSur, pzCopyFrom, &pzCombined) != 0)
            AX_RAISE("st_MakeFaceWithEnclosedEdgeLoops");
        st_CallocArray<AX_ELEMENT*> zDivided;
        if (ax_DivideFaceByLoops2(pzCombined, 0, 1, &zDivided.n, &zDivided.p) != 0)
            AX_RAISE("ax_DivideFaceByLoops2");
        // When division returns just the combined face itself, that face is the result and must
        // not be deleted. Otherwise the divided faces replace it.
        if (zDivided.n > 1 || (zDivided.n == 1 && zDivided.p[0] != pzCombined)) {
            if (ax_delfac(0, pzCombined) != 0)
                AX_RAISE("ax_delfac");
        }

        // Only what merging returns goes on, since one divided face may yield a list of faces.
        // Sliver inner loops are cleaned before the merge sees them.
        std::vector<AX_ELEMENT*> vResult;
        for (AX_ELEMENT* pzFace : zDivided) {
            if (st_CleanSliverInnerLoopInFace(pzFace) != 0)
                AX_RAISE("st_CleanSliverInnerLoopInFace");
            std::vector<AX_ELEMENT*> vMerged;
            if (st_MergeInnerLoopsInFace(pzFace, &vMerged) != 0)
                AX_RAISE("st_MergeInnerLoopsInFace");
            vResult.insert(vResult.end(), vMerged.begin(), vMerged.end());
        }
        // Filling works from the faces found so far and the stripped edges with their labels; its
        // own faces are appended only afterwards.
        if (bFreeEdge) {
            std::vector<AX_ELEMENT*> vFilled;
            if (st_FillInnerBoundaryLoop(adTol, dTol, pzTSur, pzCopyFrom, static_cast<int>(vResult.size()),
                                         vResult.data(), vEdge, viLabel, &vFilled) != 0)
                AX_RAISE("st_FillInnerBoundaryLoop");
            vResult.insert(vResult.end(), vFilled.begin(), vFilled.end());
        }
        // Runs even when pvFace is null, so the faces are kept although no list is returned.
        for (AX_ELEMENT* pzFace : vResult) {
            int32_t iId = 0;
            if (ax_getidx(pzFace, &iId) != 0)
                AX_RAISE("ax_getidx");
            zCleaner.Keep(iId);
        }
        // The swap replaces whatever the caller's vector held. It comes last, so a failure leaves
        // *pvFace as it was, though *pvvPiece may already be filled.
        if (pvFace != nullptr)
            pvFace->swap(vResult);
        return 0;
    });
}

} // namespace

// Passes no face to copy from and always takes the free-edge path; labels must match the edges one
// to one.
int ax_MakeFacesEnclosedByEdges(const double adTol[3], double dTol, AX_ELEMENT* pzTSur,
                                const std::vector<KtpDirectedEdge>& vEdge, const std::vector<int>& viLabel,
                                std::vector<AX_ELEMENT*>* pvFace, std::vector<std::vector<KtpDirectedEdge>>* pvvPiece)
{
    return KXU_GUARD_RC("ax_MakeFacesEnclosedByEdges", 99, [&] {
        if (st_MakeFacesEnclosedByEdges(adTol, dTol, pzTSur, nullptr, true, vEdge, viLabel, pvFace, pvvPiece) != 0)
            AX_RAISE("st_MakeFacesEnclosedByEdges");
        return 0;
    });
}

// Treats the face's own boundary as directed edges and adds each cutting edge in both directions,
// because it bounds a region on either side. A square cut by one diagonal gives 4 + 2 = 6 uses,
// three for each triangle.
int ax_DivideFaceByEdgesIncludedInFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int nEdge,
                                       AX_ELEMENT* const* apzEdge, std::vector<AX_ELEMENT*>* pvFace)
{
    static const char* const acName = "ax_DivideFaceByEdgesIncludedInFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzFace != 0 && (nEdge == 0 || apzEdge != 0));
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        std::vector<KtpDirectedEdge> vEdge;
        if (ax_CollectDirectEdgesFromFace(pzFace, &vEdge) != 0)
            AX_RAISE("ax_CollectDirectEdgesFromFace");
        // One common label makes the stripping depend on the edge and its direction alone.
        std::vector<int> viLabel(vEdge.size(), 0);
        // A seam (used once each way) drops out.
        st_StripEdges(viLabel, vEdge);
        for (int i = 0; i < nEdge; ++i)
            for (int iDir : {1, -1}) {
                const KtpDirectedEdge z(apzEdge[i], iDir);
                // Adds only a missing direction, so an edge listed twice, or one already in the
                // boundary, does not produce a duplicate use.
                if (std::find(vEdge.begin(), vEdge.end(), z) == vEdge.end())
                    vEdge.push_back(z);
            }
        // The added uses have no labels yet, and the worker raises when the two sizes differ.
        viLabel.assign(vEdge.size(), 0);
        const int iRc = st_MakeFacesEnclosedByEdges(adTol, dTol, pzTSur, pzFace, false, vEdge, viLabel, pvFace, nullptr);
        if (iRc != 0) {
            ax_ErrorClear(acName, iRc, "st_MakeFacesEnclosedByEdges", s_acFile, __LINE__);
            AX_RAISE("st_MakeFacesEnclosedByEdges");
        }
        return 0;
    });
}
