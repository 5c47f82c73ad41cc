/*
 * Turns the circular holes already recorded on a body into bolt-hole and EPin-hole attributes,
 * sorting them by the number of boundary loops their faces have: one loop makes a bolt hole, two
 * make an EPin hole if the axis runs along the opening direction. Later passes then rework the
 * recorded attributes: coaxial EPin holes joined by a shoulder become one, complex shapes inside
 * are included, and EPin holes with a boundary loop that has no convex edge are dropped. The
 * passes share no data in memory; each lists the body's attributes afresh, so their order matters.
 * Failures of single holes or passes are warned about and skipped.
 */
#include "vuq_simplify/hole_removal/qf_BoltEPinHole.h"

#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/hole_removal/qf_FeatureLoops.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <map>

namespace {

// Handed to the guards as the result for a failure raised inside an integer-returning function;
// the shown functions otherwise return 0.
const int QF_RC_INTERNAL = 99;

// The angle of the sided convexity test: the model's own threshold.
const double QF_CONVEXITY_DEFAULT_ANGLE = -1.0;

// Codes of the recorded failures.
enum : int {
    // These numbers only tell the warnings apart. QF_STEP_FOLLOW_UP is shared by the five closing
    // passes, which differ in the callee name given with it.
    QF_STEP_HOLE_INFO = 1,
    QF_STEP_LOOPS = 2,
    QF_STEP_CREATE_BOLT = 3,
    QF_STEP_OPENING_DIR = 4,
    QF_STEP_ANGLE = 5,
    QF_STEP_CREATE_EPIN = 6,
    QF_STEP_FOLLOW_UP = 7,
    QF_STEP_COLLECT = 8,
    QF_STEP_MERGE = 9,
    QF_STEP_CONVEXITY = 10,
    QF_STEP_NEIGHBOUR = 11,
    QF_STEP_PIECE = 12,
    QF_STEP_DISTANCE = 13,
};

// Raises on failure, so it has to be called inside a guarded body. The callers hand the whole
// array to the convexity tests and its entry 1 to the vector routines.
void st_CalcTol(double adTol[3])
{
    qfarr::Must(ax_GetTol(adTol), "ax_GetTol");
}

// What an EPin-hole attribute records.
struct st_EPin {
    std::vector<AX_ELEMENT*> vFace;
    // Smallest and largest diameter; merging widens this range over the pieces.
    double dMin = 0.0;
    double dMax = 0.0;
    // Start and end point of the axis, not a point and a direction; users subtract the two to get
    // the direction.
    double aadAxis[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

// Returns the query's code instead of raising, so that a caller can choose between giving up and
// skipping one attribute. The faces are taken over even when the query fails, which frees the
// array on that path too.
int st_ReadEPin(AX_ELEMENT* pzAttr, st_EPin* pz)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = qf_GetEPinHoleData(pzAttr, &n, &apz, &pz->dMin, &pz->dMax, pz->aadAxis);
    pz->vFace = qfarr::Take(n, apz);
    return iRc;
}

// Whether any face already carries an attribute of the kind.
bool st_AnyFaceCarries(int (*pfFind)(AX_ELEMENT*, AX_ELEMENT**), const std::vector<AX_ELEMENT*>& vFace)
{
    // A lookup that fails counts as "no attribute", so an unreadable face does not stop a hole
    // from being recorded.
    for (AX_ELEMENT* pzFace : vFace) {
        AX_ELEMENT* pzAttr = nullptr;
        if (pfFind(pzFace, &pzAttr) == 0 && pzAttr != nullptr)
            return true;
    }
    return false;
}

// The face of a uv-curve.
AX_ELEMENT* st_UvcFace(AX_ELEMENT* pzUvc)
{
    // May return null without raising; the neighbour search tests for that itself.
    AX_ELEMENT* pzFace = nullptr;
    qfarr::Must(ax_GetUvcFace(pzUvc, &pzFace), "ax_GetUvcFace");
    return pzFace;
}

// The edge's convexity; a tangent edge (0) takes the sided value of the
// uv-curve that pfPick chooses, when the sided test reports one.
template <class Pick>
bool st_EdgeConvexity(const char* acName, const double adTol[3], AX_ELEMENT* pzEdge, Pick pfPick, int* piConvex)
{
    // On failure the function warns and returns false with *piConvex untouched, so callers must
    // skip the edge rather than use their initial 0.
    int c = 0;
    if (ax_CheckConvexConcave(adTol, pzEdge, &c) != 0) {
        ax_Warn(acName, QF_STEP_CONVEXITY, "ax_CheckConvexConcave");
        return false;
    }
    if (c == 0) {
        // The plain test has no sign for a tangent edge, so the sided test is asked for one per
        // uv-curve. If it fails, reports nothing, or neither uv-curve is picked, the edge simply
        // stays 0.
        int iSided = 0;
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        int bSided = 0;
        int aiSign[2] = {0, 0};
        if (ax_CheckConvexConcave2(adTol, QF_CONVEXITY_DEFAULT_ANGLE, pzEdge, &iSided, apzUvc, &bSided, aiSign) == 0 &&
            bSided != 0) {
            // aiSign[k] belongs to apzUvc[k]. The first uv-curve that the caller's pick accepts
            // decides, and the other side's sign is ignored.
            for (int k = 0; k < 2; ++k) {
                if (apzUvc[k] != nullptr && pfPick(apzUvc[k])) {
                    c = aiSign[k];
                    break;
                }
            }
        }
    }
    *piConvex = c;
    return true;
}

// Unlike st_UvcFace, a null result raises here, because the callers use the edge without testing
// it.
AX_ELEMENT* st_UvcEdge(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    qfarr::Must(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
    if (pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

} // namespace

// Walks the uv-curves of the face's loops and steps across each edge to its partner. Each pair
// holds the partner uv-curve, which lies on the neighbour's side, and the neighbour. Pairs are
// appended without clearing the list, and a neighbour sharing several edges with the face appears
// once for each. The face itself is left out only if setChecked contains it.
int st_GetUncheckedNeighborAroundFace(AX_ELEMENT* pzFace, const st_FaceHandleSet& setChecked,
                                      st_UvcFacePairs* pvNeighbour)
{
    return KXU_GUARD_RC("st_GetUncheckedNeighborAroundFace", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pvNeighbour != nullptr);
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        const int iRc = ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop);
        // The array is taken over before the return code is examined, so a raise cannot leak it.
        // The other queries here follow the same order.
        const std::vector<AX_ELEMENT*> vLoop = qfarr::Take(nLoop, apzLoop);
        qfarr::Must(iRc, "ax_GetFaceAllLoop");
        for (AX_ELEMENT* pzLoop : vLoop) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            const int iUvcRc = ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc);
            const std::vector<AX_ELEMENT*> vUvc = qfarr::Take(nUvc, apzUvc);
            qfarr::Must(iUvcRc, "ax_GetLoopAllUVc");
            for (AX_ELEMENT* pzUvc : vUvc) {
                AX_ELEMENT* pzPartner = nullptr;
                qfarr::Must(ax_GetUvcNextInEdge(pzUvc, &pzPartner), "ax_GetUvcNextInEdge");
                // A free edge has no other side.
                if (pzPartner == nullptr || pzPartner == pzUvc)
                    continue;
                AX_ELEMENT* pzNeighbour = st_UvcFace(pzPartner);
                if (pzNeighbour != nullptr && setChecked.count(pzNeighbour) == 0)
                    pvNeighbour->emplace_back(pzPartner, pzNeighbour);
            }
        }
        return 0;
    });
}

// Grows outwards from one EPin hole in rounds: cross the edges of the current bores to candidate
// shoulder faces, then look beyond those for further EPin holes on the same axis. psetMerge
// receives the attributes to join, psetConnecting the shoulder faces between them. Both sets are
// added to, not cleared.
int st_CollectConnectedEPinHole2Merge(AX_ELEMENT* pzAttr, st_AttrHandleSet* psetMerge,
                                      st_FaceHandleSet* psetConnecting)
{
    static const char* const acName = "st_CollectConnectedEPinHole2Merge";
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(psetMerge != nullptr && psetConnecting != nullptr);
        double adTol[3] = {0, 0, 0};
        st_CalcTol(adTol);
        double dTol0 = 0.0;
        qfarr::Must(ax_GetTolByIndex(0, &dTol0), "ax_GetTolByIndex");
        // Inserted before anything can end the search, so a result of size 1 means that nothing
        // was found to merge with.
        psetMerge->insert(pzAttr);
        st_EPin zA;
        qfarr::Must(st_ReadEPin(pzAttr, &zA), "qf_GetEPinHoleData");
        if (zA.vFace.empty())
            return 0;
        // The axis of the starting hole stays the reference for the whole search. Comparing with
        // it, rather than with the last hole found, keeps small offsets from adding up along a
        // chain of bores.
        const double* adS = zA.aadAxis[0];
        double adD[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k)
            adD[k] = zA.aadAxis[1][k] - adS[k];

        // Holds what must not be entered again. The hole's own faces go in first, so that crossing
        // a boundary edge yields only the face on its far side.
        st_FaceHandleSet setVisited(zA.vFace.begin(), zA.vFace.end());
        std::set<AX_ELEMENT*> setEdge;
        // The search starts at the rims of the hole; edges between two of its own faces are not
        // part of the boundary.
        for (const std::vector<AX_ELEMENT*>& vEdge : qfloop::BoundaryLoops(zA.vFace))
            setEdge.insert(vEdge.begin(), vEdge.end());

        // Each further round needs at least one newly merged attribute, so the loop ends once the
        // body has no more to offer.
        while (!setEdge.empty()) {
            // Faces reached from the hole, with the convexity of the edge
            // they were first reached through.
            std::map<AX_ELEMENT*, int> mapReached;
            for (AX_ELEMENT* pzEdge : setEdge) {
                int c = 0;
                // For a tangent edge, the sign is taken from a side already visited, which is the
                // bore's side when the edge is crossed outwards.
                const auto InVisited = [&](AX_ELEMENT* pzUvc) {
                    AX_ELEMENT* pzFace = nullptr;
                    return ax_GetUvcFace(pzUvc, &pzFace) == 0 && setVisited.count(pzFace) != 0;
                };
                // The faces of a skipped edge are not marked visited, so another edge can still
                // reach them.
                if (!st_EdgeConvexity(acName, adTol, pzEdge, InVisited, &c))
                    continue;
                int nFace = 0;
                AX_ELEMENT** apzFace = nullptr;
                const int iRc = ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace);
                const std::vector<AX_ELEMENT*> vFace = qfarr::Take(nFace, apzFace);
                qfarr::Must(iRc, "ax_GetEdgeAllFace");
                for (AX_ELEMENT* pzFace : vFace) {
                    // The insertion fails for faces seen before, including the bore itself, so a
                    // face enters the map once and keeps the convexity of that first edge.
                    if (pzFace != nullptr && setVisited.insert(pzFace).second)
                        mapReached.emplace(pzFace, c);
                }
            }
            // Both sets are held back from setVisited until the round is over. If they were added
            // at once, a second shoulder face next to the same bore would no longer see that bore
            // as a neighbour and would be missing from the merged hole.
            st_FaceHandleSet setNext;
            st_FaceHandleSet setMerged;
            for (const std::pair<AX_ELEMENT* const, int>& zReached : mapReached) {
                AX_ELEMENT* pzF = zReached.first;
                st_UvcFacePairs vNeighbour;
                if (st_GetUncheckedNeighborAroundFace(pzF, setVisited, &vNeighbour) != 0) {
                    ax_Warn(acName, QF_STEP_NEIGHBOUR, "st_GetUncheckedNeighborAroundFace");
                    continue;
                }
                for (const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair : vNeighbour) {
                    AX_ELEMENT* pzUvc = zPair.first;
                    AX_ELEMENT* pzN = zPair.second;
                    // Recorded before any test, so a neighbour that is turned down below still
                    // counts as visited in later rounds.
                    setNext.insert(pzN);
                    AX_ELEMENT* pzEdge = st_UvcEdge(pzUvc);
                    // Take a counterbore whose two bores carry separate attributes. From the upper
                    // bore the ring is reached through a concave edge (-1) and meets the lower
                    // bore at a convex one (1); the product -1 is below 0, so the ring is a
                    // shoulder. The plate's top face is reached through a convex edge and meets
                    // the outer wall at another: 1 * 1 = 1, and it is passed over.
                    int c2 = 0;
                    const auto IsOwnSide = [&](AX_ELEMENT* pz) { return pz == pzUvc; };
                    if (!st_EdgeConvexity(acName, adTol, pzEdge, IsOwnSide, &c2))
                        continue;
                    // F is a shoulder only when it bends back between the
                    // two bores.
                    if (c2 * zReached.second >= 0)
                        continue;
                    AX_ELEMENT* pzB = nullptr;
                    if (qf_GetRelatedEPinHoleAttr(pzN, &pzB) != 0 || pzB == nullptr)
                        continue;
                    // The bore was already accepted through another face or edge. The axis test
                    // need not be repeated, but this face also belongs to the shoulder and is
                    // kept.
                    if (psetMerge->count(pzB) != 0) {
                        psetConnecting->insert(pzF);
                        continue;
                    }
                    st_EPin zB;
                    if (st_ReadEPin(pzB, &zB) != 0) {
                        ax_Warn(acName, QF_STEP_PIECE, "qf_GetEPinHoleData");
                        continue;
                    }
                    if (zB.vFace.empty())
                        continue;
                    // Both ends of the other axis must lie within dTol0 of the reference line. One
                    // end alone would not do, since a tilted axis can cross that line at a single
                    // point.
                    bool bOnAxis = true;
                    for (int j = 0; j < 2 && bOnAxis; ++j) {
                        double dDistance = 0.0;
                        if (hxVecPtL(adTol[1], zB.aadAxis[j], adS, adD, nullptr, &dDistance) != 0) {
                            ax_Warn(acName, QF_STEP_DISTANCE, "hxVecPtL");
                            bOnAxis = false;
                        } else if (dDistance > dTol0) {
                            bOnAxis = false;
                        }
                    }
                    if (!bOnAxis)
                        continue;
                    psetConnecting->insert(pzF);
                    // These faces seed the next round, which looks for a further bore beyond this
                    // one.
                    setMerged.insert(zB.vFace.begin(), zB.vFace.end());
                    psetMerge->insert(pzB);
                }
            }
            if (setMerged.empty())
                break;
            setEdge.clear();
            // The visited set has to be brought up to date before the new edges are collected. The
            // query below filters by it, so edges between merged faces, or back to the shoulder
            // just crossed, are left out.
            setVisited.insert(setNext.begin(), setNext.end());
            setVisited.insert(setMerged.begin(), setMerged.end());
            for (AX_ELEMENT* pzG : setMerged) {
                st_UvcFacePairs vNeighbour;
                if (st_GetUncheckedNeighborAroundFace(pzG, setVisited, &vNeighbour) != 0) {
                    ax_Warn(acName, QF_STEP_NEIGHBOUR, "st_GetUncheckedNeighborAroundFace");
                    continue;
                }
                for (const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair : vNeighbour)
                    setEdge.insert(st_UvcEdge(zPair.first));
            }
        }
        return 0;
    });
}

// Replaces the attributes by one EPin hole that owns their faces and the connecting ones, spans
// their diameters and has an axis long enough to cover all the pieces that have faces. The
// attributes read must still exist; those merged are deleted here, so the caller's handles to them
// are dead afterwards.
int st_MergeEpinHoleAttr(const st_AttrHandleSet& setMerge, const st_FaceHandleSet& setConnecting)
{
    return KXU_GUARD_RC("st_MergeEpinHoleAttr", QF_RC_INTERNAL, [&]() -> int {
        if (setMerge.empty())
            return 0;
        // The first attribute of the set gives the reference axis. It need not be the one the
        // collection started from.
        st_EPin zFirst;
        qfarr::Must(st_ReadEPin(*setMerge.begin(), &zFirst), "qf_GetEPinHoleData");
        const double* adS = zFirst.aadAxis[0];
        double adD[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k)
            adD[k] = zFirst.aadAxis[1][k] - adS[k];
        const double dDD = adD[0] * adD[0] + adD[1] * adD[1] + adD[2] * adD[2];
        // Positions along the reference axis are measured in units of its length: 0 is its start,
        // 1 its end. The range starts with the first piece and only grows.
        double tMin = 0.0, tMax = 1.0;
        double dMin = zFirst.dMin, dMax = zFirst.dMax;
        st_FaceHandleSet setFace(zFirst.vFace.begin(), zFirst.vFace.end());
        std::vector<AX_ELEMENT*> vDelete = {*setMerge.begin()};
        for (auto it = std::next(setMerge.begin()); it != setMerge.end(); ++it) {
            st_EPin z;
            qfarr::Must(st_ReadEPin(*it, &z), "qf_GetEPinHoleData");
            // A piece without faces adds nothing and is kept.
            if (z.vFace.empty())
                continue;
            setFace.insert(z.vFace.begin(), z.vFace.end());
            dMin = std::min(dMin, z.dMin);
            dMax = std::max(dMax, z.dMax);
            // Each axis end is projected onto the reference axis. With a first axis from z = 1.5
            // to 2 and a second from 0 to 1.5, dDD is 0.25 and t is -0.75 / 0.25 = -3 and 0, so
            // tMin becomes -3 and tMax stays 1. A reference axis of zero length skips this, which
            // avoids dividing by zero.
            for (int j = 0; j < 2 && dDD > 0.0; ++j) {
                double dDot = 0.0;
                for (int k = 0; k < 3; ++k)
                    dDot += adD[k] * (z.aadAxis[j][k] - adS[k]);
                const double t = dDot / dDD;
                tMin = std::min(tMin, t);
                tMax = std::max(tMax, t);
            }
            vDelete.push_back(*it);
        }
        // Without the shoulder faces the merged hole would have a gap between its bores, and its
        // boundary loops would still include the inner rims.
        setFace.insert(setConnecting.begin(), setConnecting.end());
        if (setFace.empty())
            return 0;
        double aadAxis[2][3] = {{0, 0, 0}, {0, 0, 0}};
        for (int k = 0; k < 3; ++k) {
            // In the example above this gives 1.5 - 3 * 0.5 = 0 and 1.5 + 1 * 0.5 = 2, the full
            // depth of both bores.
            aadAxis[0][k] = adS[k] + tMin * adD[k];
            aadAxis[1][k] = adS[k] + tMax * adD[k];
        }
        // The merged hole first: a failed creation must not lose the pieces.
        std::vector<AX_ELEMENT*> vFace(setFace.begin(), setFace.end());
        qfarr::Must(qf_CreateEPinHoleAttr(static_cast<int>(vFace.size()), vFace.data(), dMin, dMax, aadAxis, nullptr),
                    "qf_CreateEPinHoleAttr");
        for (AX_ELEMENT* pzAttr : vDelete) {
            // The delete call takes the address of a handle, so it works on a copy and the list
            // stays as it was.
            AX_ELEMENT* pz = pzAttr;
            qfarr::Must(ax_delatr(&pz), "ax_delatr");
        }
        return 0;
    });
}

// Runs the collection from each EPin hole still in the list and merges what it finds. The list is
// read once, so newly created merged holes are not visited again in this pass.
int st_CombineCoAxialHoleFeatures(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CombineCoAxialHoleFeatures";
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iRc = qf_GetBodyAllEPinHole(pzBody, &nAttr, &apzAttr);
        std::vector<AX_ELEMENT*> vAttr = qfarr::Take(nAttr, apzAttr);
        qfarr::Must(iRc, "qf_GetBodyAllEPinHole");
        for (size_t i = 0; i < vAttr.size(); ++i) {
            if (vAttr[i] == nullptr)
                continue;
            st_AttrHandleSet setMerge;
            st_FaceHandleSet setConnecting;
            if (st_CollectConnectedEPinHole2Merge(vAttr[i], &setMerge, &setConnecting) != 0) {
                ax_Warn(acName, QF_STEP_COLLECT, "st_CollectConnectedEPinHole2Merge");
                continue;
            }
            if (setMerge.size() <= 1)
                continue;
            // Merging deletes these attributes, so their later entries are blanked first;
            // otherwise the loop would go on to read dead handles. If entries 0 and 2 merge, entry
            // 2 becomes null and is skipped when i reaches 2.
            for (size_t j = i + 1; j < vAttr.size(); ++j) {
                if (setMerge.count(vAttr[j]) != 0)
                    vAttr[j] = nullptr;
            }
            if (st_MergeEpinHoleAttr(setMerge, setConnecting) != 0)
                ax_Warn(acName, QF_STEP_MERGE, "st_MergeEpinHoleAttr");
        }
        return 0;
    });
}

// Accepts the faces when each of their boundary loops has at least one convex edge, that is, when
// the hole opens outwards at each end. One loop without such an edge is enough to refuse.
bool st_IsFacesSuitable4EPinHole(int nFace, AX_ELEMENT* const* apzFace)
{
    static const char* const acName = "st_IsFacesSuitable4EPinHole";
    return KXU_GUARD_RC(acName, false, [&]() -> bool {
        AX_CHECK(nFace >= 0);
        AX_CHECK(nFace == 0 || apzFace != nullptr);
        double adTol[3] = {0, 0, 0};
        st_CalcTol(adTol);
        // With nFace 0 a null array is allowed and gives an empty list.
        const std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
        for (const std::vector<AX_ELEMENT*>& vEdge : qfloop::BoundaryLoops(vFace)) {
            bool bConvex = false;
            for (AX_ELEMENT* pzEdge : vEdge) {
                int c = 0;
                AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
                int bSided = 0;
                int aiSign[2] = {0, 0};
                if (ax_CheckConvexConcave2(adTol, QF_CONVEXITY_DEFAULT_ANGLE, pzEdge, &c, apzUvc, &bSided, aiSign) !=
                    0) {
                    ax_Warn(acName, QF_STEP_CONVEXITY, "ax_CheckConvexConcave2");
                    continue;
                }
                // A plain result of 1 is enough. Otherwise the sided signs must include a 1 and no
                // -1: (1, 0) counts as convex, while (1, -1) and (0, 0) do not. An edge whose test
                // failed is passed over and cannot speak for its loop.
                bConvex = c == 1 || (bSided != 0 && (aiSign[0] == 1 || aiSign[1] == 1) && aiSign[0] != -1 &&
                                     aiSign[1] != -1);
                if (bConvex)
                    break;
            }
            if (!bConvex)
                return false;
        }
        return true;
    });
}

// Deletes the EPin attributes whose faces fail st_IsFacesSuitable4EPinHole. Only the attribute
// goes; the faces are not touched here. An attribute that cannot be read ends the pass, leaving
// the rest unexamined.
int st_ExcludeInvalidEPinHoleAllInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("st_ExcludeInvalidEPinHoleAllInBody", QF_RC_INTERNAL, [&]() -> int {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iRc = qf_GetBodyAllEPinHole(pzBody, &nAttr, &apzAttr);
        const std::vector<AX_ELEMENT*> vAttr = qfarr::Take(nAttr, apzAttr);
        qfarr::Must(iRc, "qf_GetBodyAllEPinHole");
        for (AX_ELEMENT* pzAttr : vAttr) {
            st_EPin z;
            qfarr::Must(st_ReadEPin(pzAttr, &z), "qf_GetEPinHoleData");
            if (!st_IsFacesSuitable4EPinHole(static_cast<int>(z.vFace.size()), z.vFace.data())) {
                AX_ELEMENT* pz = pzAttr;
                qfarr::Must(ax_delatr(&pz), "ax_delatr");
            }
        }
        return 0;
    });
}

// The entry point for a body. It relies on the circular holes having been recorded beforehand,
// since it reads only those attributes. A problem with one hole is warned about and the next hole
// is tried.
int st_CheckCircularHoleFeaturesInBody(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CheckCircularHoleFeaturesInBody";
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pzCheckOpt);
        double adTol[3] = {0, 0, 0};
        st_CalcTol(adTol);
        // The option is in degrees, while hxVecRad below delivers radians.
        const double dAngleTol = pzCheckOpt->dAngleTol * M_PI / 180.0;
        int nHole = 0;
        AX_ELEMENT** apzHole = nullptr;
        const int iRc = sp_GetAllHoleAttrInBody(pzBody, &nHole, &apzHole);
        const std::vector<AX_ELEMENT*> vHole = qfarr::Take(nHole, apzHole);
        qfarr::Must(iRc, "sp_GetAllHoleAttrInBody");
        for (AX_ELEMENT* pzHole : vHole) {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            double adDiameter[2] = {0, 0};
            double adTerminal[6] = {0, 0, 0, 0, 0, 0};
            const int iInfoRc = sp_GetInfoHoleAttr(pzHole, &nFace, &apzFace, adDiameter, adTerminal);
            std::vector<AX_ELEMENT*> vFace = qfarr::Take(nFace, apzFace);
            if (iInfoRc != 0) {
                ax_Warn(acName, QF_STEP_HOLE_INFO, "sp_GetInfoHoleAttr");
                continue;
            }
            // Faces already claimed by a cooling hole are left to that feature.
            if (vFace.empty() || st_AnyFaceCarries(qf_GetRelatedCoolingHoleAttr, vFace))
                continue;
            std::vector<std::vector<AX_ELEMENT*>> vLoop;
            if (qfloop::GetBoundaryLoops(vFace, &vLoop) != 0) {
                ax_Warn(acName, QF_STEP_LOOPS, "ax_GetBoundayLoopsOfConnectedFaces");
                continue;
            }
            // The loop count tells how often the hole's faces meet the rest of the body: a blind
            // hole has one rim, a through hole two. Any other count, or a kind whose check is
            // switched off, records nothing.
            const size_t nLoop = vLoop.size();
            const double aadAxis[2][3] = {{adTerminal[0], adTerminal[1], adTerminal[2]},
                                          {adTerminal[3], adTerminal[4], adTerminal[5]}};
            const int n = static_cast<int>(vFace.size());
            // A repeated check leaves alone the holes it recorded before.
            if (nLoop == 1 && pzCheckOpt->zBoltHole.bCheck) {
                if (st_AnyFaceCarries(qf_GetRelatedBoltHoleAttr, vFace))
                    continue;
                if (qf_CreateBoltHoleAttr(n, vFace.data(), adDiameter[0], adDiameter[1], aadAxis, nullptr) != 0)
                    ax_Warn(acName, QF_STEP_CREATE_BOLT, "qf_CreateBoltHoleAttr");
            } else if (nLoop == 2 && pzCheckOpt->zEPinHole.bCheck) {
                if (st_AnyFaceCarries(qf_GetRelatedEPinHoleAttr, vFace))
                    continue;
                double adOpeningDir[3] = {0, 0, 1};
                // The first face stands for the whole hole when the opening direction is looked
                // up.
                if (qf_GetFaceRelatedOpeningDir(vFace[0], adOpeningDir) != 0) {
                    ax_Warn(acName, QF_STEP_OPENING_DIR, "qf_GetFaceRelatedOpeningDir");
                    continue;
                }
                const double adAxis[3] = {adTerminal[3] - adTerminal[0], adTerminal[4] - adTerminal[1],
                                          adTerminal[5] - adTerminal[2]};
                double a = 0.0;
                if (hxVecRad(adTol[1], adOpeningDir, adAxis, &a) != 0) {
                    ax_Warn(acName, QF_STEP_ANGLE, "hxVecRad");
                    continue;
                }
                // The axis may point either way, so angles near 0 and near pi both pass. With a
                // tolerance of 5 degrees (0.087), an axis at 178 degrees is 0.035 short of pi and
                // is accepted. The comparison is strict, so a tolerance of 0 accepts nothing.
                if (dAngleTol > a || dAngleTol > std::fabs(M_PI - a)) {
                    if (qf_CreateEPinHoleAttr(n, vFace.data(), adDiameter[0], adDiameter[1], aadAxis, nullptr) != 0)
                        ax_Warn(acName, QF_STEP_CREATE_EPIN, "qf_CreateEPinHoleAttr");
                }
            }
        }
        // Merging has to come before the exclusion below. A bore that ends at a concave shoulder
        // has a rim without a convex edge and would be deleted by itself; once joined with its
        // partner, only the outer rims are judged. A failing pass does not keep the following ones
        // from running, nor does it change the result 0.
        if (st_CombineCoAxialHoleFeatures(pzBody) != 0)
            ax_Warn(acName, QF_STEP_FOLLOW_UP, "st_CombineCoAxialHoleFeatures");
        if (st_IncludeComplexShapeInsideEPinHoleAllInBody(pzBody) != 0)
            ax_Warn(acName, QF_STEP_FOLLOW_UP, "st_IncludeComplexShapeInsideEPinHoleAllInBody");
        if (st_ExcludeInvalidEPinHoleAllInBody(pzBody) != 0)
            ax_Warn(acName, QF_STEP_FOLLOW_UP, "st_ExcludeInvalidEPinHoleAllInBody");
        if (st_IncludeComplexShapeInsideCoolingHoleAllInBody(pzBody) != 0)
            ax_Warn(acName, QF_STEP_FOLLOW_UP, "st_IncludeComplexShapeInsideCoolingHoleAllInBody");
        if (st_IncludeComplexShapeInsideBoltHoleAllInBody(pzBody) != 0)
            ax_Warn(acName, QF_STEP_FOLLOW_UP, "st_IncludeComplexShapeInsideBoltHoleAllInBody");
        return 0;
    });
}
