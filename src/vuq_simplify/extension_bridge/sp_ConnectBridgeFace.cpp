/*
 * Joins the two edge chains recorded on a bridge face by extending the faces along each chain,
 * intersecting the extended surfaces and trimming both sides to edges they share. st_Connect first
 * reads each chain into an StSide, then computes intersection edges, collects and merges them in a
 * body group, decides every face's trim and only then cuts. Edge sets are kept in groups and read
 * again after merges or splits. Scope objects undo or clean up on every exit. Outcomes such as
 * surfaces too far apart come back through the status with return value 0, while failed calls
 * raise.
 */
#include "vuq_simplify/extension_bridge/sp_ConnectBridgeFace.h"

#include "vuq_simplify/extension_bridge/st_DumpTargetSystemScope.h"
#include "vuq_simplify/edge_face_removal/ax_StitchEdgesWithConnectingG1ContinuousEdges.h"
#include "vuq_simplify/extension_bridge/sp_ExtendFaceToShell.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/extension_bridge/sp_HealAroundTConnectionEdges.h"
#include "vuq_simplify/extension_bridge/st_CalcIntersectionCurveBetweenSurfaces.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_intersect/shell_extension/int_ShellExtUtilities.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_CleanTemporaryCurves.h"
#include "vuq_topology/edge_sequence/ax_GetInfoEdgeSequenceAttr.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"
#include "vuq_topology/face_extension/extending_face/ax_PrepareExtendingFace.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalEdges.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <deque>
#include <memory>
#include <set>
#include <vector>

namespace {

const char* const NAME = "sp_ConnectBridgeFace";
const int ELEMENT_TYPE_EDGE_CODE = 2;
const int MARKER_INTERSECTION_EDGE = 1000038;
// Smallest value from gm_CheckNbfOpnCls that counts as closed. One direction reaching it is enough
// for the face to be handled as not open.
const int CLOSED_OR_PERIODIC_MIN = 1;
// Debug level from which the input is dumped, and the dump's target system.
const int DUMP_DEBUG_LEVEL = 7;
const int32_t DUMP_TARGET_SYSTEM = 100;

// Numbers the input dumps of the process; counts every call.
long g_nDebugCall = 0;

using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;
using vuq::KtpIntTryPos;

// Splits the elements attached to a group by type. A null output pointer skips that kind, and
// elements that are neither edge nor face are dropped. The outputs are cleared only after the
// group has been read, so a failed read leaves their old content in place.
int st_GetGroupElement(AX_ELEMENT* pzGroup, std::vector<AX_ELEMENT*>* pvpzEdge, std::vector<AX_ELEMENT*>* pvpzFace)
{
    return KXU_GUARD_RC("st_GetGroupElement", 99, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAttrAllElements(pzGroup, &n, &apz) != 0)
            AX_RAISE("ax_GetAttrAllElements");
        const std::vector<AX_ELEMENT*> vpz = st_Take(n, apz);
        if (pvpzEdge != nullptr)
            pvpzEdge->clear();
        if (pvpzFace != nullptr)
            pvpzFace->clear();
        for (AX_ELEMENT* pz : vpz) {
            char c = 0;
            if (ax_GetElementType(pz, &c) != 0)
                AX_RAISE("ax_GetElementType");
            if (c == AX_TYPE_EDGE && pvpzEdge != nullptr)
                pvpzEdge->push_back(pz);
            else if (c == AX_TYPE_FACE && pvpzFace != nullptr)
                pvpzFace->push_back(pz);
        }
        return 0;
    });
}

std::vector<AX_ELEMENT*> st_GroupEdges(AX_ELEMENT* pzGroup)
{
    std::vector<AX_ELEMENT*> v;
    if (st_GetGroupElement(pzGroup, &v, nullptr) != 0)
        AX_RAISE("st_GetGroupElement");
    return v;
}

// The number of faces returned is what the callers decide on: 0 means that no face uses the edge,
// 1 that it is free, 2 that it joins two faces.
std::vector<AX_ELEMENT*> st_FacesOf(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &n, &apz) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    return st_Take(n, apz);
}

std::vector<AX_ELEMENT*> st_EdgesOfFace(AX_ELEMENT* pzFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_CollectAllEdgeInFace(pzFace, &n, &apz) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    return st_Take(n, apz);
}

// The new group takes the body's highest attribute id plus one, so it cannot clash with an
// existing one: with a maximum of 41 it becomes 42. An empty vector goes in as count 0 and a null
// pointer, which gives an empty group to be filled later through ax_AttachAttribute. The callers
// hand the group to a KelAutoTempElement.
AX_ELEMENT* st_CreateGroup(_AX_BODY* pzBody, const std::vector<AX_ELEMENT*>& vpz)
{
    int iMaxId = 0;
    if (ax_MaxAttrIdOwner(pzBody, &iMaxId) != 0)
        AX_RAISE("ax_MaxAttrIdOwner");
    AX_ELEMENT* pzGroup = nullptr;
    if (ax_CreateBodyGroup2(iMaxId + 1, pzBody, static_cast<int>(vpz.size()), vpz.empty() ? nullptr : vpz.data(),
                            nullptr, &pzGroup) != 0 ||
        pzGroup == nullptr)
        AX_RAISE("ax_CreateBodyGroup2");
    return pzGroup;
}

// Makes overlapping edges of the group into shared ones in three steps whose order matters: merge
// vertices, break edges at the vertices, merge identical edges. Take an edge from 0 to 10 with
// another from 0 to 4 lying on it. Only after the long one is broken at 4 is there a piece from 0
// to 4 that can be identical to the short one. An empty group at any stage is a normal end.
int st_MergeEdges(const double adTol[3], double dTol0, AX_ELEMENT* pzGroup)
{
    (void)adTol;
    return KXU_GUARD_RC("st_MergeEdges", 99, [&] {
        std::vector<AX_ELEMENT*> vpzEdge = st_GroupEdges(pzGroup);
        if (vpzEdge.empty())
            return 0;
        int nVtx = 0;
        AX_ELEMENT** apzVtx = nullptr;
        if (ax_CollectVerticesRelatedToEdges(static_cast<int>(vpzEdge.size()), vpzEdge.data(), &nVtx, &apzVtx) != 0)
            AX_RAISE("ax_CollectVerticesRelatedToEdges");
        std::vector<AX_ELEMENT*> vpzVtx = st_Take(nVtx, apzVtx);
        if (!vpzVtx.empty() &&
            ax_MergeIdenticalVertices(dTol0, static_cast<int>(vpzVtx.size()), vpzVtx.data(), 0) != 0)
            AX_RAISE("ax_MergeIdenticalVertices");

        // The edge list is fetched from the group again, and the vertices from the edges, because
        // the merge may have replaced elements. Pointers taken before it must not be used further.
        vpzEdge = st_GroupEdges(pzGroup);
        if (vpzEdge.empty())
            return 0;
        if (ax_CollectVerticesRelatedToEdges(static_cast<int>(vpzEdge.size()), vpzEdge.data(), &nVtx, &apzVtx) != 0)
            AX_RAISE("ax_CollectVerticesRelatedToEdges");
        vpzVtx = st_Take(nVtx, apzVtx);
        if (ax_BreakEdgeByVertexAll(static_cast<int>(vpzEdge.size()), vpzEdge.data(), static_cast<int>(vpzVtx.size()),
                                    vpzVtx.empty() ? nullptr : vpzVtx.data(), 0, nullptr, nullptr) != 0)
            AX_RAISE("ax_BreakEdgeByVertexAll");

        vpzEdge = st_GroupEdges(pzGroup);
        if (vpzEdge.empty())
            return 0;
        if (ax_MergeIdenticalEdges2(static_cast<int>(vpzEdge.size()), vpzEdge.data(), 2, 1, 1, 0, 0) != 0)
            AX_RAISE("ax_MergeIdenticalEdges2");
        return 0;
    });
}

// Checks up to two try positions of the face, each naming up to two extending faces, and returns
// true at the first one that is not this object. The test compares addresses, so the argument must
// be the element inside the side's container, not a copy. An exception is recorded and counts as
// no neighbour, in which case st_Connect builds no ex face for it.
bool st_IsExtendingFaceHasNeighborFace(const KtpExtendingFace& zFace)
{
    try {
        for (int i = 0; i < 2; ++i) {
            const KtpIntTryPos* pzTry = zFace.GetIntTryPos(i);
            if (pzTry == nullptr)
                continue;
            for (int j = 0; j < 2; ++j) {
                const KtpExtendingFace* pzOther = pzTry->GetExtendingFace(j);
                if (pzOther != nullptr && pzOther != &zFace)
                    return true;
            }
        }
    } catch (...) {
        ax_ErrorClearHere("st_IsExtendingFaceHasNeighborFace", 99, "exception");
    }
    return false;
}

// Decides the trim edges of one face without cutting it. Returns 0 when the trim is set or was
// already decided, -1 when the connected edges cannot be extracted, and a positive value on error.
// A nonzero *pbPair means the trim came from a pair of intersection curves. *pbAdded then tells
// whether a new try position was appended to pvzTry, whose curve the caller still has to compute.
int st_CalcFaceTrimmingEdge(const double adTol[3], double dTol0, KtpExtendingFace* pzFace, bool bOpen,
                            AX_ELEMENT* pzSideGroup, unsigned char* pbPair, bool* pbAdded,
                            std::vector<KtpIntTryPos>* pvzTry)
{
    return KXU_GUARD_RC("st_CalcFaceTrimmingEdge", 99, [&] {
        *pbPair = 0;
        *pbAdded = false;
        // Faces already decided are passed over with both flags cleared. The caller can therefore
        // start again from the first face without redoing or changing earlier results.
        if (pzFace->GetTrimStatus() != KtpExtendingFace::TRIM_STATUS_UNDETERMINED)
            return 0;
        std::vector<vuq::KtpEdgeSequence> vzSeq;
        const int rcExtract = pzFace->ExtractConnectedEdges(adTol, 2.0 * dTol0, &vzSeq);
        // The status stays undetermined here, so a later pass over the side tries this face again.
        if (rcExtract < 0)
            return -1;
        if (rcExtract > 0)
            AX_RAISE("KtpExtendingFace::ExtractConnectedEdges");
        int aiTrimSeq[2] = {-1, -1};
        mox::KxmSmartPtr<mox::KxmBrepVertex> apzTrimVtx[2];
        if (pzFace->TrimXEdgesByIntCrvPair(&vzSeq, false, pzSideGroup, aiTrimSeq, apzTrimVtx) != 0)
            AX_RAISE("KtpExtendingFace::TrimXEdgesByIntCrvPair");
        if (pzFace->TrimCrvCrossingIntCrv(adTol, 2.0 * dTol0, &vzSeq, aiTrimSeq, apzTrimVtx, pbPair) != 0)
            AX_RAISE("KtpExtendingFace::TrimCrvCrossingIntCrv");
        std::vector<KtpDirectedEdge> vzTrim;
        // With a pair, the trim is built from the two curves and the normal extraction below is
        // skipped. The trim edges and status are stored before the neighbours are updated, so the
        // face passed on already carries its new trim.
        if (*pbPair != 0) {
            if (pzFace->GetTrimFaceByIntCrvPair(&vzTrim) != 0)
                AX_RAISE("KtpExtendingFace::GetTrimFaceByIntCrvPair");
            pzFace->SetTrimEdges(vzTrim);
            pzFace->SetTrimStatus(KtpExtendingFace::TRIM_STATUS_TO_TRIM);
            if (ax_CreateNewIntTryPosAndUpdateNeighborFace(pzFace, pbAdded, pvzTry) != 0)
                AX_RAISE("ax_CreateNewIntTryPosAndUpdateNeighborFace");
            return 0;
        }
        std::vector<AX_ELEMENT*> vpzFFI;
        if (pzFace->ExtractTrimmingEdges(&vzSeq, aiTrimSeq, apzTrimVtx, bOpen, true, true, &vzTrim, &vpzFFI) != 0)
            AX_RAISE("KtpExtendingFace::ExtractTrimmingEdges");
        if (!vpzFFI.empty() &&
            ax_AddFaceFFIEdge(pzFace->GetFace(), static_cast<int>(vpzFFI.size()), vpzFFI.data()) != 0)
            AX_RAISE("ax_AddFaceFFIEdge");
        pzFace->SetTrimEdges(vzTrim);
        pzFace->SetTrimStatus(KtpExtendingFace::TRIM_STATUS_TO_TRIM);
        return 0;
    });
}

// Re-trims the faces of a failed connection to their own loops and marks
// the edges that became free as fillet work edges.
class AutoPostProcess4Faces {
public:
    // Records the faces and the edges they have before anything is changed. An empty set creates
    // no groups, and the destructor then does nothing. The body is taken from the first face, so
    // all faces must belong to the same one. Only a positive result of ax_AttachAttribute is
    // treated as a failure.
    explicit AutoPostProcess4Faces(const std::set<AX_ELEMENT*, KelCompareIdElementPtr>& spzFace)
    {
        if (spzFace.empty())
            return;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(*spzFace.begin(), &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        m_zFaceGroup.reset(new KelAutoTempElement(st_CreateGroup(pzBody, {})));
        m_zEdgeGroup.reset(new KelAutoTempElement(st_CreateGroup(pzBody, {})));
        for (AX_ELEMENT* pzFace : spzFace) {
            for (AX_ELEMENT* pzEdge : st_EdgesOfFace(pzFace))
                if (ax_AttachAttribute(pzEdge, m_zEdgeGroup->Get()) > 0)
                    AX_RAISE("ax_AttachAttribute");
            if (ax_AttachAttribute(pzFace, m_zFaceGroup->Get()) > 0)
                AX_RAISE("ax_AttachAttribute");
        }
        m_bTrimBack = true;
    }
    AutoPostProcess4Faces(const AutoPostProcess4Faces&) = delete;
    AutoPostProcess4Faces& operator=(const AutoPostProcess4Faces&) = delete;
    // Runs on success as well as on failure: new free edges are marked either way, and only the
    // re-trim depends on m_bTrimBack. Marking comes first, while the faces still have the edges of
    // the attempt. Errors are recorded and swallowed, since an exception leaving a destructor
    // would end the process.
    ~AutoPostProcess4Faces()
    {
        if (!m_zFaceGroup || !m_zEdgeGroup)
            return;
        try {
            std::vector<AX_ELEMENT*> vpzOldEdge;
            std::vector<AX_ELEMENT*> vpzFace;
            if (st_GetGroupElement(m_zEdgeGroup->Get(), &vpzOldEdge, nullptr) != 0 ||
                st_GetGroupElement(m_zFaceGroup->Get(), nullptr, &vpzFace) != 0)
                AX_RAISE("st_GetGroupElement");
            // Sorted by plain pointer value because binary_search below uses the same default
            // order. Sorting by element id, as elsewhere here, would make the lookup miss edges.
            std::sort(vpzOldEdge.begin(), vpzOldEdge.end());
            for (AX_ELEMENT* pzFace : vpzFace) {
                for (AX_ELEMENT* pzEdge : st_EdgesOfFace(pzFace)) {
                    if (std::binary_search(vpzOldEdge.begin(), vpzOldEdge.end(), pzEdge))
                        continue;
                    if (st_FacesOf(pzEdge).size() == 1 && sp_MarkFilletWorkEdge(pzEdge, 1) != 0)
                        ax_ErrorClearHere("AutoPostProcess4Faces", 99, "sp_MarkFilletWorkEdge");
                }
            }
            if (m_bTrimBack) {
                for (AX_ELEMENT* pzFace : vpzFace) {
                    // ax_TrimOneFace takes the address of the face pointer, so it works on a copy
                    // and the list being walked stays unchanged.
                    AX_ELEMENT* pz = pzFace;
                    if (ax_TrimOneFace(&pz) != 0)
                        ax_ErrorClearHere("AutoPostProcess4Faces", 99, "ax_TrimOneFace");
                }
            }
        } catch (...) {
            ax_ErrorClearHere("AutoPostProcess4Faces", 99, "exception");
        }
    }
    // To be called only when no later step can fail, because a raise after it would leave the
    // faces in their trimmed state.
    void ClearTrimBack() { m_bTrimBack = false; }

private:
    std::unique_ptr<KelAutoTempElement> m_zFaceGroup;
    // The edges the faces had at the start. An edge missing from this group at the end counts as
    // new.
    std::unique_ptr<KelAutoTempElement> m_zEdgeGroup;
    // Becomes true only at the end of the constructor, once both groups are filled.
    bool m_bTrimBack = false;
};

// One side of the bridge: its chain, its extending faces and their working data.
struct StSide {
    std::vector<AX_ELEMENT*> vpzEdge;
    // Holds the chain as a group, so the edges can be read back after splits and merges instead of
    // relying on vpzEdge.
    KelAutoTempElement zGroup;
    // A deque keeps its elements in place when it grows at the end, which matters because
    // extending faces are referred to and compared by address.
    std::deque<KtpExtendingFace> dzFace;
    // Can grow while trims are being decided: st_CalcFaceTrimmingEdge appends a position for a
    // curve pair, and the caller finds it at the back.
    std::vector<KtpIntTryPos> vzTry;
    bool bOpen = false;
    // One entry per extending face in the order of dzFace, so a face that occurs twice there
    // occurs twice here too.
    std::vector<AX_ELEMENT*> vpzFace;
    // The attributes are deleted in the destructor body, while the group and both containers still
    // exist.
    ~StSide()
    {
        for (KtpIntTryPos& z : vzTry)
            z.DeleteAttr();
        for (KtpExtendingFace& z : dzFace)
            z.DeleteTrimInfoAttr();
    }
};

// Temporary curves made during the run go when it ends.
struct StTempCurveCleaner {
    // Null turns the cleanup off. st_Connect sets it only after iMaxEdge has been read, so a
    // failed read cannot start a cleanup with the limit still at 0.
    _AX_BODY* pzBody = nullptr;
    int32_t iMaxEdge = 0;
    ~StTempCurveCleaner()
    {
        if (pzBody != nullptr && ax_CleanTemporaryCurves(pzBody, 0, nullptr, iMaxEdge) != 0)
            ax_ErrorClearHere(NAME, 99, "ax_CleanTemporaryCurves");
    }
};

// Sorting by id gives an order that does not depend on memory addresses. The same element always
// lands next to itself, so comparing pointers is enough to drop repeats: ids 7, 3, 7 become 3, 7.
std::vector<AX_ELEMENT*> st_SortedUniqueById(std::vector<AX_ELEMENT*> v)
{
    std::sort(v.begin(), v.end(), KelCompareIdElementPtr());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// Ends the run with an expected outcome rather than an error. The 0 it returns becomes the result
// of st_Connect, so the reason is found only in *piStatus. The scope objects of st_Connect still
// run and trim the faces back.
int st_Finish(int iStatus, const char* acText, int* piStatus)
{
    ax_ErrorClearHere(NAME, iStatus, acText);
    *piStatus = iStatus;
    return 0;
}

// Writes the faces around the bridge's side vertices at high debug levels.
void st_DebugInput(AX_ELEMENT* pzBridgeFace)
{
    KXU_GUARD("st_DebugInput", [&] {
        // The counter goes back to 0 at the largest long, as adding one there would overflow. It
        // advances before the level test, so a file's number matches the call even if the level
        // was raised later.
        g_nDebugCall = g_nDebugCall == std::numeric_limits<long>::max() ? 0 : g_nDebugCall + 1;
        if (ax_GetDebugLevel() < DUMP_DEBUG_LEVEL)
            return;
        AX_ELEMENT* apzSeq[2] = {nullptr, nullptr};
        if (sp_GetInfoBridgeFaceAttr(pzBridgeFace, &apzSeq[0], &apzSeq[1]) != 0)
            AX_RAISE("sp_GetInfoBridgeFaceAttr");
        std::vector<AX_ELEMENT*> vpzFace;
        for (AX_ELEMENT* pzSeq : apzSeq) {
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            int* aiDir = nullptr;
            AX_ELEMENT** apzRelFace = nullptr;
            if (ax_GetInfoEdgeSequenceAttr(pzSeq, &nEdge, &apzEdge, &aiDir, &apzRelFace) != 0)
                AX_RAISE("ax_GetInfoEdgeSequenceAttr");
            StAxArrayHolder<int> zHoldDir(aiDir);
            StAxArrayHolder<AX_ELEMENT*> zHoldFace(apzRelFace);
            for (AX_ELEMENT* pzEdge : st_Take(nEdge, apzEdge)) {
                for (int iEnd = 1; iEnd <= 2; ++iEnd) {
                    AX_ELEMENT* pzVertex = nullptr;
                    if (ax_GetEdgeVertex(pzEdge, iEnd, &pzVertex) != 0 || pzVertex == nullptr)
                        AX_RAISE("ax_GetEdgeVertex");
                    int nFace = 0;
                    AX_ELEMENT** apzFace = nullptr;
                    if (ax_GetVertexAllFace(pzVertex, &nFace, &apzFace) != 0)
                        AX_RAISE("ax_GetVertexAllFace");
                    const std::vector<AX_ELEMENT*> v = st_Take(nFace, apzFace);
                    vpzFace.insert(vpzFace.end(), v.begin(), v.end());
                }
            }
        }
        // Neighbouring vertices share faces, and both ends of an edge lie on the same ones, so the
        // list holds many repeats. Each face is written once, in id order.
        std::sort(vpzFace.begin(), vpzFace.end(), KelCompareIdElementPtr());
        vpzFace.erase(std::unique(vpzFace.begin(), vpzFace.end()), vpzFace.end());
        // Large enough for any count: 24 characters of prefix, at most 19 digits, 4 for the
        // extension and the closing null make 48.
        char acPath[64];
        std::snprintf(acPath, sizeof acPath, "ConnectBridgeFace_input_%ld.qox", g_nDebugCall);
        StDumpTargetSystemScope zTarget(DUMP_TARGET_SYSTEM);
        if (ax_WriteEntitiesToQOX(static_cast<int>(vpzFace.size()), vpzFace.data(), acPath) != 0)
            AX_RAISE("ax_WriteEntitiesToQOX");
    });
}

// dMaxDist limits the distance between the surfaces; zero or a negative value switches the limit
// off. The steps build on each other and cannot be reordered freely: both sides are extended
// before any intersection, all trims are decided and checked before the first cut, and the re-trim
// is cancelled last.
int st_Connect(AX_ELEMENT* pzBridgeFace, double dMaxDist, int* piStatus)
{
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        AX_RAISE("ax_GetTolByIndex");
    // Once this test has passed, the status reads SP_CONNECT_NOT_FINISHED until an outcome is
    // known, so a raise further down leaves that value with the caller.
    if (piStatus == nullptr)
        AX_RAISE("peStatus != 0");
    *piStatus = SP_CONNECT_NOT_FINISHED;
    st_DebugInput(pzBridgeFace);

    AX_ELEMENT* apzSeq[2] = {nullptr, nullptr};
    if (sp_GetInfoBridgeFaceAttr(pzBridgeFace, &apzSeq[0], &apzSeq[1]) != 0)
        AX_RAISE("sp_GetInfoBridgeFaceAttr");

    // Release order on every way out: intersection group, ex faces, the
    // guard, temporary curves, then the sides (declared first, go last).
    StSide azSide[2];
    _AX_BODY* pzBody = nullptr;
    for (int s = 0; s < 2; ++s) {
        StSide& zSide = azSide[s];
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        int* aiDir = nullptr;
        AX_ELEMENT** apzRelFace = nullptr;
        if (ax_GetInfoEdgeSequenceAttr(apzSeq[s], &nEdge, &apzEdge, &aiDir, &apzRelFace) != 0)
            AX_RAISE("ax_GetInfoEdgeSequenceAttr");
        StAxArrayHolder<AX_ELEMENT*> zHoldEdge(apzEdge);
        StAxArrayHolder<int> zHoldDir(aiDir);
        StAxArrayHolder<AX_ELEMENT*> zHoldFace(apzRelFace);
        if (nEdge <= 0 || apzEdge == nullptr)
            AX_RAISE("No Edge in EdgeSequence");
        // The body comes from the first edge of side 0 and is used for both groups, so both chains
        // must lie in one body.
        if (s == 0 && (ax_GetElementBody(apzEdge[0], &pzBody) != 0 || pzBody == nullptr))
            AX_RAISE("ax_GetElementBody");
        zSide.vpzEdge.assign(apzEdge, apzEdge + nEdge);
        *zSide.zGroup.GetAddress() = st_CreateGroup(pzBody, zSide.vpzEdge);
        std::vector<KtpDirectedEdge> vzChain;
        std::vector<AX_ELEMENT*> vpzChainFace;
        // Builds two parallel lists, one directed edge and one face per chain edge. A missing
        // direction array means direction 1. Where no related face is given, the edge must be
        // free, as two candidate faces would leave the choice open.
        for (int i = 0; i < nEdge; ++i) {
            vzChain.emplace_back(apzEdge[i], aiDir != nullptr ? aiDir[i] : 1);
            AX_ELEMENT* pzFace = apzRelFace != nullptr ? apzRelFace[i] : nullptr;
            if (pzFace == nullptr) {
                const std::vector<AX_ELEMENT*> vpz = st_FacesOf(apzEdge[i]);
                if (vpz.size() != 1)
                    AX_RAISE("not free edge");
                pzFace = vpz[0];
            }
            vpzChainFace.push_back(pzFace);
        }
        if (ax_PrepareExtendingFace(vzChain, vpzChainFace, &zSide.dzFace, &zSide.vzTry, &zSide.bOpen) != 0)
            AX_RAISE("ax_PrepareExtendingFace");
    }

    StTempCurveCleaner zCurveCleaner;
    // Read before the intersections create curves, so the cleanup can tell edges that existed
    // earlier from those made by the run.
    if (ax_GetBodyMaxElementIndex(pzBody, ELEMENT_TYPE_EDGE_CODE, &zCurveCleaner.iMaxEdge) != 0)
        AX_RAISE("ax_GetBodyMaxElementIndex");
    zCurveCleaner.pzBody = pzBody;

    // By element id: the order reaches the re-trim and the work-edge marks.
    std::set<AX_ELEMENT*, KelCompareIdElementPtr> spzFace;
    // The set keeps a face once even if it borders both chains, so the guard re-trims it once. The
    // per-side lists keep every entry.
    for (StSide& zSide : azSide) {
        for (const KtpExtendingFace& z : zSide.dzFace) {
            spzFace.insert(z.GetFace());
            zSide.vpzFace.push_back(z.GetFace());
        }
    }
    AutoPostProcess4Faces zPostProcess(spzFace);
    // One slot per extending face; deleted before the guard re-trims.
    std::vector<std::unique_ptr<KelAutoTempElement>> avzExFace[2];
    for (int s = 0; s < 2; ++s)
        avzExFace[s].resize(azSide[s].dzFace.size());

    // Both sides are prepared completely before the next loop, because extending one side already
    // refers to the faces of the other.
    for (StSide& zSide : azSide) {
        for (AX_ELEMENT* pzFace : zSide.vpzFace) {
            if (ax_AvoidInfPlaneAndModifyPlaneSize(pzFace) != 0)
                AX_RAISE("ax_AvoidInfPlaneAndModifyPlaneSize");
            if (int_TrimSurfaceIfClosed(adTol, pzFace) != 0)
                AX_RAISE("int_TrimSurfaceIfClosed");
        }
    }

    for (int s = 0; s < 2; ++s) {
        std::vector<const KtpExtendingFace*> vpzPair;
        for (const KtpExtendingFace& z : azSide[1 - s].dzFace)
            vpzPair.push_back(&z);
        // A failed extension is only recorded. The surface may still reach the other side as it
        // is, and the later checks for intersections and common edges catch the case where it does
        // not.
        for (const KtpExtendingFace& z : azSide[s].dzFace)
            if (z.ExtendSurfaceToPairEdges(vpzPair, -1.0, false) != 0)
                ax_ErrorClearHere(NAME, 99, "ExtendingFace::ExtendSurfaceToPairEdges");
        for (AX_ELEMENT* pzFace : azSide[s].vpzFace) {
            if (ax_stfcpu(pzFace) != 0)
                AX_RAISE("ax_stfcpu");
            // Drops the FFI edges the face already carried, so that afterwards it holds those
            // added by st_CalcFaceTrimmingEdge.
            ax_ClearFaceFFIEdge(pzFace);
        }
    }

    // Computes the curve of one try position from its own side's chain and the other side's faces.
    // It serves the first round below and again each position added while trims are decided.
    auto CalcTry = [&](int s, KtpIntTryPos& zTry) {
        StSide& zOther = azSide[1 - s];
        if (zTry.CalculateIntTryCurve(false, azSide[s].zGroup.Get(), static_cast<int>(zOther.vpzFace.size()),
                                      zOther.vpzFace.data(), -1.0, 0) != 0)
            AX_RAISE("KtpIntTryPos::CalculateIntTryCurve");
    };
    for (int s = 0; s < 2; ++s)
        for (KtpIntTryPos& zTry : azSide[s].vzTry)
            CalcTry(s, zTry);

    // Only faces with a neighbour get an ex face; the other slots stay empty and are passed on as
    // null. The index runs along with the deque, so slot i belongs to extending face i.
    for (int s = 0; s < 2; ++s) {
        size_t i = 0;
        for (const KtpExtendingFace& z : azSide[s].dzFace) {
            if (st_IsExtendingFaceHasNeighborFace(z)) {
                AX_ELEMENT* pzExFace = nullptr;
                if (z.CreateExFace(&pzExFace) != 0 || pzExFace == nullptr)
                    AX_RAISE("KtpExtendingFace::CreateExFace");
                avzExFace[s][i].reset(new KelAutoTempElement(pzExFace, KelAutoTempElement::FACE_WITH_OWN_EDGES));
            }
            ++i;
        }
    }

    KelAutoTempElement zIntGroup(st_CreateGroup(pzBody, {}));

    double dMaxFound = 0.0;
    // Distances are requested only when there is a limit to compare them with.
    const int bCalcDist = dMaxDist > 0.0 ? 1 : 0;
    // Every face of one side is intersected with every face of the other, so 3 and 2 faces give 6
    // calls. The largest distance decides: with a limit of 5, pairs giving 2 and 3, then 1 and 6,
    // lead to 6 and the run ends as too far. Exactly 5 would pass.
    for (size_t i = 0; i < azSide[0].dzFace.size(); ++i) {
        for (size_t j = 0; j < azSide[1].dzFace.size(); ++j) {
            double dDistA = 0.0;
            double dDistB = 0.0;
            AX_ELEMENT* pzExA = avzExFace[0][i] ? avzExFace[0][i]->Get() : nullptr;
            AX_ELEMENT* pzExB = avzExFace[1][j] ? avzExFace[1][j]->Get() : nullptr;
            if (st_CalcIntersectionCurveBetweenSurfaces(adTol, dTol0, &azSide[0].dzFace[i], &azSide[1].dzFace[j],
                                                        pzExA, pzExB, bCalcDist, &dDistA, &dDistB) != 0)
                AX_RAISE("st_CalcIntersectionCurveBetweenSurfaces");
            dMaxFound = std::max(dMaxFound, std::max(dDistA, dDistB));
        }
    }
    if (dMaxDist > 0.0 && dMaxFound > dMaxDist)
        return st_Finish(SP_CONNECT_TOO_FAR, "No surface-surface intersection", piStatus);

    for (StSide& zSide : azSide) {
        for (const KtpExtendingFace& z : zSide.dzFace) {
            std::vector<AX_ELEMENT*> vpzSSI;
            z.GetSSIEdges(&vpzSSI);
            for (AX_ELEMENT* pzEdge : vpzSSI)
                if (ax_AttachAttribute(pzEdge, zIntGroup.Get()) > 0)
                    AX_RAISE("ax_AttachAttribute");
        }
    }
    // Merging must come before the trims are decided. The search for common edges compares
    // pointers, so two coinciding edges have to be one element by then.
    if (st_MergeEdges(adTol, dTol0, zIntGroup.Get()) != 0)
        AX_RAISE("st_MergeEdges");
    // Tested after the merge, which may itself change the group. The text equals the one for
    // surfaces too far apart, so only the status tells the two cases apart.
    if (st_GroupEdges(zIntGroup.Get()).empty())
        return st_Finish(SP_CONNECT_NO_INTERSECTION, "No surface-surface intersection", piStatus);

    // Goes over the faces again whenever a new try position appears, since it can affect faces
    // already visited or skipped. The number of passes is capped at the number of faces, so 3
    // faces allow at most 3 passes and the loop ends even if each one adds a position. Without a
    // restart, one pass is enough.
    for (int s = 0; s < 2; ++s) {
        StSide& zSide = azSide[s];
        const size_t nPass = zSide.dzFace.size();
        for (size_t iPass = 0; iPass < nPass; ++iPass) {
            bool bRestart = false;
            for (KtpExtendingFace& z : zSide.dzFace) {
                bool bOpen = zSide.bOpen;
                // The flag is a copy for this face. A surface closed in U or V turns it off here
                // without affecting the next face of the side.
                if (bOpen) {
                    NF_SURFACE* pzSurf = nullptr;
                    if (ax_GetFaceSurfGeometryPtr(z.GetFace(), &pzSurf) != 0 || pzSurf == nullptr)
                        AX_RAISE("ax_GetFaceSurfGeometryPtr");
                    int iU = 0;
                    int iV = 0;
                    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurf, &iU, &iV) != 0)
                        AX_RAISE("gm_CheckNbfOpnCls");
                    if (iU >= CLOSED_OR_PERIODIC_MIN || iV >= CLOSED_OR_PERIODIC_MIN)
                        bOpen = false;
                }
                unsigned char bPair = 0;
                bool bAdded = false;
                const int rc =
                    st_CalcFaceTrimmingEdge(adTol, dTol0, &z, bOpen, zSide.zGroup.Get(), &bPair, &bAdded, &zSide.vzTry);
                if (rc < 0)
                    continue;
                if (rc > 0)
                    AX_RAISE("st_CalcFaceTrimmingEdge");
                // Both flags are needed: without bAdded, the last entry of vzTry would be an older
                // position. Its curve is computed before the restart, so the next pass can use it.
                if (bPair != 0 && bAdded) {
                    CalcTry(s, zSide.vzTry.back());
                    bRestart = true;
                    break;
                }
            }
            if (!bRestart)
                break;
        }
    }

    // Tests every face of both sides before the first ExecTrim, so an unacceptable trim is found
    // while no face has been cut.
    for (StSide& zSide : azSide)
        for (const KtpExtendingFace& z : zSide.dzFace)
            if (!z.IsAcceptToUpdateTrim(zSide.zGroup.Get(), true, true, true))
                return st_Finish(SP_CONNECT_INVALID_TRIM, "Invalid Geometry Creation", piStatus);

    // Any marker already on the edge is removed first, so that marking does not add a second one.
    for (AX_ELEMENT* pzEdge : st_GroupEdges(zIntGroup.Get())) {
        KelElementMarkerAttr::UnmarkElement(pzEdge, MARKER_INTERSECTION_EDGE, 0);
        KelElementMarkerAttr::MarkElement(pzEdge, MARKER_INTERSECTION_EDGE);
    }

    // Collects for each side the edges that will bound it: the chosen trim edges, or all present
    // edges of a face that keeps its boundary, plus the chain itself. Faces in another state add
    // nothing. Both sets use pointer order, which set_intersection requires. Sides {a, b, c} and
    // {c, d} share c, and one shared edge is enough to go on.
    std::set<AX_ELEMENT*> aspzEdge[2];
    for (int s = 0; s < 2; ++s) {
        for (const KtpExtendingFace& z : azSide[s].dzFace) {
            if (z.GetTrimStatus() == KtpExtendingFace::TRIM_STATUS_TO_TRIM) {
                std::vector<KtpDirectedEdge> vzTrim;
                z.GetTrimEdges(&vzTrim);
                for (const KtpDirectedEdge& zEdge : vzTrim)
                    aspzEdge[s].insert(zEdge.GetEdge());
            } else if (z.GetTrimStatus() == KtpExtendingFace::TRIM_STATUS_KEEP_BOUNDARY) {
                for (AX_ELEMENT* pzEdge : st_EdgesOfFace(z.GetFace()))
                    aspzEdge[s].insert(pzEdge);
            }
        }
        for (AX_ELEMENT* pzEdge : st_GroupEdges(azSide[s].zGroup.Get()))
            aspzEdge[s].insert(pzEdge);
    }
    std::vector<AX_ELEMENT*> vpzCommon;
    std::set_intersection(aspzEdge[0].begin(), aspzEdge[0].end(), aspzEdge[1].begin(), aspzEdge[1].end(),
                          std::back_inserter(vpzCommon));
    if (vpzCommon.empty())
        return st_Finish(SP_CONNECT_NO_COMMON_EDGE, "No common intersection edge found", piStatus);

    // The trim edges are read before the trim: ExecTrim may reset the status.
    std::vector<AX_ELEMENT*> vpzTrimEdge;
    std::vector<AX_ELEMENT*> vpzSSI;
    for (StSide& zSide : azSide) {
        for (const KtpExtendingFace& z : zSide.dzFace) {
            std::vector<KtpDirectedEdge> vzTrim;
            z.GetTrimEdges(&vzTrim);
            for (const KtpDirectedEdge& zEdge : vzTrim)
                vpzTrimEdge.push_back(zEdge.GetEdge());
        }
    }
    // A trim that fails leaves the faces half trimmed: reported as an
    // unacceptable trim, and the guard trims them back.
    for (StSide& zSide : azSide)
        for (KtpExtendingFace& z : zSide.dzFace)
            if (z.ExecTrim() != 0)
                return st_Finish(SP_CONNECT_INVALID_TRIM, "Invalid Geometry Creation", piStatus);

    for (StSide& zSide : azSide) {
        for (const KtpExtendingFace& z : zSide.dzFace) {
            std::vector<AX_ELEMENT*> v;
            z.GetSSIEdges(&v);
            vpzSSI.insert(vpzSSI.end(), v.begin(), v.end());
        }
    }
    std::vector<AX_ELEMENT*> vpzTConnection;
    // After the cut, the face count shows what became of each intersection edge. With 0 faces it
    // is unused and deleted, with 1 it stays open and is marked as a work edge, and with 2 it
    // joins the sides and is recorded as a T connection. Edges with more faces are left alone.
    for (AX_ELEMENT* pzEdge : st_SortedUniqueById(vpzSSI)) {
        const size_t nFace = st_FacesOf(pzEdge).size();
        if (nFace == 0) {
            if (ax_dlegal(pzEdge) != 0)
                AX_RAISE("ax_dlegal");
        } else if (nFace == 1) {
            if (sp_MarkFilletWorkEdge(pzEdge, 1) != 0)
                AX_RAISE("sp_MarkFilletWorkEdge");
        } else if (nFace == 2) {
            vpzTConnection.push_back(pzEdge);
        }
    }
    AX_ELEMENT* pzTAttr = nullptr;
    if (ax_CreateTConnectionEdgesAttr(pzBody, &pzTAttr) != 0 || pzTAttr == nullptr)
        AX_RAISE("ax_CreateTConnectionEdgesAttr");
    // An empty list is passed as count 0 and null. The attribute exists in any case, because the
    // healing step below takes it as input.
    if (ax_AddTConnectionEdges(pzTAttr, static_cast<int>(vpzTConnection.size()),
                               vpzTConnection.empty() ? nullptr : vpzTConnection.data()) != 0)
        AX_RAISE("ax_AddTConnectionEdges");

    std::vector<AX_ELEMENT*> vpzStitch;
    // Trim edges that already have two faces need no stitching, so only those still free are
    // passed on.
    for (AX_ELEMENT* pzEdge : st_SortedUniqueById(vpzTrimEdge))
        if (st_FacesOf(pzEdge).size() == 1)
            vpzStitch.push_back(pzEdge);
    if (!vpzStitch.empty() &&
        ax_StitchEdgesWithConnectingG1ContinuousEdges(adTol, static_cast<int>(vpzStitch.size()), vpzStitch.data()) != 0)
        AX_RAISE("ax_StitchEdgesWithConnectingG1ContinuousEdges");

    // Healing is optional: the sides are already joined, so a failure is recorded and the run
    // still ends as done.
    const int rcHeal = sp_HealAroundTConnectionEdges(pzTAttr, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, nullptr);
    if (rcHeal != 0)
        ax_ErrorClearHere(NAME, rcHeal, "sp_HealAroundTConnectionEdges");

    // Placed after the last step that can raise. From here the guard only marks new free edges and
    // keeps the trimmed faces.
    zPostProcess.ClearTrimBack();
    *piStatus = SP_CONNECT_DONE;
    return 0;
}

} // namespace

// A result of 0 does not mean that the faces were connected; only SP_CONNECT_DONE in *piStatus
// does. Exceptions from st_Connect are turned into a return code here.
int sp_ConnectBridgeFace(AX_ELEMENT* pzBridgeFace, double dMaxDist, int* piStatus)
{
    return KXU_GUARD_RC(NAME, 99, [&] { return st_Connect(pzBridgeFace, dMaxDist, piStatus); });
}
