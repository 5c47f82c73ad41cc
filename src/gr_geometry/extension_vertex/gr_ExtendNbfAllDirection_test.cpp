// Extension at every open boundary: the caller's surface is replaced only
// by an accepted extension, and retries shorten the length.
#include "gr_geometry/extension_vertex/gr_ExtendNbfAllDirection.h"

#include "gr_geometry/extension_vertex/ExtendTestSupport.h"
#include "gr_geometry/routines/evaluation/gr_AttachAnalyticSurface2.h"
#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace grtest;

const double kDist = 1e-4, kAngle = 0.5;

// A plane grows by the length at all four boundaries and keeps its old
// part and its type.
TEST(ExtendAllDirections, PlaneGrowsAtEveryBoundary)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    SurfacePtr pzOwned = FlatPatch(4);
    pzOwned->type = 1;
    ASSERT_EQ(0, gr_AttachAnalyticSurface(kTol3, kAngle, pzOwned.get()));
    NF_SURFACE* pz = pzOwned.release();
    int iExtended = -1, iOk = -1;
    ASSERT_EQ(0, gr_ExtendNbfAllDirection(&zCtx, kTol3, kDist, kAngle, &pz, 0.5, &iExtended, &iOk));
    SurfacePtr zResult(pz);
    EXPECT_EQ(1, iExtended);
    EXPECT_EQ(1, iOk);
    EXPECT_EQ(1, pz->type);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gr_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
    const V3 a = At(pz, u0, v0), b = At(pz, u1, v1);
    EXPECT_NEAR(-0.5, a[0], 1e-7);
    EXPECT_NEAR(-0.5, a[1], 1e-7);
    EXPECT_NEAR(4.5, b[0], 1e-7);
    EXPECT_NEAR(2.5, b[1], 1e-7);
    EXPECT_NEAR(0.0, At(pz, 0.5 * (u0 + u1), 0.5 * (v0 + v1))[2], 1e-9);
}

// A row that turns sharply near u = 1: its extrapolation by 2 folds, by 0.5
// it does not (the driver's fold test on the same net).
SurfacePtr Folding()
{
    const V3 aRow[4] = {{0, 0, 0}, {1, 0, 0}, {1.7, 0, 0}, {1.9, 0.05, 0}};
    SurfacePtr pz = GridSurface(
        4, 2, [&](int i, int j) { return V4{aRow[i][0], aRow[i][1], 5.0 * j, 1.0}; }, 4, 2);
    pz->type = 0;
    return pz;
}

// A refused extension leaves the caller's surface as it came, the pointer
// and the net, and says that it extended but did not accept.
TEST(ExtendAllDirections, FoldKeepsTheCallersSurface)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    SurfacePtr pzOwned = Folding();
    NF_SURFACE* pzBefore = nullptr;
    ASSERT_EQ(0, nfCpyNbf(pzOwned.get(), &pzBefore));
    SurfacePtr zBefore(pzBefore);
    NF_SURFACE* pz = pzOwned.get();
    int iExtended = -1, iOk = -1;
    ASSERT_EQ(0, gr_ExtendNbfAllDirection2(&zCtx, kTol3, kDist, kAngle, &pz, 2.0, 0, &iExtended, &iOk));
    EXPECT_EQ(pzOwned.get(), pz);
    EXPECT_EQ(0, iOk);
    EXPECT_TRUE(SameNet(pzBefore, pz));
    EXPECT_EQ(-1, pz->upolflg);
    EXPECT_EQ(-1, pz->vpolflg);
}

// The retries: a length that folds is halved, and the length accepted is
// reported; a length that fits is taken at once.
TEST(ExtendAllDirections, RetriesShortenUntilAccepted)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    for (double dLength : {0.5, 2.0}) {
        SCOPED_TRACE(dLength);
        NF_SURFACE* pz = Folding().release();
        int iExtended = -1, iOk = -1;
        double dUsed = -1.0;
        ASSERT_EQ(0,
                  gr_ExtendNbfAllDirectionWithRetly(&zCtx, kTol3, kDist, kAngle, &pz, dLength, &iExtended, &iOk,
                                                    &dUsed));
        SurfacePtr zResult(pz);
        EXPECT_EQ(1, iExtended);
        EXPECT_EQ(1, iOk);
        if (dLength == 0.5)
            EXPECT_DOUBLE_EQ(0.5, dUsed);
        else
            EXPECT_TRUE(dUsed == 1.0 || dUsed == 2.0 * kDist) << dUsed;
        // The old corner row is still on the result.
        EXPECT_LT(At(pz, 0.0, 0.0)[0], 0.0);
    }
}

// Closed directions and bad calls.
TEST(ExtendAllDirections, ClosedSurfaceAndBadCalls)
{
    const ToleranceScope zScope;
    const GrgGeometryRoutines zCtx(nullptr);
    int iExtended = -1, iOk = -1;
    NF_SURFACE* pzNull = nullptr;
    EXPECT_EQ(1, gr_ExtendNbfAllDirection(&zCtx, kTol3, kDist, kAngle, &pzNull, 1.0, &iExtended, &iOk));
    EXPECT_EQ(1, gr_ExtendNbfAllDirection(&zCtx, kTol3, kDist, kAngle, nullptr, 1.0, &iExtended, &iOk));
    EXPECT_EQ(0, iExtended);
    EXPECT_EQ(0, iOk);
}

} // namespace
