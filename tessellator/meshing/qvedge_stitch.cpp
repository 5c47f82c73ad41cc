/*
 * Makes the uses of one edge agree on their boundary points, so that the faces along it meet.
 * Stitch collects the points of the uses, sorts them by distance from one reference point and lets
 * st_Pair record merges without touching the body. It then applies the merges, writes the results
 * back, cleans each use and, when the options ask for it, inserts points that one use has and
 * another lacks. The order matters, because candidates address points by their position before
 * anything is removed.
 */
#include "tessellator/meshing/qvedge.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvuvedge.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace QvTess {

namespace {

// One tessellation point of a kept use, as the pairing sees it.
struct StitchCandidate {
    double dKey = 0.0;  // distance from the first point of the first use
    EvPoint3 zXyz = {0.0, 0.0, 0.0};
    bool bAnchored = false;  // stays where it is
    // Set once a survivor has taken this candidate over; it then no longer serves as base or
    // partner.
    bool bMerged = false;
    // Together with iPosition this leads back to vKept[iUse].vT, and it holds only until that list
    // is compacted.
    int32_t iUse = 0;
    int32_t iPosition = 0;
    int32_t iType = 0;  // 0 vertex, 1 made on the edge, 3 inserted later
    TessPointRef zPoint;
    CQvUvEdge* pUvEdge = nullptr;
};

// A use with at least two tessellation points and their 3D coordinates.
struct KeptUse {
    CQvUvEdge* pUvEdge = nullptr;
    // vT and vX run in parallel: code that inserts, removes or reverses in one must do the same in
    // the other.
    std::vector<TessPointRef> vT;
    std::vector<EvPoint3> vX;
};

// The first element of the use's list that holds the face uv index.
TessPoint* st_FindElement(CQvUvEdge* pUse, int32_t iFaceUv)
{
    for (TessPoint& zPoint : pUse->m_tessPoints) {
        if (zPoint.iFaceUv == iFaceUv) {
            return &zPoint;
        }
    }
    return nullptr;
}

// A missing element is refused by RemoveTessPoint itself (error 0).
void st_Remove(CQvUvEdge* pUse, int32_t iFaceUv)
{
    pUse->RemoveTessPoint(st_FindElement(pUse, iFaceUv), false);
}

std::vector<KeptUse> st_CollectUses(const std::vector<CQvUvEdge*>& vUses, CQvBody& zBody)
{
    std::vector<KeptUse> vKept;
    for (CQvUvEdge* pUse : vUses) {
        int32_t n = 0;
        TessPointRef* pzRefs = nullptr;
        pUse->GetTessPoints(n, &pzRefs);
        const std::unique_ptr<TessPointRef[]> pHolder(pzRefs);
        // Fewer than two points form no segment that could be stitched.
        if (n < 2 || pzRefs == nullptr) {
            continue;
        }
        KeptUse zUse;
        zUse.pUvEdge = pUse;
        zUse.vT.assign(pzRefs, pzRefs + n);
        zUse.vX.resize(static_cast<size_t>(n));
        for (int32_t j = 0; j < n; ++j) {
            zBody.GetPnt(zUse.vT[j].i3d, zUse.vX[j]);
        }
        vKept.push_back(std::move(zUse));
    }
    return vKept;
}

// Pairs points of the uses within dMerge of each other: (merged, survivor)
// in the order found. Candidates are sorted by their distance from one
// reference point, so a partner whose key lies beyond dMerge ends the search.
std::vector<std::pair<size_t, size_t>> st_Pair(std::vector<StitchCandidate>& vCand, std::set<int32_t>& anchors,
                                                double dMerge)
{
    std::vector<std::pair<size_t, size_t>> vMerges;
    // Leads from a 3D index that was merged away to its surviving candidate, so other candidates
    // with the same index follow it without a distance test.
    std::map<int32_t, size_t> redirect;
    const size_t nCand = vCand.size();
    const auto Redirected = [&](size_t i) {
        const auto it = redirect.find(vCand[i].zPoint.i3d);
        if (it == redirect.end()) {
            return false;
        }
        vMerges.emplace_back(i, it->second);
        vCand[i].bMerged = true;
        return true;
    };
    for (size_t m = 0; m < nCand; ++m) {
        StitchCandidate& zBase = vCand[m];
        if (zBase.bMerged || Redirected(m)) {
            continue;
        }
        // Looked up afresh, because an earlier merge may have anchored this 3D index through
        // another candidate.
        if (!zBase.bAnchored) {
            zBase.bAnchored = anchors.count(zBase.zPoint.i3d) != 0;
        }
        for (size_t h = m + 1; h < nCand; ++h) {
            StitchCandidate& zPartner = vCand[h];
            if (zPartner.bMerged || Redirected(h)) {
                continue;
            }
            if (!zPartner.bAnchored) {
                zPartner.bAnchored = anchors.count(zPartner.zPoint.i3d) != 0;
            }
            // Two anchored points both stay, however close they are. A survivor becomes anchored
            // too, so it is not merged away later and merges form no chains.
            if (zBase.bAnchored && zPartner.bAnchored) {
                continue;
            }
            if (zBase.zPoint.i3d == zPartner.zPoint.i3d) {
                continue;
            }
            // By the triangle inequality two points are at least as far apart as their keys
            // differ. With dMerge 0.2 and keys 1.0 and 1.3 the distance is 0.3 or more, and later
            // keys are no smaller. Close keys prove nothing, so the real distance is tested next.
            if (std::fabs(zPartner.dKey - zBase.dKey) > dMerge) {
                break;
            }
            if (EvDistanceSquared(zBase.zXyz, zPartner.zXyz) > dMerge * dMerge) {
                continue;
            }
            // An anchored partner beats a free base, and a point made on the edge beats one
            // inserted later. Otherwise the base survives.
            const bool bPartnerSurvives =
                !zBase.bAnchored && (zPartner.bAnchored || (zBase.iType == 3 && zPartner.iType == 1));
            const size_t iMerged = bPartnerSurvives ? m : h;
            const size_t iSurvivor = bPartnerSurvives ? h : m;
            vCand[iMerged].bMerged = true;
            vCand[iSurvivor].bAnchored = true;
            vMerges.emplace_back(iMerged, iSurvivor);
            anchors.insert(vCand[iSurvivor].zPoint.i3d);
            redirect[vCand[iMerged].zPoint.i3d] = iSurvivor;
            // The base itself was merged away, so it can take no more partners.
            if (bPartnerSurvives) {
                break;
            }
        }
    }
    return vMerges;
}

// Drops unused points and neighbours that became one point, pass after pass.
void st_Clean(KeptUse& zUse, CQvBody& zBody)
{
    CQvUvEdge* pUse = zUse.pUvEdge;
    std::vector<TessPointRef>& vT = zUse.vT;
    std::vector<EvPoint3>& vX = zUse.vX;
    // Passes repeat because replacing a point can leave others unused or bring equal points next
    // to each other. A pass that sets bRemoved also shortens the list, so the loop ends.
    for (bool bRemoved = true; bRemoved;) {
        bRemoved = false;
        size_t w = 0;
        for (size_t l = 0; l < vT.size(); ++l) {
            // A copy, since entries are overwritten in place while w compacts the list.
            const TessPointRef zL = vT[l];
            if (!zL.pFace->IsPntUsed(zL.iFaceUv)) {
                st_Remove(pUse, zL.iFaceUv);
                bRemoved = true;
                continue;
            }
            if (w > 0 && vT[w - 1].iFaceUv == zL.iFaceUv) {
                st_Remove(pUse, zL.iFaceUv);
                bRemoved = true;
                continue;
            }
            if (w > 0 && vT[w - 1].i3d == zL.i3d) {
                bRemoved = true;
                if (zBody.GetPntType(zL.i3d) != 0) {
                    st_Remove(pUse, zL.iFaceUv);
                    zBody.ReplaceBndPnt(zL, vT[w - 1], true);
                    continue;
                }
                // A vertex point stays; its twin before it goes.
                st_Remove(pUse, vT[w - 1].iFaceUv);
                zBody.ReplaceBndPnt(vT[w - 1], zL, true);
                // Stepping back lets the vertex take its twin's slot. Its new predecessor is
                // compared with it in the next pass.
                --w;
            }
            vT[w] = zL;
            vX[w] = vX[l];
            ++w;
        }
        vT.resize(w);
        vX.resize(w);
    }
}

// Inserts into use K the points of use L that fall on K's segments.
void st_InsertMissing(KeptUse& zK, const KeptUse& zL, int iDirFirst)
{
    CQvUvEdge* pUse = zK.pUvEdge;
    const bool bSameDir = pUse->GetDirectionFlag() == iDirFirst;
    size_t M = 1;
    size_t N = 0;
    // Walks both lists side by side, which needs them to run the same way. M is the end of K's
    // current segment and N the point of L being placed. A round moves M or N on, or inserts a
    // point that the next round finds equal and passes.
    while (M < zK.vT.size()) {
        if (N >= zL.vT.size()) {
            ++M;
            continue;
        }
        const int32_t q = zL.vT[N].i3d;
        if (zK.vT[M].i3d == q) {
            ++N;
            ++M;
            continue;
        }
        if (zK.vT[M - 1].i3d == q) {
            ++N;
            continue;
        }
        const EvPoint3 A = zK.vX[M - 1];
        const EvPoint3 B = zK.vX[M];
        const EvPoint3 Q = zL.vX[N];
        const EvLine zLine = {A, EvSub(B, A), 1};
        EvPoint3 F = A;
        double t = 0.0;
        int16_t bWithin = 0;
        // A degenerate segment fails here as well.
        if (G_PRJLIN(&zLine, &Q, &F, &t, &bWithin) != 0) {
            ++M;
            continue;
        }
        // The foot lies before A, so the walk has already passed Q and leaves it out.
        if (bWithin == 0 && t < 0.0) {
            ++N;
            continue;
        }
        // The foot lies past B, or Q is farther away than twice the segment's length, so the same
        // Q is tried on the next segment. A segment of length 1 takes no point more than 2 away
        // from it.
        if (bWithin == 0 || EvDistance(F, Q) > 2.0 * EvDistance(A, B)) {
            ++M;
            continue;
        }
        CQvFace* pzFace = zK.vT[M].pFace;
        // Copies, because the insertion into vT below can move its storage.
        const TessPointRef zA = zK.vT[M - 1];
        const TessPointRef zB = zK.vT[M];
        double uA = 0.0, vA = 0.0, uB = 0.0, vB = 0.0;
        int32_t iXyz = -1;
        EvPoint3 zPnt;
        pzFace->GetPnt(zA.iFaceUv, uA, vA, iXyz, zPnt);
        pzFace->GetPnt(zB.iFaceUv, uB, vB, iXyz, zPnt);
        QvUvPair zUv = {0.0, 0.0};
        EvPoint3 zFoot = F;
        // The uv of the foot is first estimated linearly: t = 0.25 takes three quarters of A's and
        // one quarter of B's.
        pzFace->SnapToSurface((1.0 - t) * uA + t * uB, (1.0 - t) * vA + t * vB, F, zUv[0], zUv[1], zFoot);
        int32_t w = -1;
        // The new uv point refers to L's 3D index q, so both uses share one 3D point there.
        pzFace->AddUvPnt(1, &zUv, &q, &w);
        // The use's own list keeps its direction even when vT was reversed, so the first of the
        // two ends in that list is A in one case and B in the other. The insertion is made at the
        // element after it, through that element's owner.
        TessPoint* pzAt = st_FindElement(pUse, bSameDir ? zA.iFaceUv : zB.iFaceUv);
        if (pzAt != nullptr) {
            TessPoint* pzBefore = CQvUvEdge::GetNextTessPoint(pzAt);
            if (pzBefore == nullptr || pzBefore->pOwner == nullptr) {
                throw QV_ERR_INTERNAL;
            }
            pzBefore->pOwner->InsertTessPoint(pzBefore, w, false);
        }
        TessPointRef zNew;
        zNew.pFace = pzFace;
        zNew.iFaceUv = w;
        zNew.i3d = q;
        // M stays, so the next round meets q at vT[M] and steps past it.
        zK.vT.insert(zK.vT.begin() + static_cast<std::ptrdiff_t>(M), zNew);
        zK.vX.insert(zK.vX.begin() + static_cast<std::ptrdiff_t>(M), Q);
        pzFace->SplitTri(zA.iFaceUv, zB.iFaceUv, zNew);
    }
}

}  // namespace

void CQvEdge::Stitch(const QvTessOption* pzOption)
{
    try {
        if (m_bSkipStitch) {
            return;
        }
        const std::vector<CQvUvEdge*> vUses = GetUvEdges();
        if (vUses.size() < 2 || vUses[0]->Pole()) {
            return;
        }
        CQvBody& zBody = Body();
        std::vector<KeptUse> vKept = st_CollectUses(vUses, zBody);
        if (vKept.size() < 2) {
            return;
        }
        QvTessCrit zCrit = {-1.0, -1.0, -1.0, -1.0};
        zBody.GetTessCrit(this, &zCrit);
        // The merge distance never exceeds the chord height. A negative value would stop pairing
        // by distance, since any key gap is then larger.
        const double dMerge = std::min(zBody.m_dTolCoinc, zCrit.dChordHeight);

        std::vector<StitchCandidate> vCand;
        std::set<int32_t> anchors;
        for (size_t i = 0; i < vKept.size(); ++i) {
            for (size_t j = 0; j < vKept[i].vT.size(); ++j) {
                StitchCandidate zCand;
                zCand.zPoint = vKept[i].vT[j];
                zCand.iType = zBody.GetPntType(zCand.zPoint.i3d);
                if (zCand.iType == 2) {
                    // Thrown before the first merge is applied, so the points are still as they
                    // were.
                    throw QV_ERR_INTERNAL;
                }
                zCand.iUse = static_cast<int32_t>(i);
                zCand.iPosition = static_cast<int32_t>(j);
                zCand.pUvEdge = vKept[i].pUvEdge;
                zCand.zXyz = vKept[i].vX[j];
                zCand.bAnchored = zCand.iType == 0;
                // Vertices are anchored before pairing starts, so a merge does not move them.
                if (zCand.bAnchored) {
                    anchors.insert(zCand.zPoint.i3d);
                }
                zCand.dKey = vCand.empty() ? 0.0 : EvDistance(zCand.zXyz, vCand.front().zXyz);
                vCand.push_back(zCand);
            }
        }
        // Stable, so equal keys keep the order of uses and positions. The merges hold indices into
        // the sorted order, so vCand must not be reordered afterwards.
        std::stable_sort(vCand.begin(), vCand.end(),
                         [](const StitchCandidate& a, const StitchCandidate& b) { return a.dKey < b.dKey; });

        const std::vector<std::pair<size_t, size_t>> vMerges = st_Pair(vCand, anchors, dMerge);
        for (const auto& zMerge : vMerges) {
            StitchCandidate& zB = vCand[zMerge.first];
            const StitchCandidate& zC = vCand[zMerge.second];
            const bool bSame = zB.iUse == zC.iUse;
            zBody.Merge3dPoints(zB.zPoint.i3d, zC.zPoint.i3d);
            zBody.ReplaceBndPnt(zB.zPoint, zC.zPoint, bSame);
            // Within one use the merged point disappears: its element goes, and iFaceUv = -1 marks
            // the entry for removal. In another use it keeps its own uv point and takes just the
            // survivor's 3D index.
            if (bSame) {
                if (st_FindElement(zB.pUvEdge, zB.zPoint.iFaceUv) != nullptr) {
                    st_Remove(zB.pUvEdge, zB.zPoint.iFaceUv);
                }
                zB.zPoint.iFaceUv = -1;
            }
            // Set last, because the calls above need the old index.
            zB.zPoint.i3d = zC.zPoint.i3d;
        }

        for (StitchCandidate& zCand : vCand) {
            // Read again, as a merged candidate now carries its survivor's index.
            zBody.GetPnt(zCand.zPoint.i3d, zCand.zXyz);
            KeptUse& zUse = vKept[static_cast<size_t>(zCand.iUse)];
            zUse.vT[static_cast<size_t>(zCand.iPosition)] = zCand.zPoint;
            zUse.vX[static_cast<size_t>(zCand.iPosition)] = zCand.zXyz;
        }
        if (!vMerges.empty()) {
            for (KeptUse& zUse : vKept) {
                // Drops the marked entries. This has to follow the loop above, which still uses
                // the old positions.
                size_t w = 0;
                for (size_t l = 0; l < zUse.vT.size(); ++l) {
                    if (zUse.vT[l].iFaceUv != -1) {
                        zUse.vT[w] = zUse.vT[l];
                        zUse.vX[w] = zUse.vX[l];
                        ++w;
                    }
                }
                zUse.vT.resize(w);
                zUse.vX.resize(w);
            }
        }

        for (KeptUse& zUse : vKept) {
            st_Clean(zUse, zBody);
        }

        // The lists in vKept are turned to the first use's direction for the walk in
        // st_InsertMissing; the uses' own lists are not reversed.
        const int iDirFirst = vKept[0].pUvEdge->GetDirectionFlag();
        for (size_t i = 1; i < vKept.size(); ++i) {
            if (vKept[i].pUvEdge->GetDirectionFlag() != iDirFirst) {
                std::reverse(vKept[i].vT.begin(), vKept[i].vT.end());
                std::reverse(vKept[i].vX.begin(), vKept[i].vX.end());
            }
        }

        // A precise face divides its boundary segments where its lattice
        // lines cross them, on its own use only: the other uses must take
        // those points too, or the faces would not meet along the edge.
        if (pzOption != nullptr && (pzOption->bStitchInsert != 0 || pzOption->bPrecise != 0)) {
            // Both orders of a pair are visited, since points pass from L to K alone. What an
            // earlier use gained is offered to later ones, as vKept is updated on the way.
            for (size_t k = 0; k < vKept.size(); ++k) {
                for (size_t l = 0; l < vKept.size(); ++l) {
                    if (k != l) {
                        st_InsertMissing(vKept[k], vKept[l], iDirFirst);
                    }
                }
            }
        }
    } catch (...) {
        PassOn("CQvEdge::Stitch", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
