/*
 * Moves the plane positions of a cuboid approximation apart, axis by axis, where they have changed
 * sides or lie too close. For each axis the items are sorted by position and marked as taking part
 * or not; a first stage reorders pairs on the wrong sides, and an optional second stage spreads
 * groups of close items into the free room around them. Both stages address items by index in the
 * sorted vector, so the closest-plane sets are valid only until the next sort. A moved item has
 * its stored plane data updated and its neighbours adjusted at once. After all three axes the
 * positions go to the S-brep, and only then is the approximated body emptied.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_CheckNarrowRegionInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneInterference.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACClearing.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"
#include "vuq_simplify/cuboid_approximation/later_steps/st_CreatePlanesWithoutFillingHole.h"
#include "vuq_simplify/cuboid_approximation/later_steps/st_IsSelfIntersectingAround2Planes.h"
#include "vuq_simplify/cuboid_approximation/later_steps/st_IsWrongSideWrtOrgPlane.h"
#include "vuq_simplify/cuboid_approximation/later_steps/st_StoreClosestPlaneInfo.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/st_CalcDistByOrgShape.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

namespace vuq {

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
const char* const ST_NAME = "st_CheckNarrowRegionInBody";

// Throws on a non-zero code. st_CheckNarrowRegionInBody turns the throw into 99, while
// st_CheckNarrowRegionOfAxis passes it on to its caller.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// No distance between the original shapes is a failure of the spreading,
// never a made-up gap.
double st_Dist(const ST_PLANE_VALIDATION_DATA* pzA, const ST_PLANE_VALIDATION_DATA* pzB)
{
    const double d = st_CalcDistByOrgShape(*pzA, *pzB);
    if (d < 0.0)
        AX_RAISE("st_CalcDistByOrgShape");
    return d;
}

// The owned items of the three axes, deleted on every way out.
struct StItemVectors {
    std::vector<ST_PLANE_VALIDATION_DATA*> av[3];
    StItemVectors() = default;
    StItemVectors(const StItemVectors&) = delete;
    StItemVectors& operator=(const StItemVectors&) = delete;
    ~StItemVectors()
    {
        for (auto& v : av)
            for (ST_PLANE_VALIDATION_DATA* p : v)
                delete p;
    }
};

bool st_IsSFaceItem(const ST_PLANE_VALIDATION_DATA* p) { return p->GetType() == ST_PVD_TYPE_SFACE; }

// The type is tested before the cast, so an item that is not an S-face item simply counts as
// changeable.
bool st_IsNoChange(ST_PLANE_VALIDATION_DATA* p)
{
    return st_IsSFaceItem(p) && static_cast<ST_PLANE_VALIDATION_DATA_SFACE*>(p)->IsNoChangeFace();
}

// The work on one axis. It keeps a reference to the caller's vector, sorts it in place and moves
// its items, but does not own them, so the vector must outlive the object. The calls go Sort,
// Prepare, FirstStage and then, if wanted, SecondStage.
class StNarrowRegion {
public:
    StNarrowRegion(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int eAxis,
                   std::vector<ST_PLANE_VALIDATION_DATA*>& vItem)
        : m_pzApx(pzApxBody), m_pzOpt(pzOpt), m_u(eAxis), m_v(vItem)
    {
        double dTol6 = 0.0;
        Must(ax_GetTolByIndex(6, &dTol6), "ax_GetTolByIndex");
        // The smallest step between two reordered planes, scaled from a model tolerance: a
        // tolerance of 0.001 gives a step of 0.02.
        m_s = 20.0 * dTol6;
        // Outside sheet metal the gap is 0, which makes the sign-dependent allowances of the first
        // stage vanish.
        m_dGap = pzOpt->m_bSheetMetal ? pzOpt->m_dTolGap : 0.0;
    }

    // Indexes taken before a sort are worthless after it, so the closest planes have to be stored
    // anew each time. Items at equal positions keep their order.
    void Sort() { std::stable_sort(m_v.begin(), m_v.end(), st_IsLowerPlane); }

    void Prepare()
    {
        for (ST_PLANE_VALIDATION_DATA* p : m_v) {
            p->Get2DBox();
            if (!st_IsSFaceItem(p))
                continue;
            const double n = std::fabs(p->m_adOrgNormal[m_u]);
            // An item takes part when its original normal leans at least as much to this axis as
            // to the other two. On axis z, (0.6, 0, 0.8) passes because 0.8 >= 0.6, (0.8, 0, 0.6)
            // does not, and a tie passes. Items other than S-face items keep the flag they came
            // with.
            p->m_bPrimaryAxis = n >= std::fabs(p->m_adOrgNormal[(m_u + 1) % 3]) &&
                                n >= std::fabs(p->m_adOrgNormal[(m_u + 2) % 3]);
        }
    }

    // Pairs on the wrong sides of each other's original planes: one of the
    // two is moved past the other.
    void FirstStage()
    {
        Must(st_StoreClosestPlaneInfo(m_pzOpt->m_dTolDeviation, false, m_v, false, false, false, false),
             "st_StoreClosestPlaneInfo");
        // Moves in this loop do not re-sort the vector, so an index keeps naming the same item
        // even when its position no longer fits the order.
        for (uint64_t w = 0; w < m_v.size(); ++w) {
            ST_PLANE_VALIDATION_DATA* H = m_v[w];
            if (!H->m_bPrimaryAxis)
                continue;
            const bool bWallH = H->IsWallFaceGroup();
            const bool bNoChangeH = st_IsNoChange(H);
            std::set<uint64_t> setDone;
            const std::set<uint64_t> setCloseH = H->m_setClosestPlane;
            for (uint64_t i : setCloseH) {
                // Each pair is handled from its lower index only, which keeps it from being moved
                // a second time from the other side.
                if (i < w)
                    continue;
                ST_PLANE_VALIDATION_DATA* O = Item(i);
                if (!O->m_bPrimaryAxis)
                    continue;
                const bool bWallO = O->IsWallFaceGroup();
                const bool bNoChangeO = st_IsNoChange(O);
                AX_ELEMENT* apzCore[2] = {nullptr, nullptr};
                // Without its core S-face the connection test below cannot be made, so this pair
                // is skipped with a warning and the others go on.
                if (O->GetCoreSFace(apzCore) != 0) {
                    ax_Warn(ST_NAME, 0, "GetCoreSFace");
                    continue;
                }
                // An item whose first core S-face is connected to H is not reordered against it.
                if (H->m_setConnectedSFace.count(apzCore[0]) != 0)
                    continue;
                // Both conditions are needed: planes that have changed sides but do not intersect
                // around each other stay where they are.
                if (!st_IsWrongSideWrtOrgPlane(m_pzOpt, H, O, nullptr) ||
                    !st_IsSelfIntersectingAround2Planes(m_pzApx, m_pzOpt, H, O, false))
                    continue;

                // Room above O, up to its next close item.
                double Y = -1.0;
                // The set is ordered by index, so upper_bound gives the next close item above O. Y
                // stays -1 when there is none.
                const auto itAbove = O->m_setClosestPlane.upper_bound(i);
                if (itAbove != O->m_setClosestPlane.end())
                    Y = Pos(Item(*itAbove)) - Pos(O);
                // Room below H, down to its close item just below it.
                double f = -1.0, g = 0.0;
                for (auto it = setCloseH.begin(); it != setCloseH.end(); ++it) {
                    // The search stops at the first member whose successor lies past w: with w = 4
                    // and close items 1, 3 and 6 it skips 1 and stops at 3. Without such a member
                    // f stays -1, which means no known room.
                    const auto itNext = std::next(it);
                    if (itNext == setCloseH.end() || *itNext <= w)
                        continue;
                    ST_PLANE_VALIDATION_DATA* K = Item(*it);
                    f = Pos(H) - Pos(K);
                    // The allowance for placing O under H: one gap when H and K have the same
                    // sign, none when they differ and H has sign 1, otherwise two. With a gap of
                    // 1.5, H at -1 and K at 1 give 3.0.
                    g = H->m_iSign == K->m_iSign ? m_dGap : (H->m_iSign == 1 ? 0.0 : 2.0 * m_dGap);
                    break;
                }

                // The rules apply in this order. If just one of the two is a wall, the wall moves;
                // if just one may not change, the other moves; otherwise O moves only when its
                // room above is known and tighter than the room below H. Y = 2 and f = 5 move O, Y
                // = 2 and f = 1 move H.
                bool bMoveO = false;
                if (bWallH != bWallO)
                    bMoveO = bWallO;
                else if (bNoChangeH != bNoChangeO)
                    bMoveO = bNoChangeH;
                else
                    bMoveO = Y > 0.0 && (f < 0.0 || Y < f);

                if (bMoveO) {
                    // O goes half the free room below H, but at most 0.5. With H at 10 and g = 0,
                    // f = 0.6 puts O at 9.7 and f = 4 puts it at 9.5; with no known room 0.5 is
                    // used as well.
                    const double dShift = f > 0.0 && f / 2.0 < 0.5 ? f / 2.0 : 0.5;
                    O->m_adPnt[m_u] = Pos(H) - dShift - g;
                    Must(O->UpdateStoredSFacePlaneData(m_pzOpt->m_nTrimmedPlaneOption), "UpdateStoredSFacePlaneData");
                    Neighbours(w, Pos(H));
                } else {
                    // H lands one step above O plus the allowance. For O at 10 and a step of 0.02
                    // that is 10.02, or 11.52 with a gap of 1.5 and equal signs.
                    double M = Pos(O) + m_s + Extra(H->m_iSign, O->m_iSign, H->m_iSign);
                    // The old position is saved first because the adjustment of the neighbours
                    // needs it after the move.
                    const double dOld = Pos(H);
                    H->m_adPnt[m_u] = M;
                    Must(H->UpdateStoredSFacePlaneData(m_pzOpt->m_nTrimmedPlaneOption), "UpdateStoredSFacePlaneData");
                    Neighbours(w, dOld);
                    // The items between H and O that now lie wrong with O
                    // stack up above it, each by one step.
                    int iRefSign = H->m_iSign;
                    for (uint64_t P : setCloseH) {
                        // Only indexes from w up to, but not including, i are considered, and
                        // items already settled against this H are not moved again.
                        if (P < w || P >= i || setDone.count(P) != 0)
                            continue;
                        ST_PLANE_VALIDATION_DATA* S = Item(P);
                        if (!st_IsWrongSideWrtOrgPlane(m_pzOpt, O, S, nullptr) ||
                            !st_IsSelfIntersectingAround2Planes(m_pzApx, m_pzOpt, O, S, false))
                            continue;
                        // M carries on from the item placed last, whose sign becomes the reference
                        // for the next. With O at 10, a step of 0.02 and no gap, H is at 10.02 and
                        // the following items at 10.04 and 10.06.
                        M += m_s + Extra(iRefSign, S->m_iSign, S->m_iSign);
                        const double dOldS = Pos(S);
                        S->m_adPnt[m_u] = M;
                        Must(S->UpdateStoredSFacePlaneData(m_pzOpt->m_nTrimmedPlaneOption),
                             "UpdateStoredSFacePlaneData");
                        Neighbours(P, dOldS);
                        iRefSign = S->m_iSign;
                    }
                }
                setDone.insert(i);
            }
        }
    }

    // Groups of items close to each other are spread from both ends
    // towards their free neighbours.
    void SecondStage()
    {
        // The first stage may have changed the order of positions, so the items are sorted again
        // and their closest planes found anew before any index is used.
        Sort();
        Must(st_StoreClosestPlaneInfo(m_pzOpt->m_dTolDeviation, true, m_v, false, false, false, false),
             "st_StoreClosestPlaneInfo");
        std::vector<bool> vVisited(m_v.size(), false);
        for (uint64_t j = 0; j < m_v.size(); ++j) {
            if (vVisited[j] || m_v[j]->m_setClosestPlane.empty())
                continue;
            // Collects everything reachable through close links, level by level: links 2-3 and 3-5
            // give the group 2, 3, 5. Leaving out items already in G is what ends the search,
            // since links can lead back.
            std::set<uint64_t> G, setFrontier = {j};
            while (!setFrontier.empty()) {
                G.insert(setFrontier.begin(), setFrontier.end());
                std::set<uint64_t> setNext;
                for (uint64_t k : setFrontier)
                    for (uint64_t n : Item(k)->m_setClosestPlane)
                        if (G.count(n) == 0)
                            setNext.insert(n);
                setFrontier.swap(setNext);
            }
            if (G.size() <= 1)
                continue;
            // Each round places one end of the group and takes it out through Leave, even if it
            // did not have to move, so the loop ends.
            while (!G.empty()) {
                const uint64_t lo = *G.begin(), hi = *G.rbegin();
                ST_PLANE_VALIDATION_DATA* A = Item(lo);
                ST_PLANE_VALIDATION_DATA* B = Item(hi);
                const uint64_t nLower = A->m_nPrevClosestPlane, nUpper = B->m_nNextClosestPlane;
                // A neighbour index equal to the item's own means there is no neighbour on that
                // side, and the room is then marked -1.
                const double c = nLower == lo ? -1.0 : Pos(A) - Pos(Item(nLower));
                const double d = nUpper == hi ? -1.0 : Pos(Item(nUpper)) - Pos(B);
                // The end with the tighter known room goes first: c = 1 and d = 4 move the lower
                // end, c = 4 and d = 1 the upper one. A side without a neighbour is open, so with
                // nothing above the upper end moves, and with a neighbour only above the lower end
                // does.
                if (d >= 0.0 && (c < 0.0 || c <= d)) {
                    // The lower end can only go down, far enough to stand 0.75 of the original
                    // distance from each close item. With A at 10 and a close item at 10.2 whose
                    // original distance is 2, J is 8.7.
                    double J = Pos(A);
                    for (uint64_t L : A->m_setClosestPlane)
                        J = std::min(J, Pos(Item(L)) - 0.75 * st_Dist(A, Item(L)));
                    // At most a quarter of the room to the next item is used up: with c = 4 the
                    // 8.7 above is held at 9.
                    if (c > 0.0)
                        J = std::max(J, Pos(A) - 0.25 * c);
                    Apply(lo, J);
                    Leave(lo, G, vVisited);
                } else {
                    // The mirror case, upwards only. B at 20 with a close item at 19.9 and an
                    // original distance of 2 would go to 21.4, but d = 2 holds it at 20.5.
                    double H = Pos(B);
                    for (uint64_t L : B->m_setClosestPlane)
                        H = std::max(H, Pos(Item(L)) + 0.75 * st_Dist(B, Item(L)));
                    if (d > 0.0)
                        H = std::min(H, Pos(B) + 0.25 * d);
                    Apply(hi, H);
                    Leave(hi, G, vVisited);
                }
            }
        }
    }

private:
    // The indexes come from stored sets and neighbour fields, so each is checked against the
    // vector before use.
    ST_PLANE_VALIDATION_DATA* Item(uint64_t i) const
    {
        AX_CHECK(i < m_v.size() && m_v[i] != nullptr);
        return m_v[i];
    }
    double Pos(const ST_PLANE_VALIDATION_DATA* p) const { return p->m_adPnt[m_u]; }

    // The sheet-metal allowance of one step: the gap when the signs agree,
    // twice the gap when they differ and the moved item faces -1.
    double Extra(int iRefSign, int iOtherSign, int iMovedSign) const
    {
        // With a gap of 1.5, equal signs give 1.5; for differing signs a moved item of sign -1
        // gets 3.0 and one of sign 1 gets 0.
        if (iRefSign == iOtherSign)
            return m_dGap;
        return iMovedSign == -1 ? 2.0 * m_dGap : 0.0;
    }

    // To be called after the item has its new position, with the old one passed in. A failure is
    // only a warning, and the item's own move stands.
    void Neighbours(uint64_t nIndex, double dOldPos)
    {
        if (const int iRc = st_AdjustNeighborMovableSFace(m_v, nIndex, dOldPos, m_pzOpt))
            ax_Warn(ST_NAME, iRc, "st_AdjustNeighborMovableSFace");
    }

    // A correction of 0.35 x the gap or less is not worth a move.
    void Apply(uint64_t n, double dPos)
    {
        ST_PLANE_VALIDATION_DATA* p = Item(n);
        // With a gap tolerance of 2 the limit is 0.7, so a move of 0.6 is dropped and one of 0.8
        // is made. Written as a negated comparison, it also rejects a position that is not a
        // number.
        if (!(std::fabs(dPos - Pos(p)) > 0.35 * m_pzOpt->m_dTolGap))
            return;
        const double dOld = Pos(p);
        p->m_adPnt[m_u] = dPos;
        Must(p->UpdateStoredSFacePlaneData(m_pzOpt->m_nTrimmedPlaneOption), "UpdateStoredSFacePlaneData");
        Neighbours(n, dOld);
    }

    // Takes a placed item out of the group and cuts its links from both ends. An item that loses
    // its last link this way is finished too: in a chain 1-2-3, once 1 and 3 have left, 2 drops
    // out unmoved. The visited marks keep SecondStage from starting a new group at these items.
    void Leave(uint64_t n, std::set<uint64_t>& G, std::vector<bool>& vVisited)
    {
        ST_PLANE_VALIDATION_DATA* p = Item(n);
        G.erase(n);
        for (uint64_t L : p->m_setClosestPlane) {
            std::set<uint64_t>& setL = Item(L)->m_setClosestPlane;
            setL.erase(n);
            if (setL.empty()) {
                G.erase(L);
                vVisited[L] = true;
            }
        }
        // Cleared last, because the loop above walks this very set.
        p->m_setClosestPlane.clear();
        vVisited[n] = true;
    }

    _AX_BODY* m_pzApx;
    const SP_APPROXIMATE_CUBOID_OPTION* m_pzOpt;
    int m_u;
    std::vector<ST_PLANE_VALIDATION_DATA*>& m_v;
    double m_s = 0.0;
    double m_dGap = 0.0;
};

} // namespace

void st_CheckNarrowRegionOfAxis(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int eAxis,
                                std::vector<ST_PLANE_VALIDATION_DATA*>& vItem, bool bSkipSeparation)
{
    AX_CHECK(pzOpt != nullptr && eAxis >= 0 && eAxis <= 2);
    StNarrowRegion z(pzApxBody, pzOpt, eAxis, vItem);
    z.Sort();
    z.Prepare();
    z.FirstStage();
    // Without the second stage the vector stays in the order of the first sort, even where the
    // first stage has moved items past each other.
    if (!bSkipSeparation)
        z.SecondStage();
}

} // namespace vuq

int st_CheckNarrowRegionInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int,
                               AX_ELEMENT* const*, bool bSkipSeparation)
{
    using namespace vuq;
    return KxuLogReturn(ST_NAME, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzApxBody != nullptr && pzOpt != nullptr);
        // Declared inside the guarded function, so the items are deleted on a throw as well,
        // before 99 is returned.
        StItemVectors zItem;
        Must(st_CreatePlanesWithoutFillingHole(pzBody, pzApxBody, pzOpt, zItem.av), "st_CreatePlanesWithoutFillingHole");
        for (int u = 0; u < 3; ++u)
            st_CheckNarrowRegionOfAxis(pzApxBody, pzOpt, u, zItem.av[u], bSkipSeparation);
        // The write-back waits until all three axes are done, so a failure on a later axis returns
        // 99 before this step has begun for any item.
        for (auto& v : zItem.av)
            for (ST_PLANE_VALIDATION_DATA* p : v)
                Must(p->StorePlaneData4SBrep(pzOpt->m_nTrimmedPlaneOption), "StorePlaneData4SBrep");
        // Clearing comes after the last item is written; an earlier failure leaves this step
        // undone.
        Must(st_ClearAllEntitiesInBody(reinterpret_cast<AX_ELEMENT*>(pzApxBody)), "st_ClearAllEntitiesInBody");
        Must(st_ClearStoredEntityIdInSBrepAll(reinterpret_cast<AX_ELEMENT*>(pzBody)), "st_ClearStoredEntityIdInSBrepAll");
        return 0;
    });
}
