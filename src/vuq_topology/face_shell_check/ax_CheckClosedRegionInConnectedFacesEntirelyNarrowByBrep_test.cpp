// The closed-region test by B-rep on pillows (faces lying on each other
// around a region of no volume), a box and loose sheets; the given
// faces stay as they were; the pair form's rough screen; the depth limit of
// the recursion through the small-shell test.
#include "vuq_topology/face_shell_check/ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep.h"

#include "vuq_topology/face_shell_check/CleanFacesDuplicateTestSupport.h"
#include "vuq_topology/wireframe_faces/ax_RemoveSmallShell.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using cleantest::kMeshTol;
using cleantest::kTol;
using wftest::Point;

enum class Region { PILLOW, CROSSED_PILLOW, PILLOW_AND_A_FACE, BOX, LOOSE_SHEETS };

class NarrowByBrepTest : public cleantest::CleaningFixture {
protected:
    // The faces of the region, in one shell.
    std::vector<AX_ELEMENT*> Build(Region e)
    {
        switch (e) {
        case Region::BOX:
            return Box({0, 0, 0}, {1, 1, 1});
        case Region::LOOSE_SHEETS:
            return {Sheet(kUp), Sheet(kUp)};
        default:
            break;
        }
        m_pzQuad = std::make_unique<wftest::QuadBuilder>(m_pzBody);
        AX_ELEMENT* pShell = m_pzQuad->Shell();
        std::vector<AX_ELEMENT*> v;
        if (e == Region::CROSSED_PILLOW) {
            // The square up in two triangles, and down in two triangles cut
            // along the other diagonal: each triangle lies partly on both
            // of the other side, and every edge has two uses.
            v.push_back(m_pzQuad->Face(pShell, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
            v.push_back(m_pzQuad->Face(pShell, {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
            v.push_back(m_pzQuad->Face(pShell, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}));
            v.push_back(m_pzQuad->Face(pShell, {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
        } else {
            v.push_back(m_pzQuad->Face(pShell, kUp));
            v.push_back(m_pzQuad->Face(pShell, std::vector<Point>(kUp.rbegin(), kUp.rend())));
            if (e == Region::PILLOW_AND_A_FACE)
                v.push_back(m_pzQuad->Square(pShell, 1, 0));
        }
        EXPECT_EQ(0, ax_SetShellOpenClose(pShell, 1));
        Hold(v);
        return v;
    }

    const std::vector<Point> kUp = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::unique_ptr<wftest::QuadBuilder> m_pzQuad;
};

struct RegionCase {
    const char* acName;
    Region eRegion;
    int fClosedRegion;
    int fResult;
};

class RegionCases : public NarrowByBrepTest, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(RegionCases, NarrowOnlyWhenCleaningLeavesNothing)
{
    const RegionCase& c = GetParam();
    std::vector<AX_ELEMENT*> vFace = Build(c.eRegion);
    const cleantest::BodyElements zBefore = Elements();
    const std::vector<AX_ELEMENT*> vAttrBefore = wftest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE);
    const std::vector<AX_ELEMENT*> vVolumeBefore = wftest::BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME);
    int fResult = 7;
    EXPECT_EQ(0, ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep(
                     static_cast<int>(vFace.size()), vFace.data(), kTol, kMeshTol, c.fClosedRegion, &fResult));
    EXPECT_EQ(c.fResult, fResult);
    // The test works on copies: the body keeps its elements, and the
    // temporary volume and the cleaning's groups are gone again.
    EXPECT_EQ(zBefore, Elements());
    EXPECT_EQ(vAttrBefore, wftest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE));
    EXPECT_EQ(vVolumeBefore, wftest::BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME));
}

const RegionCase kRegionCases[] = {
    {"PillowClosed", Region::PILLOW, 1, 1},
    {"PillowOpen", Region::PILLOW, 0, 1},
    {"CrossedPillow", Region::CROSSED_PILLOW, 1, 1},
    // The third face duplicates nothing.
    {"PillowAndAFaceClosed", Region::PILLOW_AND_A_FACE, 1, -1},
    {"PillowAndAFaceOpen", Region::PILLOW_AND_A_FACE, 0, 0},
    // No face duplicates another.
    {"BoxClosed", Region::BOX, 1, -1},
    {"BoxOpen", Region::BOX, 0, 0},
    // Coincident sheets with edges of their own do not close a region.
    {"LooseSheetsClosed", Region::LOOSE_SHEETS, 1, -1},
};

INSTANTIATE_TEST_SUITE_P(Regions, RegionCases, ::testing::ValuesIn(kRegionCases),
                         [](const ::testing::TestParamInfo<RegionCase>& i) { return std::string(i.param.acName); });

// The halves of a pillow against each other pass the rough screen; a face
// far away fails it at once (0), where the B-rep test alone finds no
// closed region (-1).
TEST_F(NarrowByBrepTest, PairFormScreensRoughly)
{
    std::vector<AX_ELEMENT*> v = Build(Region::PILLOW);
    std::vector<AX_ELEMENT*> vFar = {Sheet({{5, 0, 0}, {6, 0, 0}, {6, 1, 0}, {5, 1, 0}})};
    const struct {
        const char* acName;
        AX_ELEMENT* pzB;
        int bRough;
        int fResult;
    } aCase[] = {
        {"halves, rough", v[1], 1, 1},
        {"halves", v[1], 0, 1},
        {"far face, rough", vFar[0], 1, 0},
        {"far face", vFar[0], 0, -1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* apzA[1] = {v[0]};
        AX_ELEMENT* apzB[1] = {c.pzB};
        int fResult = 7;
        EXPECT_EQ(0, ax_CheckClosedRegionInConnectedFacesPairEntirelyNarrowByBrep(
                         1, apzA, nullptr, 1, apzB, nullptr, kTol, kMeshTol, c.bRough, &fResult));
        EXPECT_EQ(c.fResult, fResult);
    }
    QrvErrorLogScope zLog;
    AX_ELEMENT* apz[2] = {v[0], v[1]};
    EXPECT_EQ(99, ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep(2, apz, kTol, kMeshTol, 1, nullptr));
    EXPECT_TRUE(zLog.Raised("pfError"));
    EXPECT_EQ(99, ax_CheckClosedRegionInConnectedFacesPairEntirelyNarrowByBrep(1, apz, nullptr, 1, apz + 1, nullptr,
                                                                               kTol, kMeshTol, 1, nullptr));
}

// A shell of four faces around no volume is small by the closed-region
// test; past the depth limit of nested small-shell tests that test is not
// asked and the shell counts as not small.
TEST_F(NarrowByBrepTest, RecursionStopsAtTheDepthLimit)
{
    Build(Region::CROSSED_PILLOW);
    AX_ELEMENT* pShell = Shells().at(0);
    const int nLimit = AX_SMALL_SHELL_MAX_DEPTH;
    for (int nHeld : {0, nLimit - 1, nLimit}) {
        SCOPED_TRACE(nHeld);
        std::vector<std::unique_ptr<KtpSmallShellDepthScope>> vScope;
        for (int i = 0; i < nHeld; ++i)
            vScope.push_back(std::make_unique<KtpSmallShellDepthScope>());
        int bSmall = -1;
        EXPECT_EQ(0, ax_IsSmallShell(kTol, kMeshTol, pShell, 1, 1, &bSmall));
        EXPECT_EQ(nHeld < nLimit ? 1 : 0, bSmall);
        EXPECT_EQ(nHeld, KtpSmallShellDepthScope::Depth());
    }
    EXPECT_EQ(0, KtpSmallShellDepthScope::Depth());
}

} // namespace
