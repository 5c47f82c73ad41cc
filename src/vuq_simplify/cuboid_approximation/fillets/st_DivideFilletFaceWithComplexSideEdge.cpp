/*
 * Cuts fillet faces whose sides consist of several curves, placing a cut at each vertex where two
 * side curves meet, and follows the effect into neighbouring fillets. Each round turns the
 * attributes in work into division entries, notes the fillets that share a side edge with those
 * faces, makes the cuts, and then checks the noted faces again to get the attributes for the next
 * round. Neighbours have to be collected before the cuts, since these replace the faces and remove
 * their attributes. A set of face ids kept over all rounds stops the work from returning to a face
 * already handled.
 */
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideFilletFaceWithComplexSideEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletSides.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideFilletFaceAll.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_RemoveFilletCornerAttrInRelatedFace.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFace.h"

#include <algorithm>
#include <vector>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
// The fit tolerance of the cut parameters.
const double ST_FIT_TOL = 0.5;
// The fillet check as the body-wide recognition runs it.
const double ST_SIDE_FACTOR = 2.0;
enum : int { ST_ANY_DIRECTION = -1 };
enum : int { ST_FILLET_CHECK_FACE = 1, ST_FILLET_CHECK_FACE_G2 = 3 };
// Every round takes new faces; pieces of cut faces get new ids, so the
// rounds are bounded too.
constexpr int ST_MAX_ROUNDS = 1000;

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

_AX_BODY* st_BodyRecord(AX_ELEMENT* pzBody) { return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody)); }

} // namespace

bool st_IsSideUvcOfFillet(AX_ELEMENT* pzUvc, AX_ELEMENT* pzAttr)
{
    // A failure is logged and also gives false, so the caller cannot tell it from a curve that is
    // on neither side.
    return KxuLogReturn("st_IsSideUvcOfFillet", false, ST_FILE, __LINE__, [&] {
        std::vector<AX_ELEMENT*> avSide[2];
        Must(st_GetFilletFaceAttrAllSideUvc(pzAttr, avSide, nullptr), "st_GetFilletFaceAttrAllSideUvc");
        for (const std::vector<AX_ELEMENT*>& v : avSide)
            if (std::find(v.begin(), v.end(), pzUvc) != v.end())
                return true;
        return false;
    });
}

bool st_IsFilletFaceWithComplexSideEdge(AX_ELEMENT* pzAttr, vuq::ST_DIV_DATA* pzEntry)
{
    return KxuLogReturn("st_IsFilletFaceWithComplexSideEdge", false, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzAttr != nullptr && pzEntry != nullptr);
        AX_ELEMENT* pzFace = nullptr;
        int d = 0;
        Must(sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, &d, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr),
             "sp_GetInfoFilletFaceAttr");
        AX_CHECK(d == 0 || d == 1);
        // The cut direction is the parameter other than d and is written even when the result is
        // false; the face id, flag and parameters are set only on true.
        pzEntry->m_eNonFilletDir = 1 - d;
        std::vector<AX_ELEMENT*> avSide[2];
        Must(st_GetFilletFaceAttrAllSideUvc(pzAttr, avSide, nullptr), "st_GetFilletFaceAttrAllSideUvc");
        std::vector<double> vCut;
        for (const std::vector<AX_ELEMENT*>& vSide : avSide)
            for (size_t i = 1; i < vSide.size(); ++i) {
                AX_ELEMENT *pzPrev0 = nullptr, *pzPrev1 = nullptr, *pzStart = nullptr, *pzEnd = nullptr;
                Must(ax_GetUvcInfoInLoop(vSide[i - 1], nullptr, nullptr, &pzPrev0, &pzPrev1, nullptr, nullptr),
                     "ax_GetUvcInfoInLoop");
                Must(ax_GetUvcInfoInLoop(vSide[i], nullptr, nullptr, &pzStart, &pzEnd, nullptr, nullptr),
                     "ax_GetUvcInfoInLoop");
                // The curves may run either way round, so both ends of the current one are
                // compared with both ends of the previous one; the start is preferred if both
                // match.
                AX_ELEMENT* pzShared = nullptr;
                if (pzStart == pzPrev0 || pzStart == pzPrev1)
                    pzShared = pzStart;
                else if (pzEnd == pzPrev0 || pzEnd == pzPrev1)
                    pzShared = pzEnd;
                // A gap in the side chain gives no cut there.
                if (pzShared == nullptr)
                    continue;
                double dGap = 0.0, adUv[2] = {0, 0};
                // The vertex is taken to the face's surface, and its coordinate in the cut
                // direction becomes the parameter. With d = 0 and a side of three curves meeting
                // at v = 0.3 and v = 0.7, the cuts are 0.3 and 0.7. A vertex for which the query
                // fails adds no cut.
                if (ax_GetVertexSurfGap2(pzShared, pzFace, &dGap, adUv) == 0)
                    vCut.push_back(adUv[1 - d]);
            }
        if (vCut.empty())
            return false;
        // The id is stored rather than the pointer because the division looks the face up again
        // when its turn comes.
        Must(ax_getidx(pzFace, &pzEntry->m_nFaceId), "ax_getidx");
        // Not forced: st_DivideFilletFaceAll will delete the fillet attribute before it cuts.
        pzEntry->m_bFlag = 0;
        std::sort(vCut.begin(), vCut.end());
        pzEntry->m_adDivParam = std::move(vCut);
        return true;
    });
}

int st_StoreOverlappingFilletAdjacent2Fillet(AX_ELEMENT* pzBody, int32_t nFaceId, const std::set<int32_t>& setDone,
                                             std::set<int32_t>* psetFound)
{
    // Has to run while the face is still whole. Besides 0 and 99 it returns -1 when the face is
    // not found and -2 when it has no fillet-face attribute; in both cases psetFound is left as it
    // was.
    return KxuLogReturn("st_StoreOverlappingFilletAdjacent2Fillet", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && psetFound != nullptr);
        AX_ELEMENT* pzFace = nullptr;
        if (ax_SearchElementByIdInBody(st_BodyRecord(pzBody), AX_TYPE_FACE, nFaceId, &pzFace) != 0 ||
            pzFace == nullptr)
            return -1;
        AX_ELEMENT* pzAttr = nullptr;
        Must(sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr), "sp_GetRelatedFilletFaceAttr");
        if (pzAttr == nullptr)
            return -2;
        std::vector<AX_ELEMENT*> avSide[2];
        Must(st_GetFilletFaceAttrAllSideUvc(pzAttr, avSide, nullptr), "st_GetFilletFaceAttrAllSideUvc");
        for (const std::vector<AX_ELEMENT*>& vSide : avSide)
            for (AX_ELEMENT* pzUvc : vSide) {
                AX_ELEMENT* pzOther = nullptr;
                Must(ax_GetUvcNextInEdge(pzUvc, &pzOther), "ax_GetUvcNextInEdge");
                // Without a second use of the edge there is no neighbour across it.
                if (pzOther == nullptr || pzOther == pzUvc)
                    continue;
                AX_ELEMENT* pzNeighbour = nullptr;
                Must(ax_GetUvcFace(pzOther, &pzNeighbour), "ax_GetUvcFace");
                // Both uses on one face mean the face meets itself at this edge, so it is not its
                // own neighbour.
                if (pzNeighbour == pzFace)
                    continue;
                int32_t nId = 0;
                Must(ax_getidx(pzNeighbour, &nId), "ax_getidx");
                if (setDone.count(nId) != 0)
                    continue;
                AX_ELEMENT* pzNeighbourAttr = nullptr;
                Must(sp_GetRelatedFilletFaceAttr(pzNeighbour, &pzNeighbourAttr), "sp_GetRelatedFilletFaceAttr");
                // The shared edge must be a side of the neighbour's fillet too. A fillet that
                // touches this side with some other edge is not stored, as the cut does not fall
                // on one of its sides.
                if (pzNeighbourAttr != nullptr && st_IsSideUvcOfFillet(pzOther, pzNeighbourAttr))
                    psetFound->insert(nId);
            }
        return 0;
    });
}

int st_DivideFilletFaceWithComplexSideEdge(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int nAttr,
                                           AX_ELEMENT* const* apzAttr)
{
    return KxuLogReturn("st_DivideFilletFaceWithComplexSideEdge", 99, ST_FILE, __LINE__, [&] {
        // Tested before the pointers, so an empty list succeeds even when they are null.
        if (nAttr < 1)
            return 0;
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr && apzAttr != nullptr);
        std::vector<AX_ELEMENT*> vWork(apzAttr, apzAttr + nAttr);
        // Grows over all rounds and is never cleared.
        std::set<int32_t> setDone;
        for (int nRound = 0; !vWork.empty(); ++nRound) {
            // Rounds 0 to 999 may run; if work is left after them the call ends with 99, and the
            // cuts made so far remain.
            if (nRound >= ST_MAX_ROUNDS)
                AX_RAISE("round limit");
            std::vector<vuq::ST_DIV_DATA> vEntry;
            for (AX_ELEMENT* pzAttr : vWork) {
                vuq::ST_DIV_DATA zEntry;
                if (st_IsFilletFaceWithComplexSideEdge(pzAttr, &zEntry)) {
                    // All faces of the round are entered before the neighbour search starts, so
                    // two fillets due for cutting in the same round do not store each other.
                    setDone.insert(zEntry.m_nFaceId);
                    vEntry.push_back(std::move(zEntry));
                }
            }
            std::set<int32_t> setFound;
            for (const vuq::ST_DIV_DATA& zEntry : vEntry)
                st_StoreOverlappingFilletAdjacent2Fillet(pzBody, zEntry.m_nFaceId, setDone, &setFound);
            // Comes after the search above, which needs the faces and attributes that this call
            // replaces or deletes. A failure here ends all rounds with 99.
            Must(st_DivideFilletFaceAll(pzOpt, pzBody, &vEntry, ST_FIT_TOL), "st_DivideFilletFaceAll");
            // As a set it takes an attribute once, even if several faces lead to it.
            ST_ELEMENT_ID_SET setNext;
            for (int32_t nId : setFound) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_SearchElementByIdInBody(st_BodyRecord(pzBody), AX_TYPE_FACE, nId, &pzFace) != 0 ||
                    pzFace == nullptr)
                    continue;
                int iStatus = 0;
                // The neighbour's side edges may have been split by the cuts, so it is checked
                // again before its attribute is read. A face that fails the check, or gets a
                // status other than the two accepted ones, drops out without an error.
                if (sp_CheckFilletFace(pzFace, pzOpt->m_dFilletParam1, pzOpt->m_dFilletParam2,
                                       pzOpt->m_dFilletParam3, ST_SIDE_FACTOR, ST_ANY_DIRECTION, 1, 0, &iStatus) != 0 ||
                    (iStatus != ST_FILLET_CHECK_FACE && iStatus != ST_FILLET_CHECK_FACE_G2))
                    continue;
                AX_ELEMENT* pzAttr = nullptr;
                if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) == 0 && pzAttr != nullptr)
                    setNext.insert(pzAttr);
            }
            // Stays empty when no neighbour qualifies, which ends the loop.
            vWork.assign(setNext.begin(), setNext.end());
        }
        return 0;
    });
}
