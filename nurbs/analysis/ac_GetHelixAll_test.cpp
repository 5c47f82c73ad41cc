/*
 * Hangs a hand-filled helix record on a surface, reads it back through ac_GetHelixAll and compares
 * field by field, then tries the inputs that hold nothing to read. Values are compared exactly
 * because they are copied, not computed.
 */
#include "nurbs/analysis/ac_GetHelixAll.h"

#include "nurbs/analysis/na_testing.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace natest;

class HelixRecord : public ProjectionTest {};

TEST_F(HelixRecord, FieldsAndProfileCopy)
{
    SurfacePtr s = Plane(false);
    NF_HELIX* pz = static_cast<NF_HELIX*>(nfNewGeo(NF_TYPE_HELIX));
    ASSERT_NE(nullptr, pz);
    const double o[3] = {1, 2, 3}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    std::memcpy(pz->origin, o, sizeof(o));
    std::memcpy(pz->u_vec, u, sizeof(u));
    std::memcpy(pz->v_vec, v, sizeof(v));
    std::memcpy(pz->n_vec, n, sizeof(n));
    pz->bgnang = 0.5, pz->endang = 7.0, pz->botprm = 0.1, pz->topprm = 0.9, pz->pitch = 2.5;
    CurvePtr prof = MakeCurve(2, {{2, 0, 0, 1}, {2, 0, 1, 1}}, {0, 0, 1, 1});
    // The record gets a curve of its own, separate from the one prof keeps.
    ASSERT_EQ(0, nwCpyNbs(prof.get(), &pz->prfcrv));
    ac_SetNbfType(s.get(), NF_TYPE_HELIX);
    ac_SetNbfHelix(s.get(), pz);

    double O[3], U[3], V[3], N[3], a = 0, b = 0, bot = 0, top = 0, pitch = 0;
    NW_CURVE* pzProfile = nullptr;
    ASSERT_EQ(0, ac_GetHelixAll(s.get(), O, U, V, N, &pzProfile, &a, &b, &bot, &top, &pitch));
    // The caller owns the returned profile, so the holder takes it before an assertion can leave
    // the test.
    CurvePtr copy(pzProfile);
    ExpectNear3({1, 2, 3}, O, 0);
    ExpectNear3({0, 0, 1}, N, 0);
    EXPECT_EQ(0.5, a);
    EXPECT_EQ(7.0, b);
    EXPECT_EQ(0.1, bot);
    EXPECT_EQ(0.9, top);
    EXPECT_EQ(2.5, pitch);
    ASSERT_NE(nullptr, copy);
    // Different addresses show that the record's curve was duplicated and not merely handed out.
    EXPECT_NE(pz->prfcrv, copy.get());
    EXPECT_EQ(0, ac_GetHelixAll(s.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr));
}

// No surface, a helix code without its record, or another form's record.
TEST_F(HelixRecord, NothingToRead)
{
    double p = 0;
    EXPECT_EQ(1, ac_GetHelixAll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, &p));
    SurfacePtr s = Plane(false);
    // Only the code is changed here, so the check for a missing record has to catch it.
    s->type = NF_TYPE_HELIX;
    EXPECT_EQ(1, ac_GetHelixAll(s.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, &p));
    SurfacePtr plane = Plane(true);
    plane->type = NF_TYPE_HELIX;
    EXPECT_EQ(1, ac_GetHelixAll(plane.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, &p));
    // Code and record agree again before the surface is released.
    plane->type = NF_TYPE_PLANE;
    // Return value 1 is a plain answer and leaves no error entry.
    EXPECT_EQ(0, ErrorCount());
}

} // namespace
