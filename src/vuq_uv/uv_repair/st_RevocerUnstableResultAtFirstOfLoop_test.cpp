// Repair of the start of a loop whose first UV curves were computed on
// another copy of the periodic range (a gap of a whole period before them)
// or off their edges by a small shift (a small gap): the run is computed
// again from the last curve's end.
#include "vuq_uv/uv_repair/UvRepairTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_uv/uv_repair/st_RevocerUnstableResultAtFirstOfLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using uvtest::Uv;

class UnstableStartTest : public uvtest::UvFaceFixture {
protected:
    // The cylinder loop with its bottom circle and seam up given as a and
    // b, the top and seam down where they belong (top (2 pi, 2)-(0, 2) in
    // loop order, seam down at u = 0).
    void NewLoop(const std::vector<Uv>& a, const std::vector<Uv>& b)
    {
        NewCylinderFace(1.0, 2.0);
        m_v = UvcsOf(m_vLoop.at(0));
        ASSERT_EQ(4u, m_v.size());
        const double t = 2 * uvtest::PI;
        uvtest::AttachPolyline(m_v[0], a);
        uvtest::AttachPolyline(m_v[1], b);
        uvtest::AttachPolyline(m_v[2], {{0.0, 2.0}, {t, 2.0}});
        uvtest::AttachPolyline(m_v[3], {{0.0, 0.0}, {0.0, 2.0}});
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        // On the unit cylinder a UV distance is a 3D one: the distance
        // tolerance bounds both.
        m_dUvTol = m_adTol[2];
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &m_s));
    }
    int Closed()
    {
        int bClosed = -1;
        EXPECT_EQ(0, ax_IsClosedLoopInUvSpace(m_adTol, m_adTol[2], m_vLoop.at(0), &bClosed, nullptr));
        return bClosed;
    }
    std::vector<AX_ELEMENT*> m_v;
    double m_adTol[3] = {0, 0, 0};
    double m_dUvTol = 0.0;
    NF_SURFACE* m_s = nullptr;
};

// The first two curves one period to the left (a gap of the whole range
// before them) or a little to the right of where they belong (a gap of a
// fraction of it): both come back onto the range's one copy, on their
// edges, and close the loop; the others stay.
TEST_F(UnstableStartTest, FirstCurvesComeBackOntoTheRange)
{
    const double t = 2 * uvtest::PI, s = 0.3;
    const struct {
        const char* acName;
        std::vector<Uv> a, b;
    } aCase[] = {
        {"one period off", {{-t, 0.0}, {0.0, 0.0}}, {{0.0, 0.0}, {0.0, 2.0}}},
        {"shifted", {{s, 0.0}, {t + s, 0.0}}, {{t + s, 0.0}, {t + s, 2.0}}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewLoop(c.a, c.b);
        ASSERT_EQ(0, Closed());
        const NW_CURVE* pzTop = Curve2DOf(m_v[2]);
        const NW_CURVE* pzDown = Curve2DOf(m_v[3]);
        ASSERT_EQ(0, st_RevocerUnstableResultAtFirstOfLoop(m_vLoop.at(0), 0, nullptr));
        EXPECT_EQ(pzTop, Curve2DOf(m_v[2]));
        EXPECT_EQ(pzDown, Curve2DOf(m_v[3]));
        EXPECT_EQ(1, Closed());
        EXPECT_LT(LoopGap(m_vLoop.at(0)), m_dUvTol);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(-1, uvtest::FlagOf(m_v[i])) << i;
            EXPECT_LT(MaxImageGap(m_v[i], m_s, 256), m_adTol[2]) << i;
            for (const Uv& p : uvtest::ControlPointsOf(m_v[i])) {
                EXPECT_GE(p[0], -m_dUvTol) << i;
                EXPECT_LE(p[0], t + m_dUvTol) << i;
            }
        }
        const Uv a = StartOf(Curve2DOf(m_v[0])), b = EndOf(Curve2DOf(m_v[0]));
        EXPECT_NEAR(0.0, a[0], m_dUvTol);
        EXPECT_NEAR(t, b[0], m_dUvTol);
        EXPECT_NEAR(t, StartOf(Curve2DOf(m_v[1]))[0], m_dUvTol);
    }
}

// A sound start is left alone although the loop has a gap further on.
TEST_F(UnstableStartTest, SoundStartIsLeftAlone)
{
    const double t = 2 * uvtest::PI;
    NewLoop({{0.0, 0.0}, {t, 0.0}}, {{t, 0.0}, {t, 2.0}});
    uvtest::AttachPolyline(m_v[2], {{0.5, 2.0}, {t, 2.0}});
    std::vector<const NW_CURVE*> vBefore;
    for (AX_ELEMENT* p : m_v)
        vBefore.push_back(Curve2DOf(p));
    ASSERT_EQ(0, st_RevocerUnstableResultAtFirstOfLoop(m_vLoop.at(0), 0, nullptr));
    for (size_t i = 0; i < m_v.size(); ++i)
        EXPECT_EQ(vBefore[i], Curve2DOf(m_v[i])) << i;
}

} // namespace
