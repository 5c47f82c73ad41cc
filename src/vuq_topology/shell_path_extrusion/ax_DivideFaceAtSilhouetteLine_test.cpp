// Silhouette division of planar faces: a plane is never divided, so the face
// itself comes back as the one up or low face by its normal in the sense of
// its use, and the body is left exactly as it was, whatever the trial did to
// its working copy on the way.
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceAtSilhouetteLine.h"

#include "vuq_topology/shell_path_extrusion/ShellPathExtrusionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_trmsrf.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Direction = std::array<double, 3>;

// Every number starts at -9, which is neither a count nor a return code expected here, so a test
// can tell that the function did not write it.
struct Sorted {
    int iRc = -9;
    int nUp = -9, nLow = -9;
    std::vector<AX_ELEMENT*> vUp, vLow;
};

class DivideFaceAtSilhouetteLineTest : public spetest::TwoSquaresFixture {
protected:
    // Copies the returned lists into vectors and frees the arrays at once, so no test has to care
    // about them. With bArrays false the function gets null for both list addresses.
    Sorted Divide(AX_ELEMENT* pzFace, const Direction& a, bool bArrays = true)
    {
        Sorted z;
        AX_ELEMENT** apzUp = nullptr;
        AX_ELEMENT** apzLow = nullptr;
        z.iRc = ax_DivideFaceAtSilhouetteLine(adMeshTol, pzFace, a.data(), &z.nUp, bArrays ? &apzUp : nullptr,
                                              &z.nLow, bArrays ? &apzLow : nullptr);
        // The null test covers calls that hand out no list, whether none was asked for or the call
        // failed.
        for (int i = 0; apzUp != nullptr && i < z.nUp; ++i)
            z.vUp.push_back(apzUp[i]);
        for (int i = 0; apzLow != nullptr && i < z.nLow; ++i)
            z.vLow.push_back(apzLow[i]);
        for (AX_ELEMENT** apz : {apzUp, apzLow}) {
            void* pv = apz;
            ax_free(&pv);
        }
        return z;
    }
    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pzFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        return pz;
    }
    static AX_ELEMENT* TSurOf(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pzFace, &pz));
        return pz;
    }
    static int TypeOf(const NF_SURFACE* pz)
    {
        int i = -1;
        EXPECT_EQ(0, ac_GetNbfType(pz, &i));
        return i;
    }

    // Passed along unchanged; planar faces are sorted without them.
    const double adMeshTol[2] = {0.1, 15.0};
};

TEST_F(DivideFaceAtSilhouetteLineTest, APlanarFaceComesBackWholeAsUpOrLow)
{
    // The expected side follows from the product of normal and direction, negated for a use of -1.
    // The squares' normal is (0, 0, 1): {3, 0, 4} becomes (0.6, 0, 0.8) and gives 0.8, up; {1, 0,
    // 0} gives 0, low; the reversed use with {0, 0, -2} gives -1, negated 1, up.
    const struct {
        const char* acName;
        int iUse;  // direction of the left face's use
        Direction aDirection;
        bool bUp;
        bool bGeneralFlatSurface;
    } azCase[] = {
        {"NormalAlong", 1, {0, 0, 1}, true, false},
        {"NormalAgainst", 1, {0, 0, -1}, false, false},
        {"LongDirectionAtAnAngle", 1, {3, 0, 4}, true, false},
        {"Perpendicular", 1, {1, 0, 0}, false, false},
        {"ReversedUse", -1, {0, 0, 1}, false, false},
        {"ReversedUseAgainst", -1, {0, 0, -2}, true, false},
        // Recognised as a plane for the division; the face keeps its own
        // surface, also when it is not trimmed to the face again.
        {"GeneralFlatSurface", 1, {0, 0, 1}, true, true},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Emptied in each round, since the fixture would otherwise carry the general surface over
        // to later cases.
        m_vvBilinear.clear();
        // A flat patch of 40 by 40 in z = 0, far larger than the face of area 100, so trimming it
        // or swapping it for a plane would show. It must be set before the body is built.
        if (c.bGeneralFlatSurface)
            m_vvBilinear.push_back({{-10, -10, 0}, {30, -10, 0}, {-10, 30, 0}, {30, 30, 0}});
        NewTwoSquares();
        AX_ELEMENT* pzLeft = m_vFace[0];
        ASSERT_EQ(0, ax_SetTFaceDirection(TFaceOf(pzLeft), c.iUse));
        if (c.bGeneralFlatSurface) {
            // Marks the face as trimmed already, so that the division meets the surface at its
            // full size.
            ASSERT_EQ(0, ax_SetFaceTrimStatus(pzLeft, AX_TRIM_STATUS_FINISHED));
        }
        // Taken after the use and the trim status are set, so that these belong to the state to be
        // kept.
        const Snapshot zBefore = Take();
        AX_ELEMENT* pzTSur = TSurOf(pzLeft);
        const int iType = TypeOf(SurfaceOf(pzLeft));
        const int nCpt = SurfaceOf(pzLeft)->ucpnt * SurfaceOf(pzLeft)->vcpnt;
        // Set to 1 to see that the trial leaves the model's flag as it found it.
        ax_SetFlagtoMergeShellInStitchEdges(ax_GetModel(), 1);

        const Sorted z = Divide(pzLeft, c.aDirection);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(c.bUp ? 1 : 0, z.nUp);
        EXPECT_EQ(c.bUp ? 0 : 1, z.nLow);
        // Compares the pointer itself: the list must hold the caller's face and not the working
        // copy.
        EXPECT_EQ(std::vector<AX_ELEMENT*>{pzLeft}, c.bUp ? z.vUp : z.vLow);
        EXPECT_TRUE(zBefore == Take());
        EXPECT_EQ(m_pzShell, ShellOf(pzLeft));
        EXPECT_EQ(c.iUse, DirectionOf(pzLeft));
        EXPECT_EQ(1, ax_GetFlagToMergeShellInStitchEdges(ax_GetModel()));
        // The same trimmed surface, type and number of control points show that the analytic form
        // found for the copy did not reach the original.
        EXPECT_EQ(pzTSur, TSurOf(pzLeft));
        EXPECT_EQ(iType, TypeOf(SurfaceOf(pzLeft)));
        EXPECT_EQ(nCpt, SurfaceOf(pzLeft)->ucpnt * SurfaceOf(pzLeft)->vcpnt);
        EXPECT_NEAR(100.0, Area(pzLeft), 1e-6);
    }
}

// The faces of a closed box by their outward normals: up exactly where the
// normal has a positive component along the direction.
TEST_F(DivideFaceAtSilhouetteLineTest, TheFacesOfABoxAreSortedByTheirOutwardNormals)
{
    // For {1, 2, 3} the six products have the signs of -3, 3, -2, 1, 2 and -1 in the order of the
    // faces, so top, right and back are up. The opposite direction swaps all six. For {0, 0, 1}
    // the four sides give 0 and count as low.
    const struct {
        const char* acName;
        Direction aDirection;
        // bottom, top, front (-y), right (+x), back (+y), left (-x)
        std::array<bool, 6> abUp;
    } azCase[] = {
        {"Up", {0, 0, 1}, {false, true, false, false, false, false}},
        {"Oblique", {1, 2, 3}, {false, true, false, true, true, false}},
        {"ObliqueBack", {-1, -2, -3}, {true, false, true, false, false, true}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewCubeBody(10.0);
        const std::vector<AX_ELEMENT*> vFace = m_zCube.vFace;
        // One snapshot spans all six divisions, so anything a trial left behind in the body would
        // show at the end.
        const Snapshot zBefore = Take();
        for (size_t i = 0; i < vFace.size(); ++i) {
            const Sorted z = Divide(vFace[i], c.aDirection);
            ASSERT_EQ(0, z.iRc) << i;
            EXPECT_EQ(std::vector<AX_ELEMENT*>{vFace[i]}, c.abUp[i] ? z.vUp : z.vLow) << i;
            EXPECT_TRUE((c.abUp[i] ? z.vLow : z.vUp).empty()) << i;
        }
        EXPECT_TRUE(zBefore == Take());
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
    }
}

TEST_F(DivideFaceAtSilhouetteLineTest, TheCountsAreWrittenWithoutTheArrays)
{
    NewTwoSquares();
    // The direction runs against the normal, so the face is counted as low even though no list is
    // asked for.
    const Sorted z = Divide(m_vFace[0], {0, 0, -1}, false);
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.nUp);
    EXPECT_EQ(1, z.nLow);
}

// A direction without length cannot be normalised: the division fails and
// nothing is written or changed.
TEST_F(DivideFaceAtSilhouetteLineTest, ADirectionWithoutLengthFailsTheDivision)
{
    // The second direction is not exactly zero, but its squared length underflows to 0 in double,
    // so it must be refused like the first.
    for (const Direction& a : {Direction{0, 0, 0}, Direction{1e-300, 0, 0}}) {
        NewTwoSquares();
        const Snapshot zBefore = Take();
        QrvErrorLogScope zLog;
        const Sorted z = Divide(m_vFace[0], a);
        EXPECT_EQ(1, z.iRc);
        EXPECT_TRUE(zLog.Has("ax_DivideFaceAtSilhouetteLine", "Failed to divide the face."));
        // Still the starting value: a failed division returns before the counts are handed over.
        EXPECT_EQ(-9, z.nUp);
        EXPECT_EQ(-9, z.nLow);
        EXPECT_TRUE(zBefore == Take());
    }
}

TEST_F(DivideFaceAtSilhouetteLineTest, NullArgumentsAreRefused)
{
    NewTwoSquares();
    const Snapshot zBefore = Take();
    const double adDirection[3] = {0, 0, 1};
    int nUp = -9, nLow = -9;
    // Each case leaves out exactly one required argument, so each check is met on its own.
    const struct {
        const char* acName;
        AX_ELEMENT* pzFace;
        const double* adDirection;
        int* pnUp;
        int* pnLow;
    } azCase[] = {
        {"Face", nullptr, adDirection, &nUp, &nLow},
        {"Direction", m_vFace[0], nullptr, &nUp, &nLow},
        {"UpCount", m_vFace[0], adDirection, nullptr, &nLow},
        {"LowCount", m_vFace[0], adDirection, &nUp, nullptr},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        // The two null list addresses are allowed and are not what is refused here.
        EXPECT_EQ(99, ax_DivideFaceAtSilhouetteLine(adMeshTol, c.pzFace, c.adDirection, c.pnUp, nullptr, c.pnLow,
                                                    nullptr));
        EXPECT_TRUE(zLog.HasName("ax_DivideFaceAtSilhouetteLine"));
    }
    // Looked at after all cases, as even the count that was given must stay unwritten when the
    // other argument is refused.
    EXPECT_EQ(-9, nUp);
    EXPECT_EQ(-9, nLow);
    EXPECT_TRUE(zBefore == Take());
}

} // namespace
