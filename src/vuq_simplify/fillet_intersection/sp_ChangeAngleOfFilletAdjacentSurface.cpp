/*
 * Rebuilds the intersection curves of fillets with another angle between the fillets. The entry
 * points differ in where the curves come from: a given list, an adjacent surface or a whole
 * fillet, and the last two collect their curves and hand them to the first. That one removes the
 * curves together with what is related to them and has the curves of the affected fillets created
 * again while the settings hold the new angle. The removal notes the fillets before it deletes,
 * because the deleted curves are the way to them.
 */
#include "vuq_simplify/fillet_intersection/sp_ChangeAngleOfFilletAdjacentSurface.h"

#include "vuq_simplify/fillet_intersection/sp_CreateIntCrv4FilletAllInBody.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvAtFilletCornerAllInBody.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>

namespace {

// Copies a list handed out by a query into a vector and frees the list, so ap must not be used
// afterwards. A null list or a count of 0 or less gives an empty vector.
template <class T>
std::vector<T> st_Take(int n, T* ap)
{
    std::vector<T> v(ap, ap + (ap != nullptr && n > 0 ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// Skips null and what the list already holds, and answers true just for a real addition, so it
// also serves as a test for a first visit. The order of insertion is kept; the search is linear.
template <class T>
bool st_AddOnce(std::vector<T>* pv, T p)
{
    if (p == nullptr || std::find(pv->begin(), pv->end(), p) != pv->end())
        return false;
    pv->push_back(p);
    return true;
}

// The angle between fillets is the fillet intersection-curve angle of the
// simplification settings; it reads as it did before on every way out.
class st_AngleBetweenFilletsGuard {
public:
    explicit st_AngleBetweenFilletsGuard(double dAngle) : m_dSaved(sp_GetFilletIntCrvAngle())
    {
        // The old angle was read in the initialiser list, before this line replaces it.
        sp_SetFilletIntCrvAngle(dAngle);
    }
    ~st_AngleBetweenFilletsGuard() { sp_SetFilletIntCrvAngle(m_dSaved); }
    // A copy would put the old angle back a second time when it goes out of scope.
    st_AngleBetweenFilletsGuard(const st_AngleBetweenFilletsGuard&) = delete;
    st_AngleBetweenFilletsGuard& operator=(const st_AngleBetweenFilletsGuard&) = delete;

private:
    double m_dSaved;
};

int st_Type(mox::KxmAttribute* pzCrv)
{
    int iType = 0;
    if (sp_GetFilletIntCrvInfo(pzCrv, &iType, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr) != 0)
        AX_RAISE("sp_GetFilletIntCrvInfo");
    return iType;
}

// The answer can be null; the callers decide whether that is an error or a curve to pass over.
AX_ELEMENT* st_FilletFaceOf(mox::KxmAttribute* pzCrv)
{
    AX_ELEMENT* pzFilletFace = nullptr;
    if (sp_GetFilletIntCrvInfo(pzCrv, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, &pzFilletFace, nullptr, nullptr) != 0)
        AX_RAISE("sp_GetFilletIntCrvInfo");
    return pzFilletFace;
}

std::vector<mox::KxmAttribute*> st_SimpleCurvesOf(AX_ELEMENT* pzFilletFace)
{
    int n = 0;
    mox::KxmAttribute** apz = nullptr;
    if (sp_GetIntCrvFromFilletFace(pzFilletFace, &n, &apz, nullptr, nullptr) != 0)
        AX_RAISE("sp_GetIntCrvFromFilletFace");
    return st_Take(n, apz);
}

// The known list decides what is new, so a curve is reported as new once, and a pass that leaves
// the new list empty has added nothing to the known one.
void st_AddFound(mox::KxmAttribute* pzCrv, std::vector<mox::KxmAttribute*>* pvpzNew,
                 std::vector<mox::KxmAttribute*>* pvpzKnown)
{
    if (st_AddOnce(pvpzKnown, pzCrv))
        pvpzNew->push_back(pzCrv);
}

// The curves of the fillet faces around a fillet corner's loop.
void st_AddAllRelatedIntCrvAttr4FilletCorner(AX_ELEMENT* pzLoop, std::vector<mox::KxmAttribute*>* pvpzNew,
                                             std::vector<mox::KxmAttribute*>* pvpzKnown)
{
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    if (ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc) != 0)
        AX_RAISE("ax_GetLoopAllUVc");
    for (AX_ELEMENT* pzUvc : st_Take(nUvc, apzUvc)) {
        int n = 0;
        mox::KxmAttribute** apz = nullptr;
        if (st_GetIntCrvOfNeighborFace(pzUvc, &n, &apz) != 0)
            AX_RAISE("st_GetIntCrvOfNeighborFace");
        for (mox::KxmAttribute* pzCrv : st_Take(n, apz))
            st_AddFound(pzCrv, pvpzNew, pvpzKnown);
    }
}

// One pass: the curves that the known ones bring along.
void st_CollectRelatedIntCrvAndAdjSrf(std::vector<mox::KxmAttribute*>* pvpzNew,
                                      std::vector<mox::KxmAttribute*>* pvpzKnown,
                                      std::vector<mox::KxmAttribute*>* pvpzAdjSrf)
{
    // Gathers the curves to look at, follows their adjacent surfaces to the curves on these, then
    // follows the ends of the simple curves through fillet corners. Curves found in this pass are
    // themselves followed up in the next one.
    std::vector<mox::KxmAttribute*> vpzLocal;
    std::vector<mox::KxmAttribute*> vpzSimple;
    for (mox::KxmAttribute* pzCrv : std::vector<mox::KxmAttribute*>(*pvpzKnown)) {
        if (st_Type(pzCrv) != SP_FILLET_INT_CRV_SIMPLE) {
            st_AddOnce(&vpzLocal, pzCrv);
            continue;
        }
        AX_ELEMENT* pzFilletFace = st_FilletFaceOf(pzCrv);
        if (pzFilletFace == nullptr)
            AX_RAISE("sp_GetFilletIntCrvInfo");
        // A simple curve brings in the curves of its whole fillet face. They go to the local lists
        // here and become known when an adjacent surface or a corner leads to them.
        for (mox::KxmAttribute* pzSame : st_SimpleCurvesOf(pzFilletFace)) {
            st_AddOnce(&vpzLocal, pzSame);
            st_AddOnce(&vpzSimple, pzSame);
        }
    }
    for (mox::KxmAttribute* pzCrv : vpzLocal) {
        int nAdj = 0;
        mox::KxmAttribute** apzAdj = nullptr;
        if (sp_GetFilletIntCrvInfo(pzCrv, nullptr, nullptr, nullptr, nullptr, nullptr, &nAdj, &apzAdj, nullptr,
                                   nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetFilletIntCrvInfo");
        for (mox::KxmAttribute* pzAdj : st_Take(nAdj, apzAdj)) {
            // The surface list lasts over all passes, so a surface is read once. It is entered
            // before it is read, and is therefore deleted later even if the reading fails.
            if (!st_AddOnce(pvpzAdjSrf, pzAdj))
                continue;
            int nOn = 0;
            mox::KxmAttribute* apzOn[2] = {nullptr, nullptr};
            // Notes the height of the error stack, so that the records of a failed reading can be
            // taken off while older ones stay.
            int32_t nKeep = 0;
            erGetNum(&nKeep);
            if (sp_GetFilletAdjacentSurfaceInfo(pzAdj, &nOn, apzOn, nullptr, nullptr, nullptr, nullptr, nullptr) !=
                0) {
                // An unreadable surface brings no curves.
                erClearTo(nKeep);
                continue;
            }
            for (int i = 0; i < nOn && i < 2; ++i)
                st_AddFound(apzOn[i], pvpzNew, pvpzKnown);
        }
    }
    for (mox::KxmAttribute* pzCrv : vpzSimple) {
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        AX_ELEMENT* pzFace = nullptr;
        if (sp_GetInfoFilletFaceAttr(st_FilletFaceOf(pzCrv), &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, apzEnd) != 0)
            AX_RAISE("sp_GetInfoFilletFaceAttr");
        // The face beyond an end edge may be a fillet corner, and the curves of the faces around
        // it belong to the related set. An end without an edge, without a neighbour or without a
        // corner attribute leads nowhere and is passed over.
        for (AX_ELEMENT* pzEdge : apzEnd) {
            if (pzEdge == nullptr)
                continue;
            AX_ELEMENT* pzNeighbor = nullptr;
            if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzNeighbor) != 0)
                AX_RAISE("sp_GetFaceNeighborAboutEdge");
            if (pzNeighbor == nullptr)
                continue;
            AX_ELEMENT* pzCorner = nullptr;
            if (sp_GetRelatedFilletCornerAttr(pzNeighbor, &pzCorner) != 0)
                AX_RAISE("sp_GetRelatedFilletCornerAttr");
            if (pzCorner == nullptr)
                continue;
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetFaceFirstLoop(pzNeighbor, &pzLoop) != 0 || pzLoop == nullptr)
                AX_RAISE("no outer loop");
            st_AddAllRelatedIntCrvAttr4FilletCorner(pzLoop, pvpzNew, pvpzKnown);
        }
    }
}

void st_Connectors(mox::KxmAttribute* pzCrv, std::vector<mox::KxmAttribute*>* pvpzCon)
{
    mox::KxmAttribute* pzStart = nullptr;
    mox::KxmAttribute* pzEnd = nullptr;
    if (sp_GetConnectorsFromFilletIntCrv(pzCrv, &pzStart, &pzEnd) != 0)
        AX_RAISE("sp_GetConnectorsFromFilletIntCrv");
    st_AddOnce(pvpzCon, pzStart);
    st_AddOnce(pvpzCon, pzEnd);
}

} // namespace

// Widens the given curves to all that are related, reads connectors and fillets from them, and
// then deletes in this order: adjacent surfaces, curves, other curves left on the connectors,
// connectors. An error before the first deletion leaves the attributes as they were. Duplicates
// and nulls in the input are dropped.
int st_RemoveRelatedFilletIntCrvAttr(const std::vector<mox::KxmAttribute*>& vpzIntCrv,
                                     std::vector<AX_ELEMENT*>* pvpzFillet)
{
    static const char* const acName = "st_RemoveRelatedFilletIntCrvAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvpzFillet != 0);
        pvpzFillet->clear();
        std::vector<mox::KxmAttribute*> vpzKnown;
        for (mox::KxmAttribute* pz : vpzIntCrv)
            st_AddOnce(&vpzKnown, pz);
        std::vector<mox::KxmAttribute*> vpzAdjSrf;
        bool bComplete = false;
        // A pass that finds nothing new proves the set complete and ends the search. If the
        // twentieth pass still brings something, the check below decides.
        for (int iPass = 0; iPass < 20 && !bComplete; ++iPass) {
            std::vector<mox::KxmAttribute*> vpzNew;
            st_CollectRelatedIntCrvAndAdjSrf(&vpzNew, &vpzKnown, &vpzAdjSrf);
            bComplete = vpzNew.empty();
        }
        // Deleting part of what hangs together would leave curves that the
        // recomputation no longer knows of: one more pass, on copies, tells
        // whether the passes ended short of the whole.
        if (!bComplete) {
            std::vector<mox::KxmAttribute*> vpzNew, vpzKnownCopy(vpzKnown), vpzAdjSrfCopy(vpzAdjSrf);
            st_CollectRelatedIntCrvAndAdjSrf(&vpzNew, &vpzKnownCopy, &vpzAdjSrfCopy);
            if (!vpzNew.empty())
                AX_RAISE("too many related intersection curves");
        }
        // Everything is read before the first deletion.
        std::vector<mox::KxmAttribute*> vpzCon;
        for (mox::KxmAttribute* pzCrv : vpzKnown) {
            // Taken before the fillet face is looked at, so that curves without one still
            // contribute their connectors.
            st_Connectors(pzCrv, &vpzCon);
            AX_ELEMENT* pzFilletFace = st_FilletFaceOf(pzCrv);
            AX_ELEMENT* pzFace = nullptr;
            if (pzFilletFace == nullptr)
                continue;
            if (sp_GetInfoFilletFaceAttr(pzFilletFace, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("sp_GetInfoFilletFaceAttr");
            AX_ELEMENT* pzFillet = nullptr;
            if (sp_GetRelatedFilletAttr(pzFace, &pzFillet) != 0)
                AX_RAISE("sp_GetRelatedFilletAttr");
            // This list is what the recomputation works on; a fillet that owns several of the
            // curves appears once.
            st_AddOnce(pvpzFillet, pzFillet);
        }
        // Deleted with their uses, so that no curve keeps a reference.
        for (mox::KxmAttribute* pzAdj : vpzAdjSrf)
            sp_fic::DeleteAttr(pzAdj);
        for (mox::KxmAttribute* pzCrv : vpzKnown) {
            mox::KxmAttribute* pzDelete = pzCrv;
            if (sp_DeleteFilletIntCrv(&pzDelete) != 0)
                AX_RAISE("sp_DeleteFilletIntCrv");
        }
        // Connectors found during the next loop go to a list of their own, since adding to vpzCon
        // while it is walked could invalidate its iterators.
        std::vector<mox::KxmAttribute*> vpzCon2;
        for (mox::KxmAttribute* pzCon : vpzCon) {
            int n = 0;
            mox::KxmAttribute** apz = nullptr;
            if (sp_GetFilletIntCrvsFromConnector(pzCon, &n, &apz) != 0)
                AX_RAISE("sp_GetFilletIntCrvsFromConnector");
            std::vector<mox::KxmAttribute*> vpzLeft;
            for (mox::KxmAttribute* pz : st_Take(n, apz))
                st_AddOnce(&vpzLeft, pz);
            // With the known curves gone, a connector that still has a simple curve remains in
            // use, and its curves are kept. If just other types are left, they are deleted as
            // well. An empty list also passes the test and deletes nothing.
            bool bAllBranch = true;
            for (mox::KxmAttribute* pz : vpzLeft)
                bAllBranch = bAllBranch && st_Type(pz) != SP_FILLET_INT_CRV_SIMPLE;
            if (!bAllBranch)
                continue;
            for (mox::KxmAttribute* pz : vpzLeft) {
                // Read before the deletion, after which the curve could no longer lead to its
                // other connector.
                st_Connectors(pz, &vpzCon2);
                mox::KxmAttribute* pzDelete = pz;
                if (sp_DeleteFilletIntCrv(&pzDelete) != 0)
                    AX_RAISE("sp_DeleteFilletIntCrv");
            }
        }
        for (mox::KxmAttribute* pz : vpzCon2)
            st_AddOnce(&vpzCon, pz);
        // A connector that still holds a relation answers -1 and stays.
        for (mox::KxmAttribute* pzCon : vpzCon) {
            mox::KxmAttribute* pzDelete = pzCon;
            if (sp_DeleteFilletIntCrvConnector(&pzDelete) > 0)
                AX_RAISE("sp_DeleteFilletIntCrvConnector");
        }
        return 0;
    });
}

// The removal comes first and tells which fillets need new curves. When the creation starts the
// old curves are gone, and nothing here brings them back if it fails.
int sp_RecalculateIntersectionCurvesWithSpecifiedAngleBetweenFillets(double dDistTol, double dTol2,
                                                                     double dAngleTol, double dAngle, int nIntCrv,
                                                                     mox::KxmAttribute* const* apzIntCrv)
{
    static const char* const acName = "sp_RecalculateIntersectionCurvesWithSpecifiedAngleBetweenFillets";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(nIntCrv >= 0 && (nIntCrv == 0 || apzIntCrv != 0));
        const std::vector<mox::KxmAttribute*> vpzIntCrv(apzIntCrv, apzIntCrv + nIntCrv);
        std::vector<AX_ELEMENT*> vpzFillet;
        if (st_RemoveRelatedFilletIntCrvAttr(vpzIntCrv, &vpzFillet) != 0)
            return ax_Fail(acName, 99, "st_RemoveRelatedFilletIntCrvAttr");
        // Named, so that it lives until the lambda ends and covers the creation; an unnamed
        // temporary would put the old angle back at once.
        const st_AngleBetweenFilletsGuard zAngle(dAngle);
        if (sp_CreateIntCrv4Fillet(dDistTol, dTol2, dAngleTol, static_cast<int>(vpzFillet.size()), vpzFillet.data(),
                                   nullptr, nullptr) != 0)
            return ax_Fail(acName, 99, "sp_CreateIntCrv4Fillet");
        return 0;
    });
}

// The removal deletes the adjacent surfaces of the curves it is given, so pzAdjSrf may no longer
// exist on return and should not be used again.
int sp_ChangeAngleOfFilletAdjacentSurface(double dDistTol, double dTol2, double dAngleTol, double dAngle,
                                          mox::KxmAttribute* pzAdjSrf)
{
    static const char* const acName = "sp_ChangeAngleOfFilletAdjacentSurface";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzAdjSrf != 0);
        int n = 0;
        mox::KxmAttribute* apz[2] = {nullptr, nullptr};
        if (sp_GetFilletAdjacentSurfaceInfo(pzAdjSrf, &n, apz, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 99, "sp_GetFilletAdjacentSurfaceInfo");
        // A count of 2 needs both n and the second entry; otherwise the first entry decides. With
        // n = 2, {c, null} gives 1 and {null, c} gives 2, where the null is dropped by st_AddOnce
        // during the removal.
        const int nCrv = apz[1] != nullptr && n >= 2 ? 2 : (apz[0] != nullptr ? 1 : 0);
        if (sp_RecalculateIntersectionCurvesWithSpecifiedAngleBetweenFillets(dDistTol, dTol2, dAngleTol, dAngle,
                                                                             nCrv, apz) != 0)
            return ax_Fail(acName, 99, "sp_RecalculateIntersectionCurvesWithSpecifiedAngleBetweenFillets");
        return 0;
    });
}

// Gathers the curves of all faces first and rebuilds them in one call. The removal reaches beyond
// the curves of one face, so a call for each face could be handed curves that an earlier call had
// deleted.
int sp_ChangeAngleOfFilletAdjacentSurfaceInFillet(double dDistTol, double dTol2, double dAngleTol, double dAngle,
                                                  AX_ELEMENT* pzFillet)
{
    static const char* const acName = "sp_ChangeAngleOfFilletAdjacentSurfaceInFillet";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzFillet != 0);
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (sp_GetInfoFilletAttr(pzFillet, &nFace, &apzFace) != 0)
            return ax_Fail(acName, 99, "sp_GetInfoFilletAttr");
        std::vector<mox::KxmAttribute*> vpzIntCrv;
        for (AX_ELEMENT* pzFace : st_Take(nFace, apzFace)) {
            AX_ELEMENT* pzFilletFace = nullptr;
            if (sp_GetRelatedFilletFaceAttr(pzFace, &pzFilletFace) != 0)
                return ax_Fail(acName, 99, "sp_GetRelatedFilletFaceAttr");
            if (pzFilletFace == nullptr)
                continue;
            int n = 0;
            mox::KxmAttribute** apz = nullptr;
            if (sp_GetIntCrvFromFilletFace(pzFilletFace, &n, &apz, nullptr, nullptr) != 0)
                return ax_Fail(acName, 99, "sp_GetIntCrvFromFilletFace");
            for (mox::KxmAttribute* pz : st_Take(n, apz))
                st_AddOnce(&vpzIntCrv, pz);
        }
        if (sp_RecalculateIntersectionCurvesWithSpecifiedAngleBetweenFillets(
                dDistTol, dTol2, dAngleTol, dAngle, static_cast<int>(vpzIntCrv.size()), vpzIntCrv.data()) != 0)
            return ax_Fail(acName, 99, "sp_RecalculateIntersectionCurvesWithSpecifiedAngleBetweenFillets");
        return 0;
    });
}
