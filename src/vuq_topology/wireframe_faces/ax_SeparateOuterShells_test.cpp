#include "vuq_topology/wireframe_faces/ax_SeparateOuterShells.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_element/element_ops/properties/ax_VolumeMassProperty.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"
#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using axtest::BrepHandles;
using axtest::BrepPoint3;

// The model's flag to skip the interference test, set for a scope.
class SkipInterferenceScope {
public:
    explicit SkipInterferenceScope(int32_t iFlag)
        : m_iSaved(ax_GetFlagToSkipShellInterfereInSeparatingOuterShell(ax_GetModel()))
    {
        ax_SetFlagToSkipShellInterfereInSeparatingOuterShell(ax_GetModel(), iFlag);
    }
    ~SkipInterferenceScope() { ax_SetFlagToSkipShellInterfereInSeparatingOuterShell(ax_GetModel(), m_iSaved); }
    SkipInterferenceScope(const SkipInterferenceScope&) = delete;
    SkipInterferenceScope& operator=(const SkipInterferenceScope&) = delete;

private:
    int32_t m_iSaved;
};

class SeparateOuterShellsTest : public solidtest::SolidFixture {
protected:
    void SetUp() override
    {
        SolidFixture::SetUp();
        m_pzBody = NewBody();
    }
    // A box (corner o, edge lengths d) in the volume; in a new one when null.
    BrepHandles Box(const BrepPoint3& o, const BrepPoint3& d, AX_ELEMENT* pVolume = nullptr,
                    unsigned uFaces = axtest::BREP_CUBE_ALL)
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        return axtest::AddBox(b, o, d, uFaces, pVolume);
    }
    static std::vector<AX_ELEMENT*> ShellsOf(AX_ELEMENT* pVolume)
    {
        return axtest::BrepListOf(pVolume, AX_LIST_VOLUME_SHELL);
    }
    std::vector<AX_ELEMENT*> Volumes() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_VOLUME); }
    static std::string NameOf(AX_ELEMENT* pVolume)
    {
        char ac[80] = {};
        EXPECT_EQ(0, ax_GetVolName(pVolume, ac));
        return ac;
    }
    // The volume form; its array taken over.
    static std::vector<AX_ELEMENT*> Separate(AX_ELEMENT* pVolume)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_SeparateOuterShellsInVolume2(pVolume, &n, &apz));
        std::vector<AX_ELEMENT*> v;
        if (apz != nullptr)
            v.assign(apz, apz + n);
        EXPECT_EQ(n == 0, apz == nullptr);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static int Include(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
    {
        int i = -2;
        EXPECT_EQ(0, st_CheckShellInclude(pzA, pzB, &i));
        return i;
    }
    static double VolumeValue(AX_ELEMENT* pVolume)
    {
        double d = 0.0;
        EXPECT_EQ(0, ax_GetVolumeVolume(pVolume, &d));
        return d;
    }
};

// The smaller box is made first, so that the volume's shell order starts
// with the void: the outer shell is moved to the front and the volume keeps
// both; nothing is split off.
TEST_F(SeparateOuterShellsTest, BoxInsideABoxStaysOneVolumeWithTheOuterShellFirst)
{
    const BrepHandles zInner = Box({3, 3, 3}, {4, 4, 4});
    AX_ELEMENT* pVolume = Volume(zInner);
    const BrepHandles zOuter = Box({0, 0, 0}, {10, 10, 10}, pVolume);
    ASSERT_EQ(0, ax_SetVolumeVolume(pVolume, 936.0));
    EXPECT_EQ(1, Include(Shell(zInner), Shell(zOuter)));
    EXPECT_EQ(0, Include(Shell(zOuter), Shell(zInner)));

    EXPECT_EQ(std::vector<AX_ELEMENT*>{pVolume}, Separate(pVolume));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pVolume}, Volumes());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Shell(zOuter), Shell(zInner)}), ShellsOf(pVolume));
    EXPECT_EQ(936.0, VolumeValue(pVolume));
}

// Two boxes apart in one volume: the first stays, the second gets a volume
// named after the first with "_1"; mass values, now wrong for both, go.
TEST_F(SeparateOuterShellsTest, DisjointBoxesGetAVolumeEach)
{
    const BrepHandles zFirst = Box({0, 0, 0}, {4, 4, 4});
    AX_ELEMENT* pVolume = Volume(zFirst);
    const BrepHandles zSecond = Box({10, 0, 0}, {4, 4, 4}, pVolume);
    ASSERT_EQ(0, ax_SetVolName(pVolume, "Bracket"));
    ASSERT_EQ(0, ax_SetVolumeVolume(pVolume, 128.0));
    EXPECT_EQ(0, Include(Shell(zFirst), Shell(zSecond)));
    EXPECT_EQ(0, Include(Shell(zSecond), Shell(zFirst)));

    const std::vector<AX_ELEMENT*> v = Separate(pVolume);
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(pVolume, v[0]);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pVolume, v[1]}), Volumes());
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Shell(zFirst)}, ShellsOf(pVolume));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Shell(zSecond)}, ShellsOf(v[1]));
    EXPECT_EQ("Bracket", NameOf(pVolume));
    EXPECT_EQ("Bracket_1", NameOf(v[1]));
    EXPECT_EQ(-1.0, VolumeValue(pVolume));
    EXPECT_EQ(-1.0, VolumeValue(v[1]));
}

// A solid O with a void V; in the void two solids S1 and S2 apart, S2 with
// a void V2 of its own. The solids in the void are outer shells again: O
// keeps V, S1 goes alone, S2 takes V2 along. The mass values of the volume
// go, as shells left it (the shells outer before the levels were one).
TEST_F(SeparateOuterShellsTest, SolidsInAVoidAreOuterShellsAgain)
{
    const BrepHandles zO = Box({0, 0, 0}, {30, 30, 30});
    AX_ELEMENT* pVolume = Volume(zO);
    const BrepHandles zV = Box({2, 2, 2}, {26, 26, 26}, pVolume);
    const BrepHandles zS1 = Box({4, 4, 4}, {8, 22, 22}, pVolume);
    const BrepHandles zS2 = Box({16, 4, 4}, {10, 22, 22}, pVolume);
    const BrepHandles zV2 = Box({18, 8, 8}, {6, 14, 14}, pVolume);
    ASSERT_EQ(0, ax_SetVolName(pVolume, "Nest"));
    ASSERT_EQ(0, ax_SetVolumeVolume(pVolume, 1.0));

    const std::vector<AX_ELEMENT*> v = Separate(pVolume);
    ASSERT_EQ(3u, v.size());
    EXPECT_EQ(pVolume, v[0]);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pVolume, v[1], v[2]}), Volumes());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Shell(zO), Shell(zV)}), ShellsOf(pVolume));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Shell(zS1)}, ShellsOf(v[1]));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Shell(zS2), Shell(zV2)}), ShellsOf(v[2]));
    EXPECT_EQ("Nest_1", NameOf(v[1]));
    EXPECT_EQ("Nest_2", NameOf(v[2]));
    EXPECT_EQ(-1.0, VolumeValue(pVolume));
}

// The suffix is added only while name and suffix stay under 80 characters;
// a volume without name gives its new volumes the suffix alone.
TEST_F(SeparateOuterShellsTest, NewVolumeNames)
{
    const struct {
        const char* acCase;
        std::string strName;
        std::string strNew;
    } azCase[] = {
        {"77 characters", std::string(77, 'n'), std::string(77, 'n') + "_1"},
        {"78 characters", std::string(78, 'n'), std::string(78, 'n')},
        {"no name", "", "_1"},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acCase);
        m_pzBody = NewBody();
        const BrepHandles zFirst = Box({0, 0, 0}, {4, 4, 4});
        Box({10, 0, 0}, {4, 4, 4}, Volume(zFirst));
        if (!c.strName.empty()) {
            ASSERT_EQ(0, ax_SetVolName(Volume(zFirst), c.strName.c_str()));
        }
        const std::vector<AX_ELEMENT*> v = Separate(Volume(zFirst));
        ASSERT_EQ(2u, v.size());
        EXPECT_EQ(c.strNew, NameOf(v[1]));
    }
}

// A box inside a box but for 0.1 by which it pokes through the outer box's
// side face x = 10, within the boxes' margin and where no ray looks: the
// rays find it inside, but the shells cross, so they are not nested and
// each becomes a volume; with the model's flag to skip the interference
// test they stay one volume.
TEST_F(SeparateOuterShellsTest, CrossingShellsAreNotNestedUnlessTheTestIsSkipped)
{
    for (int32_t iSkip : {0, 1}) {
        SCOPED_TRACE(iSkip ? "skipped" : "tested");
        SkipInterferenceScope zScope(iSkip);
        m_pzBody = NewBody();
        const BrepHandles zOuter = Box({0, 0, 0}, {10, 10, 10});
        const BrepHandles zInner = Box({2, 2, 2}, {8.1, 6, 6}, Volume(zOuter));
        EXPECT_EQ(iSkip, Include(Shell(zInner), Shell(zOuter)));
        const std::vector<AX_ELEMENT*> v = Separate(Volume(zOuter));
        ASSERT_EQ(iSkip ? 1u : 2u, v.size());
        EXPECT_EQ(Shell(zOuter), ShellsOf(v[0]).at(0));
        if (!iSkip) {
            EXPECT_EQ(std::vector<AX_ELEMENT*>{Shell(zInner)}, ShellsOf(v[1]));
        }
    }
}

// One closed shell with an open one beside it and an empty one: the empty
// shell goes, the rest stays; the count is 1. The open shell cannot be
// judged (inclusion -1) unless the test is relaxed.
TEST_F(SeparateOuterShellsTest, OneClosedShellWithOpenAndEmptyShells)
{
    const BrepHandles zClosed = Box({0, 0, 0}, {10, 10, 10});
    AX_ELEMENT* pVolume = Volume(zClosed);
    const BrepHandles zOpen =
        Box({2, 2, 2}, {3, 3, 3}, pVolume, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_LEFT);
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        b.AddShell(pVolume);
    }
    ASSERT_EQ(3u, ShellsOf(pVolume).size());

    int i = -2;
    EXPECT_EQ(0, st_CheckShellInclude(Shell(zOpen), Shell(zClosed), &i));
    EXPECT_EQ(-1, i);
    EXPECT_EQ(0, st_CheckShellInclude(Shell(zClosed), Shell(zOpen), &i));
    EXPECT_EQ(-1, i);
    EXPECT_EQ(0, st_CheckShellIncludeWithMMB(Shell(zOpen), Shell(zClosed), nullptr, nullptr, 1, 0, 0, &i, nullptr));
    EXPECT_EQ(1, i);

    EXPECT_EQ(std::vector<AX_ELEMENT*>{pVolume}, Separate(pVolume));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Shell(zClosed), Shell(zOpen)}), ShellsOf(pVolume));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pVolume}, Volumes());
}

// The body form splits every volume of a body, the model form every body.
TEST_F(SeparateOuterShellsTest, BodyAndModelForms)
{
    std::vector<_AX_BODY*> vpzBody;
    for (int i = 0; i < 2; ++i) {
        m_pzBody = NewBody();
        vpzBody.push_back(m_pzBody);
        const BrepHandles z = Box({0, 0, 0}, {4, 4, 4});
        Box({10, 0, 0}, {4, 4, 4}, Volume(z));
        Box({0, 10, 0}, {4, 4, 4}, Volume(z));
    }
    ASSERT_EQ(0, ax_SeparateOuterShellsInBody(reinterpret_cast<AX_ELEMENT*>(vpzBody[0])));
    EXPECT_EQ(3, axtest::BrepCount(vpzBody[0], AX_LIST_BODY_VOLUME));
    EXPECT_EQ(1, axtest::BrepCount(vpzBody[1], AX_LIST_BODY_VOLUME));
    ASSERT_EQ(0, ax_SeparateOuterShellsInAllBodies());
    for (_AX_BODY* pzBody : vpzBody) {
        EXPECT_EQ(3, axtest::BrepCount(pzBody, AX_LIST_BODY_VOLUME));
        for (AX_ELEMENT* pVolume : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_VOLUME)) {
            EXPECT_EQ(1u, ShellsOf(pVolume).size());
        }
    }
}

TEST_F(SeparateOuterShellsTest, Refusals)
{
    QrvErrorLogScope zLog;
    const BrepHandles z = Box({0, 0, 0}, {4, 4, 4});
    int n = -1;
    AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(&n);
    EXPECT_EQ(1, ax_SeparateOuterShellsInVolume2(nullptr, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    EXPECT_EQ(1, ax_SeparateOuterShellsInBody(nullptr));
    EXPECT_EQ(1, st_CheckShellInclude(Shell(z), Shell(z), nullptr));
    std::vector<double> vA{1.0}, vB{0.0, 2.0};
    const double adTol[3] = {0.01, 1e-12, 0.001};
    int bInclude = 0;
    EXPECT_EQ(99, st_CheckShellIncludeByIntersecions(adTol, 0, 0, &vA, &vB, &bInclude, nullptr));
    EXPECT_EQ(99, st_CheckShellIncludeByIntersecions(adTol, 0, 0, &vA, &vB, nullptr, &bInclude));
    NW_LINE* pzRay = nullptr;
    const double adO[3] = {1, 1, -1}, adD[3] = {0, 0, 1};
    ASSERT_EQ(0, ac_CreateLine(adO, adD, 0.0, 6.0, &pzRay));
    std::vector<double> vHit;
    EXPECT_EQ(200, st_AddIntersection4Face(adTol, 0.01, pzRay, z.vTFace[0], &vHit, nullptr));
    void* pv = pzRay;
    nwFreGeo(&pv);
}

// Hand-made crossing lists (coincidence tolerance 0.01): A is inside when
// each of its crossings has an odd number of B's before it, A's crossings
// pair up within each stretch of B's inside (unless relaxed) and none ends
// on a B crossing.
TEST_F(SeparateOuterShellsTest, CrossingListsDecideInclusion)
{
    const double adTol[3] = {0.01, 1e-12, 0.001};
    const struct {
        const char* acCase;
        std::vector<double> vA, vB;
        int bRelaxed, bHitDistance;
        int bInclude, bInterfere;
    } azCase[] = {
        {"inside", {3, 7}, {0, 10}, 0, 0, 1, 0},
        {"unsorted", {7, 3}, {10, 0}, 0, 0, 1, 0},
        {"before B", {-1, 2}, {0, 10}, 0, 0, 0, 0},
        {"beyond B", {3, 12}, {0, 10}, 0, 0, 0, 0},
        {"ends on B's last crossing", {3, 10}, {0, 10}, 0, 0, 0, 0},
        {"in two stretches of B", {1, 2, 6, 7}, {0, 3, 5, 10}, 0, 0, 1, 0},
        {"odd in a stretch", {3, 7}, {0, 5, 6, 10}, 0, 0, 0, 0},
        {"odd in a stretch, relaxed", {3, 7}, {0, 5, 6, 10}, 1, 0, 1, 0},
        {"a stretch ends at A", {1, 2.9995, 6, 7}, {0, 3, 5, 10}, 0, 0, 0, 0},
        {"no crossing of A", {}, {0, 10}, 0, 0, 0, 0},
        {"entering within the tolerance of B", {3, 7}, {2.995, 10}, 0, 0, 0, 0},
        {"close crossings interfere", {3, 7}, {2.995, 10}, 0, 1, 0, 1},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acCase);
        std::vector<double> vA = c.vA, vB = c.vB;
        int bInclude = -1, bInterfere = -1;
        ASSERT_EQ(0, st_CheckShellIncludeByIntersecions(adTol, c.bHitDistance, c.bRelaxed, &vA, &vB, &bInclude,
                                                        &bInterfere));
        EXPECT_EQ(c.bInclude, bInclude);
        EXPECT_EQ(c.bInterfere, bInterfere);
    }
}

// A ray up through the box meets its bottom and top inside (at the lengths
// from the ray's origin); one through an edge stops at the boundary.
TEST_F(SeparateOuterShellsTest, RayCrossingsOfFaces)
{
    const BrepHandles z = Box({0, 0, 0}, {10, 10, 10});
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    auto cross = [&](const double adO[3], const double adD[3], double dLength, std::vector<double>* pv) {
        NW_LINE* pzRay = nullptr;
        EXPECT_EQ(0, ac_CreateLine(adO, adD, 0.0, dLength, &pzRay));
        int bOnAny = 0;
        for (AX_ELEMENT* pzTFace : z.vTFace) {
            int bOn = -1;
            EXPECT_EQ(0, st_AddIntersection4Face(adTol, adTol[0], pzRay, pzTFace, pv, &bOn));
            bOnAny |= bOn;
        }
        void* pvRay = pzRay;
        nwFreGeo(&pvRay);
        return bOnAny;
    };
    const double adUp[3] = {4, 6, -1}, adZ[3] = {0, 0, 1};
    std::vector<double> v;
    EXPECT_EQ(0, cross(adUp, adZ, 12.0, &v));
    ASSERT_EQ(2u, v.size());
    std::sort(v.begin(), v.end());
    EXPECT_NEAR(1.0, v[0], 1e-6);
    EXPECT_NEAR(11.0, v[1], 1e-6);
    // Through the edge x = 0, z = 0 at (0, 5, 0).
    const double adSlant[3] = {-1, 5, -1}, adXZ[3] = {1, 0, 1};
    v.clear();
    EXPECT_EQ(1, cross(adSlant, adXZ, 5.0, &v));
}

} // namespace
