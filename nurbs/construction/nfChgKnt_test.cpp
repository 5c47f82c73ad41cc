/*
 * Checks that nfChgKnt moves normalised knots onto new ranges and leaves the control points alone.
 * Further tests see that a failure changes no knot, that the change hook runs when a knot really
 * changes, and that polynomial patches built earlier do not answer at old parameters. Normalised
 * builds the surface they all start from.
 */
#include "nurbs/construction/nfChgKnt.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

using namespace evaltest;

namespace {

// nfChgKnt reads the middle value, 1e-12, both as the shortest range and as the slack for end
// knots.
const double kTol3[3] = {1e-6, 1e-12, 1e-5};

// The hook is a plain function without state of its own, so it counts in a global that the test
// resets.
int g_nHook = 0;
void CountHook(ZB_CHANGE_HEADER*)
{
    ++g_nHook;
}

// Order 3 in u with an inner knot, order 2 in v; knots normalised.
SurfacePtr Normalised(double dUEnd = 1.0)
{
    std::vector<V4> vP;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i)
            vP.push_back({double(i), double(j), 0.1 * i * j, 1});
    // With dUEnd = 0.5 the u range ends at 0.5 and the surface counts as not normalised.
    return MakeSurface(3, 2, 4, 2, vP, {0, 0, 0, 0.25 * dUEnd, dUEnd, dUEnd, dUEnd}, {0, 0, 1, 1});
}

std::vector<double> Knots(const double* p, int n)
{
    return std::vector<double>(p, p + n);
}

class NfChgKnt : public EvalTest {};

} // namespace

TEST_F(NfChgKnt, MapsBothDirectionsAndKeepsControlPoints)
{
    SurfacePtr s = Normalised();
    const std::vector<double> vP = Knots(s->cpnt, 32);
    ASSERT_EQ(0, nfChgKnt(kTol3, s.get(), 2, 5, -1, 1));
    // The inner knot goes to 0.25 * 3 + 2 = 2.75 and the end knots exactly to 2 and 5, so the
    // comparison needs no tolerance.
    EXPECT_EQ(Knots(s->uknot, 7), (std::vector<double>{2, 2, 2, 2.75, 5, 5, 5}));
    EXPECT_EQ(Knots(s->vknot, 4), (std::vector<double>{-1, -1, 1, 1}));
    EXPECT_EQ(Knots(s->cpnt, 32), vP);
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(NfChgKnt, FailuresLeaveTheSurfaceAsItWas)
{
    struct Case {
        const char* what;
        double u0, u1, v0, v1, dUEnd;
        int rc;
        const char* comment;
    } aCase[] = {
        {"short u range", 1, 1, 0, 1, 1.0, 2, "can't derivative"},
        {"short v range", 0, 2, 3, 3, 1.0, 2, "can't derivative"},
        {"u not normalised", 0, 2, 0, 1, 0.5, 3, "surface is not normalized"},
    };
    for (const Case& c : aCase) {
        erClear();
        SurfacePtr s = Normalised(c.dUEnd);
        // In the short v case the u range is valid, so u knots written too early would show here.
        const std::vector<double> vU = Knots(s->uknot, 7), vV = Knots(s->vknot, 4);
        EXPECT_EQ(c.rc, nfChgKnt(kTol3, s.get(), c.u0, c.u1, c.v0, c.v1)) << c.what;
        EXPECT_EQ(Knots(s->uknot, 7), vU) << c.what;  // v failures too: both checked first
        EXPECT_EQ(Knots(s->vknot, 4), vV) << c.what;
        EXPECT_EQ(TopError().comment, c.comment) << c.what;
    }
    EXPECT_EQ(1, nfChgKnt(kTol3, nullptr, 0, 1, 0, 1));
}

TEST_F(NfChgKnt, UnchangedKnotsNotifyNobody)
{
    // The hook is shared by the whole process; the old one is put back at the end.
    ZB_GEOM_CHANGE_HOOK pfOld = zbSetGeomChangeHook(CountHook);
    SurfacePtr s = Normalised();
    nfSetChangeFlag(s.get(), 0);
    g_nHook = 0;
    // Onto [0, 1] each knot is computed to the value it already has, 0.25 * 1 + 0 for the inner
    // one.
    EXPECT_EQ(0, nfChgKnt(kTol3, s.get(), 0, 1, 0, 1));
    EXPECT_EQ(0, g_nHook);
    EXPECT_EQ(0, nfChgKnt(kTol3, s.get(), 0, 2, 0, 1));
    EXPECT_EQ(1, g_nHook);  // once, at the first changed knot
    zbSetGeomChangeHook(pfOld);
}

// A surface evaluated through its polynomial patches before the change
// answers at the new parameters afterwards, as a fresh copy does.
TEST_F(NfChgKnt, CachedPatchesFollowTheNewKnots)
{
    SurfacePtr s = Normalised(), ref = Normalised();
    // Builds the patches on the old knots; without them the test would pass through no cache.
    ASSERT_EQ(0, ac_PrepareNbfPolynomial(s.get()));
    ASSERT_NE(nullptr, s->plsurf);
    ASSERT_EQ(0, nfChgKnt(kTol3, s.get(), 2, 5, -1, 1));
    const ZB_TOL zTol{kTol3[0], kTol3[1], kTol3[2]};
    // The values 0.1 and 0.3 lie on either side of the inner knot 0.25, so both u patches are
    // used. u = 0.3, v = 0.4 is compared with the moved surface at (2.9, -0.2).
    for (double u : {0.0, 0.1, 0.3, 0.7, 1.0})
        for (double v : {0.0, 0.4, 1.0}) {
            double a[3], b[3];
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, 2 + 3 * u, -1 + 2 * v, s.get(), a, nullptr, nullptr));
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u, v, ref.get(), b, nullptr, nullptr));
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(a[k], b[k], 1e-12) << u << " " << v;
        }
}
