/*
 * Extends fillet intersection curves at corner faces. The corner faces of a body are gathered from
 * their attributes and split into connected groups, and each group is handled as one corner. Its
 * boundary is walked edge by edge to find the intersection curve of the fillet face across each
 * edge and the end of that curve lying at the corner; these terminals and a length summed from
 * face widths go to st_ExtendIntCrvs. Connectors and branch curves must exist beforehand, since a
 * boundary vertex is matched to a curve end through a branch. Positive codes mean failure,
 * negative ones that a case does not apply.
 */
#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvAtFilletCornerAllInBody.h"

#include "vuq_simplify/edge_face_removal/st_RemoveFacesArrays.h"
#include "vuq_simplify/fillet_intersection/sp_CalcWidthOfNbf.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/st_CleanBranchIntCrvRelated2Connector.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <set>

namespace {

// Share of a corner face's width that goes into the extension length: a face 3 wide adds 2.
const double TWO_THIRDS = 0.6666666666666666;

// Raises instead of returning a code, so it has to be called inside a guarded body, as all its
// callers here do.
AX_ELEMENT* FaceOfUvc(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        AX_RAISE("ax_GetUvcFace");
    return pzFace;
}

// Copies the pointers and frees the array itself, not the attributes. The array is released even
// when the count is 0. Only the local copy of the pointer is passed to ax_free, so the caller's
// variable must not be used after the call.
std::vector<mox::KxmAttribute*> TakeAttrs(int n, mox::KxmAttribute** apz)
{
    std::vector<mox::KxmAttribute*> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

int TypeOf(mox::KxmAttribute* pzIntCrv)
{
    int iType = -1;
    if (sp_GetFilletIntCrvInfo(pzIntCrv, &iType, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr) != 0)
        AX_RAISE("sp_GetFilletIntCrvInfo");
    return iType;
}

} // namespace

// Handles each connected group of corner faces in the body by itself, with new curves of all
// groups going through the same pvpzIntCrv. A group that fails costs only a warning and the result
// is still 0, so 0 does not prove that every corner was extended.
int st_ExtendIntCrvAtFilletCornerAllInBody(double dDistTol, _AX_BODY* pzBody,
                                           std::vector<mox::KxmAttribute*>* pvpzIntCrv)
{
    static const char* const acName = "st_ExtendIntCrvAtFilletCornerAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int nCorner = 0;
        AX_ELEMENT** apzCorner = nullptr;
        if (sp_GetAllFilletCornerAttrInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &nCorner, &apzCorner) != 0)
            AX_RAISE("sp_GetAllFilletCornerAttrInBody");
        std::vector<AX_ELEMENT*> vpzFace;
        for (AX_ELEMENT* pzCorner : rmfaces::TakeArray(nCorner, apzCorner)) {
            int bByBreaking = 0;
            // A failed query counts as "not made by breaking", so the corner stays in the set.
            // Corners that were made by breaking a fillet face are left out below.
            if (sp_IsFilletCornerByBreakingFilletFace(pzCorner, &bByBreaking) != 0) {
                ax_Warn(acName, 11, "sp_IsFilletCornerByBreakingFilletFace");
                bByBreaking = 0;
            }
            if (bByBreaking != 0)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoFilletCornerAttr(pzCorner, &pzFace) != 0 || pzFace == nullptr) {
                ax_Warn(acName, 12, "sp_GetInfoFilletCornerAttr");
                continue;
            }
            vpzFace.push_back(pzFace);
        }
        // A body without usable corners is a normal case, not a failure, and the classification is
        // never called with an empty list.
        if (vpzFace.empty())
            return 0;
        int nGroup = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzGroup = nullptr;
        if (ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nGroup, &anSize,
                                               &aapzGroup) != 0)
            AX_RAISE("ax_ClassifyFacesIntoConnectedFaces");
        const std::vector<std::vector<AX_ELEMENT*>> vvGroup = rmfaces::TakeGroups(nGroup, anSize, aapzGroup);
        const int n = static_cast<int>(vvGroup.size());
        for (int i = 0; i < n; ++i) {
            // Progress runs from 80 to 100 here, the last fifth of the scale. Only code 99 ends
            // the walk; groups already handled are not rolled back.
            if (ax_UpdateProgressOfList(i, n, 80, 100) == 99)
                return ax_Fail(acName, 99, "ax_UpdateProgressOfList");
            if (vvGroup[i].empty())
                continue;
            const int iRc = st_ExtendIntersectionEdgesAtOneFace(dDistTol, static_cast<int>(vvGroup[i].size()),
                                                                vvGroup[i].data(), pvpzIntCrv);
            // The -1 of a declined group is also reported here as a warning, and the loop goes on
            // with the next group.
            if (iRc != 0)
                ax_Warn(acName, iRc, "st_ExtendIntersectionEdgesAtOneFace");
        }
        return 0;
    });
}

// Treats the given faces as one corner: it sums the extension length, collects the curve ends
// around the outer boundary and hands both to st_ExtendIntCrvs. It returns 0 also when there is
// nothing to extend, -1 when a curve's fillet face borders the corner along its own recorded runs,
// and 99 on failure.
int st_ExtendIntersectionEdgesAtOneFace(double dDistTol, int nFace, AX_ELEMENT* const* apzFace,
                                        std::vector<mox::KxmAttribute*>* pvpzIntCrv)
{
    static const char* const acName = "st_ExtendIntersectionEdgesAtOneFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (nFace <= 0 || apzFace == nullptr)
            AX_RAISE("nFace > 0");
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dWidth = 0.0;
        std::set<AX_ELEMENT*> setKept;
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzLoop = nullptr;
            // The loop is not used further; the call only makes sure that the face has one. A
            // single face without it fails the whole group.
            if (ax_GetFaceFirstLoop(apzFace[i], &pzLoop) != 0 || pzLoop == nullptr)
                AX_RAISE("no outer loop");
            int bNeighbor = 0;
            if (st_IsFaceNeighborOfProhibitExtensitonFace(apzFace[i], &bNeighbor) != 0) {
                ax_Warn(acName, 0, "st_IsFaceNeighborOfProhibitExtensitonFace");
                bNeighbor = 0;
            }
            // A face next to one that must not be extended adds neither width nor terminals, but
            // it still belongs to the group when the boundary is built below.
            if (bNeighbor != 0)
                continue;
            double dFaceWidth = 0.0;
            if (sp_CalcWidthOfNbf(adTol, apzFace[i], -1, &dFaceWidth) != 0)
                AX_RAISE("sp_CalcWidthOfNbf");
            // The length adds up over the kept faces: widths 3 and 6 give 2 + 4 = 6. It is one
            // value for all terminals of the group.
            dWidth += TWO_THIRDS * dFaceWidth;
            setKept.insert(apzFace[i]);
        }
        if (setKept.empty())
            return 0;
        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzLoop = nullptr;
        // All faces go in, the skipped ones too, so an edge shared by a kept and a skipped face is
        // interior and yields no terminal. The copy is needed because the const input array cannot
        // be handed over as it is.
        std::vector<AX_ELEMENT*> vpzGroup(apzFace, apzFace + nFace);
        if (ax_GetBoundayLoopsOfConnectedFaces(nFace, vpzGroup.data(), &nLoop, &anSize, &aapzLoop) != 0)
            AX_RAISE("ax_GetBoundayLoopsOfConnectedFaces");
        const std::vector<std::vector<AX_ELEMENT*>> vvLoop = rmfaces::TakeGroups(nLoop, anSize, aapzLoop);
        // Only a group with exactly one boundary loop is extended. A ring of faces has two loops
        // and a closed set has none; both are left as they are, with 0.
        if (vvLoop.size() != 1)
            return 0;
        std::vector<SP_INTCRV_TERMINAL> vzTerminal;
        for (AX_ELEMENT* pzEdge : vvLoop[0]) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            // Looks for the use of the edge that lies on a kept face, because the fillet face is
            // then found on the other side of it. One use per edge is enough, hence the break;
            // edges bounding only skipped faces drop out.
            for (AX_ELEMENT* pzUvc : rmfaces::TakeArray(nUvc, apzUvc)) {
                if (setKept.count(FaceOfUvc(pzUvc)) == 0)
                    continue;
                const int iRc = st_GetRelatedIntCrvAttr4FilletCorner(pzUvc, &vzTerminal);
                if (iRc != 0)
                    AX_RAISE("st_GetRelatedIntCrvAttr4FilletCorner");
                break;
            }
        }
        if (!vzTerminal.empty()) {
            int bRelated = 0;
            if (st_CheckIntCrvIsRelatedToCornerFace(vzTerminal, nFace, apzFace, &bRelated) != 0) {
                ax_Warn(acName, 0, "st_CheckIntCrvIsRelatedToCornerFace");
                bRelated = 0;
            }
            // This has to be decided before st_ExtendIntCrvs is called, so that a declined group
            // keeps its curves unchanged.
            if (bRelated != 0)
                return -1;
        }
        mox::KxmAttribute* pzConnector = nullptr;
        const int iRc = st_ExtendIntCrvs(dDistTol, vzTerminal, dWidth, pvpzIntCrv, &pzConnector);
        // Only positive codes are failures. A negative code skips the branch cleanup and still
        // ends in 0, and the cleanup also needs a connector to work on.
        if (iRc > 0)
            AX_RAISE("st_ExtendIntCrvs");
        if (iRc == 0 && pzConnector != nullptr && st_CleanBranchIntCrvRelated2Connector(pzConnector) != 0)
            AX_RAISE("st_CleanBranchIntCrvRelated2Connector");
        return 0;
    });
}

// Walks the face's first loop and looks at the face across each edge; one prohibited neighbour is
// enough to set the flag. Other loops of the face are not examined. A neighbour whose query fails
// is passed over with a warning, as if it were allowed.
int st_IsFaceNeighborOfProhibitExtensitonFace(AX_ELEMENT* pzFace, int* pbNeighbor)
{
    static const char* const acName = "st_IsFaceNeighborOfProhibitExtensitonFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbNeighbor == nullptr)
            AX_RAISE("pbNeighbor != 0");
        *pbNeighbor = 0;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            return 0;
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, &apzUvc) != 0)
            AX_RAISE("ax_GetAllElement");
        for (AX_ELEMENT* pzUvc : rmfaces::TakeArray(nUvc, apzUvc)) {
            int iDegen = 1;
            // Degenerate uv curves have no real edge to look across. The flag starts at 1 and a
            // failed query is skipped as well, so neither can produce a neighbour.
            if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0 || iDegen != 0)
                continue;
            AX_ELEMENT* pzPartner = nullptr;
            if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0)
                AX_RAISE("ax_GetUvcNextInEdge");
            // A free edge has no partner: the next use is null or the uv curve itself.
            if (pzPartner == nullptr || pzPartner == pzUvc)
                continue;
            int bProhibited = 0;
            int abDetail[4] = {0, 0, 0, 0};
            if (sp_IsFaceProhibited2BeExtended(FaceOfUvc(pzPartner), &bProhibited, abDetail) != 0) {
                ax_Warn(acName, 0, "sp_IsFaceProhibited2BeExtended");
                continue;
            }
            if (bProhibited != 0) {
                *pbNeighbor = 1;
                break;
            }
        }
        return 0;
    });
}

// Adds at most one terminal for the boundary edge of pzUvc: the first curve of the neighbouring
// fillet face whose end at this edge can be decided. No match is not an error; the list then stays
// as it was and the result is 0.
int st_GetRelatedIntCrvAttr4FilletCorner(AX_ELEMENT* pzUvc, std::vector<SP_INTCRV_TERMINAL>* pvzTerminal)
{
    static const char* const acName = "st_GetRelatedIntCrvAttr4FilletCorner";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 1, "ax_GetUvcEdge");
        int nIntCrv = 0;
        mox::KxmAttribute** apzIntCrv = nullptr;
        if (st_GetIntCrvOfNeighborFace(pzUvc, &nIntCrv, &apzIntCrv) != 0)
            return ax_Fail(acName, 11, "st_GetIntCrvOfNeighborFace");
        for (mox::KxmAttribute* pzIntCrv : TakeAttrs(nIntCrv, apzIntCrv)) {
            int bAtStart = 0;
            const int iRc = st_JudgeEdgeLocationWrtFilletFace(pzIntCrv, pzEdge, 1, &bAtStart);
            // Negative codes mean that the curve does not reach this edge or that its connector is
            // shared by several simple curves. The next curve is tried then.
            if (iRc < 0)
                continue;
            if (iRc > 0)
                return ax_Fail(acName, 14, "st_JudgeIntCrvDirectionAgainstFilletFace");
            const uint8_t b = bAtStart != 0 ? 1 : 0;
            // Several boundary edges can lead to the same curve end, which must be listed once.
            // The key is the pair of curve and end, so one curve may appear twice, once for its
            // start and once for its end.
            const bool bThere = std::any_of(pvzTerminal->begin(), pvzTerminal->end(), [&](const SP_INTCRV_TERMINAL& z) {
                return z.pzIntCrv == pzIntCrv && z.bAtStart == b;
            });
            if (!bThere)
                pvzTerminal->push_back({pzIntCrv, b});
            return 0;
        }
        return 0;
    });
}

// The outputs are written only when a fillet face lies across the edge; otherwise the result is 0
// and they stay untouched. Callers must therefore preset the count to 0 and the array to null, and
// release the array afterwards, as TakeAttrs does.
int st_GetIntCrvOfNeighborFace(AX_ELEMENT* pzUvc, int* pnIntCrv, mox::KxmAttribute*** papzIntCrv)
{
    static const char* const acName = "st_GetIntCrvOfNeighborFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* pzPartner = nullptr;
        if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0)
            AX_RAISE("ax_GetUvcNextInEdge");
        if (pzPartner == nullptr || pzPartner == pzUvc)
            return 0;
        AX_ELEMENT* pzFilletFace = nullptr;
        if (sp_GetRelatedFilletFaceAttr(FaceOfUvc(pzPartner), &pzFilletFace) != 0)
            AX_RAISE("sp_GetRelatedFilletFaceAttr");
        if (pzFilletFace == nullptr)
            return 0;
        if (sp_GetIntCrvFromFilletFace(pzFilletFace, pnIntCrv, papzIntCrv, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetIntCrvFromFilletFace");
        return 0;
    });
}

// Tells which end of the curve lies at the edge by testing the edge's vertices against the curve's
// connectors. It returns -1 when neither matches and -2 when the branch check finds the connector
// shared; *pbIsStartSide is written only with 0.
int st_JudgeEdgeLocationWrtFilletFace(mox::KxmAttribute* pzIntCrv, AX_ELEMENT* pzEdge, int bCheckBranches,
                                      int* pbIsStartSide)
{
    static const char* const acName = "st_JudgeEdgeLocationWrtFilletFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbIsStartSide == nullptr)
            AX_RAISE("pbIsStartSide");
        mox::KxmAttribute *pzStart = nullptr, *pzEnd = nullptr;
        if (sp_GetConnectorsFromFilletIntCrv(pzIntCrv, &pzStart, &pzEnd) != 0)
            AX_RAISE("sp_GetConnectorsFromFilletIntCrv");
        AX_ELEMENT *pzV0 = nullptr, *pzV1 = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzV0, &pzV1) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        mox::KxmAttribute* pzDeciding = nullptr;
        // The first match decides: first vertex before second, and start connector before end
        // connector. A failed test counts as no match, so the remaining pairs are still tried.
        for (AX_ELEMENT* pzVertex : {pzV0, pzV1}) {
            for (mox::KxmAttribute* pzCon : {pzStart, pzEnd}) {
                int bRelated = 0;
                if (st_IsVtxRelated2Connector(pzVertex, pzCon, &bRelated) != 0) {
                    ax_Warn(acName, 0, "st_IsVtxRelated2Connector");
                    bRelated = 0;
                }
                if (bRelated != 0) {
                    pzDeciding = pzCon;
                    break;
                }
            }
            if (pzDeciding != nullptr)
                break;
        }
        if (pzDeciding == nullptr)
            return -1;
        if (bCheckBranches != 0) {
            int nAt = 0;
            mox::KxmAttribute** apzAt = nullptr;
            if (sp_GetFilletIntCrvsFromConnector(pzDeciding, &nAt, &apzAt) != 0)
                AX_RAISE("sp_GetFilletIntCrvsFromConnector");
            int nSimple = 0;
            for (mox::KxmAttribute* pzAt : TakeAttrs(nAt, apzAt))
                if (TypeOf(pzAt) == SP_FILLET_INT_CRV_SIMPLE)
                    ++nSimple;
            // One simple curve at the connector is the curve to be extended; with a second one the
            // curve already continues there, so this end is not free. Branch curves are not
            // counted.
            if (nSimple > 1)
                return -2;
        }
        *pbIsStartSide = pzDeciding == pzStart ? 1 : 0;
        return 0;
    });
}

// A vertex is related to a connector when a branch curve leads from the vertex's own connector to
// it. With a branch from C0 to C1, a vertex carrying C0 is related to C1 but not to C0 itself.
// Null input gives 0 in the flag, not an error.
int st_IsVtxRelated2Connector(AX_ELEMENT* pzVertex, mox::KxmAttribute* pzConnector, int* pbIsRelated)
{
    static const char* const acName = "st_IsVtxRelated2Connector";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbIsRelated == nullptr)
            AX_RAISE("pbIsRelated");
        *pbIsRelated = 0;
        if (pzVertex == nullptr || pzConnector == nullptr)
            return 0;
        mox::KxmAttribute* pzOwn = nullptr;
        if (sp_GetFilletIntCrvConnectorFromVertex(pzVertex, &pzOwn) != 0)
            AX_RAISE("sp_GetFilletIntCrvConnectorFromVertex");
        if (pzOwn == nullptr || pzOwn == pzConnector)
            return 0;
        int nAt = 0;
        mox::KxmAttribute** apzAt = nullptr;
        if (sp_GetFilletIntCrvsFromConnector(pzOwn, &nAt, &apzAt) != 0)
            AX_RAISE("sp_GetFilletIntCrvsFromConnector");
        for (mox::KxmAttribute* pzAt : TakeAttrs(nAt, apzAt)) {
            if (TypeOf(pzAt) != SP_FILLET_INT_CRV_BRANCH)
                continue;
            mox::KxmAttribute* pzEnd = nullptr;
            // Only the end connector of the branch is compared, so the branch must run from the
            // vertex's connector outwards; one stored the other way round does not match.
            if (sp_GetConnectorsFromFilletIntCrv(pzAt, nullptr, &pzEnd) != 0)
                AX_RAISE("sp_GetConnectorsFromFilletIntCrv");
            if (pzEnd == pzConnector) {
                *pbIsRelated = 1;
                break;
            }
        }
        return 0;
    });
}

// Checks whether the fillet face behind a terminal borders one of the given corner faces along the
// uv curve runs stored in its attribute. The first hit sets the flag and ends the search. Curves
// without a fillet face are skipped.
int st_CheckIntCrvIsRelatedToCornerFace(const std::vector<SP_INTCRV_TERMINAL>& vzTerminal, int nFace,
                                        AX_ELEMENT* const* apzFace, int* pbRelatedToCornerFace)
{
    static const char* const acName = "st_CheckIntCrvIsRelatedToCornerFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbRelatedToCornerFace == nullptr)
            AX_RAISE("pbRelatedToCornerFace != 0");
        *pbRelatedToCornerFace = 0;
        const std::set<AX_ELEMENT*> setFace(apzFace, apzFace + std::max(0, nFace));
        for (const SP_INTCRV_TERMINAL& z : vzTerminal) {
            AX_ELEMENT* pzFilletFace = nullptr;
            if (sp_GetFilletIntCrvInfo(z.pzIntCrv, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, &pzFilletFace, nullptr, nullptr) != 0)
                AX_RAISE("sp_GetFilletIntCrvInfo");
            if (pzFilletFace == nullptr)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            int anPair[2] = {0, 0};
            AX_ELEMENT** aapzPair[2] = {nullptr, nullptr};
            if (sp_GetInfoFilletFaceAttr(pzFilletFace, &pzFace, nullptr, nullptr, nullptr, nullptr, &anPair[0],
                                         &aapzPair[0], &anPair[1], &aapzPair[1], nullptr) != 0)
                AX_RAISE("sp_GetInfoFilletFaceAttr");
            // The counts are pairs of uv curves, so the arrays hold twice as many entries. Both
            // are taken over before the search starts, since it may return in the middle.
            const std::vector<AX_ELEMENT*> av[2] = {rmfaces::TakeArray(2 * anPair[0], aapzPair[0]),
                                                    rmfaces::TakeArray(2 * anPair[1], aapzPair[1])};
            for (const std::vector<AX_ELEMENT*>& vRun : av) {
                // Entries r and r + 1 are the first and last uv curve of a run. With two pairs, r
                // is 0 and then 2, giving the runs 0 to 1 and 2 to 3; each is expanded to the uv
                // curves between its ends.
                for (size_t r = 0; r + 1 < vRun.size(); r += 2) {
                    int nUvc = 0;
                    AX_ELEMENT** apzUvc = nullptr;
                    if (ax_GetAllUvcBetween2Uvc2(vRun[r], vRun[r + 1], 1, &nUvc, &apzUvc) != 0)
                        AX_RAISE("ax_GetAllUvcBetween2Uvc2");
                    for (AX_ELEMENT* pzUvc : rmfaces::TakeArray(nUvc, apzUvc)) {
                        AX_ELEMENT* pzEdge = nullptr;
                        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                            AX_RAISE("ax_GetUvcEdge");
                        AX_ELEMENT* pzNeighbor = nullptr;
                        if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzNeighbor) != 0)
                            AX_RAISE("sp_GetFaceNeighborAboutEdge");
                        if (pzNeighbor != nullptr && setFace.count(pzNeighbor) != 0) {
                            *pbRelatedToCornerFace = 1;
                            return 0;
                        }
                    }
                }
            }
        }
        return 0;
    });
}
