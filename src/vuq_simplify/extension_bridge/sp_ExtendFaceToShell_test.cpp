// Face extension to the shell through its entry points, on a unit box
// without its top whose walls (planes reaching well beyond them) grow up to
// a lid at z = 1.5: the shell closes and the T-connection attribute comes
// back; refused inputs leave the body as it was.
#include "vuq_simplify/extension_bridge/sp_ExtendFaceToShell.h"

#include "vuq_simplify/extension_bridge/OpenBoxTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_topology/face_extension/extending_face/ax_HandleExtendFaceTrimInfoAttr.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"
#include "vuq_topology/volume_cut/face_set/ax_HandleIntTryPosAttr.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"

#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <unistd.h>

namespace {

using P = axtest::BrepPoint3;

using bridgetest::kLid;
constexpr int kBodyGroup = 3;

class ExtendFaceToShellTest : public bridgetest::OpenBoxAndLidFixture {
protected:
    static SP_EXTEND_FACE_TO_SHELL_OPTION Options(int iMode)
    {
        SP_EXTEND_FACE_TO_SHELL_OPTION z{};
        z.m_dExtendDistance = -1.0;
        z.m_fModifyTargetFace = 1;
        z.m_fMode = iMode;
        z.m_fTrimSurfaceBeforeExtension = 1;
        return z;
    }
    int Counts(int iList) { return axtest::BrepCount(m_pzBody, iList); }
    // The attributes the call works with: the edge group, the trim
    // information of the extending faces, the try positions and the
    // T-connection edges.
    int WorkingAttributes()
    {
        int n = 0;
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE)) {
            int iType = 0;
            EXPECT_EQ(0, ax_GetAttrType(pz, &iType));
            n += iType == kBodyGroup || iType == AX_ATTR_EXTEND_FACE_TRIM_INFO || iType == AX_ATTR_INT_TRY_POS ||
                         iType == AX_ATTR_T_CONNECTION_EDGES
                     ? 1
                     : 0;
        }
        return n;
    }

};

// The walls are trimmed at the lid: every edge has two faces, the lid's
// edges are the walls' new top edges, and the closed shell of six faces
// obeys Euler's formula.
TEST_F(ExtendFaceToShellTest, OpenBoxClosesWithTheLid)
{
    OpenBoxAndLid();
    EXPECT_FALSE(axtest::CheckBodyTopology(m_pzBody, true)) << "open before";
    const int nAttr = WorkingAttributes();
    const SP_EXTEND_FACE_TO_SHELL_OPTION zOpt = Options(2);
    int iNoInt = 7;
    AX_ELEMENT* pzTAttr = nullptr;
    ASSERT_EQ(0, sp_ExtendFaceToShell4(4, m_eTop.data(), nullptr, 1, &m_pzLid, zOpt, &iNoInt, &pzTAttr));
    EXPECT_EQ(0, iNoInt);
    EXPECT_NE(nullptr, pzTAttr);
    // Only the T-connection attribute stays of what the call made.
    EXPECT_EQ(nAttr + 1, WorkingAttributes());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    for (AX_ELEMENT* pz : m_eLid)
        EXPECT_EQ(2, FaceCount(pz));
    const int nV = Counts(AX_LIST_BODY_VERTEX), nE = Counts(AX_LIST_BODY_EDGE), nF = Counts(AX_LIST_BODY_FACE);
    EXPECT_EQ(6, nF);
    EXPECT_EQ(2, nV - nE + nF) << nV << " " << nE << " " << nF;
    int32_t nError = -1;
    EXPECT_EQ(0, erGetNum(&nError));
    EXPECT_EQ(0, nError);
}

// Refused calls: an edge to extend that bounds a target face, a mode out of
// range, no edges. Nothing changes, the result is 99 with the check's text.
TEST_F(ExtendFaceToShellTest, RefusedInputsChangeNothing)
{
    QrvErrorLogScope zLog;
    OpenBoxAndLid();
    const int nE = Counts(AX_LIST_BODY_EDGE), nF = Counts(AX_LIST_BODY_FACE);
    struct Case {
        const char* acName;
        int iMode;
        bool bEdgeOfTarget;
        int nEdge;
        const char* acText;
    };
    const Case aCase[] = {
        {"edge of a target", 2, true, 4, "extending face must not be in target face"},
        {"mode 0", 0, false, 4, "zOpt.m_fMode >= 1 && zOpt.m_fMode <= 3"},
        {"mode 4", 4, false, 4, "zOpt.m_fMode >= 1 && zOpt.m_fMode <= 3"},
        {"no edge", 2, false, 0, "nEdge > 0"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vpzEdge = m_eTop;
        if (c.bEdgeOfTarget)
            vpzEdge[0] = m_eLid[0];
        int iNoInt = 7;
        EXPECT_EQ(99, sp_ExtendFaceToShell4(c.nEdge, vpzEdge.data(), nullptr, 1, &m_pzLid, Options(c.iMode), &iNoInt,
                                            nullptr));
        EXPECT_EQ(7, iNoInt);
        EXPECT_TRUE(QrvErrorLogScope::Has("sp_ExtendFaceToShell4", c.acText));
        erClear();
        EXPECT_EQ(nE, Counts(AX_LIST_BODY_EDGE));
        EXPECT_EQ(nF, Counts(AX_LIST_BODY_FACE));
    }
}

// An open chain: only the front and right walls (the others and the
// bottom are left out) grow to the lid; each takes the lid's edge above
// it, and the chain's ends stay open.
TEST_F(ExtendFaceToShellTest, OpenChainOfTwoWalls)
{
    OpenBoxAndLid();
    std::vector<AX_ELEMENT*> vpzEdge = {m_eTop[0], m_eTop[1]};
    SP_EXTEND_FACE_TO_SHELL_OPTION zOpt = Options(2);
    zOpt.m_fAppendRibRoot = 1;
    int iNoInt = 7;
    ASSERT_EQ(0, sp_ExtendFaceToShell4(2, vpzEdge.data(), nullptr, 1, &m_pzLid, zOpt, &iNoInt, nullptr));
    EXPECT_EQ(0, iNoInt);
    EXPECT_EQ(2, FaceCount(m_eLid[0]));
    EXPECT_EQ(2, FaceCount(m_eLid[1]));
    EXPECT_EQ(1, FaceCount(m_eLid[2]));
    EXPECT_EQ(1, FaceCount(m_eLid[3]));
}

// On copies of the targets: the walls are trimmed at the lid's height but
// the lid keeps its own edges, and no copy is left in the body.
TEST_F(ExtendFaceToShellTest, TargetsUnchangedWhenWorkingOnCopies)
{
    OpenBoxAndLid();
    const int nF = Counts(AX_LIST_BODY_FACE);
    SP_EXTEND_FACE_TO_SHELL_OPTION zOpt = Options(2);
    zOpt.m_fModifyTargetFace = 0;
    ASSERT_EQ(0, sp_ExtendFaceToShell4(4, m_eTop.data(), nullptr, 1, &m_pzLid, zOpt, nullptr, nullptr));
    EXPECT_EQ(nF, Counts(AX_LIST_BODY_FACE));
    for (AX_ELEMENT* pz : m_eLid)
        EXPECT_EQ(1, FaceCount(pz));
    int n = -1;
    EXPECT_EQ(0, ax_GetFaceFFIEdge(m_pzLid, &n, nullptr));
    EXPECT_EQ(0, n);
    // Each wall now reaches z = 1.5.
    for (AX_ELEMENT* pzWall : m_vpzWall) {
        double dTop = -1;
        for (AX_ELEMENT* pzEdge : EdgesOf(pzWall))
            dTop = std::max(dTop, PointOf(Ends(pzEdge).first)[2]);
        EXPECT_NEAR(kLid, dTop, 1e-6);
    }
}

// Mode 3 first shrinks the walls' planes to the walls and grows them again
// towards the lid; the result closes as in mode 2.
TEST_F(ExtendFaceToShellTest, ExtendAndTrimClosesTheBox)
{
    OpenBoxAndLid();
    int iNoInt = 7;
    ASSERT_EQ(0, sp_ExtendFaceToShell4(4, m_eTop.data(), nullptr, 1, &m_pzLid, Options(3), &iNoInt, nullptr));
    EXPECT_EQ(0, iNoInt);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    for (AX_ELEMENT* pz : m_eLid)
        EXPECT_EQ(2, FaceCount(pz));
}

// Mode 1 only extends: nothing is trimmed, no intersection edge is made,
// the out-parameters stay as they were and no working attribute is left.
TEST_F(ExtendFaceToShellTest, ExtendOnlyTrimsNothing)
{
    OpenBoxAndLid();
    const int nE = Counts(AX_LIST_BODY_EDGE);
    const int nAttr = WorkingAttributes();
    int iNoInt = 7;
    AX_ELEMENT* pzAttr = m_pzLid;
    ASSERT_EQ(0, sp_ExtendFaceToShell4(4, m_eTop.data(), nullptr, 1, &m_pzLid, Options(1), &iNoInt, &pzAttr));
    EXPECT_EQ(7, iNoInt);
    EXPECT_EQ(m_pzLid, pzAttr);
    EXPECT_EQ(nE, Counts(AX_LIST_BODY_EDGE));
    EXPECT_EQ(nAttr, WorkingAttributes());
    int n = -1;
    EXPECT_EQ(0, ax_GetFaceFFIEdge(m_pzLid, &n, nullptr));
    EXPECT_EQ(0, n);
    for (AX_ELEMENT* pz : m_eTop)
        EXPECT_EQ(1, FaceCount(pz));
}

// The same box at debug level 0 and at 7 gives the same neutral file; at 7
// the input and output dumps of the call carry one number.
TEST_F(ExtendFaceToShellTest, DebugLevelDoesNotChangeTheResult)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    char acOld[4096];
    ASSERT_NE(getcwd(acOld, sizeof acOld), nullptr);
    ASSERT_EQ(0, chdir(zDir.Path().c_str()));
    std::string astrResult[2];
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        if (k == 1) {
            TearDown();
            SetUp();
        }
        OpenBoxAndLid();
        const int iLevel = ax_GetDebugLevel();
        ax_SetDebugLevelOnly(k == 0 ? 0 : 7);
        const int rc = sp_ExtendFaceToShell4(4, m_eTop.data(), nullptr, 1, &m_pzLid, Options(2), nullptr, nullptr);
        ax_SetDebugLevelOnly(iLevel);
        ASSERT_EQ(0, rc);
        const std::vector<AX_ELEMENT*> vpzFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        const std::string strPath = zDir.File("result.qox");
        ASSERT_EQ(0, ax_WriteEntitiesToQOX(static_cast<int>(vpzFace.size()), vpzFace.data(), strPath.c_str()));
        astrResult[k] = QrvTestDir::Read(strPath);
        EXPECT_FALSE(astrResult[k].empty());
    }
    EXPECT_TRUE(astrResult[0] == astrResult[1]);
    int nInput = 0, nOutput = 0;
    std::string strIn, strOut;
    for (const std::string& str : QrvTestDir::Entries(zDir.Path())) {
        if (str.rfind("ExtendFaceToShell_input_", 0) == 0) {
            ++nInput;
            strIn = str.substr(std::string("ExtendFaceToShell_input_").size());
        } else if (str.rfind("ExtendFaceToShell_output_", 0) == 0) {
            ++nOutput;
            strOut = str.substr(std::string("ExtendFaceToShell_output_").size());
        }
    }
    EXPECT_EQ(1, nInput);
    EXPECT_EQ(1, nOutput);
    EXPECT_EQ(strIn, strOut);
    ASSERT_EQ(0, chdir(acOld));
}

} // namespace

namespace {

// Plane faces grown up to the wall x = 2 (a plane face reaching over
// y in [-1, 3], z in [-1, 2]): the unit square on z = 0 across its edge
// x = 1, alone or with its neighbour rising from y = 1 to (y, z) = (1.5, 1)
// grown across its edge x = 1 as well. Planes meet planes in lines, so
// the grown faces end exactly on the wall, whether the trimming works on
// the wall or on a copy of it, and with or without the wall's surface grown
// first.
class ExtendPlanesToWallTest : public fetest::ExtendingFaceTrimFixture {
protected:
    // The area of a plane face from the corners of its loops.
    static double Area(AX_ELEMENT* pzFace)
    {
        P a{0, 0, 0};
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
            std::vector<P> vp;
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzEdge = nullptr;
                int iDir = 0;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iDir));
                vp.push_back(PointOf(iDir > 0 ? Ends(pzEdge).first : Ends(pzEdge).second));
            }
            for (size_t i = 0; i < vp.size(); ++i) {
                const P& p = vp[i];
                const P& q = vp[(i + 1) % vp.size()];
                a[0] += 0.5 * (p[1] * q[2] - p[2] * q[1]);
                a[1] += 0.5 * (p[2] * q[0] - p[0] * q[2]);
                a[2] += 0.5 * (p[0] * q[1] - p[1] * q[0]);
            }
        }
        return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    }
    // The largest distance of a corner given from the nearest vertex of
    // the face.
    static double Off(AX_ELEMENT* pzFace, const std::vector<P>& vp)
    {
        double dWorst = 0.0;
        for (const P& p : vp) {
            double dBest = 1e300;
            for (AX_ELEMENT* pzEdge : EdgesOf(pzFace))
                for (AX_ELEMENT* pzV : {Ends(pzEdge).first, Ends(pzEdge).second})
                    dBest = std::min(dBest, Dist(PointOf(pzV), p));
            dWorst = std::max(dWorst, dBest);
        }
        return dWorst;
    }
    AX_ELEMENT* Wall()
    {
        return Polygon({{2, -1, -1}, {2, 3, -1}, {2, 3, 2}, {2, -1, 2}}).pFace;
    }
};

TEST_F(ExtendPlanesToWallTest, PlanesEndExactlyOnTheWall)
{
    const double dSlope = std::sqrt(1.25);
    struct Case {
        const char* acName;
        bool bNeighbour;
        int fModifyTarget;
        int fExtendTarget;
    };
    const Case aCase[] = {
        {"square, copied wall grown first", false, 0, 1},
        {"square, copied wall", false, 0, 0},
        {"square, wall grown first", false, 1, 1},
        {"square and sloped neighbour, copied wall grown first", true, 0, 1},
        {"square and sloped neighbour, copied wall", true, 0, 0},
        {"square and sloped neighbour, wall grown first", true, 1, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        std::vector<AX_ELEMENT*> v;
        for (const P& p : std::vector<P>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 1.5, 1}, {0, 1.5, 1}})
            v.push_back(Vertex(p));
        std::vector<AX_ELEMENT*> e;
        for (const std::array<int, 2>& a :
             std::vector<std::array<int, 2>>{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 4}, {4, 5}, {5, 3}})
            e.push_back(Edge(v[static_cast<size_t>(a[0])], v[static_cast<size_t>(a[1])]));
        AX_ELEMENT* pzShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        AX_ELEMENT* pzFlat = PlanarFace({{e[0], 1}, {e[1], 1}, {e[2], 1}, {e[3], 1}}, pzShell);
        AX_ELEMENT* pzSloped = nullptr;
        if (c.bNeighbour)
            pzSloped = PlanarFace({{e[2], -1}, {e[4], 1}, {e[5], 1}, {e[6], 1}}, pzShell);
        AX_ELEMENT* pzWall = Wall();
        std::vector<AX_ELEMENT*> vpzEdge = {e[1]};
        if (c.bNeighbour)
            vpzEdge.push_back(e[4]);

        SP_EXTEND_FACE_TO_SHELL_OPTION zOpt{};
        zOpt.m_dExtendDistance = -1.0;
        zOpt.m_fExtendTargetSurface = c.fExtendTarget;
        zOpt.m_fModifyTargetFace = c.fModifyTarget;
        zOpt.m_fMode = 3;
        zOpt.m_fTrimSurfaceBeforeExtension = 1;
        int iNoInt = 7;
        ASSERT_EQ(0, sp_ExtendFaceToShell4(static_cast<int>(vpzEdge.size()), vpzEdge.data(), nullptr, 1, &pzWall,
                                           zOpt, &iNoInt, nullptr));
        EXPECT_EQ(0, iNoInt);
        EXPECT_NEAR(2.0, Area(pzFlat), 1e-9);
        EXPECT_NEAR(0.0, Off(pzFlat, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}), 1e-9);
        if (pzSloped != nullptr) {
            EXPECT_NEAR(2.0 * dSlope, Area(pzSloped), 1e-9);
            EXPECT_NEAR(0.0, Off(pzSloped, {{0, 1, 0}, {2, 1, 0}, {2, 1.5, 1}, {0, 1.5, 1}}), 1e-9);
        }
    }
}

} // namespace
