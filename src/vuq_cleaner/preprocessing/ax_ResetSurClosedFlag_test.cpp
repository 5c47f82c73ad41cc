#include "vuq_cleaner/preprocessing/ax_ResetSurClosedFlag.h"
#include "vuq_cleaner/preprocessing/ax_ResetSurPoleFlag.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

class SurfaceFlagTest : public BrepBodyFixture {
protected:
    // A body of one plane trimmed surface carrying the given closed flags.
    NF_SURFACE* PlaneWithClosedFlags(_AX_BODY** ppzBody, int iU, int iV)
    {
        *ppzBody = NewBody();
        BrepBodyBuilder zBuilder(*ppzBody);
        AX_ELEMENT* pTSur = zBuilder.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
        ac_SetNbfCloseFlag(pz, 0, iU);
        ac_SetNbfCloseFlag(pz, 1, iV);
        return pz;
    }
};

// A plane is open both ways: a recomputation gives (0, 0); flags left alone
// keep the (wrong) values they were given.
TEST_F(SurfaceFlagTest, ClosedFlagModes)
{
    struct Case {
        const char* acName;
        long lMode;
        int iU, iV;
        int iWantU, iWantV;
    };
    const Case aCase[] = {
        {"mode 0 does nothing", 0, -1, 1, -1, 1},
        {"mode 4 does nothing", 4, -1, 1, -1, 1},
        {"mode 1 recomputes unknown flags", 1, -1, 1, 0, 0},
        {"mode 1 keeps known flags", 1, 1, 1, 1, 1},
        {"mode 2 recomputes open-and-closed", 2, 0, 1, 0, 0},
        {"mode 2 keeps closed-and-closed", 2, 1, 1, 1, 1},
        {"mode 3 always recomputes", 3, 1, 1, 0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = nullptr;
        NF_SURFACE* pz = PlaneWithClosedFlags(&pzBody, c.iU, c.iV);
        EXPECT_EQ(0, ax_ResetSurClosedFlagInBody(pzBody, c.lMode));
        int iU = -9, iV = -9;
        ac_GetNbfOpnCls(pz, 0, &iU);
        ac_GetNbfOpnCls(pz, 1, &iV);
        EXPECT_EQ(c.iWantU, iU);
        EXPECT_EQ(c.iWantV, iV);
    }
}

TEST_F(SurfaceFlagTest, PoleFlagArgumentsAndAPlaneHasNoPole)
{
    _AX_BODY* pzBody = nullptr;
    NF_SURFACE* pz = PlaneWithClosedFlags(&pzBody, 0, 0);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    EXPECT_EQ(1, ax_ResetSurPoleFlagInBody(nullptr, 1, 0, 0, pzBody));
    EXPECT_EQ(1, ax_ResetSurPoleFlagInBody(adTol, 1, 0, 0, nullptr));
    EXPECT_EQ(2, ax_ResetSurPoleFlagInBody(adTol, 4, 0, 0, pzBody));
    EXPECT_EQ(2, ax_ResetSurPoleFlagInBody(adTol, -1, 0, 0, pzBody));
    ac_SetNbfPoleFlag(pz, 0, -1);
    ac_SetNbfPoleFlag(pz, 1, -1);
    EXPECT_EQ(0, ax_ResetSurPoleFlagInBody(adTol, 0, 1, 0, pzBody));  // mode 0 works as 1
    int iU = -9, iV = -9;
    ac_GetNbfPoleFlags(pz, &iU, &iV);
    EXPECT_EQ(0, iU);
    EXPECT_EQ(0, iV);
    int iType = -1;
    ac_GetNbfType(pz, &iType);
    EXPECT_NE(0, iType) << "nothing moved: the plane stays a plane";
}

// The side u = 0 of a "plane" shrinks to 0.0004, below the fitting
// tolerance 0.001 that judges poles:
// it is found to be a pole, its two control points are made to coincide,
// and the surface is no plane any more.
TEST_F(SurfaceFlagTest, APlaneWhosePointsMoveToAPoleBecomesFreeForm)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pTSur = zBuilder.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // Point (i, j) at (i + 2 j) * 4.
    const double adCpnt[16] = {0, 0, 0, 1, 1, 0, 0, 1, 0, 0.0004, 0, 1, 1, 1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pzNew));
    ac_SetNbfType(pzNew, NF_TYPE_PLANE);
    ASSERT_EQ(0, ax_UpdateTSurGeometry(pTSur, pzNew));
    nfFreNbf(&pzNew);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    ac_SetNbfPoleFlag(pz, 0, -1);
    ac_SetNbfPoleFlag(pz, 1, -1);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));

    EXPECT_EQ(0, ax_ResetSurPoleFlagInBody(adTol, 1, 0, 0, pzBody));

    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    int iU = -9, iV = -9, iType = -9;
    ac_GetNbfPoleFlags(pz, &iU, &iV);
    ac_GetNbfType(pz, &iType);
    EXPECT_NE(0, iU + iV) << "a pole is found";
    EXPECT_EQ(NF_TYPE_GENERAL, iType);
    // The two points of the collapsed side (x = 0) now coincide.
    std::vector<double> vY;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            double ad[4];
            ASSERT_EQ(0, ac_GetNbfCntrolPoint(pz, i, j, ad));
            if (std::fabs(ad[0]) < 0.5)
                vY.push_back(ad[1]);
        }
    ASSERT_EQ(2u, vY.size());
    EXPECT_DOUBLE_EQ(vY[0], vY[1]);
}

}  // namespace
