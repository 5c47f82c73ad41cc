/*
 * Decides whether an edge is so short, or so badly closed, that it should go, then removes it and
 * merges its end vertices. A deletion request first runs the length test and the test for an open
 * curve on a single vertex; either one is enough to go on. A connecting request then tries to join
 * the edge to its neighbour at one of its vertices, while the other kinds choose a vertex to keep
 * and hand its id to the merge. Tolerances and switches come from the current model at each call,
 * so results depend on that model and not on state held here. Element ids are read before steps
 * that may delete elements, because pointers may not outlive them.
 */
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CheckAngleBetweenEdges.h"
#include "vuq_element/factory/ax_CheckShortCurve.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/ax_gtcvep.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_heal/primitives/vertex_terminal/ax_IsNeedCheckSliverFaceInRefineVertexCod.h"
#include "vuq_heal/primitives/vertex_terminal/ax_IsSelectKeepVertexRelatedToSliverFace.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_CheckIfCurveIsSeam.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/uv3d/ax_CheckShortUv3d.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Fallback result handed to KXU_GUARD_RC by the functions here that return an error code. The one
// guarded function that returns a bool, st_IsAbleToKeepVSGap, passes false instead.
constexpr int RC_INTERNAL = 99;

// Catalogue messages of a removed short edge.
enum : int { MSG_REMOVED_SHORT_CURVE = 144, MSG_ELEMENT_ID = 146 };

// A curve that loops back to its vertex is genuine when it is longer than
// this many times the gap between its ends.
constexpr double CLOSING_LOOP_RATIO = 2.5;
// Two edges meeting closer to a right angle than this tell nothing apart.
constexpr double RIGHT_ANGLE_SPREAD = 0.39269908169872414; // pi / 8
// Nothing measured smaller than this in the combined test.
constexpr double NO_LENGTH = 1000000.0;

// Compares pointers, so two handles match only when they are the same element object. The search
// is linear, which suits the few faces around a vertex or an edge.
bool Contains(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p)
{
    return std::find(v.begin(), v.end(), p) != v.end();
}

// Drops null and repeated pointers and keeps the order of first appearance. The callers need sets
// without duplicates: a wide face counted twice would add its distance twice in
// st_SelectKeepVertexFromNonNarrowFaces.
void AddUnique(std::vector<AX_ELEMENT*>* pv, AX_ELEMENT* p)
{
    if (p != nullptr && !Contains(*pv, p))
        pv->push_back(p);
}

// In this code a throw starts beneath a KXU_GUARD_RC body, either directly in it or in a helper it
// calls. Functions without a guard of their own report through ax_Fail and a return code instead,
// so keep to the style of the function being edited.
[[noreturn]] void ThrowFailed(const char* acCallee)
{
    throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, __LINE__);
}

// Throws on failure instead of returning -1, since a negative id means "no vertex chosen" to the
// keep-vertex code.
int32_t IdOf(AX_ELEMENT* pz)
{
    int32_t iId = -1;
    if (ax_getidx(pz, &iId) != 0)
        ThrowFailed("ax_getidx");
    return iId;
}

// ---- Short-edge tests ----

struct Uv3DRecord {
    // One measured UV curve of the edge. The length stays infinite when the check does not set it,
    // so it drops out of the minimum taken later.
    AX_ELEMENT* pzUvc;
    int32_t fShort;
    double dLength;
};

// Carries the inputs and the growing result through ax_DoForAllWithData, whose callback gets a
// single integer of user data. The object lives on the stack of st_CheckShortCurveBy3DAndUv3D2, so
// the address is good just for the duration of that traversal.
struct Uv3DCollection {
    int32_t iMode;
    double dThreshold;
    std::vector<Uv3DRecord> vRecord;
};

// Callback for each UV curve of an edge; the integer is the address of the caller's
// Uv3DCollection. It appends at most one record, and a curve that cannot be measured leaves none.
int st_RecordUv3DLength(AX_ELEMENT* pzUvc, int64_t lCollection)
{
    static const char* const acName = "st_RecordUv3DLength";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&] {
        Uv3DCollection* pz = reinterpret_cast<Uv3DCollection*>(lCollection);
        int fShort = 0;
        double dLength = std::numeric_limits<double>::infinity();
        const int iRc = ax_CheckShortUv3d2(pz->dThreshold, pzUvc, pz->iMode, &fShort, &dLength);
        // The sign matters: a negative code means there is nothing to measure and the curve is
        // skipped, while a positive one is a real failure and is returned to the traversal as an
        // error.
        if (iRc < 0)
            return 0; // no UV-3D geometry: nothing to tell
        if (iRc > 0)
            return ax_Fail(acName, 11, "ax_CheckShortUv3d2");
        pz->vRecord.push_back({pzUvc, fShort, dLength});
        return 0;
    });
}

// Measures the edge in 3D and along each of its UV curves, then lets the UV results decide. The 3D
// result decides alone when no UV curve could be measured. The optional length is the smallest one
// found by either way, whichever way decided.
int st_CheckShortCurveBy3DAndUv3D2(double dThreshold, AX_ELEMENT* pzEdge, int iMode, int* pfShortEdge,
                                   double* pdLength)
{
    static const char* const acName = "ax_CheckShortCurveBy3DAndUv3D2";
    Uv3DCollection zCollection{iMode, dThreshold, {}};
    // The flag changes the mode for the UV measurements alone; the 3D check below still gets the
    // caller's iMode.
    if (ax_GetFlagToSuppressUvcFitting(ax_GetModel()) == 1)
        zCollection.iMode = 1;
    // Starts high so that the minimum below can only lower it. A caller that gets this value back
    // knows that no smaller length was measured.
    if (pdLength != nullptr)
        *pdLength = NO_LENGTH;

    int fShort3D = 0;
    double dLength3D = NO_LENGTH;
    if (ax_CheckShortCurve3(dThreshold, pzEdge, iMode, &fShort3D, &dLength3D) != 0)
        return ax_Fail(acName, 11, "ax_CheckShortCurve3");
    if (ax_DoForAllWithData(pzEdge, AX_LIST_EDGE_UVC, st_RecordUv3DLength, 1,
                            reinterpret_cast<int64_t>(&zCollection)) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllWithData");

    if (pdLength != nullptr) {
        for (const Uv3DRecord& z : zCollection.vRecord)
            *pdLength = std::min(*pdLength, z.dLength);
        // A negative 3D length means it was not measured. Without this test it would win the
        // minimum.
        if (dLength3D >= 0.0)
            *pdLength = std::min(*pdLength, dLength3D);
    }

    // 0 no record, 1 all short, 2 all long, 3 mixed.
    enum { CLASS_NONE = 0, CLASS_SHORT = 1, CLASS_LONG = 2, CLASS_MIXED = 3 };
    // Folds the records into one class and stops at the first disagreement. For flags short,
    // short, long it goes from none to short, stays there, then turns to mixed.
    int iClass = CLASS_NONE;
    for (const Uv3DRecord& z : zCollection.vRecord) {
        const int iThis = z.fShort != 0 ? CLASS_SHORT : CLASS_LONG;
        if (iClass == CLASS_NONE) {
            iClass = iThis;
        } else if (iClass != iThis) {
            iClass = CLASS_MIXED;
            break;
        }
    }
    bool bAmbiguous = false;
    // The UV curves outrank the 3D curve: an edge short in 3D whose UV curves are all long is
    // kept. Mixed UV results count as short. Cases in which the two measures disagree, and the
    // mixed case, are marked ambiguous for the message below.
    switch (iClass) {
    case CLASS_NONE:
        *pfShortEdge = fShort3D != 0 ? 1 : 0;
        break;
    case CLASS_SHORT:
        *pfShortEdge = 1;
        bAmbiguous = fShort3D == 0;
        break;
    case CLASS_LONG:
        *pfShortEdge = 0;
        bAmbiguous = fShort3D != 0;
        break;
    default:
        *pfShortEdge = 1;
        bAmbiguous = true;
        break;
    }
    // Diagnostic output only. The id lookup is allowed to fail here, in which case the text shows
    // -1 and the decision above stands.
    if (bAmbiguous && ax_GetDebugLevel() > 2) {
        int32_t iId = -1;
        ax_getidx(pzEdge, &iId);
        char acText[256];
        mog_sprintf(acText, "/%s/ ambiguous case. Edge[%" PRId32 "], (3D,UV)=(%" PRId32 ",%" PRId32 ")", acName, iId,
                    static_cast<int32_t>(fShort3D), static_cast<int32_t>(iClass));
        ax_ShowMessageString(AX_MESSAGE_INFO, 3, acText);
    }
    return 0;
}

// The faces of the non-degenerate edges at a vertex, each once.
std::vector<AX_ELEMENT*> FacesAroundVertex(AX_ELEMENT* pzVertex)
{
    // Degenerate edges are left out of the walk, so a face that touches the vertex through nothing
    // but a pole edge does not appear in the result.
    st_CollectedElementArray zEdges;
    if (ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, &zEdges.n, &zEdges.ap) != 0)
        ThrowFailed("ax_CollectAllNonDegenEdgesAroundVertex");
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* pzEdge : zEdges) {
        st_CollectedElementArray zFaces;
        if (ax_GetEdgeAllFace(pzEdge, &zFaces.n, &zFaces.ap) != 0)
            ThrowFailed("ax_GetEdgeAllFace");
        for (AX_ELEMENT* pzFace : zFaces)
            AddUnique(&v, pzFace);
    }
    return v;
}

// Whether one vertex of the edge can take the other's place without
// leaving the surface of a face that only one of them touches.
bool st_IsAbleToKeepVSGap(AX_ELEMENT* pzEdge)
{
    // Asked only for edges found short under the larger deleting tolerance. It first compares the
    // face sets of the two vertices, which is cheap, and then tests the edge curve against
    // surfaces. The fallback is false, so an edge that cannot be judged is kept.
    static const char* const acName = "st_IsAbleToKeepVSGap";
    return KXU_GUARD_RC(acName, false, [&] {
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0 || apzVertex[0] == nullptr ||
            apzVertex[1] == nullptr)
            ThrowFailed("ax_GetEdgeVertices");
        const std::vector<AX_ELEMENT*> avFace[2] = {FacesAroundVertex(apzVertex[0]), FacesAroundVertex(apzVertex[1])};
        // If each face at one vertex is also at the other, moving to the other vertex brings no
        // new surface into play. With faces {A, B} at one end and {A, B, C} at the other the
        // answer is yes; with {A, C} and {A, B} it stays open. A vertex with no faces passes as
        // well.
        for (int i = 0; i < 2; ++i)
            if (std::all_of(avFace[i].begin(), avFace[i].end(),
                            [&](AX_ELEMENT* pzFace) { return Contains(avFace[1 - i], pzFace); }))
                return true;

        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            ThrowFailed("ax_GetTol");
        st_CollectedElementArray zEdgeFaces;
        if (ax_GetEdgeAllFace(pzEdge, &zEdgeFaces.n, &zEdgeFaces.ap) != 0)
            ThrowFailed("ax_GetEdgeAllFace");
        const std::vector<AX_ELEMENT*> vEdgeFace(zEdgeFaces.begin(), zEdgeFaces.end());
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            ThrowFailed("ax_GetEdgeGeometryPtr");
        // Looks for an end whose extra faces all carry the edge curve on their surface. The other
        // end then lies on those surfaces too and can replace this one. Faces of the edge itself
        // need no test and are passed over.
        for (int i = 0; i < 2; ++i) {
            bool bOnAll = true;
            for (AX_ELEMENT* pzFace : avFace[i]) {
                if (Contains(vEdgeFace, pzFace))
                    continue;
                NF_SURFACE* pzSurface = nullptr;
                if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                    ThrowFailed("ax_GetFaceSurfGeometryPtr");
                int bOnSurf = 0;
                // A failed check counts as "not on the surface" and is only logged, which leans
                // towards keeping the edge.
                if (const int iRc = gm_CheckCurveOnSurf(adTol, pzCurve, pzSurface, nullptr, &bOnSurf, nullptr)) {
                    ax_Warn(acName, iRc, "gm_CheckCurveOnSurf");
                    bOnSurf = 0;
                }
                if (bOnSurf == 0) {
                    bOnAll = false;
                    break;
                }
            }
            if (bOnAll)
                return true;
        }
        return false;
    });
}

// Returns the first failing callee's code without logging it; the caller does that. The start id
// may already be written when reading the end vertex fails, so use the ids only after a result of
// 0.
int st_GetVertexId(AX_ELEMENT* pzEdge, int* piStartId, int* piEndId)
{
    AX_ELEMENT* pzVertex = nullptr;
    int32_t iId = 0;
    if (const int iRc = ax_GetEdgeStartVertex(pzEdge, &pzVertex))
        return iRc;
    if (const int iRc = ax_getidx(pzVertex, &iId))
        return iRc;
    *piStartId = iId;
    if (const int iRc = ax_GetEdgeEndVertex(pzEdge, &pzVertex))
        return iRc;
    if (const int iRc = ax_getidx(pzVertex, &iId))
        return iRc;
    *piEndId = iId;
    return 0;
}

// An open curve whose two ends share one vertex is illegal unless it is a
// genuine loop, which is then marked closed.
int st_CheckDegenerateTopologyEdge(AX_ELEMENT* pzEdge, int* pfIllegalCurve)
{
    // Besides judging the edge this may change the model: a curve accepted as a loop gets its
    // open/closed flag set to 1.
    static const char* const acName = "st_CheckDegenerateTopologyEdge";
    if (pfIllegalCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pfIllegalCurve");
    *pfIllegalCurve = 0;
    double dTol0 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 4, "ax_GetTol");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 12, "ax_GetCurveDegenFlag");
    // A pole edge has one vertex by nature, so its shared end is not a defect.
    if (iDegen == 1)
        return 0;
    int iStartId = 0, iEndId = 0;
    if (st_GetVertexId(pzEdge, &iStartId, &iEndId) != 0)
        return ax_Fail(acName, 23, "st_GetVertexId");
    NW_CURVE* pzNurbs = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzNurbs) != 0 || pzNurbs == nullptr)
        return ax_Fail(acName, 24, "ax_GetCurveGeometryPtr");
    int iOpnCls = 0;
    if (gm_CheckNbcOpnCls(adTol, dTol0, pzNurbs, &iOpnCls) != 0)
        return ax_Fail(acName, 25, "gm_CheckNbcOpnCls");
    // Only an open curve with the same vertex id at both ends goes on. A curve already found
    // closed, or one between two vertices, is legal.
    if (iOpnCls != 0 || iStartId != iEndId)
        return 0;
    double dLength = 0.0;
    if (ax_clcvln(pzCurve, &dLength) != 0)
        return ax_Fail(acName, 26, "ax_clcvln");
    double adStart[3], adEnd[3];
    if (ax_gtcvep(pzCurve, adStart, adEnd) != 0)
        return ax_Fail(acName, 27, "ax_gtcvep");
    const double dGap = std::hypot(std::hypot(adEnd[0] - adStart[0], adEnd[1] - adStart[1]), adEnd[2] - adStart[2]);
    // With a gap of 2 between the ends the limit is 5: a curve of length 6 is a loop, one of
    // length 4 is illegal. When the ends coincide, any positive length passes, while a curve of
    // zero length does not, as the comparison is strict.
    if (dLength > CLOSING_LOOP_RATIO * dGap) {
        // Failure to set the flag is only logged; the edge still counts as legal.
        if (const int iRc = ax_SetCurveOpnCls(pzCurve, 1))
            ax_Warn(acName, iRc, "ax_SetCurveOpnCls");
        return 0;
    }
    *pfIllegalCurve = 1;
    return 0;
}

// Works out the length limit for the kind of request, lets pole edges and all but tiny seams
// through untouched, and then measures. A returned length of -1 means that no measurement stands
// behind the answer.
int st_CheckShortEdgeForRemoval(AX_ELEMENT* pzEdge, int iEndPointMode, int bUseUv3D, int iKind, int* pfShortEdge,
                                double* pdLength)
{
    static const char* const acName = "ax_CheckShortEdgeForRemoval";
    if (pfShortEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pfShortEdge");
    *pfShortEdge = 0;
    if (pdLength != nullptr)
        *pdLength = -1.0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 4, "ax_GetTol");
    _AX_MODEL* pzModel = ax_GetModel();
    double dTol0 = 0.0, dTol5 = 0.0;
    if (ax_GetModelTolerance(pzModel, 0, &dTol0) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(pzModel, 5, &dTol5) != 0)
        return ax_Fail(acName, 3, "ax_GetModelTolerance");

    // The limit is built in steps. Say tolerance 5 is 0.01 and the safe ratio 2: the limit becomes
    // 0.02. A special tolerance of 0.05 for the kind replaces it, one of 0.015 is ignored. Last,
    // the limit is raised to tolerance 0 if it is below that.
    double dThreshold = dTol5;
    const double dSafeRatio = ax_GetRemoveShortEdgeSafeRatio(pzModel);
    // A ratio at or below adTol[1] counts as not set; multiplying by it would shrink the limit to
    // almost nothing.
    if (dSafeRatio > adTol[1])
        dThreshold *= dSafeRatio;
    bool bDeleting = false;
    // Stays negative for kinds without a tolerance of their own, so it cannot exceed the limit
    // below.
    double dSpecial = -1.0;
    switch (iKind) {
    case AX_SHORT_EDGE_CONNECTING:
        dSpecial = ax_GetTol4ConnectingShortEdge(pzModel);
        break;
    case AX_SHORT_EDGE_DELETING:
        dSpecial = ax_GetTol4DeletingShortEdge(pzModel);
        break;
    case AX_SHORT_EDGE_CONNECTING_EXTENDED:
        dSpecial = ax_GetTol4ConnectingShortEdgeExtended(pzModel);
        break;
    default:
        break;
    }
    if (dSpecial > dThreshold) {
        dThreshold = dSpecial;
        // Set only when the deleting tolerance really raised the limit. Edges are then removed
        // beyond the ordinary limit, which is why a short result must also pass
        // st_IsAbleToKeepVSGap at the end.
        bDeleting = iKind == AX_SHORT_EDGE_DELETING;
    }

    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 12, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0; // a pole edge stays whatever its length
    // The first UV curve stands for the edge in the seam test. An edge without UV curves, such as
    // one that bounds no face, skips it.
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
        return ax_Fail(acName, 13, "ax_GetEdgeFirstUvc");
    if (pzUvc != nullptr) {
        int iSeam = 0;
        if (ax_GetUvcSeamFlag(pzUvc, &iSeam) != 0)
            return ax_Fail(acName, 14, "ax_GetUvcSeamFlag");
        // This is an extra gate, not the verdict: a seam shorter than tolerance 0 still goes
        // through the general test below.
        if (iSeam == 1) {
            // A seam closes its surface: only a really tiny one may go.
            int fShort = 0;
            if (ax_CheckShortCurve3(dTol0, pzEdge, iEndPointMode, &fShort, nullptr) != 0)
                return ax_Fail(acName, 15, "ax_CheckShortCurve3");
            if (fShort == 0)
                return 0;
        }
    }
    // Done after the seam test, which uses tolerance 0 by itself. From here on the limit is never
    // finer than the model's basic tolerance.
    dThreshold = std::max(dThreshold, dTol0);
    if (bUseUv3D != 0) {
        if (ax_CheckShortCurveBy3DAndUv3D2(dThreshold, pzEdge, iEndPointMode, iKind, pfShortEdge, pdLength) != 0)
            return ax_Fail(acName, 23, "ax_CheckShortCurveBy3DAndUv3D2");
    } else if (ax_CheckShortCurve3(dThreshold, pzEdge, iEndPointMode, pfShortEdge, pdLength) != 0) {
        return ax_Fail(acName, 24, "ax_CheckShortCurve3");
    }
    // Takes back a positive answer when neither vertex can stand in for the other. The length goes
    // back to -1 with it, so that the caller does not read a length for an edge that stays.
    if (bDeleting && *pfShortEdge != 0 && !st_IsAbleToKeepVSGap(pzEdge)) {
        *pfShortEdge = 0;
        if (pdLength != nullptr)
            *pdLength = -1.0;
    }
    return 0;
}

// ---- Keep-vertex choice ----

int st_GetSliverFaceRelatedToShortEdge(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzSliver)
{
    // Gives a face only when the edge has exactly two and just one of them is a sliver. Two
    // slivers, or none, do not favour either vertex, and the null result is then not an error.
    static const char* const acName = "st_GetSliverFaceRelatedToShortEdge";
    *ppzSliver = nullptr;
    double dTol = 0.0;
    if (ax_GetTolByIndex(6, &dTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    st_CollectedElementArray zFaces;
    if (ax_GetEdgeAllFace(pzEdge, &zFaces.n, &zFaces.ap) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllFace");
    if (zFaces.n != 2)
        return 0;
    int abSliver[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (ax_IsSliverFace(dTol, zFaces.ap[i], &abSliver[i]) != 0)
            return ax_Fail(acName, 12, "ax_IsSliverFace");
    if ((abSliver[0] != 0) != (abSliver[1] != 0))
        *ppzSliver = zFaces.ap[abSliver[0] != 0 ? 0 : 1];
    return 0;
}

// Keeps the vertex that lies on the wide faces when the other one is far
// from them, the narrow faces between being bounded by wide ones.
int st_SelectKeepVertexFromNonNarrowFaces(AX_ELEMENT* pzEdge, const int anFace[2], AX_ELEMENT** const aapzFace[2],
                                          AX_ELEMENT** ppzKeep)
{
    // Splits the faces around both vertices into narrow and wide ones by tolerance 6 and compares
    // how far each vertex lies from the wide surfaces. A null result with code 0 means "no
    // preference", and the caller goes on to its next test.
    static const char* const acName = "st_SelectKeepVertexFromNonNarrowFaces";
    if (ppzKeep == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzKeep = nullptr;
    double dTol = 0.0;
    if (ax_GetTolByIndex(6, &dTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTolByIndex");
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        return ax_Fail(acName, 12, "ax_GetEdgeVertices");
    if (apzVertex[0] == nullptr || apzVertex[1] == nullptr)
        return 0;

    // The two lists overlap at least in the faces of the edge itself, so they are merged without
    // repeats before sorting.
    std::vector<AX_ELEMENT*> vAll;
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < anFace[i]; ++k)
            AddUnique(&vAll, aapzFace[i][k]);
    std::vector<AX_ELEMENT*> vNarrow, vWide;
    for (AX_ELEMENT* pzFace : vAll) {
        int bSliver = 0;
        if (ax_IsSliverFace(dTol, pzFace, &bSliver) != 0)
            return ax_Fail(acName, 22, "ax_IsSliverFace");
        (bSliver != 0 ? vNarrow : vWide).push_back(pzFace);
    }
    // Without narrow faces there is nothing to correct, and without wide ones there is nothing to
    // measure against.
    if (vNarrow.empty() || vWide.empty())
        return 0;

    // Only a positive code is an error here; a negative one goes on with what was collected.
    st_CollectedElementArray zFree;
    if (ax_CollectAllFreeEdgeInFaces2(static_cast<int>(vNarrow.size()), vNarrow.data(), 1, 0, &zFree.n, &zFree.ap) >
        0)
        return ax_Fail(acName, 31, "ax_CollectAllFreeEdgeInFaces");
    // Checks that the outline of the narrow group is closed off by wide faces. Each outline edge
    // must have exactly two UV curves, and at least one must belong to a wide face. A single open
    // border or an edge to some other face ends the test without a preference.
    for (AX_ELEMENT* pzFree : zFree) {
        st_CollectedElementArray zUvc;
        if (ax_GetEdgeAllUvc(pzFree, &zUvc.n, &zUvc.ap) != 0)
            return ax_Fail(acName, 32, "ax_GetEdgeAllUvc");
        if (zUvc.n != 2)
            return 0;
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        if (ax_GetUvcFace(zUvc.ap[0], &apzFace[0]) != 0)
            return ax_Fail(acName, 33, "ax_GetUvcFace");
        if (ax_GetUvcFace(zUvc.ap[1], &apzFace[1]) != 0)
            return ax_Fail(acName, 34, "ax_GetUvcFace");
        if (!Contains(vWide, apzFace[0]) && !Contains(vWide, apzFace[1]))
            return 0;
    }

    // For each vertex, the sum and the largest of its distances to the wide surfaces. The sum
    // guards against a choice that rests on one surface alone.
    double adSum[2] = {0.0, 0.0}, adMax[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
        double adPoint[3];
        if (ax_GetVertexGeometry(apzVertex[i], adPoint) != 0)
            return ax_Fail(acName, 41, "ax_GetVertexGeometry");
        for (AX_ELEMENT* pzFace : vWide) {
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(acName, 42, "ax_GetFaceSurfGeometryPtr");
            double adFoot[3], dU = 0.0, dV = 0.0, dDist = 0.0;
            int iStatus = 0;
            if (nfSfPrp0(pzSurface, adPoint, adFoot, &dU, &dV, &dDist, &iStatus) > 0)
                return ax_Fail(acName, 43, "nfSfPrp0");
            adSum[i] += dDist;
            adMax[i] = std::max(adMax[i], dDist);
        }
    }
    for (int i = 0; i < 2; ++i) {
        // The vertex dropped must be clearly worse on all three counts. With tolerance 0.1 and one
        // wide face, distances 0.2 and 0.01 pass: 0.2 exceeds 0.05 and also 0.02, so the second
        // vertex is kept. Distances 0.2 and 0.15 fail the factor of two, and 0.04 and 0 fail the
        // first limit.
        if (adMax[i] > 0.5 * dTol && adMax[i] > 2.0 * adMax[1 - i] && adSum[i] > 2.0 * adSum[1 - i]) {
            *ppzKeep = apzVertex[1 - i];
            return 0;
        }
    }
    return 0;
}

// Keeps the vertex whose two edges meet further from a right angle: there
// the corner is sharper and matters more.
int st_SelectVertexByAngleBetweenEdges(AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, int* piKeepId)
{
    // Expects a negative id on entry and leaves it so when the angles decide nothing, which tells
    // the caller to try the next test.
    static const char* const acName = "st_SelectVertexByAngleBetweenEdges";
    if (piKeepId == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (*piKeepId >= 0)
        return ax_Fail(acName, 2, "invalid input");
    double adAngle[2] = {0.0, 0.0};
    AX_ELEMENT* apzVertex[2] = {pzStart, pzEnd};
    for (int i = 0; i < 2; ++i) {
        const int iRc = ax_CheckAngleBetweenEdgesAtVertex(apzVertex[i], nullptr, nullptr, &adAngle[i]);
        // A negative code means that no angle can be given at this vertex, so the test abstains
        // quietly. A positive one is logged but also only abstains, because later tests can still
        // choose.
        if (iRc < 0)
            return 0;
        if (iRc > 0) {
            ax_Warn(acName, 0, "ax_CheckAngleBetweenEdgesAtVertex");
            return 0;
        }
    }
    const double d1 = std::fabs(adAngle[0] - M_PI / 2.0), d2 = std::fabs(adAngle[1] - M_PI / 2.0);
    // Both corners within 22.5 degrees of a right angle, say 80 and 100 degrees, are too much
    // alike to choose by.
    if (d1 < RIGHT_ANGLE_SPREAD && d2 < RIGHT_ANGLE_SPREAD)
        return 0;
    int32_t iId = -1;
    if (d1 < d2) {
        if (ax_getidx(pzStart, &iId) != 0)
            return ax_Fail(acName, 31, "ax_getidx");
    } else if (ax_getidx(pzEnd, &iId) != 0) {
        return ax_Fail(acName, 32, "ax_getidx");
    }
    *piKeepId = iId;
    return 0;
}

// The shortest curve among the vertex's edges other than the given one.
double ShortestOtherEdge(AX_ELEMENT* pzEdge, const st_CollectedElementArray& zEdges)
{
    // Stays infinite when the vertex has no other edge. Two infinite values compare as equal in
    // the caller, which then makes no choice.
    double dShortest = std::numeric_limits<double>::infinity();
    for (AX_ELEMENT* pzOther : zEdges) {
        if (pzOther == pzEdge)
            continue;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzOther, &pzCurve) != 0 || pzCurve == nullptr)
            ThrowFailed("ax_GetEdgeCurve");
        double dLength = 0.0;
        if (ax_clcvln(pzCurve, &dLength) != 0)
            ThrowFailed("ax_clcvln");
        dShortest = std::min(dShortest, dLength);
    }
    return dShortest;
}

// Keeps the vertex whose other edge is shorter, so that the longer edge
// takes the change of length.
int st_SelectVertexByCurveLength(double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                                 int* piKeepId)
{
    // Writes the id only when it has a choice to make; otherwise the negative value set by
    // st_SelectKeepVertex stays.
    return KXU_GUARD_RC("st_SelectVertexByCurveLength", RC_INTERNAL, [&] {
        if (pzStart == pzEnd)
            return 0;
        st_CollectedElementArray azEdges[2];
        AX_ELEMENT* apzVertex[2] = {pzStart, pzEnd};
        for (int i = 0; i < 2; ++i)
            if (ax_GetVertexAllEdge(apzVertex[i], &azEdges[i].n, &azEdges[i].ap) != 0)
                ThrowFailed("ax_GetVertexAllEdge");
        // Each vertex must have the short edge and one neighbour, a simple chain. With more edges
        // there is no single neighbour to take up the change of length.
        if (azEdges[0].n != 2 || azEdges[1].n != 2)
            return 0;
        const double d1 = ShortestOtherEdge(pzEdge, azEdges[0]);
        const double d2 = ShortestOtherEdge(pzEdge, azEdges[1]);
        // Lengths within the tolerance of each other count as equal and decide nothing. With
        // neighbours of length 5 at the start and 3 at the end, and a tolerance of 0.01, the end
        // vertex is kept.
        if (d1 - dTol > d2)
            *piKeepId = IdOf(pzEnd);
        else if (d1 < d2 - dTol)
            *piKeepId = IdOf(pzStart);
        return 0;
    });
}

// Uses the same mode, kind and limit as the test of the edge itself, so "short" means the same for
// the neighbours. The edge is left out, since it would add one to both vertices. Neighbours are
// only counted, not removed.
int st_CountShortEdge(AX_ELEMENT* pzEdge, int nEdge, AX_ELEMENT* const* apzEdge, int iEndPointMode, int bUseUv3D,
                      int iKind, int* pnShort)
{
    static const char* const acName = "st_CountShortEdge";
    if (pnShort == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnShort = 0;
    for (int i = 0; i < nEdge; ++i) {
        if (apzEdge[i] == pzEdge)
            continue;
        int fShort = 0;
        if (ax_CheckShortEdgeForRemoval(apzEdge[i], iEndPointMode, bUseUv3D, iKind, &fShort, nullptr) != 0)
            return ax_Fail(acName, 2, "ax_CheckShortEdgeForRemoval");
        if (fShort != 0)
            ++*pnShort;
    }
    return 0;
}

// Asks the geometry through ax_CheckIfCurveIsSeam, where the removal test reads the stored seam
// flag.
int st_CountSeamEdge(AX_ELEMENT* pzEdge, int nEdge, AX_ELEMENT* const* apzEdge, int* pnSeam)
{
    static const char* const acName = "st_CountSeamEdge";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&] {
        KXU_ASSERT(pnSeam);
        *pnSeam = 0;
        for (int i = 0; i < nEdge; ++i) {
            if (apzEdge[i] == pzEdge)
                continue;
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeFirstUvc(apzEdge[i], &pzUvc) != 0)
                ThrowFailed("ax_GetEdgeFirstUvc");
            // An edge without a UV curve lies on no surface and so cannot be a seam.
            if (pzUvc == nullptr)
                continue;
            int bSeam = 0;
            // A check that fails counts as "no seam" and is logged; the choice of a vertex does
            // not hang on one neighbour.
            if (const int iRc = ax_CheckIfCurveIsSeam(pzUvc, 0, 0, &bSeam)) {
                ax_Warn(acName, iRc, "ax_CheckIfCurveIsSeam");
                bSeam = 0;
            }
            if (bSeam != 0)
                ++*pnSeam;
        }
        return 0;
    });
}

// Creates the pole curves of the trimmed surfaces of the faces at the
// vertex; keeps the faces. 0 or the failing callee's code, logged.
int CreatePoleCurvesAround(const char* acName, const double adTol[3], AX_ELEMENT* pzVertex, st_CollectedElementArray* pzFaces)
{
    // The face list stays with the caller, which needs it again for the comparison of narrow and
    // wide faces. The first failure ends the walk, and pole curves made for earlier faces remain.
    if (const int iRc = ax_GetVertexAllFace(pzVertex, &pzFaces->n, &pzFaces->ap))
        return ax_Fail(acName, iRc, "ax_GetVertexAllFace");
    for (AX_ELEMENT* pzFace : *pzFaces) {
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur))
            return ax_Fail(acName, iRc, "ax_GetFaceTSur");
        if (const int iRc = ax_CreateDgnCrvOnSurface(adTol, pzTSur))
            return ax_Fail(acName, iRc, "ax_CreateDgnCrvOnSurface");
    }
    return 0;
}

// The vertex of the body with the id, or null when it is gone.
AX_ELEMENT* VertexById(_AX_BODY* pzBody, int32_t iId)
{
    // A failed search and a missing vertex give the same null, and the error stack is cleared
    // because a vertex lost to a merge is an expected outcome here.
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_VERTEX, iId, &pzVertex) != 0 || pzVertex == nullptr) {
        erClear();
        return nullptr;
    }
    return pzVertex;
}

// Runs a fixed series of tests, from hard constraints to mere preferences, and stops at the first
// that separates the vertices: forbidden changes, pole edges, sliver faces, wide faces, edge
// count, short neighbours, seams, angle and neighbour length. The order is the priority, so moving
// a test changes results. On success an id is always set, with the start vertex as the last
// resort.
int st_SelectKeepVertex(AX_ELEMENT* pzEdge, int iEndPointMode, int bUseUv3D, int iKind, int* piKeepId)
{
    static const char* const acName = "st_SelectKeepVertex";
    if (piKeepId == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piKeepId = -1;
    // The body is fetched first because the later lookups by id search in it.
    _AX_BODY* pzBody = nullptr;
    if (const int iRc = ax_GetElementBody(pzEdge, &pzBody))
        return ax_Fail(acName, iRc, "ax_GetElementBody");
    AX_ELEMENT* pzV1 = nullptr;
    AX_ELEMENT* pzV2 = nullptr;
    int32_t iId1 = -1, iId2 = -1;
    if (const int iRc = ax_GetEdgeStartVertex(pzEdge, &pzV1))
        return ax_Fail(acName, iRc, "ax_GetEdgeStartVertex");
    if (const int iRc = ax_getidx(pzV1, &iId1))
        return ax_Fail(acName, iRc, "ax_getidx");
    if (const int iRc = ax_GetEdgeEndVertex(pzEdge, &pzV2))
        return ax_Fail(acName, iRc, "ax_GetEdgeEndVertex");
    if (const int iRc = ax_getidx(pzV2, &iId2))
        return ax_Fail(acName, iRc, "ax_getidx");
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");

    // Pole curves first: making them may merge or delete vertices.
    st_CollectedElementArray azFaces[2];
    // Changes the model around the first vertex. From here on the old pointers may be stale, and
    // only the ids noted above identify the vertices.
    if (const int iRc = CreatePoleCurvesAround(acName, adTol, pzV1, &azFaces[0]))
        return iRc;
    // The second vertex may have gone while the poles of the first were made, so it is looked up
    // before use. If it is gone, the first is the one to keep.
    pzV2 = VertexById(pzBody, iId2);
    if (pzV2 == nullptr) {
        *piKeepId = iId1;
        return 0;
    }
    if (const int iRc = CreatePoleCurvesAround(acName, adTol, pzV2, &azFaces[1]))
        return iRc;
    // The second round may have removed either vertex, so both pointers are renewed for the tests
    // below. One survivor settles the choice; none is an error.
    pzV1 = VertexById(pzBody, iId1);
    pzV2 = VertexById(pzBody, iId2);
    if (pzV1 == nullptr && pzV2 == nullptr)
        return ax_Fail(acName, 1, "Both vertices are removed");
    if (pzV1 == nullptr || pzV2 == nullptr) {
        *piKeepId = pzV1 == nullptr ? iId2 : iId1;
        return 0;
    }
    // The first test that tells the vertices apart decides: the vertex with
    // the larger count (n1 for V1, n2 for V2) is kept.
    auto decide = [&](int n1, int n2) {
        // A tie returns false and leaves the id at -1, so the next test runs. With counts 3 and 2
        // the first vertex is kept.
        if (n1 == n2)
            return false;
        *piKeepId = n1 > n2 ? iId1 : iId2;
        return true;
    };

    // Comes first because a vertex that must not change has to win over any preference. The flags
    // are reduced to 0 or 1 so that two different nonzero values still tie.
    int abForbid[2] = {0, 0};
    if (const int iRc = ax_VertexIsForbidChange(pzV1, &abForbid[0]))
        return ax_Fail(acName, iRc, "ax_VertexIsForbidChange");
    if (const int iRc = ax_VertexIsForbidChange(pzV2, &abForbid[1]))
        return ax_Fail(acName, iRc, "ax_VertexIsForbidChange");
    if (decide(abForbid[0] != 0 ? 1 : 0, abForbid[1] != 0 ? 1 : 0))
        return 0;

    // The vertex with more pole edges is kept, as merging it away would move a pole.
    int anPole[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        st_CollectedElementArray zPole;
        if (const int iRc = ax_CollectAllDegenEdgesAroundVertex(i == 0 ? pzV1 : pzV2, &zPole.n, &zPole.ap))
            return ax_Fail(acName, iRc, "ax_CollectAllDegenEdgesAroundVertex");
        anPole[i] = zPole.n;
    }
    if (decide(anPole[0], anPole[1]))
        return 0;

    const int bSliverSwitch = ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) == 3 ? 1 : 0;
    int bNeedSliver = 0;
    if (const int iRc = ax_IsNeedCheckSliverFaceInRefineVertexCod(bSliverSwitch, &bNeedSliver))
        return ax_Fail(acName, iRc, "ax_IsNeedCheckSliverFaceInRefineVertexCod");
    // Run only when the switch asks for it, and only if the edge lies between a sliver and a
    // normal face.
    if (bNeedSliver != 0) {
        AX_ELEMENT* pzSliver = nullptr;
        if (const int iRc = st_GetSliverFaceRelatedToShortEdge(pzEdge, &pzSliver))
            return ax_Fail(acName, iRc, "st_GetSliverFaceRelatedToShortEdge");
        if (pzSliver != nullptr) {
            int bFlag = 0;
            AX_ELEMENT* pzKeep = nullptr;
            if (const int iRc = ax_IsSelectKeepVertexRelatedToSliverFace(pzEdge, pzV1, pzV2, pzSliver, &bFlag, &pzKeep))
                return ax_Fail(acName, iRc, "ax_IsSelectKeepVertexRelatedToSliverFace");
            if (pzKeep != nullptr) {
                *piKeepId = pzKeep == pzV1 ? iId1 : iId2;
                return 0;
            }
        }
    }

    {
        const int anFace[2] = {azFaces[0].n, azFaces[1].n};
        AX_ELEMENT** const aapzFace[2] = {azFaces[0].ap, azFaces[1].ap};
        AX_ELEMENT* pzKeep = nullptr;
        // Unlike the tests around it, a failure here is only logged and the choice goes on with
        // the next test.
        if (const int iRc = st_SelectKeepVertexFromNonNarrowFaces(pzEdge, anFace, aapzFace, &pzKeep))
            ax_Warn(acName, iRc, "st_SelectKeepVertexFromNonNarrowFaces");
        else if (pzKeep != nullptr) {
            *piKeepId = pzKeep == pzV1 ? iId1 : iId2;
            return 0;
        }
    }

    // Collected now, after the pole curves exist, and shared by the edge, short and seam counts.
    // Keeping the vertex with more edges means fewer edges have to be moved.
    st_CollectedElementArray azEdges[2];
    for (int i = 0; i < 2; ++i)
        if (const int iRc = ax_GetVertexAllEdge(i == 0 ? pzV1 : pzV2, &azEdges[i].n, &azEdges[i].ap))
            return ax_Fail(acName, iRc, "ax_GetVertexAllEdge");
    if (decide(azEdges[0].n, azEdges[1].n))
        return 0;

    int anShort[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (const int iRc = st_CountShortEdge(pzEdge, azEdges[i].n, azEdges[i].ap, iEndPointMode, bUseUv3D, iKind,
                                              &anShort[i]))
            return ax_Fail(acName, iRc, "st_CountShortEdge");
    // The counts are swapped because decide keeps the larger one. With 2 short neighbours at the
    // first vertex and 0 at the second it compares 0 with 2 and keeps the second.
    if (decide(anShort[1], anShort[0])) // fewer short neighbours wins
        return 0;

    int anSeam[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (const int iRc = st_CountSeamEdge(pzEdge, azEdges[i].n, azEdges[i].ap, &anSeam[i]))
            return ax_Fail(acName, iRc, "st_CountSeamEdge");
    if (decide(anSeam[0], anSeam[1]))
        return 0;

    if (const int iRc = st_SelectVertexByAngleBetweenEdges(pzV1, pzV2, piKeepId))
        return ax_Fail(acName, iRc, "st_SelectVertexByAngleBetweenEdges");
    if (*piKeepId >= 0)
        return 0;
    if (const int iRc = st_SelectVertexByCurveLength(adTol[0], pzEdge, pzV1, pzV2, piKeepId))
        return ax_Fail(acName, iRc, "st_SelectVertexByCurveLength");
    // Nothing told the vertices apart, so the start vertex is taken and the result depends on the
    // direction of the edge.
    if (*piKeepId < 0)
        *piKeepId = iId1;
    return 0;
}

// ---- Deletion ----

void ShowRemoved(int32_t iEdgeId)
{
    ax_ShowMessageById(AX_MESSAGE_INFO, 1, MSG_REMOVED_SHORT_CURVE, 0, nullptr);
    ax_ShowIdMessage(AX_MESSAGE_INFO, 3, iEdgeId);
}

// Returns 0 both when the edge was removed and when it was left alone. The caller learns which
// from its handle, which stays unchanged for an edge that is kept.
int st_DeleteOneShortEdge2(AX_ELEMENT** ppzEdge, int bFit, int iMergeOption, int iEndPointMode, int bUseUv3D,
                           int iKind)
{
    static const char* const acName = "ax_DeleteOneShortEdge2";
    if (ppzEdge == nullptr || *ppzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzEdge = *ppzEdge;
    int bForbid = 0, iForbidType = 0;
    // Only the marginal type of ban stops the removal at this point. If the query itself fails,
    // the edge is treated as free to change.
    if (ax_IsElementForbidChange(pzEdge, &bForbid, &iForbidType) == 0 && bForbid != 0 &&
        iForbidType == AX_FORBID_TYPE_MARGINAL)
        return 0;
    int fShort = 0, fIllegal = 0;
    if (ax_CheckShortEdgeForRemoval(pzEdge, iEndPointMode, bUseUv3D, iKind, &fShort, nullptr) != 0)
        return ax_Fail(acName, 2, "ax_CheckShortEdgeForRemoval");
    if (st_CheckDegenerateTopologyEdge(pzEdge, &fIllegal) != 0)
        return ax_Fail(acName, 11, "st_CheckDegenerateTopologyEdge");
    // Either finding is enough: a long open curve on a single vertex is removed although it is not
    // short.
    if (fShort == 0 && fIllegal == 0)
        return 0;
    // Read now because the edge may no longer exist when the message is shown.
    int32_t iEdgeId = -1;
    ax_getidx(pzEdge, &iEdgeId);

    // This kind joins the edge with its neighbour across a tangent vertex and does not collapse
    // it. It returns here in any case, so without a tangent join at either end the edge stays,
    // with code 0 and an unchanged handle.
    if (iKind == AX_SHORT_EDGE_CONNECTING) {
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
            return ax_Fail(acName, 21, "ax_GetEdgeVertices");
        for (int i = 0; i < 2; ++i) {
            int bConnected = 0;
            // A failed join counts as "not joined" and is only logged, so the other vertex still
            // gets its turn. The loop ends at the first success, since the edge is then gone.
            if (const int iRc = ax_cntncv2(apzVertex[i], AX_CONNECT_KIND_TANGENT, &bConnected)) {
                ax_Warn(acName, iRc, "ax_cntncv2");
                bConnected = 0;
            }
            if (bConnected == 0)
                continue;
            ShowRemoved(iEdgeId);
            *ppzEdge = nullptr;
            // The join is already done, so problems in fitting are logged and do not turn the
            // result into a failure. Fitting uses the vertex opposite the one joined, which is
            // still an end of the new edge.
            if (bFit != 0) {
                double adTol[3];
                if (const int iRc = ax_GetTol(adTol))
                    ax_Warn(acName, iRc, "ax_GetTol");
                else if (const int iFit = hl_FitEdgeTermsToVertex(adTol, apzVertex[1 - i], 0))
                    ax_Warn(acName, iFit, "hl_FitEdgeTermsToVertex");
            }
            break;
        }
        return 0;
    }

    // May create pole curves as a side effect, so the model can change even if the merge below
    // fails.
    int iKeepId = -1;
    if (st_SelectKeepVertex(pzEdge, iEndPointMode, bUseUv3D, iKind, &iKeepId) != 0)
        return ax_Fail(acName, 31, "st_SelectKeepVertex");
    // Any nonzero switch value turns healing on for the merge, whereas st_SelectKeepVertex looks
    // for the value 3.
    const int bHeal = ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) != 0 ? 1 : 0;
    // The caller's handle changes only after a complete removal.
    AX_ELEMENT* pzRemoved = pzEdge;
    if (ax_RemoveEdgeAndMergeVertex3(bFit, iMergeOption, bHeal, iKeepId, &pzRemoved) != 0)
        return ax_Fail(acName, 32, "ax_RemoveEdgeAndMergeVertex3");
    // Reported only after the merge has succeeded, so each message stands for a removal that took
    // place.
    ShowRemoved(iEdgeId);
    *ppzEdge = pzRemoved;
    return 0;
}

} // namespace

// Guarded entry to the combined test. The removal test calls it through this function, so an
// exception in the measuring surfaces there as an ordinary error code.
int ax_CheckShortCurveBy3DAndUv3D2(double dThreshold, AX_ELEMENT* pzEdge, int iMode, int iKind, int* pfShortEdge,
                                   double* pdLength)
{
    (void)iKind;
    return KXU_GUARD_RC("ax_CheckShortCurveBy3DAndUv3D2", RC_INTERNAL, [&] {
        return st_CheckShortCurveBy3DAndUv3D2(dThreshold, pzEdge, iMode, pfShortEdge, pdLength);
    });
}

// The same test for callers that want just the verdict; the null pointer skips the gathering of
// lengths.
int ax_CheckShortCurveBy3DAndUv3D(double dThreshold, AX_ELEMENT* pzEdge, int iMode, int iKind, int* pfShortEdge)
{
    return ax_CheckShortCurveBy3DAndUv3D2(dThreshold, pzEdge, iMode, iKind, pfShortEdge, nullptr);
}

// Serves both the deletion and the count of short neighbours, which keeps the two in agreement
// about what is short.
int ax_CheckShortEdgeForRemoval(AX_ELEMENT* pzEdge, int iEndPointMode, int bUseUv3D, int iKind, int* pfShortEdge,
                                double* pdLength)
{
    return KXU_GUARD_RC("ax_CheckShortEdgeForRemoval", RC_INTERNAL, [&] {
        return st_CheckShortEdgeForRemoval(pzEdge, iEndPointMode, bUseUv3D, iKind, pfShortEdge, pdLength);
    });
}

// The guard spans the whole removal but undoes nothing: model changes made before a failure
// remain.
int ax_DeleteOneShortEdge2(AX_ELEMENT** ppzEdge, int bFit, int iMergeOption, int iEndPointMode, int bUseUv3D,
                           int iKind)
{
    return KXU_GUARD_RC("ax_DeleteOneShortEdge2", RC_INTERNAL, [&] {
        return st_DeleteOneShortEdge2(ppzEdge, bFit, iMergeOption, iEndPointMode, bUseUv3D, iKind);
    });
}

// Shorthand for plain deletion: merge option 0, 3D length only, and the deleting tolerance, which
// also brings in the surface check when it raises the limit.
int ax_DeleteOneShortEdge(AX_ELEMENT** ppzEdge, int bFit, int iEndPointMode)
{
    return ax_DeleteOneShortEdge2(ppzEdge, bFit, 0, iEndPointMode, 0, AX_SHORT_EDGE_DELETING);
}
