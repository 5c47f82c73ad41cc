/*
 * Joins fillet faces that lie side by side into one face where their common edge is smooth. The
 * body run lists the faces that carry a fillet face attribute, then walks the side uv curves of
 * each, tests the face across and merges the pair when all conditions hold. After a merge the walk
 * goes on from the new face. The list is shared by all steps: a face merged away has its entry
 * nulled, not erased, so that indexes stay valid. Merging deletes the chain attributes of the
 * faces involved, so the fillet check over the body has to come last.
 */
#include "vuq_simplify/fillet_removal/sp_ConnectFilletFaceInBody.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletInBody.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_NeighborIsFillet.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_simplify/face_merge/sp_ConnectContinuousFacesAroundEdge.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <vector>

namespace {

// Frees the vector on every way out. To hand it on, copy p to the new owner and set p to null.
struct st_QVectorOwner {
    QVector* p = nullptr;
    ~st_QVectorOwner() { ax_QVectorDelete(&p); }
};

// The index of the face in the array, -1 when it is not there (or nulled).
int st_IndexOf(QVector* pzFaces, AX_ELEMENT* pzFace)
{
    // A linear search by pointer. A null pzFace would match a nulled entry, so the caller makes
    // sure the face is not null before asking.
    const int n = ax_QVectorGetSize(pzFaces);
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pz = nullptr;
        if (ax_QVectorGet(pzFaces, i, &pz) == 0 && pz == pzFace)
            return i;
    }
    return -1;
}

// Writes null straight into the slot, so the size and the other indexes stay as they are; the body
// run relies on this while it loops over the same vector. An index out of range is ignored.
void st_NullEntry(QVector* pzFaces, int i)
{
    void* p = nullptr;
    if (i >= 0 && ax_QVectorAt(pzFaces, i, &p) == 0 && p != nullptr)
        *static_cast<AX_ELEMENT**>(p) = nullptr;
}

// The settings of one body run, handed down unchanged. adTol only points to the caller's array of
// three, which must outlive this struct. dL1 serves both the merge and the new fillet test, dL2
// the fillet test alone.
struct st_Params {
    const double* adTol;
    double dL1, dL2, dAngleTol;
};

// The fillet face across the uv curve joined with face A when their common
// edge is smooth and both run the same way; every refusal answers 0.
int st_ConnectFilletFaceAtSideUvc(const st_Params& z, AX_ELEMENT* pzUvc, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzAttrA,
                                  QVector* pzFaces, int* pbJoined, AX_ELEMENT** ppzJoined, AX_ELEMENT** ppzJoinedAttr)
{
    static const char* const acName = "st_ConnectFilletFaceAtSideUvc";
    *pbJoined = 0;
    *ppzJoined = nullptr;
    *ppzJoinedAttr = nullptr;
    AX_ELEMENT* pzPartner = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
    // A uv curve that is its own successor on the edge has no face across it, so there is nothing
    // to join.
    if (pzPartner == nullptr || pzPartner == pzUvc)
        return 0;
    AX_ELEMENT* pzFaceB = nullptr;
    if (ax_GetUvcFace(pzPartner, &pzFaceB) != 0 || pzFaceB == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcFace");
    AX_ELEMENT* pzAttrB = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFaceB, &pzAttrB) != 0)
        return ax_Fail(acName, 13, "sp_GetRelatedFilletFaceAttr");
    // Having the attribute is not enough: the face must also still be listed, because its entry is
    // the one nulled after the merge. The search is skipped when there is no attribute.
    const int iIndexB = pzAttrB != nullptr ? st_IndexOf(pzFaces, pzFaceB) : -1;
    if (pzAttrB == nullptr || iIndexB < 0)
        return 0;
    if (ax_stfcpu(pzFaceA) != 0)
        return ax_Fail(acName, 15, "ax_stfcpu");
    if (ax_stfcpu(pzFaceB) != 0)
        return ax_Fail(acName, 16, "ax_stfcpu");
    int iDirA = 0, iDirB = 0;
    double dAngleA = 0.0, dAngleB = 0.0;
    if (sp_GetInfoFilletFaceAttr(pzAttrA, nullptr, &iDirA, nullptr, nullptr, &dAngleA, nullptr, nullptr, nullptr,
                                 nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "sp_GetInfoFilletFaceAttr");
    // Each side of a fillet face consists of parts, and each part is stored as two uv curves, its
    // first and its last. The arrays therefore hold twice the part count: 3 parts give 6 entries,
    // with part 2 at indexes 4 and 5.
    int anPart[2] = {0, 0};
    AX_ELEMENT** aapzPart[2] = {nullptr, nullptr};
    const int iReadB = sp_GetInfoFilletFaceAttr(pzAttrB, nullptr, &iDirB, nullptr, nullptr, &dAngleB, &anPart[0],
                                                &aapzPart[0], &anPart[1], &aapzPart[1], nullptr);
    // Both arrays are taken over before the return code is tested, with length 0 after a failed
    // read, so that an unreliable count is never used.
    const std::vector<AX_ELEMENT*> vpzSide1 = st_Take(iReadB == 0 ? 2 * anPart[0] : 0, aapzPart[0]);
    const std::vector<AX_ELEMENT*> vpzSide2 = st_Take(iReadB == 0 ? 2 * anPart[1] : 0, aapzPart[1]);
    if (iReadB != 0)
        return ax_Fail(acName, 22, "sp_GetInfoFilletFaceAttr");
    // The merged face would span both angles together, so the sum is held against the limit. With
    // a limit of 200, angles of 120 and 90 (210) are refused, while 120 and 80 (exactly 200) pass.
    if (dAngleA + dAngleB > sp_GetMaxFilletAngle())
        return 0;
    // The common edge has to be a side of both faces. For face A this holds already, as pzUvc
    // comes from the walk along its sides; for face B the partner is looked up in side 1 and, only
    // if it is not there, in side 2.
    int bSide = 0;
    if (st_IsSideUvcOfFillet(pzPartner, anPart[0], vpzSide1.data(), &bSide) != 0)
        return ax_Fail(acName, 31, "st_IsSideUvcOfFillet");
    if (bSide == 0 && st_IsSideUvcOfFillet(pzPartner, anPart[1], vpzSide2.data(), &bSide) != 0)
        return ax_Fail(acName, 31, "st_IsSideUvcOfFillet");
    if (bSide == 0)
        return 0;
    int bIsoA = 0, bIsoB = 0;
    if (sp_IsIsoparametricUv(z.adTol, pzUvc, iDirA, &bIsoA) > 0)
        return ax_Fail(acName, 32, "sp_IsIsoparametricUv");
    if (sp_IsIsoparametricUv(z.adTol, pzUvc, iDirB, &bIsoB) > 0)
        return ax_Fail(acName, 33, "sp_IsIsoparametricUv");
    if (bIsoA == 0 || bIsoB == 0)
        return 0;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 41, "ax_GetUvcEdge");
    int iConvex = 0, bSmooth = 0, aiSign[2] = {0, 0};
    const int iCheck = ax_CheckConvexConcave2(z.adTol, z.dAngleTol, pzEdge, &iConvex, nullptr, &bSmooth, aiSign);
    // A negative code means that the edge cannot be judged, which counts as a refusal and leaves
    // no error behind; only a positive code is a failure.
    if (iCheck < 0) {
        erClear();
        return 0;
    }
    if (iCheck > 0)
        return ax_Fail(acName, 42, "ax_CheckConvexConcave2");
    // Both signs must be set and equal: (1, 1) and (-1, -1) go on to the merge, while (1, -1) and
    // (0, 0) are refused.
    if (bSmooth == 0 || aiSign[0] == 0 || aiSign[0] != aiSign[1])
        return 0;
    // The chains are made again at the end of the body run.
    AX_ELEMENT* pzFilletA = nullptr;
    AX_ELEMENT* pzFilletB = nullptr;
    if (sp_GetRelatedFilletAttr(pzFaceA, &pzFilletA) != 0)
        return ax_Fail(acName, 51, "sp_GetRelatedFilletAttr");
    if (sp_GetRelatedFilletAttr(pzFaceB, &pzFilletB) != 0)
        return ax_Fail(acName, 52, "sp_GetRelatedFilletAttr");
    // Both faces may belong to the same chain; nulling the second pointer keeps the attribute from
    // being deleted twice. Either pointer may also be null, for a face without a chain.
    if (pzFilletB == pzFilletA)
        pzFilletB = nullptr;
    for (AX_ELEMENT* pzFillet : {pzFilletA, pzFilletB})
        if (pzFillet != nullptr && ax_delatr(&pzFillet) != 0)
            return ax_Fail(acName, 53, "ax_delatr");
    // The merge can still decline without an error. No face has changed then, but the chain
    // attributes are already gone.
    int bDone = 0;
    AX_ELEMENT* pzNewFace = nullptr;
    if (sp_ConnectContinuousFacesAroundEdge(z.adTol, z.dL1, z.dAngleTol, 1, &pzEdge, &bDone, &pzNewFace) != 0)
        return ax_Fail(acName, 54, "sp_ConnectContinuousFacesAroundEdge");
    if (bDone == 0 || pzNewFace == nullptr)
        return 0;
    *pbJoined = 1;
    *ppzJoined = pzNewFace;
    // Face B has been merged away, so neither the body run nor a later search may come upon its
    // entry.
    st_NullEntry(pzFaces, iIndexB);
    ax_stfcpu(pzNewFace);
    // The new face is tested afresh, since the merge changed its shape. If it does not pass as a
    // fillet, the join still counts but *ppzJoinedAttr stays null.
    int bFillet = 0;
    if (sp_PresumeFaceToBeFillet(pzNewFace, z.dL1, z.dL2, z.dAngleTol, &bFillet, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 55, "sp_PresumeFaceToBeFillet");
    if (bFillet != 0 && sp_GetRelatedFilletFaceAttr(pzNewFace, ppzJoinedAttr) != 0)
        return ax_Fail(acName, 56, "sp_GetRelatedFilletFaceAttr");
    return 0;
}

// The side uv curves of the face, walked until one joins; then on from the
// joined face. The depth bounds the walk by the body's fillet faces.
int st_ConnectFilletFaceAtSide(const st_Params& z, AX_ELEMENT* pzFace, AX_ELEMENT* pzAttr, QVector* pzFaces,
                               int* pbJoined, int nDepthLeft)
{
    static const char* const acName = "st_ConnectFilletFaceAtSide";
    *pbJoined = 0;
    int anPart[2] = {0, 0};
    AX_ELEMENT** aapzPart[2] = {nullptr, nullptr};
    const int iRead = sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, &anPart[0],
                                               &aapzPart[0], &anPart[1], &aapzPart[1], nullptr);
    const std::vector<AX_ELEMENT*> avpzSide[2] = {st_Take(iRead == 0 ? 2 * anPart[0] : 0, aapzPart[0]),
                                                  st_Take(iRead == 0 ? 2 * anPart[1] : 0, aapzPart[1])};
    if (iRead != 0)
        return ax_Fail(acName, 11, "sp_GetInfoFilletFaceAttr");
    AX_ELEMENT* pzJoined = nullptr;
    AX_ELEMENT* pzJoinedAttr = nullptr;
    bool bJoined = false;
    // Goes through both sides, each part of a side and each uv curve of a part. The flag in the
    // two outer conditions ends the whole walk after the first join, because the sides were read
    // from the face as it was before the merge.
    for (int iSide = 0; iSide < 2 && !bJoined; ++iSide) {
        for (int iPart = 0; iPart < anPart[iSide] && !bJoined; ++iPart) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            const int iRc = ax_GetAllUvcBetween2Uvc2(avpzSide[iSide][2 * iPart], avpzSide[iSide][2 * iPart + 1], 1,
                                                     &nUvc, &apzUvc);
            const std::vector<AX_ELEMENT*> vpzUvc = st_Take(iRc == 0 ? nUvc : 0, apzUvc);
            if (iRc != 0)
                return ax_Fail(acName, 12, "ax_GetAllUvcBetween2Uvc2");
            for (AX_ELEMENT* pzUvc : vpzUvc) {
                int bOne = 0;
                if (st_ConnectFilletFaceAtSideUvc(z, pzUvc, pzFace, pzAttr, pzFaces, &bOne, &pzJoined,
                                                  &pzJoinedAttr) != 0) {
                    ax_ErrorClear(acName, 0, "st_ConnectFilletFaceAtSideUvc", __FILE__, __LINE__);
                    continue;
                }
                if (bOne != 0) {
                    bJoined = true;
                    break;
                }
            }
        }
    }
    if (!bJoined || pzJoinedAttr == nullptr)
        return 0;
    if (nDepthLeft <= 0)
        return 0;
    int bAgain = 0;
    if (st_ConnectFilletFaceAtSide(z, pzJoined, pzJoinedAttr, pzFaces, &bAgain, nDepthLeft - 1) != 0)
        return ax_Fail(acName, 21, "st_ConnectFilletFaceAtSide");
    *pbJoined = 1;
    return 0;
}

} // namespace

// Expands each part into the uv curves from its first to its last and looks for pzUvc among them
// by pointer. apzPart must hold 2 * nPart entries; with nPart 0 it is not read, so it may be null,
// and the answer is 0.
int st_IsSideUvcOfFillet(AX_ELEMENT* pzUvc, int nPart, AX_ELEMENT* const* apzPart, int* pbSide)
{
    static const char* const acName = "st_IsSideUvcOfFillet";
    *pbSide = 0;
    for (int i = 0; i < nPart; ++i) {
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        const int iRc = ax_GetAllUvcBetween2Uvc(apzPart[2 * i], apzPart[2 * i + 1], &nUvc, &apzUvc);
        const std::vector<AX_ELEMENT*> vpzUvc = st_Take(iRc == 0 ? nUvc : 0, apzUvc);
        if (iRc != 0)
            return ax_Fail(acName, 11, "ax_GetAllUvcBetween2Uvc");
        if (std::find(vpzUvc.begin(), vpzUvc.end(), pzUvc) != vpzUvc.end()) {
            *pbSide = 1;
            return 0;
        }
    }
    return 0;
}

// Makes one entry per fillet face attribute, in the order the attributes are found. On success the
// caller owns the vector; on failure *ppzFaces stays null and the local owner frees what was
// built.
int st_BuildFilletFaceArray(AX_ELEMENT* pzBody, QVector** ppzFaces)
{
    static const char* const acName = "st_BuildFilletFaceArray";
    *ppzFaces = nullptr;
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    const int iRc = sp_GetAllFilletFaceAttrInBody(pzBody, &nAttr, &apzAttr);
    const std::vector<AX_ELEMENT*> vpzAttr = st_Take(iRc == 0 ? nAttr : 0, apzAttr);
    if (iRc != 0)
        return ax_Fail(acName, 11, "sp_GetAllFilletFaceAttrInBody");
    st_QVectorOwner zFaces;
    if (ax_QVectorNew(&zFaces.p, static_cast<int>(sizeof(AX_ELEMENT*))) != 0 || zFaces.p == nullptr)
        return ax_Fail(acName, 12, "ax_QVectorNew");
    for (AX_ELEMENT* pzAttr : vpzAttr) {
        AX_ELEMENT* pzFace = nullptr;
        if (sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "sp_GetInfoFilletFaceAttr");
        // The vector stores the pointer itself, hence the element size of one pointer and the
        // address passed here.
        if (ax_QVectorPushBack(zFaces.p, &pzFace) != 0)
            return ax_Fail(acName, 22, "ax_QVectorPushBack");
    }
    *ppzFaces = zFaces.p;
    // Gives up ownership, otherwise the destructor would free the vector just handed to the
    // caller.
    zFaces.p = nullptr;
    return 0;
}

int sp_ConnectFilletFaceInBody(AX_ELEMENT* pzBody, double dL1, double dL2, double dAngleTol)
{
    static const char* const acName = "sp_ConnectFilletFaceInBody";
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    st_QVectorOwner zFaces;
    if (st_BuildFilletFaceArray(pzBody, &zFaces.p) != 0)
        return ax_Fail(acName, 21, "st_BuildFilletFaceArray");
    const st_Params z{adTol, dL1, dL2, dAngleTol};
    // Each join uses up one entry of the list, so a walk cannot make more joins than there are
    // entries: 3 faces allow at most 3, and the depth never cuts off a valid walk.
    const int nDepth = ax_QVectorGetSize(zFaces.p);
    for (int i = 0; i < ax_QVectorGetSize(zFaces.p); ++i) {
        ax_UpdateProgressOfList(i, ax_QVectorGetSize(zFaces.p), 0, 100);
        AX_ELEMENT* pzFace = nullptr;
        if (ax_QVectorGet(zFaces.p, i, &pzFace) != 0)
            break;
        // Nulled by an earlier join, in which this face was absorbed by another one.
        if (pzFace == nullptr)
            continue;
        // Looked up at this point and not remembered from building the list, because joins made
        // for earlier entries may have changed the attributes.
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
            return ax_Fail(acName, 22, "sp_GetRelatedFilletFaceAttr");
        if (pzAttr == nullptr)
            continue;
        int bJoined = 0;
        if (st_ConnectFilletFaceAtSide(z, pzFace, pzAttr, zFaces.p, &bJoined, nDepth) != 0) {
            ax_ErrorClear(acName, 0, "st_ConnectFilletFaceAtSide", __FILE__, __LINE__);
            continue;
        }
        if (bJoined != 0)
            st_NullEntry(zFaces.p, i);
    }
    // Makes the chains again that the joins deleted. It also runs when the loop above broke off
    // early, since joins made up to then have already removed attributes.
    if (sp_CheckFilletInBody(pzBody, dAngleTol) != 0)
        return ax_Fail(acName, 31, "sp_CheckFilletInBody");
    return 0;
}
