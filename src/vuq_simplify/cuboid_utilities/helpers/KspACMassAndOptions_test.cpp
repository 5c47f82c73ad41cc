// Mass measures and the thickness estimate of bodies built by the kernel's
// creators, checked against their closed-form values; the option
// preparation against a configuration file of its own.
#include "vuq_simplify/cuboid_utilities/helpers/KspACMassAndOptions.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "testing/TestDir.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ReadConfigFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using steptest::BodyElement;

// The closed-form checks of area, volume and thickness run on boxes whose faces are flat, so the
// tessellation adds no chord error and the tolerances only have to cover rounding.
class CuboidMassTest : public steptest::StepFixture {
protected:
    _AX_BODY* Box(double L, double d, double H)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        return steptest::AddPlainBox(b, L, d, H).pzBody;
    }
    // Area and volume are taken from the volume element, not from the body. A count other than one
    // is recorded with EXPECT, since ASSERT cannot leave a function that returns a value; an empty
    // list gives null instead of reading v[0].
    static AX_ELEMENT* FirstVolume(_AX_BODY* pzBody)
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(pzBody, AX_LIST_BODY_VOLUME);
        EXPECT_EQ(1u, v.size());
        return v.empty() ? nullptr : v[0];
    }
};

TEST_F(CuboidMassTest, AreaVolumeAndThicknessOfBoxes)
{
    struct Case {
        const char* acWhat;
        double L, d, H;
        double dThickness;
    };
    // t = 2V / A: 3.33 for a cube of 10, 0.98 and 0.59 for the plates, 30
    // for a cube of 90.
    const Case aCase[] = {
        {"cube 10", 10, 10, 10, 3.0},  {"plate 1", 100, 100, 1, 1.0}, {"plate 0.6", 100, 100, 0.6, 0.5},
        {"cube 90", 90, 90, 90, 5.0},  {"bar 4", 40, 4, 4, 2.0},
    };
    for (const Case& c : aCase) {
        QrvErrorLogScope zLog;
        _AX_BODY* pzBody = Box(c.L, c.d, c.H);
        // For the bar of 40 x 4 x 4 these are 2 * (160 + 160 + 16) = 672 and 640, so t = 1280 /
        // 672 = 1.90, which rounds to 2.
        const double dArea = 2.0 * (c.L * c.d + c.L * c.H + c.d * c.H), dVolume = c.L * c.d * c.H;
        double dA = -1.0, dV = -1.0;
        ASSERT_EQ(0, Util::st_CalculateSurfaceArea(FirstVolume(pzBody), &dA)) << c.acWhat;
        EXPECT_EQ(0, Util::st_CalculateVolume(FirstVolume(pzBody), &dV)) << c.acWhat;
        // The bound grows with the value: for the cube of 90, with an area of 48600, it is about
        // 5e-5.
        EXPECT_NEAR(dArea, dA, dArea * 1e-9) << c.acWhat;
        EXPECT_NEAR(dVolume, dV, dVolume * 1e-9) << c.acWhat;
        // Compared exactly, because the expected values are whole numbers or the bounds 0.5 and 5,
        // which a double holds without error. The cube of 90 shows the upper bound, as its 30
        // comes back as 5.
        EXPECT_EQ(c.dThickness, Util::st_CalcApxThicknessOfBody(reinterpret_cast<AX_ELEMENT*>(pzBody)))
            << c.acWhat;
        // A measure can return 0 and still log a face it left out, so each log entry fails the
        // case and is printed with its name and comment.
        for (int32_t k = 0; k < zLog.Count(); ++k)
            ADD_FAILURE() << c.acWhat << ": " << zLog.Entry(k).acName << " " << zLog.Entry(k).acComment;
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, Util::st_CalculateSurfaceArea(FirstVolume(Box(1, 1, 1)), nullptr));
    EXPECT_EQ(1, Util::st_CalculateVolume(FirstVolume(Box(1, 1, 1)), nullptr));
}

// The estimate does not depend on where the body lies: boxes far from the
// origin give the thickness they give at it; an open box gives -1.
TEST_F(CuboidMassTest, ThicknessFarFromTheOriginAndOfAnOpenBox)
{
    struct Case {
        const char* acWhat;
        // x0 and z0 move the corner of the profile, which has the sides L and H; d is the length
        // given to Prism.
        double x0, z0, L, d, H;
        bool bOpen;
        double dThickness;
    };
    // Sizes shared with the test of boxes at the origin expect the same thickness here; only the
    // position differs.
    const Case aCase[] = {
        {"plate 1 at 1e6", 1e6, 1e6, 100, 100, 1, false, 1.0},
        {"cube 10 at 1e7", 1e7, -1e7, 10, 10, 10, false, 3.0},
        {"bar 4 at -1e8", -1e8, 1e8, 40, 4, 4, false, 2.0},
        {"cube 90 at 1e5", 1e5, 1e5, 90, 90, 90, false, 5.0},
        {"open cube 10", 0, 0, 10, 10, 10, true, -1.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acWhat);
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::Polyhedron zBox =
            steptest::Prism({{c.x0, c.z0}, {c.x0 + c.L, c.z0}, {c.x0 + c.L, c.z0 + c.H}, {c.x0, c.z0 + c.H}}, c.d);
        // Without its last face the shell no longer closes, so it encloses no volume and there is
        // no 2V / A to estimate.
        if (c.bOpen)
            zBox.vFace.pop_back();
        _AX_BODY* const pzBody = steptest::AddPolyhedron(b, zBox).pzBody;
        QrvErrorLogScope zLog;
        if (!c.bOpen) {
            double dV = 0.0;
            EXPECT_EQ(0, Util::st_CalculateVolume(FirstVolume(pzBody), &dV));
            // Near 1e8 neighbouring doubles are about 1.5e-8 apart, which on a side of 4 is a
            // relative error near 4e-9. The bound is therefore wider than the 1e-9 used at the
            // origin.
            EXPECT_NEAR(c.L * c.d * c.H, dV, c.L * c.d * c.H * 1e-6);
        }
        EXPECT_EQ(c.dThickness, Util::st_CalcApxThicknessOfBody(reinterpret_cast<AX_ELEMENT*>(pzBody)));
    }
}

// Two segments crossing at their midpoints: half the shorter one; parallel
// ones: the line intersection's own negative code.
TEST_F(CuboidMassTest, NearestPointDistanceFromTheSegmentEnds)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    // Each segment is a start point and a full-length vector: the first runs from x = -1 to 1, the
    // second from y = -3 to 3. They cross at t = 0.5 of both, giving 1 and 3, and the smaller one
    // is returned.
    const double adS0[3] = {-1, 0, 0}, adV0[3] = {2, 0, 0}, adS1[3] = {0, -3, 0}, adV1[3] = {0, 6, 0};
    double d = -1.0;
    ASSERT_EQ(0, st_CalcMinDistFromTerminal2NearestPoint(adTol, adS0, adV0, adS1, adV1, &d));
    EXPECT_NEAR(1.0, d, 1e-12);
    // Crossing at a quarter of the first: a quarter of its length.
    const double adS2[3] = {-0.5, -3, 0};
    // The first is now cut at t = 0.25, which gives 2 * 0.25 = 0.5; the second is still cut at its
    // middle and gives 3.
    ASSERT_EQ(0, st_CalcMinDistFromTerminal2NearestPoint(adTol, adS0, adV0, adS2, adV1, &d));
    EXPECT_NEAR(0.5, d, 1e-12);
    const double adS3[3] = {0, 1, 0};
    d = -1.0;
    // The code has to be negative, not the 99 of a raised error. The output turns from -1 to 0
    // because it is cleared before the lines are intersected.
    EXPECT_GT(0, st_CalcMinDistFromTerminal2NearestPoint(adTol, adS0, adV0, adS3, adV0, &d));
    EXPECT_EQ(0.0, d);
}

// The options record from the input and the configuration section.
class CuboidPrepareOptionTest : public ::testing::Test {
protected:
    // The configuration file is state of the whole kernel, so the path in force is remembered here
    // and set again in TearDown, which runs even when an ASSERT ends the test early.
    void SetUp() override
    {
        char* ac = nullptr;
        ASSERT_EQ(0, ax_GetConfigFile(&ac));
        // Keeps "no file set" apart from a path, so that TearDown can hand back null instead of an
        // empty string.
        m_bHad = ac != nullptr;
        if (ac != nullptr)
            m_strBefore = ac;
        // The path belongs to the caller and is released here, after it has been copied into the
        // string.
        void* pv = ac;
        ax_free(&pv);
    }
    void TearDown() override { ax_SetConfigFile(m_bHad ? m_strBefore.c_str() : nullptr); }
    // The two values of -1 ask for the defaults 0.2 and 20. The braces zero the rest, so the
    // configuration path is empty and the kernel's file stays in force.
    static SP_APPROXIMATE_CUBOID_INPUT_OPTION Input(double dDev, double dDefaultSize)
    {
        SP_APPROXIMATE_CUBOID_INPUT_OPTION z{};
        z.m_dTolDeviation = dDev;
        z.m_dFilletParam1 = -1.0;
        z.m_dDefaultSize = dDefaultSize;
        z.m_dAngleTol = -1.0;
        z.m_dGap2BeKept = 0.0;
        z.m_nSignificantFigure = 3;
        return z;
    }
    // The stream is closed when the function returns, so the text is on disk before the caller
    // uses the path. A second call in the same test overwrites the file.
    std::string Config(const std::string& strText)
    {
        const std::string strPath = m_zDir.File("cuboid.ini");
        std::ofstream zOut(strPath);
        zOut << "[CuboidSimplification]\n" << strText;
        return strPath;
    }
    QrvTestDir m_zDir;
    bool m_bHad = false;
    std::string m_strBefore;
};

TEST_F(CuboidPrepareOptionTest, SizesStepsAndTheSecondFilletValue)
{
    struct Case {
        double dDev, dSize, dDefault;
        double dExpSize, dExpUnclamped, dExpStep, dExpSecond;
    };
    // A size below 0.5 is raised to 0.5 in the first expected value and kept as given in the
    // second; the negative size takes the default 3. In these rows the step is half the raised
    // size but no more than the deviation: 0.5 / 2 = 0.25, yet 0.1 for a deviation of 0.1, and 1
    // instead of 1.5 in the last row. The second fillet value lies between the deviation and twice
    // the deviation.
    const Case aCase[] = {
        {1, 0.1, 9, 0.5, 0.1, 0.25, 1.0}, {1, 0.3, 9, 0.5, 0.3, 0.25, 1.5}, {1, 1, 9, 1, 1, 0.5, 2.0},
        {4, 2, 9, 2, 2, 1, 6.0},          {0.1, 0.2, 9, 0.5, 0.2, 0.1, 0.2}, {1, -1, 3, 3, 3, 1, 2.0},
    };
    QrvErrorLogScope zLog;
    for (const Case& c : aCase) {
        const SP_APPROXIMATE_CUBOID_INPUT_OPTION zIn = Input(c.dDev, c.dDefault);
        // The record is zeroed because PrepareOption also reads from it: with
        // m_bSizeAsFilletParam2 set, the second fillet value would be the size.
        SP_APPROXIMATE_CUBOID_OPTION zOpt{};
        ASSERT_EQ(0, Util::PrepareOption(nullptr, &zIn, c.dSize, &zOpt)) << c.dDev << " " << c.dSize;
        EXPECT_EQ(c.dDev, zOpt.m_dTolDeviation);
        EXPECT_EQ(c.dExpSize, zOpt.m_dTolGap) << c.dDev << " " << c.dSize;
        EXPECT_EQ(c.dExpUnclamped, zOpt.m_dParamA) << c.dDev << " " << c.dSize;
        EXPECT_EQ(c.dExpStep, zOpt.m_dParamB) << c.dDev << " " << c.dSize;
        // The only expected value compared with a few units of rounding allowed; the others must
        // match exactly.
        EXPECT_DOUBLE_EQ(c.dExpSecond, zOpt.m_dFilletParam2) << c.dDev << " " << c.dSize;
        EXPECT_EQ(1, zOpt.m_bHandleFillet);
        EXPECT_EQ(0.2, zOpt.m_dFilletParam1);
        EXPECT_EQ(20.0, zOpt.m_dFilletParam3);
        EXPECT_EQ(3, zOpt.m_nTrimmedPlaneOption);
        // The default size ends up here in every row, including those where a given size keeps it
        // out of the gap tolerance.
        EXPECT_EQ(c.dDefault, zOpt.m_dSliverFaceWidth);
        EXPECT_EQ(0, zOpt.m_bKeepSmallGap);
    }
    // The size as second value, when the caller asks for it.
    const SP_APPROXIMATE_CUBOID_INPUT_OPTION zIn = Input(1, 1);
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_bSizeAsFilletParam2 = 1;
    ASSERT_EQ(0, Util::PrepareOption(nullptr, &zIn, 0.7, &zOpt));
    EXPECT_EQ(0.7, zOpt.m_dFilletParam2);
    EXPECT_EQ(0, zLog.Count());
}

// Both drivers need a positive deviation: none is prepared without it.
TEST_F(CuboidPrepareOptionTest, ADeviationNotAboveZeroIsRefused)
{
    // A NaN compares false with everything, so it is refused only if the check asks for "above 0"
    // and negates that, not if it asks for "0 or below".
    for (double dDev : {0.0, -1.0, std::nan("")}) {
        QrvErrorLogScope zLog;
        const SP_APPROXIMATE_CUBOID_INPUT_OPTION zIn = Input(dDev, 1);
        SP_APPROXIMATE_CUBOID_OPTION zOpt{};
        // A marker that no preparation would give, to show that the refusal comes before the first
        // write.
        zOpt.m_dTolGap = -7.0;
        EXPECT_EQ(99, Util::PrepareOption(nullptr, &zIn, 1.0, &zOpt)) << dDev;
        EXPECT_EQ(-7.0, zOpt.m_dTolGap) << "nothing written";
        EXPECT_TRUE(zLog.Has("PrepareOption", "deviation")) << dDev;
    }
    QrvErrorLogScope zLog;
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    EXPECT_EQ(99, Util::PrepareOption(nullptr, nullptr, 1.0, &zOpt));
    EXPECT_TRUE(zLog.Has("PrepareOption", "pzOptIn"));
}

// The configuration section replaces the input's values where it gives
// valid ones; the file in force before is in force again afterwards.
TEST_F(CuboidPrepareOptionTest, TheConfigurationSectionAndTheFileBefore)
{
    // A file with an empty section is put in force first, so that the path to be found again
    // afterwards is known.
    const std::string strBefore = Config("");
    ASSERT_EQ(0, ax_SetConfigFile(strBefore.c_str()));
    const std::string strOwn = m_zDir.File("own.ini");
    {
        std::ofstream zOut(strOwn);
        zOut << "[CuboidSimplification]\nNumSignificantFigure=5\nTolMinStep=0.125\nSelfIntRepairOnly=1\n"
                "SliverFaceTol4MovableSEdge=0.75\nPlanePointLocation=2\nTolGap2BeKept=0.3\n";
    }
    SP_APPROXIMATE_CUBOID_INPUT_OPTION zIn = Input(1, 2);
    // At most size - 1 characters are copied and the array was zeroed by Input, so the path stays
    // terminated.
    std::strncpy(zIn.m_acConfigFile, strOwn.c_str(), sizeof zIn.m_acConfigFile - 1);
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    // Differs from the 2 in the file, so the check below shows that the section replaced it.
    zOpt.m_nParamD = 1;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Util::PrepareOption(nullptr, &zIn, 1.0, &zOpt));
    EXPECT_EQ(5, zOpt.m_nTrimmedPlaneOption);
    // Replaces the 0.5 that would follow from the size of 1.
    EXPECT_EQ(0.125, zOpt.m_dParamB);
    EXPECT_EQ(1, zOpt.m_bAlignOnly);
    EXPECT_EQ(0.75, zOpt.m_dSliverFaceWidth);
    EXPECT_EQ(2u, zOpt.m_nParamD);
    // The input's gap is 0; it is the value in the section that switches the flag on.
    EXPECT_EQ(1, zOpt.m_bKeepSmallGap);
    EXPECT_EQ(0.3, zOpt.m_dParamC);
    char* ac = nullptr;
    ASSERT_EQ(0, ax_GetConfigFile(&ac));
    ASSERT_NE(nullptr, ac);
    EXPECT_EQ(strBefore, std::string(ac)) << "the file before is back";
    void* pv = ac;
    ax_free(&pv);

    // Values that are not valid leave the defaults; a mode of 3 leaves the
    // record's mode.
    {
        // Opening the stream empties the file, so the key for the sliver width is gone as well.
        // zIn still names this path, and the width below falls back to the default size of 2.
        std::ofstream zOut(strOwn);
        zOut << "[CuboidSimplification]\nNumSignificantFigure=0\nTolMinStep=-1\nSelfIntRepairOnly=2\n"
                "PlanePointLocation=3\nTolGap2BeKept=\n";
    }
    SP_APPROXIMATE_CUBOID_OPTION zOpt2{};
    zOpt2.m_nParamD = 1;
    ASSERT_EQ(0, Util::PrepareOption(nullptr, &zIn, 1.0, &zOpt2));
    EXPECT_EQ(3, zOpt2.m_nTrimmedPlaneOption);
    EXPECT_EQ(0.5, zOpt2.m_dParamB);
    EXPECT_EQ(0, zOpt2.m_bAlignOnly);
    EXPECT_EQ(1u, zOpt2.m_nParamD);
    EXPECT_EQ(0, zOpt2.m_bKeepSmallGap);
    EXPECT_EQ(2.0, zOpt2.m_dSliverFaceWidth);
}

} // namespace

namespace {

// A face whose area cannot be computed is left out of the area, which
// would make the estimate of a closed body too thick: it fails instead.
TEST_F(CuboidMassTest, AFaceWhoseAreaFailsFailsTheThickness)
{
    _AX_BODY* pzBody = Box(100, 100, 1);
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE);
    ASSERT_EQ(6u, vFace.size());
    // A surface whose knots are not numbers cannot be meshed.
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(vFace[0], &pzSurface));
    // A knot vector has as many entries as order plus control points. The pointer leads to the
    // face's own surface, so the change reaches the measures called below.
    for (int i = 0; i < pzSurface->uord + pzSurface->ucpnt; ++i)
        pzSurface->uknot[i] = std::nan("");
    QrvErrorLogScope zLog;
    double dArea = 0.0;
    EXPECT_NE(0, Util::st_CalcFaceArea(vFace[0], &dArea));
    double dA = 0.0;
    EXPECT_EQ(0, Util::st_CalculateSurfaceArea(FirstVolume(pzBody), &dA)) << "left out, logged";
    // The whole plate has 20400; a strictly smaller sum shows that the face is missing although
    // the call returned 0.
    EXPECT_LT(dA, 2.0 * (100 * 100 + 2 * 100));
    // Were a face of 100 x 100 left out, 2V / A would be 20000 / 10400 = 1.92 and round to 2
    // instead of 1.
    EXPECT_EQ(-1.0, Util::st_CalcApxThicknessOfBody(reinterpret_cast<AX_ELEMENT*>(pzBody)));
}

} // namespace
