// Uv curves of 3D curves on surfaces, evaluated back onto the surface.
#include "gr_geometry/routines/intersection/GrUvcTestSupport.h"
#include "gr_geometry/routines/intersection/ax_mkuvc2.h"
#include "gr_geometry/routines/intersection/gr_UvReference.h"

using namespace grtest;

namespace {

class UvCurve : public EvalTest {};

TEST_F(UvCurve, ImageFollowsTheCurveInEitherDirectionOfUse)
{
    const SurfacePtr s = Sheet();
    const CurvePtr c = CurveOnSheet(s.get(), 0.1, 0.2, 0.9, 0.7);
    // The same comparison holds for both values, because the result follows the 3D curve whichever
    // way it was used.
    for (int iDir : {1, -1}) {
        CurvePtr uv;
        NW_CURVE* p = nullptr;
        double dGap = -1;
        ASSERT_EQ(0, ax_mkuvc2(nullptr, kTol3, 1e-4, 0, iDir, 0, c.get(), s.get(), &p, &dGap, nullptr, nullptr))
            << iDir;
        // The raw pointer belongs to the caller, so it passes to the owning pointer before the
        // checks that follow.
        uv.reset(p);
        EXPECT_EQ(2, uv->dim);
        EXPECT_LT(ImageGap(s.get(), c.get(), uv.get()), 5e-3) << iDir;
    }
}

TEST_F(UvCurve, SurfaceOutsideTheUnitRangeIsMappedBack)
{
    SurfacePtr s = Sheet(2.0);
    // Scaling all knots by one factor changes the parameter range but not the shape, so the
    // normalising path is taken on otherwise simple geometry.
    for (int k = 0; k < 6; ++k)
        s->uknot[k] *= 2.0, s->vknot[k] *= 2.0; // range [0, 2] x [0, 2]
    // The end points are given in the enlarged range; in unit parameters they would be (0.1, 0.2)
    // and (0.9, 0.7).
    const CurvePtr c = CurveOnSheet(s.get(), 0.2, 0.4, 1.8, 1.4);
    NW_CURVE* p = nullptr;
    ASSERT_EQ(0, ax_mkuvc2(nullptr, kTol3, 1e-4, 0, 1, 0, c.get(), s.get(), &p, nullptr, nullptr, nullptr));
    const CurvePtr uv(p);
    EXPECT_LT(ImageGap(s.get(), c.get(), uv.get()), 1e-2); // twice the size
    EXPECT_EQ(2.0, s->uknot[5]); // the surface itself is untouched
}

// A curve continuing from a reference point given on a surface outside the
// unit range: the reference is in the surface's own parameters.
TEST_F(UvCurve, NextCallReferenceOnASurfaceOutsideTheUnitRange)
{
    SurfacePtr s = Sheet(2.0);
    for (int k = 0; k < 6; ++k)
        s->uknot[k] *= 2.0, s->vknot[k] *= 2.0; // range [0, 2] x [0, 2]
    const CurvePtr c = CurveOnSheet(s.get(), 0.2, 0.4, 1.8, 1.4);
    UV_REF_FOR_NEXT* pzRef = uvGetRefForNext();
    ASSERT_NE(nullptr, pzRef);
    // The reference is shared library state, so the earlier value is kept and put back for
    // whatever runs next.
    const UV_REF_FOR_NEXT zSaved = *pzRef;
    // This is the start of the curve in the surface's own parameters. Taken unscaled on the unit
    // copy, it would mean a different point.
    ASSERT_EQ(0, uvSetRefUvPoint(0.2, 0.4));
    ASSERT_EQ(0, uvSetRefSurface(s.get()));
    NW_CURVE* p = nullptr;
    // The code is stored rather than asserted at once, because a failing ASSERT leaves the
    // function and would skip restoring the reference.
    const int iRc = ax_mkuvc2(nullptr, kTol3, 1e-4, 1, 1, 0, c.get(), s.get(), &p, nullptr, nullptr, nullptr);
    *pzRef = zSaved;
    ASSERT_EQ(0, iRc);
    const CurvePtr uv(p);
    EXPECT_LT(ImageGap(s.get(), c.get(), uv.get()), 1e-2);
    double ad[4] = {0, 0, 0, 1};
    ASSERT_EQ(0, nwGetXYZW(uv.get(), 0, ad));
    // Only a rational curve carries a weight to divide by; otherwise 1 leaves the coordinates as
    // read.
    const double w = uv->ratflg != 0 ? ad[3] : 1.0;
    EXPECT_NEAR(0.2, ad[0] / w, 1e-3);
    EXPECT_NEAR(0.4, ad[1] / w, 1e-3);
}

TEST_F(UvCurve, UndecidedDirectionIsRefused)
{
    const SurfacePtr s = Sheet();
    const CurvePtr c = CurveOnSheet(s.get(), 0.1, 0.2, 0.9, 0.7);
    NW_CURVE* p = nullptr;
    // Direction 0 is neither 1 nor -1. The output has been set to null by then, which the next
    // check confirms.
    EXPECT_EQ(13, ax_mkuvc2(nullptr, kTol3, 1e-4, 0, 0, 0, c.get(), s.get(), &p, nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, p);
}

TEST_F(UvCurve, BoundaryFlagsMapToBoundaryIndices)
{
    // Indexed by the flag itself: entry 5 repeats the 3 of flag 1, and entry 6 the 1 of flag 3.
    const int aiIndex[] = {0, 3, 4, 1, 2, 3, 1};
    for (int f = 0; f <= 6; ++f)
        EXPECT_EQ(aiIndex[f], gr_BoundaryIndexOfFlag(f)) << f;
    EXPECT_EQ(3, gr_BoundaryIndexOfFlag(11));
    EXPECT_EQ(4, gr_BoundaryIndexOfFlag(12));
    EXPECT_EQ(1, gr_BoundaryIndexOfFlag(13));
    EXPECT_EQ(2, gr_BoundaryIndexOfFlag(14));
    EXPECT_EQ(0, gr_BoundaryIndexOfFlag(-1));
}

TEST_F(UvCurve, ShortCurveOffTheBoundariesGetsAConstantUvCurve)
{
    const SurfacePtr s = Sheet();
    double P[3];
    ASSERT_EQ(0, nfSfVect(s.get(), 0.4, 0.6, 0, P, nullptr, nullptr));
    // Only 1e-8 long and starting in the interior at (0.4, 0.6), so it takes the projection path
    // instead of the uv function.
    const CurvePtr c = Line({P[0], P[1], P[2]}, {P[0] + 1e-8, P[1], P[2]}, 2);
    NW_CURVE* p = nullptr;
    ASSERT_EQ(0, gr_CalculateUvcForNbc(nullptr, kTol3, 1e-6, 1e-3, c.get(), s.get(), &p));
    const CurvePtr uv(p);
    ASSERT_EQ(2, uv->ncpnt);
    // Exact equality is meant here, since the same u and v are written into both control points
    // without further arithmetic.
    EXPECT_EQ(uv->cpnt[0], uv->cpnt[2]); // two (u, v) pairs
    EXPECT_EQ(uv->cpnt[1], uv->cpnt[3]);
    EXPECT_NEAR(0.4, uv->cpnt[0], 1e-5);
    EXPECT_NEAR(0.6, uv->cpnt[1], 1e-5);
}

TEST_F(UvCurve, CurveOfNormalLengthThroughTheAttempts)
{
    const SurfacePtr s = Sheet();
    // Runs across the full width from u = 0 to u = 1, far too long for the constant curve, so the
    // result comes from the repeated attempts.
    const CurvePtr c = CurveOnSheet(s.get(), 0.0, 0.3, 1.0, 0.3);
    NW_CURVE* p = nullptr;
    ASSERT_EQ(0, gr_CalculateUvcForNbc(nullptr, kTol3, 1e-6, 1e-3, c.get(), s.get(), &p));
    const CurvePtr uv(p);
    EXPECT_LT(ImageGap(s.get(), c.get(), uv.get()), 5e-3);
    // The missing output pointer is refused before the curve length is even computed.
    EXPECT_EQ(1, gr_CalculateUvcForNbc(nullptr, kTol3, 1e-6, 1e-3, c.get(), s.get(), nullptr));
}

} // namespace
