#include "vuq_cleaner/repair_steps/ax_ModifySurfaceIntoFergusonAll.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/st_UvcStepTestSupport.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

// A flat net of 3 s + 1 by 3 t + 1 points (x = i, y = j) whose inner patch
// points are lifted by dTwist in z, so that every corner has a twist.
std::vector<double> TwistedNet(int nU, int nV, double dTwist)
{
    std::vector<double> v;
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            const bool bInner = i % 3 != 0 && j % 3 != 0;
            v.insert(v.end(), {double(i), double(j), bInner ? dTwist : 0.0});
        }
    return v;
}

std::vector<double> BezierKnots(int nSpan)
{
    std::vector<double> v = {0, 0, 0, 0};
    for (int s = 1; s < nSpan; ++s)
        v.insert(v.end(), {double(s), double(s), double(s)});
    v.insert(v.end(), {double(nSpan), double(nSpan), double(nSpan), double(nSpan)});
    return v;
}

class FergusonTest : public BrepCubeFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* TSur() const { return m_zCube.vTSur[0]; }
    NF_SURFACE* Geom() const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(TSur(), &pz));
        return pz;
    }
    static std::array<double, 4> Cpt(const NF_SURFACE* pz, int i, int j)
    {
        std::array<double, 4> a{};
        EXPECT_EQ(0, ac_GetNbfCntrolPoint(pz, i, j, a.data()));
        return a;
    }
    // Every inner point of every patch is the parallelogram point of its
    // corner, and the boundary points are those of the flat net.
    static void ExpectFerguson(const NF_SURFACE* pz)
    {
        for (int i = 0; i < pz->ucpnt; ++i)
            for (int j = 0; j < pz->vcpnt; ++j) {
                const std::array<double, 4> a = Cpt(pz, i, j);
                EXPECT_NEAR(0.0, a[2], 1e-12) << i << " " << j;
                EXPECT_NEAR(double(i), a[0], 1e-12);
                EXPECT_NEAR(double(j), a[1], 1e-12);
                EXPECT_EQ(1.0, a[3]);
            }
    }
};

// One patch and a 2 x 2 patch surface convert to their Ferguson forms; the
// flat boundary is kept.
TEST_F(FergusonTest, BezierSurfacesConvert)
{
    for (int nSpan : {1, 2}) {
        SCOPED_TRACE(nSpan);
        const int n = 3 * nSpan + 1;
        GiveSurface(TSur(), 4, 4, n, n, TwistedNet(n, n, 0.5), BezierKnots(nSpan), BezierKnots(nSpan));
        int iStatus = -1;
        erClear();
        EXPECT_EQ(0, st_CheckSurfaceForFerguson(TSur(), ST_FERGUSON_CONVERT, &iStatus));
        EXPECT_EQ(2, iStatus);
        ExpectFerguson(Geom());
    }
}

// The conversion replaces the surface, which takes the UV curves of the
// face on it away: they are computed again, on the flat Ferguson form, and
// lie on the cube's bottom edges.
TEST_F(FergusonTest, ConversionGivesTheFaceItsUvCurvesAgain)
{
    GiveSurface(TSur(), 4, 4, 7, 7, TwistedNet(7, 7, 0.05), BezierKnots(2), BezierKnots(2));
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    AX_ELEMENT* pOwn = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pOwn));
    ASSERT_EQ(TSur(), pOwn);
    ASSERT_EQ(0, ax_stfcpu(pFace));
    int iStatus = -1;
    erClear();
    EXPECT_EQ(0, st_CheckSurfaceForFerguson(TSur(), ST_FERGUSON_CONVERT, &iStatus));
    EXPECT_EQ(2, iStatus);
    ExpectFerguson(Geom());
    EXPECT_TRUE(FaceUvcsLieOnEdges(m_zCube, pFace, 1e-6));
}

// The step's entries under the names of the healing step: the body entry
// converts the body's Bezier surface, the model entry every loaded body's.
TEST_F(FergusonTest, StepEntriesConvertTheBodysSurfaces)
{
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    for (const bool bModel : {false, true}) {
        SCOPED_TRACE(bModel ? "model" : "body");
        GiveSurface(TSur(), 4, 4, 7, 7, TwistedNet(7, 7, 0.05), BezierKnots(2), BezierKnots(2));
        erClear();
        EXPECT_EQ(0, bModel ? ax_ChangeSurfaceIntoFergusonAll() : ax_ChangeSurfaceIntoFergusonInBody(Body()));
        ExpectFerguson(Geom());
    }
    EXPECT_EQ(1, ax_ChangeSurfaceIntoFergusonInBody(nullptr));
    erClear();
}

// A rational surface with one weight 2 everywhere is the plain surface: its
// points are divided by the weight before the flags are cleared, so the
// result is the Ferguson form of the plain net. Differing weights are left
// alone.
TEST_F(FergusonTest, EqualWeightsAreDividedOutDifferentWeightsRefused)
{
    for (bool bEqual : {true, false}) {
        SCOPED_TRACE(bEqual);
        GiveSurface(TSur(), 4, 4, 4, 4, TwistedNet(4, 4, 0.5), BezierKnots(1), BezierKnots(1));
        NF_SURFACE* pz = Geom();
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                std::array<double, 4> a = Cpt(pz, i, j);
                const double w = bEqual || (i + j) % 2 ? 2.0 : 3.0;
                for (double& d : a)
                    d *= w;
                a[3] = w;
                ASSERT_EQ(0, ac_SetNbfCntrolPoint(pz, i, j, a.data()));
            }
        ASSERT_EQ(0, ac_SetNbfRationalFlag(pz, 0, 1));
        ASSERT_EQ(0, ac_SetNbfRationalFlag(pz, 1, 1));
        const GeometrySnapshot zBefore = SnapSurface(Geom());
        int iStatus = -1;
        EXPECT_EQ(0, st_CheckSurfaceForFerguson(TSur(), ST_FERGUSON_CONVERT, &iStatus));
        erClear();
        if (!bEqual) {
            EXPECT_EQ(0, iStatus);
            EXPECT_EQ(zBefore, SnapSurface(Geom()));
            continue;
        }
        EXPECT_EQ(2, iStatus);
        ExpectFerguson(Geom());
        int bRat = -1;
        ASSERT_EQ(0, ac_GetNbfRational(Geom(), 0, &bRat));
        EXPECT_EQ(0, bRat);
    }
}

// Surfaces that do not qualify keep their geometry: order 2 (the cube's
// planes, and the clean body's archive), and a bicubic surface that is not
// in Bezier form (-1 in the conversion, 11 in the division).
TEST_F(FergusonTest, SurfacesThatDoNotQualifyAreKept)
{
    const BrepArchiveBytes vBefore = BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_ModifySurfaceIntoFergusonInBody(Body()));
    EXPECT_EQ(0, ax_DividePatchForFergusonInBody(Body()));
    erClear();
    EXPECT_EQ(vBefore, BodyArchive(m_pzBody));

    GiveSurface(TSur(), 4, 4, 5, 4, TwistedNet(5, 4, 0.5), {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, BezierKnots(1));
    const GeometrySnapshot zBefore = SnapSurface(Geom());
    int iStatus = -1;
    EXPECT_EQ(-1, st_CheckSurfaceForFerguson(TSur(), ST_FERGUSON_CONVERT, &iStatus));
    EXPECT_EQ(11, st_DividePatchForFerguson(TSur()));
    erClear();
    EXPECT_EQ(0, ax_ModifySurfaceIntoFergusonInBody(Body()));
    erClear();
    EXPECT_EQ(zBefore, SnapSurface(Geom()));
}

// The minimum leg: a neighbour on the corner stays, one at 0.0001 moves out
// to 0.00034 along its direction; a weight other than 1 is refused.
TEST_F(FergusonTest, MinimumLegAndWeights)
{
    StFergusonPatch z, zOut;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            z[r][c][0] = r, z[r][c][1] = c, z[r][c][2] = 0, z[r][c][3] = 1;
    z[1][0][0] = 0.0;       // u neighbour of (0, 0) on the corner
    z[0][1][1] = 0.0001;    // v neighbour of (0, 0) close to it
    double dMove = -1;
    ASSERT_EQ(0, st_ModifyLocalCptIntoFerguson(1e-12, z, zOut, &dMove));
    EXPECT_EQ(0.0, zOut[1][0][0]);
    EXPECT_NEAR(ST_FERGUSON_MIN_LEG, zOut[0][1][1], 1e-15);
    EXPECT_NEAR(0.0 + ST_FERGUSON_MIN_LEG, zOut[1][1][1], 1e-15);
    EXPECT_NEAR(0.0, zOut[1][1][0], 1e-15);
    z[2][2][3] = 1.5;
    EXPECT_EQ(-1, st_ModifyLocalCptIntoFerguson(1e-12, z, zOut, &dMove));
    erClear();
}

// Division: a patch whose inner points move by more than 1.0 is always
// split at the middle of its spans, leaving a surface still in Bezier form
// that meets the movement limit after the rounds; a patch that moves less
// than the limit is never divided.
TEST_F(FergusonTest, FarMovingPatchesAreDivided)
{
    GiveSurface(TSur(), 4, 4, 4, 4, TwistedNet(4, 4, 1e-4), BezierKnots(1), BezierKnots(1));
    const GeometrySnapshot zBefore = SnapSurface(Geom());
    EXPECT_EQ(0, st_DividePatchForFerguson(TSur()));
    EXPECT_EQ(zBefore, SnapSurface(Geom()));

    GiveSurface(TSur(), 4, 4, 4, 4, TwistedNet(4, 4, 2.0), BezierKnots(1), BezierKnots(1));
    int iStatus = -1;
    EXPECT_EQ(0, st_CheckSurfaceForFerguson(TSur(), ST_FERGUSON_DIVIDE_U, &iStatus));
    EXPECT_EQ(1, iStatus);
    EXPECT_EQ(7, Geom()->ucpnt);
    EXPECT_EQ(4, Geom()->vcpnt);
    EXPECT_EQ(0, st_DividePatchForFerguson(TSur()));
    NF_SURFACE* pz = Geom();
    EXPECT_EQ(1, pz->ucpnt % 3);
    EXPECT_EQ(1, pz->vcpnt % 3);
    EXPECT_GT(pz->vcpnt, 4);
    // Five rounds at most: no more than 2^6 spans per direction.
    EXPECT_LE(pz->ucpnt, 3 * 64 + 1);
}

// The division builds a new record and leaves the given one whole: the
// flagged u span gets a knot of multiplicity 3 at its middle.
TEST_F(FergusonTest, DivisionLeavesItsInputWhole)
{
    GiveSurface(TSur(), 4, 4, 7, 4, TwistedNet(7, 4, 2.0), BezierKnots(2), BezierKnots(1));
    const GeometrySnapshot zBefore = SnapSurface(Geom());
    const double adTol[3] = {1e-7, 1e-14, 1e-3};
    const double adU[3] = {0, 1, 2}, adV[2] = {0, 1};
    const int aiBadU[2] = {0, 1}, aiBadV[1] = {1};
    NF_SURFACE* pzOut = nullptr;
    ASSERT_EQ(0, st_DivideBadPatch(adTol, Geom(), 0, 2, 1, adU, adV, aiBadU, aiBadV, &pzOut));
    ASSERT_NE(nullptr, pzOut);
    EXPECT_EQ(zBefore, SnapSurface(Geom()));
    EXPECT_EQ(10, pzOut->ucpnt);
    EXPECT_EQ(4, pzOut->vcpnt);
    int n = 0;
    for (int k = 0; k < pzOut->ucpnt + 4; ++k)
        n += pzOut->uknot[k] == 1.5;
    EXPECT_EQ(3, n);
    nfFreNbf(&pzOut);
    // Nothing flagged: no record.
    const int aiNone[2] = {0, 0};
    ASSERT_EQ(0, st_DivideBadPatch(adTol, Geom(), 0, 2, 1, adU, adV, aiNone, aiBadV, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
}

// With AVOID_NARROW_PATCH set, a span narrower than twice the small-patch
// limit is not divided, and the surface stays as it was.
TEST_F(FergusonTest, NarrowSpansAreNotDivided)
{
    std::vector<double> v = TwistedNet(4, 4, 2.0);
    for (size_t k = 0; k < v.size(); k += 3)
        v[k] *= 0.001;  // u span 0.003 wide
    GiveSurface(TSur(), 4, 4, 4, 4, v, BezierKnots(1), BezierKnots(1));
    const GeometrySnapshot zBefore = SnapSurface(Geom());
    ax_SetSwitch(AX_SW_AVOID_NARROW_PATCH, 1);
    int iStatus = -1;
    EXPECT_EQ(0, st_CheckSurfaceForFerguson(TSur(), ST_FERGUSON_DIVIDE_U, &iStatus));
    ax_SetSwitch(AX_SW_AVOID_NARROW_PATCH, 0);
    EXPECT_EQ(0, iStatus);
    EXPECT_EQ(zBefore, SnapSurface(Geom()));
}

// The healing steps run only while CHANGE_SRF_INTO_FERGUSON is 1.
TEST_F(FergusonTest, HealingStepsFollowSwitch)
{
    for (int iSwitch : {0, 2, 1}) {
        GiveSurface(TSur(), 4, 4, 4, 4, TwistedNet(4, 4, 0.5), BezierKnots(1), BezierKnots(1));
        const GeometrySnapshot zBefore = SnapSurface(Geom());
        ax_SetSwitch(AX_SW_CHANGE_SRF_INTO_FERGUSON, iSwitch);
        EXPECT_EQ(0, Exec_ChangeSurfaceIntoFerguson(HealStepTarget{AX_HEAL_TARGET_MODEL, Body()}));
        erClear();
        EXPECT_EQ(iSwitch != 1, zBefore == SnapSurface(Geom()));
        if (iSwitch == 1)
            ExpectFerguson(Geom());
    }
    ax_SetSwitch(AX_SW_CHANGE_SRF_INTO_FERGUSON, 0);
}

}  // namespace
