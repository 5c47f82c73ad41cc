/*
 * Finds the hull with two passes over sorted points, the monotone chain method. The points are
 * copied with their input index, sorted and stripped of duplicates; a left-to-right pass stacks
 * the lower chain and a right-to-left pass adds the upper chain to the same stack. Both passes
 * drop a vertex unless st_IsLeftTurn finds a strict left turn. That test carries the rounding
 * errors of its sums and products along, so nearly collinear points are not judged by rounding
 * noise.
 */
#include "vuq_geometry/fitting_points/gm_CreateConvexHullFromPoints2D.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/KutAutoPtr.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct st_HullPoint {
    double x;
    double y;
    int32_t index;
};

// Error-free transformations: a + b = s + e and a * b = p + e exactly.
void st_TwoSum(double a, double b, double& s, double& e)
{
    // s is the rounded sum and e what rounding lost: a = 1 and b = 2^-60 give s = 1 and e = 2^-60.
    // Either operand may be the larger.
    s = a + b;
    const double bb = s - a;
    e = (a - (s - bb)) + (b - bb);
}

void st_Split(double a, double& hi, double& lo)
{
    // Cuts a into two parts short enough that their products in st_TwoProduct come out exact.
    const double c = 134217729.0 * a; // 2^27 + 1
    hi = c - (c - a);
    lo = a - hi;
}

void st_TwoProduct(double a, double b, double& p, double& e)
{
    p = a * b;
    double ah, al, bh, bl;
    st_Split(a, ah, al);
    st_Split(b, bh, bl);
    e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// (hi, lo) products of the exact differences, hi * hi exactly, the
// cross terms rounded once; plenty to get the sign of a near-zero turn.
void st_ProductOfPairs(double ah, double al, double bh, double bl, double& p, double& e)
{
    st_TwoProduct(ah, bh, p, e);
    e += ah * bl + al * bh + al * bl;
}

// The sign of (Q - P) x (R - P) in double-double arithmetic.
bool st_IsLeftTurn(const st_HullPoint& P, const st_HullPoint& Q, const st_HullPoint& R)
{
    double ax, axe, ay, aye, bx, bxe, by, bye;
    st_TwoSum(Q.x, -P.x, ax, axe);
    st_TwoSum(R.y, -P.y, ay, aye);
    st_TwoSum(Q.y, -P.y, bx, bxe);
    st_TwoSum(R.x, -P.x, by, bye);
    double p1, e1, p2, e2;
    st_ProductOfPairs(ax, axe, ay, aye, p1, e1);
    st_ProductOfPairs(bx, bxe, by, bye, p2, e2);
    double s, se;
    st_TwoSum(p1, -p2, s, se);
    // The comparison is strict, so a zero turn counts as not left and collinear points get
    // dropped.
    return s + (se + (e1 - e2)) > 0.0;
}

} // namespace

int gm_CalculateConvexHullOfPoints2D(int32_t n, const double* adPoints, int32_t* pnHull, int32_t** paiHullIdx)
{
    return KXU_GUARD_RC("gm_CalculateConvexHullOfPoints2D", 99, [&] {
        KXU_ASSERT(pnHull != 0);
        KXU_ASSERT(paiHullIdx != 0);
        if (n <= 0) {
            *pnHull = 0;
            *paiHullIdx = nullptr;
            return 0;
        }
        KXU_ASSERT(adPoints != 0);
        std::vector<st_HullPoint> pts(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            pts[size_t(i)] = {adPoints[2 * size_t(i)], adPoints[2 * size_t(i) + 1], i};
            // A NaN would break the sort's ordering and every turn test.
            KXU_ASSERT(std::isfinite(pts[size_t(i)].x) && std::isfinite(pts[size_t(i)].y));
        }
        std::sort(pts.begin(), pts.end(), [](const st_HullPoint& a, const st_HullPoint& b) {
            if (a.x != b.x)
                return a.x < b.x;
            if (a.y != b.y)
                return a.y < b.y;
            // With the index as last key, the lowest index leads its equal points, and the pass
            // below keeps the first of them.
            return a.index < b.index;
        });
        size_t nDistinct = 0;
        for (size_t i = 0; i < pts.size(); ++i)
            if (nDistinct == 0 || !(pts[i].x == pts[nDistinct - 1].x && pts[i].y == pts[nDistinct - 1].y))
                pts[nDistinct++] = pts[i];
        pts.resize(nDistinct);

        std::vector<size_t> stack;
        stack.reserve(2 * nDistinct);
        for (size_t i = 0; i < nDistinct; ++i) {
            while (stack.size() >= 2 &&
                   !st_IsLeftTurn(pts[stack[stack.size() - 2]], pts[stack.back()], pts[i]))
                stack.pop_back();
            stack.push_back(i);
        }
        const size_t k = stack.size();
        // Starts one left of the rightmost point, which already ends the lower chain; a single
        // point skips the loop.
        for (size_t i = nDistinct - 1; i-- > 0;) {
            // The bound k protects the lower chain, so only vertices of the upper chain can be
            // popped.
            while (stack.size() > k && !st_IsLeftTurn(pts[stack[stack.size() - 2]], pts[stack.back()], pts[i]))
                stack.pop_back();
            // Point 0 already opens the stack; here it only removes upper vertices that make no
            // left turn towards it.
            if (i != 0)
                stack.push_back(i);
        }
        KutAutoPtr<int32_t> hull(stack.size());
        for (size_t i = 0; i < stack.size(); ++i)
            hull[i] = pts[stack[i]].index;
        *pnHull = static_cast<int32_t>(stack.size());
        *paiHullIdx = hull.Detach();
        return 0;
    });
}
