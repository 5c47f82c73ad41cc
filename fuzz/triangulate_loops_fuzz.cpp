// Feeds outside bytes to the triangulation of polygon loops as its loop
// input. Layout: the point count (one byte), the loop count (a signed byte),
// one signed byte per loop count, one signed byte per index (as many as the
// positive counts add up to), then the points as raw doubles, two each;
// what the input lacks is zero. Every array is exactly as long as its count
// says, so a read past one is caught.
//
// The same points then go to the constrained triangulation itself as a
// graph: each index pair in a row is a segment (indices taken modulo the
// point count), the first point a hole seed when the loop count is odd, and
// each point carries its own index as attribute. The input points must come
// back first and unchanged with their attributes, every added vertex with
// -1, every corner among the output points.
#include "triangle/triangle.h"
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

    if (nPoints == 0)
        return 0;
    std::vector<int> aiSegments;
    for (size_t i = 0; i + 1 < aiIndices.size(); i += 2) {
        aiSegments.push_back(((aiIndices[i] % nPoints) + nPoints) % nPoints);
        aiSegments.push_back(((aiIndices[i + 1] % nPoints) + nPoints) % nPoints);
    }
    std::vector<double> adAttributes(static_cast<size_t>(nPoints));
    for (int i = 0; i < nPoints; ++i)
        adAttributes[static_cast<size_t>(i)] = i;
    std::vector<double> adHole(adPoints.begin(), adPoints.begin() + 2);
    triangulateio zIn, zOut;
    std::memset(&zIn, 0, sizeof(zIn));
    std::memset(&zOut, 0, sizeof(zOut));
    zIn.pointlist = adPoints.data();
    zIn.numberofpoints = nPoints;
    zIn.pointattributelist = adAttributes.data();
    zIn.numberofpointattributes = 1;
    zIn.segmentlist = aiSegments.empty() ? nullptr : aiSegments.data();
    zIn.numberofsegments = static_cast<int>(aiSegments.size() / 2);
    zIn.holelist = (nLoops & 1) != 0 ? adHole.data() : nullptr;
    zIn.numberofholes = (nLoops & 1) != 0 ? 1 : 0;
    char acSwitches[] = "pzPQ";
    if (triangulate(acSwitches, &zIn, &zOut, nullptr) == TRIANGLE_OK) {
        if (zOut.numberofpoints < nPoints || zOut.numberofpointattributes != 1)
            __builtin_trap();
        for (int i = 0; i < zOut.numberofpoints; ++i) {
            if (i < nPoints) {
                if (std::memcmp(&zOut.pointlist[2 * i], &adPoints[2 * static_cast<size_t>(i)], 2 * sizeof(double)) != 0 ||
                    zOut.pointattributelist[i] != i)
                    __builtin_trap();
            } else if (zOut.pointattributelist[i] != -1.0) {
                __builtin_trap();
            }
        }
        for (int t = 0; t < 3 * zOut.numberoftriangles; ++t)
            if (zOut.trianglelist[t] < 0 || zOut.trianglelist[t] >= zOut.numberofpoints)
                __builtin_trap();
    } else if (zOut.pointlist != nullptr || zOut.trianglelist != nullptr || zOut.pointattributelist != nullptr) {
        __builtin_trap();
    }
    trifree(zOut.pointlist);
    trifree(zOut.pointattributelist);
    trifree(zOut.trianglelist);
    return 0;
}
