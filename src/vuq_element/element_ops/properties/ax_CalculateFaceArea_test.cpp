// Areas of trimmed faces against their closed forms: a plane square with
// and without a rectangular hole, a cylinder face across its seam and a
// half sphere with its pole.
#include "vuq_element/element_ops/properties/ax_CalculateFaceArea.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using uvtest::Line;

// Builds the plane test face; the curved faces come from the base fixture. The plane's UV range is
// the unit square while its sides are 10 long, so the area element is 100 and not 1.
class FaceAreaTest : public uvtest::UvFaceFixture {
protected:
    // The plane x = 10 u, y = 10 v, z = 0 over the unit square, with a hole
    // [4, 6] x [2, 7] when asked.
    void NewSquare(bool bHole)
    {
        geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
        std::vector<uvtest::P3> vVertex = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line({0, 0, 0}, {10, 0, 0})},
                                      {1, 2, Line({10, 0, 0}, {10, 10, 0})},
                                      {2, 3, Line({10, 10, 0}, {0, 10, 0})},
                                      {3, 0, Line({0, 10, 0}, {0, 0, 0})}};
        std::vector<std::vector<uvtest::EdgeUse>> vLoop = {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}};
        if (bHole) {
            // The hole's corners run clockwise seen from +z, against the counterclockwise outer
            // loop, so its line integral is subtracted.
            vVertex.insert(vVertex.end(), {{4, 2, 0}, {4, 7, 0}, {6, 7, 0}, {6, 2, 0}});
            vEdge.push_back({4, 5, Line({4, 2, 0}, {4, 7, 0})});
            vEdge.push_back({5, 6, Line({4, 7, 0}, {6, 7, 0})});
            vEdge.push_back({6, 7, Line({6, 7, 0}, {6, 2, 0})});
            vEdge.push_back({7, 4, Line({6, 2, 0}, {4, 2, 0})});
            // The loop names edges 4 to 7, the ones just appended behind the four outer edges.
            vLoop.push_back({{4, 1}, {5, 1}, {6, 1}, {7, 1}});
        }
        NewFace(pzPlane.release(), vVertex, vEdge, vLoop);
    }
    // Passed because the signature asks for it; the expected areas do not depend on it.
    const double m_adMesh[2] = {0.1, 5.0};
    QrvErrorLogScope m_zLog;
};

TEST_F(FaceAreaTest, AreasOfTrimmedFacesMatchTheirClosedForms)
{
    const double PI = uvtest::PI;
    struct Case {
        const char* acName;
        std::function<void()> Build;
        double dArea;
    };
    // The hole takes 2 x 5 = 10 from 100. The cylinder's side is 12 PI, about 37.70, and the half
    // sphere 4.5 PI, about 14.14.
    const Case aCase[] = {
        {"square", [&] { NewSquare(false); }, 100.0},
        {"square with a hole", [&] { NewSquare(true); }, 90.0},
        {"cylinder r 2 h 3", [&] { NewCylinderFace(2.0, 3.0); }, 2 * PI * 2.0 * 3.0},
        {"half sphere r 1.5", [&] { NewHalfSphereFace(1.5); }, 2 * PI * 1.5 * 1.5},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        c.Build();
        double dArea = -1;
        ASSERT_EQ(0, ax_CalculateFaceArea(m_adMesh, m_pFace, &dArea));
        // The tolerance is relative to the expected area: 1e-4 for the square of 100.
        EXPECT_NEAR(c.dArea, dArea, 1e-6 * c.dArea);
    }
}

TEST_F(FaceAreaTest, AMissingOutputIsRefused)
{
    NewSquare(false);
    EXPECT_EQ(1, ax_CalculateFaceArea(m_adMesh, m_pFace, nullptr));
    double dArea = -1;
    EXPECT_EQ(1, ax_CalculateFaceArea(m_adMesh, nullptr, &dArea));
    // The null face is refused after the output was cleared, so the -1 must be gone.
    EXPECT_EQ(0.0, dArea);
}

} // namespace
