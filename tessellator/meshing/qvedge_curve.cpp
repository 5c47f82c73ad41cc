/*
 * Turns one curve into a polyline of points with matching parameters. Tessellate picks one of
 * three ways: the knots for degree 1 or type 1, equal arc length for type 3, and a march with a
 * changing step for the rest. The march judges each span with GetMaxChord, which measures a cubic
 * fit and then the curve itself at its Greville abscissae. It collects points and parameters in
 * scratch arrays kept between calls and hands out copies. The caller owns the arrays it receives
 * and frees them with delete[].
 */
#include "tessellator/meshing/qvedge.h"

#include "tessellator/evaluation/ev_construction.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvuvedge.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace QvTess {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The adaptive march gives up after this many iterations.
constexpr int32_t kMaxIterations = 500000;
// Scratch arrays start with this capacity and grow by it.
constexpr int32_t kScratchStep = 100;
// Counts and capacities stay well inside int32 (room for two more entries).
constexpr int32_t kMaxCount = std::numeric_limits<int32_t>::max() - 2 * kScratchStep - 2;

// The parameter scratch array of the adaptive march: this thread's, reused
// by every call and grown in steps of 100.
struct ParamScratch {
    // The struct has no destructor, so a thread's array lives until ReleaseParamScratch runs on
    // that same thread. The allocation holds nCapacity + 2 entries.
    double* pdParam = nullptr;
    int32_t nCapacity = 0;
};

ParamScratch& Scratch()
{
    thread_local ParamScratch zScratch;
    return zScratch;
}

// Both scratch arrays hold at least nCount + 2 entries afterwards: the
// parameters here, the points in the uv edges' shared array.
void st_EnsureScratch(int32_t nCount)
{
    ParamScratch& z = Scratch();
    if (z.pdParam == nullptr) {
        z.pdParam = new double[kScratchStep + 2];
        z.nCapacity = kScratchStep;
    }
    if (CQvUvEdge::GetScratchPoints() == nullptr || CQvUvEdge::GetScratchCapacity() < 1) {
        CQvUvEdge::GrowScratchPoints(kScratchStep, 0);
    }
    if (nCount > kMaxCount) {
        throw QV_ERR_MEMORY;
    }
    // The march adds one point between calls, so nCount + 2 is at most nCapacity + 1 here and the
    // copy stays inside the old allocation. From a capacity of 100 the first growth comes at
    // nCount = 99 and gives 200. Raising the count in larger jumps would break this.
    if (nCount + 2 > z.nCapacity) {
        const int32_t nNew = z.nCapacity + kScratchStep;
        double* pdNew = new double[static_cast<size_t>(nNew) + 2];
        std::memcpy(pdNew, z.pdParam, sizeof(double) * static_cast<size_t>(nCount + 2));
        delete[] z.pdParam;
        z.pdParam = pdNew;
        z.nCapacity = nNew;
    }
    const int32_t nPointCap = CQvUvEdge::GetScratchCapacity();
    if (nCount + 2 > nPointCap) {
        CQvUvEdge::GrowScratchPoints(std::max(nPointCap + kScratchStep, nCount + 2), nCount + 2);
    }
}

EvPoint3 st_Eval(const EvCurve* pzCurve, double t)
{
    EvPoint3 zPoint = kEvZeroVector;
    if (N_CUREVN(pzCurve, t, 1, &zPoint) != 0) {
        throw QV_ERR_EVALUATION;
    }
    return zPoint;
}

// Hands a working array out, or copies it into a new one of nCount entries.
template <class T>
void st_HandOut(std::unique_ptr<T[]>& pWork, const T* pSource, int32_t nCount, T** ppOut)
{
    if (ppOut == nullptr) {
        return;
    }
    // The working array itself changes hands when it is the source, which saves a copy. Any other
    // source, such as a scratch array, is copied and stays with its owner.
    if (pSource == pWork.get() && pSource != nullptr) {
        *ppOut = pWork.release();
        return;
    }
    std::unique_ptr<T[]> pNew(new T[static_cast<size_t>(std::max(nCount, 1))]);
    std::copy(pSource, pSource + nCount, pNew.get());
    *ppOut = pNew.release();
}

// A polyline through the distinct knots, segments longer than the length
// limit cut into equal parts.
void st_Polyline(const EvCurve* pzCurve, const QvTessCrit* pzCrit, double dTolZero, int32_t* pnCount,
                 EvPoint3** ppzPoints, double** ppdParams)
{
    const int32_t m = pzCurve->pzKnot->m;
    const double* U = pzCurve->pzKnot->adKnot;
    const double dMaxLength = pzCrit->dMaxLength;
    std::unique_ptr<int32_t[]> aiExtra(new int32_t[static_cast<size_t>(m) + 1]());
    std::unique_ptr<EvPoint3[]> azP(new EvPoint3[static_cast<size_t>(m) + 1]);
    std::unique_ptr<double[]> adK(new double[static_cast<size_t>(m) + 1]);
    int32_t i = 0;
    int32_t nExtra = 0;
    bool bKept = false;
    double dLast = 0.0;
    // The knots 0, 0, 1, 2, 2 give 0, 1 and 2. A knot closer than the tolerance to the last kept
    // one is dropped, and so is one that close to the end knot, which leaves the end knot itself
    // to be kept with its exact value.
    for (int32_t j = 0; j <= m; ++j) {
        if (bKept && U[j] - dLast < dTolZero) {
            continue;
        }
        if (j < m && U[m] - U[j] < dTolZero) {
            continue;
        }
        adK[i] = U[j];
        azP[i] = st_Eval(pzCurve, U[j]);
        // A length of 10 under a limit of 3 gives trunc(3.33) = 3 cuts, so four parts of 2.5. An
        // exact multiple is cut as well: 9 under 3 gives four parts of 2.25. A limit of zero or
        // less turns cutting off.
        if (i > 0 && dMaxLength > 0.0) {
            // In double: a huge length over a tiny limit must not wrap.
            const double dExtra = std::trunc(EvDistance(azP[i - 1], azP[i]) / dMaxLength);
            // The negated comparison also refuses a NaN. The bound reserves m + 1 entries for the
            // knots, so i + nExtra stays within kMaxCount.
            if (!(dExtra <= static_cast<double>(kMaxCount - nExtra - m - 1))) {
                throw QV_ERR_MEMORY;
            }
            aiExtra[i - 1] = static_cast<int32_t>(dExtra);
            nExtra += aiExtra[i - 1];
        }
        dLast = U[j];
        bKept = true;
        ++i;
    }
    const int32_t nCount = i + nExtra;
    if (nExtra == 0) {
        st_HandOut(azP, azP.get(), nCount, ppzPoints);
        st_HandOut(adK, adK.get(), nCount, ppdParams);
        *pnCount = nCount;
        return;
    }
    if (ppzPoints != nullptr) {
        std::unique_ptr<EvPoint3[]> azOut(new EvPoint3[static_cast<size_t>(nCount)]);
        int32_t k = 0;
        azOut[k++] = azP[0];
        // Cut points are taken on the chord between two knot points and not evaluated on the
        // curve. Three cuts lie at the fractions 1/4, 2/4 and 3/4, and the parameters below use
        // the same ones.
        for (int32_t s = 0; s + 1 < i; ++s) {
            const EvPoint3 d = EvSub(azP[s + 1], azP[s]);
            for (int32_t l = 0; l < aiExtra[s]; ++l) {
                azOut[k++] = EvAddScaled(azP[s], static_cast<double>(l + 1) / (aiExtra[s] + 1), d);
            }
            azOut[k++] = azP[s + 1];
        }
        *ppzPoints = azOut.release();
    }
    if (ppdParams != nullptr) {
        std::unique_ptr<double[]> adOut(new double[static_cast<size_t>(nCount)]);
        int32_t k = 0;
        adOut[k++] = adK[0];
        for (int32_t s = 0; s + 1 < i; ++s) {
            for (int32_t l = 0; l < aiExtra[s]; ++l) {
                adOut[k++] = adK[s] + (adK[s + 1] - adK[s]) * (static_cast<double>(l + 1) / (aiExtra[s] + 1));
            }
            adOut[k++] = adK[s + 1];
        }
        *ppdParams = adOut.release();
    }
    *pnCount = nCount;
}

// Points at equal arc length, as many as the arc's radius and sweep need.
void st_Arc(const EvCurve* pzCurve, const QvTessOption* pzOption, const QvTessCrit* pzCrit, int32_t* pnCount,
            EvPoint3** ppzPoints, double** ppdParams)
{
    CQvBody& zBody = Body();
    double dRadius = 0.0;
    double dSweep = 0.0;
    zBody.GetArcInfo(pzCurve, nullptr, dRadius, dSweep);
    const int32_t nCount = zBody.GetPntCntOnArc(pzOption, pzCrit, dSweep, dRadius);
    const double u0 = pzCurve->pzKnot->adKnot[0];
    const double u1 = pzCurve->pzKnot->adKnot[pzCurve->pzKnot->m];
    if (nCount > 2) {
        std::unique_ptr<EvPoint3[]> azP(ppzPoints != nullptr ? new EvPoint3[static_cast<size_t>(nCount)] : nullptr);
        std::unique_ptr<double[]> adT(ppdParams != nullptr ? new double[static_cast<size_t>(nCount)] : nullptr);
        // nCount points bound nCount - 1 parts. An output not asked for goes in as a null pointer.
        if (N_CURESP(pzCurve, u0, u1, nCount - 1, 0.01, adT.get(), azP.get()) != 0) {
            throw QV_ERR_EVALUATION;
        }
        st_HandOut(azP, azP.get(), nCount, ppzPoints);
        st_HandOut(adT, adT.get(), nCount, ppdParams);
        *pnCount = nCount;
        return;
    }
    // With two points or fewer the arc is reduced to its ends. The arrays on the stack are copied,
    // since the empty owners below do not match them.
    const EvPoint3 azEnds[2] = {st_Eval(pzCurve, u0), st_Eval(pzCurve, u1)};
    const double adEnds[2] = {u0, u1};
    std::unique_ptr<EvPoint3[]> azNone;
    std::unique_ptr<double[]> adNone;
    st_HandOut(azNone, azEnds, 2, ppzPoints);
    st_HandOut(adNone, adEnds, 2, ppdParams);
    *pnCount = 2;
}

// The smallest step of the march: a ten-millionth of the range, or the
// shortest span between distinct knots when that is shorter.
double st_MinStep(const EvCurve* pzCurve, EvBlockPool* pzPool)
{
    const EvKnotVector* pzKnot = pzCurve->pzKnot;
    // A range of 3 gives 3e-7. Taking the shortest knot span into account lets the march still
    // resolve a span between two close knots.
    double dStep = 1e-7 * (pzKnot->adKnot[pzKnot->m] - pzKnot->adKnot[0]);
    double* adDistinct = nullptr;
    int32_t* aiMult = nullptr;
    int32_t k = 0;
    if (N_KNTDKM(pzKnot, &adDistinct, &aiMult, &k, pzPool) != 0) {
        throw EvGetError() == EV_ERR_MEMORY ? QV_ERR_MEMORY : QV_ERR_EVALUATION;
    }
    for (int32_t j = 1; j <= k; ++j) {
        dStep = std::min(dStep, adDistinct[j] - adDistinct[j - 1]);
    }
    S_FREI1D(aiMult, pzPool);
    S_FRER1D(adDistinct, pzPool);
    return dStep;
}

// March along the parameter: a span grows while it is flat and its end
// tangents are well inside the angle, shrinks while it is not.
void st_Adaptive(const EvCurve* pzCurve, const QvTessCrit* pzCrit, double dTolZero, int32_t* pnCount,
                 EvPoint3** ppzPoints, double** ppdParams, EvBlockPool* pzPool)
{
    const double h = pzCrit->dChordHeight;
    const double dHalf = h / 2.0;
    // Cosines fall as angles grow, so dCosL is the larger of the two. With a limit of 15 degrees
    // the band between them runs from 12 to 15 degrees, and a span landing there is near enough to
    // the limit to be taken as it is.
    const double dCosA = std::cos(pzCrit->dAngle * kPi / 180.0);
    const double dCosL = std::cos(0.8 * pzCrit->dAngle * kPi / 180.0);
    const double L = pzCrit->dMaxLength;
    const double z = dTolZero;
    const double u0 = pzCurve->pzKnot->adKnot[0];
    const double u1 = pzCurve->pzKnot->adKnot[pzCurve->pzKnot->m];
    const double dMinStep = st_MinStep(pzCurve, pzPool);
    const bool bClosed = N_CURCLS(pzCurve) == 1;
    // A closed curve ends where it begins, so a chord over the full range would have no length.
    // The step is therefore held to a third of the range.
    double dStep = bClosed ? (u1 - u0) / 3.0 : u1 - u0;
    const double dMaxStep = bClosed ? (u1 - u0) / 3.0 : std::numeric_limits<double>::max();

    double t = u0;
    int32_t nCount = 0;
    int32_t nGrowth = 0;
    double dChordPrev = 0.0;
    st_EnsureScratch(nCount);
    for (int32_t iIter = 0;; ++iIter) {
        if (iIter >= kMaxIterations) {
            throw QV_ERR_INTERNAL;
        }
        // GetMaxChord writes both ends of the span into slots nCount and nCount + 1, so room for
        // two is made before it runs. The point array is fetched again each time because growing
        // may replace it.
        st_EnsureScratch(nCount);
        EvPoint3* azPoints = CQvUvEdge::GetScratchPoints();
        double e = t + dStep;
        // An end that would leave less than dMinStep is moved onto u1, so no sliver remains behind
        // it.
        if (e + dMinStep > u1) {
            e = u1;
            dStep = u1 - t;
        }
        EvPoint3 azBezier[4];
        double dChord = CQvEdge::GetMaxChord(pzCurve, t, e, h, azPoints + nCount, azBezier);
        enum { NEXT, ACCEPT, STORE, FINISH } eWhat = NEXT;
        // A span over the length limit is halved whatever its height, and so is one whose height
        // is negative, meaning not measured. These two halvings do not look at dMinStep;
        // kMaxIterations bounds them.
        if (L > 0.0 && EvDistance(azBezier[3], azBezier[0]) > L) {
            dStep /= 2.0;
        } else if (dChord < 0.0) {
            dStep /= 2.0;
        } else if (dChord > h && dStep > dMinStep) {
            dStep /= 2.0;
        } else if (dChord < dHalf || dStep <= dMinStep) {
            // AdjustForAngle can change e and dStep, so the old step is kept to notice a shortened
            // span. Such a span is taken at once, as growing it would widen the angle again.
            const double dOldStep = dStep;
            double adSegEnds[4];
            const double dCos = CQvUvEdge::AdjustForAngle(pzCurve, nullptr, dCosA, dMinStep, t, &e, &dStep, azBezier,
                                                          adSegEnds, azPoints + nCount);
            if (dStep < dOldStep) {
                eWhat = ACCEPT;
            } else if (nGrowth > 2 && dChordPrev <= h) {
                // Growing by 1.5 and halving can alternate around the limit. After three growths
                // the span is taken as soon as the trial before it was within h.
                eWhat = ACCEPT;
            } else if (dCosL >= dCos && dCos >= dCosA) {
                eWhat = ACCEPT;
            } else if (e > u1 - z) {
                eWhat = FINISH;
            } else if (e + dStep + dMinStep >= u1 || 1.5 * dStep >= dMaxStep) {
                // Another step of this size would reach the end, or a grown step would reach the
                // limit for closed curves, so the span is stored without growing.
                eWhat = STORE;
            } else {
                ++nGrowth;
                dStep *= 1.5;
            }
        } else if (dHalf <= dChord && dChord <= h) {
            double adSegEnds[4];
            CQvUvEdge::AdjustForAngle(pzCurve, nullptr, dCosA, dMinStep, t, &e, &dStep, azBezier, adSegEnds,
                                      azPoints + nCount);
            eWhat = ACCEPT;
        }
        if (eWhat == ACCEPT) {
            eWhat = e > u1 - z ? FINISH : STORE;
        }
        if (eWhat == STORE) {
            // The start point is in the scratch array already. The next span writes its own start
            // over this span's end in the following slot.
            Scratch().pdParam[nCount] = t;
            ++nCount;
            t = e;
            nGrowth = 0;
            dChord = 0.0;
        } else if (eWhat == FINISH) {
            // The last span keeps both its ends, and the end parameter is u1 itself rather than a
            // sum of steps.
            Scratch().pdParam[nCount] = t;
            Scratch().pdParam[nCount + 1] = u1;
            nCount += 2;
            break;
        }
        dChordPrev = dChord;
    }
    // Empty owners make st_HandOut copy, so the scratch arrays stay for the next call.
    std::unique_ptr<EvPoint3[]> azNone;
    std::unique_ptr<double[]> adNone;
    st_HandOut(azNone, CQvUvEdge::GetScratchPoints(), nCount, ppzPoints);
    st_HandOut(adNone, static_cast<const double*>(Scratch().pdParam), nCount, ppdParams);
    *pnCount = nCount;
}

}  // namespace

void CQvEdge::ReleaseParamScratch() noexcept
{
    // Frees the calling thread's array. The null pointer makes the next st_EnsureScratch allocate
    // afresh.
    ParamScratch& z = Scratch();
    delete[] z.pdParam;
    z.pdParam = nullptr;
    z.nCapacity = 0;
}

int32_t CQvEdge::Tessellate(const EvCurve* pzCurve, int32_t nCurveType, const QvTessOption* pzOption,
                            const QvTessCrit* pzCrit, int32_t* pnCount, EvPoint3** ppzPoints, double** ppdParams,
                            EvBlockPool* pzPool)
{
    // The count is zeroed before anything can fail, so a caller that catches an error finds 0 and
    // not a stale count.
    try {
        *pnCount = 0;
        if (pzCurve == nullptr || pzCurve->pzKnot == nullptr || pzCurve->pzPolygon == nullptr || pzCrit == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        const double dTolZero = Body().m_dTolZero;
        // Degree 1 wins over the given type: such a curve goes through its knots even when marked
        // as type 3.
        if (pzCurve->p == 1 || nCurveType == 1) {
            st_Polyline(pzCurve, pzCrit, dTolZero, pnCount, ppzPoints, ppdParams);
        } else if (nCurveType == 3) {
            st_Arc(pzCurve, pzOption, pzCrit, pnCount, ppzPoints, ppdParams);
        } else {
            st_Adaptive(pzCurve, pzCrit, dTolZero, pnCount, ppzPoints, ppdParams, pzPool);
        }
        return 0;
    } catch (...) {
        PassOn("CQvEdge::Tessellate", __FILE__, __LINE__);
    }
}

// Returns a height over the chord for comparison with dChord, or a negative value when it could
// not be measured. If a sampled point lies beyond dChord, the first such distance comes back, not
// the largest. pzEnds needs room for two points and pzBezier for four.
double CQvEdge::GetMaxChord(const EvCurve* pzCurve, double t0, double t1, double dChord, EvPoint3* pzEnds,
                            EvPoint3* pzBezier)
{
    try {
        CQvBody& zBody = Body();
        const double z = zBody.m_dTolZero;
        double adSegEnds[4];
        CQvUvEdge::FitBezier(pzCurve, nullptr, t0, t1, adSegEnds, pzBezier);
        pzEnds[0] = pzBezier[0];
        pzEnds[1] = pzBezier[3];
        double d = -1.0;
        // A Bezier curve stays inside the hull of its control points, so the larger distance of
        // the two inner ones bounds the height of the fit.
        for (int i = 1; i <= 2; ++i) {
            double dDist = -1.0;
            if (zBody.DistanceToLineSegment(z, pzBezier[i], pzBezier[0], pzBezier[3], dDist) != 0) {
                throw QV_ERR_SEGMENT_DISTANCE;
            }
            d = std::max(d, dDist);
        }
        if (d < 0.0 || d > dChord) {
            return d;
        }
        const int32_t ia = st_GetGrevilleParamSpan(z, pzCurve, t0);
        const int32_t ib = st_GetGrevilleParamSpan(z, pzCurve, t1);
        if (ia < 0 || ib < 0) {
            return d;
        }
        // The fit can miss a bend inside a long span, so the curve itself is measured at the
        // abscissae in between. With abscissae 0, 1/3, 1, 2, 8/3, 3 and a span from 0 to 3, ia is
        // 0 and ib is 5, so j runs from 1 to 4.
        for (int32_t j = ia + 1; j < ib; ++j) {
            EvPoint3 zPoint = kEvZeroVector;
            // A point that cannot be evaluated has nothing to measure.
            if (N_CUREVN(pzCurve, st_GetGrevilleParam(pzCurve, j), 1, &zPoint) != 0) {
                continue;
            }
            double dDist = -1.0;
            if (zBody.DistanceToLineSegment(z, zPoint, pzBezier[0], pzBezier[3], dDist) != 0) {
                continue;
            }
            if (dDist > dChord || dDist == -1.0) {
                return dDist;
            }
        }
        return d;
    } catch (...) {
        PassOn("CQvEdge::GetMaxChord", __FILE__, __LINE__);
    }
}

// The average of the p knots after index i. For a cubic on the knots 0, 0, 0, 0, 1, 2, 3, 3, 3, 3,
// i = 1 gives (0 + 0 + 1) / 3 = 1/3. An index out of range gives 0.0, which can also be a real
// abscissa, so callers must keep i within 0 to n.
double st_GetGrevilleParam(const EvCurve* pzCurve, int32_t i)
{
    try {
        const int32_t n = pzCurve->pzPolygon->n;
        const int32_t p = pzCurve->p;
        if (i < 0 || i > n || p < 1) {
            return 0.0;
        }
        const double* U = pzCurve->pzKnot->adKnot;
        double dSum = 0.0;
        for (int32_t j = i + 1; j <= i + p; ++j) {
            dSum += U[j];
        }
        return dSum / p;
    } catch (...) {
        PassOn("st_GetGrevilleParam", __FILE__, __LINE__);
    }
}

// Finds the index whose abscissa is at or below t while the next one is above it. Parameters less
// than dTol outside the range count as its ends, 0 or n; those farther out give -1.
int32_t st_GetGrevilleParamSpan(double dTol, const EvCurve* pzCurve, double t)
{
    try {
        const int32_t n = pzCurve->pzPolygon->n;
        const int32_t p = pzCurve->p;
        const double* U = pzCurve->pzKnot->adKnot;
        const double dLo = U[p];
        const double dHi = U[n + 1];
        if (dLo - dTol < t && t <= dLo) {
            return 0;
        }
        if (dHi <= t && t < dHi + dTol) {
            return n;
        }
        if (t < dLo || t > dHi) {
            return -1;
        }
        int32_t a = 0;
        int32_t b = n;
        // Bisection that moves a up to abscissae at or below t and b down to those above it. For t
        // = 1.5 on 0, 1/3, 1, 2, 8/3, 3, the middle 2 gives a = 2, the middle 3 gives b = 3, then
        // the middle equals a and 2 is returned.
        for (;;) {
            const int32_t iMid = (a + b) / 2;
            if (iMid == a) {
                return a;
            }
            if (st_GetGrevilleParam(pzCurve, iMid) > t) {
                b = iMid;
            } else {
                a = iMid;
            }
        }
    } catch (...) {
        PassOn("st_GetGrevilleParamSpan", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
