// The cuboid approximation entry: on a box both drivers give the box back
// as six axis planes and restore the caller's switches, fillet settings,
// tolerances and target system; bad arguments are refused.
#include "vuq_simplify/cuboid_approximation/driver/sp_ApproximateBodyIntoCuboids.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"
#include "vuq_simplify/step_removal/FaceApproximationTestSupport.h"

#include "vuq_simplify/cuboid_approximation/driver/CuboidRunTestSupport.h"
#include "vuq_simplify/cuboid_approximation/driver/KspACApproximatedBodyGuard.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateBody4ApproximatedShape.h"
#include "vuq_simplify/cuboid_approximation/driver/st_AvoidIntersectingFacesByMerge.h"
#include "vuq_simplify/cuboid_approximation/driver/st_InitialSBrepSteps.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACMassAndOptions.h"

#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include "testing/ErrorLogScope.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_table.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_DefineSFace.h"
#include "vuq_simplify/framework/sp_FilletRecognitionSettings.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;

int CountBodies(_AX_MODEL* pzModel)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetModelAllBody(pzModel, &n, &apz));
    TakeArray(n, apz);
    return n;
}

_AX_BODY* CurrentBody()
{
    _AX_BODY* pz = nullptr;
    return ax_GetCurrentBody(&pz) == 0 ? pz : nullptr;
}

int CountOf(_AX_BODY* pzBody, int iListType)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), iListType, &n, &apz));
    TakeArray(n, apz);
    return n;
}

SP_APPROXIMATE_CUBOID_OPTION Options(bool bSheetMetal, double dTolDeviation = 0.5)
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = dTolDeviation;
    z.m_dTolGap = 1.0;
    z.m_dFilletParam1 = 0.2;
    z.m_dFilletParam2 = 10.0;
    z.m_dFilletParam3 = 20.0;
    z.m_bSheetMetal = bSheetMetal ? 1 : 0;
    return z;
}

// What the caller owns and must find again after the call.
struct CallerState {
    std::array<int, AX_NUM_SWITCH> aiSwitch{};
    std::array<int, AX_NUM_SWITCH> aiOrgSwitch{};
    std::array<double, 4> adTol{};
    int32_t iTarget = 0;
    _AX_BODY* pzCurrent = nullptr;
    int nBody = 0;
    // The fillet settings a run changes.
    std::array<double, 6> adFillet{};

    static CallerState Read(_AX_MODEL* pzModel)
    {
        CallerState z;
        for (int i = 0; i < AX_NUM_SWITCH; ++i) {
            ax_GetSwitch(i, &z.aiSwitch[i]);
            ax_GetOrgSwitch(i, &z.aiOrgSwitch[i]);
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(0, ax_GetModelTolerance(pzModel, i, &z.adTol[i]));
        EXPECT_EQ(0, ax_GetModelDstCadId(pzModel, &z.iTarget));
        z.pzCurrent = CurrentBody();
        z.nBody = CountBodies(pzModel);
        z.adFillet = {static_cast<double>(sp_GetSwitchToCheckFilletDisplacement()), sp_GetFilletDisplacementLimit(),
                      sp_GetFilletMaxAngle(),
                      static_cast<double>(sp_GetFilletRecheck()),
                      static_cast<double>(sp_GetFilletCornerRecheck()),
                      static_cast<double>(sp_GetFilletCheckMode())};
        return z;
    }
    void ExpectSame(const CallerState& b) const
    {
        for (int i = 0; i < AX_NUM_SWITCH; ++i) {
            EXPECT_EQ(aiSwitch[i], b.aiSwitch[i]) << "switch " << i;
            EXPECT_EQ(aiOrgSwitch[i], b.aiOrgSwitch[i]) << "original switch " << i;
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(adTol[i], b.adTol[i]) << "tolerance " << i;
        EXPECT_EQ(iTarget, b.iTarget);
        EXPECT_EQ(pzCurrent, b.pzCurrent);
        EXPECT_EQ(nBody, b.nBody);
        for (size_t i = 0; i < adFillet.size(); ++i)
            EXPECT_EQ(adFillet[i], b.adFillet[i]) << "fillet setting " << i;
    }
};

class CuboidApproximationTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        // The switches are the process's: later tests get them back.
        m_aiSwitchWas = QrvSwitchScope::Switches();
        m_aiOrgSwitchWas = QrvSwitchScope::OrgSwitches();
        ASSERT_EQ(0, ax_GetModelDstCadId(m_pzModel, &m_iDstCadIdWas));
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 120));
        // Values no default gives: a reset that is not undone shows.
        ax_SetSwitch(12, 5);
        ax_SetSwitch(201, 1);
        ax_SetOrgSwitch(30, 3);
        // Fillet settings other than those a run sets.
        m_zFillet = std::make_unique<KspAutoRestoreFilletSwitch>(false);
        ASSERT_EQ(0, sp_SetSwitchToCheckFilletDisplacement(0));
        ASSERT_EQ(0, sp_SetFilletDisplacementLimit(7.5));
        ASSERT_EQ(0, sp_SetFilletMaxAngle(1.0));
        ASSERT_EQ(0, sp_SetFilletRecheck(0));
        ASSERT_EQ(0, sp_SetFilletCornerRecheck(0));
        ASSERT_EQ(0, sp_SetFilletCheckMode(1));
        ax_SetSwitch(158, 0);
        ax_SetSwitch(95, 1);
    }
    void TearDown() override
    {
        m_zFillet.reset();
        QrvSwitchScope::SetAll(m_aiSwitchWas);
        for (int i = 0; i < AX_NUM_SWITCH; ++i)
            ax_SetOrgSwitch(i, m_aiOrgSwitchWas[i]);
        ax_SetModelDstCadId(m_pzModel, m_iDstCadIdWas);
        StepFixture::TearDown();
    }
    std::unique_ptr<KspAutoRestoreFilletSwitch> m_zFillet;
    steptest::PlainBox m_zBox;
    QrvSwitchScope::Values m_aiSwitchWas{}, m_aiOrgSwitchWas{};
    int32_t m_iDstCadIdWas = 0;
};

struct DriverCase {
    bool bSheetMetal;
    const char* acDriver;
};

// Both drivers on the 3 x 1 x 2 box: the approximated body is the box
// again, six axis planes (two per axis) closing one shell without a free
// edge, of the box's volume. The caller's switches, tolerances, target
// system and fillet settings come back; the new body is the only body
// added and is left current; the input box keeps its faces.
TEST_F(CuboidApproximationTest, ApproximatesABoxIntoTheBoxAndRestoresTheCallersState)
{
    const DriverCase aCase[] = {
        {false, "st_ApproximateGeneralBodyIntoCuboids"},
        {true, "st_ApproximateSheetMetalBodyIntoCuboids"},
    };
    for (const DriverCase& c : aCase) {
        SCOPED_TRACE(c.acDriver);
        // Another body current: the run must not leave it current.
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::AddPlainBox(b, 1, 1, 1);
        const CallerState zBefore = CallerState::Read(m_pzModel);
        const int nFace = CountOf(m_zBox.pzBody, 12);

        QrvErrorLogScope zLog;
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(c.bSheetMetal);
        _AX_BODY* pzOut = nullptr;
        ASSERT_EQ(0, sp_ApproximateBodyIntoCuboids(m_zBox.pzBody, &zOpt, &pzOut));
        ASSERT_NE(nullptr, pzOut);
        EXPECT_NE(m_zBox.pzBody, pzOut);

        EXPECT_EQ(6u, axtest::BrepListOf(cuboidrun::ElementOf(pzOut), AX_LIST_BODY_FACE).size());
        std::array<int, 3> anAxis{};
        ASSERT_TRUE(cuboidrun::AxisPlaneCounts(pzOut, &anAxis));
        EXPECT_EQ((std::array<int, 3>{2, 2, 2}), anAxis);
        EXPECT_EQ(0, cuboidrun::FreeEdgeCount(pzOut));
        EXPECT_NEAR(m_zBox.dVolume, cuboidrun::EnclosedVolume(pzOut), 1e-6 * m_zBox.dVolume);

        CallerState zAfter = CallerState::Read(m_pzModel);
        EXPECT_EQ(pzOut, zAfter.pzCurrent) << "the approximated body is left current";
        EXPECT_EQ(zBefore.nBody + 1, zAfter.nBody);
        zAfter.pzCurrent = zBefore.pzCurrent;
        zAfter.nBody = zBefore.nBody;
        zAfter.ExpectSame(zBefore);
        EXPECT_EQ(nFace, CountOf(m_zBox.pzBody, 12));
    }
}

TEST_F(CuboidApproximationTest, RefusesMissingArguments)
{
    const CallerState zBefore = CallerState::Read(m_pzModel);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_ApproximateBodyIntoCuboids(m_zBox.pzBody, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzOpt"));
    EXPECT_TRUE(QrvErrorLogScope::HasName("sp_ApproximateBodyIntoCuboids"));
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(false);
    EXPECT_EQ(99, sp_ApproximateBodyIntoCuboids(nullptr, &zOpt, nullptr));
    CallerState::Read(m_pzModel).ExpectSame(zBefore);
}

// A deviation tolerance the plane steps would divide by: refused by both
// drivers before any state is touched or any step runs.
TEST_F(CuboidApproximationTest, RefusesADeviationToleranceNotAboveZero)
{
    const double adTol[] = {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()};
    for (const bool bSheetMetal : {false, true}) {
        for (const double dTol : adTol) {
            SCOPED_TRACE(::testing::Message() << (bSheetMetal ? "sheet metal " : "general ") << dTol);
            const CallerState zBefore = CallerState::Read(m_pzModel);
            QrvErrorLogScope zLog;
            const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(bSheetMetal, dTol);
            EXPECT_EQ(99, sp_ApproximateBodyIntoCuboids(m_zBox.pzBody, &zOpt, nullptr));
            EXPECT_TRUE(QrvErrorLogScope::Raised("pzOpt->m_dTolDeviation > 0.0"));
            EXPECT_TRUE(QrvErrorLogScope::HasName(bSheetMetal ? "st_ApproximateSheetMetalBodyIntoCuboids"
                                                              : "st_ApproximateGeneralBodyIntoCuboids"));
            EXPECT_FALSE(QrvErrorLogScope::HasName("st_SetSwitches"));
            EXPECT_FALSE(QrvErrorLogScope::HasName("st_BuildWallFacesAtFreeEdgeAllInBody"));
            CallerState::Read(m_pzModel).ExpectSame(zBefore);
        }
    }
}

// The approximated body of a run: one id above the largest, named after the
// input body, current; deleted with the caller's current body back unless
// the run keeps it.
TEST_F(CuboidApproximationTest, ApproximatedBodyGoesUnlessKept)
{
    const std::string strLong(100, 'a');
    // A cut within 74 bytes keeps whole UTF-8 characters, in either
    // character-set mode of the process.
    const std::string strE = "\xC3\xA9";         // 2 bytes
    const std::string strEuro = "\xE2\x82\xAC";  // 3 bytes
    const std::string strFace = "\xF0\x9F\x98\x80"; // 4 bytes
    const std::string aName[] = {
        std::string(73, 'a') + strE + "b",
        std::string(72, 'a') + strE + "b",
        std::string(70, 'a') + strEuro + strEuro,
        std::string(72, 'a') + strFace,
        strFace + std::string(80, 'z'),
        "Gehäuse",
    };
    const std::string aExpected[] = {
        std::string(73, 'a') + "_rect",
        std::string(72, 'a') + strE + "_rect",
        std::string(70, 'a') + strEuro + "_rect",
        std::string(72, 'a') + "_rect",
        strFace + std::string(70, 'z') + "_rect",
        "Gehäuse_rect",
    };
    struct Case {
        const char* acName;
        std::string strExpected;
        bool bKeep;
        KxuCharSetMode eMode;
    };
    std::vector<Case> aCase = {
        {"Box", "Box_rect", false, KXU_CHARSET_UTF8},
        {"Box", "Box_rect", true, KXU_CHARSET_UTF8},
        {strLong.c_str(), std::string(74, 'a') + "_rect", false, KXU_CHARSET_UTF8},
    };
    for (KxuCharSetMode eMode : {KXU_CHARSET_UTF8, KXU_CHARSET_ACP}) {
        for (size_t i = 0; i < std::size(aName); ++i)
            aCase.push_back({aName[i].c_str(), aExpected[i], false, eMode});
    }
    struct ModeRestore {
        KxuCharSetMode e = KxuString::GetCurrentCharSetMode();
        ~ModeRestore() { KxuString::SetCurrentCharSetModeForVuqInternalUse(e); }
    } zRestore;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.strExpected + (c.bKeep ? " kept" : " dropped") + " mode " + std::to_string(c.eMode));
        KxuString::SetCurrentCharSetModeForVuqInternalUse(c.eMode);
        ASSERT_EQ(0, ax_SetBodyName(m_zBox.pzBody, c.acName));
        _AX_BODY* const pzCaller = CurrentBody();
        const int nBody = CountBodies(m_pzModel);
        int iMaxId = 0;
        ASSERT_EQ(0, ax_mxbdid(&iMaxId));
        _AX_BODY* pzApx = nullptr;
        {
            vuq::KspACApproximatedBodyGuard zGuard;
            ASSERT_EQ(0, st_CreateBody4ApproximatedShape(m_zBox.pzBody, &pzApx));
            zGuard.Adopt(pzApx);
            ASSERT_NE(nullptr, pzApx);
            EXPECT_EQ(pzApx, CurrentBody());
            EXPECT_EQ(iMaxId + 1, axtest::BrepIdOf(reinterpret_cast<AX_ELEMENT*>(pzApx)));
            std::array<char, 128> acName{};
            ASSERT_EQ(0, ax_GetBodyName2(pzApx, static_cast<int>(acName.size()), nullptr, acName.data()));
            EXPECT_EQ(c.strExpected, acName.data());
            ASSERT_EQ(nBody + 1, CountBodies(m_pzModel));
            if (c.bKeep) {
                EXPECT_EQ(pzApx, zGuard.Keep());
            }
        }
        EXPECT_EQ(c.bKeep ? nBody + 1 : nBody, CountBodies(m_pzModel));
        EXPECT_EQ(c.bKeep ? pzApx : pzCaller, CurrentBody());
        if (c.bKeep) {
            ASSERT_EQ(0, ax_SetCurrentBody(pzCaller));
            // The kept body goes with the test: a later test in the same
            // process writes the whole model.
            ASSERT_EQ(0, ax_DeleteBodyCompulsory(&pzApx));
        }
    }
}

// On a box every S-face is one face and no vertex has four edges: the
// initial S-brep steps and the merge around vertices change nothing.
TEST_F(CuboidApproximationTest, BoxStepsLeaveTheBoxAlone)
{
    steptest::BuildSbrep(m_zBox);
    const int nFace = CountOf(m_zBox.pzBody, 12);
    const int nEdge = CountOf(m_zBox.pzBody, 9);
    std::vector<int> vMarkBefore;
    for (AX_ELEMENT* pzEdge : m_zBox.zHandles.vEdge) {
        int bSEdge = 0;
        EXPECT_EQ(0, ax_IsEdgeAsSEdge(pzEdge, &bSEdge));
        vMarkBefore.push_back(bSEdge);
    }
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    EXPECT_EQ(0, st_AvoidClosedSEdgeAllInBody(m_zBox.pzBody));
    for (size_t i = 0; i < m_zBox.zHandles.vEdge.size(); ++i) {
        int bSEdge = 0;
        EXPECT_EQ(0, ax_IsEdgeAsSEdge(m_zBox.zHandles.vEdge[i], &bSEdge));
        EXPECT_EQ(vMarkBefore[i], bSEdge) << "edge " << i;
    }
    EXPECT_EQ(0, st_AvoidIntersectingFacesByMergeAllInBody(m_zBox.pzBody));

    // Faces up to the first index are never marked; an id set that holds
    // no face's stored id marks nothing either.
    int32_t iLastFace = 0;
    ASSERT_EQ(0, ax_GetBodyMaxElementIndex(m_zBox.pzBody, 6, &iLastFace));
    EXPECT_EQ(0, st_AttachForcedFilletRelatedAttr4NewFaceAllInBody(m_zBox.pzBody, nullptr, iLastFace, {1, 2, 3}));
    EXPECT_EQ(0, st_AttachForcedFilletRelatedAttr4NewFaceAllInBody(m_zBox.pzBody, nullptr, 0, {}));
    EXPECT_EQ("", zPrinted.All()) << "nothing logged";

    EXPECT_EQ(nFace, CountOf(m_zBox.pzBody, 12));
    EXPECT_EQ(nEdge, CountOf(m_zBox.pzBody, 9));
}

// A cylinder side of four faces is one S-face whose rims are S-loops of
// one closed S-edge each: the seams between the side faces become S-edges,
// the rims do not, and the next S-brep build splits the side.
TEST_F(CuboidApproximationTest, ClosedSEdgeSplitsTheCylinderSide)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const apxtest::SplitCylinder z = apxtest::AddSplitCylinder(b, 5.0, 4.0, 4);
    AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(b.Body());
    const auto CountSFaces = [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSFace(pzBody, &n, &apz));
        TakeArray(n, apz);
        return n;
    };
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzBody, 0.2, 10.0, 20.0, 0, 0));
    ASSERT_EQ(3, CountSFaces()) << "side, bottom and top";

    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    EXPECT_EQ(0, st_AvoidClosedSEdgeAllInBody(b.Body()));
    EXPECT_EQ("", zPrinted.All()) << "nothing logged";
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nEdge, &apzEdge));
    const std::vector<AX_ELEMENT*> vEdge = TakeArray(nEdge, apzEdge);
    ASSERT_EQ(12u, vEdge.size());
    for (AX_ELEMENT* pzEdge : vEdge) {
        const bool bSeam = std::find(z.vpzSeam.begin(), z.vpzSeam.end(), pzEdge) != z.vpzSeam.end();
        int bSEdge = 0;
        EXPECT_EQ(0, ax_IsEdgeAsSEdge(pzEdge, &bSEdge));
        EXPECT_EQ(bSeam ? 1 : 0, bSEdge) << (bSeam ? "seam" : "rim");
    }
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(pzBody, 0.2, 10.0, 20.0, 0, 0));
    EXPECT_EQ(6, CountSFaces()) << "each side face its own S-face";
}

// Only faces above the first index whose stored id is an original fillet
// id are marked; the mark step is not built yet, so each such face is
// logged and the step still ends well.
TEST_F(CuboidApproximationTest, ForcedFilletMarksOnlyNewFacesOfFilletIds)
{
    std::vector<int32_t> vIndex;
    for (AX_ELEMENT* pzFace : m_zBox.vFace) {
        ASSERT_EQ(0, ax_SetIndexAsIdentification(pzFace));
        vIndex.push_back(axtest::BrepIdOf(pzFace));
    }
    const int32_t iFillet = vIndex.at(2);
    struct Case {
        int32_t iFirstFace;
        std::set<int32_t> sFilletId;
        bool bMarked;
    };
    const Case aCase[] = {
        {0, {iFillet}, true},
        {iFillet - 1, {iFillet}, true},
        {iFillet, {iFillet}, false},
        {0, {}, false},
        {0, {-1, 0}, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(::testing::Message() << "first " << c.iFirstFace << ", " << c.sFilletId.size() << " ids");
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        EXPECT_EQ(0, st_AttachForcedFilletRelatedAttr4NewFaceAllInBody(m_zBox.pzBody, nullptr, c.iFirstFace,
                                                                       c.sFilletId));
        EXPECT_EQ(c.bMarked, zPrinted.Has("st_MarkDividedFilletAsNonFilletCorner")) << zPrinted.All();
    }
}

// Only a vertex of four edges and four faces goes on to the uv chain
// around it: on a square pyramid that is the apex alone. The chain is not
// collected yet, so the apex is refused, logged, and the body-wide step
// goes on and ends well with the body unchanged.
TEST_F(CuboidApproximationTest, MergeAroundVertexLooksOnlyAtFourEdgeVertices)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::Polyhedron zPyramid;
    zPyramid.vCorner = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 1}};
    zPyramid.vFace = {{{0, 3, 2, 1}, {}}, {{0, 1, 4}, {}}, {{1, 2, 4}, {}}, {{2, 3, 4}, {}}, {{3, 0, 4}, {}}};
    const steptest::BuiltBody z = steptest::AddPolyhedron(b, zPyramid);
    const int nFace = CountOf(z.pzBody, 12);
    const int nEdge = CountOf(z.pzBody, 9);
    ASSERT_EQ(5, nFace);
    ASSERT_EQ(8, nEdge);

    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    EXPECT_EQ(0, st_AvoidIntersectingFacesByMergeAllInBody(z.pzBody));
    const std::string& strAll = zPrinted.All();
    const std::string strStep = "st_AvoidIntersectingFacesByMergeAroundVertex";
    size_t nLogged = 0;
    for (size_t i = strAll.find(strStep); i != std::string::npos; i = strAll.find(strStep, i + 1))
        ++nLogged;
    EXPECT_EQ(1u, nLogged) << strAll;
    EXPECT_EQ(nFace, CountOf(z.pzBody, 12));
    EXPECT_EQ(nEdge, CountOf(z.pzBody, 9));
}

} // namespace

namespace {

// The box [0, 2] x [0, 1] x [0, 1] with one edge rounded by 0.25, less than
// the deviation tolerance: the run gives the sharp box back, six axis
// planes around the volume 2, and leaves the rounded body as it was.
TEST_F(CuboidApproximationTest, AFilletedBoxBecomesTheSharpBox)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    _AX_BODY* const pzBody = b.Body();
    ASSERT_NE(nullptr, rmfillet::FilletedBoxBuilder(pzBody).Build(0.25));
    const int nFace = CountOf(pzBody, 12);
    ASSERT_EQ(7, nFace);
    QrvErrorLogScope zLog;
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(false);
    _AX_BODY* pzOut = nullptr;
    ASSERT_EQ(0, sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzOut));
    ASSERT_NE(nullptr, pzOut);
    std::array<int, 3> anAxis{};
    ASSERT_TRUE(cuboidrun::AxisPlaneCounts(pzOut, &anAxis));
    EXPECT_EQ((std::array<int, 3>{2, 2, 2}), anAxis);
    EXPECT_EQ(0, cuboidrun::FreeEdgeCount(pzOut));
    EXPECT_NEAR(2.0, cuboidrun::EnclosedVolume(pzOut), 1e-6);
    EXPECT_EQ(nFace, CountOf(pzBody, 12));
}

} // namespace

namespace {

// A box far from the origin, [1000, 1003] x [-50, -49] x [7, 9]: the run
// gives the same box, each plane at its face's position.
TEST_F(CuboidApproximationTest, ABoxFarFromTheOriginKeepsItsPlanes)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    axtest::AddBox(b, {1000.0, -50.0, 7.0}, {3.0, 1.0, 2.0});
    _AX_BODY* const pzBody = b.Body();
    QrvErrorLogScope zLog;
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(false);
    _AX_BODY* pzOut = nullptr;
    ASSERT_EQ(0, sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzOut));
    ASSERT_NE(nullptr, pzOut);
    std::array<std::set<double>, 3> asPos;
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(cuboidrun::ElementOf(pzOut), AX_LIST_BODY_FACE)) {
        const int k = cuboidrun::AxisPlaneOf(pzFace);
        ASSERT_LE(0, k) << "a face that is no axis plane";
        asPos[static_cast<size_t>(k)].insert(cuboidrun::PlanePositionOf(pzFace, k));
    }
    const std::array<std::set<double>, 3> asExpected = {std::set<double>{1000.0, 1003.0},
                                                        std::set<double>{-50.0, -49.0}, std::set<double>{7.0, 9.0}};
    for (size_t k = 0; k < 3; ++k) {
        ASSERT_EQ(2u, asPos[k].size()) << "axis " << k;
        auto it = asPos[k].begin();
        for (double d : asExpected[k])
            EXPECT_NEAR(d, *it++, 1e-9) << "axis " << k;
    }
    EXPECT_EQ(0, cuboidrun::FreeEdgeCount(pzOut));
    EXPECT_NEAR(6.0, cuboidrun::EnclosedVolume(pzOut), 1e-6);
}

} // namespace
