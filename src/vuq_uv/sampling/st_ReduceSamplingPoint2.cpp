/*
 * Picks k of m candidate points so that they lie spread out in 3D. st_Reduce checks the counts,
 * boxes the points and runs selection stages on one st_PointReducer: a stride for small or very
 * large k, else one point per grid cell, then farthest-point choice for what is still missing. The
 * stages share the chosen flags, the chosen order and the output arrays, all updated together in
 * Choose, so each stage continues where the last stopped. The public function turns exceptions
 * into a return code.
 */
#include "vuq_uv/sampling/st_ReduceSamplingPoint2.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace vuq_sampling {

namespace {

const double INF = std::numeric_limits<double>::infinity();

// Nested hypot avoids the overflow that squaring large coordinates could cause.
double st_Dist(const P3& a, const P3& b) { return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]); }

// The throw leaves the whole selection; the guard in st_ReduceSamplingPoint2 turns it into 99.
void st_Assert(bool b, const char* acText)
{
    if (!b)
        throw KxuRuntimeErrorWithMsg(acText, __FILE__, __LINE__);
}

// Starts inverted, so the first point sets both bounds. Without points it stays inverted, which is
// why st_Reduce refuses an empty input before using it.
struct MinMaxBox3D {
    P3 adMin{INF, INF, INF}, adMax{-INF, -INF, -INF};
    void AddPoint(const P3& p)
    {
        for (int c = 0; c < 3; ++c) {
            adMin[c] = std::min(adMin[c], p[c]);
            adMax[c] = std::max(adMax[c], p[c]);
        }
    }
};

// Cubic cells over a box, the longest side divided g times.
struct BoxelGrid {
    P3 adOrigin{0, 0, 0};
    double dCell = 1;
    int64_t an[3] = {1, 1, 1};

    // A box of 10 x 5 x 1 with g = 4 gets cells of just over 2.5, hence 4 x 2 x 1 of them.
    BoxelGrid(const MinMaxBox3D& zBox, int g)
    {
        adOrigin = zBox.adMin;
        double dLongest = 0;
        for (int c = 0; c < 3; ++c)
            dLongest = std::max(dLongest, zBox.adMax[c] - zBox.adMin[c]);
        // The margin keeps the cell size above zero when all points coincide.
        dCell = dLongest / g + 1e-12;
        for (int c = 0; c < 3; ++c) {
            const double d = std::ceil((zBox.adMax[c] - zBox.adMin[c]) / dCell);
            // A flat side still needs one cell; the cap keeps the conversion to an integer in
            // range.
            an[c] = d < 1 ? 1 : static_cast<int64_t>(std::min(d, 1e15));
        }
    }
    // g is at most half of AX_LINEAR_ONLY_ABOVE, 2^19, so the product stays near 2^57 at most and
    // fits.
    int64_t CellCount() const { return an[0] * an[1] * an[2]; }
    // -1 for a point outside the grid.
    int64_t Index(const P3& p) const
    {
        int64_t ai[3];
        for (int c = 0; c < 3; ++c) {
            const double d = (p[c] - adOrigin[c]) / dCell;
            // Written as a negation so that a NaN coordinate is refused too.
            if (!(d >= 0) || d > static_cast<double>(an[c]))
                return -1;
            // The cell size's margin can vanish in rounding: the far face
            // belongs to the last cell.
            ai[c] = std::min(static_cast<int64_t>(d), an[c] - 1);
        }
        // The first axis runs fastest: in 4 x 2 x 1 cells, cell (3, 1, 0) has index 3 + 4 * 1 = 7,
        // the last one.
        return ai[0] + an[0] * (ai[1] + an[1] * ai[2]);
    }
};

// Keeps references to the candidates, so both vectors must outlive it, and writes straight into
// the caller's arrays, which need room for k rows.
class st_PointReducer {
public:
    st_PointReducer(int k, const std::vector<P3>& v3d, const std::vector<P2>& vUv, double* ad3d, double* adUv)
        : m_n(static_cast<int>(v3d.size())), m_v3d(v3d), m_vUv(vUv), m_vbChosen(v3d.size(), 0), m_k(k),
          m_ad3d(ad3d), m_adUv(adUv)
    {
    }
    int GetRequestedPointNum() const { return m_k; }
    int GetCurrentPointNum() const { return static_cast<int>(m_viChosen.size()); }
    // Also true for k of zero or less, so no stage then writes anything.
    bool Done() const { return GetCurrentPointNum() >= m_k; }

    // Takes candidates at a fractional stride. Without wrapping it ends at the first position past
    // the end or already chosen: 100 candidates at step 50 give 0 and 50 only.
    void SelectPointsLinearly(double dStart, double dStep, bool bWrapToStart)
    {
        double dPos = dStart;
        for (int nVisited = 0; nVisited < m_n && !Done(); ++nVisited) {
            int i = static_cast<int>(dPos);
            if (i >= m_n) {
                if (!bWrapToStart)
                    return;
                dPos = 0;
                i = 0;
            }
            if (m_vbChosen[static_cast<size_t>(i)] != 0) {
                if (!bWrapToStart)
                    return;
                // Ends because fewer than k are chosen here and k is at most m_n, so a free
                // candidate exists.
                while (m_vbChosen[static_cast<size_t>(i)] != 0)
                    i = (i + 1) % m_n;
                // Prefers the second of two free neighbours, leaving a gap to the chosen one
                // before them.
                if (i + 1 < m_n && m_vbChosen[static_cast<size_t>(i + 1)] == 0)
                    ++i;
                dPos = i;
            }
            Choose(i);
            dPos += dStep;
        }
    }

    // Accepts a candidate only when its cell is still empty; those passed over stay available to
    // later stages.
    void SelectPointsByBoxel(double dStart, double dStep, const BoxelGrid& zGrid, std::unordered_set<int64_t>& sUsed)
    {
        const int64_t nCell = zGrid.CellCount();
        for (double dPos = dStart; dPos < m_n && !Done(); dPos += dStep) {
            const int i = static_cast<int>(dPos);
            if (m_vbChosen[static_cast<size_t>(i)] != 0)
                continue;
            const int64_t iBox = zGrid.Index(m_v3d[static_cast<size_t>(i)]);
            st_Assert(0 <= iBox && iBox < nCell, "0 <= iBox && iBox < nBoxIndex");
            if (!sUsed.insert(iBox).second)
                continue;
            Choose(i);
            // With every cell taken no further candidate could be accepted.
            if (static_cast<int64_t>(sUsed.size()) >= nCell)
                return;
        }
    }

    // Greedy farthest-point choice; distances are refreshed lazily, each
    // against the points chosen since it was last brought up to date.
    void SelectDispersePoints(const double adTol[3], const MinMaxBox3D& zBox)
    {
        st_Assert(GetCurrentPointNum() < GetRequestedPointNum(), "GetCurrentPointNum() < GetRequestedPointNum()");
        if (m_viChosen.empty())
            Choose(0);
        if (Done())
            return;
        // A reference point outside the box. By the triangle inequality two points are at least as
        // far apart as their distances to R differ, so the list sorted by that distance can be
        // searched outward and cut short.
        const P3 R{zBox.adMin[0] - 1, zBox.adMin[1] - 1, zBox.adMin[2] - 1};
        struct SEntry {
            double d;
            int i;
        };
        std::vector<SEntry> vS;
        for (int i : m_viChosen)
            vS.push_back({st_Dist(m_v3d[static_cast<size_t>(i)], R), i});
        std::stable_sort(vS.begin(), vS.end(), [](const SEntry& a, const SEntry& b) { return a.d < b.d; });
        const double eps = 100 * adTol[2];
        struct TEntry {
            double d;
            int i;
            int stamp;
        };
        std::vector<TEntry> vT;
        for (int j = 0; j < m_n; ++j) {
            if (m_vbChosen[static_cast<size_t>(j)] != 0)
                continue;
            const P3& P = m_v3d[static_cast<size_t>(j)];
            const double f = st_Dist(P, R);
            double dMin = INF;
            // Only sets where the forward and backward scans meet; together they cover the whole
            // list, so eps does not alter the minimum.
            const auto it0 = std::upper_bound(vS.begin(), vS.end(), f - eps,
                                              [](double x, const SEntry& e) { return x < e.d; });
            // With f = 5 and dMin = 1, a chosen point at 6.5 from R is at least 1.5 away and
            // cannot improve; nor can those after it.
            for (auto it = it0; it != vS.end() && it->d - f <= dMin; ++it)
                dMin = std::min(dMin, st_Dist(P, m_v3d[static_cast<size_t>(it->i)]));
            for (auto it = it0; it != vS.begin();) {
                --it;
                if (f - it->d > dMin)
                    break;
                dMin = std::min(dMin, st_Dist(P, m_v3d[static_cast<size_t>(it->i)]));
            }
            // The stamp records how many chosen points the distance already accounts for.
            vT.push_back({dMin, j, GetCurrentPointNum()});
        }
        auto Greater = [](const TEntry& a, const TEntry& b) { return a.d > b.d; };
        std::stable_sort(vT.begin(), vT.end(), Greater);
        // Distances only shrink as points are added, so a stale one is an upper bound; just the
        // points chosen since the stamp need measuring.
        auto Refresh = [&](TEntry& e) {
            const P3& P = m_v3d[static_cast<size_t>(e.i)];
            for (size_t c = static_cast<size_t>(e.stamp); c < m_viChosen.size(); ++c) {
                const double d = st_Dist(P, m_v3d[static_cast<size_t>(m_viChosen[c])]);
                if (d < e.d)
                    e.d = d;
            }
            e.stamp = GetCurrentPointNum();
        };
        size_t iFront = 0;
        while (iFront < vT.size()) {
            Refresh(vT[iFront]);
            size_t iBest = iFront, iEnd = iFront + 1;
            // Stored 9, 7, 4: if 9 refreshes to 5, the 7 could still win and is refreshed, say to
            // 6; the 4 cannot beat that, so the search stops.
            for (; iEnd < vT.size() && !(vT[iEnd].d < vT[iBest].d); ++iEnd) {
                Refresh(vT[iEnd]);
                if (vT[iEnd].d > vT[iBest].d)
                    iBest = iEnd;
            }
            Choose(vT[iBest].i);
            if (Done())
                return;
            // The front entry moves into the chosen one's slot, so dropping the front loses no
            // candidate.
            vT[iBest] = vT[iFront];
            ++iFront;
            // The refreshed entries [iFront, iEnd) back into order.
            std::stable_sort(vT.begin() + static_cast<std::ptrdiff_t>(iFront),
                             vT.begin() + static_cast<std::ptrdiff_t>(iEnd), Greater);
            // The tail was not refreshed and is still in order, so a merge suffices.
            std::inplace_merge(vT.begin() + static_cast<std::ptrdiff_t>(iFront),
                               vT.begin() + static_cast<std::ptrdiff_t>(iEnd), vT.end(), Greater);
        }
    }

private:
    // Writes row n of the output, n being the count before the push. Callers make sure that fewer
    // than k are chosen and that i is free.
    void Choose(int i)
    {
        const size_t n = m_viChosen.size();
        std::copy(m_v3d[static_cast<size_t>(i)].begin(), m_v3d[static_cast<size_t>(i)].end(), m_ad3d + 3 * n);
        if (m_adUv != nullptr)
            std::copy(m_vUv[static_cast<size_t>(i)].begin(), m_vUv[static_cast<size_t>(i)].end(), m_adUv + 2 * n);
        m_vbChosen[static_cast<size_t>(i)] = 1;
        m_viChosen.push_back(i);
    }

    int m_n;
    const std::vector<P3>& m_v3d;
    const std::vector<P2>& m_vUv;
    // Flag per candidate, set exactly for the indices in m_viChosen, whose order is that of the
    // output rows.
    std::vector<char> m_vbChosen;
    std::vector<int> m_viChosen;
    int m_k;
    double* m_ad3d;
    double* m_adUv;
};

const int AX_LINEAR_ONLY_ABOVE = 1048576;

int st_Reduce(const double adTol[3], int k, const std::vector<P3>& v3d, const std::vector<P2>& vUv, double* ad3d,
              double* adUv)
{
    const int m = static_cast<int>(v3d.size());
    if (m == 0 || v3d.size() != vUv.size())
        throw KxuRuntimeErrorWithMsg("Invalid number", __FILE__, __LINE__);
    // Refused before anything is written to the output.
    if (m < k)
        return -1;
    MinMaxBox3D zBox;
    for (const P3& p : v3d)
        zBox.AddPoint(p);
    // The widening keeps border points inside the grid and gives points on a line a middle side of
    // 2 * adTol[1], not zero.
    for (int c = 0; c < 3; ++c) {
        zBox.adMin[c] -= adTol[1];
        zBox.adMax[c] += adTol[1];
    }
    st_PointReducer zReducer(k, v3d, vUv, ad3d, adUv);
    const double dm = m, dk = k;
    if (k <= 4) {
        // The doubled stride fills about half of k and leaves the rest to farthest-point choice.
        zReducer.SelectPointsLinearly(0, 2 * dm / dk, false);
    } else if (k <= AX_LINEAR_ONLY_ABOVE) {
        double s[3];
        for (int c = 0; c < 3; ++c)
            s[c] = zBox.adMax[c] - zBox.adMin[c];
        std::sort(s, s + 3);
        // Aims at about k cells over the two longer sides: for 100 x 25 and k = 64, g = sqrt(64 *
        // 4) = 16, giving 16 x 4 cells. Long thin boxes are held to k / 2 divisions.
        const int h = k / 2;
        // In double until capped, so no conversion overflows.
        const double g = s[2] > h * s[1] ? h : std::min(static_cast<double>(h), std::floor(std::sqrt(dk * s[2] / s[1])));
        if (g > 0) {
            const BoxelGrid zGrid(zBox, static_cast<int>(g));
            std::unordered_set<int64_t> sUsed;
            const int nChosen = zReducer.GetCurrentPointNum();
            // Nothing is chosen yet, so the step is m / k. For 1000 points on a line and k = 8 it
            // is 125: candidate 125 shares the cell of 0 and is skipped, 250 opens the next.
            const double dStep = nChosen > 0.7 * dk ? dm / (dk - nChosen) : dm / dk;
            zReducer.SelectPointsByBoxel(0, dStep, zGrid, sUsed);
            if (zReducer.Done())
                return 0;
        }
    } else {
        // The stride exceeds 1 since m >= k, so no index repeats; it yields about k / 1.1 points.
        zReducer.SelectPointsLinearly(0, 1.1 * dm / dk, false);
    }
    if (!zReducer.Done())
        zReducer.SelectDispersePoints(adTol, zBox);
    if (!zReducer.Done()) {
        const double c = dm / (dk - zReducer.GetCurrentPointNum());
        zReducer.SelectPointsLinearly(0.1 * c, c, true);
    }
    if (!zReducer.Done()) {
        ax_ErrorClear("st_ReduceSamplingPoint2", zReducer.GetCurrentPointNum(), "unexpected status", __FILE__, __LINE__);
        return -1;
    }
    return 0;
}

} // namespace

int st_ReduceSamplingPoint2(const double adTol[3], int k, const std::vector<P3>& v3d, const std::vector<P2>& vUv,
                            double* ad3d, double* adUv)
{
    return KXU_GUARD_RC("st_ReduceSamplingPoint2", 99, [&] { return st_Reduce(adTol, k, v3d, vUv, ad3d, adUv); });
}

} // namespace vuq_sampling
