#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/evaluation/ev_surface_split.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

namespace QvTess {

namespace {

constexpr int32_t kMaxSubdivCalls = 1000000;
constexpr int32_t kMaxSubdivDepth = 25;

// The two halves of a cut of a patch, in storage of their own sized for
// either direction of the cut (a half has at most degree more points and
// knots than the patch along the cut), so that a cut costs one allocation
// instead of a dozen pool blocks; it goes once both halves are covered.
class st_Halves {
public:
    explicit st_Halves(const EvSurface* pzPatch)
    {
        const int32_t nRows = pzPatch->pzNet->nu + pzPatch->pu + 1, nCols = pzPatch->pzNet->nv + pzPatch->pv + 1;
        const int32_t nKnotsU = pzPatch->pzKnotU->m + pzPatch->pu + 1, nKnotsV = pzPatch->pzKnotV->m + pzPatch->pv + 1;
        const size_t nRow = static_cast<size_t>(nRows), nCol = static_cast<size_t>(nCols);
        const size_t nKnots = static_cast<size_t>(nKnotsU + nKnotsV);
        // Left uninitialised: the cut writes every point and knot it keeps.
        m_pzPoint.reset(new EvWeightedPoint[2 * nRow * nCol]);
        m_ppzRow.reset(new EvWeightedPoint*[2 * nRow]);
        m_pdKnot.reset(new double[2 * nKnots]);
        for (size_t k = 0; k < 2; ++k) {
            for (size_t i = 0; i < nRow; ++i)
                m_ppzRow[k * nRow + i] = &m_pzPoint[(k * nRow + i) * nCol];
            m_azNet[k] = {nRows - 1, nCols - 1, &m_ppzRow[k * nRow]};
            double* adKnot = &m_pdKnot[k * nKnots];
            m_azKnotU[k] = {nKnotsU - 1, adKnot};
            m_azKnotV[k] = {nKnotsV - 1, adKnot + nKnotsU};
            m_azHalf[k] = {&m_azNet[k], pzPatch->pu, pzPatch->pv, &m_azKnotU[k], &m_azKnotV[k]};
        }
    }
    st_Halves(const st_Halves&) = delete;
    st_Halves& operator=(const st_Halves&) = delete;
    EvSurface* Get(int i) { return &m_azHalf[i]; }

private:
    std::unique_ptr<EvWeightedPoint[]> m_pzPoint;
    std::unique_ptr<EvWeightedPoint*[]> m_ppzRow;
    std::unique_ptr<double[]> m_pdKnot;
    EvControlNet m_azNet[2];
    EvKnotVector m_azKnotU[2], m_azKnotV[2];
    EvSurface m_azHalf[2];
};

// Restores the depth however the recursion ends.
class st_DepthStep {
public:
    explicit st_DepthStep(int32_t& nDepth) : m_nDepth(nDepth) { ++m_nDepth; }
    st_DepthStep(const st_DepthStep&) = delete;
    st_DepthStep& operator=(const st_DepthStep&) = delete;
    ~st_DepthStep() { --m_nDepth; }

private:
    int32_t& m_nDepth;
};

// The cut in [a, b]: the middle, moved to a boundary coordinate within a
// quarter of the length, then onto an interior knot within 5 % of its span.
// The knot snap never reaches the ends of the patch's own range.
double st_CutValue(double a, double b, const std::set<double>& sCoord, int16_t p, const EvKnotVector* pzKnot)
{
    const double L = b - a;
    double s = a + 0.5 * L;
    const double c = st_GetNearestValue(s, sCoord);
    if (a < c && c < b && std::fabs(c - s) <= 0.25 * L)
        s = c;
    const int32_t m = pzKnot->m;
    int32_t k = 0;
    if (m > 2 * p + 1 && N_KNTFSP(pzKnot, p, s, 1, &k) == 0) {
        const double* U = pzKnot->adKnot;
        const double t = 0.05 * (U[k + 1] - U[k]);
        if (k == p) {
            if (std::fabs(U[k + 1] - s) <= t)
                s = U[k + 1];
        } else if (k == m - 1 - p) {
            if (std::fabs(U[k] - s) <= t)
                s = U[k];
        } else if (std::fabs(U[k] - s) <= t) {
            s = U[k];
        } else if (std::fabs(U[k + 1] - s) <= t) {
            s = U[k + 1];
        }
    }
    return s;
}

// The flatness test alone lets a patch through whose corner triangles stand
// up to about three chord heights off it. Compares the patch at the middle
// of each side with that side's chord, and at the centre with the middles
// of both diagonals and with the centroids of the four corner triangles.
// Answers true when one of them is beyond the chord height; the hint then
// cuts across the sides that are off, or keeps the caller's hint when only
// the inside is.
bool st_SampledMeshGap(const EvSurface* pzPatch, double dChord, int16_t* piHint)
{
    double adRange[4];
    U_SURRNG(pzPatch, adRange);
    const double u0 = adRange[0], u1 = adRange[1], v0 = adRange[2], v1 = adRange[3];
    const double um = 0.5 * (u0 + u1), vm = 0.5 * (v0 + v1);
    // Five parameters in each direction; each basis is taken once.
    enum { A0, A1, AM, A13, A23 };
    const double adU[5] = {u0, u1, um, u0 + (u1 - u0) / 3.0, u0 + 2.0 * (u1 - u0) / 3.0};
    const double adV[5] = {v0, v1, vm, v0 + (v1 - v0) / 3.0, v0 + 2.0 * (v1 - v0) / 3.0};
    double aadNu[5][kEvMaxDegree + 1], aadNv[5][kEvMaxDegree + 1];
    int32_t aiSpanU[5], aiSpanV[5];
    // The first corner by the plain evaluation, which checks the net
    // against the knots.
    EvPoint3 P00{};
    if (N_SUREVN(pzPatch, u0, v0, 1, 1, &P00) != 0)
        ThrowEvFailure(QV_ERR_EVALUATION);
    const auto Basis = [&](int kFirst, int kLast) {
        for (int k = kFirst; k <= kLast; ++k)
            if (N_KNTALB(pzPatch->pzKnotU, pzPatch->pu, adU[k], 1, aadNu[k], &aiSpanU[k]) != 0 ||
                N_KNTALB(pzPatch->pzKnotV, pzPatch->pv, adV[k], 1, aadNv[k], &aiSpanV[k]) != 0)
                ThrowEvFailure(QV_ERR_EVALUATION);
    };
    Basis(A0, AM);
    const auto At = [&](int iu, int iv) {
        EvPoint3 z{};
        if (EvSurfacePointFromBasis(pzPatch, aadNu[iu], aiSpanU[iu], aadNv[iv], aiSpanV[iv], &z) != 0)
            ThrowEvFailure(QV_ERR_EVALUATION);
        return z;
    };
    const EvPoint3 P10 = At(A1, A0), P01 = At(A0, A1), P11 = At(A1, A1);
    const auto Off = [](const EvPoint3& zOn, const EvPoint3& a, const EvPoint3& b) {
        return std::sqrt(EvDistanceSquared(zOn, EvScale(0.5, EvAdd(a, b))));
    };
    // Sides along u (constant v), then along v (constant u).
    const double dAlongU = std::max(Off(At(AM, A0), P00, P10), Off(At(AM, A1), P01, P11));
    const double dAlongV = std::max(Off(At(A0, AM), P00, P01), Off(At(A1, AM), P10, P11));
    // A side off the chord decides the answer and the hint alone.
    if (dAlongU > dChord || dAlongV > dChord) {
        *piHint = dAlongU >= dAlongV ? kQvHintCutAtU : kQvHintCutAtV;
        return true;
    }
    Basis(A13, A23);
    const EvPoint3 zMid = At(AM, AM);
    double dInside = std::max(Off(zMid, P00, P11), Off(zMid, P10, P01));
    const EvPoint3 azTri[4][3] = {{P00, P10, P11}, {P00, P11, P01}, {P00, P10, P01}, {P10, P11, P01}};
    const int aiTriU[4] = {A23, A13, A13, A23}, aiTriV[4] = {A13, A23, A13, A23};
    for (int k = 0; k < 4; ++k) {
        const EvPoint3 zCentroid = EvScale(1.0 / 3.0, EvAdd(EvAdd(azTri[k][0], azTri[k][1]), azTri[k][2]));
        dInside = std::max(dInside, std::sqrt(EvDistanceSquared(At(aiTriU[k], aiTriV[k]), zCentroid)));
    }
    return !(dAlongU <= dChord && dAlongV <= dChord && dInside <= dChord);
}

}  // namespace

double st_GetNearestValue(double dValue, const std::set<double>& sValues)
{
    try {
        if (sValues.empty())
            return dValue;
        const auto it = sValues.lower_bound(dValue);
        if (it == sValues.begin())
            return *it;
        if (it == sValues.end())
            return *sValues.rbegin();
        const double a = *std::prev(it), b = *it;
        return dValue - a >= b - dValue ? b : a;
    } catch (...) {
        PassOn("st_GetNearestValue", __FILE__, __LINE__);
    }
}

// The signed distances of every control point from the four corner planes
// add up to a surface over the net; its spread along each direction tells
// which way the patch bends more.
int st_CheckSurfPatchMeshGap(double dTol, const EvSurface* pzPatch, bool* pbGap, int16_t* piHint)
{
    try {
        *pbGap = false;
        const EvControlNet* pzNet = pzPatch->pzNet;
        const int32_t nu = pzNet->nu, nv = pzNet->nv;
        if (nu < 1 || nv < 1)
            return 0;
        for (int16_t iSide = 1; iSide <= 4; ++iSide)
            if (N_SURPOL(pzPatch, iSide) != 0)
                return 0;
        const auto P = [&](int32_t i, int32_t j) { return EvToCartesian(pzNet->ppzRow[i][j]); };
        const EvPoint3 azCorner[4] = {P(0, 0), P(nu, 0), P(0, nv), P(nu, nv)};
        const EvPoint3 &P00 = azCorner[0], &Pu0 = azCorner[1], &P0v = azCorner[2], &Puv = azCorner[3];
        EvPoint3 azNormal[4] = {EvCross(EvSub(Pu0, P00), EvSub(P0v, P00)), EvCross(EvSub(Pu0, P00), EvSub(Puv, Pu0)),
                                EvCross(EvSub(Puv, P0v), EvSub(P0v, P00)), EvCross(EvSub(Puv, P0v), EvSub(Puv, Pu0))};
        double adOffset[4];
        for (int k = 0; k < 4; ++k) {
            if (G_VECNIP(&azNormal[k]) != 0) {
                ax_ErrorPush("st_CheckSurfPatchMeshGap", EvGetError(), "G_vecnip", __FILE__, __LINE__);
                return 1;
            }
            adOffset[k] = EvDot(azNormal[k], azCorner[k]);
        }
        const size_t nCols = static_cast<size_t>(nv) + 1;
        std::vector<double> adSum((static_cast<size_t>(nu) + 1) * nCols, 0.0);
        for (int32_t i = 0; i <= nu; ++i)
            for (int32_t j = 0; j <= nv; ++j) {
                const EvPoint3 zP = P(i, j);
                double dSum = 0.0;
                for (int k = 0; k < 4; ++k) {
                    const double d = EvDot(azNormal[k], zP) - adOffset[k];
                    if (std::fabs(d) > dTol)
                        *pbGap = true;
                    dSum += d;
                }
                adSum[static_cast<size_t>(i) * nCols + static_cast<size_t>(j)] = dSum;
            }
        const auto S = [&](int32_t i, int32_t j) { return adSum[static_cast<size_t>(i) * nCols + static_cast<size_t>(j)]; };
        double dAlongV = 0.0, dAlongU = 0.0;
        for (int32_t i = 0; i <= nu; ++i) {
            double lo = S(i, 0), hi = lo;
            for (int32_t j = 1; j <= nv; ++j) {
                lo = std::min(lo, S(i, j));
                hi = std::max(hi, S(i, j));
            }
            dAlongV += hi - lo;
        }
        for (int32_t j = 0; j <= nv; ++j) {
            double lo = S(0, j), hi = lo;
            for (int32_t i = 1; i <= nu; ++i) {
                lo = std::min(lo, S(i, j));
                hi = std::max(hi, S(i, j));
            }
            dAlongU += hi - lo;
        }
        dAlongV /= nu;
        dAlongU /= nv;
        *piHint = dAlongU < dAlongV ? kQvHintCutAtV : kQvHintCutAtU;
        return 0;
    } catch (...) {
        PassOn("st_CheckSurfPatchMeshGap", __FILE__, __LINE__);
    }
}

void CQvFace::Subdivide(const EvSurface* pzPatch, int32_t iKind, int32_t iClass, const QvTessOption* pzOption,
                        const QvTessCrit* pzCrit, const std::set<double>& sUCoord, const std::set<double>& sVCoord,
                        GridParamSets* pzSets, bool* pbDistance, bool* pbRowAngle, bool* pbColAngle, bool* pbLength,
                        EvBlockPool* pzPool)
{
    try {
        if (iClass == QV_RECT_OUTSIDE)
            return;
        double adRange[4];
        U_SURRNG(pzPatch, adRange);
        const double u0 = adRange[0], u1 = adRange[1], v0 = adRange[2], v1 = adRange[3];

        int16_t iHint = 0;
        bool bReached =
            IsCriteriaReached(pzPatch, iKind, pzOption, pzCrit, &iHint, pbDistance, pbRowAngle, pbColAngle, pbLength);
        if (bReached && pzOption->bPrecise != 0) {
            bool bGap = false;
            const int iRc = st_CheckSurfPatchMeshGap(pzCrit->dChordHeight, pzPatch, &bGap, &iHint);
            if (iRc != 0)
                ax_ErrorClear("CQvFace::Subdivide", iRc, "st_CheckSurfPatchMeshGap", __FILE__, __LINE__);
            if (bGap)
                bReached = false;
        } else if (bReached && iKind != QV_KIND_PLANE && st_SampledMeshGap(pzPatch, pzCrit->dChordHeight, &iHint)) {
            bReached = false;
        }
        if (bReached) {
            AddRectangle(u0, v0, u1, v1, iClass);
            return;
        }

        // Direction code of the cut: 1 at a u value, 2 at a v value.
        const int16_t iDir = iHint == kQvHintCutAtV ? 2 : 1;
        QvUvPair azCut[2];
        double s = 0.0;
        if (iDir == 2) {
            s = st_CutValue(v0, v1, sVCoord, pzPatch->pv, pzPatch->pzKnotV);
            azCut[0] = {u0, s};
            azCut[1] = {u1, s};
        } else {
            s = st_CutValue(u0, u1, sUCoord, pzPatch->pu, pzPatch->pzKnotU);
            azCut[0] = {s, v0};
            azCut[1] = {s, v1};
        }
        InsertGridParam(pzSets, iDir, s, pzPool);
        int32_t aiCut[2];
        AddUvPnt(2, azCut, nullptr, aiCut);

        st_Halves zHalves(pzPatch);
        if (N_TOOSSP(pzPatch, s, iDir, zHalves.Get(0), zHalves.Get(1), pzPool) != 0)
            ThrowEvFailure(QV_ERR_EVALUATION);
        int32_t aiClass[2] = {iClass, iClass};
        if (iClass != QV_RECT_INSIDE)
            for (int k = 0; k < 2; ++k) {
                U_SURRNG(zHalves.Get(k), adRange);
                aiClass[k] = ClassifyRect(adRange[0], adRange[1], adRange[2], adRange[3]);
            }
        bool abFlag[2][4];
        for (int k = 0; k < 2; ++k) {
            abFlag[k][0] = *pbDistance;
            abFlag[k][1] = *pbRowAngle;
            abFlag[k][2] = *pbColAngle;
            abFlag[k][3] = *pbLength;
        }

        // Both limits leave the halves uncovered; their cut stays.
        if (++m_nSubdivCalls >= kMaxSubdivCalls)
            return;
        if (m_nSubdivDepth >= kMaxSubdivDepth)
            return;
        st_DepthStep zStep(m_nSubdivDepth);
        for (int k = 0; k < 2; ++k)
            Subdivide(zHalves.Get(k), iKind, aiClass[k], pzOption, pzCrit, sUCoord, sVCoord, pzSets, &abFlag[k][0],
                      &abFlag[k][1], &abFlag[k][2], &abFlag[k][3], pzPool);
    } catch (...) {
        PassOn("CQvFace::Subdivide", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
