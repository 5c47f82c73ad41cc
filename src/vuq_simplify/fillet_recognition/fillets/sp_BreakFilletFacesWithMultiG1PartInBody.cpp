/*
 * Splits fillet faces across their length, so that a side made of several G1 blocks, a surface
 * crease or a clear corner at a side's end no longer lies inside one face. The body function turns
 * fillet-face attributes into face ids, breaks the faces one after another, goes once more over
 * the faces made and then renews the fillet data. For a single face, the sides, their convexity,
 * their edges and the ids of fillet neighbours are read first, because the break replaces the
 * face. Several collectors then feed running-direction parameters into one st_BreakParameterList,
 * whose values drive ax_BreakFace3. The pieces become fillet faces or fillet corners, and the old
 * neighbours are judged again. Small helpers throw, and the guards around the larger steps turn
 * that into return codes, which callers either pass on or log as warnings.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_BreakFilletFacesWithMultiG1PartInBody.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_geometry/check/extension/gm_ItUvUv.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/fillet_intersection/sp_CalcWidthOfNbf.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_BreakG1BlockByConnectivityInLoop.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_NeighborIsFillet.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFillet.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCorner.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletInBody.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetFilletAllFaceAndId.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_NeighborIsFillet.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet2.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RebuildFilletIdArray.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RemoveFilletFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/st_BreakParameterList.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using GroupSet = std::set<AX_ELEMENT*>;

// Takes over an ax_calloc array.
template <class T>
std::vector<T> st_Take(int n, T* a)
{
    // The array is freed even when n is 0 or nothing is copied, so calling this and dropping the
    // result is how the file releases an array it does not need. Only the local copy of the
    // pointer goes to ax_free: the caller's own pointer still holds the old address afterwards and
    // must not be used again. Counts held by the caller stay valid.
    std::vector<T> v;
    if (a != nullptr && n > 0)
        v.assign(a, a + n);
    void* pv = a;
    ax_free(&pv);
    return v;
}

// A run of uv curves in loop order, given by its two end curves. The curves between them are not
// stored; st_Run looks them up when needed. The pointers are not owned, and they belong to the
// face as it was before a break.
struct Part {
    AX_ELEMENT* pzFirst;
    AX_ELEMENT* pzLast;
};

// n counts parts, not pointers, so the array holds 2 * n entries: n = 2 with {a, b, c, d} gives
// the parts (a, b) and (c, d). The array is freed here.
std::vector<Part> st_Parts(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v = st_Take(2 * n, apz);
    std::vector<Part> vz;
    for (size_t i = 0; i + 1 < v.size(); i += 2)
        vz.push_back({v[i], v[i + 1]});
    return vz;
}

// Inverse of st_Parts, for the calls that want the pair layout. The count that goes with the
// result is the number of parts, half the size of the vector.
std::vector<AX_ELEMENT*> st_Flat(const std::vector<Part>& vz)
{
    std::vector<AX_ELEMENT*> v;
    for (const Part& z : vz) {
        v.push_back(z.pzFirst);
        v.push_back(z.pzLast);
    }
    return v;
}

// The uv curves of a run; throws naming the listing.
std::vector<AX_ELEMENT*> st_Run(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int bSkipDegen = 0)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllUvcBetween2Uvc2(pzFirst, pzLast, bSkipDegen, &n, &apz) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetAllUvcBetween2Uvc", __FILE__, __LINE__);
    return st_Take(n, apz);
}

// Null is a valid result, meaning a uv curve without an edge; only a failed lookup throws. Callers
// have to test the pointer before they use it or compare it with another edge that may be null
// too.
AX_ELEMENT* st_EdgeOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetUvcEdge", __FILE__, __LINE__);
    return pzEdge;
}

// Unlike st_EdgeOf, a null result counts as a failure here, so callers can use the face without
// testing it.
AX_ELEMENT* st_FaceOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        throw KxuRuntimeErrorWithMsg("ax_GetUvcFace", __FILE__, __LINE__);
    return pzFace;
}

// The face on the other side of the uv curve's edge, or null.
AX_ELEMENT* st_FaceAcross(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
    AX_ELEMENT* pzNeighbor = nullptr;
    // A uv curve without an edge has nothing on its other side; that is an ordinary answer and not
    // an error.
    if (pzEdge == nullptr)
        return nullptr;
    if (sp_GetFaceNeighborAboutEdge(st_FaceOf(pzUvc), pzEdge, &pzNeighbor) != 0)
        throw KxuRuntimeErrorWithMsg("sp_GetFaceNeighborAboutEdge", __FILE__, __LINE__);
    return pzNeighbor;
}

// Null means that the face is not marked as a fillet face. Callers use that as a test, so a failed
// lookup throws and cannot be mistaken for it.
AX_ELEMENT* st_FilletFaceAttrOf(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
        throw KxuRuntimeErrorWithMsg("sp_GetRelatedFilletFaceAttr", __FILE__, __LINE__);
    return pzAttr;
}

// The running value of a vertex on the face.
double st_RunningValue(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, int iRun)
{
    // The vertex is located on the face's surface and one of its two parameters is returned: iRun
    // 0 picks u, iRun 1 picks v. iRun is the direction along the fillet, the opposite of the
    // circular one. The gap is reported by the call but plays no part here.
    double dGap = 0.0, adUv[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetVertexSurfGap2", __FILE__, __LINE__);
    return adUv[iRun];
}

// The first (bStart) or last vertex of the uv curve in loop order.
AX_ELEMENT* st_VertexOf(AX_ELEMENT* pzUvc, bool bStart)
{
    AX_ELEMENT *pzFirst = nullptr, *pzLast = nullptr;
    if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetUvcInfoInLoop", __FILE__, __LINE__);
    return bStart ? pzFirst : pzLast;
}

// adG1 holds a distance tolerance, an angle in radians and a third limit, in that order. Callers
// pass mode 1 when they walk backwards and ask about the joint before the uv curve, and mode 2
// when they walk forwards and ask about the joint after it.
bool st_IsDiscont(AX_ELEMENT* pzUvc, int iMode, const double adG1[3])
{
    unsigned bFound = 0;
    if (ck_CheckEdgesG1Con(pzUvc, iMode, adG1, &bFound) != 0)
        throw KxuRuntimeErrorWithMsg("ck_CheckEdgesG1Con", __FILE__, __LINE__);
    return bFound != 0;
}

// A loop is closed, so there is a neighbour in both directions and null is treated as a failure.
// In a loop of one uv curve the neighbour can be the curve itself, which is why the walks below
// are bounded by the loop size.
AX_ELEMENT* st_Neighbor(AX_ELEMENT* pzUvc, bool bNext)
{
    AX_ELEMENT* pz = nullptr;
    if ((bNext ? ax_GetUvcNextInLoop(pzUvc, &pz) : ax_GetUvcPrevInLoop(pzUvc, &pz)) != 0 || pz == nullptr)
        throw KxuRuntimeErrorWithMsg(bNext ? "ax_GetUvcNextInLoop" : "ax_GetUvcPrevInLoop", __FILE__, __LINE__);
    return pz;
}

bool st_IsDegen(AX_ELEMENT* pzUvc)
{
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        throw KxuRuntimeErrorWithMsg("ax_CheckUvcDegen", __FILE__, __LINE__);
    return bDegen != 0;
}

// Number of uv curves in the loop that holds pzUvc, used as an upper bound for walks around it.
// The list is fetched for its count and released at once.
int st_LoopSize(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzLoop = nullptr;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr ||
        ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &n, &apz) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
    st_Take(n, apz);
    return n;
}

// ---- Side convexity ----

// Returns -1 (error stack cleared) when an edge cannot be classified as two
// faces' edge, 99 for another failure.
int st_DetermineConvexityAtSide(const double adTol[3], const std::vector<Part>& vzPart, int* piConvexity,
                                bool* pbAllG1)
{
    // A vote weighted by 3D length. Each edge of the side adds its length to one of five sums:
    // tangent convex, tangent concave, tangent without a sign, sharp convex or sharp concave. A
    // sharp edge without a sign enters the total alone. The result is 1 for convex, -1 for concave
    // and 0 for smooth; *pbAllG1 turns false as soon as one sharp edge is met.
    static const char* const acName = "st_DetermineConvexityAtSide";
    *piConvexity = 0;
    *pbAllG1 = true;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double dAngle = 0.0;
        if (ax_GetTolByIndex(3, &dAngle) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetTolByIndex", __FILE__, __LINE__);
        double dTotal = 0.0, dSmooth = 0.0, dTanConvex = 0.0, dTanConcave = 0.0, dConvex = 0.0, dConcave = 0.0;
        for (const Part& z : vzPart) {
            // Degenerate uv curves are left out (last argument 1): they have no length to vote
            // with.
            for (AX_ELEMENT* pzUvc : st_Run(z.pzFirst, z.pzLast, 1)) {
                AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
                int iConvex = 0, bSmooth = 0, aiSign[2] = {0, 0};
                AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
                const int iRc = ax_CheckConvexConcave2(adTol, dAngle, pzEdge, &iConvex, apzUvc, &bSmooth, aiSign);
                // A negative code ends the whole side, not just this edge. *piConvexity is still 0
                // then, while *pbAllG1 may already be false from an earlier edge.
                if (iRc < 0) {
                    erClear();
                    return -1;
                }
                if (iRc != 0)
                    throw KxuRuntimeErrorWithMsg("ax_CheckConvexConcave2", __FILE__, __LINE__);
                const double dLength = std::max(0.0, sp_CalcUvc3DCurveLength(pzUvc));
                dTotal += dLength;
                if (bSmooth != 0) {
                    // aiSign has one entry for each use of the edge. The entry of the fillet
                    // face's own uv curve is taken, since the sign belongs to a use and the other
                    // entry would describe the edge from the neighbour.
                    const int iSign = aiSign[apzUvc[0] == pzUvc ? 0 : 1];
                    (iSign > 0 ? dTanConvex : iSign < 0 ? dTanConcave : dSmooth) += dLength;
                } else {
                    *pbAllG1 = false;
                    if (iConvex > 0)
                        dConvex += dLength;
                    else if (iConvex < 0)
                        dConcave += dLength;
                }
            }
        }
        // A tangent class wins outright when it beats the other tangent classes and covers more
        // than 33 % of the total. With a total of 10 the limit is 3.3: tangent convex 4, tangent
        // concave 1, smooth 2 and sharp convex 3 give 1, because 4 > 3.3.
        const double dT = 0.33 * dTotal;
        bool bChosen = false;
        if (dSmooth > dTanConvex && dSmooth > dTanConcave) {
            bChosen = dSmooth > dT;
            *piConvexity = 0;
        } else if (dTanConvex > dTanConcave) {
            bChosen = dTanConvex > dT;
            *piConvexity = 1;
        } else {
            bChosen = dTanConcave > dT;
            *piConvexity = -1;
        }
        // Without a clear tangent winner the sharp lengths are added to the tangent ones. With
        // smooth 2, tangent convex 1, tangent concave 3 and sharp concave 4, the 3 misses the
        // limit of 3.3; then dX = 1 and dY = 7, and the result is -1. Ties fall through to -1 as
        // well, so a side with no measured length also ends there.
        if (!bChosen) {
            const double dX = dConvex + dTanConvex, dY = dConcave + dTanConcave;
            *piConvexity = dX > dSmooth && dX > dY ? 1 : dSmooth > dY ? 0 : -1;
        }
        return 0;
    });
}

// ---- Side-edge group ----

int st_CreateSideEdgeGroupAttrFromFilletFace(const std::vector<Part>& vzSide1, const std::vector<Part>& vzSide2,
                                             AX_ELEMENT** ppzGroup)
{
    // Puts the edges of both sides into one temporary group before the face is broken. The pieces
    // are later tested against this group to see which of them still touch an original side. When
    // no uv curve has an edge, the result is 0 with a null group, and
    // st_CheckEdgesInFaceRelatedToAttr then answers false for every piece.
    return KXU_GUARD_RC("st_CreateSideEdgeGroupAttrFromFilletFace", 99, [&]() -> int {
        KXU_ASSERT(ppzGroup != 0);
        *ppzGroup = nullptr;
        // The search before each insertion keeps an edge from being listed twice, for instance one
        // that both sides use.
        std::vector<AX_ELEMENT*> vpzEdge;
        for (const std::vector<Part>* pv : {&vzSide1, &vzSide2})
            for (const Part& z : *pv)
                for (AX_ELEMENT* pzUvc : st_Run(z.pzFirst, z.pzLast))
                    if (AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc))
                        if (std::find(vpzEdge.begin(), vpzEdge.end(), pzEdge) == vpzEdge.end())
                            vpzEdge.push_back(pzEdge);
        if (vpzEdge.empty())
            return 0;
        if (ax_CreateTempElementGroup(static_cast<int>(vpzEdge.size()), vpzEdge.data(), ppzGroup) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CreateTempElementGroup", __FILE__, __LINE__);
        return 0;
    });
}

// True when at least one edge of the face is a member of the group. A null group gives false with
// return code 0. The flag is cleared before any lookup, so it also reads false after a failed one.
int st_CheckEdgesInFaceRelatedToAttr(AX_ELEMENT* pzFace, AX_ELEMENT* pzGroup, bool* pbIsRelated)
{
    return KXU_GUARD_RC("st_CheckEdgesInFaceRelatedToAttr", 99, [&]() -> int {
        KXU_ASSERT(pbIsRelated != 0);
        *pbIsRelated = false;
        if (pzGroup == nullptr)
            return 0;
        int nEdge = 0, nMember = 0;
        AX_ELEMENT** apzEdge = nullptr;
        AX_ELEMENT** apzMember = nullptr;
        if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CollectAllEdgeInFace", __FILE__, __LINE__);
        std::vector<AX_ELEMENT*> vEdge = st_Take(nEdge, apzEdge);
        if (ax_GetAttrAllElements(pzGroup, &nMember, &apzMember) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAttrAllElements", __FILE__, __LINE__);
        std::vector<AX_ELEMENT*> vMember = st_Take(nMember, apzMember);
        // Both lists are sorted by address because std::set_intersection needs sorted input; the
        // order has no other meaning.
        std::sort(vEdge.begin(), vEdge.end());
        std::sort(vMember.begin(), vMember.end());
        std::vector<AX_ELEMENT*> vCommon;
        std::set_intersection(vEdge.begin(), vEdge.end(), vMember.begin(), vMember.end(),
                              std::back_inserter(vCommon));
        *pbIsRelated = !vCommon.empty();
        return 0;
    });
}

// ---- Neighbours ----

int st_CollectNeighborFilletFace(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvpzFace)
{
    // Goes over the edges of the face and the faces on each edge, and appends those that carry a
    // fillet-face attribute. The face itself is left out, and a face sharing several edges with it
    // is listed once. Entries already in the vector are kept and count as found.
    static const char* const acName = "st_CollectNeighborFilletFace";
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    for (AX_ELEMENT* pzEdge : st_Take(nEdge, apzEdge)) {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace) != 0)
            return ax_Fail(acName, 13, "ax_GetEdgeAllFace");
        for (AX_ELEMENT* pzOther : st_Take(nFace, apzFace)) {
            if (pzOther == pzFace ||
                std::find(pvpzFace->begin(), pvpzFace->end(), pzOther) != pvpzFace->end())
                continue;
            AX_ELEMENT* pzAttr = nullptr;
            if (sp_GetRelatedFilletFaceAttr(pzOther, &pzAttr) != 0)
                return ax_Fail(acName, 13, "sp_GetRelatedFilletFaceAttr");
            if (pzAttr != nullptr)
                pvpzFace->push_back(pzOther);
        }
    }
    return 0;
}

// The fillet-face attribute of the face across the end edge when both faces
// lie in one fillet group of the set. Throws on failure.
AX_ELEMENT* st_GetNeighborFilletFaceAboutEndEdge(const GroupSet& zGroups, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge)
{
    return KxuLogRethrow("st_GetNeighborFilletFaceAboutEndEdge", __FILE__, __LINE__, [&]() -> AX_ELEMENT* {
        // An empty set ends the search at once. The second pass and the runs in other modes rely
        // on this: they pass no groups and so get no neighbour.
        if (pzEdge == nullptr || zGroups.empty())
            return nullptr;
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetEdgeAllFace", __FILE__, __LINE__);
        const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
        // With one face there is no neighbour, and with three or more there is no single face
        // across the edge.
        if (vFace.size() != 2)
            return nullptr;
        std::vector<AX_ELEMENT*> avGroup[2];
        for (int i = 0; i < 2; ++i) {
            int nGroup = 0;
            AX_ELEMENT** apzGroup = nullptr;
            Ax_GetTempElementGroup(vFace[i], &nGroup, &apzGroup);
            avGroup[i] = st_Take(nGroup, apzGroup);
            std::sort(avGroup[i].begin(), avGroup[i].end());
        }
        std::vector<AX_ELEMENT*> vCommon;
        std::set_intersection(avGroup[0].begin(), avGroup[0].end(), avGroup[1].begin(), avGroup[1].end(),
                              std::back_inserter(vCommon));
        // A face can also be in temporary groups that are not fillet groups, so a common group
        // counts only if it is in zGroups. The attribute returned is that of the other face, and
        // it may be null.
        for (AX_ELEMENT* pzGroup : vCommon)
            if (zGroups.count(pzGroup) != 0)
                return st_FilletFaceAttrOf(vFace[0] == pzFace ? vFace[1] : vFace[0]);
        return nullptr;
    });
}

// True for an ordinary face across the uv curve: one that is neither a fillet face nor a fillet
// corner and does not run along the sides of a neighbouring fillet. Passing such a face between
// the side and the end edge is what makes a break worthwhile in st_AddParameteratStartAndEnd.
bool st_IsNeighborOfNonSideFaceToBeKept(AX_ELEMENT* pzUvc, const std::set<AX_ELEMENT*>& zSideFaces)
{
    return KxuLogRethrow("st_IsNeighborOfNonSideFaceToBeKept", __FILE__, __LINE__, [&]() -> bool {
        AX_ELEMENT* pzFace = st_FaceAcross(pzUvc);
        if (pzFace == nullptr || zSideFaces.count(pzFace) != 0)
            return false;
        AX_ELEMENT* pzCorner = nullptr;
        if (sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner) != 0)
            throw KxuRuntimeErrorWithMsg("sp_GetRelatedFilletCornerAttr", __FILE__, __LINE__);
        return pzCorner == nullptr && st_FilletFaceAttrOf(pzFace) == nullptr;
    });
}

// The side parts of a fillet-face attribute.
void st_ReadSides(AX_ELEMENT* pzAttr, std::vector<Part>* pvz1, std::vector<Part>* pvz2, int* piDir = nullptr)
{
    // The contents of both vectors are replaced and the listings freed by st_Parts. The end edges
    // have to be asked for in the call, but callers of this helper do not need them and they are
    // dropped.
    int n1 = 0, n2 = 0;
    AX_ELEMENT **apz1 = nullptr, **apz2 = nullptr;
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, piDir, nullptr, nullptr, nullptr, &n1, &apz1, &n2, &apz2,
                                 apzEnd) != 0)
        throw KxuRuntimeErrorWithMsg("sp_GetInfoFilletFaceAttr", __FILE__, __LINE__);
    *pvz1 = st_Parts(n1, apz1);
    *pvz2 = st_Parts(n2, apz2);
}

// ---- Parameters ----

int st_AddParameteratStartAndEnd(double dTol, AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, AX_ELEMENT* const apzW[2],
                                 int iRun, const GroupSet& zGroups, st_BreakParameterList* pzList)
{
    // Looks at the loop beyond both ends of a side. Where the side ends in a clear corner, the
    // walk goes on from there towards the end edges apzW, and the parameter of the side's end
    // vertex is added in two cases: two more clear corners follow, or one more follows and the end
    // edge leads to a face of the same fillet past an ordinary face. The angle in adG1 is pi / 3,
    // or 60 degrees, whatever angle tolerance the caller works with.
    return KXU_GUARD_RC("st_AddParameteratStartAndEnd", 99, [&]() -> int {
        // A fixed small angle: only clear corners count here.
        const double adG1[3] = {dTol, 1.0471975511965979, 180.0};
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetTol", __FILE__, __LINE__);
        AX_ELEMENT* pzFace = st_FaceOf(pzFirst);
        AX_ELEMENT* pzAttr = st_FilletFaceAttrOf(pzFace);
        AX_ELEMENT* apzN[2] = {nullptr, nullptr};
        std::set<AX_ELEMENT*> zSideFaces;
        // For an end edge that leads on to another face of the same fillet, the faces along that
        // neighbour's sides are gathered. They accompany the fillet past the edge, so meeting them
        // during the walk does not set bKeep.
        for (int i = 0; i < 2; ++i) {
            apzN[i] = st_GetNeighborFilletFaceAboutEndEdge(zGroups, pzFace, apzW[i]);
            if (apzN[i] == nullptr)
                continue;
            std::vector<Part> vz1, vz2;
            st_ReadSides(apzN[i], &vz1, &vz2);
            for (const std::vector<Part>* pv : {&vz1, &vz2})
                for (const Part& z : *pv)
                    for (AX_ELEMENT* pzUvc : st_Run(z.pzFirst, z.pzLast))
                        if (AX_ELEMENT* pzAcross = st_FaceAcross(pzUvc))
                            zSideFaces.insert(pzAcross);
        }
        // Bounds both loops below: each could circle for ever if its stop curve were stepped over
        // or not reached.
        const int nLoop = st_LoopSize(pzFirst);
        // bStart: walk backwards from the side's first uv curve; else
        // forwards from its last.
        for (bool bStart : {true, false}) {
            AX_ELEMENT* pzEnd = bStart ? pzFirst : pzLast;
            AX_ELEMENT* pzStop = bStart ? pzLast : pzFirst;
            const int iMode = bStart ? 1 : 2;
            int bConnected = 0;
            if (sp_CheckConnectionOfThisUvc(adTol, pzAttr, pzEnd, &bConnected) != 0)
                throw KxuRuntimeErrorWithMsg("sp_CheckConnectionOfThisUvc", __FILE__, __LINE__);
            // The walk needs a real corner at the side's end. A side that the check reports as
            // connected, or that runs on smoothly, gets no parameter here.
            if (bConnected != 0 || !st_IsDiscont(pzEnd, iMode, adG1))
                continue;
            AX_ELEMENT* pzP = st_Neighbor(pzEnd, !bStart);
            AX_ELEMENT* pzPEdge = st_EdgeOf(pzP);
            // The side runs straight into its end edge, so there is nothing between them to cut
            // off.
            if (pzPEdge == apzW[0] || pzPEdge == apzW[1])
                continue;
            int nSide = 0;
            AX_ELEMENT** apzSide = nullptr;
            if (ax_GetElmRelatedAttribute(pzP, SP_ATTR_TYPE_FILLET_FACE_SIDE, &nSide, &apzSide) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetElmRelatedAttribute", __FILE__, __LINE__);
            // The next uv curve already belongs to a side of a fillet face, so the corner lies
            // between two side parts and not at the side's outer end.
            if (!st_Take(nSide, apzSide).empty())
                continue;
            // Whichever case applies, the break goes through the vertex where the side ends, not
            // through the corners found on the way. The value is therefore fixed before the walk.
            const double dValue = st_RunningValue(st_VertexOf(pzEnd, bStart), pzFace, iRun);
            int nDiscont = 0;
            bool bKeep = false;
            AX_ELEMENT* pzCur = pzP;
            // Once round the loop at most, also when the stop is degenerate.
            for (int nStep = 0; pzCur != pzStop && nStep < nLoop; ++nStep) {
                // The corner at the side's end was tested before the loop and is not counted in
                // nDiscont. For the order side, P, Q, R with clear corners at P-Q and Q-R, the
                // test on P sets nDiscont to 1 and the test on Q adds the value.
                if (st_IsDiscont(pzCur, iMode, adG1)) {
                    if (nDiscont == 1) {
                        pzList->AddVertexValue(dValue);
                        break;
                    }
                    nDiscont = 1;
                }
                if (st_IsNeighborOfNonSideFaceToBeKept(pzCur, zSideFaces))
                    bKeep = true;
                AX_ELEMENT* pzNext = st_Neighbor(pzCur, !bStart);
                // Degenerate uv curves are stepped over so that the corner test and the comparison
                // with the end edges see real curves. The stop curve is exempt, since skipping it
                // would carry the walk past its end.
                for (int nSkip = 0; pzNext != pzStop && st_IsDegen(pzNext) && nSkip < nLoop; ++nSkip)
                    pzNext = st_Neighbor(pzNext, !bStart);
                pzCur = pzNext;
                AX_ELEMENT* pzEdge = st_EdgeOf(pzCur);
                // The edge is tested for null first because an entry of apzW can be null too, and
                // two nulls would otherwise pass for a match with the end edge.
                const int iW = pzEdge != nullptr && pzEdge == apzW[0] ? 0 : pzEdge != nullptr && pzEdge == apzW[1] ? 1 : -1;
                if (iW >= 0) {
                    // The end edge closes the walk in either case. The value is added only if one
                    // corner was passed, the face across the edge belongs to the same fillet and
                    // an ordinary face was met on the way.
                    if (nDiscont == 1 && apzN[iW] != nullptr && bKeep)
                        pzList->AddVertexValue(dValue);
                    break;
                }
            }
        }
        return 0;
    });
}

int st_AddParameterAtSideFacesTransition(const std::vector<Part>& vzBlock, int iRun, st_BreakParameterList* pzList)
{
    // Collects the vertices inside a side and keeps those that do not have exactly two edges. With
    // two edges one edge simply continues the other between the same faces; a further edge means
    // that another face begins there, so the fillet has to be divided at that point. The block
    // list must not be empty.
    return KXU_GUARD_RC("st_AddParameterAtSideFacesTransition", 99, [&]() -> int {
        const size_t nG1Block = vzBlock.size();
        KXU_ASSERT(nG1Block > 0);
        std::vector<AX_ELEMENT*> vpzVertex;
        // Inside the gaps between blocks, then between the uv curves of each
        // block.
        for (size_t i = 0; i + 1 < vzBlock.size(); ++i) {
            // The run includes the last curve of one block and the first of the next. For {last,
            // g1, g2, g3, first} the loop takes j = 2 and 3, the starts of g2 and g3. The two
            // vertices at the block ends are left out because the caller adds their values itself.
            // A gap of one curve gives nothing.
            const std::vector<AX_ELEMENT*> v = st_Run(vzBlock[i].pzLast, vzBlock[i + 1].pzFirst);
            for (size_t j = 2; j + 1 < v.size(); ++j)
                vpzVertex.push_back(st_VertexOf(v[j], true));
        }
        for (const Part& z : vzBlock) {
            const std::vector<AX_ELEMENT*> v = st_Run(z.pzFirst, z.pzLast);
            // The end of the last curve is the end of the block and is not taken, so n curves give
            // n - 1 vertices and a single curve gives none.
            for (size_t j = 0; j + 1 < v.size(); ++j)
                vpzVertex.push_back(st_VertexOf(v[j], false));
        }
        AX_ELEMENT* pzFace = st_FaceOf(vzBlock[0].pzFirst);
        for (AX_ELEMENT* pzVertex : vpzVertex) {
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            if (ax_GetVertexAllEdge(pzVertex, &nEdge, &apzEdge) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetVertexAllEdge", __FILE__, __LINE__);
            // The edges themselves are not needed: the array is freed and the count stays in nEdge
            // for the test below.
            st_Take(nEdge, apzEdge);
            if (nEdge != 2)
                pzList->AddVertexValue(st_RunningValue(pzVertex, pzFace, iRun));
        }
        return 0;
    });
}

int st_GetParameterOfFilletNeighborhoodTransition(AX_ELEMENT* pzAttr, AX_ELEMENT* pzFace, int iCircularDir,
                                                  const std::vector<Part>& vzBlock, st_BreakParameterList* pzList)
{
    static const char* const acName = "st_GetParameterOfFilletNeighborhoodTransition";
    // Walks the uv curves of each block and adds the vertex where the face across changes,
    // provided that the curve before or after the vertex has a fillet-like neighbour. Changes
    // between two other faces are passed over. This collector runs only when the
    // intersection-curve method switch is on.
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        const int iRun = iCircularDir == 0 ? 1 : 0;
        for (const Part& z : vzBlock) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            if (ax_GetAllUvcBetween2Uvc(z.pzFirst, z.pzLast, &n, &apz) != 0)
                return ax_Fail(acName, 11, "ax_GetAllUvcBetween2Uvc");
            const std::vector<AX_ELEMENT*> v = st_Take(n, apz);
            // Reset for each block: the first curve of a block has no predecessor to be compared
            // with, and the vertices between blocks are added elsewhere.
            AX_ELEMENT* pzPrevNeighbor = nullptr;
            bool bPrevFilletLike = false;
            for (size_t j = 0; j < v.size(); ++j) {
                int iClass = 0;
                double dLength = 0.0;
                AX_ELEMENT* pzNeighbor = nullptr;
                if (sp_NeighborIsFillet(adTol, pzAttr, v[j], &iClass, &dLength, &pzNeighbor) != 0)
                    return ax_Fail(acName, 12, "sp_NeighborIsFillet");
                // Class 4 counts as fillet-like from the second curve on; on the first curve of a
                // block only classes 3 and 5 do.
                const bool bFilletLike = iClass == 3 || iClass == 5 || (j > 0 && iClass == 4);
                // For the neighbours A, A, B, with B fillet-like, a value is added once, at the
                // start of the third curve. For a following C that is not fillet-like the change
                // adds another, because the previous curve was.
                if (j > 0 && pzNeighbor != pzPrevNeighbor && (bFilletLike || bPrevFilletLike)) {
                    AX_ELEMENT* pzVertex = nullptr;
                    if (ax_GetUvcInfoInLoop(v[j], nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr) != 0)
                        return ax_Fail(acName, 21, "ax_GetUvcInfoInLoop");
                    double dGap = 0.0, adUv[2] = {0.0, 0.0};
                    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
                        return ax_Fail(acName, 22, "ax_GetVertexSurfGap2");
                    pzList->AddVertexValue(adUv[iRun]);
                }
                pzPrevNeighbor = pzNeighbor;
                bPrevFilletLike = bFilletLike;
            }
        }
        return 0;
    });
}

// ---- Corner conversion of a new fillet face ----

bool st_IsNonTrivialFillet(AX_ELEMENT* pzFace, int iCircularDir, double dRatio)
{
    // True when the face is wider along its run than dRatio times its width in the circular
    // direction. With direction 0, widths {2, 5} and ratio 1 the test is 5 > 2, so the fillet
    // counts as non-trivial. A failure also gives false, the same answer as for a short piece.
    return KXU_GUARD_RC("st_IsNonTrivialFillet", false, [&]() -> bool {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetTol", __FILE__, __LINE__);
        if (ax_trmsrf(pzFace) != 0)
            throw KxuRuntimeErrorWithMsg("ax_trmsrf", __FILE__, __LINE__);
        double adWidth[2] = {0.0, 0.0};
        for (int i = 0; i < 2; ++i)
            if (sp_CalcWidthOfNbf(adTol, pzFace, i, &adWidth[i]) != 0)
                throw KxuRuntimeErrorWithMsg("sp_CalcWidthOfNbf", __FILE__, __LINE__);
        return iCircularDir == 0 ? adWidth[1] > dRatio * adWidth[0] : adWidth[0] > dRatio * adWidth[1];
    });
}

// The normal of the face across the uv curve where the 2D line crosses it;
// false when there is no such point.
bool st_NormalAcrossAtLine(const double adTol[3], NF_SURFACE* pzSurface, NW_CURVE* pzLine, AX_ELEMENT* pzUvc,
                           double adNormal[3])
{
    // Crosses the line with the uv curve in the parameter plane, carries the crossing to the 3D
    // edge curve and asks the partner uv curve for the normal there. The first crossing for which
    // these steps all succeed decides; one that fails is passed over for the next.
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr ||
        ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return false;
    AX_ELEMENT* pzPartner = nullptr;
    // The normal comes from the face on the other side, so an edge with a single use has none to
    // give.
    if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0 || pzPartner == nullptr || pzPartner == pzUvc)
        return false;
    int32_t nParam = 0;
    double* adParam = nullptr;
    // st_Take is not reached on this way out, so the array is released here by hand.
    if (gm_ItUvUv(pzSurface, pzLine, pz2D, adTol, &nParam, &adParam) != 0) {
        void* pv = adParam;
        ax_free(&pv);
        return false;
    }
    const std::vector<double> vdParam = st_Take(2 * nParam, adParam);
    // The parameters come in pairs, the first on the line and the second on the uv curve, hence
    // the step of 2 and the index i + 1. Two crossings make four numbers.
    for (size_t i = 0; i + 1 < vdParam.size(); i += 2) {
        double adUv[3] = {0.0, 0.0, 0.0}, adPoint[3] = {0.0, 0.0, 0.0}, adFoot[3] = {0.0, 0.0, 0.0};
        double t = 0.0, dDist = 0.0;
        int iEnd = 0;
        if (nwCvVect(pz2D, vdParam[i + 1], 0, adUv, nullptr) != 0 ||
            nfSfVect(pzSurface, adUv[0], adUv[1], 0, adPoint, nullptr, nullptr) != 0 ||
            nwCvPrp1(pz3D, adPoint, 0.0, adFoot, &t, &dDist, &iEnd) != 0)
            continue;
        // The projection onto the 3D curve is needed because the partner has its own 2D curve: t
        // is a parameter of the shared edge curve, and the crossing parameter on this side would
        // not fit there.
        double adPoint2[3] = {0.0, 0.0, 0.0};
        if (ax_GetVectorsOnUvc(adTol, pzPartner, t, adPoint2, adNormal, nullptr) == 0)
            return true;
    }
    return false;
}

bool st_IsG1DiscontFilletWithNearParallelNeighborFaces(AX_ELEMENT* pzFace, int iCircularDir,
                                                       const std::vector<AX_ELEMENT*> avpzSide[2])
{
    // Compares the normals of the faces on both sides of the fillet at one place along its run.
    // True means that they are near parallel or near opposite, or that no comparison was possible
    // because no usable pair or no normal was found. A failure gives false, which leaves the piece
    // a fillet face.
    return KXU_GUARD_RC("st_IsG1DiscontFilletWithNearParallelNeighborFaces", false, [&]() -> bool {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetTol", __FILE__, __LINE__);
        if (ax_stfcpu(pzFace) != 0)
            throw KxuRuntimeErrorWithMsg("ax_stfcpu", __FILE__, __LINE__);
        const int iRun = iCircularDir == 0 ? 1 : 0;
        std::map<std::pair<double, double>, AX_ELEMENT*> amRange[2];
        for (int s = 0; s < 2; ++s) {
            for (AX_ELEMENT* pzUvc : avpzSide[s]) {
                int iStatus = 0;
                NW_CURVE* pz2D = nullptr;
                if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || iStatus == 0 || pz2D == nullptr)
                    continue;
                double t0 = 0.0, t1 = 0.0, a0[3] = {0.0, 0.0, 0.0}, a1[3] = {0.0, 0.0, 0.0};
                if (gm_GetCurveParamRange(pz2D, &t0, &t1) != 0 || nwCvVect(pz2D, t0, 0, a0, nullptr) != 0 ||
                    nwCvVect(pz2D, t1, 0, a1, nullptr) != 0)
                    throw KxuRuntimeErrorWithMsg("nwCvVect", __FILE__, __LINE__);
                // The key is the extent of the uv curve along the run, taken from its end points,
                // so the map is ordered by lower bound. Of two curves with the same extent on one
                // side, the first is kept.
                amRange[s].emplace(std::make_pair(std::min(a0[iRun], a1[iRun]), std::max(a0[iRun], a1[iRun])), pzUvc);
            }
        }
        auto it0 = amRange[0].begin();
        auto it1 = amRange[1].begin();
        AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
        double m = 0.0;
        // Sweeps both ordered lists for the first two curves that overlap and both have a partner
        // use. With [0, 2], [2, 5] on one side and [3, 6] on the other, the first pair has no
        // overlap (3 to 2); after one step [2, 5] and [3, 6] overlap from 3 to 5 and m becomes 4.
        while (it0 != amRange[0].end() && it1 != amRange[1].end()) {
            const double dLo = std::max(it0->first.first, it1->first.first);
            const double dHi = std::min(it0->first.second, it1->first.second);
            AX_ELEMENT *pzP0 = nullptr, *pzP1 = nullptr;
            if (dHi > dLo && ax_GetUvcNextInEdge(it0->second, &pzP0) == 0 && pzP0 != nullptr &&
                pzP0 != it0->second && ax_GetUvcNextInEdge(it1->second, &pzP1) == 0 && pzP1 != nullptr &&
                pzP1 != it1->second) {
                apzPair[0] = it0->second;
                apzPair[1] = it1->second;
                m = 0.5 * (dLo + dHi);
                break;
            }
            // The curve that starts lower is given up, whether the pair had no overlap or one of
            // them lacked a partner.
            if (it0->first.first < it1->first.first)
                ++it0;
            else
                ++it1;
        }
        if (apzPair[0] == nullptr)
            return true;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetFaceSurfGeometryPtr", __FILE__, __LINE__);
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            throw KxuRuntimeErrorWithMsg("gm_GetSurfParamRange", __FILE__, __LINE__);
        // The line runs in the circular direction over the full range of the surface at the
        // running value m, so it can meet both sides. For iRun 1 it goes from (u0, m) to (u1, m).
        const double adStart[3] = {iRun == 1 ? u0 : m, iRun == 1 ? m : v0, 0.0};
        const double adEnd[3] = {iRun == 1 ? u1 : m, iRun == 1 ? m : v1, 0.0};
        // Frees the line on every way out, including the throws below.
        struct LineHolder {
            NW_CURVE* p = nullptr;
            ~LineHolder() { nwFreNbs(&p); }
        } zLine;
        if (gm_CreateLineNbc(adStart, adEnd, &zLine.p) != 0 || zLine.p == nullptr)
            throw KxuRuntimeErrorWithMsg("gm_CreateLineNbc", __FILE__, __LINE__);
        double aadNormal[2][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
        bool bFound = true;
        for (int s = 0; s < 2 && bFound; ++s)
            bFound = st_NormalAcrossAtLine(adTol, pzSurface, zLine.p, apzPair[s], aadNormal[s]);
        if (!bFound)
            return true;
        // hxVecAng gives radians, turned into degrees here. An angle of 90 gives false, 30 or 150
        // gives true, and the limits 60 and 120 themselves count as near parallel.
        const double dAngle = hxVecAng(adTol[1], aadNormal[0], aadNormal[1]) * 57.29577951308232;
        return !(60.0 < dAngle && dAngle < 120.0);
    });
}

int st_ShouldConvert2FilletCorner(const double adTol[3], double dAngleTol, AX_ELEMENT* pzFace,
                                  const int aiConvexity[2], const bool abAllG1[2], bool* pbConvert2FilletCorner)
{
    // Compares a piece with the face it came from. For each side the longest edge with two uses is
    // classified and set against the convexity found for the side of the same index before the
    // break. A piece whose sides still behave as before stays a fillet face; one that has turned
    // the other way may become a corner. A piece without a fillet-face attribute is not converted
    // here.
    return KXU_GUARD_RC("st_ShouldConvert2FilletCorner", 99, [&]() -> int {
        KXU_ASSERT(pbConvert2FilletCorner);
        *pbConvert2FilletCorner = false;
        AX_ELEMENT* pzAttr = st_FilletFaceAttrOf(pzFace);
        if (pzAttr == nullptr)
            return 0;
        int iDir = 0;
        std::vector<Part> avzSide[2];
        st_ReadSides(pzAttr, &avzSide[0], &avzSide[1], &iDir);
        std::vector<AX_ELEMENT*> avpzSide[2];
        bool bAgree = true, bDiffer = false;
        for (int s = 0; s < 2; ++s) {
            AX_ELEMENT* pzLongest = nullptr;
            double dLongest = 0.0;
            for (const Part& z : avzSide[s]) {
                for (AX_ELEMENT* pzUvc : st_Run(z.pzFirst, z.pzLast)) {
                    avpzSide[s].push_back(pzUvc);
                    int nUse = 0;
                    AX_ELEMENT** apzUse = nullptr;
                    AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
                    if (pzEdge == nullptr || ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUse, &apzUse) != 0)
                        continue;
                    st_Take(nUse, apzUse);
                    const double dLength = sp_CalcUvc3DCurveLength(pzUvc);
                    // Edges with one use or more than two cannot be classified between two faces,
                    // so they are not candidates. nUse is still valid although its array has been
                    // freed.
                    if (nUse == 2 && dLength > dLongest) {
                        dLongest = dLength;
                        pzLongest = pzUvc;
                    }
                }
            }
            // No edge of this side can be compared, so it casts no vote for a conversion.
            if (pzLongest == nullptr) {
                bAgree = false;
                continue;
            }
            int iConvex = 0, bSmooth = 0, aiSign[2] = {0, 0};
            AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
            if (ax_CheckConvexConcave2(adTol, dAngleTol, st_EdgeOf(pzLongest), &iConvex, apzUvc, &bSmooth, aiSign) !=
                0)
                throw KxuRuntimeErrorWithMsg("ax_CheckConvexConcave2", __FILE__, __LINE__);
            if (bSmooth != 0) {
                const int iSign = aiSign[apzUvc[0] == pzLongest ? 0 : 1];
                if (iSign == aiConvexity[s])
                    continue;
                bAgree = false;
                // A tangent edge that now bends the other way converts the piece at once, without
                // a look at the other side, if the piece is no longer than it is wide and the
                // original side had a sharp edge. A longer piece, or one from a side that was
                // tangent throughout, is kept.
                if (iSign != 0 && !st_IsNonTrivialFillet(pzFace, iDir, 1.0) && !abAllG1[s]) {
                    *pbConvert2FilletCorner = true;
                    return 0;
                }
            } else {
                bAgree = false;
                // A sharp edge of the opposite sense is not enough for a conversion; it makes the
                // angle between the faces on both sides decide below.
                if (iConvex != 0 && iConvex != aiConvexity[s])
                    bDiffer = true;
            }
        }
        if (!bAgree && bDiffer)
            *pbConvert2FilletCorner = st_IsG1DiscontFilletWithNearParallelNeighborFaces(pzFace, iDir, avpzSide);
        return 0;
    });
}

// A face made by the break: a fillet face (its attribute from the check) or
// a fillet corner. Failures are logged; false when the face is not to be
// listed.
bool st_ClassifyBrokenFace(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int iCircularDir,
                           AX_ELEMENT* pzSideEdgeGroup, const int aiConvexity[2], const bool abAllG1[2])
{
    // Messages go out under the name of the calling function, with codes from 61 up. False is
    // returned only when the fillet check itself fails; later failures are logged and the piece is
    // still listed, so the second pass and the renewal of the fillets see it.
    static const char* const acName = "st_BreakFilletFaceWithMultiG1Part";
    int bIsFillet = 0;
    if (sp_PresumeFaceToBeFillet2(pzFace, dTol, dMaxRadius, dAngleTol, iCircularDir, 0, &bIsFillet, nullptr, nullptr,
                                  nullptr) != 0) {
        ax_Warn(acName, 61, "sp_PresumeFaceToBeFillet2");
        return false;
    }
    // A piece that is no fillet becomes a corner and is marked as made by breaking a fillet face.
    // The corners made further down do not get this mark.
    if (bIsFillet == 0) {
        AX_ELEMENT* pzCorner = nullptr;
        if (sp_CreateFilletCornerAttr(pzFace, &pzCorner) != 0)
            ax_Warn(acName, 62, "sp_CreateFilletCornerAttr");
        else if (sp_MarkFilletCornerByBreakingFilletFace(pzCorner) != 0)
            ax_Warn(acName, 63, "sp_MarkFilletCornerByBreakingFilletFace");
        return true;
    }
    bool bTouchesSide = false;
    if (st_CheckEdgesInFaceRelatedToAttr(pzFace, pzSideEdgeGroup, &bTouchesSide) != 0)
        ax_Warn(acName, 64, "st_CheckEdgesInFaceRelatedToAttr");
    // A fillet piece that touches no original side edge has lost contact with the faces the fillet
    // rounds, so it becomes a corner without further tests. A failed edge check leaves
    // bTouchesSide false and leads to the same result.
    bool bToCorner = !bTouchesSide;
    if (bTouchesSide) {
        double adTol[3] = {0.0, 0.0, 0.0};
        bool bConvert = false;
        // On failure bConvert stays false and the piece remains a fillet face.
        if (ax_GetTol(adTol) != 0 ||
            st_ShouldConvert2FilletCorner(adTol, dAngleTol, pzFace, aiConvexity, abAllG1, &bConvert) != 0)
            ax_Warn(acName, 65, "st_ShouldConvert2FilletCorner");
        bToCorner = bConvert;
    }
    if (bToCorner) {
        AX_ELEMENT* pzAttr = nullptr;
        // The fillet-face attribute is taken off before the corner attribute is made, so that the
        // piece does not carry both roles. If the removal fails, this is logged and the corner is
        // made all the same.
        if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
            ax_Warn(acName, 66, "sp_GetRelatedFilletFaceAttr");
        else if (pzAttr != nullptr && sp_RemoveFilletFaceAttr(dAngleTol, &pzAttr) != 0)
            ax_Warn(acName, 67, "sp_RemoveFilletFaceAttr");
        AX_ELEMENT* pzCorner = nullptr;
        if (sp_CreateFilletCornerAttr(pzFace, &pzCorner) != 0)
            ax_Warn(acName, 62, "sp_CreateFilletCornerAttr");
    } else {
        int bIsCorner = 0;
        if (sp_CheckFilletCorner(pzFace, dTol, dMaxRadius, dAngleTol, 1, 1, &bIsCorner) != 0)
            ax_Warn(acName, 68, "sp_CheckFilletCorner");
    }
    return true;
}

// The parameter tolerance along the running direction: the larger of the
// distance tolerances carried into parameter units over the longer side.
double st_RunningParamTol(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int iRun,
                          const std::vector<Part> avzSide[2])
{
    // Example: a parameter range of 1 over a side 50 long with dTol 0.1 and adTol[0] 0.01 gives 1
    // * 0.1 / 50 = 0.002. Values closer than that along the run would cut a strip narrower than
    // the distance tolerance. The result does not fall below adTol[1], which is also the answer
    // when the range or the length is not available.
    double dMin = 0.0, dMax = 0.0;
    if (sp_GetDivParamFromMinMaxBox(adTol, pzFace, iRun, nullptr, &dMin, &dMax) != 0) {
        erClear();
        return adTol[1];
    }
    double dLongest = 0.0;
    for (int s = 0; s < 2; ++s) {
        double dLength = 0.0;
        for (const Part& z : avzSide[s]) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            if (ax_GetAllUvcBetween2Uvc2(z.pzFirst, z.pzLast, 1, &n, &apz) != 0) {
                // A part that cannot be listed adds no length. The side then looks shorter and the
                // tolerance comes out larger, if this side decides it.
                erClear();
                continue;
            }
            for (AX_ELEMENT* pzUvc : st_Take(n, apz))
                dLength += std::max(0.0, sp_CalcUvc3DCurveLength(pzUvc));
        }
        dLongest = std::max(dLongest, dLength);
    }
    // A failed measurement only makes the tolerance coarser, so nothing of it may remain on the
    // error stack.
    erClear();
    if (!(dLongest > 0.0))
        return adTol[1];
    return std::max(adTol[1], (dMax - dMin) * std::max(dTol, adTol[0]) / dLongest);
}

// One fillet face; the side-edge group goes on every way out. *ppzAttr is
// null after a completed break.
int st_BreakFilletFaceWithMultiG1Part(AX_ELEMENT* pzBody, AX_ELEMENT** ppzAttr, double dTol, double dMaxRadius, double dAngleTol,
                                      int iMode, const GroupSet& zGroups, std::vector<int32_t>* pviNewFaceId)
{
    // Order matters here. Sides, convexity, side-edge group and neighbour ids are taken from the
    // unbroken face, then the parameters are collected, then the face is broken, and after that
    // the old uv curves must not be used. A return of 0 with *ppzAttr unchanged means that there
    // was nothing to break.
    static const char* const acName = "st_BreakFilletFaceWithMultiG1Part";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        AX_ELEMENT* pzFace = nullptr;
        int c = 0, n1 = 0, n2 = 0;
        AX_ELEMENT **apz1 = nullptr, **apz2 = nullptr;
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        if (sp_GetInfoFilletFaceAttr(*ppzAttr, &pzFace, &c, nullptr, nullptr, nullptr, &n1, &apz1, &n2, &apz2,
                                     apzEnd) != 0 ||
            pzFace == nullptr) {
            // The arrays may be partly filled when the call fails, so both are released before
            // leaving.
            st_Take(2 * n1, apz1);
            st_Take(2 * n2, apz2);
            return ax_Fail(acName, 11, "sp_GetInfoFilletFaceAttr");
        }
        const std::vector<Part> avzSide[2] = {st_Parts(n1, apz1), st_Parts(n2, apz2)};

        int aiConvexity[2] = {0, 0};
        bool abAllG1[2] = {true, true};
        for (int s = 0; s < 2; ++s) {
            // A negative code means that the side cannot be classified and passes silently; a
            // positive one is logged. The convexity is set to 0 in both cases and the break goes
            // on.
            const int iRc = st_DetermineConvexityAtSide(adTol, avzSide[s], &aiConvexity[s], &abAllG1[s]);
            if (iRc != 0) {
                aiConvexity[s] = 0;
                if (iRc > 0)
                    ax_Warn(acName, 2, "st_DetermineConvexityAtSide");
            }
        }

        // Has to live until the pieces have been classified, since st_ClassifyBrokenFace tests
        // them against this group.
        KelAutoTempElement zSideEdges;
        if (st_CreateSideEdgeGroupAttrFromFilletFace(avzSide[0], avzSide[1], zSideEdges.GetAddress()) != 0)
            return ax_Fail(acName, 51, "st_CreateSideEdgeGroupAttrFromFilletFace");

        AX_ELEMENT* apzA[2] = {nullptr, nullptr};
        AX_ELEMENT* apzB[2] = {nullptr, nullptr};
        {
            const std::vector<AX_ELEMENT*> v1 = st_Flat(avzSide[0]), v2 = st_Flat(avzSide[1]);
            // If the stretches cannot be found they are set to null, and the end edges stored with
            // the fillet face are used further down. n1 and n2 are still the part counts, although
            // their arrays have been taken over.
            if (sp_GetExtendedEndUvc(adTol, dAngleTol, c, n1, v1.data(), n2, v2.data(), apzA, apzB) != 0) {
                ax_Warn(acName, 3, "sp_GetExtendedEndUvc");
                apzA[0] = apzA[1] = apzB[0] = apzB[1] = nullptr;
            }
        }

        std::vector<Part> avzBlock[2];
        for (int s = 0; s < 2; ++s) {
            const std::vector<AX_ELEMENT*> v = st_Flat(avzSide[s]);
            int nBlock = 0;
            AX_ELEMENT** apzBlock = nullptr;
            const int iRc = sp_BreakG1BlockByConnectivityInLoop(adTol, dTol, dAngleTol, static_cast<int>(avzSide[s].size()),
                                                                v.data(), 0, c, &nBlock, &apzBlock);
            // Taken over before the return code is looked at, so the array is freed on failure
            // too.
            avzBlock[s] = st_Parts(nBlock, apzBlock);
            if (iRc != 0)
                return ax_Fail(acName, 12, "sp_BreakG1BlockByConnectivityInLoop");
        }

        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 40, "ax_GetFaceSurfGeometryPtr");
        int nCreaseU = 0, nCreaseV = 0;
        double *adCreaseU = nullptr, *adCreaseV = nullptr;
        if (ax_CheckSurfaceCrease(adTol, pzSurface, &nCreaseU, &adCreaseU, nullptr, &nCreaseV, &adCreaseV,
                                  nullptr, nullptr) != 0)
            return ax_Fail(acName, 41, "ax_CheckSurfaceCrease");
        const std::vector<double> vdCreaseU = st_Take(nCreaseU, adCreaseU);
        const std::vector<double> vdCreaseV = st_Take(nCreaseV, adCreaseV);

        const bool bMethod = sp_GetFilletIntCrvMethodSwitch() != 0;
        // With the method switch off, a face with at most one block on each side and no crease
        // along its run is finished here. The corner and side-face collectors below therefore see
        // only faces that get past this test.
        if (!bMethod && avzBlock[0].size() <= 1 && avzBlock[1].size() <= 1 && (c == 0 ? vdCreaseV : vdCreaseU).empty())
            return 0;
        if (c != 0 && c != 1)
            return ax_Fail(acName, 1, "Illegal value for eCircularParam");
        // The breaks lie across the fillet, so their values belong to the direction that is not
        // circular: v for c = 0, u for c = 1.
        const int iRun = c == 0 ? 1 : 0;

        std::vector<AX_ELEMENT*> vpzNeighbor;
        if (st_CollectNeighborFilletFace(pzFace, &vpzNeighbor) != 0)
            return ax_Fail(acName, 12, "st_CollectNeighborFilletFace");
        // The neighbours are remembered by id, because breaking this face can also replace faces
        // that share edges with it and leave the pointers stale.
        std::vector<int32_t> viNeighbor;
        for (AX_ELEMENT* pz : vpzNeighbor) {
            int32_t iId = 0;
            if (ax_getidx(pz, &iId) != 0)
                return ax_Fail(acName, 13, "ax_getidx");
            viNeighbor.push_back(iId);
        }

        st_BreakParameterList zList;
        for (int s = 0; s < 2; ++s) {
            const std::vector<Part>& vzB = avzBlock[s];
            // Error codes start at 21 for the first side and at 31 for the second, so the code
            // tells which side failed.
            const int iBase = s == 0 ? 21 : 31;
            for (size_t i = 0; i + 1 < vzB.size(); ++i) {
                AX_ELEMENT *pzEndVertex = nullptr, *pzStartVertex = nullptr;
                if (ax_GetUvcInfoInLoop(vzB[i].pzLast, nullptr, nullptr, nullptr, &pzEndVertex, nullptr, nullptr) != 0)
                    return ax_Fail(acName, iBase, "ax_GetUvcInfoInLoop");
                if (ax_GetUvcInfoInLoop(vzB[i + 1].pzFirst, nullptr, nullptr, &pzStartVertex, nullptr, nullptr,
                                        nullptr) != 0)
                    return ax_Fail(acName, iBase + 1, "ax_GetUvcInfoInLoop");
                double dGap = 0.0, adUv0[2] = {0.0, 0.0}, adUv1[2] = {0.0, 0.0};
                if (ax_GetVertexSurfGap2(pzEndVertex, pzFace, &dGap, adUv0) != 0)
                    return ax_Fail(acName, iBase + 2, "ax_GetVertexSurfGap2");
                if (ax_GetVertexSurfGap2(pzStartVertex, pzFace, &dGap, adUv1) != 0)
                    return ax_Fail(acName, iBase + 3, "ax_GetVertexSurfGap2");
                // Both ends of the gap between two blocks become breaks. If one block ends at 0.30
                // and the next starts at 0.35, the piece from 0.30 to 0.35 is cut out; where the
                // blocks touch, both values come from the same vertex.
                zList.AddVertexValue(adUv0[iRun]);
                zList.AddVertexValue(adUv1[iRun]);
            }
            // Side 1 ends at the last uv curve of stretch A and the first of
            // B, side 2 at the first of A and the last of B.
            AX_ELEMENT* apzStretchEnd[2] = {s == 0 ? apzA[1] : apzA[0], s == 0 ? apzB[0] : apzB[1]};
            // Starts from the stored end edges and replaces one where a smooth stretch joins the
            // two sides: the edge of that stretch next to this side then ends the walk. If its
            // edge cannot be read, the stored one stays.
            AX_ELEMENT* apzW[2] = {apzEnd[0], apzEnd[1]};
            for (int i = 0; i < 2; ++i) {
                if (apzStretchEnd[i] == nullptr)
                    continue;
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(apzStretchEnd[i], &pzEdge) != 0 || pzEdge == nullptr)
                    ax_Warn(acName, 4, "ax_GetUvcEdge");
                else
                    apzW[i] = pzEdge;
            }
            if (!vzB.empty()) {
                // These collectors only add breaks. When one fails, this is logged and the face is
                // still divided at the values found otherwise.
                if (st_AddParameteratStartAndEnd(dTol, vzB.front().pzFirst, vzB.back().pzLast, apzW, iRun, zGroups,
                                                 &zList) != 0)
                    ax_Warn(acName, 5, "st_AddParameteratStartAndEnd");
                if (iMode == SP_BREAK_FILLET_SIDE_FACE_CHANGES &&
                    st_AddParameterAtSideFacesTransition(vzB, iRun, &zList) != 0)
                    ax_Warn(acName, 6, "st_AddParameterAtSideFacesTransition");
            }
        }
        // Creases in the running direction alone: a crease in the circular direction would ask for
        // a cut along the fillet.
        for (double d : c == 0 ? vdCreaseV : vdCreaseU)
            zList.AddCreaseValue(d);
        if (bMethod)
            for (int s = 0; s < 2; ++s)
                if (st_GetParameterOfFilletNeighborhoodTransition(*ppzAttr, pzFace, c, avzBlock[s], &zList) != 0)
                    ax_Warn(acName, 7, "st_GetParameterOfFilletNeighborhoodTransition");

        // The tolerance is passed in running-parameter units, since the values in the list are
        // parameters and not lengths.
        const std::vector<double> vdValue = zList.Values(st_RunningParamTol(adTol, dTol, pzFace, iRun, avzSide));
        if (vdValue.empty())
            return 0;
        const int nValue = static_cast<int>(vdValue.size());
        int nPiece = 0;
        AX_ELEMENT** apzPiece = nullptr;
        // The values go in as u or v parameters depending on c; the other direction gets a count
        // of 0 and a null array.
        if (ax_BreakFace3(pzFace, c == 1 ? nValue : 0, c == 1 ? vdValue.data() : nullptr, c == 0 ? nValue : 0,
                          c == 0 ? vdValue.data() : nullptr, 1, &nPiece, &apzPiece) != 0) {
            st_Take(nPiece, apzPiece);
            return ax_Fail(acName, 31, "ax_BreakFace3");
        }
        // Pieces are recorded by id, fillet faces and corners alike, since a later break may
        // replace them. A piece whose check failed is left out, and a failed id lookup is logged
        // without stopping the rest.
        for (AX_ELEMENT* pzPiece : st_Take(nPiece, apzPiece)) {
            if (pzPiece == nullptr ||
                !st_ClassifyBrokenFace(pzPiece, dTol, dMaxRadius, dAngleTol, c, zSideEdges.Get(), aiConvexity,
                                       abAllG1))
                continue;
            int32_t iId = 0;
            if (ax_getidx(pzPiece, &iId) != 0)
                ax_Warn(acName, 8, "ax_getidx");
            else
                pviNewFaceId->push_back(iId);
        }

        // The neighbours were fillet faces before the break, but their edges may have been divided
        // with it, so they are judged again. One that no longer passes becomes a corner. An id
        // that is no longer found belongs to a face that has been replaced and is skipped.
        for (int32_t iId : viNeighbor) {
            AX_ELEMENT* pzNeighbor = nullptr;
            if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, iId, &pzNeighbor) != 0 ||
                pzNeighbor == nullptr) {
                erClear();
                continue;
            }
            int bIsFillet = 0;
            if (sp_PresumeFaceToBeFillet(pzNeighbor, dTol, dMaxRadius, dAngleTol, &bIsFillet, nullptr, nullptr,
                                         nullptr) != 0) {
                ax_Warn(acName, 9, "sp_PresumeFaceToBeFillet");
                // A neighbour whose check fails is treated like one that is no fillet and goes on
                // to the corner attribute.
                bIsFillet = 0;
            }
            AX_ELEMENT* pzCorner = nullptr;
            if (bIsFillet == 0 && sp_CreateFilletCornerAttr(pzNeighbor, &pzCorner) != 0)
                ax_Warn(acName, 10, "sp_CreateFilletCornerAttr");
        }
        *ppzAttr = nullptr;
        return 0;
    });
}

} // namespace

int sp_GetExtendedEndUvc(const double adTol[3], double dAngleTol, int iCircularDir, int nSide1Part,
                         AX_ELEMENT* const* apzSide1Part, int nSide2Part, AX_ELEMENT* const* apzSide2Part,
                         AX_ELEMENT* apzStretchA[2], AX_ELEMENT* apzStretchB[2])
{
    // Finds the two stretches of the loop that lie between the sides, one at each end of the
    // fillet, and returns the first and last uv curve of those that are G1 throughout. An output
    // pair stays null when the sides meet directly or the stretch has a corner, so callers must be
    // ready for null. Both sides need at least one part.
    return KXU_GUARD_RC("sp_GetExtendedEndUvc", 99, [&]() -> int {
        KXU_ASSERT(apzStretchA != 0 && apzStretchB != 0);
        apzStretchA[0] = apzStretchA[1] = apzStretchB[0] = apzStretchB[1] = nullptr;
        KXU_ASSERT(adTol != 0 && nSide1Part > 0 && nSide2Part > 0 && apzSide1Part != 0 && apzSide2Part != 0);
        double dGap = 0.0;
        if (ax_GetTolByIndex(0, &dGap) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetTolByIndex", __FILE__, __LINE__);
        const double adG1[3] = {dGap, dAngleTol, 180.0};
        // The first pointer of the first part and the last pointer of the last part bound a side.
        // With two parts the array has four entries and the last one is at index 3.
        AX_ELEMENT* pzS1 = apzSide1Part[0];
        AX_ELEMENT* pzS2 = apzSide2Part[0];
        AX_ELEMENT* pzF1 = apzSide1Part[2 * nSide1Part - 1];
        AX_ELEMENT* pzF2 = apzSide2Part[2 * nSide2Part - 1];
        // (after, before): A from side 1's end to side 2's start for
        // direction 0, the roles swap otherwise.
        const std::pair<AX_ELEMENT*, AX_ELEMENT*> azStretch[2] = {
            iCircularDir == 0 ? std::make_pair(pzF1, pzS2) : std::make_pair(pzF2, pzS1),
            iCircularDir == 0 ? std::make_pair(pzF2, pzS1) : std::make_pair(pzF1, pzS2)};
        AX_ELEMENT** aapzOut[2] = {apzStretchA, apzStretchB};
        for (int k = 0; k < 2; ++k) {
            // For direction 0 and the loop order side 1, x, y, side 2, stretch A starts at x, the
            // curve after side 1, and ends at y, the curve before side 2. If the curve after side
            // 1 already starts side 2, there is no stretch.
            AX_ELEMENT* pzFirst = st_Neighbor(azStretch[k].first, true);
            if (pzFirst == azStretch[k].second)
                continue;
            AX_ELEMENT* pzLast = st_Neighbor(azStretch[k].second, false);
            const std::vector<AX_ELEMENT*> v = st_Run(pzFirst, pzLast);
            bool bG1 = true;
            // Tests the joints inside the stretch only. Those with the sides are not looked at,
            // and the last curve is left out because the joint after it leads into a side. A
            // stretch of one curve passes without a test.
            for (size_t i = 0; i + 1 < v.size() && bG1; ++i)
                bG1 = !st_IsDiscont(v[i], 2, adG1);
            if (bG1) {
                aapzOut[k][0] = pzFirst;
                aapzOut[k][1] = pzLast;
            }
        }
        return 0;
    });
}

int st_BreakFilletFacesWithMultiG1PartInBodyImpl(AX_ELEMENT* pzBody, int* pnFillet, int** paiFilletId, double dTol,
                                                 double dMaxRadius, double dAngleTol, int iMode)
{
    // Shared by the breaking modes. SP_BREAK_FILLET_G1_PARTS works with fillet groups, while
    // SP_BREAK_FILLET_SIDE_FACE_CHANGES adds the vertices where the faces along a side change. A
    // failure while the faces are being listed ends the run before anything is broken; a face that
    // fails to break is logged and the others go on.
    static const char* const acName = "st_BreakFilletFacesWithMultiG1PartInBodyImpl";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        _AX_BODY* pzBodyRecord = reinterpret_cast<_AX_BODY*>(pzBody);
        // A null pointer or a negative count selects the whole body. The same flag later decides
        // whether the caller's id array is rebuilt.
        const bool bFilter = pnFillet != nullptr && *pnFillet >= 0 && paiFilletId != nullptr;
        std::vector<AX_ELEMENT*> vpzAttr;
        if (bFilter) {
            int nFace = 0;
            AX_ELEMENT** apzAttr = nullptr;
            if (sp_GetFilletAllFaceAndId(pzBody, *pnFillet, *paiFilletId, &nFace, nullptr, nullptr, &apzAttr) != 0) {
                st_Take(nFace, apzAttr);
                return ax_Fail(acName, 11, "sp_GetFilletAllFaceAndId");
            }
            vpzAttr = st_Take(nFace, apzAttr);
        } else {
            int nAttr = 0;
            AX_ELEMENT** apzAttr = nullptr;
            if (sp_GetAllFilletFaceAttrInBody(pzBody, &nAttr, &apzAttr) != 0)
                return ax_Fail(acName, 11, "sp_GetAllFilletFaceAttrInBody");
            vpzAttr = st_Take(nAttr, apzAttr);
        }

        // The fillet groups go on every way out.
        std::vector<std::unique_ptr<KelAutoTempElement>> vzGroupHolder;
        // Filled in G1 mode only. Two faces that share a group of this set belong to the same
        // fillet, which is how st_GetNeighborFilletFaceAboutEndEdge recognises a fillet that runs
        // on across an end edge. The holders keep the groups alive during both passes.
        GroupSet zGroups;
        if (iMode == SP_BREAK_FILLET_G1_PARTS) {
            int nFillet = 0;
            AX_ELEMENT** apzFillet = nullptr;
            if (sp_GetAllFilletAttrInBody(pzBody, &nFillet, &apzFillet) != 0)
                return ax_Fail(acName, 12, "sp_GetAllFilletAttrInBody");
            for (AX_ELEMENT* pzFillet : st_Take(nFillet, apzFillet)) {
                int nFace = 0;
                AX_ELEMENT** apzFace = nullptr;
                if (sp_GetInfoFilletAttr(pzFillet, &nFace, &apzFace) != 0)
                    return ax_Fail(acName, 51, "sp_GetInfoFilletAttr");
                const std::vector<AX_ELEMENT*> vpzFace = st_Take(nFace, apzFace);
                // Held through a pointer so that the holder itself stays in place while the vector
                // grows.
                vzGroupHolder.push_back(std::make_unique<KelAutoTempElement>());
                if (ax_CreateTempElementGroup(static_cast<int>(vpzFace.size()), vpzFace.data(),
                                              vzGroupHolder.back()->GetAddress()) != 0)
                    return ax_Fail(acName, 52, "ax_CreateTempElementGroup");
                if (vzGroupHolder.back()->Get() != nullptr)
                    zGroups.insert(vzGroupHolder.back()->Get());
            }
        }

        // Faces are held by id: every break replaces the faces it touches.
        std::vector<int32_t> viFaceId;
        for (AX_ELEMENT* pzAttr : vpzAttr) {
            if (pzAttr == nullptr)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) != 0)
                return ax_Fail(acName, 13, "sp_GetInfoFilletFaceAttr");
            int32_t iId = 0;
            if (ax_getidx(pzFace, &iId) != 0)
                return ax_Fail(acName, 14, "ax_getidx");
            viFaceId.push_back(iId);
        }

        // Null stands for an id that is no longer in the body, which is normal after a break, so
        // the error is cleared. Callers skip such ids.
        auto FindFace = [&](int32_t iId) -> AX_ELEMENT* {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(pzBodyRecord, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr) {
                erClear();
                return nullptr;
            }
            return pzFace;
        };

        std::vector<int32_t> viNewFaceId;
        const int nFace = static_cast<int>(viFaceId.size());
        for (int k = 0; k < nFace; ++k) {
            // A 99 from the progress call ends the run with an error; faces broken up to then stay
            // broken, and the fillet data are not renewed.
            if (ax_UpdateProgressOfList(k, nFace, 0, 100) == 99)
                return ax_Fail(acName, 99, "ax_UpdateProgressOfList");
            if (viFaceId[k] == 0)
                continue;
            // Looked up afresh at each turn, because an earlier break may have replaced this face
            // or, as a neighbour, turned it into a corner. In the second case the attribute below
            // is null and the face is passed over.
            AX_ELEMENT* pzFace = FindFace(viFaceId[k]);
            if (pzFace == nullptr)
                continue;
            AX_ELEMENT* pzAttr = nullptr;
            if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
                return ax_Fail(acName, 21, "sp_GetRelatedFilletFaceAttr");
            if (pzAttr != nullptr &&
                st_BreakFilletFaceWithMultiG1Part(pzBody, &pzAttr, dTol, dMaxRadius, dAngleTol, iMode, zGroups,
                                                  &viNewFaceId) != 0)
                ax_Warn(acName, 22, "st_BreakFilletFaceWithMultiG1Part");
        }

        // Once more over the faces made so far, without same-fillet
        // neighbours; faces made now are not visited again.
        const std::vector<int32_t> viFirstPass = viNewFaceId;
        // The pass runs over a copy of the ids because the breaks append to viNewFaceId. With the
        // empty set no neighbour across an end edge is found, so in st_AddParameteratStartAndEnd
        // only the case with two further corners can still add a value.
        const GroupSet zNoGroups;
        for (int32_t iId : viFirstPass) {
            AX_ELEMENT* pzFace = FindFace(iId);
            if (pzFace == nullptr)
                continue;
            AX_ELEMENT* pzAttr = nullptr;
            if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0) {
                // A failed lookup skips the one face here, while in the first pass it ends the
                // run.
                ax_Warn(acName, 23, "sp_GetRelatedFilletFaceAttr");
                continue;
            }
            if (pzAttr != nullptr &&
                st_BreakFilletFaceWithMultiG1Part(pzBody, &pzAttr, dTol, dMaxRadius, dAngleTol, iMode, zNoGroups,
                                                  &viNewFaceId) != 0)
                ax_Warn(acName, 24, "st_BreakFilletFaceWithMultiG1Part");
        }

        // Nothing was made, so the caller's count and ids stay as they were and the fillets need
        // no renewal.
        if (viNewFaceId.empty())
            return 0;
        if (bFilter) {
            // Ids of faces from the first pass that the second one broke again may no longer be
            // found; they drop out here and their pieces, listed behind them, take their place.
            std::vector<AX_ELEMENT*> vpzNew;
            for (int32_t iId : viNewFaceId)
                if (AX_ELEMENT* pzFace = FindFace(iId))
                    vpzNew.push_back(pzFace);
            // The fillet check runs over the new faces before the id array is rebuilt from them. A
            // failed check is logged, but a failed rebuild is an error, since the caller's array
            // depends on it.
            for (AX_ELEMENT* pzFace : vpzNew) {
                int iOut = 0;
                if (sp_CheckFillet(dAngleTol, pzFace, &iOut) != 0)
                    ax_Warn(acName, 31, "sp_CheckFillet");
            }
            if (sp_RebuildFilletIdArray(pzBody, pnFillet, paiFilletId, static_cast<int>(vpzNew.size()),
                                        vpzNew.data()) != 0)
                return ax_Fail(acName, 32, "sp_RebuildFilletIdArray");
        } else if (sp_CheckFilletInBody(pzBody, dAngleTol) != 0) {
            ax_Warn(acName, 33, "sp_CheckFilletInBody");
        }
        return 0;
    });
}

// Entry for the G1 mode: fillet groups are used, and changes of the side faces do not add breaks.
// The count and ids are both input and output, and they are rebuilt when a selection was given and
// faces were made.
int sp_BreakFilletFacesWithMultiG1PartInBody(AX_ELEMENT* pzBody, int* pnFillet, int** paiFilletId, double dTol,
                                             double dMaxRadius, double dAngleTol)
{
    return st_BreakFilletFacesWithMultiG1PartInBodyImpl(pzBody, pnFillet, paiFilletId, dTol, dMaxRadius, dAngleTol,
                                                        SP_BREAK_FILLET_G1_PARTS);
}
