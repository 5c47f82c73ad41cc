// Adaptive subdivision of a use's uv curve under the chord height, the
// angle and the maximum segment length.
#include "tessellator/meshing/qvuvedge.h"

#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"
#include "tessellator/meshing/qvuvpntlist.h"

#include "tessellator/evaluation/ev_construction.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_inversion.h"
#include "tessellator/evaluation/ev_storage.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <utility>

namespace QvTess {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr int32_t kMaxPasses = 500000;

void SurfaceRange(const EvSurface* pzSurface, double adRange[4])
{
    U_SURRNG(pzSurface, adRange);
}

// Distance of P from the segment A-B, -1 when the foot lies outside; the
// evaluation routines' distance tolerance is d for the call.
EvStatus SegmentDistance(double d, const EvPoint3& zP, const EvPoint3& zA, const EvPoint3& zB, double* pdDist)
{
    EvSettings& zSet = EvGetSettings();
    const double dKeep = zSet.dDistTol;
    zSet.dDistTol = d;
    const EvStatus iRc = G_DISQAB(&zP, &zA, &zB, pdDist);
    zSet.dDistTol = dKeep;
    return iRc;
}

}  // namespace

bool st_IsUvLineApproximated(double dTol, double dLimit, const EvSurface* pzSurface, const double adA[2],
                             const double adB[2], const EvPoint3* pzA, const EvPoint3* pzB)
{
    try {
        static const double adFrac[3] = {1.0 / 6.0, 0.5, 5.0 / 6.0};
        const double adStart[3] = {pzA->x, pzA->y, pzA->z};
        const double adEnd[3] = {pzB->x, pzB->y, pzB->z};
        for (double f : adFrac) {
            EvPoint3 zP;
            if (N_SUREVN(pzSurface, (1.0 - f) * adA[0] + f * adB[0], (1.0 - f) * adA[1] + f * adB[1], 1, 1, &zP) !=
                0) {
                continue;
            }
            const double adP[3] = {zP.x, zP.y, zP.z};
            double dDist = 0.0;
            if (hxVecPointToLineSegment(dTol, adP, adStart, adEnd, nullptr, &dDist, nullptr) != 0) {
                dDist = 0.0;
            }
            if (dDist > dLimit) {
                return false;
            }
        }
        return true;
    } catch (...) {
        PassOn("st_IsUvLineApproximated", __FILE__, __LINE__);
    }
}

bool st_IsUvLineApproximated(double dTol, double dLimit, const EvSurface* pzSurface, const double adA[2],
                             const double adB[2], const EvPoint3& zA, const EvPoint3& zB)
{
    return st_IsUvLineApproximated(dTol, dLimit, pzSurface, adA, adB, &zA, &zB);
}

namespace {

// The uv curve and the surface at t: from the cache when t is one of its
// ends, else evaluated and kept as the next end.
void st_EndPoint(const EvCurve* pzCurve, const EvSurface* pzSurface, double t, UvEndCache* pzCache, double adUv[2],
                 EvPoint3* pzPnt)
{
    if (pzCache != nullptr) {
        for (int k = 0; k < pzCache->nFilled; ++k) {
            if (pzCache->adT[k] == t) {
                adUv[0] = pzCache->aadUv[k][0];
                adUv[1] = pzCache->aadUv[k][1];
                *pzPnt = pzCache->azPnt[k];
                return;
            }
        }
    }
    CQvUvEdge::EvalTLoc(pzCurve, pzSurface, t, adUv, pzPnt);
    if (pzCache != nullptr) {
        const int k = pzCache->iNext;
        pzCache->adT[k] = t;
        pzCache->aadUv[k][0] = adUv[0];
        pzCache->aadUv[k][1] = adUv[1];
        pzCache->azPnt[k] = *pzPnt;
        pzCache->iNext = 1 - k;
        pzCache->nFilled = std::max(pzCache->nFilled, k + 1);
    }
}

void st_FitBezier(const EvCurve* pzCurve, const EvSurface* pzSurface, double t0, double t1, double adSegEnds[4],
                  EvPoint3 azBezier[4], UvEndCache* pzCache)
{
    EvPoint3 azQ[4];
    for (int i = 0; i < 4; ++i) {
        const double t = (i == 0) ? t0 : (i == 3) ? t1 : t0 + (t1 - t0) * i / 3.0;
        if (pzSurface != nullptr) {
            double adUv[2];
            if (i == 0 || i == 3)
                st_EndPoint(pzCurve, pzSurface, t, pzCache, adUv, &azQ[i]);
            else
                CQvUvEdge::EvalTLoc(pzCurve, pzSurface, t, adUv, &azQ[i]);
            if (i == 0) {
                adSegEnds[0] = adUv[0];
                adSegEnds[1] = adUv[1];
            } else if (i == 3) {
                adSegEnds[2] = adUv[0];
                adSegEnds[3] = adUv[1];
            }
        } else if (N_CUREVN(pzCurve, t, 1, &azQ[i]) != 0) {
            throw EvFailure();
        }
    }
    azBezier[0] = azQ[0];
    azBezier[3] = azQ[3];
    EvWeightedPoint azCtl[4];
    if (N_FITCB4(azQ, azCtl) == 0) {
        azBezier[1] = {azCtl[1].x, azCtl[1].y, azCtl[1].z};
        azBezier[2] = {azCtl[2].x, azCtl[2].y, azCtl[2].z};
    } else {
        const EvPoint3 zChord = EvSub(azQ[3], azQ[0]);
        azBezier[1] = EvAddScaled(azQ[0], 1.0 / 3.0, zChord);
        azBezier[2] = EvAddScaled(azQ[0], 2.0 / 3.0, zChord);
    }
}

// The fit as the uv edge reports it.
void st_GuardedFitBezier(const EvCurve* pzCurve, const EvSurface* pzSurface, double t0, double t1,
                         double adSegEnds[4], EvPoint3 azBezier[4], UvEndCache* pzCache)
{
    try {
        st_FitBezier(pzCurve, pzSurface, t0, t1, adSegEnds, azBezier, pzCache);
    } catch (...) {
        PassOn("CQvUvEdge::FitBezier", __FILE__, __LINE__);
    }
}

}  // namespace

void CQvUvEdge::FitBezier(const EvCurve* pzCurve, const EvSurface* pzSurface, double t0, double t1,
                          double adSegEnds[4], EvPoint3 azBezier[4])
{
    st_GuardedFitBezier(pzCurve, pzSurface, t0, t1, adSegEnds, azBezier, nullptr);
}

namespace {

// Cosine between an end tangent e and the chord (|chord|² = L); 1 when the
// tangent has no length or the quotient would overflow.
double EndCosine(const EvPoint3& zE, const EvPoint3& zChord, double L, double d)
{
    const double E = EvDot(zE, zE);
    if (!(E > d)) {
        return 1.0;
    }
    const double dDen = std::sqrt(E * L);
    const double dNum = EvDot(zE, zChord);
    if (EvOverflowCheck(dNum, dDen, 4) != 0) {
        return 1.0;
    }
    return std::min(1.0, std::max(-1.0, dNum / dDen));
}

}  // namespace

double st_AdjustForAngle(double d, const EvCurve* pzCurve, const EvSurface* pzSurface, double dCosLimit,
                         double dMinStep, double t0, double* pdT1, double* pdStep, EvPoint3 azBezier[4],
                         double adSegEnds[4], EvPoint3 azEnds[2], UvEndCache* pzCache)
{
    double dCos = 0.0;
    while (dCosLimit > dCos && *pdStep > dMinStep) {
        const EvPoint3 zChord = EvSub(azBezier[3], azBezier[0]);
        const double L = EvDot(zChord, zChord);
        if (L <= d) {
            return 1.0;
        }
        const double dCos1 = EndCosine(EvSub(azBezier[1], azBezier[0]), zChord, L, d);
        dCos = dCos1;
        if (dCos1 >= dCosLimit) {
            dCos = std::min(dCos1, EndCosine(EvSub(azBezier[3], azBezier[2]), zChord, L, d));
        }
        if (dCosLimit > dCos) {
            *pdStep = 0.75 * *pdStep;
            *pdT1 = t0 + *pdStep;
            st_GuardedFitBezier(pzCurve, pzSurface, t0, *pdT1, adSegEnds, azBezier, pzCache);
            azEnds[0] = azBezier[0];
            azEnds[1] = azBezier[3];
        }
    }
    return (*pdStep <= dMinStep) ? 1.0 : dCos;
}

double CQvUvEdge::AdjustForAngle(const EvCurve* pzCurve, const EvSurface* pzSurface, double dCosLimit,
                                 double dMinStep, double t0, double* pdT1, double* pdStep, EvPoint3 azBezier[4],
                                 double adSegEnds[4], EvPoint3 azEnds[2])
{
    try {
        return st_AdjustForAngle(Body().m_dTolZero, pzCurve, pzSurface, dCosLimit, dMinStep, t0, pdT1, pdStep,
                                 azBezier, adSegEnds, azEnds);
    } catch (...) {
        PassOn("CQvUvEdge::AdjustForAngle", __FILE__, __LINE__);
    }
}

double st_GetMaxChord(const UvMarchContext& zCtx, const EvCurve* pzCurve, double t0, double t1, double h,
                      double adSegEnds[4], EvPoint3 azEnds[2], EvPoint3 azBezier[4])
{
    const double d = zCtx.dTolZero;
    st_GuardedFitBezier(pzCurve, zCtx.pzSurface, t0, t1, adSegEnds, azBezier, zCtx.pzCache);
    azEnds[0] = azBezier[0];
    azEnds[1] = azBezier[3];
    double m = -1.0;
    for (int i = 1; i <= 2; ++i) {
        double dDist = 0.0;
        if (SegmentDistance(d, azBezier[i], azBezier[0], azBezier[3], &dDist) != 0) {
            throw QV_ERR_SEGMENT_DISTANCE;
        }
        m = std::max(m, dDist);
    }
    if (m < 0.0 || m > h) {
        return m;
    }
    int32_t k = 3;
    if (zCtx.nEdgeCpt > 0) {
        const double* U = pzCurve->pzKnot->adKnot;
        const double dRange = U[pzCurve->pzKnot->m] - U[0];
        if (dRange < d) {
            return m;
        }
        const double dK = (t1 - t0) * zCtx.nEdgeCpt / dRange;
        k = (dK < 3.0) ? 3 : (dK > 1e6 ? 1000000 : static_cast<int32_t>(dK));
    }
    for (int32_t j = 0; j < k; ++j) {
        double adUv[2];
        EvPoint3 zP;
        CQvUvEdge::EvalTLoc(pzCurve, zCtx.pzSurface, t0 + (t1 - t0) * (j + 1) / (k + 1), adUv, &zP);
        double dDist = 0.0;
        if (SegmentDistance(d, zP, azBezier[0], azBezier[3], &dDist) != 0) {
            continue;
        }
        if (dDist > h || dDist < 0.0) {
            m = dDist;
            break;
        }
    }
    if (m >= 0.0 && m <= h &&
        !st_IsUvLineApproximated(d, h, zCtx.pzSurface, &adSegEnds[0], &adSegEnds[2], azBezier[0], azBezier[3])) {
        m = 2.0 * h;
    }
    return m;
}

UvMarchContext CQvUvEdge::MarchContext() const
{
    const CQvFace* pzFace = GetFace();
    if (pzFace == nullptr) {
        throw QV_ERR_INTERNAL;
    }
    return {&pzFace->m_surface, Body().m_dTolZero, (m_pEdge != nullptr) ? m_pEdge->m_nNumCpt : 0};
}

double CQvUvEdge::GetMaxChord(const EvCurve* pzCurve, double t0, double t1, double dChord, double adSegEnds[4],
                              EvPoint3 azEnds[2], EvPoint3 azBezier[4])
{
    try {
        return st_GetMaxChord(MarchContext(), pzCurve, t0, t1, dChord, adSegEnds, azEnds, azBezier);
    } catch (...) {
        PassOn("CQvUvEdge::GetMaxChord", __FILE__, __LINE__);
    }
}

int32_t st_MarchUvCurve(const UvMarchContext& zOuter, const EvCurve* pzCurve, bool bClosed, const QvTessCrit& zCrit,
                        std::vector<double>& vdUv, std::vector<EvPoint3>& vzPnt)
{
    UvEndCache zCache;
    UvMarchContext zCtx = zOuter;
    zCtx.pzCache = &zCache;
    const double dChord = zCrit.dChordHeight;
    const double dCosA = std::cos(zCrit.dAngle * kDegToRad);
    const double dCos08 = std::cos(0.8 * zCrit.dAngle * kDegToRad);
    const double* U = pzCurve->pzKnot->adKnot;
    const double tFirst = U[0];
    const double tLast = U[pzCurve->pzKnot->m];
    const double dMaxLen = zCrit.dMaxLength;

    // A degenerate straight use gives nothing.
    if (pzCurve->p == 1 && !(dMaxLen > 0.0)) {
        EvPoint3 zA, zB;
        if (N_CUREVN(pzCurve, tFirst, 1, &zA) != 0 || N_CUREVN(pzCurve, tLast, 1, &zB) != 0) {
            throw EvFailure();
        }
        double adRange[4];
        SurfaceRange(zCtx.pzSurface, adRange);
        const double dLimit = 1e-7 * std::min(adRange[1] - adRange[0], adRange[3] - adRange[2]);
        if (std::hypot(zB.x - zA.x, zB.y - zA.y) <= dLimit) {
            return 0;
        }
    }

    double t = tFirst;
    const double dSpan = tLast - tFirst;
    double h = 1e-7 * dSpan;
    double dMinKnotSpan = 0.0, dMaxKnotSpan = 0.0;
    N_KNTSPR(pzCurve->pzKnot, pzCurve->p, &dMinKnotSpan, &dMaxKnotSpan);
    if (dMinKnotSpan > 0.0 && h > dMinKnotSpan) {
        h = dMinKnotSpan / 10.0;
    }
    const double b = dChord / 2.0;
    double f = bClosed ? dSpan / 3.0 : dSpan;
    const double l = bClosed ? dSpan / 3.0 : DBL_MAX;

    // The 3D points live in the uses' shared scratch array while the march
    // runs: room for capacity + 2, grown by 100.
    EvPoint3* pzScratch = CQvUvEdge::GetScratchPoints();
    int32_t nCapacity = CQvUvEdge::GetScratchCapacity();
    if (nCapacity < 1 || pzScratch == nullptr) {
        nCapacity = 100;
        pzScratch = CQvUvEdge::GrowScratchPoints(nCapacity, 0);
    }
    int32_t nCount = 0;
    double dPrev = 0.0;
    int32_t nGrow = 0;
    bool bDone = false;
    for (int32_t iPass = 0; !bDone; ++iPass) {
        if (iPass > kMaxPasses) {
            throw QV_ERR_INTERNAL;
        }
        double o = t + f;
        if (o + h > tLast) {
            o = tLast;
            f = tLast - t;
        }
        double adSeg[4];
        EvPoint3 azBez[4];
        EvPoint3 azEnds[2];
        double m = st_GetMaxChord(zCtx, pzCurve, t, o, dChord, adSeg, azEnds, azBez);
        bool bTake = false;
        // A pass that halves or grows the step goes straight to the next
        // one and leaves the deviation of the last taken segment standing;
        // so a minimum step that stays too deviant is taken after a few
        // turns of growing and halving.
        bool bNextPass = true;
        if (dMaxLen > 0.0 && EvDistance(azEnds[0], azEnds[1]) > dMaxLen) {
            f /= 2.0;
        } else if (m < 0.0) {
            f /= 2.0;
        } else if (m > dChord && f > h) {
            f /= 2.0;
        } else if (m < b || f <= h) {
            const double fBefore = f;
            const double dCos =
                st_AdjustForAngle(zCtx.dTolZero, pzCurve, zCtx.pzSurface, dCosA, h, t, &o, &f, azBez, adSeg, azEnds,
                                  zCtx.pzCache);
            if (f < fBefore || (nGrow > 2 && dPrev <= dChord) || (dCosA <= dCos && dCos <= dCos08)) {
                bTake = true;
            } else if (o == tLast || o + f + h >= tLast || 1.5 * f >= l) {
                bTake = true;
            } else {
                ++nGrow;
                f *= 1.5;
            }
        } else if (b <= m && m <= dChord) {
            st_AdjustForAngle(zCtx.dTolZero, pzCurve, zCtx.pzSurface, dCosA, h, t, &o, &f, azBez, adSeg, azEnds,
                                  zCtx.pzCache);
            bTake = true;
        } else {
            bNextPass = false;  // a deviation that compares with nothing
        }
        if (bTake) {
            bNextPass = false;
            if (nCount > nCapacity) {
                pzScratch = CQvUvEdge::GrowScratchPoints(nCapacity + 100, nCapacity + 2);
                nCapacity += 100;
            }
            pzScratch[nCount] = azEnds[0];
            pzScratch[nCount + 1] = azEnds[1];
            if (o == tLast) {
                nCount += 2;
                vdUv.insert(vdUv.end(), {adSeg[0], adSeg[1], adSeg[2], adSeg[3]});
                bDone = true;
            } else {
                nCount += 1;
                vdUv.insert(vdUv.end(), {adSeg[0], adSeg[1]});
                t = o;
                nGrow = 0;
                m = 0.0;
            }
        }
        if (!bNextPass) {
            dPrev = m;
        }
    }
    vzPnt.insert(vzPnt.end(), pzScratch, pzScratch + nCount);
    return nCount;
}

// In a loop of four uses the opposite sides are marched in one direction,
// so that their points face each other across the face.
void CQvUvEdge::Subdivide(EvCurve* pzCurve, bool bClosed, const QvTessCrit* pzCrit, int32_t* pnPnt,
                          EvPoint3** ppzPnt, UvPntList* pzResult, EvBlockPool* pzPool)
{
    try {
        *pnPnt = 0;
        *ppzPnt = nullptr;
        const UvMarchContext zCtx = MarchContext();
        bool bReversed = false;
        if (m_pLoop != nullptr && m_pLoop->m_uvEdges.size() == 4) {
            const auto itFirst = m_pLoop->m_uvEdges.begin();
            const auto itSecond = std::next(itFirst);
            if (&*itFirst == this || &*itSecond == this) {
                CQvUvEdge& zOpposite = *std::next(itFirst, (&*itFirst == this) ? 2 : 3);
                if (zOpposite.GetDirectionFlag() != GetDirectionFlag()) {
                    if (N_CURREV(pzCurve, pzCurve, pzPool) != 0) {
                        throw EvFailure();
                    }
                    bReversed = true;
                }
            }
        }
        std::vector<double> vdUv;
        std::vector<EvPoint3> vzPnt;
        int32_t nCount = 0;
        try {
            nCount = st_MarchUvCurve(zCtx, pzCurve, bClosed, *pzCrit, vdUv, vzPnt);
        } catch (...) {
            if (bReversed) {
                N_CURREV(pzCurve, pzCurve, pzPool);
            }
            throw;
        }
        if (bReversed) {
            // The caller's curve runs as it came in again.
            if (N_CURREV(pzCurve, pzCurve, pzPool) != 0) {
                throw EvFailure();
            }
            std::reverse(vzPnt.begin(), vzPnt.end());
            for (int32_t i = 0, j = nCount - 1; i < j; ++i, --j) {
                std::swap(vdUv[2 * i], vdUv[2 * j]);
                std::swap(vdUv[2 * i + 1], vdUv[2 * j + 1]);
            }
        }
        if (nCount > 1 && m_bProjectEnds != 0 && m_pEdge != nullptr) {
            EvPoint3 zStart, zEnd;
            m_pEdge->GetStartEndXyz(&zStart, &zEnd);
            const EvPoint3 zVertex = (GetDirectionFlag() == 1) ? zStart : zEnd;
            double u = 0.0, v = 0.0;
            EvPoint3 zFoot;
            if (N_GPRSIN(zCtx.pzSurface, &zVertex, vdUv[0], vdUv[1], 1e-7, 1e-9, &u, &v, &zFoot) == 0) {
                vdUv[0] = u;
                vdUv[1] = v;
                vzPnt[0] = zVertex;
            }
        }
        if (nCount == 0) {
            return;
        }
        std::vector<UvPair> vzUv(static_cast<size_t>(nCount));
        for (int32_t i = 0; i < nCount; ++i) {
            vzUv[static_cast<size_t>(i)] = {vdUv[2 * i], vdUv[2 * i + 1]};
        }
        EvPoint3* pzOut = S_GETP1D(nCount - 1, pzPool);
        if (pzOut == nullptr) {
            throw QV_ERR_MEMORY;
        }
        std::copy(vzPnt.begin(), vzPnt.end(), pzOut);
        pzResult->Add(nCount, vzUv.data(), nullptr);
        *pnPnt = nCount;
        *ppzPnt = pzOut;
    } catch (...) {
        PassOn("CQvUvEdge::Subdivide", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
