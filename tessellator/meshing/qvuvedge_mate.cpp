// A use takes over the 3D points of its mate on the neighbouring face, so
// that both faces meet in the same boundary points.
#include "tessellator/meshing/qvuvedge.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <memory>
#include <vector>

namespace QvTess {

namespace {

// One point of the mate in this use's direction.
struct TessPointData {
    double x, y, z;
    double u = -1.0, v = -1.0;  // (-1, -1) while unknown
    int32_t index;
    double dist = -1.0;  // from the surface point at (u, v); -1 while unknown

    EvPoint3 Pnt() const { return {x, y, z}; }

    // The uv is stored before the surface is evaluated, so a failing evaluation keeps the new uv
    // and leaves dist at its former value.
    void SetUv(const EvSurface* pzSurface, double du, double dv)
    {
        u = du;
        v = dv;
        EvPoint3 zS;
        const EvStatus iRc = N_SUREVN(pzSurface, du, dv, 1, 1, &zS);
        if (iRc != 0) {
            ax_ErrorClear("TessPointData::SetUv", iRc, "N_surevn", __FILE__, __LINE__);
            return;
        }
        dist = EvDistance(zS, Pnt());
    }
};

using PointList = std::list<TessPointData>;

}  // namespace

// The mate's points are projected one by one; points are dropped where
// they crowd and added where the seam or the surface asks for them.
int32_t CQvUvEdge::TessellateUsingMateTessPoints(const QvTessOption* pzOption, const QvTessCrit* pzCrit)
{
    try {
        int32_t nMate = 0;
        int32_t* aiNdx = nullptr;
        EvPoint3* azPnt = nullptr;
        CQvUvEdge* pMate = nullptr;
        // A failure while fetching the mate's points is swallowed here and treated like having no
        // mate.
        try {
            pMate = GetMateTessPoints(nMate, &aiNdx, &azPnt);
        } catch (...) {
            Skip("CQvUvEdge::TessellateUsingMateTessPoints", __FILE__, __LINE__);
            pMate = nullptr;
        }
        // Both arrays get an owner before the first return, so every way out frees them.
        std::unique_ptr<int32_t[]> pNdx(aiNdx);
        std::unique_ptr<EvPoint3[]> pPnt(azPnt);
        // At least two points are needed, because the first and last take the use's own uv end
        // points. Nothing has been added to the temporary points when 0 is returned.
        if (pMate == nullptr || nMate < 2 || aiNdx == nullptr || azPnt == nullptr) {
            DoNotSkipStitch();
            return 0;
        }
        const bool bReversed = GetDirectionFlag() != pMate->GetDirectionFlag();
        CQvFace* pFace = GetFace();
        const EvSurface* pzSurface = &pFace->m_surface;
        CQvBody& zBody = Body();

        PointList vzList;
        for (int32_t k = 0; k < nMate; ++k) {
            // With opposite direction flags the mate is read backwards: of 6 points, k = 0 takes
            // number 5 and k = 5 takes number 0.
            const int32_t i = bReversed ? nMate - 1 - k : k;
            TessPointData z;
            z.x = azPnt[i].x;
            z.y = azPnt[i].y;
            z.z = azPnt[i].z;
            z.index = aiNdx[i];
            vzList.push_back(z);
        }
        double adStart[2], adEnd[2];
        GetUvEndPoints(adStart, adEnd);
        // The two ends get their uv from the use itself and are never projected, so the loop below
        // moves only the points between them.
        vzList.front().SetUv(pzSurface, adStart[0], adStart[1]);
        vzList.back().SetUv(pzSurface, adEnd[0], adEnd[1]);

        const double tol = zBody.m_dTolCoinc;
        const double z = zBody.m_dTolZero;
        // Both limits are squared because they are compared with squared distances: with tol
        // 0.001, dNear is 0.0001 and dFar 0.000625.
        const double dNear = (10.0 * tol) * (10.0 * tol);
        const double dFar = (25.0 * tol) * (25.0 * tol);
        double adRange[4];
        U_SURRNG(pzSurface, adRange);
        const double uMin = adRange[0], uMax = adRange[1], vMin = adRange[2], vMax = adRange[3];
        // On a closed direction, a step of 40 percent of the domain or more counts as a seam
        // crossing rather than as real progress.
        const double dSeamU = 0.4 * (uMax - uMin), dSeamV = 0.4 * (vMax - vMin);
        // The limit is tested before an insertion, not after, so the last batch may overshoot it.
        // With pu 2 and pv 1 it is 9; at 8 inserted points another 5 may still go in.
        const int32_t nLimit = 3 * (1 + std::max<int32_t>(pzSurface->pu, pzSurface->pv));
        const int iSide = GetBndFlag();
        const bool bPrecise = pzOption != nullptr && pzOption->bPrecise != 0;
        const bool bPoleULow = pFace->m_nPoleU == 1 || pFace->m_nPoleU == 3;
        const bool bPoleUHigh = pFace->m_nPoleU == 2 || pFace->m_nPoleU == 3;
        const bool bPoleVLow = pFace->m_nPoleV == 1 || pFace->m_nPoleV == 3;
        const bool bPoleVHigh = pFace->m_nPoleV == 2 || pFace->m_nPoleV == 3;

        std::vector<UvPair> vzUv;
        std::vector<int32_t> viIndex;
        const TessPointData* pPrev = nullptr;
        // Counts down the points of a seam insertion: -1 when none is running, above 0 on the
        // inserted points, 0 on the point they were inserted for. With k = 5 it is set to 6, and
        // the decrement at the loop head makes it 5 on the first new point and 0 on the old one.
        int32_t nPend = -1;
        int32_t nInserted = 0;
        bool bTouch = false;

        // k points between the previous accepted point and F, in 3D, each
        // a new body point; the walk goes on with the first of them.
        auto Insert = [&](PointList::iterator itF, int32_t k) {
            const EvPoint3 zA = pPrev->Pnt(), zB = itF->Pnt();
            PointList::iterator itFirst = itF;
            for (int32_t j = 0; j < k; ++j) {
                TessPointData zNew;
                // The new points are evenly spaced strictly between the two ends; k = 2 gives the
                // fractions 1/3 and 2/3.
                const double f = double(j + 1) / double(k + 1);
                const EvPoint3 zP = EvCombine(1.0 - f, zA, f, zB);
                zNew.x = zP.x;
                zNew.y = zP.y;
                zNew.z = zP.z;
                zNew.index = zBody.AddPoint(zP);
                const PointList::iterator itNew = vzList.insert(itF, zNew);
                if (j == 0) {
                    itFirst = itNew;
                }
            }
            return itFirst;
        };
        auto InsertCount = [&](const TessPointData& zF, int32_t nDefault, double dShort) {
            const double d = EvDistance(pPrev->Pnt(), zF.Pnt());
            // Short gaps get only as many points as keep the spacing at tol or above: 4.5 tol
            // gives 3 points. Below 2 tol the result is 0 or less, which the callers take as no
            // insertion.
            return (d <= dShort * tol) ? static_cast<int32_t>(d / tol) - 1 : nDefault;
        };

        PointList::iterator it = vzList.begin();
        while (it != vzList.end()) {
            if (nPend >= 0) {
                --nPend;
            }
            TessPointData& zF = *it;
            const bool bFirst = it == vzList.begin();
            const bool bLast = std::next(it) == vzList.end();
            if (!bFirst && !bLast) {
                // A1: crowded points.
                if (bPrecise) {
                    if (pPrev != nullptr && EvDistance(zF.Pnt(), pPrev->Pnt()) < tol) {
                        it = vzList.erase(it);
                        DoNotSkipStitch();
                        continue;
                    }
                    // Once all remaining points lie within tol of the end, they are dropped
                    // together; the erase stops before the last one, which the walk then visits
                    // next.
                    const EvPoint3 zEnd = vzList.back().Pnt();
                    bool bAllNearEnd = true;
                    for (auto jt = it; jt != vzList.end() && bAllNearEnd; ++jt) {
                        bAllNearEnd = EvDistance(jt->Pnt(), zEnd) < tol;
                    }
                    if (bAllNearEnd) {
                        it = vzList.erase(it, std::prev(vzList.end()));
                        DoNotSkipStitch();
                        continue;
                    }
                }
                // A2-A3: projection, from the previous point when allowed.
                const bool bGuess = !bTouch && nPend < 0;
                double u = bGuess ? pPrev->u : -1.0, v = bGuess ? pPrev->v : -1.0;
                EvPoint3 zFoot;
                double s = HUGE_VAL;
                if (pFace->FindClosest(zF.Pnt(), u, v, zFoot, nullptr) == 0) {
                    s = EvDistanceSquared(zF.Pnt(), zFoot);
                }
                // A guided result must lie within 10 tol and have moved in uv; staying on the
                // starting value counts as failure. Otherwise the search is repeated without a
                // starting value.
                if (bGuess && !(s < dNear && std::hypot(u - pPrev->u, v - pPrev->v) > z)) {
                    u = -1.0;
                    v = -1.0;
                    s = HUGE_VAL;
                    if (pFace->FindClosest(zF.Pnt(), u, v, zFoot, nullptr) == 0) {
                        s = EvDistanceSquared(zF.Pnt(), zFoot);
                    }
                }
                if (s == HUGE_VAL) {
                    // No projection at all: the use subdivides on its own.
                    DoNotSkipStitch();
                    return 0;
                }
                // A4: the side of the domain the use lies on.
                if (iSide == 3 || iSide == 13) u = uMin;
                // The side fixes one coordinate exactly, so projection noise cannot move the point
                // off the boundary. The squared distance s still belongs to the unsnapped foot.
                if (iSide == 4 || iSide == 14) u = uMax;
                if (iSide == 1 || iSide == 11) v = vMin;
                if (iSide == 2 || iSide == 12) v = vMax;
                // A5: a jump across the seam.
                const bool bJumpU = pFace->m_bClosedU != 0 && std::fabs(pPrev->u - u) >= dSeamU;
                const bool bJumpV = pFace->m_bClosedV != 0 && std::fabs(pPrev->v - v) >= dSeamV;
                if (bJumpU || bJumpV) {
                    // The candidate stays on the side the previous point came from: on a domain
                    // from 0 to 1, a step from 0.95 to 0.03 is replaced by 1.
                    const double cu = bJumpU ? (pPrev->u > u ? uMax : uMin) : u;
                    const double cv = bJumpV ? (pPrev->v > v ? vMax : vMin) : v;
                    EvPoint3 zC;
                    if (N_SUREVN(pzSurface, cu, cv, 1, 1, &zC) != 0) {
                        throw EvFailure();
                    }
                    const double c = EvDistanceSquared(zC, zF.Pnt());
                    if (c > dNear) {
                        // An inserted point that still jumps is dropped. The old point arrives
                        // with nPend at 0, so it is neither dropped here nor given another batch,
                        // which ends the process.
                        if (nPend > 0) {
                            it = vzList.erase(it);
                            continue;
                        }
                        if (nPend < 0 && nInserted < nLimit) {
                            const int32_t k = InsertCount(zF, 5, 6.0);
                            if (k > 0) {
                                it = Insert(it, k);
                                nPend = k + 1;
                                nInserted += k;
                                DoNotSkipStitch();
                                continue;
                            }
                        }
                    }
                    // Otherwise the seam point is taken when it is not worse by tol.
                    if (std::sqrt(c) < std::sqrt(s) + tol) {
                        u = cu;
                        v = cv;
                    }
                }
                // A6-A8.
                if (std::hypot(u - pPrev->u, v - pPrev->v) < z) {
                    it = vzList.erase(it);
                    DoNotSkipStitch();
                    continue;
                }
                // One point further than 25 tol from the surface gives up the whole reuse; precise
                // mode keeps such a point.
                if (!bPrecise && s > dFar) {
                    DoNotSkipStitch();
                    return 0;
                }
                zF.SetUv(pzSurface, u, v);
            }
            // B1: a uv segment that leaves the chord gets points between.
            if (!bFirst && nInserted < nLimit) {
                const double adA[2] = {pPrev->u, pPrev->v}, adB[2] = {zF.u, zF.v};
                // The mate's points may lie off this surface, so the larger of the two end gaps is
                // added to the chord height and not taken for curvature.
                const double dLimit = std::max(pPrev->dist, zF.dist) + pzCrit->dChordHeight;
                if (!st_IsUvLineApproximated(z, dLimit, pzSurface, adA, adB, pPrev->Pnt(), zF.Pnt())) {
                    const int32_t k = InsertCount(zF, 2, 3.0);
                    if (k > 0) {
                        it = Insert(it, k);
                        if (nPend >= 0) {
                            // The new points and the second visit to this point use up k + 1 more
                            // steps, so the countdown still reaches 0 at the same old point.
                            nPend += k + 1;
                        }
                        nInserted += k;
                        DoNotSkipStitch();
                        continue;
                    }
                }
            }
            // B2: points that crowd the end point.
            if (bLast) {
                // Index 0 is not tested, so the start point survives even when both ends have the
                // same uv.
                for (size_t p = vzUv.size(); p-- > 1;) {
                    if (p < vzUv.size() && std::hypot(vzUv[p][0] - zF.u, vzUv[p][1] - zF.v) <= z) {
                        vzUv.pop_back();
                        viIndex.pop_back();
                        DoNotSkipStitch();
                    }
                }
            }
            vzUv.push_back({zF.u, zF.v});
            viIndex.push_back(zF.index);
            // The pointer stays valid because list nodes do not move, and the walk erases nothing
            // before the current position.
            pPrev = &zF;
            if (!bLast) {
                bTouch = bTouch || (bPoleULow && std::fabs(zF.u - uMin) <= z) ||
                         (bPoleUHigh && std::fabs(zF.u - uMax) <= z) || (bPoleVLow && std::fabs(zF.v - vMin) <= z) ||
                         (bPoleVHigh && std::fabs(zF.v - vMax) <= z);
            }
            ++it;
        }
        // Points are handed over only after the whole walk, so each earlier return of 0 leaves the
        // temporary points as they were.
        for (size_t k = 0; k < vzUv.size(); ++k) {
            AddTempTessPoint(vzUv[k].data(), viIndex[k]);
        }
        return static_cast<int32_t>(vzUv.size());
    } catch (...) {
        PassOn("CQvUvEdge::TessellateUsingMateTessPoints", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
