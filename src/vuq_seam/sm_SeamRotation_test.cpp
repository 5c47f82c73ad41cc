#include "vuq_seam/sm_CheckSeamRotateNeccesity.h"
#include "vuq_seam/ax_CreateSeamOfFace.h"

#include "vuq_seam/SeamTestSupport.h"
#include "vuq_seam/sm_RotateBaseSurface.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Sets or clears an environment variable for the life of the holder.
class EnvValue {
public:
    EnvValue(const char* acName, const char* acValue) : m_strName(acName)
    {
        const char* acOld = std::getenv(acName);
        m_bHad = acOld != nullptr;
        if (m_bHad)
            m_strOld = acOld;
        if (acValue != nullptr)
            setenv(acName, acValue, 1);
        else
            unsetenv(acName);
    }
    ~EnvValue()
    {
        if (m_bHad)
            setenv(m_strName.c_str(), m_strOld.c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }

private:
    std::string m_strName, m_strOld;
    bool m_bHad = false;
};

// Where the seam sits after each step, in degrees mod 360.
double SeamAfter(int nStep)
{
    double dSum = 0.0;
    for (int n = 0; n <= nStep; ++n) {
        double d = 0.0;
        EXPECT_EQ(0, sp_GetRotationDegree(n, &d));
        dSum += d;
    }
    return std::fmod(dSum, 360.0);
}

} // namespace

TEST(SeamRotationAngles, CumulativeStepsVisitTheDescribedPositions)
{
    EnvValue force("QRV_SEAM_ROTATION_ANGLE_FORCE", nullptr);
    EnvValue base("QRV_SEAM_ROTATION_ANGLE", nullptr);
    const double adSeam[] = {0, 180, 90, 270, 72, 144, 216, 288};
    for (int n = 0; n < 8; ++n)
        EXPECT_NEAR(adSeam[n], SeamAfter(n), 1e-12) << "step " << n;
    // Then e + 14 and about 45.7 degrees from the start.
    EXPECT_NEAR(16.718281828459045, SeamAfter(8), 1e-9);
    EXPECT_NEAR(std::fmod(16.718281828459045 * (1 + std::sqrt(3.0)), 360.0), SeamAfter(9), 1e-9);

    QrvErrorLogScope log;
    double d = -1.0;
    EXPECT_EQ(100, sp_GetRotationDegree(10, &d));
    EXPECT_EQ(0.0, d);
    EXPECT_EQ(100, sp_GetRotationDegree(-1, &d));
}

TEST(SeamRotationAngles, EnvironmentOverrides)
{
    struct Case {
        const char* acName;
        const char* acForce;
        const char* acBase;
        double dStep1;
        double dStep8;
        double dForced;
    };
    const double e14 = 16.718281828459045;
    const Case aCase[] = {
        {"forced step 1", "30", nullptr, 30.0, e14 + 72.0, 30.0},
        {"own base", nullptr, "20", 180.0, 92.0, 0.0},
        {"base 0 keeps e + 14", nullptr, "0", 180.0, e14 + 72.0, 0.0},
        {"base as text keeps e + 14", nullptr, "abc", 180.0, e14 + 72.0, 0.0},
        {"negative force is ignored", "-5", nullptr, 180.0, e14 + 72.0, 0.0},
    };
    for (const Case& c : aCase) {
        EnvValue force("QRV_SEAM_ROTATION_ANGLE_FORCE", c.acForce);
        EnvValue base("QRV_SEAM_ROTATION_ANGLE", c.acBase);
        double d1 = 0, d8 = 0;
        ASSERT_EQ(0, sp_GetRotationDegree(1, &d1)) << c.acName;
        ASSERT_EQ(0, sp_GetRotationDegree(8, &d8)) << c.acName;
        EXPECT_DOUBLE_EQ(c.dStep1, d1) << c.acName;
        EXPECT_DOUBLE_EQ(c.dStep8, d8) << c.acName;
        EXPECT_DOUBLE_EQ(c.dForced, sp_GetForcedRotationAngle()) << c.acName;
    }
}

namespace {
class SeamRotationLoop : public seamtest::SeamFaceFixture {};
}

TEST_F(SeamRotationLoop, CountersAndTheFirstCheck)
{
    EnvValue base("QRV_SEAM_ROTATION_ANGLE", nullptr);
    AX_ELEMENT* pFace = BuildCylinderPart(-M_PI / 2, M_PI / 2, false);
    {
        EnvValue force("QRV_SEAM_ROTATION_ANGLE_FORCE", nullptr);
        // A seam that lies well is left: the counter only starts.
        int iCounter = -1, bRotated = -1;
        EXPECT_EQ(0, sm_CheckSeamRotateNeccesity2(m_adTol, -1.0, -1.0, pFace, 0, &bRotated, &iCounter));
        EXPECT_EQ(0, bRotated);
        EXPECT_EQ(0, iCounter);

        QrvErrorLogScope log;
        iCounter = 10;
        EXPECT_EQ(105, sm_CheckSeamRotateNeccesity2(m_adTol, -1.0, -1.0, pFace, 0, &bRotated, &iCounter));
        EXPECT_TRUE(log.Has("sm_CheckSeamRotateNeccesity2", "we will not try rotation any more."));
    }
    {
        // Forced: rotation is taken as needed without asking, and the first
        // step turns the surface (which this build cannot do for a surface
        // without analytic form: the turn is reported as the failing step).
        EnvValue force("QRV_SEAM_ROTATION_ANGLE_FORCE", "30");
        QrvErrorLogScope log;
        int iCounter = -1, bRotated = -1;
        EXPECT_EQ(210, sm_CheckSeamRotateNeccesity2(m_adTol, -1.0, -1.0, pFace, 0, &bRotated, &iCounter));
        EXPECT_EQ(1, bRotated);
        EXPECT_EQ(1, iCounter);
        EXPECT_FALSE(log.HasName("sp_CheckSeamRotateNeccesity"));
    }
}

TEST_F(SeamRotationLoop, OnlyClosedDirectionsTurn)
{
    QrvErrorLogScope log;
    EXPECT_EQ(160, sm_RotateBaseSurface2(m_adTol, BuildRectangle(), 0, 90.0));
    EXPECT_TRUE(log.Has("sp_RotateClosdSurface", "not closed surface"));
}

TEST_F(SeamRotationLoop, StateMachinePasses)
{
    EnvValue force("QRV_SEAM_ROTATION_ANGLE_FORCE", nullptr);
    struct Case {
        const char* acName;
        bool bCylinder;
        int iU0, iV0;  // counters before the pass
        int iMethod;
        int iResult;
        int iU1, iV1;  // counters after it
    };
    const Case aCase[] = {
        {"closed in neither direction", false, -1, -1, 0, 0, -1, -1},
        // The seam of the face lies well: the u loop starts and stops.
        {"closed in u, first pass", true, -1, -1, 0, 0, 0, -1},
        {"closed in u, loop exhausted", true, 10, -1, 0, 60, 10, -1},
        {"bad method", true, -1, -1, 3, 2, -1, -1},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pFace = c.bCylinder ? BuildCylinderPart(-M_PI / 2, M_PI / 2, false) : BuildRectangle();
        QrvErrorLogScope log;
        int iU = c.iU0, iV = c.iV0, iDirState = -1, iTry = 0, bBoth = -1;
        NF_SURFACE* pzSaved = nullptr;
        EXPECT_EQ(c.iResult, sp_IncrementRotation(m_adTol, -1.0, -1.0, pFace, c.iMethod, &iV, &iU, &iDirState, &iTry,
                                                  &pzSaved, &bBoth))
            << c.acName;
        EXPECT_EQ(c.iU1, iU) << c.acName;
        EXPECT_EQ(c.iV1, iV) << c.acName;
        EXPECT_EQ(nullptr, pzSaved) << c.acName << ": one closed direction never saves the surface";
        EXPECT_EQ(0, iTry) << c.acName;
    }
    QrvErrorLogScope log;
    int i = 0;
    EXPECT_EQ(1, sp_IncrementRotation(m_adTol, -1.0, -1.0, BuildRectangle(), 0, nullptr, &i, &i, &i, nullptr, nullptr));
}
