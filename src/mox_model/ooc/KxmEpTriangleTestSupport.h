// Test support for the triangle storage: grid and strip meshes built
// through the creator, dense patches added by editing, and a scoped
// failure-hook counter.
#ifndef KXM_EP_TRIANGLE_TEST_SUPPORT_H
#define KXM_EP_TRIANGLE_TEST_SUPPORT_H

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangle.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator32.h"
#include "mox_model/ooc/KxmTriangleSet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

inline int& QrvTriangleHookCalls()
{
    static int s_n = 0;
    return s_n;
}

inline void QrvTriangleHook()
{
    ++QrvTriangleHookCalls();
}

// Counts failure-hook calls for its life.
struct QrvTriangleHookCounter {
    QrvTriangleHookCounter() : pfnPrevious(mox::KxmEpSetErrorHook(&QrvTriangleHook)) { QrvTriangleHookCalls() = 0; }
    ~QrvTriangleHookCounter() { mox::KxmEpSetErrorHook(pfnPrevious); }
    int Calls() const { return QrvTriangleHookCalls(); }
    mox::KxmEpErrorHookFunc pfnPrevious;
};

// A mesh as plain lists: points and their corner triples.
struct QrvMesh {
    std::vector<std::array<float, 3>> vPoint;
    std::vector<std::array<int32_t, 3>> vTriangle;
};

// The same grid as QrvMakeGrid as plain lists, in the order the grid
// benchmark adds it.
inline QrvMesh QrvGridMesh(int nx, int ny)
{
    QrvMesh z;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            z.vPoint.push_back({static_cast<float>(i), static_cast<float>(j), 0.0f});
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int32_t a = j * (nx + 1) + i, b = a + 1, c = a + nx + 2, d = a + nx + 1;
            z.vTriangle.push_back({a, b, c});
            z.vTriangle.push_back({a, c, d});
        }
    return z;
}

// A grid of nx by ny unit quads in z = 0, two triangles each: vertex (i, j)
// is number j (nx + 1) + i, quad (i, j) gives (a, b, c) and (a, c, d).
struct QrvGrid {
    std::unique_ptr<mox::KxmTriangleSet> pzSet;
    std::vector<int64_t> vVertex;
    std::vector<int64_t> vTriangle;
    int nx = 0;
    int ny = 0;

    int64_t Vertex(int i, int j) const { return vVertex[static_cast<size_t>(j * (nx + 1) + i)]; }
    int64_t Triangle(int i, int j, int k) const { return vTriangle[static_cast<size_t>(2 * (j * nx + i) + k)]; }
};

inline QrvGrid QrvMakeGrid(int nx, int ny, bool bCompact = true)
{
    QrvGrid z;
    z.nx = nx;
    z.ny = ny;
    mox::KxmEpMultiTriangleCreator32 zCreator(bCompact, -1, -1);
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            zCreator.AddVertex(static_cast<float>(i), static_cast<float>(j), 0.0f, nullptr);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const int32_t a = j * (nx + 1) + i, b = a + 1, c = a + nx + 2, d = a + nx + 1;
            zCreator.AddTriangle(a, b, c, nullptr);
            zCreator.AddTriangle(a, c, d, nullptr);
        }
    }
    z.pzSet.reset(new mox::KxmTriangleSet(bCompact ? 1 : 0));
    EXPECT_TRUE(zCreator.Create(z.pzSet.get(), &z.vVertex, &z.vTriangle));
    return z;
}

// Strips of quads built by the creator into z: rows of (nQuad + 1) x 2
// vertices, spaced 3 apart in y. Numbered triangles carry their creation
// number in the triangle column "Number".
inline void QrvBuildStrips(mox::KxmEpMultiTriangle& z, int nStrip, int nQuad, bool bNumbered,
                           std::vector<int64_t>* pvTriangle)
{
    mox::KxmEpMultiTriangleCreator32 zCreator(true, -1, -1);
    if (bNumbered) {
        ASSERT_TRUE(zCreator.SetAttributeDefinitions({}, {}, {{"Number", 1}}, {}));
    }
    for (int s = 0; s < nStrip; ++s)
        for (int i = 0; i <= nQuad; ++i)
            for (int j = 0; j < 2; ++j)
                zCreator.AddVertex(static_cast<float>(i), static_cast<float>(3 * s + j), 0.0f, nullptr);
    mox::KxmEpAttributeValueList vValue = {{"Number", {1, 0, 0, 0, 0}}};
    for (int s = 0; s < nStrip; ++s) {
        const int32_t iBase = s * 2 * (nQuad + 1);
        for (int i = 0; i < nQuad; ++i) {
            const int32_t a = iBase + 2 * i, b = a + 2, c = a + 3, d = a + 1;
            for (int k = 0; k < 2; ++k) {
                const int32_t n = static_cast<int32_t>(zCreator.GetTriangleCount());
                std::memcpy(&vValue[0].vBytes[1], &n, 4);
                const mox::KxmEpAttributeValueList* pv = bNumbered ? &vValue : nullptr;
                ASSERT_TRUE(k == 0 ? zCreator.AddTriangle(a, b, c, nullptr, pv)
                                   : zCreator.AddTriangle(a, c, d, nullptr, pv));
            }
        }
    }
    ASSERT_TRUE(zCreator.Create(&z, nullptr, pvTriangle));
}

// A dense patch of n x n quads at height fZ over [x0, x0 + 1] x [y0, y0 + 1],
// added one element at a time inside one edit scope.
inline void QrvAddPatch(mox::KxmEpMultiTriangle& z, float x0, float y0, float fZ, int n,
                        std::vector<int64_t>* pvTriangle)
{
    mox::KxmEpMultiTriangleEditScope zScope(&z);
    std::vector<int64_t> vVertex;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float af[3] = {x0 + static_cast<float>(i) / n, y0 + static_cast<float>(j) / n, fZ};
            int64_t v = -1;
            ASSERT_TRUE(z.AddVertex(af, &v)) << i << " " << j;
            vVertex.push_back(v);
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const size_t a = size_t(j * (n + 1) + i), b = a + 1, c = a + size_t(n) + 2, d = a + size_t(n) + 1;
            const int64_t aai[2][3] = {{vVertex[a], vVertex[b], vVertex[c]}, {vVertex[a], vVertex[c], vVertex[d]}};
            for (const auto& ai : aai) {
                int64_t t = -1;
                ASSERT_TRUE(z.AddTriangle(ai, &t)) << i << " " << j;
                if (pvTriangle != nullptr)
                    pvTriangle->push_back(t);
            }
        }
}

#endif
