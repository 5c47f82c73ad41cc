/*
 * Lists the surviving positions in one pass over the removed spans, with cursor a in the knots and
 * cursor b in the points. Each step keeps the stretch up to the next removed span, then jumps p =
 * k - 1 places.
 */
#include "gr_geometry/extension_vertex/gr_CompactShortSpans.h"

#include <cstddef>

void gr_CompactShortSpans(int32_t k, int32_t nT, int32_t nQ, const std::vector<int32_t>& vFirst, bool bReachesEnd,
                          std::vector<int32_t>& vKnotKept, std::vector<int32_t>& vPointKept)
{
    vKnotKept.clear();
    vPointKept.clear();
    auto keepT = [&](int32_t a, int32_t b) {
        for (int32_t i = a; i < b; ++i)
            vKnotKept.push_back(i);
    };
    auto keepQ = [&](int32_t a, int32_t b) {
        for (int32_t i = a; i < b; ++i)
            vPointKept.push_back(i);
    };
    if (vFirst.empty()) {
        keepT(0, nT);
        keepQ(0, nQ);
        return;
    }
    const int32_t p = k - 1;
    const std::size_t r = vFirst.size();
    int32_t a = 0, b = 0;
    // For k = 4 this keeps knots 0 to 3 and point 0, then resumes at knot 7 and point 4.
    if (vFirst[0] == 0) {
        keepT(0, k);
        keepQ(0, 1);
        a = 2 * k - 1;
        b = k;
    } else {
        keepT(0, vFirst[0]);
        keepQ(0, vFirst[0]);
        a = b = vFirst[0] + p;
    }
    for (std::size_t e = 1; e < r; ++e) {
        const int32_t f = vFirst[e];
        if (f >= a) {
            keepT(a, f);
            a = f + p;
        } else {
            a += p;
        }
        if (f < b)
            continue;
        if (e + 1 == r && bReachesEnd) {
            // Equality means the run's start point was already kept by an earlier step, so it is
            // taken back.
            if (f == b) {
                if (!vPointKept.empty())
                    vPointKept.pop_back();
            } else {
                keepQ(b, f - 1);
            }
            b = f + p - 1;
        } else {
            keepQ(b, f);
            b = f + p;
        }
    }
    keepT(a, nT);
    keepQ(b, nQ);
}
