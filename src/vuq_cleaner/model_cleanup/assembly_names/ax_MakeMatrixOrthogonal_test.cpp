// Repair of nearly orthonormal instance matrices: hand-worked matrices
// through st_ProcessMatrix, and the model run on an assembly instance.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_MakeMatrixOrthogonal.h"

#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_clrall.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Both texts must match the messages of st_ProcessMatrix to the letter.
const char* const MODIFIED = "Warning: matrix was not orthogonal, so it was modified.";
const char* const NOT_ORTHOGONAL = "Warning: matrix is not orthogonal.";

// Adds assembly clean-up and matrix checks to the kernel body fixture. Dot, Det and Orthonormal
// read a row-major 4x4 matrix and look at its upper left 3x3 part only.
class MakeMatrixOrthogonalTest : public axtest::KernelBodyFixture {
protected:
    void TearDown() override
    {
        // The assemblies are freed before the base class tears down, as their instances still
        // refer to the bodies.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        axtest::KernelBodyFixture::TearDown();
    }
    static double Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
    // +1 for a rotation and -1 for a mirrored frame, so the sign shows whether the handedness was
    // kept.
    static double Det(const double* m)
    {
        return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
               m[2] * (m[4] * m[9] - m[5] * m[8]);
    }
    // Rows unit and pairwise perpendicular to 1e-12.
    static bool Orthonormal(const double* m)
    {
        // Each row times itself must give 1 and times another row 0.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (std::fabs(Dot(m + 4 * i, m + 4 * j) - (i == j ? 1.0 : 0.0)) > 1e-12)
                    return false;
        return true;
    }
};

TEST_F(MakeMatrixOrthogonalTest, SmallDeviationsAreRepairedAndLargeOnesReported)
{
    const double c = std::cos(0.3), s = std::sin(0.3);
    // The second case changes one element by 1e-6, which shortens the first row by about 3e-7 and
    // tilts it against the second by about 1e-6. The summed deviation of roughly 1.3e-6 lies
    // between the limits 1e-8 and 0.01, so the matrix is repaired.
    const struct {
        const char* acCase;
        double adM[16];
        int bModified;
        const char* acWarning;
        double dDet;
    } azCase[] = {
        {"identity", {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1}, 0, nullptr, 1.0},
        {"rotation off by 1e-6", {c, -s + 1e-6, 0, 5, s, c, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1}, 1, MODIFIED, 1.0},
        {"near reflection", {1, 1e-6, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 1, MODIFIED, -1.0},
        {"uniform scale 2", {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}, 0, NOT_ORTHOGONAL, 8.0},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acCase);
        double adM[16];
        // The function changes its argument, so it works on a copy and the table keeps the
        // original values to compare with.
        std::copy(z.adM, z.adM + 16, adM);
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        // Neither 0 nor 1, so the check below fails if the function does not set the flag.
        int bModified = -1;
        ASSERT_EQ(0, st_ProcessMatrix(adM, &bModified)) << axtest::ErrorStackText();
        EXPECT_EQ(z.bModified, bModified);
        // The warnings are compared as pointers, which works because the table uses these same two
        // constants. The null test covers the case without a warning, where neither text may
        // appear.
        EXPECT_EQ(z.acWarning != nullptr && z.acWarning == MODIFIED, zPrinted.Has(MODIFIED));
        EXPECT_EQ(z.acWarning != nullptr && z.acWarning == NOT_ORTHOGONAL, zPrinted.Has(NOT_ORTHOGONAL));
        if (bModified != 0)
            EXPECT_TRUE(Orthonormal(adM));
        else
            EXPECT_TRUE(std::equal(adM, adM + 16, z.adM)) << "left as it was";
        // In the rotation case the determinant starts about 3e-7 below 1, so the repair has to
        // restore it to pass this limit. The scaled matrix keeps its 8.
        EXPECT_NEAR(z.dDet, Det(adM), 1e-9) << "handedness kept";
        for (int i : {3, 7, 11, 12, 13, 14, 15})
            EXPECT_EQ(z.adM[i], adM[i]) << "translation and last row untouched";
    }
}

TEST_F(MakeMatrixOrthogonalTest, ShortRowsAndMissingArgumentsFail)
{
    QrvErrorLogScope zLog;
    // The second row is zero and cannot be normalised. st_CalcOrthogonalVectors therefore stops at
    // its second step, which st_ProcessMatrix reports as 2.
    double adM[16] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int bModified = -1;
    EXPECT_EQ(2, st_ProcessMatrix(adM, &bModified));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcOrthogonalVectors", "hxVecUnt"));
    EXPECT_EQ(1, st_ProcessMatrix(nullptr, &bModified));
    EXPECT_EQ(1, st_ProcessMatrix(adM, nullptr));
}

TEST_F(MakeMatrixOrthogonalTest, TheModelRunWritesBackOnlyRepairedMatrices)
{
    _AX_BODY* pzCube = NewCubeBody();
    AX_ELEMENT* apzInstance[2] = {nullptr, nullptr};
    // The loop variable is a reference, so the new instances land in the array that is handed to
    // the assembly.
    for (AX_ELEMENT*& pz : apzInstance)
        ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, reinterpret_cast<AX_ELEMENT*>(pzCube), nullptr, nullptr, &pz));
    ASSERT_EQ(0, ax_CreateAssembly(-1, 2, apzInstance, "top", nullptr));
    const double adNear[16] = {1, 1e-6, 0, 3, 0, 1, 0, 4, 0, 0, 1, 5, 0, 0, 0, 1};
    const double adScaled[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    // One instance gets a matrix within the repair range and the other one beyond it, so a single
    // run has to both write back and leave alone.
    ASSERT_EQ(0, ax_SetInstanceMatrix44(apzInstance[0], adNear));
    ASSERT_EQ(0, ax_SetInstanceMatrix44(apzInstance[1], adScaled));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_MakeMatrixOrthogonal()) << axtest::ErrorStackText();
    double adM[16];
    ASSERT_EQ(0, ax_GetInstanceMatrix44(apzInstance[0], adM));
    EXPECT_TRUE(Orthonormal(adM));
    EXPECT_NEAR(1.0, adM[0], 1e-9) << "the first row keeps its direction";
    EXPECT_EQ(3.0, adM[3]);
    EXPECT_EQ(5.0, adM[11]);
    ASSERT_EQ(0, ax_GetInstanceMatrix44(apzInstance[1], adM));
    // Compared exactly, since a matrix that was not repaired must come back unchanged.
    EXPECT_TRUE(std::equal(adM, adM + 16, adScaled));
}

}  // namespace
