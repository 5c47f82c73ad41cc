// Vertices above and below the plane z = 0 merged where their feet on the
// plane coincide; the survivors keep the coordinates they had.
#include "vuq_topology/wireframe_faces/ax_MergeIdenticalVerticesIn2D.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

class MergeIdenticalVerticesIn2DTest : public axtest::RepairStepCubeFixture {
protected:
    std::vector<AX_ELEMENT*> NewVertices(const std::vector<P3>& v)
    {
        NewBody();
        vuq::KelBrepFactory zFactory;
        std::vector<AX_ELEMENT*> vp;
        for (const P3& p : v)
            vp.push_back(zFactory.CreateVertex(p.data(), nullptr));
        return vp;
    }
    // Looks the vertex up by id, since a pointer to a merged vertex may no longer be used.
    // Clearing the error stack keeps an expected miss out of the later TakeErrors count.
    static bool Exists(int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        const bool b = ax_ckvxid(iId, &p) == 0 && p != nullptr;
        erClear();
        return b;
    }
    static P3 PointOf(AX_ELEMENT* p)
    {
        P3 a = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(p, a.data()));
        return a;
    }
};

TEST_F(MergeIdenticalVerticesIn2DTest, VerticesWithCoincidentFeetMergeAndSurvivorsKeepTheirPlace)
{
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    struct Case {
        const char* acName;
        P3 a, b;
        bool bMerged;
    };
    // With the merge tolerance 0.01 used below, only the distance between the feet decides. In the
    // second case the vertices are 7 apart in height but their feet 0.005 apart, so they merge; in
    // the third the heights are equal but the feet 0.02 apart, so they stay two.
    const Case azCases[] = {
        {"one foot, heights 0.3 and -0.5", {2, 2, 0.3}, {2, 2, -0.5}, true},
        {"feet half a tolerance apart, far off the plane", {2, 2, 3}, {2.005, 2, -4}, true},
        {"feet two tolerances apart", {2, 2, 0.3}, {2.02, 2, 0.3}, false},
        {"both on the plane, near", {4, 4, 0}, {4, 4.006, 0}, true},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        // The third vertex is far from the pair in every case: it is never merged, but it is moved
        // to (7, 7, 0) and has to come back to height 1.
        std::vector<AX_ELEMENT*> v = NewVertices({c.a, c.b, {7, 7, 1}});
        std::vector<int32_t> vId;
        for (AX_ELEMENT* p : v)
            vId.push_back(axtest::BrepIdOf(p));

        EXPECT_EQ(0, ax_MergeIdenticalVerticesIn2D(0.01, 3, v.data(), pzPlane.get()));
        // The larger id survives a merge.
        EXPECT_EQ(Exists(vId[0]), !c.bMerged);
        ASSERT_TRUE(Exists(vId[1]));
        ASSERT_TRUE(Exists(vId[2]));
        // Compared exactly, because the saved coordinates are written back and not computed anew.
        EXPECT_EQ(PointOf(v[1]), c.b);
        EXPECT_EQ(PointOf(v[2]), (P3{7, 7, 1}));
        if (!c.bMerged) {
            EXPECT_EQ(PointOf(v[0]), c.a);
        }
    }
    // The lookup of a vertex that was merged away must leave no error behind.
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(MergeIdenticalVerticesIn2DTest, FailedStepPutsMovedVerticesBack)
{
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    std::vector<AX_ELEMENT*> v = NewVertices({{2, 2, 0.3}, {2, 2, -0.5}});
    // By the time the null entry is reached, both real vertices have been moved to (2, 2, 0), so
    // the checks below see whether the raise put them back.
    AX_ELEMENT* apz[3] = {v[0], v[1], nullptr};  // the null vertex fails the id read
    EXPECT_EQ(99, ax_MergeIdenticalVerticesIn2D(0.01, 3, apz, pzPlane.get()));
    EXPECT_EQ(PointOf(v[0]), (P3{2, 2, 0.3}));
    EXPECT_EQ(PointOf(v[1]), (P3{2, 2, -0.5}));
    EXPECT_GT(TakeErrors(), 0);
    // A null surface is refused before any vertex is read or moved.
    EXPECT_EQ(99, ax_MergeIdenticalVerticesIn2D(0.01, 2, v.data(), nullptr));
    TakeErrors();
}

} // namespace
