/*
 * Finds elements whose four points coincide with those of another element, whatever their order.
 * The points of all elements are classified together, so that each element becomes four class
 * numbers, which are sorted into a key. Sorting the elements by key brings equal ones side by
 * side, and one pass over the runs numbers the groups. Failures are pushed on the error stack
 * under one function name.
 */
#include "vuq_topology/offset_intersection/ax_ClassifySurfacesByCod.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_uv/ax_ClassifyPointsByCod.h"

#include <algorithm>
#include <array>
#include <climits>
#include <new>
#include <vector>

namespace {

const char* const CLASSIFY_SURFACES = "ax_ClassifySurfacesByCod";

int st_Fail(int iCode, const char* acComment)
{
    erPush(CLASSIFY_SURFACES, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// The sorted class numbers are the key for comparison; iIndex keeps the element's place in the
// input, which sorting would lose.
struct st_Element {
    std::array<int, 4> aiClass; // ascending
    int iIndex;
};

} // namespace

int ax_ClassifySurfacesByCod(double dTol, int nCount, const double* adPoints, int* aiGroups, int* pnGroup,
                             int* aiOrder)
{
    return KXU_GUARD_RC(CLASSIFY_SURFACES, 99, [&]() -> int {
        if (aiGroups == nullptr || pnGroup == nullptr || (nCount > 0 && adPoints == nullptr))
            return st_Fail(1, "NULL pointer");
        *pnGroup = 0;
        // With no elements the call succeeds, null points included, and reports 0 groups.
        if (nCount <= 0)
            return 0;
        std::vector<int> vPointClass;
        try {
            // The point count 4 * nCount is passed on as an int, so a larger nCount would
            // overflow. It is reported like a failed allocation, with 11.
            if (nCount > INT_MAX / 4)
                throw std::bad_alloc();
            vPointClass.assign(4 * static_cast<size_t>(nCount), 0);
        } catch (const std::bad_alloc&) {
            return st_Fail(11, "ax_calloc");
        }
        if (ax_ClassifyPointsByCod(dTol, 4 * nCount, adPoints, vPointClass.data(), nullptr, nullptr) != 0)
            return st_Fail(12, "ax_ClassifyPointsByCod");
        std::vector<st_Element> vElement;
        try {
            vElement.resize(static_cast<size_t>(nCount));
        } catch (const std::bad_alloc&) {
            return st_Fail(21, "ax_calloc");
        }
        for (int i = 0; i < nCount; ++i) {
            st_Element& z = vElement[static_cast<size_t>(i)];
            // Element i owns entries 4i to 4i + 3, so element 2 reads 8 to 11.
            std::copy_n(vPointClass.begin() + 4 * i, 4, z.aiClass.begin());
            // Sorting removes the order of the points: 3, 1, 4, 2 and 1, 2, 3, 4 give the same
            // key. It also moves a 0 to the front, so the test of the first entry below covers all
            // four.
            std::sort(z.aiClass.begin(), z.aiClass.end());
            z.iIndex = i;
        }
        // Stable: elements with equal classes stay in index order, so that
        // the order handed out does not vary between runs.
        std::stable_sort(vElement.begin(), vElement.end(),
                         [](const st_Element& a, const st_Element& b) { return a.aiClass < b.aiClass; });
        int nGroup = 0;
        // Each pass takes the run [s, e) of equal keys and continues behind it.
        for (size_t s = 0; s < vElement.size();) {
            size_t e = s + 1;
            while (e < vElement.size() && vElement[e].aiClass == vElement[s].aiClass)
                ++e;
            // A class 0 is a point that meets no other: such elements only
            // look alike.
            if (e - s >= 2 && vElement[s].aiClass[0] != 0) {
                ++nGroup;
                for (size_t i = s; i < e; ++i)
                    aiGroups[vElement[i].iIndex] = nGroup;
            }
            s = e;
        }
        *pnGroup = nGroup;
        if (aiOrder != nullptr) {
            for (int i = 0; i < nCount; ++i)
                aiOrder[i] = vElement[static_cast<size_t>(i)].iIndex;
        }
        return 0;
    });
}

int ax_ClassifySurfacesByCod(double dTol, int nCount, const double* adPoints, int* aiGroups, int* pnGroup)
{
    return ax_ClassifySurfacesByCod(dTol, nCount, adPoints, aiGroups, pnGroup, nullptr);
}
