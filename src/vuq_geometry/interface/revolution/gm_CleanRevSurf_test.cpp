// Profiles in the x-z plane against the z axis: ends beyond the axis,
// inner parts that reach it, and profiles that stay on their side.
#include "vuq_geometry/interface/revolution/gm_CleanRevSurf.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const double s_adTol[3] = {1e-7, 1e-14, 1e-6};

// A Bezier profile through the given (x, z) control points.
NW_CURVE* Profile(const std::vector<std::pair<double, double>>& points)
{
    const int n = static_cast<int>(points.size());
    std::vector<double> cpt, knots(n, 0.0);
    for (const auto& p : points)
        cpt.insert(cpt.end(), {p.first, 0.0, p.second, 1.0});
    knots.insert(knots.end(), n, 1.0);
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(n, n, cpt.data(), knots.data(), &pz));
    return pz;
}

class GmCheckProfileCrossesAxisTest : public axtest::KernelModelFixture {};

TEST_F(GmCheckProfileCrossesAxisTest, CrossingsNearTheEndsAndInTheMiddle)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-4));
    const double o[3] = {0, 0, 0}, n[3] = {0, 0, 1};
    struct Row {
        const char* name;
        std::vector<std::pair<double, double>> points;
        int iCrosses;
    } rows[] = {
        {"on one side", {{1, 0}, {2, 1}}, 0},
        {"start beyond the axis", {{-0.5, 0}, {2, 1}}, 1},
        {"end beyond the axis", {{2, 0}, {-0.5, 1}}, 1},
        {"start on the axis", {{0, 0}, {2, 1}}, 0},
        {"start just off the axis, beyond", {{-1e-15, 0}, {2, 1}}, 0},
        {"middle touches the axis", {{1, 0}, {-1, 1}, {1, 2}}, 1},
        {"middle passes the axis", {{1, 0}, {-2, 1}, {1, 2}}, 1},
        {"inner point beyond, curve stays", {{2, 0}, {-0.5, 1}, {2, 2}}, 0},
        {"cubic beyond at both ends", {{-0.5, 0}, {2, 0.3}, {2, 0.7}, {-0.5, 1}}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NW_CURVE* pz = Profile(row.points);
        int iCrosses = -1;
        EXPECT_EQ(0, gm_CheckProfileCrossesAxis(s_adTol, pz, o, n, &iCrosses));
        EXPECT_EQ(row.iCrosses, iCrosses);
        nwFreNbs(&pz);
    }
    EXPECT_EQ(1, gm_CheckProfileCrossesAxis(s_adTol, nullptr, o, n, nullptr));
    // A profile on the axis has no side.
    NW_CURVE* pzOnAxis = Profile({{0, 0}, {0, 1}});
    int iCrosses = -1;
    EXPECT_EQ(11, gm_CheckProfileCrossesAxis(s_adTol, pzOnAxis, o, n, &iCrosses));
    EXPECT_EQ(0, iCrosses);
    nwFreNbs(&pzOnAxis);
}

} // namespace
