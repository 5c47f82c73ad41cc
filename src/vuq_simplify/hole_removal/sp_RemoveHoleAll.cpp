/*
 * Works out which faces go away with a general pocket hole, through hole, through slot or wire
 * cut. The getters differ only in the reader they pass to st_GetInfoGeneralHoleAttr, which obtains
 * the fully and the partly used faces. It looks for the places where the hole's boundary leaves
 * the partly used faces, projects a line across each gap, cuts those faces along it and adds the
 * side that shares more edge length with the hole. The cutting changes the model, so these getters
 * are more than queries. For a wire cut the split into full and partial faces is measured from
 * edge extents along the opening direction.
 */
#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"

#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralPocketHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralThroughHoleAttr.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"
#include "vuq_simplify/hole_removal/sp_GetGeneralThroughSlotRelatedFaces4Removal.h"
#include "vuq_simplify/hole_removal/sp_IsFaceRelated2Fillet.h"
#include "vuq_simplify/hole_removal/st_HoleRemovalGuards.h"

#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_topology/curve_projection/ax_ProjectCurveOntoFaces.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/volume_cut/retrim/ax_RetrimFaceByEdgeData.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

namespace {

// A face counts as partly used when its inner edges cover less than this
// share of its extent along the opening direction.
const double ST_PARTIAL_USE_RATIO = 0.9;

// Sets built here are the inputs of the set intersections below, which need both sides in the same
// order. An empty list passes the argument check of st_CollectAllEdgeInFaces, since a count of 0
// may come with a null array.
ST_EDGE_SET st_EdgesOf(const std::vector<AX_ELEMENT*>& vFace)
{
    ST_EDGE_SET set;
    qfarr::Must(st_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &set),
                "st_CollectAllEdgeInFaces");
    return set;
}

// The general-hole reader: the hole's faces and the faces of its partial-use
// attribute.
int st_ReadGeneralHole(int iType, AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, int* pnPartial,
                       AX_ELEMENT*** papzPartial)
{
    return sp_GetInforGeneralHoleAttr(pzAttr, iType, pnFace, papzFace, pnPartial, papzPartial, nullptr);
}

// This and the next three functions share one signature so that each can be passed as an
// ST_HOLE_FACE_READER. The attribute type is all that separates the first three, and the last
// parameter is unused in all four.
int st_ReadPocketHole(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, int* pnPartial,
                      AX_ELEMENT*** papzPartial, void*)
{
    return st_ReadGeneralHole(SP_ATTR_TYPE_GENERAL_POCKET_HOLE, pzAttr, pnFace, papzFace, pnPartial, papzPartial);
}

int st_ReadThroughHole(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, int* pnPartial,
                       AX_ELEMENT*** papzPartial, void*)
{
    return st_ReadGeneralHole(SP_ATTR_TYPE_GENERAL_THROUGH_HOLE, pzAttr, pnFace, papzFace, pnPartial, papzPartial);
}

int st_ReadThroughSlot(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, int* pnPartial,
                       AX_ELEMENT*** papzPartial, void*)
{
    return st_ReadGeneralHole(SP_ATTR_TYPE_GENERAL_THROUGH_SLOT, pzAttr, pnFace, papzFace, pnPartial, papzPartial);
}

int st_ReadWireCut(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, int* pnPartial,
                   AX_ELEMENT*** papzPartial, void*)
{
    return st_GetFacesInWireCutWithClassification(pzAttr, pnFace, papzFace, pnPartial, papzPartial);
}

// Measures how much of the hole's edge length borders one side of a cut. An edge whose length
// cannot be read adds nothing, because ax_AddEdgeLength then returns the sum unchanged.
double st_SumOfCommonLength(const ST_EDGE_SET& setHole, const std::vector<AX_ELEMENT*>& vSide)
{
    const ST_EDGE_SET setSide = st_EdgesOf(vSide);
    std::vector<AX_ELEMENT*> vCommon;
    std::set_intersection(setHole.begin(), setHole.end(), setSide.begin(), setSide.end(),
                          std::back_inserter(vCommon));
    double dSum = 0.0;
    for (AX_ELEMENT* pzEdge : vCommon)
        dSum = ax_AddEdgeLength(dSum, pzEdge);
    return dSum;
}

bool st_Contains(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* pz)
{
    return std::find(v.begin(), v.end(), pz) != v.end();
}

} // namespace

// Adds to the set without clearing it, so several calls can build up one set. Edges whose curve
// has the degeneration flag 1 are left out and therefore do not count as shared edges or as marks
// on a loop. If a read fails part way, the edges inserted until then stay in the set.
int st_CollectAllEdgeInFaces(int nFace, AX_ELEMENT* const* apzFace, ST_EDGE_SET* psetEdge)
{
    return sprh::Guard("st_CollectAllEdgeInFaces", [&] {
        AX_CHECK(psetEdge != nullptr);
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        const std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_CollectAllEdgeInFaces(nFace, apzFace, pn, papz);
        });
        for (AX_ELEMENT* pzEdge : vEdge) {
            AX_ELEMENT* pzCurve = nullptr;
            qfarr::Must(ax_GetEdgeCurve(pzEdge, &pzCurve), "ax_GetEdgeCurve");
            int iDegen = 0;
            qfarr::Must(ax_GetCurveDegenFlag(pzCurve, &iDegen), "ax_GetCurveDegenFlag");
            if (iDegen != 1)
                psetEdge->insert(pzEdge);
        }
        return 0;
    });
}

// Finds the gaps in a boundary loop between stretches that lie on partly used faces. Loop curves
// whose edge is in setPartialEdge are marked, neighbouring marked curves form runs, and the end of
// each run is paired with the start of the next one. The answer is 0 with *pbExist false when
// there is nothing to separate, and -1 when a run has no end or its partial face is not found.
int st_GetSeparatingVtxPairInLoop(int nEdge, AX_ELEMENT* const* apzEdge, const ST_EDGE_SET& setPartialEdge,
                                  int nPartial, AX_ELEMENT* const* apzPartial, bool* pbExist,
                                  std::list<ST_SEPARATING_VTX_PAIR>* plstPair)
{
    static const char* const acName = "st_GetSeparatingVtxPairInLoop";
    return sprh::Guard(acName, [&] {
        if (pbExist == nullptr)
            throw KxuRuntimeError("pbExist", sprh::ST_FILE, __LINE__);
        *pbExist = false;
        AX_CHECK(plstPair != nullptr);
        AX_CHECK(nEdge > 0 && apzEdge != nullptr);
        AX_CHECK(nPartial >= 0 && (nPartial == 0 || apzPartial != nullptr));
        const std::vector<AX_ELEMENT*> vPartial(apzPartial, apzPartial + nPartial);
        // The caller gives a plain list of edges, while the run search needs curves in loop order.
        // The temporary loop supplies them and is held until the lambda ends, because the vertex
        // pairs are still read through its curves further down.
        KelAutoTempElement zLoop;
        qfarr::Must(ax_CreateTemporaryLoop(nEdge, const_cast<AX_ELEMENT**>(apzEdge), zLoop.GetAddress(), nullptr),
                    "ax_CreateTemporaryLoop");
        AX_CHECK(zLoop.Get() != nullptr);
        const std::vector<AX_ELEMENT*> vUvc = st_Collect("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetLoopAllUVc(zLoop.Get(), pn, papz);
        });
        const int n = static_cast<int>(vUvc.size());
        std::vector<bool> vMarked(vUvc.size(), false);
        int nMarked = 0;
        for (int i = 0; i < n; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            qfarr::Must(ax_GetUvcEdge(vUvc[static_cast<size_t>(i)], &pzEdge), "ax_GetUvcEdge");
            vMarked[static_cast<size_t>(i)] = setPartialEdge.count(pzEdge) != 0;
            nMarked += vMarked[static_cast<size_t>(i)] ? 1 : 0;
        }
        // The loop touches no partly used face. *pbExist stays false, and the caller goes on to
        // its next loop.
        if (nMarked == 0)
            return 0;
        // With every curve marked there is no gap to close, and the search below would find no
        // start, since each curve has a marked predecessor. The case is logged and answered as
        // nothing to separate.
        if (nMarked == n) {
            sprh::Tolerate(acName, 0, "full loop is attached to cap-faces");
            return 0;
        }
        // Wraps an index at both ends of the loop. The extra + n is needed because the C++
        // remainder of a negative number is not positive: with n = 6, index -1 gives -1, then 5,
        // the last curve.
        const auto Marked = [&](int i) { return static_cast<bool>(vMarked[static_cast<size_t>(((i % n) + n) % n)]); };
        // Runs of marked curves: [start, end] around the loop.
        std::vector<std::pair<int, int>> vRun;
        for (int s = 0; s < n; ++s) {
            // A run starts at a marked curve with an unmarked one before it. Marked and unmarked
            // curves both exist at this point, so at least one start is found.
            if (!Marked(s) || Marked(s - 1))
                continue;
            int e = -1;
            // Walks from the start until the next curve is unmarked, passing the end of the list
            // if it has to. With n = 6 and curves 5 and 0 marked, s = 5 continues to j = 6, whose
            // successor is unmarked, and e becomes 6 % 6 = 0. The run is [5, 0], so the end index
            // can be smaller than the start.
            for (int k = 0; k < n; ++k) {
                const int j = s + k;
                if (k > 0 && Marked(j) && !Marked(j - 1))
                    break; // the next run starts
                if (Marked(j) && !Marked(j + 1)) {
                    e = j % n;
                    break;
                }
            }
            if (e < 0)
                return -1;
            vRun.emplace_back(s, e);
        }
        // Pairs are gathered here and moved to the caller's list only when all are complete. A
        // failure half way therefore leaves that list, with the pairs of earlier loops, as it was.
        std::list<ST_SEPARATING_VTX_PAIR> lstNew;
        for (size_t r = 0; r < vRun.size(); ++r) {
            // The previous run, taken round the loop. Runs [1, 2] and [4, 4] give one pair from
            // curve 4 to curve 1 and another from curve 2 to curve 4. A single run is paired with
            // itself, (0 + 1 - 1) % 1 = 0, so the line closes the gap from its end round to its
            // own start.
            const size_t p = (r + vRun.size() - 1) % vRun.size();
            AX_ELEMENT* pzLast = vUvc[static_cast<size_t>(vRun[p].second)];
            AX_ELEMENT* pzFirst = vUvc[static_cast<size_t>(vRun[r].first)];
            ST_SEPARATING_VTX_PAIR zPair;
            AX_ELEMENT* pzLastEdge = nullptr;
            // Vertex 1 comes from the last curve of the previous run and vertex 2 from the first
            // curve of this run, so the pair belongs to the unmarked stretch between them. The
            // edge is fetched as well, because the partial face is looked up through it.
            qfarr::Must(ax_GetUvcInfoInLoop(pzLast, nullptr, &pzLastEdge, nullptr, &zPair.pzVertex1, nullptr, nullptr),
                        "ax_GetUvcInfoInLoop");
            qfarr::Must(ax_GetUvcInfoInLoop(pzFirst, nullptr, nullptr, &zPair.pzVertex2, nullptr, nullptr, nullptr),
                        "ax_GetUvcInfoInLoop");
            const std::vector<AX_ELEMENT*> vEdgeUvc = st_Collect("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetEdgeAllUvc(pzLastEdge, pn, papz);
            });
            // The last edge is marked, so it is also an edge of a partly used face. Going through
            // the edge's other uses finds that face, on which the projection of the separating
            // line will start. The temporary loop's own curve is skipped.
            for (AX_ELEMENT* pzUvc : vEdgeUvc) {
                if (pzUvc == pzLast)
                    continue;
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzFace) != 0) {
                    // A use whose face cannot be read is simply not the one wanted, so its error
                    // is cleared and the search goes on.
                    erClear();
                    continue;
                }
                if (pzFace != nullptr && st_Contains(vPartial, pzFace)) {
                    zPair.pzFace = pzFace;
                    break;
                }
            }
            if (zPair.pzFace == nullptr)
                return -1;
            lstNew.push_back(zPair);
        }
        plstPair->splice(plstPair->end(), lstNew);
        *pbExist = true;
        return 0;
    });
}

// Decides whether a new edge lies on an existing one: both must have the same two vertices, in
// either direction, and curves that agree within dTol once the new one is projected onto the
// face's surface. It is not a pure test, since on a match the new edge's geometry is replaced by
// the projected curve.
int st_CheckEdgesIdentical(const double adTol[3], double dTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzExisting,
                           AX_ELEMENT* pzNew, bool* pbIdentical)
{
    static const char* const acName = "st_CheckEdgesIdentical";
    return sprh::Guard(acName, [&] {
        if (pbIdentical == nullptr)
            throw KxuRuntimeError("pbIdentical", sprh::ST_FILE, __LINE__);
        *pbIdentical = false;
        AX_CHECK(adTol != nullptr);
        AX_ELEMENT *pzA0 = nullptr, *pzA1 = nullptr, *pzB0 = nullptr, *pzB1 = nullptr;
        qfarr::Must(ax_GetEdgeVertices(pzExisting, &pzA0, &pzA1), "ax_GetEdgeVertices");
        qfarr::Must(ax_GetEdgeVertices(pzNew, &pzB0, &pzB1), "ax_GetEdgeVertices");
        // The vertices have to be the same elements; two separate vertices at one position do not
        // match. Deciding this first spares the projection for edges that cannot be identical.
        if (!((pzA0 == pzB0 && pzA1 == pzB1) || (pzA0 == pzB1 && pzA1 == pzB0)))
            return 0;
        NW_CURVE *pzExistingCurve = nullptr, *pzNewCurve = nullptr;
        qfarr::Must(ax_GetEdgeGeometryPtr(pzExisting, &pzExistingCurve), "ax_GetEdgeGeometryPtr");
        qfarr::Must(ax_GetEdgeGeometryPtr(pzNew, &pzNewCurve), "ax_GetEdgeGeometryPtr");
        NF_SURFACE* pzSurface = nullptr;
        qfarr::Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
        AX_CHECK(pzExistingCurve != nullptr && pzNewCurve != nullptr && pzSurface != nullptr);
        grh::CurveHolder zProjected;
        // A failed projection does not end the comparison. Whatever the holder received is dropped
        // and a copy of the new curve takes its place, so the curves are then compared as they
        // are.
        if (const int iRc = gm_ProjectCrvOntoSrf(adTol, pzNewCurve, pzSurface, nullptr, &zProjected.p);
            iRc != 0 || zProjected.p == nullptr) {
            sprh::Tolerate(acName, iRc, "gm_ProjectCrvOntoSrf");
            zProjected.Reset();
            qfarr::Must(nwCpyNbs(pzNewCurve, &zProjected.p), "nwCpyNbs");
        }
        int bDuplicate = 0;
        // A comparison that fails counts as not identical and is only logged.
        if (const int iRc = gm_CheckDuplicateNbs2(adTol, dTol, pzExistingCurve, zProjected.p, &bDuplicate);
            iRc != 0) {
            sprh::Tolerate(acName, iRc, "gm_CheckDuplicateNbs2");
            bDuplicate = 0;
        }
        if (bDuplicate != 0) {
            // A failed replacement is logged too, but the edges have already been found identical
            // and the answer stays true.
            if (const int iRc = ax_ReplaceEdgeGeometry(pzNew, zProjected.p); iRc != 0)
                sprh::Tolerate(acName, iRc, "ax_ReplaceEdgeGeometry");
            *pbIdentical = true;
        }
        return 0;
    });
}

// Takes a face out of a partial-use attribute once it no longer borders the hole that owns the
// attribute. It is run on the pieces from both sides of a cut, so a piece that has lost contact
// with the hole does not go on being listed as partly used by it.
int st_MaintainPartiallyUseAttr(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_MaintainPartiallyUseAttr";
    return sprh::Guard(acName, [&] {
        const std::vector<AX_ELEMENT*> vPartialAttr = st_Collect("ax_GetElmRelatedAttribute", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetElmRelatedAttribute(pzFace, SP_ATTR_TYPE_GENERAL_PARTIAL_USE, pn, papz);
        });
        for (AX_ELEMENT* pzPartial : vPartialAttr) {
            // Looks for the owner first among through holes, then among pocket holes. The first
            // type with an owner settles the matter and ends the loop; an attribute with no owner
            // of either type is left as it is.
            for (const int iType : {int(SP_ATTR_TYPE_GENERAL_THROUGH_HOLE), int(SP_ATTR_TYPE_GENERAL_POCKET_HOLE)}) {
                const std::vector<AX_ELEMENT*> vHole = st_Collect("ax_GetElmRelatedAttribute", [&](int* pn, AX_ELEMENT*** papz) {
                    return ax_GetElmRelatedAttribute(pzPartial, iType, pn, papz);
                });
                if (vHole.empty())
                    continue;
                // With several owners there is no single hole to measure the face against, so the
                // attribute is not judged.
                if (vHole.size() > 1)
                    AX_RAISE("Shared partial-use attr");
                int nHoleFace = 0;
                AX_ELEMENT** apzHoleFace = nullptr;
                const int iRc = sp_GetInforGeneralHoleAttr(vHole.front(), iType, &nHoleFace, &apzHoleFace, nullptr,
                                                           nullptr, nullptr);
                // st_Take also runs after a failed read, with a count of 0, and before Must can
                // throw. The array is then dealt with on both paths; with the two lines swapped, a
                // failure would leave it behind.
                const std::vector<AX_ELEMENT*> vHoleFace = st_Take(iRc == 0 ? nHoleFace : 0, apzHoleFace);
                qfarr::Must(iRc, "sp_GetInforGeneralHoleAttr");
                const ST_EDGE_SET setHole = st_EdgesOf(vHoleFace);
                const ST_EDGE_SET setFace = st_EdgesOf({pzFace});
                std::vector<AX_ELEMENT*> vCommon;
                std::set_intersection(setHole.begin(), setHole.end(), setFace.begin(), setFace.end(),
                                      std::back_inserter(vCommon));
                // No edge in common means that the face has lost contact with the hole. Degenerate
                // edges are missing from both sets, so contact through such an edge alone does not
                // keep the attribute.
                if (vCommon.empty()) {
                    if (const int iSep = ax_SeparateAttribute(pzFace, pzPartial, nullptr); iSep != 0)
                        sprh::Tolerate(acName, iSep, "ax_SeparateAttribute");
                }
                break;
            }
        }
        return 0;
    });
}

// Hands out the hole's own faces plus, for partly used faces, the pieces on the hole's side. The
// answer is -1 when there are partly used faces but no place to cut them. papzFace may be null to
// get only the count, though the faces are cut all the same.
int st_GetInfoGeneralHoleAttr(AX_ELEMENT* pzAttr, ST_HOLE_FACE_READER pfReader, int* piNumFace,
                              AX_ELEMENT*** papzFace)
{
    static const char* const acName = "st_GetInfoGeneralHoleAttr";
    return sprh::Guard(acName, [&] {
        if (piNumFace == nullptr)
            throw KxuRuntimeError("piNumFace", sprh::ST_FILE, __LINE__);
        *piNumFace = 0;
        if (papzFace != nullptr)
            *papzFace = nullptr;
        AX_CHECK(pfReader != nullptr);
        _AX_BODY* pzBody = nullptr;
        qfarr::Must(ax_GetElementBody(pzAttr, &pzBody), "ax_GetElementBody");
        // The tolerance functions called next take no body argument, so the body that owns the
        // attribute is set up as the current one before them.
        vuq::KacRollbackCurrentBody zCurrent(pzBody);
        double adTol[3] = {0, 0, 0};
        ax_GetTol(adTol);
        double dTol0 = 0.0, dTol6 = 0.0;
        ax_GetTolByIndex(0, &dTol0);
        ax_GetTolByIndex(6, &dTol6);
        // New edges are compared with the larger of the two tolerances: 0.01 for index 0 and 0.05
        // for index 6 give 0.05.
        const double dEdgeTol = dTol6 > dTol0 ? dTol6 : dTol0;

        int nFace = 0, nPartial = 0;
        AX_ELEMENT **apzFace = nullptr, **apzPartial = nullptr;
        pfReader(pzAttr, &nFace, &apzFace, &nPartial, &apzPartial, nullptr);
        const std::vector<AX_ELEMENT*> vHoleFace = st_Take(nFace, apzFace);
        const std::vector<AX_ELEMENT*> vPartial = st_Take(nPartial, apzPartial);
        // Without partly used faces this list is already the whole answer and nothing is cut.
        std::vector<AX_ELEMENT*> vResult = vHoleFace;
        if (!vPartial.empty()) {
            // The boundary loops show where the set of hole faces meets its surroundings. Edges
            // shared with partly used faces lie on them, which is why the gaps are searched there.
            // One list collects the pairs of all the loops.
            const std::vector<std::vector<AX_ELEMENT*>> vvLoop = qfarr::BoundaryLoops(vHoleFace);
            const ST_EDGE_SET setPartialEdge = st_EdgesOf(vPartial);
            std::list<ST_SEPARATING_VTX_PAIR> lstPair;
            bool bAny = false;
            for (const std::vector<AX_ELEMENT*>& vLoop : vvLoop) {
                if (vLoop.empty())
                    continue;
                bool bExist = false;
                const int iRc = st_GetSeparatingVtxPairInLoop(static_cast<int>(vLoop.size()), vLoop.data(),
                                                              setPartialEdge, static_cast<int>(vPartial.size()),
                                                              vPartial.data(), &bExist, &lstPair);
                // This code is passed on as a plain answer, while other non-zero codes raise
                // through Must. No face has been cut by then.
                if (iRc == -1)
                    return -1;
                qfarr::Must(iRc, "st_GetSeparatingVtxPairInLoop");
                bAny = bAny || bExist;
            }
            if (!bAny)
                return -1;

            // Gathers the cutting edges for each partly used face. The faces are cut only after
            // all pairs have been projected, because a cut replaces a face by pieces while later
            // pairs still refer to the face they were found on. It also lets a face crossed by
            // several lines be cut in one step.
            std::map<AX_ELEMENT*, std::vector<vuq::KtpDirectedEdge>> mapSeparating;
            for (const ST_SEPARATING_VTX_PAIR& zPair : lstPair) {
                double adP1[3] = {0, 0, 0}, adP2[3] = {0, 0, 0};
                qfarr::Must(ax_GetVertexGeometry(zPair.pzVertex1, adP1), "ax_GetVertexGeometry");
                qfarr::Must(ax_GetVertexGeometry(zPair.pzVertex2, adP2), "ax_GetVertexGeometry");
                grh::CurveHolder zLine;
                qfarr::Must(gm_CreateLineNbc(adP1, adP2, &zLine.p), "gm_CreateLineNbc");
                int nNew = 0;
                AX_ELEMENT **apzNew = nullptr, **apzNewFace = nullptr;
                // The straight line between the two vertices need not lie on the faces, so it is
                // projected along the shell, starting from the pair's partial face. The result may
                // cross several faces: it comes as edges with a parallel array that gives the face
                // of each edge at the same index.
                const int iRc = ax_ProjectCurveOntoFacesAlongShell(adTol, zLine.p, zPair.pzFace, 1, nullptr, &nNew,
                                                                   &apzNew, &apzNewFace);
                const std::vector<AX_ELEMENT*> vNew = st_Take(iRc == 0 ? nNew : 0, apzNew);
                const std::vector<AX_ELEMENT*> vNewFace = st_Take(iRc == 0 ? nNew : 0, apzNewFace);
                qfarr::Must(iRc, "ax_ProjectCurveOntoFacesAlongShell");
                for (size_t k = 0; k < vNew.size(); ++k) {
                    AX_ELEMENT* pzNew = vNew[k];
                    AX_ELEMENT* pzNewFace = k < vNewFace.size() ? vNewFace[k] : nullptr;
                    if (pzNew == nullptr)
                        continue;
                    // The edge landed on a partly used face and cuts that face directly.
                    if (st_Contains(vPartial, pzNewFace)) {
                        mapSeparating[pzNewFace].emplace_back(pzNew, 1);
                        continue;
                    }
                    // The edge landed on some other face. It can still matter if it runs along a
                    // border between that face and a partly used one, so it is compared with their
                    // common edges and credited to the first partial face where it matches.
                    AX_ELEMENT* pzTarget = nullptr;
                    for (AX_ELEMENT* pzPartial : vPartial) {
                        if (pzNewFace == nullptr)
                            break;
                        int nCommon = 0;
                        AX_ELEMENT** apzCommon = nullptr;
                        const int iCommon = ax_GetFaceFaceCommonEdges(pzPartial, pzNewFace, &nCommon, &apzCommon);
                        const std::vector<AX_ELEMENT*> vCommon = st_Take(iCommon == 0 ? nCommon : 0, apzCommon);
                        qfarr::Must(iCommon, "ax_GetFaceFaceCommonEdges");
                        for (AX_ELEMENT* pzCommon : vCommon) {
                            bool bIdentical = false;
                            if (st_CheckEdgesIdentical(adTol, dEdgeTol, pzPartial, pzCommon, pzNew, &bIdentical) !=
                                0) {
                                sprh::Tolerate(acName, 0, "st_CheckEdgesIdentical");
                                bIdentical = false;
                            }
                            if (bIdentical) {
                                pzTarget = pzPartial;
                                break;
                            }
                        }
                        if (pzTarget != nullptr)
                            break;
                    }
                    if (pzTarget != nullptr) {
                        mapSeparating[pzTarget].emplace_back(pzNew, 1);
                    } else {
                        // An edge that belongs to no partial face would cut nothing and would stay
                        // in the body as a leftover, so it is deleted.
                        AX_ELEMENT* pzDelete = pzNew;
                        qfarr::Must(ax_deledg(&pzDelete), "ax_deledg");
                    }
                }
            }

            std::vector<AX_ELEMENT*> vSide0, vSide1;
            for (AX_ELEMENT* pzPartial : vPartial) {
                // A partial face without a cutting edge is left whole and does not enter the
                // result.
                const auto it = mapSeparating.find(pzPartial);
                if (it == mapSeparating.end())
                    continue;
                AX_ELEMENT* pzCut = pzPartial;
                std::vector<AX_ELEMENT*> vFirst, vSecond;
                // The pieces of all cut faces are pooled by side, and below one pool is chosen as
                // a whole. This relies on the first pieces of the different faces lying on the
                // same side of the cut.
                qfarr::Must(ax_SeparateFaceByEdgeData(&pzCut, it->second, true, false, false, &vFirst, &vSecond),
                            "ax_SeparateFaceByEdgeData");
                vSide0.insert(vSide0.end(), vFirst.begin(), vFirst.end());
                vSide1.insert(vSide1.end(), vSecond.begin(), vSecond.end());
            }
            for (const std::vector<AX_ELEMENT*>* pvSide : {&vSide0, &vSide1})
                for (AX_ELEMENT* pzFace : *pvSide)
                    if (st_MaintainPartiallyUseAttr(pzFace) != 0)
                        sprh::Tolerate(acName, 0, "st_MaintainPartiallyUseAttr");
            const ST_EDGE_SET setHole = st_EdgesOf(vHoleFace);
            // The hole's side is the pool that shares more edge length with the hole faces. Sums
            // of 3.0 and 12.0 choose side 1; equal sums, including two zeros, choose side 0. The
            // hole's edges are collected again at this point because the cuts may have changed
            // them.
            const double dSum0 = vSide0.empty() ? 0.0 : st_SumOfCommonLength(setHole, vSide0);
            const double dSum1 = vSide1.empty() ? 0.0 : st_SumOfCommonLength(setHole, vSide1);
            const std::vector<AX_ELEMENT*>& vChosen = dSum1 > dSum0 ? vSide1 : vSide0;
            vResult.insert(vResult.end(), vChosen.begin(), vChosen.end());
        }
        // The array is made before either output is written, so if making it fails the caller
        // still sees a count of 0 and a null array.
        AX_ELEMENT** apzOut = papzFace != nullptr ? qfarr::HandOut(vResult) : nullptr;
        *piNumFace = static_cast<int>(vResult.size());
        if (papzFace != nullptr)
            *papzFace = apzOut;
        return 0;
    });
}

int sp_GetGeneralPocketHoleRelatedFaces4Removal(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace)
{
    return st_GetInfoGeneralHoleAttr(pzHole, st_ReadPocketHole, pnFace, papzFace);
}

int sp_GetGeneralThroughHoleRelatedFaces4Removal(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace)
{
    return st_GetInfoGeneralHoleAttr(pzHole, st_ReadThroughHole, pnFace, papzFace);
}

int sp_GetGeneralThroughSlotRelatedFaces4Removal(AX_ELEMENT* pzSlot, int* pnFace, AX_ELEMENT*** papzFace)
{
    return st_GetInfoGeneralHoleAttr(pzSlot, st_ReadThroughSlot, pnFace, papzFace);
}

int st_GetWireCutFaces4Removal(AX_ELEMENT* pzWireCut, int* pnFace, AX_ELEMENT*** papzFace)
{
    return st_GetInfoGeneralHoleAttr(pzWireCut, st_ReadWireCut, pnFace, papzFace);
}

// Tells whether the cut uses only part of a face. Each edge counts with its extent along adDir,
// and the face is partly used when its inner edges make up less than 0.9 of the total. Take a
// rectangular wall 10 deep: its two side edges count 10 each, the edges across the direction 0.
// With both sides inner the share is 20 / 20 and the wall is fully used; with one it is 10 / 20
// and the use is partial. A failure answers false, the same as full use.
bool st_IsFace4PartialUse(AX_ELEMENT* pzFace, const double* adDir, const ST_EDGE_SET& setInnerEdge,
                          double* pdRatio)
{
    static const char* const acName = "st_IsFace4PartialUse";
    return KxuLogReturn(acName, false, sprh::ST_FILE, __LINE__, [&] {
        if (pdRatio != nullptr)
            *pdRatio = 0.0;
        double adTol[3] = {0, 0, 0};
        qfarr::Must(ax_GetTol(adTol), "ax_GetTol");
        const double t = adTol[1];
        double dTotal = 0.0, dShared = 0.0;
        const std::vector<AX_ELEMENT*> vLoop = st_Collect("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetFaceAllLoop(pzFace, pn, papz);
        });
        for (AX_ELEMENT* pzLoop : vLoop) {
            const std::vector<AX_ELEMENT*> vUvc = st_Collect("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetLoopAllUVc(pzLoop, pn, papz);
            });
            for (AX_ELEMENT* pzUvc : vUvc) {
                AX_ELEMENT* pzEdge = nullptr;
                qfarr::Must(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
                NW_CURVE* pzCurve = nullptr;
                qfarr::Must(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
                int nParam = 0;
                double* adParam = nullptr;
                const int iRc = gm_SamplePointsOnCurve(t, pzCurve, 1, &nParam, &adParam);
                std::vector<double> vParam;
                if (iRc == 0 && adParam != nullptr && nParam > 0)
                    vParam.assign(adParam, adParam + nParam);
                // The parameters have been copied, so the array is released before the return code
                // is checked and a failed sampling does not leave it behind.
                void* pv = adParam;
                ax_free(&pv);
                qfarr::Must(iRc, "gm_SamplePointsOnCurve");
                if (vParam.empty())
                    continue;
                double dMin = 0.0, dMax = 0.0;
                for (size_t i = 0; i < vParam.size(); ++i) {
                    double adPoint[3] = {0, 0, 0};
                    qfarr::Must(ax_gtptvc(adTol, 0, vParam[i], pzCurve, adPoint, nullptr, nullptr), "ax_gtptvc");
                    // Only differences of these values are used, so the position of the model does
                    // not matter, and the length of adDir cancels out of the share. With a null
                    // direction all extents are 0 and the face counts as fully used.
                    const double d =
                        adDir != nullptr ? adPoint[0] * adDir[0] + adPoint[1] * adDir[1] + adPoint[2] * adDir[2] : 0.0;
                    dMin = i == 0 ? d : std::min(dMin, d);
                    dMax = i == 0 ? d : std::max(dMax, d);
                }
                // The extent is added once per loop curve, so an edge that the face uses twice
                // counts twice, in the total and, if it is inner, in the shared part too.
                dTotal += dMax - dMin;
                if (setInnerEdge.count(pzEdge) != 0)
                    dShared += dMax - dMin;
            }
        }
        // A total below the tolerance gives the ratio 0 instead of a division by almost nothing.
        // The answer below multiplies instead of dividing, so a total of exactly 0 compares 0 < 0
        // and means full use although the reported ratio is 0.
        if (pdRatio != nullptr)
            *pdRatio = dTotal < t ? 0.0 : dShared / dTotal;
        return dShared < ST_PARTIAL_USE_RATIO * dTotal;
    });
}

// Sorts the faces of a wire cut into fully and partly used ones. Each face goes into exactly one
// list and keeps its relative order. Both counts are required, while either array may be null. A
// cut without faces is logged and answers -1.
int st_GetFacesInWireCutWithClassification(AX_ELEMENT* pzWireCut, int* pnFull, AX_ELEMENT*** papzFull,
                                           int* pnPartial, AX_ELEMENT*** papzPartial)
{
    static const char* const acName = "st_GetFacesInWireCutWithClassification";
    return sprh::Guard(acName, [&] {
        AX_CHECK(pnFull != nullptr && pnPartial != nullptr);
        *pnFull = *pnPartial = 0;
        if (papzFull != nullptr)
            *papzFull = nullptr;
        if (papzPartial != nullptr)
            *papzPartial = nullptr;
        const std::vector<AX_ELEMENT*> vFace = st_Collect("qf_GetWireCutData", [&](int* pn, AX_ELEMENT*** papz) {
            return qf_GetWireCutData(pzWireCut, pn, papz);
        });
        if (vFace.empty()) {
            sprh::Tolerate(acName, -1, "No face in the attribute");
            return -1;
        }
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        int* anUse = nullptr;
        const int iRc = ax_CollectAllEdgeInFacesWithCounter(static_cast<int>(vFace.size()), vFace.data(), &nEdge,
                                                            &apzEdge, &anUse);
        const std::vector<AX_ELEMENT*> vEdge = st_Take(iRc == 0 ? nEdge : 0, apzEdge);
        std::vector<int> vUse;
        if (iRc == 0 && anUse != nullptr && nEdge > 0)
            vUse.assign(anUse, anUse + nEdge);
        void* pv = anUse;
        ax_free(&pv);
        qfarr::Must(iRc, "ax_CollectAllEdgeInFacesWithCounter");
        ST_EDGE_SET setInner;
        // An edge used more than once among the cut's own faces is an inner edge, lying between
        // two walls. An edge used once borders something outside the cut and does not speak for
        // full use.
        for (size_t i = 0; i < vEdge.size() && i < vUse.size(); ++i)
            if (vUse[i] > 1)
                setInner.insert(vEdge[i]);
        double adDir[3] = {0, 0, 0};
        // The direction is read from the first face and applied to all of them, so the cut is
        // taken to have one opening direction.
        qfarr::Must(qf_GetFaceRelatedOpeningDir(vFace.front(), adDir), "qf_GetFaceRelatedOpeningDir");
        std::vector<double> vRatio(vFace.size(), 0.0);
        std::vector<bool> vFull(vFace.size(), false);
        bool bAnyFull = false;
        for (size_t i = 0; i < vFace.size(); ++i) {
            // Faces of a recognised fillet count as fully used without being measured, and their
            // ratio stays 0. That does no harm below, since the ratios are consulted only when no
            // face is full.
            if (sp_IsFaceRelated2Fillet(vFace[i], nullptr))
                vFull[i] = true;
            else
                vFull[i] = !st_IsFace4PartialUse(vFace[i], adDir, setInner, &vRatio[i]);
            bAnyFull = bAnyFull || vFull[i];
        }
        // When no face reaches the fixed share, the best one sets the scale. Ratios of 0.5, 0.48
        // and 0.2 give a limit of 0.45, so the first two become full and the third stays partial.
        // If all ratios are 0, none exceeds the limit and all faces stay partial.
        if (!bAnyFull) {
            const double dMax = *std::max_element(vRatio.begin(), vRatio.end());
            for (size_t i = 0; i < vFace.size(); ++i)
                vFull[i] = vRatio[i] > ST_PARTIAL_USE_RATIO * dMax;
        }
        std::vector<AX_ELEMENT*> vOutFull, vOutPartial;
        for (size_t i = 0; i < vFace.size(); ++i)
            (vFull[i] ? vOutFull : vOutPartial).push_back(vFace[i]);
        AX_ELEMENT** apzFull = papzFull != nullptr ? qfarr::HandOut(vOutFull) : nullptr;
        AX_ELEMENT** apzPartial = nullptr;
        if (papzPartial != nullptr) {
            try {
                apzPartial = qfarr::HandOut(vOutPartial);
            } catch (...) {
                // The first array has not reached the caller yet, so it is released here before
                // the error goes on. The counts and arrays are written only once both lists exist,
                // and a failure therefore leaves them at 0 and null.
                st_Take(0, apzFull);
                throw;
            }
        }
        *pnFull = static_cast<int>(vOutFull.size());
        *pnPartial = static_cast<int>(vOutPartial.size());
        if (papzFull != nullptr)
            *papzFull = apzFull;
        if (papzPartial != nullptr)
            *papzPartial = apzPartial;
        return 0;
    });
}

// Adds one edge to a running length. Errors are pushed on the error stack and the old sum comes
// back, so one unreadable edge does not spoil the total. A null curve with a return code of 0 is
// logged with code 1, because 0 would read as success.
double ax_AddEdgeLength(double dSum, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_AddEdgeLength";
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr) {
        ax_ErrorPush(acName, iRc != 0 ? iRc : 1, "ax_GetEdgeCurve", __FILE__, __LINE__);
        return dSum;
    }
    double dLength = 0.0;
    if (const int iRc = ax_clcvln(pzCurve, &dLength); iRc != 0) {
        ax_ErrorPush(acName, iRc, "ax_clcvln", __FILE__, __LINE__);
        return dSum;
    }
    return dSum + dLength;
}

// Measures an edge from points along its geometry, where ax_AddEdgeLength asks for the length of
// the curve element.
int ax_GetEdgeLengthByPassPoints(const double adTol[3], AX_ELEMENT* pzEdge, double* pdLength)
{
    return sprh::Guard("ax_GetEdgeLengthByPassPoints", [&] {
        AX_CHECK(pdLength != nullptr);
        AX_ELEMENT* pzCurve = nullptr;
        qfarr::Must(ax_GetEdgeCurve(pzEdge, &pzCurve), "ax_GetEdgeCurve");
        int iDegen = 0;
        qfarr::Must(ax_GetCurveDegenFlag(pzCurve, &iDegen), "ax_GetCurveDegenFlag");
        // A degenerate edge answers 0 without writing *pdLength, so the caller has to set a
        // starting value before the call.
        if (iDegen == 1)
            return 0;
        NW_CURVE* pzGeometry = nullptr;
        qfarr::Must(ax_GetEdgeGeometryPtr(pzEdge, &pzGeometry), "ax_GetEdgeGeometryPtr");
        qfarr::Must(ax_CalculateCurveLengthByPassPoints(adTol, pzGeometry, pdLength),
                    "ax_CalculateCurveLengthByPassPoints");
        return 0;
    });
}
