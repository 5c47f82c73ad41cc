/*
 * Repeatedly divides the faces of S-faces that do not fit a single plane, until a pass adds no
 * face or the pass limit is reached. Each pass rebuilds the S-brep and plane data, makes trial
 * planes in the scratch body, and uses them with two shape tests to collect target face ids. It
 * then empties the scratch body and tries the division at the body's vertices, with the target set
 * deciding which faces may be cut. Since a pass rebuilds at its start, its own cuts are not yet in
 * the S-brep when it ends, so the driver rebuilds once more after the loop.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceAtVertex2AvoideStepAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceAtVertex2AvoideStep.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_HandleAttributesOfAllNewEntitiesInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_MarkNonFilletFace2BeNonFilletAllInBody.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACClearing.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetPlaneData4SFaceAllInBody.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SortSFace.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const ST_ALL = "st_DivideSFaceAtVertex2AvoideStepAllInBody";
const char* const ST_ONCE = "st_DivideSFaceAtVertex2AvoideStepAllInBodyOnce";
enum : int { ST_TYPE_VERTEX = 0, ST_TYPE_EDGE = 2, ST_TYPE_FACE = 6 };
// Selectors for ax_GetAllElement, numbered differently from the element types above: faces are 12
// here and 6 there, so the two sets must not be mixed.
enum : int { ST_LIST_BODY_VERTEX = 8, ST_LIST_BODY_FACE = 12 };
enum : int { ST_MAX_PASSES = 5, ST_CURVE_SAMPLE_MODE = 1 };
// A curve folds back when its chord is under this part of its extent.
const double ST_FOLD_RATIO = 0.3;

// Turns a nonzero return code into a raised error that names the callee; the surrounding guard
// then returns its fallback value. Calls whose failure should only be logged are checked by hand
// instead.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

AX_ELEMENT* Elem(_AX_BODY* pzBody)
{
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

// Owns a parameter array filled by a sampling call, so that it is released on early returns and
// raised errors too. It cannot be copied, as two owners would free one block.
struct StDoubles {
    int32_t n = 0;
    double* ad = nullptr;
    StDoubles() = default;
    StDoubles(const StDoubles&) = delete;
    StDoubles& operator=(const StDoubles&) = delete;
    ~StDoubles()
    {
        void* pv = ad;
        ax_free(&pv);
    }
};

// Owns a curve built for a single test. The iso-parameter curves are created in a loop that can
// return or raise at several points, and the destructor covers all of them.
struct StCurve {
    NW_CURVE* p = nullptr;
    StCurve() = default;
    StCurve(const StCurve&) = delete;
    StCurve& operator=(const StCurve&) = delete;
    ~StCurve() { nwFreNbs(&p); }
};

int32_t st_Id(AX_ELEMENT* pzElement)
{
    int32_t iId = 0;
    Must(ax_getidx(pzElement, &iId), "ax_getidx");
    return iId;
}

// Measures progress for the driver: a division replaces one face by several, so a growing count
// means the pass cut something.
int st_FaceCount(_AX_BODY* pzBody)
{
    qfarr::ElementList zFace;
    Must(ax_GetAllElement(Elem(pzBody), ST_LIST_BODY_FACE, &zFace.n, zFace.a.Out()), "ax_GetAllElement");
    return zFace.Count();
}

// Serves as a watermark: the value taken before a pass separates the elements that were there from
// those with larger ids added later.
int32_t st_MaxId(_AX_BODY* pzBody, int iType)
{
    int32_t nMax = 0;
    Must(ax_GetBodyMaxElementIndex(pzBody, iType, &nMax), "ax_GetBodyMaxElementIndex");
    return nMax;
}

// The S-brep again; with bLenient the fillet-aware construction only logs.
void st_RebuildSBrep(const char* acName, _AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, bool bLenient)
{
    // bLenient has no effect on this route; a failure here raises in either mode.
    if (pzOpt->m_bHandleFillet == 0) {
        Must(st_CreateSBrepOfBrepTopology(pzBody), "st_CreateSBrepOfBrepTopology");
        return;
    }
    // The fillet check comes before the construction, and its failure is only logged, even in
    // strict mode.
    if (const int iRc = st_CheckAllFilletInBody(Elem(pzBody), pzOpt->m_dFilletParam1, pzOpt->m_dFilletParam2,
                                                pzOpt->m_dFilletParam3))
        ax_Warn(acName, iRc, "st_CheckAllFilletInBody");
    const int iRc = ax_CreateShellSbrepStructureInBody2(Elem(pzBody), pzOpt->m_dFilletParam1, pzOpt->m_dFilletParam2,
                                                        pzOpt->m_dFilletParam3, 0, 0);
    if (iRc != 0) {
        if (!bLenient)
            AX_RAISE("ax_CreateShellSbrepStructureInBody2");
        ax_Warn(acName, iRc, "ax_CreateShellSbrepStructureInBody2");
    }
}

// The S-faces ordered by boundary length (those without plane data left out).
std::vector<AX_ELEMENT*> st_SortedSFaces(_AX_BODY* pzBody)
{
    qfarr::ElementList zSFace;
    Must(ax_GetBodyAllSFace(Elem(pzBody), &zSFace.n, zSFace.a.Out()), "ax_GetBodyAllSFace");
    // Sized for the largest possible result, then cut down to the number the sort reports.
    std::vector<AX_ELEMENT*> vSorted(static_cast<size_t>(zSFace.Count()));
    int nSorted = 0;
    if (zSFace.Count() > 0)
        Must(st_SortSFaceByBoundaryLength(pzBody, zSFace.Count(), zSFace.a.Get(), &nSorted, vSorted.data()),
             "st_SortSFaceByBoundaryLength");
    vSorted.resize(static_cast<size_t>(std::max(0, nSorted)));
    return vSorted;
}

// The two in-plane coordinates of an axis: (y, z), (z, x), (x, y).
void st_InPlane(int eAxis, int* pa, int* pb)
{
    *pa = (eAxis + 1) % 3;
    *pb = (eAxis + 2) % 3;
}

// One boundary edge reduced to a line parallel to an in-plane coordinate: dPos is its fixed
// coordinate, and dLo to dHi is the range it covers in the other one.
struct StLine {
    double dPos;
    double dLo;
    double dHi;
};

} // namespace

// The id goes into the set and is also written to the face as its identification, which lets the
// division step recognise a target by either value. This has to happen before any face is cut.
int st_StoreTargetFaceAndVtxId(AX_ELEMENT* pzSFace, std::set<int32_t>* psTargetFace, std::set<int32_t>* psTargetVertex)
{
    return KXU_GUARD_RC("st_StoreTargetFaceAndVtxId", 99, [&] {
        AX_CHECK(pzSFace != nullptr && psTargetFace != nullptr && psTargetVertex != nullptr);
        qfarr::ElementList zFace;
        Must(ax_GetSFaceAllFace(pzSFace, &zFace.n, zFace.a.Out(), nullptr), "ax_GetSFaceAllFace");
        for (int i = 0; i < zFace.Count(); ++i) {
            psTargetFace->insert(st_Id(zFace.a[i]));
            Must(ax_SetIndexAsIdentification(zFace.a[i]), "ax_SetIndexAsIdentification");
            qfarr::ElementList zVertex;
            Must(ax_GetFaceAllVertex(zFace.a[i], 1, &zVertex.n, zVertex.a.Out()), "ax_GetFaceAllVertex");
            for (int k = 0; k < zVertex.Count(); ++k)
                psTargetVertex->insert(st_Id(zVertex.a[k]));
        }
        return 0;
    });
}

// Samples u and v values inside the face's loops and tests the iso-parameter curve at each of them
// in the two in-plane coordinates. One folding curve is enough. The curves are built from the
// surface alone, so the loops limit which curves are tested, not how long they are.
bool st_IsFaceCurvingIn2D(AX_ELEMENT* pzFace, int eAxis)
{
    return KXU_GUARD_RC("st_IsFaceCurvingIn2D", false, [&] {
        AX_CHECK(pzFace != nullptr && eAxis >= 0 && eAxis <= 2);
        int a = 0, b = 0;
        st_InPlane(eAxis, &a, &b);
        double adTol[3];
        Must(ax_GetTol(adTol), "ax_GetTol");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        NF_SURFACE* pzSurface = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
        StDoubles zU, zV;
        Must(st_SamplePointsOnSurfaceInLoopArea(adTol, pzFace, &zU.n, &zU.ad, &zV.n, &zV.ad),
             "st_SamplePointsOnSurfaceInLoopArea");
        auto folds = [&](int iKind, double u, double v) {
            StCurve zIso;
            Must(nfNbsUvv(&zTol, iKind, u, v, pzSurface, &zIso.p), "nfNbsUvv");
            int nParam = 0;
            StDoubles zParam;
            Must(gm_SamplePointsOnCurve(adTol[1], zIso.p, ST_CURVE_SAMPLE_MODE, &nParam, &zParam.ad),
                 "gm_SamplePointsOnCurve");
            zParam.n = nParam;
            // A chord needs two points, so a shorter sampling counts as not folding.
            if (nParam < 2)
                return false;
            double adMin[2] = {1e300, 1e300}, adMax[2] = {-1e300, -1e300}, adFirst[2] = {0, 0}, adLast[2] = {0, 0};
            for (int i = 0; i < nParam; ++i) {
                double adPt[3];
                Must(ax_gtptvc(adTol, 0, zParam.ad[i], zIso.p, adPt, nullptr, nullptr), "ax_gtptvc");
                const double c[2] = {adPt[a], adPt[b]};
                for (int k = 0; k < 2; ++k) {
                    adMin[k] = std::min(adMin[k], c[k]);
                    adMax[k] = std::max(adMax[k], c[k]);
                    if (i == 0)
                        adFirst[k] = c[k];
                    adLast[k] = c[k];
                }
            }
            // Each coordinate is judged on its own. If it runs from 0 up to 10 and back to 2, the
            // chord 2 is under 0.3 * 10 = 3 and the curve folds; ending at 4 it does not. A
            // coordinate that stays constant gives 0 < 0, which is false, so a curve seen edge-on
            // is not reported for that coordinate.
            for (int k = 0; k < 2; ++k)
                if (std::fabs(adLast[k] - adFirst[k]) < ST_FOLD_RATIO * (adMax[k] - adMin[k]))
                    return true;
            return false;
        };
        // Kind 1 takes its position from u and kind 2 from v; the other argument is only a filler.
        for (int i = 0; i < zU.n; ++i)
            if (folds(1, zU.ad[i], 0.0))
                return true;
        for (int i = 0; i < zV.n; ++i)
            if (folds(2, 0.0, zV.ad[i]))
                return true;
        return false;
    });
}

// One curving face is enough. An error inside a face's test comes back as false, so that face is
// passed over and the remaining ones are still tested.
bool st_IsSFaceCurvingIn2D(AX_ELEMENT* pzSFace, int eAxis)
{
    return KXU_GUARD_RC("st_IsSFaceCurvingIn2D", false, [&] {
        AX_CHECK(pzSFace != nullptr);
        qfarr::ElementList zFace;
        Must(ax_GetSFaceAllFace(pzSFace, &zFace.n, zFace.a.Out(), nullptr), "ax_GetSFaceAllFace");
        for (int i = 0; i < zFace.Count(); ++i)
            if (st_IsFaceCurvingIn2D(zFace.a[i], eAxis))
                return true;
        return false;
    });
}

// Treats every boundary edge as an axis-parallel line between its end points, sorts the lines into
// two groups by direction, and looks for a line of one group that passes through a line of the
// other. The result is only meaningful for a face whose edges run along the in-plane coordinates,
// as the test never looks at a curve between its ends.
bool st_IsPlanarFaceWithSelfIntLoop(AX_ELEMENT* pzFace, int eAxis, double dTolerance)
{
    return KXU_GUARD_RC("st_IsPlanarFaceWithSelfIntLoop", false, [&] {
        AX_CHECK(pzFace != nullptr && eAxis >= 0 && eAxis <= 2);
        int a = 0, b = 0;
        st_InPlane(eAxis, &a, &b);
        double adTol[3];
        Must(ax_GetTol(adTol), "ax_GetTol");
        qfarr::ElementList zEdge;
        Must(ax_CollectAllEdgeInFace(pzFace, &zEdge.n, zEdge.a.Out()), "ax_CollectAllEdgeInFace");
        std::vector<StLine> vAlongA, vAlongB;
        for (int i = 0; i < zEdge.Count(); ++i) {
            NW_CURVE* pzCurve = nullptr;
            Must(ax_GetEdgeGeometryPtr(zEdge.a[i], &pzCurve), "ax_GetEdgeGeometryPtr");
            double P[3], Q[3];
            Must(gm_GetNbcTerminals(adTol, pzCurve, 0, P, Q, nullptr, nullptr), "gm_GetNbcTerminals");
            // The larger extent decides the direction, and the fixed coordinate is read from the
            // first end point. An edge from (0, 0) to (10, 1) becomes a line along the first
            // coordinate at position 0, covering 0 to 10. Equal extents go to the second group.
            if (std::fabs(P[a] - Q[a]) > std::fabs(P[b] - Q[b]))
                vAlongA.push_back({P[b], std::min(P[a], Q[a]), std::max(P[a], Q[a])});
            else
                vAlongB.push_back({P[a], std::min(P[b], Q[b]), std::max(P[b], Q[b])});
        }
        // The crossing search leaves its inner loop early, and the spread test reads the first and
        // last entries; both need this order.
        auto byPos = [](const StLine& x, const StLine& y) { return x.dPos < y.dPos; };
        std::stable_sort(vAlongA.begin(), vAlongA.end(), byPos);
        std::stable_sort(vAlongB.begin(), vAlongB.end(), byPos);
        if (vAlongA.empty() || vAlongB.empty())
            return false;
        // A boundary narrower than the tolerance in either coordinate is a sliver, where a
        // crossing would say nothing about the shape.
        if (vAlongA.back().dPos - vAlongA.front().dPos < dTolerance ||
            vAlongB.back().dPos - vAlongB.front().dPos < dTolerance)
            return false;
        // The margin keeps edges that merely meet at a corner from counting as crossing. With t =
        // 0.01, a line at 5 covering 0 to 10 and a line at 10 covering 5 to 20 share a corner, and
        // 10 > 9.99 rejects them. A line at 4 covering 0 to 8 does cross the first: 4 lies inside
        // 0 to 10, and 5 inside 0 to 8.
        const double t = adTol[2];
        auto crosses = [t](const std::vector<StLine>& vP, const std::vector<StLine>& vQ) {
            for (const StLine& p : vP) {
                for (const StLine& q : vQ) {
                    if (q.dPos < p.dLo + t)
                        continue;
                    // The lines are sorted by position, so the ones after this lie beyond the end
                    // of p as well.
                    if (q.dPos > p.dHi - t)
                        break;
                    if (p.dPos >= q.dLo + t && p.dPos <= q.dHi - t)
                        return true;
                }
            }
            return false;
        };
        return crosses(vAlongA, vAlongB) || crosses(vAlongB, vAlongA);
    });
}

// The order of steps matters: plane data needs the fresh S-brep, trial planes need the plane data,
// and the targets must be known before the first cut. Trouble with a single S-face or vertex is
// logged and skipped, while a failure of a step that covers the whole body ends the pass with 99.
int st_DivideSFaceAtVertex2AvoideStepAllInBodyOnce(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                   const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                   const ST_FILLET_RELATION_MAP* pmFillet, int32_t nMaxFace,
                                                   std::set<int32_t>* psDividedVertex)
{
    return KXU_GUARD_RC(ST_ONCE, 99, [&] {
        AX_CHECK(pzBody != nullptr && pzApxBody != nullptr && pzOpt != nullptr && psDividedVertex != nullptr);
        // Taken before anything is divided, so that the attribute step at the end can tell this
        // pass's new edges and faces by their larger ids.
        const int32_t nMaxEdgeBefore = st_MaxId(pzBody, ST_TYPE_EDGE);
        const int32_t nMaxFaceBefore = st_MaxId(pzBody, ST_TYPE_FACE);
        st_RebuildSBrep(ST_ONCE, pzBody, pzOpt, true);
        Must(st_SetPlaneData4SFaceAllInBody(pzBody, pzOpt, true, pmFillet, nMaxFace, true),
             "st_SetPlaneData4SFaceAllInBody");
        const std::vector<AX_ELEMENT*> vSFace = st_SortedSFaces(pzBody);

        // Trial planes of the S-faces in the scratch body.
        const ST_SFACE_EXCLUSION_MAP mIgnored;
        // A failure costs only this S-face its trial plane. The next loop finds the planes again
        // through the face id held for each S-face, so pzPlane is not kept.
        for (AX_ELEMENT* const pzSFace : vSFace) {
            double adPnt[3], adBox[6];
            int eAxis = 0, iSign = 0;
            if (const int iRc = st_GetSFacePlaneData(pzSFace, adPnt, adBox, &eAxis, &iSign)) {
                ax_Warn(ST_ONCE, iRc, "st_GetSFacePlaneData");
                continue;
            }
            AX_ELEMENT* pzPlane = nullptr;
            if (const int iRc = st_MakeTrimmedPlane4SFace(pzSFace, pzApxBody, pzOpt->m_dTolDeviation,
                                                          pzOpt->m_nTrimmedPlaneOption, false, &mIgnored, nullptr,
                                                          &pzPlane))
                ax_Warn(ST_ONCE, iRc, "st_MakeTrimmedPlane4SFace");
        }

        // Targets: S-faces that fold seen along their axis, or whose trial
        // plane's boundary crosses itself.
        std::set<int32_t> sTargetFace, sTargetVertex;
        for (AX_ELEMENT* const pzSFace : vSFace) {
            int iApxId = 0;
            // Without a trial plane the S-face cannot become a target in this pass, even if its
            // faces curve.
            if (st_GetSFaceFaceIdInApxBody(pzSFace, &iApxId) != 0 || iApxId < 1)
                continue;
            AX_ELEMENT* pzApxFace = nullptr;
            if (ax_SearchElementByIdInBody(pzApxBody, ST_TYPE_FACE, iApxId, &pzApxFace) != 0 || pzApxFace == nullptr)
                continue;
            double adPnt[3], adBox[6];
            int eAxis = 0, iSign = 0;
            if (const int iRc = st_GetSFacePlaneData(pzSFace, adPnt, adBox, &eAxis, &iSign)) {
                ax_Warn(ST_ONCE, iRc, "st_GetSFacePlaneData");
                continue;
            }
            // The loop test runs only when no face folds. It asks for a spread of at least half
            // the gap tolerance: with m_dTolGap = 2, a trial plane narrower than 1 in either
            // coordinate is not reported.
            if (st_IsSFaceCurvingIn2D(pzSFace, eAxis) ||
                st_IsPlanarFaceWithSelfIntLoop(pzApxFace, eAxis, 0.5 * pzOpt->m_dTolGap))
                st_StoreTargetFaceAndVtxId(pzSFace, &sTargetFace, &sTargetVertex);
        }
        // The trial planes have served their purpose once the targets are known. Emptying the body
        // here lets the next pass start with new ones, and no pointer to a trial face may be used
        // after this.
        Must(st_ClearAllEntitiesInBody(Elem(pzApxBody)), "st_ClearAllEntitiesInBody");

        // Ids first: the divisions create and delete elements.
        qfarr::ElementList zVertex;
        Must(ax_GetAllElement(Elem(pzBody), ST_LIST_BODY_VERTEX, &zVertex.n, zVertex.a.Out()), "ax_GetAllElement");
        std::vector<int32_t> vVertexId;
        for (int i = 0; i < zVertex.Count(); ++i)
            vVertexId.push_back(st_Id(zVertex.a[i]));
        // Every vertex present at the start is tried, and the target set filters by face inside
        // the call. An id whose vertex has disappeared through an earlier cut is skipped; a vertex
        // created by a cut has to wait for the next pass.
        for (const int32_t iId : vVertexId) {
            AX_ELEMENT* pzVertex = nullptr;
            if (ax_SearchElementByIdInBody(pzBody, ST_TYPE_VERTEX, iId, &pzVertex) != 0 || pzVertex == nullptr)
                continue;
            const int iRc = st_DivideSFaceAtVertex2AvoideStep(pzOpt, pzVertex, &sTargetFace, psDividedVertex);
            // A negative result is the normal answer for a vertex that does not qualify, so the
            // error stack is cleared and nothing is logged. A positive one is a real failure, but
            // the remaining vertices are still tried.
            if (iRc < 0)
                erClear();
            else if (iRc > 0)
                ax_Warn(ST_ONCE, iRc, "st_DivideSFaceAtVertex2AvoideStep");
        }
        if (const int iRc = st_MarkNonFilletFace2BeNonFilletAllInBody(pzBody, pzOpt))
            ax_Warn(ST_ONCE, iRc, "st_MarkNonFilletFace2BeNonFilletAllInBody");
        // Comes after all divisions so that it covers everything the pass has added; unlike the
        // marking step before it, a failure here fails the pass.
        Must(st_HandleAttributesOfAllNewEntitiesInBody(pzBody, pzOpt, nMaxEdgeBefore, nMaxFaceBefore, true),
             "st_HandleAttributesOfAllNewEntitiesInBody");
        return 0;
    });
}

// Several passes are needed because a cut can create new vertices and changes the S-faces that the
// next pass judges. For example, 40 faces growing to 43 bring a second pass; if that one also ends
// at 43, the loop stops.
int st_DivideSFaceAtVertex2AvoideStepAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                               const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                               const ST_FILLET_RELATION_MAP* pmFillet,
                                               std::set<int32_t>* psDividedVertex)
{
    return KXU_GUARD_RC(ST_ALL, 99, [&] {
        AX_CHECK(pzBody != nullptr && pzApxBody != nullptr && pzOpt != nullptr && psDividedVertex != nullptr);
        int nFace = st_FaceCount(pzBody);
        int32_t nMaxFace = st_MaxId(pzBody, ST_TYPE_FACE);
        for (int iPass = 0; iPass < ST_MAX_PASSES; ++iPass) {
            // A failed pass is only logged. It may have cut faces before failing, so the face
            // count alone decides whether to go on.
            if (const int iRc =
                    st_DivideSFaceAtVertex2AvoideStepAllInBodyOnce(pzBody, pzApxBody, pzOpt, pmFillet, nMaxFace,
                                                                   psDividedVertex))
                ax_Warn(ST_ALL, iRc, ST_ONCE);
            const int nNow = st_FaceCount(pzBody);
            if (nNow <= nFace)
                break;
            // Moved up only when another pass may follow, so each pass receives the largest face
            // id from before its own divisions.
            nMaxFace = st_MaxId(pzBody, ST_TYPE_FACE);
            nFace = nNow;
        }
        // Strict this time: the callers continue with this S-brep, so a failed construction makes
        // the whole call return 99 instead of a warning.
        st_RebuildSBrep(ST_ALL, pzBody, pzOpt, false);
        Must(st_SetPlaneData4SFaceAllInBody(pzBody, pzOpt, true, pmFillet, nMaxFace, true),
             "st_SetPlaneData4SFaceAllInBody");
        qfarr::ElementList zSFace;
        Must(ax_GetBodyAllSFace(Elem(pzBody), &zSFace.n, zSFace.a.Out()), "ax_GetBodyAllSFace");
        if (zSFace.Count() > 0) {
            std::vector<AX_ELEMENT*> vByLength(static_cast<size_t>(zSFace.Count()));
            std::vector<AX_ELEMENT*> vOrdered(static_cast<size_t>(zSFace.Count()));
            int nByLength = 0, nOrdered = 0;
            Must(st_SortSFaceByBoundaryLength(pzBody, zSFace.Count(), zSFace.a.Get(), &nByLength, vByLength.data()),
                 "st_SortSFaceByBoundaryLength");
            // Works on the output of the first sort, so its input size is nByLength, which can be
            // smaller than the number of S-faces.
            Must(st_SortSFace(pzBody, nByLength, vByLength.data(), &nOrdered, vOrdered.data()), "st_SortSFace");
        }
        return 0;
    });
}
