// The open/closed query reports what the storing check would, and leaves
// the surface's flags as they were.
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-6};

TEST(NbfOpenClosedQuery, AnswersAsTheCheckWithoutWriting)
{
    struct Case {
        const char* acName;
        geotest::SurfacePtr pz;
        int iStoredU, iStoredV;  // flags before the call
        int iU, iV;
    };
    // The full cylinder closes in u only. The half turn of radius 2 has its ends 4 apart, far
    // beyond the closing distance 1e-6, so it is open both ways. The plane's flags are already
    // decided, so its stored 2 is answered without a look at the geometry.
    Case aCases[] = {
        {"full cylinder, undecided", geotest::FullCylinder({0, 0, 0}, 2.0, 0.0, 1.0), -1, -1, 1, 0},
        {"half cylinder, undecided", geotest::CylinderPatch({0, 0, 0}, 2.0, 0.0, M_PI, 0.0, 1.0), -1, -1, 0, 0},
        {"periodic reads as closed", geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 2, 0, 1, 0},
    };
    for (Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        c.pz->uclsflg = c.iStoredU;
        c.pz->vclsflg = c.iStoredV;
        // -5 is no valid state, so an output left unwritten fails the comparison.
        int iU = -5, iV = -5;
        ASSERT_EQ(0, gm_CheckNbfOpnClsQuery(kTol, 1e-6, c.pz.get(), &iU, &iV));
        EXPECT_EQ(c.iU, iU);
        EXPECT_EQ(c.iV, iV);
        EXPECT_EQ(c.iStoredU, c.pz->uclsflg);
        EXPECT_EQ(c.iStoredV, c.pz->vclsflg);
        // The storing check agrees.
        int iU2 = -5, iV2 = -5;
        // This call may store flags, so it has to follow the checks that the query left them
        // alone.
        ASSERT_EQ(0, gm_CheckNbfOpnCls(kTol, 1e-6, c.pz.get(), &iU2, &iV2));
        EXPECT_EQ(iU, iU2);
        EXPECT_EQ(iV, iV2);
    }
    EXPECT_NE(0, gm_CheckNbfOpnClsQuery(kTol, 1e-6, nullptr, nullptr, nullptr));
}

}  // namespace
