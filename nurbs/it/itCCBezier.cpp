/*
 * Turns a clamped NURBS curve into Bezier pieces and offers the small operations a subdivision
 * search needs on them. SplitIntoPieces validates the curve and inserts knots span by span; Halve
 * then cuts a piece without heap memory, while Point and PolygonBox read it in Cartesian form.
 * Points stay homogeneous until those last two divide by the weight, which is why positive weights
 * are checked at the start.
 */
#include "nurbs/it/itCCBezier.h"

#include "nurbs/zb/zb_construct.h"

#include <array>
#include <cstring>

namespace itcc {

bool SplitIntoPieces(const NW_CURVE* pz, std::vector<Piece>* pv)
{
    pv->clear();
    if (pz == nullptr || pz->knot == nullptr || pz->cpnt == nullptr || pz->mord < 2 || pz->mord > ZB_MAXORD ||
        pz->ncpnt < pz->mord)
        return false;
    const int32_t p = pz->mord - 1, n = pz->ncpnt - 1, m = n + p + 1;
    const double* U = pz->knot;
    // The first p + 1 and the last p + 1 knots must be exactly equal; no tolerance is applied.
    for (int32_t k = 1; k <= p; ++k)
        if (U[k] != U[0] || U[m - k] != U[m])
            return false;
    if (!(U[m] > U[0]))
        return false;
    std::vector<std::array<double, 4>> vP(static_cast<size_t>(pz->ncpnt));
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        nwGetXYZW(pz, i, vP[static_cast<size_t>(i)].data());
        if (!(vP[static_cast<size_t>(i)][3] > 0.0))
            return false;
    }
    // Bezier decomposition by knot insertion up to multiplicity p at every
    // inner knot, one span at a time.
    Piece zCur, zNext;
    zCur.ord = zNext.ord = pz->mord;
    for (int32_t i = 0; i <= p; ++i)
        std::memcpy(zCur.pw[i], vP[static_cast<size_t>(i)].data(), sizeof zCur.pw[i]);
    double adAlpha[ZB_MAXORD];
    int32_t a = p, b = p + 1;
    // a and b are the last knot indices of the values that bound the current span. For a cubic
    // with knots 0 0 0 0 1 1 2 2 2 2 the first span has a = 3 and b = 5, with nMult = 2.
    while (b < m) {
        const int32_t i0 = b;
        while (b < m && U[b + 1] == U[b])
            ++b;
        const int32_t nMult = b - i0 + 1;
        if (b < m && nMult > p)
            return false;  // a break in the curve: left to the general search
        if (nMult < p) {
            const double dNumer = U[b] - U[a];
            // In that example one insertion is needed, with ratio (1 - 0) / (2 - 0) = 0.5.
            for (int32_t j = p; j > nMult; --j)
                adAlpha[j - nMult - 1] = dNumer / (U[a + j] - U[a]);
            const int32_t r = p - nMult;
            for (int32_t j = 1; j <= r; ++j) {
                const int32_t iSave = r - j, s = nMult + j;
                // k runs downwards so that pw[k - 1] still holds its value from before this
                // insertion.
                for (int32_t k = p; k >= s; --k) {
                    const double f = adAlpha[k - s];
                    for (int c = 0; c < 4; ++c)
                        zCur.pw[k][c] = f * zCur.pw[k][c] + (1.0 - f) * zCur.pw[k - 1][c];
                }
                // The last point after each insertion is also a leading point of the next span; it
                // must be saved before the next pass overwrites it.
                if (b < m)
                    std::memcpy(zNext.pw[iSave], zCur.pw[p], sizeof zNext.pw[iSave]);
            }
        }
        zCur.t0 = U[a];
        zCur.t1 = U[b];
        pv->push_back(zCur);
        if (b < m) {
            // The remaining points of the next span are untouched original control points.
            for (int32_t i = p - nMult; i <= p; ++i)
                std::memcpy(zNext.pw[i], vP[static_cast<size_t>(b - p + i)].data(), sizeof zNext.pw[i]);
            zCur = zNext;
            a = b;
            ++b;
        }
    }
    return !pv->empty();
}

void Halve(const Piece& z, Piece* pzLo, Piece* pzHi)
{
    const int32_t n = z.ord;
    double w[ZB_MAXORD][4];
    std::memcpy(w, z.pw, sizeof(double) * 4 * static_cast<size_t>(n));
    pzLo->ord = pzHi->ord = n;
    // After r averaging rounds, w[0] is point r of the lower half and w[n - 1 - r] is a point of
    // the upper half. In the last round both are w[0], so the halves share their meeting point
    // exactly.
    for (int32_t r = 0; r < n; ++r) {
        std::memcpy(pzLo->pw[r], w[0], sizeof w[0]);
        std::memcpy(pzHi->pw[n - 1 - r], w[n - 1 - r], sizeof w[0]);
        for (int32_t k = 0; k + 1 < n - r; ++k)
            for (int c = 0; c < 4; ++c)
                w[k][c] = 0.5 * (w[k][c] + w[k + 1][c]);
    }
    const double tm = 0.5 * (z.t0 + z.t1);
    pzLo->t0 = z.t0, pzLo->t1 = tm;
    pzHi->t0 = tm, pzHi->t1 = z.t1;
}

void Point(const Piece& z, int32_t k, double adOut[3])
{
    const double w = z.pw[k][3];
    adOut[0] = z.pw[k][0] / w, adOut[1] = z.pw[k][1] / w, adOut[2] = z.pw[k][2] / w;
}

void PolygonBox(const Piece& z, int32_t nDim, double adLo[3], double adHi[3])
{
    // Coordinates from nDim upwards stay at 0.
    for (int32_t c = 0; c < 3; ++c)
        adLo[c] = adHi[c] = 0.0;
    for (int32_t k = 0; k < z.ord; ++k) {
        const double w = z.pw[k][3];
        for (int32_t c = 0; c < nDim; ++c) {
            const double x = z.pw[k][c] / w;
            if (k == 0 || x < adLo[c])
                adLo[c] = x;
            if (k == 0 || x > adHi[c])
                adHi[c] = x;
        }
    }
}

} // namespace itcc
