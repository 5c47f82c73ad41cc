/*
 * Merges faces across edges at the ends of short edges, so that each treated end keeps two edges
 * that can be joined. The body entry sets tolerances and a time limit, then sends one shared
 * record through three edge traversals, for ends with three, four and again three edges. Each
 * visit of a short edge merges at one of its ends at most. A strict run may also merge across the
 * short edge itself and adds a vertex traversal that splits a gapped vertex to merge the two faces
 * beside it. Merges can delete elements, so ids are kept across them instead of pointers.
 */
#include "vuq_cleaner/healing_driver/short_edges/ax_MergeFacesAroundShortEdgeAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"
#include "vuq_geometry/interface/query/surface/gm_CheckAngleBetweenSurfaces.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_simplify/extension_bridge/sp_LoopsAreOnExtendedSurface2.h"
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"
#include "vuq_topology/seam_pole/ax_SplitVertex.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_vertex/pt_ctnfac.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_element/factory/ax_CheckAngleBetweenEdges.h"
#include "vuq_element/factory/ax_CheckShortCurve.h"
#include "vuq_element/factory/ax_GetMaxEdgeTerminalGap.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/face_merge/ax_IsG1ContEdgesAroundVertex.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"
#include "vuq_simplify/face_merge/sp_MergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"
#include "vuq_topology/edge_sequence/ax_CheckEdgeConnectable.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_uv/ax_trmsrf.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_TimeLimitClock.h"

#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Angle tolerances travel in degrees. The surface angle checks take them as they are but give back
// angles in radians, so a limit is multiplied by this before it is compared with a result.
constexpr double DEG_TO_RAD = 3.14159265358979323846 / 180.0;
// The traversal result that means the time limit ran out. Both body and model entries hand it on
// unchanged, so a caller can tell it from an ordinary failure code.
constexpr int TIME_OUT = 99;

bool Contains(AX_ELEMENT* const* apz, int n, AX_ELEMENT* p)
{
    // A null array holds nothing, whatever n says; callers may pass an empty block with its count
    // of 0.
    return apz != nullptr && std::find(apz, apz + n, p) != apz + n;
}

// Whole seconds of a limit in minutes; 0 for none. Values that are no
// number or beyond an int are no limit or the longest one.
int LimitSeconds(double dMinutes)
{
    // Written as a negated comparison so that a NaN ends here too, together with zero and negative
    // values.
    if (!(dMinutes > 0.0))
        return 0;
    // Rounded up so that a tiny positive limit does not turn into 0, which means no limit: 0.5
    // minutes give 30, 0.001 minutes give 0.06 and so 1.
    const double dSeconds = std::ceil(dMinutes * 60.0);
    // Tested before the cast, because converting a double beyond the int range is undefined;
    // infinity ends here as well.
    if (!(dSeconds < static_cast<double>(INT_MAX)))
        return INT_MAX;
    return static_cast<int>(dSeconds);
}

// Puts back the caller's time limit and the face-merging tolerance.
class RunStateGuard {
public:
    // Must be built before the run sets its own limit or tolerance, since it stores the values it
    // finds at that moment.
    RunStateGuard() : m_dMergeTol(sp_GetMergeFacesTolerance()) { st_GetTimeLimitState(&m_zLimit); }
    // A copy would put the stored values back a second time, at some later point.
    RunStateGuard(const RunStateGuard&) = delete;
    RunStateGuard& operator=(const RunStateGuard&) = delete;
    ~RunStateGuard()
    {
        st_SetTimeLimitState(&m_zLimit);
        sp_SetMergeFacesTolerance(m_dMergeTol);
    }

private:
    AX_TIME_LIMIT_STATE m_zLimit{};
    double m_dMergeTol = 0.0;
};

// Mergeable-faces attributes made for one vertex: those not merged are
// deleted on every way out. They are held by id and found again in the
// body first: a merge that fails partway may already have deleted some.
class AttributeSet {
public:
    explicit AttributeSet(_AX_BODY* pzBody) : m_pzBody(pzBody) {}
    AttributeSet(const AttributeSet&) = delete;
    AttributeSet& operator=(const AttributeSet&) = delete;
    // Runs on success and on failure alike. A destructor can return no code, so a failed deletion
    // is only logged and cleared and the remaining attributes are still tried.
    ~AttributeSet()
    {
        for (size_t i = 0; i < m_vId.size(); ++i) {
            if (m_vbDone[i])
                continue;
            AX_ELEMENT* p = Find(i);
            if (p != nullptr && ax_delatr(&p) != 0)
                ax_ErrorClear("st_MergeFacesAroundVertex", 33, "ax_delatr", __FILE__, __LINE__);
        }
    }
    // Takes over the duty to delete the attribute, until Forget is called with its index. Indexes
    // follow the order of the calls and stay valid, because nothing is taken out of the lists.
    void Add(int32_t iId)
    {
        m_vId.push_back(iId);
        m_vbDone.push_back(false);
    }
    // Forgotten attributes count too, so a loop up to Size can call Forget while it runs.
    size_t Size() const { return m_vId.size(); }
    // The attribute if it is still there, else null.
    AX_ELEMENT* Find(size_t i) const { return st_FindInBody(m_pzBody, AX_TYPE_ATTRIBUTE, m_vId[i]); }
    // The merge consumed it.
    void Forget(size_t i) { m_vbDone[i] = true; }

private:
    // Borrowed: the body has to outlive the set, as the destructor searches it.
    _AX_BODY* m_pzBody;
    std::vector<int32_t> m_vId;
    // Runs parallel to m_vId; Add is the one place where both grow.
    std::vector<bool> m_vbDone;
};

// The edges of a face's loops, each once, in loop order.
int FaceEdges(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvEdge)
{
    // Appends to the caller's list without clearing it. A result of 1 or 2 says whether the loops
    // or the edges of a loop could not be read, and the list may then be partly filled.
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoops;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoops.Out()) != 0)
        return 1;
    for (int i = 0; i < nLoop; ++i) {
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdges;
        if (ax_GetLoopAllEdge(zLoops[i], &nEdge, zEdges.Out()) != 0)
            return 2;
        for (int k = 0; k < nEdge; ++k) {
            AX_ELEMENT* pzEdge = zEdges[k];
            // An edge that a face uses twice, such as a seam, comes up twice in the loops and must
            // be tested only once.
            if (std::find(pvEdge->begin(), pvEdge->end(), pzEdge) == pvEdge->end())
                pvEdge->push_back(pzEdge);
        }
    }
    return 0;
}

// The library's free function wants the address of the pointer, which unique_ptr cannot give, so
// the deleter passes its own copy. unique_ptr does not call it for null.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// A surface made for this run, freed on every way out.
class SurfaceCopy {
public:
    SurfaceCopy() = default;
    SurfaceCopy(const SurfaceCopy&) = delete;
    SurfaceCopy& operator=(const SurfaceCopy&) = delete;
    ~SurfaceCopy() { Reset(); }
    // Frees the surface already held before giving out the slot, so one object can be filled again
    // without a leak. Anything made from the old surface has to be finished before this is called.
    NF_SURFACE** Out()
    {
        Reset();
        return &m_p;
    }
    NF_SURFACE* Get() const { return m_p; }

private:
    void Reset()
    {
        if (m_p != nullptr)
            nfFreNbf(&m_p);
        m_p = nullptr;
    }
    NF_SURFACE* m_p = nullptr;
};

// Straight distance between two points of three coordinates each; both arrays must hold at least
// three doubles.
double Distance(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The record goes through the traversal as an integer and the visitors cast it back to the same
// type. A visitor given to this must therefore expect an AX_MERGE_AROUND_SHORT_EDGE_RECORD and
// nothing else.
int RunOverBody(AX_ELEMENT* pzBody, int iList, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                AX_MERGE_AROUND_SHORT_EDGE_RECORD* pzRecord)
{
    return ax_DoForAllWithDataByTableCheckPB(pzBody, iList, pfVisitor, 0, reinterpret_cast<int64_t>(pzRecord), 0,
                                             100);
}

} // namespace

// Sets the flag if one of the edge's faces is in the given list. st_MergeFacesAroundVertex passes
// the short edge's faces, which keeps the edges next to it around the vertex and drops one lying
// opposite.
int st_IsRelatedToSameFace(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace, int* pbRelated)
{
    static const char* const acName = "st_IsRelatedToSameFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzEdge == nullptr || pbRelated == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbRelated = 0;
        int n = 0;
        KutAxBlock<AX_ELEMENT*> zFaces;
        if (ax_GetEdgeAllFace(pzEdge, &n, zFaces.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeAllFace");
        for (int i = 0; i < n && !*pbRelated; ++i)
            *pbRelated = Contains(apzFace, nFace, zFaces[i]) ? 1 : 0;
        return 0;
    });
}

// Tells whether a face beside the edge is a sliver within dTol. Negative results mean the question
// does not apply: -1 for an edge without exactly two uses, -2 for a use without a face. The flag
// is 0 in those cases, and the caller here passes over the edge on any result other than 0.
int st_CheckOneFaceIsSliver(double dTol, AX_ELEMENT* pzEdge, int* pbSliver)
{
    static const char* const acName = "st_CheckOneFaceIsSliver";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzEdge == nullptr || pbSliver == nullptr)
            return ax_Fail(acName, 11, "NULL pointer");
        *pbSliver = 0;
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvcs;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvcs.Out()) != 0)
            return ax_Fail(acName, 12, "ax_GetEdgeAllUvc");
        if (nUvc != 2)
            return -1;
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            if (ax_GetUvcFace(zUvcs[i], &apzFace[i]) != 0)
                return ax_Fail(acName, 13, "ax_GetUvcFace");
            if (apzFace[i] == nullptr)
                return -2;
        }
        for (AX_ELEMENT* pzFace : apzFace) {
            int bSliver = 0;
            // A face that cannot be judged counts as no sliver; the other face may still settle
            // the answer.
            if (const int iRc = ax_IsSliverFace(dTol, pzFace, &bSliver)) {
                ax_ErrorClear(acName, iRc, "ax_IsSliverFace", __FILE__, __LINE__);
                continue;
            }
            if (bSliver) {
                *pbSliver = 1;
                break;
            }
        }
        return 0;
    });
}

// Decides whether the faces on both sides of the short edge may be merged across that edge itself.
// The edges must run on smoothly at both ends, and a sliver among the two faces must be bounded by
// creases apart from this edge. When neither face is a sliver, smooth ends are enough.
int st_IsMergeFacesAtEdge(const AX_MERGE_AROUND_SHORT_EDGE_RECORD* pzRecord, AX_ELEMENT* pzEdge,
                          AX_ELEMENT* const apzVertex[2], int* pbMerge)
{
    static const char* const acName = "st_IsMergeFacesAtEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzRecord == nullptr || pzEdge == nullptr || apzVertex == nullptr || pbMerge == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbMerge = 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFaces;
        if (ax_GetEdgeAllFace(pzEdge, &nFace, zFaces.Out()) != 0)
            return ax_Fail(acName, 2, "ax_GetEdgeAllFace");
        // A free edge or one shared by more than two faces has no single pair to merge, so the
        // answer is no and not an error.
        if (nFace != 2)
            return 0;
        AX_ELEMENT* const apzFace[2] = {zFaces[0], zFaces[1]};
        // One end that does not run on smoothly is enough to refuse.
        for (int i = 0; i < 2; ++i) {
            int bG1 = 0;
            if (ax_IsG1ContEdgesAroundVertex(pzRecord->angleTolerance * DEG_TO_RAD, apzVertex[i], pzEdge, apzFace,
                                             &bG1) != 0)
                return ax_Fail(acName, 11, "ax_IsG1ContEdgesAroundVertex");
            if (!bG1)
                return 0;
        }
        for (AX_ELEMENT* pzFace : apzFace) {
            int bSliver = 0;
            if (ax_IsSliverFace(pzRecord->mergeTolerance, pzFace, &bSliver) != 0)
                return ax_Fail(acName, 12, "ax_IsSliverFace");
            if (!bSliver)
                continue;
            // Every other edge of a sliver face must be a crease.
            std::vector<AX_ELEMENT*> vEdge;
            if (FaceEdges(pzFace, &vEdge) != 0)
                return ax_Fail(acName, 13, "the face's edges");
            for (AX_ELEMENT* pzE : vEdge) {
                if (pzE == pzEdge)
                    continue;
                AX_ELEMENT* pzCurve = nullptr;
                int iDegen = 0;
                if (ax_GetEdgeCurve(pzE, &pzCurve) != 0 || pzCurve == nullptr)
                    return ax_Fail(acName, 14, "ax_GetEdgeCurve");
                if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                    return ax_Fail(acName, 15, "ax_GetCurveDegenFlag");
                // A degenerate edge gives no angle worth measuring and does not speak against the
                // merge.
                if (iDegen == 1)
                    continue;
                double dMin = 0, dMinPrm = 0, dMax = 0, dMaxPrm = 0;
                double adMinRec[16] = {}, adMaxRec[16] = {};
                int bDist = 0;
                const int iRc = ax_CheckAngleBetweenSurfaces4(adTol, pzRecord->angleTolerance,
                                                              pzRecord->angleTolerance, pzE, 0, 0.0, &bDist, &dMin,
                                                              &dMinPrm, adMinRec, &dMax, &dMaxPrm, adMaxRec);
                // A negative result means that no angle could be given. It counts as a refusal,
                // and the stack is cleared so that this normal answer leaves no error behind.
                if (iRc < 0) {
                    erClear();
                    return 0;
                }
                if (iRc > 0)
                    return ax_Fail(acName, 16, "ax_CheckAngleBetweenSurfaces4");
                // The largest angle along the edge decides, so an edge is a crease as soon as one
                // spot is sharp enough. With a tolerance of 5 degrees the limit is about 0.087: a
                // largest angle of 0.05 refuses the merge, 0.2 passes. A NaN refuses too.
                if (!(dMax > pzRecord->angleTolerance * DEG_TO_RAD))
                    return 0;
            }
        }
        *pbMerge = 1;
        return 0;
    });
}

// Ranks the vertex's edges by their angle to the short edge, marks the first ones whose
// neighbouring faces can be merged, and merges only once enough are marked and the rest would join
// with the short edge. Until then only attributes have been made, and zAttrs removes them again.
// *pbMerged stays 0 with a result of 0 when the vertex does not fit.
int st_MergeFacesAroundVertex(double dShortTol, double dAngleTol, double dMergeTol, AX_ELEMENT* pzShortEdge,
                              AX_ELEMENT* pzVertex, int nEdgeCount, int bMergeAtEdge, int bStrict, int* pbMerged)
{
    static const char* const acName = "st_MergeFacesAroundVertex";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzShortEdge == nullptr || pzVertex == nullptr || pbMerged == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbMerged = 0;
        // Edges below this length are not merged across; the limit never falls below the tolerance
        // that made the short edge short.
        const double dLengthLimit = std::max(ax_GetTol4MergingSmallFace(ax_GetModel()), dShortTol);
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdges;
        if (ax_CollectAllEdgesAroundVertex(pzVertex, &nEdge, zEdges.Out()) != 0)
            return ax_Fail(acName, 11, "ax_CollectAllEdgesAroundVertex");
        // The count must match the current pass exactly, so a vertex with four edges waits for the
        // pass for four, and one with two or with five is left alone in all of them.
        if (nEdge != nEdgeCount || (nEdge != 3 && nEdge != 4))
            return 0;
        // Merging two faces across an edge takes that edge away, and two edges should remain: of
        // three edges one has to go, of four edges two.
        const int nNeeded = nEdgeCount - 2;
        int nShortFace = 0;
        KutAxBlock<AX_ELEMENT*> zShortFaces;
        if (ax_GetEdgeAllFace(pzShortEdge, &nShortFace, zShortFaces.Out()) != 0)
            return ax_Fail(acName, 12, "ax_GetEdgeAllFace");

        struct Entry {
            AX_ELEMENT* pzEdge;
            double dAngle;
            int bMarked;
        };
        // Infinity sorts behind any real angle, so the marking loop can stop at the first excluded
        // entry.
        constexpr double EXCLUDED = std::numeric_limits<double>::infinity();
        std::vector<Entry> vEntry;
        int nExcluded = 0;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzE = zEdges[i];
            bool bExcluded = false;
            if (pzE == pzShortEdge) {
                // The short edge itself is a candidate only if st_IsMergeFacesAtEdge allowed it.
                bExcluded = !bMergeAtEdge;
            } else {
                int bRelated = 0;
                if (st_IsRelatedToSameFace(pzE, nShortFace, zShortFaces.Get(), &bRelated) != 0)
                    return ax_Fail(acName, 13, "st_IsRelatedToSameFace");
                // With edges s, a, b, c in turn around the vertex and s short, a and c share a
                // face with s and stay; b lies opposite and is excluded.
                if (!bRelated) {
                    bExcluded = true;
                } else {
                    AX_ELEMENT* pzCurve = nullptr;
                    double dLength = 0.0;
                    if (ax_GetEdgeCurve(pzE, &pzCurve) != 0 || pzCurve == nullptr)
                        return ax_Fail(acName, 14, "ax_GetEdgeCurve");
                    if (ax_clcvln(pzCurve, &dLength) != 0)
                        return ax_Fail(acName, 15, "ax_clcvln");
                    // The comparison is strict: an edge exactly as long as the limit still takes
                    // part.
                    bExcluded = dLength < dLengthLimit;
                }
            }
            double dAngle = EXCLUDED;
            if (!bExcluded) {
                // The short edge keeps angle 0, so when it is allowed no other candidate sorts
                // before it on a smaller angle.
                dAngle = 0.0;
                if (pzE != pzShortEdge) {
                    AX_ELEMENT* pzAt = nullptr;
                    if (ax_CheckAngleBetweenEdges(pzShortEdge, pzE, &pzAt, &dAngle) != 0)
                        return ax_Fail(acName, 14, "ax_CheckAngleBetweenEdges");
                }
            }
            nExcluded += bExcluded ? 1 : 0;
            vEntry.push_back({pzE, dAngle, 0});
        }
        // For four edges s, a, b, c the expected exclusions are b and the short edge s, which
        // makes two, or b alone when s may be merged across. Any other number means a different
        // arrangement, or a neighbour that is too short, and the vertex is left as it is.
        if (nEdge == 4 && !(nExcluded == 2 || (bMergeAtEdge && nExcluded == 1)))
            return 0;
        // Equal angles keep the order of the vertex's edges.
        std::stable_sort(vEntry.begin(), vEntry.end(),
                         [](const Entry& a, const Entry& b) { return a.dAngle < b.dAngle; });

        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzShortEdge, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 31, "ax_GetElementBody");
        // Declared before the first attribute is made, so each return below, early or late,
        // deletes what was not merged.
        AttributeSet zAttrs(pzBody);
        int nMarked = 0;
        for (Entry& z : vEntry) {
            // Stopping at the needed number matters: one more merge would leave a single edge at
            // the vertex.
            if (nMarked >= nNeeded || z.dAngle == EXCLUDED)
                break;
            // With a positive tolerance only edges beside a sliver face are merged across; with 0
            // or less this test is dropped. A failed test skips the edge, not the vertex.
            if (dMergeTol > 0.0) {
                int bSliver = 0;
                if (const int iRc = st_CheckOneFaceIsSliver(dMergeTol, z.pzEdge, &bSliver)) {
                    ax_ErrorClear(acName, iRc, "st_CheckOneFaceIsSliver", __FILE__, __LINE__);
                    continue;
                }
                if (!bSliver)
                    continue;
            }
            AX_ELEMENT* pzAttr = nullptr;
            int bMergeable = 0;
            if (sp_CheckMergeableFaceAroundEdge2(dAngleTol, 0.0, z.pzEdge, bStrict, 3, 0, nullptr, &bMergeable,
                                                 &pzAttr) != 0)
                return ax_Fail(acName, 21, "sp_CheckMergeableFaceAroundEdge");
            // The attribute decides, not bMergeable: without one there is nothing to merge later,
            // and the next edge in angle order gets its turn.
            if (pzAttr == nullptr)
                continue;
            int32_t iId = 0;
            // Without an id the set cannot hold the attribute, so it has to be deleted here by its
            // pointer.
            if (ax_getidx(pzAttr, &iId) != 0) {
                ax_delatr(&pzAttr);
                return ax_Fail(acName, 22, "ax_getidx");
            }
            zAttrs.Add(iId);
            z.bMarked = 1;
            ++nMarked;
        }

        // Too few marks mean no merge at all. One merge out of two at a vertex with four edges
        // would leave three edges there, which still could not be joined.
        bool bGo = nMarked >= (nEdge == 4 ? 2 : 1);
        const bool bShortMarked =
            std::any_of(vEntry.begin(), vEntry.end(), [&](const Entry& z) { return z.pzEdge == pzShortEdge && z.bMarked; });
        // If the short edge is among the marked ones, the merge removes it and nothing has to join
        // with it. Otherwise each candidate left over must be connectable with it at this vertex:
        // of s, a, b with a marked, that is the pair s and b.
        if (bGo && !(bMergeAtEdge && bShortMarked)) {
            for (const Entry& z : vEntry) {
                if (z.dAngle == EXCLUDED || z.bMarked || z.pzEdge == pzShortEdge)
                    continue;
                AX_ELEMENT* apzPair[2] = {pzShortEdge, z.pzEdge};
                int iType = AX_CONNECT_NONE;
                const int iRc = ax_CheckEdgeConnectable(pzVertex, apzPair, 1, 0, 1, 0, 0, 0, &iType, nullptr, nullptr);
                // A refusal comes back as a result code of its own. It is an answer, handled below
                // as not connectable, and must not be reported as an error.
                if (iRc != 0 && iRc != AX_CONNECT_REFUSED)
                    return ax_Fail(acName, 50, "ax_CheckEdgeConnectable");
                if (iRc == AX_CONNECT_REFUSED || iType == AX_CONNECT_NONE) {
                    bGo = false;
                    break;
                }
            }
        }
        if (!bGo)
            return 0; // the attributes go with zAttrs
        // The attributes are looked up again one by one, because the first merge can delete or
        // change elements that the second one refers to.
        for (size_t i = 0; i < zAttrs.Size(); ++i) {
            AX_ELEMENT* pzFound = zAttrs.Find(i);
            // An attribute that has gone is logged and passed over; the others are still merged.
            if (pzFound == nullptr) {
                ax_ErrorClear(acName, 0, "attribute not found", __FILE__, __LINE__);
                zAttrs.Forget(i);
                continue;
            }
            AX_ELEMENT* pzMerged = nullptr;
            if (sp_MergeMergeableFaces2(pzFound, st_RepairSwitch(AX_SW_KEEP_G1_CONTINUITY), &pzMerged) != 0)
                return ax_Fail(acName, 32, "sp_MergeMergeableFaces2");
            // Given up right after the merge and before the trimming, so that a failure there does
            // not make the set look for it again.
            zAttrs.Forget(i);
            if (pzMerged != nullptr && ax_trmsrf(pzMerged) != 0)
                return ax_Fail(acName, 33, "ax_trmsrf");
            *pbMerged = 1;
        }
        return 0;
    });
}

// Edge visitor for all three edge passes. It returns 0 even when a merge fails, so one bad vertex
// does not end the traversal; only null input and failed queries about the edge give an error.
int st_MergeFacesAroundShortEdge(AX_ELEMENT* pzEdge, int64_t lRecord)
{
    static const char* const acName = "st_MergeFacesAroundShortEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        auto* pz = reinterpret_cast<AX_MERGE_AROUND_SHORT_EDGE_RECORD*>(lRecord);
        if (pzEdge == nullptr || pz == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int bShort = 0;
        // The switch chooses between measuring the 3D curve together with its UV curves in space,
        // and the plain test. Both use the same tolerance.
        if (pz->useUv3d) {
            if (ax_CheckShortCurveBy3DAndUv3D(pz->shortTolerance, pzEdge, 0, 0, &bShort) != 0)
                return ax_Fail(acName, 11, "ax_CheckShortCurveBy3DAndUv3D");
        } else if (ax_CheckShortCurve2(pz->shortTolerance, pzEdge, 0, &bShort) != 0) {
            return ax_Fail(acName, 12, "ax_CheckShortCurve2");
        }
        if (!bShort)
            return 0;
        AX_ELEMENT* apzV[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdge, &apzV[0], &apzV[1]) != 0 || apzV[0] == nullptr || apzV[1] == nullptr)
            return ax_Fail(acName, 21, "ax_GetEdgeVertices");
        // Ids are read before the first attempt, because a merge that fails halfway at the first
        // vertex may already have deleted the second vertex or the edge.
        int32_t aiVertexId[2] = {0, 0}, iEdgeId = 0;
        if (ax_getidx(apzV[0], &aiVertexId[0]) != 0 || ax_getidx(apzV[1], &aiVertexId[1]) != 0 ||
            ax_getidx(pzEdge, &iEdgeId) != 0)
            return ax_Fail(acName, 21, "ax_getidx");
        // Stays 0 outside the strict run, so the first two passes never merge across the short
        // edge itself.
        int bMergeAtEdge = 0;
        if (pz->strict && st_IsMergeFacesAtEdge(pz, pzEdge, apzV, &bMergeAtEdge) != 0)
            return ax_Fail(acName, 22, "st_IsMergeFacesAtEdge");
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzV = nullptr;
            // A vertex that no longer exists is no error: its message is cleared and the other end
            // is tried.
            if (ax_ckvxid(aiVertexId[i], &pzV) != 0 || pzV == nullptr) {
                erClear();
                continue;
            }
            AX_ELEMENT* pzLive = pzEdge;
            // At the first end the visited edge is still untouched and can be used directly. For
            // the second it is found again by id, and if it is gone there is nothing left to do.
            if (i == 1 && (ax_ckegid(iEdgeId, &pzLive) != 0 || pzLive == nullptr)) {
                erClear();
                break;
            }
            int bMerged = 0;
            if (const int iRc = st_MergeFacesAroundVertex(pz->shortTolerance, pz->angleTolerance, pz->mergeTolerance,
                                                          pzLive, pzV, pz->edgeCount, bMergeAtEdge, pz->strict,
                                                          &bMerged))
                ax_ErrorClear(acName, iRc, "st_MergeFacesAroundVertex", __FILE__, __LINE__);
            // After one merge the edge's surroundings have changed and the values read above may
            // no longer hold, so the second end is left alone in this visit.
            if (bMerged)
                break;
        }
        return 0;
    });
}

// Looks for a vertex where two faces meet at a degenerate edge that hides a small gap, one of them
// a sliver bounded by creases, while the other faces close there. On success the caller gets the
// two UV curves, their faces in the same order and the gap's end points. *pbFound is 1 only then;
// the other outputs are written last and stay untouched otherwise.
int st_LookFor2EdgeGapToMergeFaceAfterEdgeInsertion(const double adTol[3], double dTol0, double dTol5, double dTol6,
                                                    double dAngleTol, AX_ELEMENT* pzVertex, int* pbFound,
                                                    AX_ELEMENT* apzUvc[2], AX_ELEMENT* apzFace[2],
                                                    double adSegment[6])
{
    static const char* const acName = "st_LookFor2EdgeGapToMergeFaceAfterEdgeInsertion";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzVertex == nullptr || pbFound == nullptr || apzUvc == nullptr ||
            apzFace == nullptr || adSegment == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbFound = 0;
        const double dAngleRad = dAngleTol * DEG_TO_RAD;
        // A gap may be as wide as the looser of the two tolerances allows.
        const double dGapMax = std::max(dTol5, dTol6);
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFaces;
        if (pt_ctnfac2(pzVertex, 0, &nFace, zFaces.Out()) != 0)
            return ax_Fail(acName, 1, "pt_ctnfac2");
        // The two faces at the gap need at least one more face around the vertex.
        if (nFace < 3)
            return 0;
        for (int i = 0; i < nFace; ++i) {
            if (ax_stfcpu(zFaces[i]) != 0)
                return ax_Fail(acName, 2, "ax_stfcpu");
            if (ax_cluvfc(zFaces[i]) != 0)
                return ax_Fail(acName, 3, "ax_cluvfc");
        }

        // Exactly one degenerate edge at the vertex, between two faces.
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdges;
        if (ax_CollectAllEdgesAroundVertex(pzVertex, &nEdge, zEdges.Out()) != 0)
            return ax_Fail(acName, 11, "ax_CollectAllEdgesAroundVertex");
        AX_ELEMENT* pzDegen = nullptr;
        // The non-degenerate edges, kept for the later test that the remaining faces close at the
        // vertex.
        std::vector<AX_ELEMENT*> vSolid;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzCurve = nullptr;
            int iDegen = 0;
            if (ax_GetEdgeCurve(zEdges[i], &pzCurve) != 0 || pzCurve == nullptr ||
                ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                return ax_Fail(acName, 11, "ax_GetCurveDegenFlag");
            if (iDegen != 1) {
                vSolid.push_back(zEdges[i]);
                continue;
            }
            // A second degenerate edge makes it unclear where the gap belongs, so the vertex is
            // passed over.
            if (pzDegen != nullptr)
                return 0;
            pzDegen = zEdges[i];
        }
        if (pzDegen == nullptr)
            return 0;
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvcs;
        if (ax_GetEdgeAllUvc(pzDegen, &nUvc, zUvcs.Out()) != 0)
            return ax_Fail(acName, 12, "ax_GetEdgeAllUvc");
        if (nUvc != 2)
            return 0;
        AX_ELEMENT* apzF[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i)
            if (ax_GetUvcFace(zUvcs[i], &apzF[i]) != 0 || apzF[i] == nullptr)
                return ax_Fail(acName, 13, "ax_GetUvcFace");
        int bG1 = 0;
        if (ax_IsG1ContEdgesAroundVertex(dAngleRad, pzVertex, pzDegen, apzF, &bG1) != 0)
            return ax_Fail(acName, 14, "ax_IsG1ContEdgesAroundVertex");
        if (!bG1)
            return 0;

        // One face use each; surfaces copied the way the uses run.
        int aiDir[2] = {0, 0};
        SurfaceCopy azSurf[2];
        for (int i = 0; i < 2; ++i) {
            int nTFace = 0;
            KutAxBlock<AX_ELEMENT*> zTFaces;
            if (ax_GetFaceAllTFace(apzF[i], &nTFace, zTFaces.Out()) != 0)
                return ax_Fail(acName, 21, "ax_GetFaceAllTFace");
            // With several uses there would be no single direction to turn the surface into, so
            // such a face is not handled.
            if (nTFace != 1)
                return 0;
            if (ax_GetTFaceDirection(zTFaces[0], &aiDir[i]) != 0)
                return ax_Fail(acName, 22, "ax_GetTFaceDirection");
            if (aiDir[i] == 0)
                return ax_Fail(acName, 23, "face use direction");
            if (ax_CopyFaceSurfGeometry(apzF[i], azSurf[i].Out()) != 0 || azSurf[i].Get() == nullptr)
                return ax_Fail(acName, 24, "ax_CopyFaceSurfGeometry");
            // Exchanging u and v reverses the surface normal. After this both normals follow the
            // face uses, which the angle check at the end relies on: otherwise two smooth surfaces
            // used in opposite directions would appear to be half a turn apart.
            if (aiDir[i] < 0) {
                NF_SURFACE* pzTurned = nullptr;
                // The turned surface is kept in a local pointer first, since Out() frees the
                // source it is made from.
                if (gm_TurnNbf(GM_TURN_EXCHANGE_UV, azSurf[i].Get(), &pzTurned) != 0 || pzTurned == nullptr)
                    return ax_Fail(acName, 25, "gm_TurnNbf");
                *azSurf[i].Out() = pzTurned;
            }
        }

        // A sliver face whose non-degenerate edges are all creases.
        double adTolArr[3] = {adTol[0], adTol[1], adTol[2]};
        // Returns an error code from 31 to 35, or 0 with the verdict in *pbOk. *pbSliver is
        // reported apart from it, because a sliver that fails the crease test has to be told from
        // a face that is no sliver.
        auto Qualifies = [&](AX_ELEMENT* pzFace, bool* pbSliver, bool* pbOk) -> int {
            int bSliver = 0;
            *pbOk = false;
            if (ax_IsSliverFace(dTol6, pzFace, &bSliver) != 0)
                return 31;
            *pbSliver = bSliver != 0;
            if (!bSliver)
                return 0;
            std::vector<AX_ELEMENT*> vFaceEdge;
            if (FaceEdges(pzFace, &vFaceEdge) != 0)
                return 32;
            int nCrease = 0;
            for (AX_ELEMENT* pzE : vFaceEdge) {
                AX_ELEMENT* pzCurve = nullptr;
                int iDegen = 0;
                if (ax_GetEdgeCurve(pzE, &pzCurve) != 0 || pzCurve == nullptr)
                    return 33;
                if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                    return 34;
                if (iDegen == 1)
                    continue;
                double dMin = 0, dMinPrm = 0, dMax = 0, dMaxPrm = 0;
                double adMinRec[16] = {}, adMaxRec[16] = {};
                int bDist = 0;
                const int iRc = ax_CheckAngleBetweenSurfaces4(adTolArr, dAngleTol, dAngleTol, pzE, 0, 0.0, &bDist,
                                                              &dMin, &dMinPrm, adMinRec, &dMax, &dMaxPrm, adMaxRec);
                if (iRc < 0) {
                    erClear();
                    return 0;
                }
                if (iRc > 0)
                    return 35;
                // One smooth edge is enough to disqualify the face.
                if (!(dMax > dAngleRad))
                    return 0;
                // Counted so that a face with nothing but degenerate edges, where no angle was
                // measured, does not pass.
                ++nCrease;
            }
            *pbOk = nCrease > 0;
            return 0;
        };
        int iSliver = -1;
        bool abSliver[2] = {false, false}, bOk = false;
        if (const int iRc = Qualifies(apzF[0], &abSliver[0], &bOk))
            return ax_Fail(acName, iRc, "sliver face");
        // The first face wins if it qualifies. The second is tried only when the first is no
        // sliver; a first face that is a sliver with a smooth edge ends the search.
        if (bOk) {
            iSliver = 0;
        } else if (!abSliver[0]) {
            if (const int iRc = Qualifies(apzF[1], &abSliver[1], &bOk))
                return ax_Fail(acName, iRc, "sliver face");
            if (bOk)
                iSliver = 1;
        }
        if (iSliver < 0)
            return 0;

        // The gap of each face: from the end of the UV curve before the
        // degenerate one to the start of the one after it, in loop order.
        double aadBefore[2][3], aadAfter[2][3];
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT *pzPrev = nullptr, *pzNext = nullptr;
            if (ax_GetUvcPrevInLoop(zUvcs[i], &pzPrev) != 0 || pzPrev == nullptr)
                return ax_Fail(acName, 41, "ax_GetUvcPrevInLoop");
            if (ax_GetUvcNextInLoop(zUvcs[i], &pzNext) != 0 || pzNext == nullptr)
                return ax_Fail(acName, 42, "ax_GetUvcNextInLoop");
            double adS[3], adE[3];
            if (ax_GetUvcInfoInLoop(pzPrev, nullptr, nullptr, nullptr, nullptr, adS, aadBefore[i]) != 0)
                return ax_Fail(acName, 43, "ax_GetUvcInfoInLoop");
            if (ax_GetUvcInfoInLoop(pzNext, nullptr, nullptr, nullptr, nullptr, aadAfter[i], adE) != 0)
                return ax_Fail(acName, 44, "ax_GetUvcInfoInLoop");
            const double dGap = Distance(aadBefore[i], aadAfter[i]);
            // With dTol0 0.01 and larger tolerances 0.02 and 0.05, a gap of 0.03 is accepted. One
            // of 0.005 counts as already closed and one of 0.06 as too wide, and either face can
            // turn the vertex down.
            if (dGap < dTol0 || dGap > dGapMax)
                return 0;
        }
        // Neighbouring faces used in the same direction run past the gap in opposite senses, so
        // the end before it in one loop meets the start after it in the other. With opposite uses
        // the two loops run alike and before meets before. The pairs must agree within dTol0, or
        // one inserted edge could not serve both faces.
        const bool bSameDir = aiDir[0] == aiDir[1];
        const bool bPaired = bSameDir ? Distance(aadBefore[0], aadAfter[1]) <= dTol0 &&
                                            Distance(aadAfter[0], aadBefore[1]) <= dTol0
                                      : Distance(aadBefore[0], aadBefore[1]) <= dTol0 &&
                                            Distance(aadAfter[0], aadAfter[1]) <= dTol0;
        if (!bPaired)
            return 0;
        // The segment is taken from the face that is not the chosen sliver.
        const int iOther = 1 - iSliver;
        double adSeg[6];
        std::copy(aadBefore[iOther], aadBefore[iOther] + 3, adSeg);
        std::copy(aadAfter[iOther], aadAfter[iOther] + 3, adSeg + 3);

        // Every other face at the vertex closes there: two edges whose ends
        // meet.
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoops;
        if (ax_GetVertexAllLoop(pzVertex, &nLoop, zLoops.Out()) != 0)
            return ax_Fail(acName, 51, "ax_GetVertexAllLoop");
        int nUse = 0;
        KutAxBlock<AX_ELEMENT*> zUseEdges;
        // Tells for each listed edge which of its ends lies at the vertex: 1 for the start,
        // otherwise the end.
        KutAxBlock<int> zConn;
        if (ax_GetVertexAllEdge2(pzVertex, &nUse, zUseEdges.Out(), zConn.Out()) != 0)
            return ax_Fail(acName, 52, "ax_GetVertexAllEdge2");
        for (int l = 0; l < nLoop; ++l) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetLoopFace(zLoops[l], &pzFace) != 0 || pzFace == nullptr)
                return ax_Fail(acName, 53, "ax_GetLoopFace");
            if (pzFace == apzF[0] || pzFace == apzF[1])
                continue;
            // Three coordinates for each edge end that is found, one after the other.
            std::vector<double> vEnd;
            int nOn = 0;
            for (int k = 0; k < nUse; ++k) {
                AX_ELEMENT* pzE = zUseEdges[k];
                // The degenerate edge has no end to compare and is left out.
                if (std::find(vSolid.begin(), vSolid.end(), pzE) == vSolid.end())
                    continue;
                int nEF = 0;
                KutAxBlock<AX_ELEMENT*> zEF;
                if (ax_GetEdgeAllFace(pzE, &nEF, zEF.Out()) != 0)
                    return ax_Fail(acName, 54, "ax_GetEdgeAllFace");
                if (!Contains(zEF.Get(), nEF, pzFace))
                    continue;
                NW_CURVE* pzN = nullptr;
                if (ax_GetEdgeGeometryPtr(pzE, &pzN) != 0 || pzN == nullptr)
                    return ax_Fail(acName, 55, "ax_GetEdgeGeometryPtr");
                double adS[3], adE[3];
                if (gm_GetNbcTerminals(adTol, pzN, 0, adS, adE, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 56, "gm_GetNbcTerminals");
                const double* p = zConn[k] == 1 ? adS : adE;
                vEnd.insert(vEnd.end(), p, p + 3);
                ++nOn;
            }
            // The count is tested first, so the distance is read only when the list holds exactly
            // six numbers. A third edge, a single one or an open corner means that splitting the
            // vertex would not suit this face.
            if (nOn != 2 || Distance(vEnd.data(), vEnd.data() + 3) > dTol0)
                return 0;
        }

        // The two surfaces must run on smoothly along the segment.
        double adDir[3] = {adSeg[3] - adSeg[0], adSeg[4] - adSeg[1], adSeg[5] - adSeg[2]};
        const double dLen = std::sqrt(adDir[0] * adDir[0] + adDir[1] * adDir[1] + adDir[2] * adDir[2]);
        // Guards the division below against a segment without a usable length.
        if (dLen <= adTol[1])
            return ax_Fail(acName, 61, "hxVecUnt");
        for (double& d : adDir)
            d /= dLen;
        NW_LINE* pzLine = nullptr;
        if (ac_CreateLine(adSeg, adDir, 0.0, dLen, &pzLine) != 0 || pzLine == nullptr)
            return ax_Fail(acName, 62, "ac_CreateLine");
        NW_CURVE* pzSegCurve = nullptr;
        const int iCnv = gm_CnvLineToNURB(pzLine, &pzSegCurve);
        // The line is freed before the result is looked at, so a failed conversion leaks nothing.
        nwFreGeo(reinterpret_cast<void**>(&pzLine));
        if (iCnv != 0 || pzSegCurve == nullptr)
            return ax_Fail(acName, 63, "gm_CnvLineToNURB");
        CurvePtr zSeg(pzSegCurve);
        int bApart = 0;
        double dMin = 0, dMinPrm = 0, dMax = 0, dMaxPrm = 0, adMinPts[6] = {}, adMaxPts[6] = {};
        // The segment has no edge in the body yet, so the angle is measured between the two
        // surface copies along a temporary curve. The tolerance goes in as degrees and dMax comes
        // back in radians.
        if (gm_CheckAngleBetweenSurfaces4(adTol, dAngleTol, dAngleTol, zSeg.get(), azSurf[0].Get(), azSurf[1].Get(), 0,
                                          0.0, nullptr, nullptr, &bApart, &dMin, &dMinPrm, adMinPts, &dMax, &dMaxPrm,
                                          adMaxPts) != 0)
            return ax_Fail(acName, 64, "gm_CheckAngleBetweenSurfaces4");
        // Here the largest angle must stay within the limit, the reverse of the crease test: the
        // two faces are to become one, so they have to be smooth across the gap from end to end.
        if (dMax > dAngleRad)
            return 0;
        *pbFound = 1;
        apzUvc[0] = zUvcs[0];
        apzUvc[1] = zUvcs[1];
        apzFace[0] = apzF[0];
        apzFace[1] = apzF[1];
        std::copy(adSeg, adSeg + 6, adSegment);
        return 0;
    });
}

// Vertex visitor of the strict run. It opens the gap into a real edge by splitting the vertex,
// then merges the two faces across that edge onto one surface. Surface and loops are tested before
// the split, and what fails after it is undone by the local guards. Where the vertex does not fit
// it returns 0, or -100 if the vertex may not be changed.
int st_MergeFacesAroundVtxWith2EdgeGap(AX_ELEMENT* pzVertex, int64_t lRecord)
{
    static const char* const acName = "st_MergeFacesAroundVtxWith2EdgeGap";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        auto* pz = reinterpret_cast<AX_MERGE_AROUND_SHORT_EDGE_RECORD*>(lRecord);
        if (pzVertex == nullptr || pz == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int bForbid = 0;
        if (ax_VertexIsForbidChange(pzVertex, &bForbid) != 0)
            return ax_Fail(acName, 1, "ax_VertexIsForbidChange");
        if (bForbid)
            return -100;
        double adTol[3], d0 = 0.0, d5 = 0.0, d6 = 0.0;
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        if (ax_GetTolByIndex(0, &d0) != 0)
            return ax_Fail(acName, 3, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(5, &d5) != 0)
            return ax_Fail(acName, 4, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(6, &d6) != 0)
            return ax_Fail(acName, 5, "ax_GetTolByIndex");
        double dMin = 0.0, dMax = 0.0;
        const int iRc = ax_GetMinMaxEdgeTerminalGap(pzVertex, -1.0, -1.0, &dMin, nullptr, &dMax, nullptr);
        if (iRc < 0) {
            erClear();
            return 0;
        }
        if (iRc > 0)
            return ax_Fail(acName, 11, "ax_GetMinMaxEdgeTerminalGap");
        // A quick test before the costly search: the widest gap between edge ends must reach d0
        // and must not exceed both larger tolerances. With d0 0.01, d5 0.02 and d6 0.05, a gap of
        // 0.03 goes on, because it exceeds d5 but not d6.
        if (dMax < d0 || (dMax > d5 && dMax > d6))
            return 0;
        int bFound = 0;
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        double adSegment[6] = {};
        if (st_LookFor2EdgeGapToMergeFaceAfterEdgeInsertion(adTol, d0, d5, d6, pz->angleTolerance, pzVertex, &bFound,
                                                            apzUvc, apzFace, adSegment) != 0)
            return ax_Fail(acName, 12, "st_LookFor2EdgeGapToMergeFaceAfterEdgeInsertion");
        if (!bFound)
            return 0;

        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzVertex, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 13, "ax_GetElementBody");
        // Whatever this leaves behind goes on every way out: the copies, the
        // attribute, and an inserted edge that is still there.
        SurfaceCopy azCopy[2], zMergedSurface;
        // Locals are destroyed in reverse order, so the inserted edge is removed first, then the
        // attribute, then the surfaces. Keep these declarations in this order.
        AttributeSet zAttr(pzBody);
        // Negative as long as no edge has been inserted. The guard reads it through a pointer, so
        // setting it later is enough to arm the guard.
        int32_t iNewEdgeId = -1;
        struct InsertedEdge {
            int32_t* piId;
            ~InsertedEdge()
            {
                AX_ELEMENT* pzEdge = nullptr;
                if (*piId < 0)
                    return;
                // After a successful merge the edge between the two faces is expected to be gone,
                // so not finding it is the normal case and its error is cleared.
                if (ax_ckegid(*piId, &pzEdge) != 0 || pzEdge == nullptr) {
                    erClear();
                    return;
                }
                // Undoes the split: takes the edge out and makes one vertex of its two ends again.
                if (ax_RemoveEdgeAndMergeVertex(0, &pzEdge) != 0)
                    ax_ErrorClear("st_MergeFacesAroundVtxWith2EdgeGap", 0, "ax_RemoveEdgeAndMergeVertex", __FILE__,
                                  __LINE__);
            }
        } zInserted{&iNewEdgeId};
        NF_SURFACE* apzSurf[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            NF_SURFACE* pzS = nullptr;
            if (sp_GetFaceSurfaceGeometryPtr4MergingFaces(adTol, apzFace[i], &pzS) != 0 || pzS == nullptr)
                return ax_Fail(acName, 21, "sp_GetFaceSurfaceGeometryPtr4MergingFaces");
            if (nfCpyNbf(pzS, azCopy[i].Out()) != 0 || azCopy[i].Get() == nullptr)
                return ax_Fail(acName, 22, "nfCpyNbf");
            // Borrowed from azCopy, which frees the copies; these pointers must not be freed on
            // their own.
            apzSurf[i] = azCopy[i].Get();
        }
        int bOn = 0, iExtended = -1;
        // Asks whether both loops fit on one extended surface and receives that surface. This
        // comes before the split, so a refusal leaves no inserted edge to take out.
        if (sp_LoopsAreOnExtendedSurface2(adTol, d0, std::max(d6, d5), apzUvc, apzFace, -1, apzSurf, nullptr, &bOn,
                                          &iExtended, zMergedSurface.Out()) != 0)
            return ax_Fail(acName, 23, "sp_LoopsAreOnExtendedSurface2");
        if (!bOn || zMergedSurface.Get() == nullptr)
            return 0;
        if (ax_NormalizeSurface(zMergedSurface.Get()) != 0)
            return ax_Fail(acName, 24, "ax_NormalizeSurface");
        AX_ELEMENT *pzNew1 = nullptr, *pzNew2 = nullptr, *pzNewEdge = nullptr;
        // The two ends of the segment become the places of the two vertices, with the new edge
        // between them.
        const int iSplit = ax_SplitVertex(pzVertex, adSegment, adSegment + 3, &pzNew1, &pzNew2, &pzNewEdge);
        // A negative result, or a success without an edge, means the vertex could not be split
        // this way; that is no failure of the run.
        if (iSplit < 0 || (iSplit == 0 && pzNewEdge == nullptr)) {
            erClear();
            return 0;
        }
        if (iSplit > 0)
            return ax_Fail(acName, 25, "ax_SplitVertex");
        // From here on a return takes the inserted edge out again, unless the merge has removed
        // it.
        if (ax_getidx(pzNewEdge, &iNewEdgeId) != 0)
            return ax_Fail(acName, 26, "ax_getidx");
        // Starts as closed, so the merge goes on only if the check itself clears the flag.
        int bClosed = 1;
        if (sp_CheckClosedResultAfterMergingFaces(adTol, d0, nullptr, 2, apzFace, nullptr, &bClosed) != 0)
            return ax_Fail(acName, 27, "sp_CheckClosedResultAfterMergingFaces");
        // A merged face that would close on itself is not wanted. This plain return is enough to
        // undo the split.
        if (bClosed)
            return 0;
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_CreateMergeableFaces(2, apzFace, zMergedSurface.Get(), &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acName, 31, "sp_CreateMergeableFaces");
        int32_t iAttrId = 0;
        if (ax_getidx(pzAttr, &iAttrId) != 0) {
            ax_delatr(&pzAttr);
            return ax_Fail(acName, 31, "ax_getidx");
        }
        zAttr.Add(iAttrId);
        if (sp_MergeMergeableFaces(pzAttr) != 0)
            return ax_Fail(acName, 32, "sp_MergeMergeableFaces");
        // Index 0 is the single attribute added above; the merge has used it up.
        zAttr.Forget(0);
        return 0;
    });
}

// Runs the passes over one body with one record, which the visitors read and this function changes
// between passes. The first pass that fails or runs out of time ends the run, and merges made
// until then stay.
int ax_MergeFacesAroundShortEdgeAllInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_MergeFacesAroundShortEdgeAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Has to come before the calls that start a limit or set the merging tolerance, so that
        // the caller's values return on each way out.
        RunStateGuard zState;
        _AX_MODEL* pzModel = ax_GetModel();
        const int nSeconds = LimitSeconds(ax_GetTimeoutMinuteToMergeFacesAroundShortEdges(pzModel));
        if (nSeconds > 0) {
            // The limit covers all passes together, not each one: 0.5 minutes give 30 seconds for
            // the whole body. In a run over the model each body starts a new one.
            ax_SetTimeLimit(nSeconds);
            ax_StartTimeLimit();
        } else {
            // The run has no limit of its own; a caller's running one stays
            // in force.
        }
        AX_MERGE_AROUND_SHORT_EDGE_RECORD z{};
        double d5 = 0.0, d6 = 0.0, d0 = 0.0;
        if (ax_GetTolByIndex(5, &d5) != 0)
            return ax_Fail(acName, 11, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(6, &d6) != 0)
            return ax_Fail(acName, 12, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(0, &d0) != 0)
            return ax_Fail(acName, 13, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(3, &z.angleTolerance) != 0)
            return ax_Fail(acName, 14, "ax_GetTolByIndex");
        z.shortTolerance = std::max(d5, ax_GetTol4ConnectingShortEdge(pzModel));
        // The default is the larger of the two tolerances; a positive value set in the model
        // replaces it, even when that value is smaller.
        z.mergeTolerance = std::max(d6, d0);
        if (const double d = ax_GetTolMergeFaceConnectingShortEdge(pzModel); d > 0.0)
            z.mergeTolerance = d;
        z.useUv3d = st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING) == 1 ? 1 : 0;
        z.strict = 0;
        // Merging works with d0 although the record may carry larger tolerances, which serve to
        // find short edges and slivers.
        sp_SetMergeFacesTolerance(d0);

        // Runs one traversal and gives it its own failure code, so the result tells which pass
        // failed. A time-out is put on the error stack but keeps its value and is not turned into
        // iCode.
        auto Pass = [&](int iList, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iCode, const char* acWhat) {
            const int iRc = RunOverBody(pzBody, iList, pfVisitor, &z);
            if (iRc == TIME_OUT) {
                ax_ErrorPush(acName, TIME_OUT, acWhat, __FILE__, __LINE__);
                return TIME_OUT;
            }
            return iRc != 0 ? ax_Fail(acName, iCode, acWhat) : 0;
        };
        z.edgeCount = 3;
        if (const int iRc = Pass(AX_LIST_BODY_EDGE, st_MergeFacesAroundShortEdge, 21,
                                 "ax_DoForAllWithDataByTableCheckPB"))
            return iRc;
        // Comes after the simpler case of three edges, whose merges may already have lowered the
        // number of edges at a neighbouring vertex.
        z.edgeCount = 4;
        if (const int iRc = Pass(AX_LIST_BODY_EDGE, st_MergeFacesAroundShortEdge, 22,
                                 "ax_DoForAllWithDataByTableCheckPB"))
            return iRc;
        // Three edges once more, since the merges before can leave a vertex with that number which
        // did not have it in the first pass.
        z.edgeCount = 3;
        // Strict needs both switches and a d0 below one of the working tolerances. With d0 0.01
        // and a merging tolerance of 0.05 it is turned on; if all three are 0.01 it stays off. The
        // third pass runs in either case, but only a strict one may merge across the short edge
        // itself.
        if (st_RepairSwitch(AX_SW_DIVIDE_SELFINT_FACE) != 0 && st_RepairSwitch(AX_SW_DIVIDE_SELFINT_FACE_USING_TOL_COINC) != 0 &&
            (d0 < z.mergeTolerance || d0 < z.shortTolerance))
            z.strict = 1;
        if (const int iRc = Pass(AX_LIST_BODY_EDGE, st_MergeFacesAroundShortEdge, 23,
                                 "ax_DoForAllWithDataByTableCheckPB"))
            return iRc;
        // Gapped vertices come last, after the edge passes have merged what they could without
        // splitting a vertex.
        if (z.strict == 1) {
            if (const int iRc = Pass(AX_LIST_BODY_VERTEX, st_MergeFacesAroundVtxWith2EdgeGap, 24,
                                     "ax_DoForAllWithDataByTableCheckPB"))
                return iRc;
        }
        return 0;
    });
}

// Applies the body entry to each loaded body of the current model. A time-out is returned as it
// is, without the failure report, so the caller can treat it as unfinished work; other results
// become 1.
int ax_MergeFacesAroundShortEdgeAll()
{
    static const char* const acName = "ax_MergeFacesAroundShortEdgeAll";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const int iRc = ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_MergeFacesAroundShortEdgeAllInBody, 1);
        if (iRc == TIME_OUT)
            return TIME_OUT;
        return iRc != 0 ? ax_Fail(acName, 1, "ax_DoForAllLoadedBodyInModel") : 0;
    });
}
