// Repair of nearly orthonormal "$Xform" placements on an object-model
// assembly of kernel cubes: what is repaired, what is reported and left,
// and that an unconfigured instance does not end the walk.
#include "vuq_cleaner/model_cleanup/assembly_names/q3_MakeMatrixOrthogonal.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

// The two texts tell the outcomes apart: the first goes with a repaired matrix, the second with
// one that is left as it is.
const char* const MODIFIED = "Warning: matrix was not orthogonal, so it was modified.";
const char* const NOT_ORTHOGONAL = "Warning: matrix is not orthogonal.";

class MakeMatrixOrthogonalQox3Test : public Qox3AssemblyFixture {
protected:
    // Rows unit and pairwise perpendicular to 1e-12.
    static bool Orthonormal(const Matrix44& m)
    {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Dot product of rows i and j of the upper 3x3 block, skipping the fourth column.
                // It must be 1 for a row with itself and 0 for two different rows.
                const double d = m[4 * i] * m[4 * j] + m[4 * i + 1] * m[4 * j + 1] + m[4 * i + 2] * m[4 * j + 2];
                if (std::fabs(d - (i == j ? 1.0 : 0.0)) > 1e-12)
                    return false;
            }
        return true;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(MakeMatrixOrthogonalQox3Test, NearlyOrthonormalPlacementsAreRepairedAndOthersReported)
{
    const auto pzTop = Assembly();
    const auto pzPart = CubePart({0, 0, 0}, 1.0);
    Matrix44 mRotation = Placement(0.3, 1, false, 1, 2, 3);
    // An error of 1e-6 in the first row is far above the 1e-12 of Orthonormal, yet small enough to
    // be repaired.
    mRotation[1] += 1e-6;
    Matrix44 mMirror = Placement(0.0, 1, true, 0, 4, 0);
    mMirror[2] = 2e-7;
    const Matrix44 mScaled = Placement(0.7, 2, false, 5, 0, 0);
    const Matrix44 mExact = Placement(1.1, 1, false, 0, 0, 9);
    const auto pzRotation = Show(pzTop, pzPart, mRotation);
    const auto pzMirror = Show(pzTop, pzPart, mMirror);
    const auto pzScaled = Show(pzTop, pzPart, mScaled);
    const auto pzExact = Show(pzTop, pzPart, mExact);
    Top(pzTop, Identity44());

    // Set up before the call, so that the warnings printed during the step are caught.
    QrvPrintedErrors zPrinted;
    ASSERT_EQ(0, q3_MakeMatrixOrthogonal()) << ErrorStackText();
    const Matrix44 mRepaired = XformOf(pzRotation);
    EXPECT_TRUE(Orthonormal(mRepaired));
    // A positive determinant shows that the repair has not turned the rotation into a reflection.
    EXPECT_GT(Det33(mRepaired.data()), 0.0);
    // 3, 7 and 11 hold the translation and 12 to 15 the last row; they are compared exactly
    // because the repair may not touch them.
    for (int i : {3, 7, 11, 12, 13, 14, 15})
        EXPECT_EQ(mRotation[i], mRepaired[i]) << "translation and last row untouched: " << i;
    // The repair may shift an entry by about the size of the 1e-6 error, hence the bound of 2e-6.
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(mRotation[i], mRepaired[i], 2e-6);
    const Matrix44 mReflection = XformOf(pzMirror);
    EXPECT_TRUE(Orthonormal(mReflection));
    EXPECT_NEAR(-1.0, Det33(mReflection.data()), 1e-12) << "a reflection stays a reflection";
    // Both the clearly scaled matrix and the exact one must come back bit for bit: one is only
    // reported, the other needs no change.
    EXPECT_EQ(mScaled, XformOf(pzScaled));
    EXPECT_EQ(mExact, XformOf(pzExact));
    EXPECT_TRUE(zPrinted.Has(MODIFIED));
    EXPECT_TRUE(zPrinted.Has(NOT_ORTHOGONAL));
}

TEST_F(MakeMatrixOrthogonalQox3Test, AnUnconfiguredInstanceIsPassedOverAndTheWalkGoesOn)
{
    const auto pzTop = Assembly();
    const auto pzPart = CubePart({0, 0, 0}, 1.0);
    const auto pzFirst = Show(pzTop, pzPart, Placement(0.2, 1, false, 0, 0, 0));
    Matrix44 m = Placement(0.3, 1, false, 1, 2, 3);
    // The matrix in need of repair belongs to the second instance, so it is reached only if the
    // walk continues past the first.
    m[0] += 1e-6;
    const auto pzAfter = Show(pzTop, pzPart, m);
    Top(pzTop, Identity44());
    // Done after the assembly is complete, so the instance is still part of the structure but no
    // longer configured.
    pzFirst->Unconfigure();
    ASSERT_FALSE(pzFirst->IsConfigured());

    vuq::KclInstanceCollector zCollector;
    // True means that no instance stopped the walk.
    EXPECT_TRUE(zCollector.Visit(m_pzSession.Get()));
    for (const auto& pzInst : zCollector.Instances())
        EXPECT_TRUE(pzInst->IsConfigured());

    ASSERT_EQ(0, q3_MakeMatrixOrthogonal()) << ErrorStackText();
    EXPECT_TRUE(Orthonormal(XformOf(pzAfter))) << "the instance after the unconfigured one is repaired";
}

TEST_F(MakeMatrixOrthogonalQox3Test, AShortRowFailsTheStep)
{
    const auto pzTop = Assembly();
    const auto pzPart = CubePart({0, 0, 0}, 1.0);
    Matrix44 m = Identity44();
    // The first row becomes (0, 0, 0); a row of length 0 has no direction and cannot be scaled to
    // length 1, so the step ends with 99 instead of a warning.
    m[0] = m[1] = m[2] = 0.0;
    Show(pzTop, pzPart, m);
    Top(pzTop, Identity44());
    EXPECT_EQ(99, q3_MakeMatrixOrthogonal());
    EXPECT_TRUE(m_zLog.HasName("q3_MakeMatrixOrthogonal"));
}

}  // namespace
