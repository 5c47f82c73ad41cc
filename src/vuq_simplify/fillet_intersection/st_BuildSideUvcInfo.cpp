/*
 * Walks the faces of one fillet from end edge to end edge and collects the uv curves along its two
 * long sides as ordered records. Each face is first read into a StFaceInfo. The first face fixes
 * which list is side 0 and in which direction both sides run; every later face is fitted on by
 * comparing the loop vertices on the end edge it shares with the face before it. Face order
 * therefore matters, and a missing shared edge ends the build with an error. Once both sides are
 * complete, a last pass clears some of the bUseOpposite marks.
 */
#include "vuq_simplify/fillet_intersection/st_BuildSideUvcInfo.h"

#include "vuq_simplify/fillet_intersection/sp_Validate2UseOpposite.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <utility>

namespace {

const char* const acBuild = "st_BuildSideUvcInfo";

// A failed call raises an error naming the callee; the entry logs it.
#define ST_CALL(expr, callee)                                                                                    \
    do {                                                                                                         \
        const int iRcCall_ = (expr);                                                                             \
        if (iRcCall_ != 0)                                                                                       \
            KxuThrowCallFailure(acBuild, iRcCall_, (callee), __FILE__, __LINE__);                                \
    } while (0)

// Leaves the helper by exception, so the helpers return plain values and the guard in
// st_BuildSideUvcInfo turns the failure into its return code.
[[noreturn]] void st_Raise(const char* acText)
{
    throw KxuRuntimeErrorWithMsg(acText, __FILE__, __LINE__);
}

// An array from the kernel's allocator, freed on every way out.
template <class T>
struct StKernelArray {
    // Stays null until a kernel call fills it. The struct owns the memory, so it must not be
    // copied: two copies would free the same block.
    T* p = nullptr;
    ~StKernelArray()
    {
        // ax_free takes the address of a void pointer, which a T** cannot be passed as, hence the
        // local copy.
        void* pv = p;
        ax_free(&pv);
    }
};

// What the build needs of one fillet face, copied out of its attribute so that the kernel arrays
// can be released at once.
struct StFaceInfo {
    AX_ELEMENT* pzAttr = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    int iCircularDir = 0;
    std::vector<AX_ELEMENT*> avPart[2];  // pairs: first and last uv curve of each stretch
    // End edges, where the chain enters and leaves the face. Either may be null, which is accepted
    // as long as the chain does not have to continue there.
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
};

StFaceInfo st_ReadFace(AX_ELEMENT* pzFace)
{
    StFaceInfo z;
    z.pzFace = pzFace;
    ST_CALL(sp_GetRelatedFilletFaceAttr(pzFace, &z.pzAttr), "sp_GetRelatedFilletFaceAttr");
    // Here a face without a fillet attribute is an error, whereas st_HasFeatureFaceOrCorner reads
    // the same null as a plain "no".
    if (z.pzAttr == nullptr)
        st_Raise("sp_GetRelatedFilletFaceAttr");
    int anPart[2] = {0, 0};
    StKernelArray<AX_ELEMENT*> aPart[2];
    AX_ELEMENT* pzAttrFace = nullptr;
    ST_CALL(sp_GetInfoFilletFaceAttr(z.pzAttr, &pzAttrFace, &z.iCircularDir, nullptr, nullptr, nullptr, &anPart[0],
                                     &aPart[0].p, &anPart[1], &aPart[1].p, z.apzEnd),
            "sp_GetInfoFilletFaceAttr");
    // The order rules further on know just the codes 0 and 1, so any other value is stopped before
    // it can pick a direction.
    if (z.iCircularDir != 0 && z.iCircularDir != 1)
        st_Raise("Unknown circular direction of fillet");
    for (int i = 0; i < 2; ++i) {
        if (anPart[i] > 0 && aPart[i].p == nullptr)
            st_Raise("sp_GetInfoFilletFaceAttr");
        // The count is in stretches and each has two pointers: a count of 2 copies 4 entries. A
        // negative count is taken as 0 and gives an empty list.
        z.avPart[i].assign(aPart[i].p, aPart[i].p + 2 * std::max(anPart[i], 0));
    }
    return z;
}

// The first uv curve of the edge on the face; null when there is none.
AX_ELEMENT* st_GetUvc4FaceFromEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzFirst = nullptr;
    ST_CALL(ax_GetEdgeFirstUvc(pzEdge, &pzFirst), "ax_GetEdgeFirstUvc");
    // Follows the uv curves around the edge. If two of them lie on the face, the one met first is
    // returned.
    AX_ELEMENT* pzUvc = pzFirst;
    while (pzUvc != nullptr) {
        AX_ELEMENT* pzUvcFace = nullptr;
        ST_CALL(ax_GetUvcFace(pzUvc, &pzUvcFace), "ax_GetUvcFace");
        if (pzUvcFace == pzFace)
            return pzUvc;
        AX_ELEMENT* pzNext = nullptr;
        ST_CALL(ax_GetUvcNextInEdge(pzUvc, &pzNext), "ax_GetUvcNextInEdge");
        // The ring is closed, so reaching the first uv curve again, or one that points to itself,
        // means that all were seen; without this test the loop would not end.
        if (pzNext == pzFirst || pzNext == pzUvc)
            break;
        pzUvc = pzNext;
    }
    return nullptr;
}

// Fills the pair with the vertices at the start and end of the uv curve in loop order, not in the
// direction of the edge. Two neighbouring faces normally run through their common edge in opposite
// senses, and the vertex comparison in st_GetOrder2SetUvc builds on that.
void st_LoopVertices(AX_ELEMENT* pzUvc, AX_ELEMENT* apzVertex[2])
{
    int iDir = 0;
    AX_ELEMENT* pzEdge = nullptr;
    double adStart[3], adEnd[3];
    ST_CALL(ax_GetUvcInfoInLoop(pzUvc, &iDir, &pzEdge, &apzVertex[0], &apzVertex[1], adStart, adEnd),
            "ax_GetUvcInfoInLoop");
}

// The face's loop vertices on the end edge, swapped unless kept; a null
// end edge gives two nulls.
void st_GetRelatedVertexFromEndEdge(AX_ELEMENT* pzEndEdge, AX_ELEMENT* pzFace, bool bKeep, AX_ELEMENT* apzPair[2])
{
    apzPair[0] = apzPair[1] = nullptr;
    if (pzEndEdge == nullptr)
        return;
    AX_ELEMENT* pzUvc = st_GetUvc4FaceFromEdge(pzEndEdge, pzFace);
    if (pzUvc == nullptr)
        st_Raise("st_GetUvc4FaceFromEdge");
    st_LoopVertices(pzUvc, apzPair);
    // The swap keeps entry 0 at the end of the edge where side 0 arrives and entry 1 where side 1
    // arrives, whichever way the face's loop runs.
    if (!bKeep)
        std::swap(apzPair[0], apzPair[1]);
}

bool st_HasFeatureFaceOrCorner(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzAttr = nullptr;
    ST_CALL(sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr), "sp_GetRelatedFilletFaceAttr");
    if (pzAttr != nullptr)
        return true;
    // pzAttr is still null here, so the final test reflects the corner lookup alone.
    ST_CALL(sp_GetRelatedFilletCornerAttr(pzFace, &pzAttr), "sp_GetRelatedFilletCornerAttr");
    return pzAttr != nullptr;
}

// Set when the face across the uv curve's edge is missing, or is a fillet
// that the opposite side of this face allows to look past.
bool st_IsUvcBetweenFillet2UseOppositeFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFilletFace)
{
    AX_ELEMENT* pzEdge = nullptr;
    ST_CALL(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
    AX_ELEMENT* pzAcross = nullptr;
    ST_CALL(sp_GetFaceNeighborAboutEdge(pzFilletFace, pzEdge, &pzAcross), "sp_GetFaceNeighborAboutEdge");
    if (pzAcross == nullptr)
        return true;
    // An ordinary neighbour is never looked past, and the costlier checks below are spared.
    if (!st_HasFeatureFaceOrCorner(pzAcross))
        return false;
    double adCalc[3];
    ST_CALL(ax_GetTol(adCalc), "ax_GetTol");
    double dAngle = 0.0;
    ST_CALL(ax_GetTolByIndex(3, &dAngle), "ax_GetTolByIndex");
    // The distance tolerance is fixed at 0.001 for this check; the other two come from the model.
    const double adTol[3] = {0.001, adCalc[1], adCalc[2]};
    int iConvex = 0, bSmooth = 0;
    AX_ELEMENT* apzSideUvc[2] = {nullptr, nullptr};
    int aiSign[2] = {0, 0};
    // Just the success of the check counts here. If it fails, the error is dropped from the stack
    // and the curve is marked as one to look past, so the build goes on.
    if (ax_CheckConvexConcave2(adTol, dAngle, pzEdge, &iConvex, apzSideUvc, &bSmooth, aiSign) != 0) {
        erClear();
        return true;
    }
    int bUsable = 0;
    ST_CALL(sp_Validate2UseOpposite(pzUvc, SP_ATTR_TYPE_FILLET, &bUsable), "sp_Validate2UseOpposite");
    return bUsable != 0;
}

// The records of one face's side lists, appended to the sides they map to.
void st_StoreSideUvcInfoInFace(const StFaceInfo& zFace, bool bStraight, const bool abKeep[2], SpSideUvcArray aSide[2])
{
    for (int i = 0; i < 2; ++i) {
        // Collected per list, so that a reversal turns this face's records alone and leaves those
        // of earlier faces in place.
        SpSideUvcArray vRecord;
        const std::vector<AX_ELEMENT*>& v = zFace.avPart[i];
        for (size_t k = 0; k + 1 < v.size(); k += 2) {
            int n = 0;
            StKernelArray<AX_ELEMENT*> aUvc;
            // Both ends of the stretch are included, and a stretch whose first and last uv curve
            // are the same gives one record.
            ST_CALL(ax_GetAllUvcBetween2Uvc2(v[k], v[k + 1], 1, &n, &aUvc.p), "ax_GetAllUvcBetween2Uvc2");
            for (int j = 0; j < n && aUvc.p != nullptr; ++j) {
                SP_SIDE_UVC_INFO z;
                z.pzUvc = aUvc.p[j];
                z.pzFilletFace = zFace.pzAttr;
                z.iCircularDir = zFace.iCircularDir;
                // Tells the list within the face, not the side: when the lists are crossed over,
                // records of list 0 land in side 1 and still carry 1 here.
                z.bFirstList = i == 0 ? 1 : 0;
                z.bUseOpposite = st_IsUvcBetweenFillet2UseOppositeFace(z.pzUvc, zFace.pzFace) ? 1 : 0;
                z.iSign = abKeep[i] ? 1 : -1;
                vRecord.push_back(z);
            }
        }
        // Reverses across stretches as well: A1 A2 followed by B1 becomes B1 A2 A1, which is the
        // order met when walking the face backwards.
        if (!abKeep[i])
            std::reverse(vRecord.begin(), vRecord.end());
        // Straight sends list 0 to side 0 and list 1 to side 1; otherwise they change places.
        SpSideUvcArray& vTo = aSide[bStraight ? i : 1 - i];
        vTo.insert(vTo.end(), vRecord.begin(), vRecord.end());
    }
}

// The mapping, keep-order flags, far vertex pair and far edge of the next
// face from the end edge it shares with the previous one.
void st_GetOrder2SetUvc(AX_ELEMENT* pzCommon, AX_ELEMENT* const apzPrevPair[2], const StFaceInfo& zFace,
                        bool* pbStraight, bool abKeep[2], AX_ELEMENT* apzPair[2], AX_ELEMENT** ppzFar)
{
    AX_ELEMENT* pzUvc = st_GetUvc4FaceFromEdge(pzCommon, zFace.pzFace);
    if (pzUvc == nullptr)
        st_Raise("st_GetUvc4FaceFromEdge");
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    st_LoopVertices(pzUvc, apzVertex);
    bool bFirstEdge = false;
    // The end edge by which the face is entered decides the far one, by which the chain leaves it.
    if (pzCommon == zFace.apzEnd[0]) {
        *ppzFar = zFace.apzEnd[1];
        bFirstEdge = true;
    } else if (pzCommon == zFace.apzEnd[1]) {
        *ppzFar = zFace.apzEnd[0];
    } else {
        st_Raise("No common end edge");
    }
    // True when side 0 arrives at the start of this face's loop on the shared edge. Both the
    // mapping and the order of the far pair hang on it.
    const bool m = apzPrevPair[0] == apzVertex[0];
    // Code 0 entered at E0 and code 1 entered at E1 run the same way.
    const bool bSameWay = (zFace.iCircularDir == 0) == bFirstEdge;
    if (zFace.iCircularDir != 0 && zFace.iCircularDir != 1)
        st_Raise("Unknown circular direction of fillet");
    *pbStraight = bSameWay ? m : !m;
    // The loop passes the two sides in opposite senses, so exactly one list is reversed. Code 0
    // entered at apzEnd[0] gives bSameWay true: list 0 is reversed and list 1 keeps its order.
    abKeep[0] = !bSameWay;
    abKeep[1] = bSameWay;
    // The loop crosses the far edge the other way round from the shared one. If side 0 was at the
    // loop start there (m true), it is at the loop end here, so the pair must be swapped.
    st_GetRelatedVertexFromEndEdge(*ppzFar, zFace.pzFace, !m, apzPair);
}

// Whether the uv curve's partner across its edge is missing or a fillet.
bool st_PartnerIsMissingOrFillet(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzNext = nullptr;
    ST_CALL(ax_GetUvcNextInEdge(pzUvc, &pzNext), "ax_GetUvcNextInEdge");
    // A uv curve without a partner lies on an open edge.
    if (pzNext == nullptr || pzNext == pzUvc)
        return true;
    AX_ELEMENT* pzFace = nullptr;
    ST_CALL(ax_GetUvcFace(pzNext, &pzFace), "ax_GetUvcFace");
    return st_HasFeatureFaceOrCorner(pzFace);
}

// A side that would look past a fillet does not when the opposite side of
// the same face is open or itself borders a fillet.
void st_ClearUseOppositeAgainstOtherSide(SpSideUvcArray aSide[2])
{
    for (int k = 0; k < 2; ++k) {
        for (SP_SIDE_UVC_INFO& z : aSide[k]) {
            if (!z.bUseOpposite)
                continue;
            for (const SP_SIDE_UVC_INFO& q : aSide[1 - k]) {
                // The attribute pointer identifies the face, which keeps records of other faces in
                // the chain out of the decision.
                if (q.pzFilletFace == z.pzFilletFace && st_PartnerIsMissingOrFillet(q.pzUvc)) {
                    z.bUseOpposite = 0;
                    break;
                }
            }
        }
    }
}

} // namespace

int st_BuildSideUvcInfo(AX_ELEMENT* pzFillet, SpSideUvcArray aSide[2], int* pbClosed)
{
    return KXU_GUARD_RC(acBuild, 99, [&] {
        KXU_CHECK(pzFillet != nullptr && aSide != nullptr && pbClosed != nullptr);
        *pbClosed = 0;
        // Old contents are dropped, since the records are appended face by face.
        aSide[0].clear();
        aSide[1].clear();
        int nFace = 0;
        StKernelArray<AX_ELEMENT*> aFace;
        ST_CALL(sp_GetInfoFilletAttr(pzFillet, &nFace, &aFace.p), "sp_GetInfoFilletAttr");
        if (nFace <= 0 || aFace.p == nullptr)
            st_Raise("sp_GetInfoFilletAttr");
        // All faces are read before any record is stored. The vector does not grow afterwards, so
        // the references z0 and z1 stay valid.
        std::vector<StFaceInfo> vFace;
        for (int i = 0; i < nFace; ++i)
            vFace.push_back(st_ReadFace(aFace.p[i]));
        // With no neighbour to give a direction, list 0 keeps its order and list 1 is reversed,
        // which makes both run the same way. Such a fillet is reported as not closed.
        if (nFace == 1) {
            const bool abKeep[2] = {true, false};
            st_StoreSideUvcInfoInFace(vFace[0], true, abKeep, aSide);
        } else {
            const StFaceInfo& z0 = vFace[0];
            const StFaceInfo& z1 = vFace[1];
            // A null end edge must not count as shared, or two open ends would match each other.
            auto shares = [&z1](AX_ELEMENT* pzEdge) {
                return pzEdge != nullptr && (pzEdge == z1.apzEnd[0] || pzEdge == z1.apzEnd[1]);
            };
            AX_ELEMENT* pzCommon = nullptr;
            AX_ELEMENT* pzFar0 = nullptr;
            bool abKeep[2] = {true, false};
            bool bKept = false;
            // Tested first, so two faces that share both end edges are joined at apzEnd[0]. The
            // second face then leaves at z0.apzEnd[1], which equals pzFar0, and the chain is
            // closed.
            if (shares(z0.apzEnd[0])) {
                pzCommon = z0.apzEnd[0];
                pzFar0 = z0.apzEnd[1];
                // The walk goes from the far edge of face 0 towards the common one. List 0 agrees
                // with it for code 0 when the common edge is apzEnd[0], and for a non-zero code
                // when it is apzEnd[1].
                bKept = z0.iCircularDir == 0;
                abKeep[0] = bKept;
                abKeep[1] = !bKept;
            } else if (shares(z0.apzEnd[1])) {
                pzCommon = z0.apzEnd[1];
                pzFar0 = z0.apzEnd[0];
                bKept = z0.iCircularDir != 0;
                abKeep[0] = bKept;
                abKeep[1] = !bKept;
            } else {
                st_Raise("No common end edge");
            }
            // Face 0 is stored straight by definition: its first list is what side 0 means for the
            // whole chain.
            st_StoreSideUvcInfoInFace(z0, true, abKeep, aSide);
            AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
            st_GetRelatedVertexFromEndEdge(pzCommon, z0.pzFace, bKept, apzPair);
            // After the loop this holds the far edge of the last face. A ring comes back to
            // pzFar0; a null far edge never counts as closed.
            AX_ELEMENT* pzFar = nullptr;
            for (size_t i = 1; i < vFace.size(); ++i) {
                // A null far edge is fine on the last face, but here another face still has to be
                // attached to it.
                if (pzCommon == nullptr)
                    st_Raise("No common end edge");
                bool bStraight = true;
                bool abFaceKeep[2] = {true, false};
                AX_ELEMENT* apzNext[2] = {nullptr, nullptr};
                st_GetOrder2SetUvc(pzCommon, apzPair, vFace[i], &bStraight, abFaceKeep, apzNext, &pzFar);
                st_StoreSideUvcInfoInFace(vFace[i], bStraight, abFaceKeep, aSide);
                pzCommon = pzFar;
                apzPair[0] = apzNext[0];
                apzPair[1] = apzNext[1];
            }
            *pbClosed = pzFar != nullptr && pzFar == pzFar0 ? 1 : 0;
        }
        // Has to wait until both arrays are complete, because each record is judged by the records
        // of the other side.
        st_ClearUseOppositeAgainstOtherSide(aSide);
        return 0;
    });
}
