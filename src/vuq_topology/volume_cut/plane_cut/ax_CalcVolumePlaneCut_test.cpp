#include "vuq_topology/volume_cut/plane_cut/ax_CalcVolumePlaneCut.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

const double kMeshTol[2] = {0.01, 5.0};

class VolumePlaneCutTest : public solidtest::SolidFixture {
protected:
    double VolumeOf(AX_ELEMENT* pzVolume)
    {
        double d = 0;
        EXPECT_EQ(0, ax_CalculateVolumeVolume(kMeshTol, pzVolume, &d, nullptr));
        return d;
    }
    int FaceCount(AX_ELEMENT* pzVolume)
    {
        int n = 0;
        for (AX_ELEMENT* pzShell : axtest::BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL))
            n += static_cast<int>(axtest::BrepFacesOfShell(pzShell).size());
        return n;
    }
};

// A 2 x 3 x 4 box cut by planes that cross it: the part below each plane
// stays, closed, and its volume is the hand-worked share of 24; the part
// above, cut from a copy with the reversed normal, makes up the rest.
TEST_F(VolumePlaneCutTest, BoxKeepsTheClosedPartBelow)
{
    const struct {
        const char* acName;
        double o[3];
        double n[3];
        double dBelow;
        int nFace;
        bool bSsi;
    } aCase[] = {
        {"parallel to the base", {0, 0, 1}, {0, 0, 1}, 2 * 3 * 1, 6, true},
        {"normal not unit", {0, 0, 3}, {0, 0, 5}, 2 * 3 * 3, 6, true},
        {"parallel to a side", {0.5, 0, 0}, {1, 0, 0}, 0.5 * 3 * 4, 6, true},
        // x + z = 3: below it the section x in [0, 2] under z = 3 - x, of
        // area 6 - 2 = 4, times the depth 3; the top face goes whole.
        {"oblique", {0, 0, 3}, {1, 0, 1}, 12.0, 6, true},
        // x + z = 2 runs through the bottom edge at x = 2: a triangular
        // prism of section 2 x 2 / 2 stays, five faces.
        {"through an edge", {0, 0, 2}, {1, 0, 1}, 6.0, 5, false},
    };
    for (int bUseSsi = 0; bUseSsi < 2; ++bUseSsi) {
        for (const auto& c : aCase) {
            if (bUseSsi && !c.bSsi)
                continue;
            SCOPED_TRACE(c.acName);
            SCOPED_TRACE(bUseSsi);
            double dTotal = 0;
            for (int bUpper = 0; bUpper < 2; ++bUpper) {
                const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {2, 3, 4});
                const double n[3] = {bUpper ? -c.n[0] : c.n[0], bUpper ? -c.n[1] : c.n[1],
                                     bUpper ? -c.n[2] : c.n[2]};
                ASSERT_EQ(0, ax_CalcVolumePlaneCut2(Volume(z), c.o, n, bUseSsi));
                EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                const double d = VolumeOf(Volume(z));
                if (!bUpper) {
                    // The surface intersection fits its curves.
                    EXPECT_NEAR(c.dBelow, d, bUseSsi ? 1e-3 : 1e-6);
                    EXPECT_EQ(c.nFace, FaceCount(Volume(z)));
                }
                dTotal += d;
            }
            EXPECT_NEAR(24.0, dTotal, bUseSsi ? 1e-3 : 1e-6);
        }
    }
}

// A plane that misses the volume: below it nothing changes; above it every
// face goes and no cap is built.
TEST_F(VolumePlaneCutTest, PlaneMissingTheVolume)
{
    const double n[3] = {0, 0, 1};
    {
        const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
        const double o[3] = {0, 0, 5};
        ASSERT_EQ(0, ax_CalcVolumePlaneCut(Volume(z), o, n));
        EXPECT_EQ(6, FaceCount(Volume(z)));
        EXPECT_NEAR(1.0, VolumeOf(Volume(z)), 1e-9);
    }
    {
        const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
        const double o[3] = {0, 0, -5};
        ASSERT_EQ(0, ax_CalcVolumePlaneCut(Volume(z), o, n));
        EXPECT_EQ(0, FaceCount(Volume(z)));
    }
}

TEST_F(VolumePlaneCutTest, ZeroNormalIsRefused)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    const double o[3] = {0, 0, 0.5}, n[3] = {0, 0, 0};
    QrvErrorLogScope zLog;
    for (int bUseSsi = 0; bUseSsi < 2; ++bUseSsi)
        EXPECT_EQ(99, ax_CalcVolumePlaneCut2(Volume(z), o, n, bUseSsi));
    EXPECT_EQ(6, FaceCount(Volume(z)));
}

} // namespace
