// Feeds outside bytes to the triangulation of polygon loops as its loop
// input. Layout: the point count (one byte), the loop count (a signed byte),
// one signed byte per loop count, one signed byte per index (as many as the
// positive counts add up to), then the points as raw doubles, two each;
// what the input lacks is zero. Every array is exactly as long as its count
// says, so a read past one is caught.
#include "vuq_geometry/interface/triangulation/ax_TriangulateOn2D.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static const double s_adTol[3] = {1e-7, 1e-14, 1e-6};
    size_t k = 0;
    auto next = [&]() -> int8_t { return k < nSize ? static_cast<int8_t>(pData[k++]) : 0; };
    const int nPoints = static_cast<uint8_t>(next());
    const int nLoops = next() % 9;
    std::vector<int> aiCounts(nLoops > 0 ? nLoops : 0);
    size_t nIndices = 0;
    for (int& c : aiCounts) {
        c = next();
        if (c > 0)
            nIndices += static_cast<size_t>(c);
    }
    std::vector<int> aiIndices(nIndices);
    for (int& i : aiIndices)
        i = next();
    std::vector<double> adPoints(2 * static_cast<size_t>(nPoints), 0.0);
    const size_t nBytes = std::min(nSize - k, adPoints.size() * sizeof(double));
    if (nBytes > 0)
        std::memcpy(adPoints.data(), pData + k, nBytes);

    int nTriangles = 0;
    int* piTriangles = nullptr;
    const int iRc = ax_TriangulateOn2D(s_adTol, nPoints, adPoints.empty() ? nullptr : adPoints.data(), nLoops,
                                       aiCounts.empty() ? nullptr : aiCounts.data(),
                                       aiIndices.empty() ? nullptr : aiIndices.data(), &nTriangles, &piTriangles);
    if (iRc == 0) {
        // Every corner is one of the caller's points.
        for (int t = 0; t < 3 * nTriangles; ++t)
            if (piTriangles[t] < 0 || piTriangles[t] >= nPoints)
                __builtin_trap();
    } else if (piTriangles != nullptr || nTriangles != 0) {
        __builtin_trap();
    }
    ax_free(reinterpret_cast<void**>(&piTriangles));
    erClear();
    return 0;
}
