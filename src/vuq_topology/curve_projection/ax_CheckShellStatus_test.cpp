#include "vuq_topology/curve_projection/ax_CheckShellStatus.h"

#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using geotest::Point3;

enum class Kind {
    EMPTY,     // a shell without faces
    CUBE,      // the unit cube
    OPEN_BOX,  // the cube without its top
    COPIES,    // two coincident cubes, each on edges of its own
    APART,     // two unit cubes three apart
    PRISM,     // a triangular prism: closed with five faces
};

struct StatusCase {
    const char* acName;
    Kind eKind;
    int iStateBefore;  // the shell's flag before the call
    int bConnectivity;
    int bClosedness;
    int iStatus;  // expected, also the flag stored afterwards
};

class ShellStatusFixture : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzBody = NewBody();
    }

    AX_ELEMENT* Build(Kind e)
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pVolume = b.AddVolume();
        if (e == Kind::PRISM)
            return Prism(b, pVolume);
        pftest::PlanarFaceBuilder& f = Builder();
        AX_ELEMENT* pShell = f.AddShell(pVolume);
        switch (e) {
        case Kind::CUBE:
            f.AddBoxFaces(pShell, {0, 0, 0}, {1, 1, 1});
            break;
        case Kind::OPEN_BOX: {
            const std::array<pftest::PlaneRect, 6> az = pftest::BoxRects({0, 0, 0}, {1, 1, 1});
            for (int i = 0; i < 6; ++i)
                if (i != 1)
                    f.AddRect(pShell, az[i]);
            break;
        }
        case Kind::COPIES:
            f.AddBoxFaces(pShell, {0, 0, 0}, {1, 1, 1});
            Builder().AddBoxFaces(pShell, {0, 0, 0}, {1, 1, 1});
            break;
        case Kind::APART:
            f.AddBoxFaces(pShell, {0, 0, 0}, {1, 1, 1});
            f.AddBoxFaces(pShell, {3, 0, 0}, {4, 1, 1});
            break;
        default:
            break;
        }
        return pShell;
    }

    // A builder of its own keeps the faces it makes off the others' edges.
    pftest::PlanarFaceBuilder& Builder()
    {
        m_vBuilder.push_back(std::make_unique<pftest::PlanarFaceBuilder>());
        return *m_vBuilder.back();
    }

    // The triangle a0 a1 a2 at z = 0 under b0 b1 b2 at z = 1.
    static AX_ELEMENT* Prism(axtest::BrepBodyBuilder& b, AX_ELEMENT* pVolume)
    {
        const axtest::BrepPoint3 ap[6] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
        AX_ELEMENT* av[6];
        for (int i = 0; i < 6; ++i)
            av[i] = b.AddVertex(ap[i]);
        std::map<std::pair<int, int>, AX_ELEMENT*> mEdge;
        auto use = [&](int i, int j) -> axtest::BrepEdgeUse {
            auto it = mEdge.find({j, i});
            if (it != mEdge.end())
                return {it->second, -1};
            AX_ELEMENT* pEdge = b.AddLineEdge(av[i], av[j]);
            mEdge[{i, j}] = pEdge;
            return {pEdge, 1};
        };
        AX_ELEMENT* pShell = b.AddShell(pVolume);
        const std::vector<std::vector<int>> vvLoop = {{0, 2, 1}, {3, 4, 5}, {0, 1, 4, 3}, {1, 2, 5, 4}, {2, 0, 3, 5}};
        for (const std::vector<int>& vLoop : vvLoop) {
            std::vector<axtest::BrepEdgeUse> vUse;
            for (size_t k = 0; k < vLoop.size(); ++k)
                vUse.push_back(use(vLoop[k], vLoop[(k + 1) % vLoop.size()]));
            b.AddPlanarFace(pShell, vUse);
        }
        return pShell;
    }

    std::vector<std::unique_ptr<pftest::PlanarFaceBuilder>> m_vBuilder;
};

class ShellStatusTest : public ShellStatusFixture, public ::testing::WithParamInterface<StatusCase> {};

// Shells built by the B-rep factory (the prism by the reader's builder):
// the answer, and the flag stored with it.
TEST_P(ShellStatusTest, TellsClosedOpenAndHollowShells)
{
    const StatusCase& c = GetParam();
    AX_ELEMENT* pShell = Build(c.eKind);
    ASSERT_EQ(0, ax_SetShellOpenClose(pShell, c.iStateBefore));
    int iStatus = 7;
    ASSERT_EQ(0, ax_CheckShellStatus(pShell, c.bConnectivity, c.bClosedness, &iStatus));
    EXPECT_EQ(c.iStatus, iStatus);
    int iStored = 7;
    ASSERT_EQ(0, ax_GetShellOpenClose(pShell, &iStored));
    EXPECT_EQ(c.iStatus, iStored);
}

const StatusCase kStatusCases[] = {
    {"Cube", Kind::CUBE, -1, 0, 1, 1},
    {"CubeStoredOpen", Kind::CUBE, 0, 0, 1, 1},
    {"CubeWithConnectivity", Kind::CUBE, -1, 1, 1, 1},
    {"FiveFaceBox", Kind::OPEN_BOX, 1, 0, 1, 0},
    {"TwoCoincidentCopies", Kind::COPIES, 1, 0, 1, -1},
    // Twelve faces, none the double of another.
    {"TwoCubesApart", Kind::APART, -1, 0, 1, 1},
    {"TwoCubesApartWithConnectivity", Kind::APART, 1, 1, 1, -1},
    {"EmptyShellHoldsNoVolume", Kind::EMPTY, 1, 0, 1, -1},
    // An odd number of faces cannot pair off: closed, whatever was stored.
    {"PrismOfFiveFaces", Kind::PRISM, -1, 0, 1, 1},
    {"PrismOfFiveFacesStoredOpen", Kind::PRISM, 0, 0, 1, 1},
    // Without the closedness test the stored state holds; an undecided one
    // is computed from the topology.
    {"StoredStateKept", Kind::OPEN_BOX, 1, 0, 0, 1},
    {"UndecidedStateComputed", Kind::OPEN_BOX, -1, 0, 0, 0},
    {"UndecidedCopiesComputedAsClosed", Kind::COPIES, -1, 0, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Shells, ShellStatusTest, ::testing::ValuesIn(kStatusCases),
                         [](const ::testing::TestParamInfo<StatusCase>& i) { return std::string(i.param.acName); });

TEST_F(ShellStatusFixture, NullArgumentsAreRefused)
{
    AX_ELEMENT* pShell = Build(Kind::CUBE);
    ASSERT_EQ(0, ax_SetShellOpenClose(pShell, 0));
    QrvErrorLogScope zLog;
    int iStatus = 7;
    EXPECT_EQ(1, ax_CheckShellStatus(nullptr, 0, 1, &iStatus));
    EXPECT_EQ(-1, iStatus);
    EXPECT_TRUE(zLog.HasName("ax_CheckShellStatus"));
    EXPECT_EQ(1, ax_CheckShellStatus(pShell, 0, 1, nullptr));
    int iStored = 7;
    ASSERT_EQ(0, ax_GetShellOpenClose(pShell, &iStored));
    EXPECT_EQ(0, iStored);
}

} // namespace
