#include "vuq_simplify/step_removal/st_DivideLargeAngleFaces.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Grid = std::vector<std::vector<ST_VEC3>>;

// Rows over u, columns over v: a cylinder of radius r turned through the
// angle in u (the derivative in u turns with it), heights 0 .. 1 in v.
void CylinderGrid(double r, double dAngle, int nU, int nV, Grid* pP, Grid* pDu, Grid* pDv)
{
    pP->clear();
    pDu->clear();
    pDv->clear();
    for (int i = 0; i < nU; ++i) {
        const double a = dAngle * i / (nU - 1);
        std::vector<ST_VEC3> vP, vDu, vDv;
        for (int j = 0; j < nV; ++j) {
            vP.push_back({r * std::cos(a), r * std::sin(a), double(j) / (nV - 1)});
            vDu.push_back({-std::sin(a), std::cos(a), 0});
            vDv.push_back({0, 0, 1});
        }
        pP->push_back(vP);
        pDu->push_back(vDu);
        pDv->push_back(vDv);
    }
}

class LargeAngleDivision : public axtest::BrepBodyFixture {
protected:
    void TearDown() override
    {
        erClear();
        BrepBodyFixture::TearDown();
    }
    int Cuts(const Grid& vP, const Grid& vD, int iDir, int nGroup, double dRep, double dDiagonal)
    {
        int n = -9;
        EXPECT_EQ(0, st_CalcDivNum4OneParam(vP, vD, iDir, nGroup, dRep, dDiagonal, &n));
        return n;
    }
};

TEST_F(LargeAngleDivision, CutsByLengthAndByTurning)
{
    Grid vP, vDu, vDv;
    // A half cylinder of radius 1 (length pi) against edges of 1: no cut by
    // length, but the derivative turns 180 degrees: 3 cuts.
    CylinderGrid(1.0, M_PI, 9, 3, &vP, &vDu, &vDv);
    EXPECT_EQ(3, Cuts(vP, vDu, 0, 1, 1.0, 10.0));
    // The same when the line is not longer than a tenth of the diagonal:
    // only the length rule applies.
    EXPECT_EQ(0, Cuts(vP, vDu, 0, 1, 1.0, 40.0));
    // A quarter cylinder turns 90 degrees only.
    CylinderGrid(1.0, M_PI / 2, 9, 3, &vP, &vDu, &vDv);
    EXPECT_EQ(0, Cuts(vP, vDu, 0, 1, 1.0, 10.0));
    // A long straight direction (v over 0 .. 1) against edges of 0.04: one
    // group cuts at five times the edge (1 / 0.2 = 5), two groups at 2.5
    // times (1 / 0.1 = 10).
    EXPECT_EQ(4, Cuts(vP, vDv, 1, 1, 0.04 + 1e-12, 10.0));
    EXPECT_EQ(9, Cuts(vP, vDv, 1, 2, 0.04 + 1e-12, 10.0));
}

TEST_F(LargeAngleDivision, TheCutCountIsCapped)
{
    Grid vP, vDu, vDv;
    CylinderGrid(1.0, M_PI / 4, 9, 3, &vP, &vDu, &vDv);
    EXPECT_EQ(ST_MAX_DIVISION_CUTS, Cuts(vP, vDv, 1, 1, 1e-9, 10.0));
    EXPECT_EQ(ST_MAX_DIVISION_CUTS, Cuts(vP, vDu, 0, 1, 1e-9, 10.0));
}

TEST_F(LargeAngleDivision, GridsWithoutAUsableLine)
{
    Grid vP, vDu, vDv;
    int n = -9;
    EXPECT_EQ(-1, st_CalcDivNum4OneParam(vP, vDu, 0, 1, 1.0, 10.0, &n));
    // Two points along u only.
    CylinderGrid(1.0, M_PI, 2, 5, &vP, &vDu, &vDv);
    EXPECT_EQ(-1, st_CalcDivNum4OneParam(vP, vDu, 0, 1, 1.0, 10.0, &n));
    // A vanishing derivative drops its line.
    CylinderGrid(1.0, M_PI, 5, 3, &vP, &vDu, &vDv);
    for (std::vector<ST_VEC3>& v : vDu)
        v[0] = v[1] = v[2] = ST_VEC3{0, 0, 0};
    for (size_t i = 0; i + 1 < vDu.size(); ++i)
        vDu[i][0] = ST_VEC3{0, 0, 0};
    EXPECT_EQ(-1, st_CalcDivNum4OneParam(vP, vDu, 0, 1, 1.0, 10.0, &n));
}

} // namespace
