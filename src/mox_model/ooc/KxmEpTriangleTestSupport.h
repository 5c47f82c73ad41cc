// Test support for the triangle storage: grid meshes built through the
// creator and a scoped failure-hook counter.
#ifndef KXM_EP_TRIANGLE_TEST_SUPPORT_H
#define KXM_EP_TRIANGLE_TEST_SUPPORT_H

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator32.h"
#include "mox_model/ooc/KxmTriangleSet.h"

#include <gtest/gtest.h>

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
    QrvTriangleHookCounter() : pfnPrevious(mox::KxmEpErrorHook)
    {
        mox::KxmEpErrorHook = &QrvTriangleHook;
        QrvTriangleHookCalls() = 0;
    }
    ~QrvTriangleHookCounter() { mox::KxmEpErrorHook = pfnPrevious; }
    int Calls() const { return QrvTriangleHookCalls(); }
    mox::KxmEpErrorHookFunc pfnPrevious;
};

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

#endif
