// The hole removal driver on bodies built with the kernel's creators: the
// round holes that recognition records are removed directly or each on a
// trial work body, the gap closed by the neighbouring faces; a refused
// trial leaves the body as it was and records the hole as failed; the
// hooks, the settings and the current body are as before.
#include "vuq_simplify/hole_removal/sp_RemoveHoleInBody.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/framework/TakeBackTestSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_recognition/RadialRodTestSupport.h"
#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CheckHoleInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_removal/KspBody4TryingHoleRemoval.h"
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"
#include "vuq_simplify/hole_removal/qf_RemoveWireCut.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleKinds.h"
#include "vuq_simplify/hole_removal/st_RemoveHole.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_removal/OrientationTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The body whose features the injected hooks serve; any other body (a
// trial's work body) gets a failure.
AX_ELEMENT* s_pzOriginal = nullptr;

int st_ListOnlyOnTheOriginal(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    if (pzBody != s_pzOriginal)
        return 1;
    return sp_GetAllHoleAttrInBody(pzBody, pnAttr, papzAttr);
}

int st_FailingFaces(AX_ELEMENT*, int* pnFace, AX_ELEMENT*** papzFace)
{
    *pnFace = 0;
    *papzFace = nullptr;
    return 1;
}

int st_FailingRemover(AX_ELEMENT*, int)
{
    return 5;
}

// The messages shown, as "kind level text".
std::vector<std::string> s_vMessage;
int st_KeepMessage(int iKind, int iLevel, const char* acText)
{
    s_vMessage.push_back(std::to_string(iKind) + " " + std::to_string(iLevel) + " " + acText);
    return 0;
}

const double ST_TOL = 0.01;
// The drilled plate's axis, bottom to top.
const double ST_AXIS[2][3] = {{0, 0, 0}, {0, 0, 1}};
const double ST_MAX_DIAMETER = 10.0;

enum class Shape { DrilledPlate, Through, Blind, Counterbore };

// A body with one round hole, and the hand-worked volume of the hole.
struct Holed {
    std::vector<AX_ELEMENT*> vHole;
    int nFace = 0;
    double dHoleVolume = 0.0;
};

class RemoveHoleInBodyTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_iFlags = sp_GetCheckFlags4HoleRemoval();
        m_iFill = sp_GetHoleFillMethod();
        m_iSearchMode = sp_GetHoleFaceAddition();
        // Holes grow by face sets, so a floor or a counterbore joins its hole.
        ASSERT_EQ(0, sp_SetHoleFaceAddition(1));
        ASSERT_TRUE(m_zDir.Ok());
    }
    void TearDown() override
    {
        sp_SetCheckFlags4HoleRemoval(m_iFlags);
        sp_SetHoleFillMethod(m_iFill);
        sp_SetHoleFaceAddition(m_iSearchMode);
        unsetenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT");
        axtest::BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    Holed Build(Shape eShape)
    {
        m_pzBody = NewBody();
        Holed z;
        if (eShape == Shape::DrilledPlate) {
            const double r = 0.3;
            z.vHole.push_back(rmdrill::DrilledPlateBuilder(m_pzBody).Build(r));
            z.nFace = 7;
            z.dHoleVolume = M_PI * r * r * 1.0;
        } else {
            axtest::BrepBodyBuilder b(m_pzBody);
            rhdisc::Disc d;
            if (eShape == Shape::Through) {
                d = rhdisc::AddDisc(b, Body(), rhdisc::Kind::Through, 0.5, 0.0);
                z.dHoleVolume = M_PI * 0.25 * rhdisc::H;
            } else if (eShape == Shape::Blind) {
                d = rhdisc::AddDisc(b, Body(), rhdisc::Kind::Blind, 0.5, 1.0);
                z.dHoleVolume = M_PI * 0.25 * 1.0;
            } else {
                d = rhdisc::AddDisc(b, Body(), rhdisc::Kind::Counterbore, 0.8, 0.5, 0.4);
                z.dHoleVolume = M_PI * (0.64 * 0.5 + 0.16 * (rhdisc::H - 0.5));
            }
            z.vHole = d.vHole;
            z.nFace = static_cast<int>(d.vHole.size() + d.vOther.size());
        }
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(z.nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        return z;
    }
    int Recognise() { return sp_CheckHoleInBody(Body(), ST_TOL, ST_MAX_DIAMETER, 1, 0); }
    std::vector<AX_ELEMENT*> Holes() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllHoleAttrInBody(Body(), &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        ax_free(reinterpret_cast<void**>(&apz));
        return v;
    }
    std::set<AX_ELEMENT*> FacesOf(AX_ELEMENT* pzHole) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetInfoHoleAttr(pzHole, &n, &apz, nullptr, nullptr));
        std::set<AX_ELEMENT*> s(apz, apz + (apz != nullptr ? n : 0));
        ax_free(reinterpret_cast<void**>(&apz));
        return s;
    }
    int FreeEdges() const
    {
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_CollectFreeEdgeInBody(Body(), &n, &ap));
        ax_free(reinterpret_cast<void**>(&ap));
        return n;
    }
    double Volume() const
    {
        for (AX_ELEMENT* pzShell : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_SHELL))
            EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(pzShell, 0, 0));
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
        const double adMeshTol[2] = {0.001, 2.0};
        double dVolume = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &dVolume, nullptr));
        return dVolume;
    }
    std::string Archive(const char* acName) const
    {
        const std::string strPath = m_zDir.File(acName);
        EXPECT_EQ(0, ax_WriteBodyToQox(m_pzBody, strPath.c_str()));
        return QrvTestDir::Read(strPath);
    }
    int Bodies() const { return static_cast<int>(axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size()); }

    // What the driver must leave as it found it.
    struct State {
        _AX_BODY* pzCurrent = nullptr;
        SP_HOLE_FEATURE_LIST_GETTER pfList = nullptr;
        SP_HOLE_FEATURE_FACE_GETTER pfFace = nullptr;
        SP_HOLE_FEATURE_REMOVER pfRemove = nullptr;
        int iFlags = 0, iFill = 0, iKeep = 0, iFreeEdge = 0, iColourFlag = 0, nBody = 0;
        bool operator==(const State& o) const
        {
            return pzCurrent == o.pzCurrent && pfList == o.pfList && pfFace == o.pfFace && pfRemove == o.pfRemove &&
                   iFlags == o.iFlags && iFill == o.iFill && iKeep == o.iKeep && iFreeEdge == o.iFreeEdge &&
                   iColourFlag == o.iColourFlag && nBody == o.nBody;
        }
    };
    State Snapshot() const
    {
        State z;
        EXPECT_EQ(0, ax_GetCurrentBody(&z.pzCurrent));
        z.pfList = sp_GetHoleFeatureListGetter();
        z.pfFace = sp_GetHoleFeatureFaceGetter();
        z.pfRemove = sp_GetHoleFeatureRemover();
        z.iFlags = sp_GetCheckFlags4HoleRemoval();
        z.iFill = sp_GetHoleFillMethod();
        z.iKeep = sp_GetKeepRemovedFacesFlag();
        z.iFreeEdge = sp_GetFreeEdgeSimplifySetting();
        z.iColourFlag = sp_GetFillFaceColorFlag();
        z.nBody = Bodies();
        return z;
    }

    _AX_BODY* m_pzBody = nullptr;
    int m_iFlags = 1;
    int m_iFill = 0;
    int m_iSearchMode = 0;
    QrvTestDir m_zDir;
};

// Every recorded hole goes, directly and on trial bodies alike: the shell
// is closed with no free edge, each face is bounded by one loop again, and
// the volume grows by the hole's.
TEST_F(RemoveHoleInBodyTest, RecordedRoundHolesAreRemovedAndTheGapClosed)
{
    struct Case {
        const char* acName;
        Shape eShape;
        int nFaceAfter;
    };
    const Case aCase[] = {
        {"drilled plate", Shape::DrilledPlate, 6},
        {"through hole in a disc", Shape::Through, 3},
        {"blind hole in a disc", Shape::Blind, 3},
        {"counterbored hole in a disc", Shape::Counterbore, 3},
    };
    const struct {
        int iFlags;
        const char* acHow;
    } aHow[] = {
        {0, ", direct"},
        {SP_CHECK_FREE_EDGES, ", on trial bodies"},
        {SP_CHECK_FREE_EDGES | SP_CHECK_EXTENDED_SELF_INTERSECTION, ", on trial bodies with the shell checks"},
    };
    for (const auto& how : aHow) {
        const int iFlags = how.iFlags;
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::string(c.acName) + how.acHow);
            ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(iFlags));
            const Holed z = Build(c.eShape);
            ASSERT_EQ(0, Recognise());
            const std::vector<AX_ELEMENT*> vHole = Holes();
            ASSERT_EQ(1u, vHole.size());
            EXPECT_EQ(std::set<AX_ELEMENT*>(z.vHole.begin(), z.vHole.end()), FacesOf(vHole[0]));
            const double dBefore = Volume();
            const State zBefore = Snapshot();
            QrvErrorLogScope zLog;
            EXPECT_EQ(0, sp_RemoveHoleInBody(Body()));
            EXPECT_TRUE(Snapshot() == zBefore);
            // A store of original shapes that the call started ends with it.
            EXPECT_FALSE(KelOriginalShapeManager::IsInitialized());
            EXPECT_FALSE(zLog.HasName("sp_LogFailedFeatureRemoval"));
            EXPECT_TRUE(Holes().empty());
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_EQ(0, FreeEdges());
            EXPECT_EQ(c.nFaceAfter, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
            for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE)) {
                EXPECT_EQ(1u, axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).size());
                EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(pzFace, KEL_MARKER_FAILED_ELEMENT));
            }
            EXPECT_NEAR(dBefore + z.dHoleVolume, Volume(), 0.01 * z.dHoleVolume);
        }
    }
}

// Holes of other sizes and on a curved wall: a blind hole of radius 0.8 and
// depth 1.3 in the disc, and radial blind holes of radius 0.5 down to
// x = -1.6 (its rim a polyline) and of radius 0.9 down to x = -1.1 (a cubic
// rim) in a rod of radius 2.5, height 1.5. Each goes, directly and on trial
// bodies: the plain disc or rod, F3 E3 V2, one closed shell without free
// edges, its volume the solid's, and no working mark left.
TEST_F(RemoveHoleInBodyTest, BlindAndRadialHolesOfOtherSizesLeaveThePlainSolid)
{
    struct Case {
        const char* acName;
        bool bRod;
        double r, dEnd;
        int iOrder;
        double R1 = -1.0; // a cone's radius at the rod's top
    };
    const Case aCase[] = {
        {"blind hole in a disc", false, 0.8, 1.3, 0},
        {"radial hole, polyline rim", true, 0.5, 1.6, 2},
        {"radial hole, cubic rim", true, 0.9, 1.1, 4},
        {"hole in a cone's side narrowing upwards", true, 0.5, 1.6, 4, 2.0},
        {"hole in a cone's side widening upwards", true, 0.5, 1.6, 4, 3.0},
    };
    for (const int iFlags : {0, static_cast<int>(SP_CHECK_FREE_EDGES)}) {
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::string(c.acName) + (iFlags == 0 ? ", direct" : ", on trial bodies"));
            ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(iFlags));
            m_pzBody = NewBody();
            ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
            axtest::BrepBodyBuilder b(m_pzBody);
            std::set<AX_ELEMENT*> sHole;
            double dBefore = 0.0, dSolid = 0.0;
            if (c.bRod) {
                radialrod::Size s;
                s.R = 2.5;
                s.H = 1.5;
                s.zc = 0.7;
                s.r = c.r;
                s.dEnd = c.dEnd;
                s.iOrder = c.iOrder;
                s.nStep = c.iOrder == 4 ? 16 : 128;
                s.R1 = c.R1;
                const radialrod::Rod z = radialrod::AddRod(b, s);
                ASSERT_NE(nullptr, z.pzFeatureEnd);
                sHole = {z.pzFeatureWall, z.pzFeatureEnd};
                dBefore = radialrod::Volume(s);
                dSolid = radialrod::RodVolume(s);
            } else {
                const rhdisc::Disc d = rhdisc::AddDisc(b, Body(), rhdisc::Kind::Blind, c.r, c.dEnd);
                sHole = std::set<AX_ELEMENT*>(d.vHole.begin(), d.vHole.end());
                dSolid = M_PI * rhdisc::R * rhdisc::R * rhdisc::H;
                dBefore = dSolid - M_PI * c.r * c.r * c.dEnd;
            }
            ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
            ASSERT_NEAR(dBefore, Volume(), 0.002 * dSolid);
            ASSERT_EQ(0, Recognise());
            const std::vector<AX_ELEMENT*> vHole = Holes();
            ASSERT_EQ(1u, vHole.size());
            EXPECT_EQ(sHole, FacesOf(vHole[0]));
            const std::map<int, int> mBefore = rmtest::AttributeTypes(m_pzBody);
            const State zBefore = Snapshot();
            QrvErrorLogScope zLog;
            EXPECT_EQ(0, sp_RemoveHoleInBody(Body()));
            EXPECT_TRUE(Snapshot() == zBefore);
            EXPECT_FALSE(zLog.HasName("sp_LogFailedFeatureRemoval"));
            EXPECT_TRUE(Holes().empty());
            std::map<int, int> mAfter = rmtest::AttributeTypes(m_pzBody);
            for (int iType : {3, 523, 1000048, 1000074})
                EXPECT_EQ(0, mAfter[iType]) << "attribute type " << iType;
            for (int iType : {1000003, 1000045})
                EXPECT_LE(mAfter[iType], mBefore.count(iType) != 0 ? mBefore.at(iType) : 0) << "attribute type " << iType;
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_EQ(0, FreeEdges());
            EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
            EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
            EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
            for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
                EXPECT_EQ(1u, axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).size());
            EXPECT_NEAR(dSolid, Volume(), 0.002 * dSolid);
        }
    }
}

// A trial that is refused, or whose removal fails on the work body, leaves
// the body as it was (the same bytes once the failure marks are taken off),
// keeps the hole with its faces, marks them failed and puts every hook and
// setting back.
TEST_F(RemoveHoleInBodyTest, RefusedTrialLeavesTheBodyAsItWasAndRecordsTheHole)
{
    struct Case {
        const char* acName;
        bool bAlwaysRevert;
        SP_HOLE_FEATURE_LIST_GETTER pfList;
        SP_HOLE_FEATURE_REMOVER pfRemove;
    };
    const Case aCase[] = {
        {"the trial is always reverted", true, sp_GetAllHoleAttrInBody, st_RemoveHole},
        {"listing fails on the work body", false, st_ListOnlyOnTheOriginal, st_RemoveHole},
        // Logged on the work body only: the unchanged copies must not
        // replace the hole's faces and drop the hole.
        {"the removal fails on the work body", false, sp_GetAllHoleAttrInBody, st_FailingRemover},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.bAlwaysRevert)
            setenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT", "1", 1);
        else
            unsetenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT");
        ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(SP_CHECK_FREE_EDGES));
        const Holed z = Build(Shape::DrilledPlate);
        ASSERT_EQ(0, Recognise());
        const std::vector<AX_ELEMENT*> vBefore = Holes();
        ASSERT_EQ(1u, vBefore.size());
        const std::string strBefore = Archive("before.qox");
        ASSERT_FALSE(strBefore.empty());
        s_pzOriginal = Body();
        SpHoleRemovalGetterScope zHooks(c.pfList, sp_GetHoleFeatureFaceGetter());
        SpHoleRemoverScope zRemover(c.pfRemove);
        const State zBefore = Snapshot();
        EXPECT_EQ(0, sp_RemoveHoleInBody(Body()));
        EXPECT_TRUE(Snapshot() == zBefore);
        const std::vector<AX_ELEMENT*> vAfter = Holes();
        ASSERT_EQ(vBefore, vAfter);
        EXPECT_EQ(std::set<AX_ELEMENT*>(z.vHole.begin(), z.vHole.end()), FacesOf(vAfter[0]));
        EXPECT_EQ(z.nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE)) {
            const bool bHole = pzFace == z.vHole[0];
            EXPECT_EQ(bHole, KelElementMarkerAttr::IsMarkedElement(pzFace, KEL_MARKER_FAILED_ELEMENT));
            KelElementMarkerAttr::UnmarkElement(pzFace, KEL_MARKER_FAILED_ELEMENT, 0);
        }
        EXPECT_TRUE(strBefore == Archive("after.qox"));
    }
}

// What goes wrong around the trials is logged and the driver goes on: a
// body without holes is left alone, a hole whose faces cannot be gathered
// gets no trial and no failure record, and a failed direct removal is only
// logged.
TEST_F(RemoveHoleInBodyTest, FailuresAroundTheTrialsAreLoggedAndTheBodyKept)
{
    struct Case {
        const char* acName;
        bool bWithHole;
        int iFlags;
        SP_HOLE_FEATURE_FACE_GETTER pfFace;
        SP_HOLE_FEATURE_REMOVER pfRemove;
    };
    const Case aCase[] = {
        {"no hole, trials", false, SP_CHECK_FREE_EDGES, sp_GetHoleFacesOfHoleAttr, st_RemoveHole},
        {"no hole, direct", false, 0, sp_GetHoleFacesOfHoleAttr, st_RemoveHole},
        {"faces cannot be gathered", true, SP_CHECK_FREE_EDGES, st_FailingFaces, st_RemoveHole},
        {"direct removal fails", true, 0, sp_GetHoleFacesOfHoleAttr, st_FailingRemover},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(c.iFlags));
        m_pzBody = NewBody();
        if (c.bWithHole) {
            rmdrill::DrilledPlateBuilder(m_pzBody).Build(0.3);
            ASSERT_EQ(0, Recognise());
            ASSERT_EQ(1u, Holes().size());
        } else {
            axtest::BrepBodyBuilder b(m_pzBody);
            const double o[3] = {0, 0, 0}, u[3] = {3, 0, 0}, v[3] = {0, 2, 0}, n[3] = {0, 0, 1};
            AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
            ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
        }
        const std::string strBefore = Archive("before.qox");
        const size_t nHoles = Holes().size();
        SpHoleRemovalGetterScope zHooks(sp_GetHoleFeatureListGetter(), c.pfFace);
        SpHoleRemoverScope zRemover(c.pfRemove);
        const State zBefore = Snapshot();
        EXPECT_EQ(0, sp_RemoveHoleInBody(Body()));
        EXPECT_TRUE(Snapshot() == zBefore);
        EXPECT_EQ(nHoles, Holes().size());
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
            EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(pzFace, KEL_MARKER_FAILED_ELEMENT));
        EXPECT_TRUE(strBefore == Archive("after.qox"));
    }
}

// Each kind's entries remove a feature recorded on the drilled plate's bore
// through the kind's own hooks, on trial bodies or directly, and put the
// hooks and the settings back; the wire cut's removal works on its trial's
// work body as on the body itself.
TEST_F(RemoveHoleInBodyTest, EachKindsEntriesRemoveItsFeature)
{
    const double r = 0.3;
    struct Case {
        const char* acName;
        int (*pfCreate)(AX_ELEMENT* pzBore, AX_ELEMENT** ppzAttr);
        int (*pfList)(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
        int (*pfRemoveAll)(AX_ELEMENT* pzBody);
        int (*pfRemoveOne)(AX_ELEMENT* pzAttr);
        bool bRemoved;
    };
    static const double* const ST_NO_COLOUR = nullptr;
    const Case aCase[] = {
        {"bolt hole",
         [](AX_ELEMENT* p, AX_ELEMENT** pp) { return qf_CreateBoltHoleAttr(1, &p, 0.6, 0.6, ST_AXIS, pp); },
         qf_GetBodyAllBoltHole, [](AX_ELEMENT* p) { return qf_RemoveAllBoltHoleInBody(p, 1, 0, ST_NO_COLOUR); },
         [](AX_ELEMENT* p) { return qf_RemoveBoltHole(p, 1, 0, ST_NO_COLOUR); }, true},
        {"EPin hole",
         [](AX_ELEMENT* p, AX_ELEMENT** pp) { return qf_CreateEPinHoleAttr(1, &p, 0.6, 0.6, ST_AXIS, pp); },
         qf_GetBodyAllEPinHole, [](AX_ELEMENT* p) { return qf_RemoveAllEPinHoleInBody(p, 1, 0, ST_NO_COLOUR); },
         [](AX_ELEMENT* p) { return qf_RemoveEPinHole(p, 1, 0, ST_NO_COLOUR); }, true},
        {"cooling hole", [](AX_ELEMENT* p, AX_ELEMENT** pp) { return qf_CreateCoolingHoleAttr(1, &p, pp); },
         qf_GetBodyAllCoolingHole,
         [](AX_ELEMENT* p) { return qf_RemoveAllCoolingHoleInBody(p, 1, 0, ST_NO_COLOUR); },
         [](AX_ELEMENT* p) { return qf_RemoveCoolingHole(p, 1, 0, ST_NO_COLOUR); }, true},
        {"general through hole",
         [](AX_ELEMENT* p, AX_ELEMENT** pp) { return sp_CreateGeneralThroughHoleAttr(1, &p, 0.6, pp); },
         sp_GetAllGeneralThroughHoleAttrInBody, sp_RemoveGeneralThroughHoleInBody, sp_RemoveGeneralThroughHole,
         true},
        {"wire cut", [](AX_ELEMENT* p, AX_ELEMENT** pp) { return qf_CreateWireCutAttr(1, &p, pp); },
         qf_GetBodyAllWireCut, [](AX_ELEMENT* p) { return qf_RemoveAllWireCutInBody(p, 1, 0, ST_NO_COLOUR); },
         nullptr, true},
    };
    ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(3));
    for (const Case& c : aCase) {
        for (bool bDirect : {false, true}) {
            if (bDirect && c.pfRemoveOne == nullptr)
                continue;
            SCOPED_TRACE(std::string(c.acName) + (bDirect ? ", one feature directly" : ", every feature of the body"));
            m_pzBody = NewBody();
            AX_ELEMENT* pzBore = rmdrill::DrilledPlateBuilder(m_pzBody).Build(r);
            ASSERT_NE(nullptr, pzBore);
            AX_ELEMENT* pzAttr = nullptr;
            ASSERT_EQ(0, c.pfCreate(pzBore, &pzAttr));
            ASSERT_NE(nullptr, pzAttr);
            const double dBefore = Volume();
            const State zBefore = Snapshot();
            const int iRc = bDirect ? c.pfRemoveOne(pzAttr) : c.pfRemoveAll(Body());
            EXPECT_EQ(0, iRc);
            EXPECT_TRUE(Snapshot() == zBefore);
            int nLeft = -1;
            AX_ELEMENT** apzLeft = nullptr;
            EXPECT_EQ(0, c.pfList(Body(), &nLeft, &apzLeft));
            ax_free(reinterpret_cast<void**>(&apzLeft));
            EXPECT_EQ(c.bRemoved ? 0 : 1, nLeft);
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_EQ(0, FreeEdges());
            EXPECT_EQ(c.bRemoved ? 6 : 7, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
            EXPECT_NEAR(dBefore + (c.bRemoved ? M_PI * r * r : 0.0), Volume(), 0.01 * M_PI * r * r);
            if (!c.bRemoved) { // the bore is still there
                EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(pzBore, KEL_MARKER_FAILED_ELEMENT));
            }
        }
    }
}

// EPin holes of other radii in the plate, removed with and without the
// checks, one hole or every hole of the body: the plain plate is left, V8
// E12 F6, closed, its faces facing one side, of its volume by hand, with no
// mark of the run and no record of the hole.
TEST_F(RemoveHoleInBodyTest, EPinHolesOfOtherRadiiLeaveThePlainPlate)
{
    static const double* const ST_NO_COLOUR = nullptr;
    for (double r : {0.15, 0.7})
        for (int iFlags : {0, 1})
            for (bool bOne : {false, true}) {
                SCOPED_TRACE("radius " + std::to_string(r) + ", flags " + std::to_string(iFlags) +
                             (bOne ? ", one hole" : ", every hole"));
                m_pzBody = NewBody();
                AX_ELEMENT* pzBore = rmdrill::DrilledPlateBuilder(m_pzBody).Build(r);
                ASSERT_NE(nullptr, pzBore);
                AX_ELEMENT* pzAttr = nullptr;
                ASSERT_EQ(0, qf_CreateEPinHoleAttr(1, &pzBore, 2 * r, 2 * r, ST_AXIS, &pzAttr));
                std::map<int, int> mBefore = rmtest::AttributeTypes(m_pzBody);
                EXPECT_EQ(0, bOne ? qf_RemoveEPinHole(pzAttr, iFlags, 0, ST_NO_COLOUR)
                                  : qf_RemoveAllEPinHoleInBody(Body(), iFlags, 0, ST_NO_COLOUR));
                erClear();
                int nLeft = -1;
                AX_ELEMENT** apzLeft = nullptr;
                EXPECT_EQ(0, qf_GetBodyAllEPinHole(Body(), &nLeft, &apzLeft));
                ax_free(reinterpret_cast<void**>(&apzLeft));
                EXPECT_EQ(0, nLeft);
                EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
                EXPECT_EQ(12, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
                EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
                EXPECT_EQ(0, FreeEdges());
                EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                EXPECT_TRUE(steptest::EdgesAgainstTheirShell(m_pzBody).empty());
                EXPECT_NEAR(4.0, steptest::PlanarBodyVolume(m_pzBody), 1e-9);
                std::map<int, int> mAfter = rmtest::AttributeTypes(m_pzBody);
                for (int iType : {1000003, 1000045})
                    EXPECT_LE(mAfter[iType], mBefore[iType]) << "attribute type " << iType;
            }
}

// Filling a through slot extends the tops, the end faces and the bottom
// edges' faces over it: each old edge and its extension between the same
// two faces become one edge, and the block is the plain one, directly and
// through a trial body.
TEST_F(RemoveHoleInBodyTest, ThroughSlotLeavesThePlainBlockWithoutSplitEdges)
{
    for (int iFlags : {0, 3}) {
        SCOPED_TRACE(iFlags);
        ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(iFlags));
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        const steptest::SlottedBlockSize s;
        const steptest::SlottedBlock z = steptest::AddSlottedBlock(b, s);
        AX_ELEMENT* apzSlot[3] = {z.apzWall[0], z.pzFloor, z.apzWall[1]};
        AX_ELEMENT* pzSlot = nullptr;
        ASSERT_EQ(0, sp_CreateGeneralThroughSlotAttr(3, apzSlot, 0, nullptr, z.dWidth, &pzSlot));
        EXPECT_EQ(0, sp_RemoveGeneralThroughSlotInBody(Body()));
        EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(12, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(0, FreeEdges());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(s.L * s.d * s.H, steptest::PlanarBodyVolume(m_pzBody), 1e-9);
    }
}

// Through slots of other sizes and places, some built with their faces the
// other way round, removed directly and through trial bodies while the host
// stops the run at its n-th poll: a stopped run answers a failure and leaves
// the body stored as before, attributes and all; the run the stop does not
// reach leaves the plain block, its faces facing one side, without the
// slot's record or a working mark.
TEST_F(RemoveHoleInBodyTest, ThroughSlotsOfOtherSizesStoppedOrNot)
{
    struct Case {
        const char* acName;
        steptest::SlottedBlockSize s;
        bool bReverse;
    };
    const Case aCase[] = {
        {"wide shallow slot", {8, 3, 2, 1, 6, 0.5}, false},
        {"narrow deep slot near the end", {5, 1.5, 4, 3.5, 4.25, 3}, true},
    };
    for (int iFlags : {0, static_cast<int>(SP_CHECK_FREE_EDGES)})
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::string(c.acName) + (iFlags == 0 ? ", direct" : ", on trial bodies"));
            ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(iFlags));
            sptest::ForEachStop(sptest::StopAt::POLL, [&](int n) {
                m_pzBody = NewBody();
                EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
                axtest::BrepBodyBuilder b(m_pzBody);
                const steptest::SlottedBlock z = steptest::AddSlottedBlock(b, c.s, c.bReverse);
                AX_ELEMENT* apzSlot[3] = {z.apzWall[0], z.pzFloor, z.apzWall[1]};
                AX_ELEMENT* pzSlot = nullptr;
                EXPECT_EQ(0, sp_CreateGeneralThroughSlotAttr(3, apzSlot, 0, nullptr, z.dWidth, &pzSlot));
                int iSlotType = 0;
                EXPECT_EQ(0, ax_GetAttrType(pzSlot, &iSlotType));
                const std::map<int, int> mBefore = rmtest::AttributeTypes(m_pzBody);
                const std::string strBefore = Archive("before.qox");
                int iRc = -1;
                bool bStopped = false;
                {
                    sptest::ScopedStop zStop(sptest::StopAt::POLL, n);
                    iRc = sp_RemoveGeneralThroughSlotInBody(Body());
                    bStopped = zStop.Stopped();
                }
                erClear();
                EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                if (bStopped) {
                    EXPECT_NE(0, iRc);
                    EXPECT_EQ(strBefore, Archive("after.qox"));
                } else {
                    EXPECT_EQ(0, iRc);
                    EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
                    EXPECT_EQ(12, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
                    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
                    EXPECT_EQ(0, FreeEdges());
                    EXPECT_TRUE(steptest::EdgesAgainstTheirShell(m_pzBody).empty());
                    EXPECT_NEAR(c.s.L * c.s.d * c.s.H, steptest::PlanarBodyVolume(m_pzBody), 1e-9);
                    // Only what was there before may be left, the slot's
                    // record gone.
                    const std::map<int, int> mAfter = rmtest::AttributeTypes(m_pzBody);
                    for (const auto& e : mAfter)
                        EXPECT_EQ(1u, mBefore.count(e.first)) << "attribute type " << e.first;
                    EXPECT_EQ(0u, mAfter.count(iSlotType));
                }
                return bStopped;
            });
        }
}

// A quick-feature entry sets the check flags, the fill method and, with
// fill method 2 or 3, the colour flag and the colour for its call; all but
// the colour come back afterwards, and the colour is read only when used.
TEST_F(RemoveHoleInBodyTest, QuickFeatureEntriesPutTheSettingsBackButTheColour)
{
    struct Case {
        const char* acName;
        int iFlags;
        int iFill;
        bool bColour;
        bool bColourKept;
    };
    const Case aCase[] = {
        {"fill method 0, colour not read", 0, 0, true, false},
        {"fill method 1, colour not read", 5, 1, true, false},
        {"fill method 2 with a colour", 1, 2, true, true},
        {"fill method 3 with a colour", 1, 3, true, true},
        {"fill method 3 without a colour", 1, 3, false, false},
        {"refused values", -4, 7, true, false},
    };
    m_pzBody = NewBody();
    const double adOld[3] = {0.1, 0.2, 0.3};
    const double adNew[3] = {0.9, 0.5, 0.25};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, sp_SetFillFaceColor(adOld));
        ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(1));
        const State zBefore = Snapshot();
        EXPECT_EQ(0, qf_RemoveAllCoolingHoleInBody(Body(), c.iFlags, c.iFill, c.bColour ? adNew : nullptr));
        EXPECT_TRUE(Snapshot() == zBefore);
        double adColour[3] = {0, 0, 0};
        ASSERT_EQ(0, sp_GetFillFaceColor(adColour));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(c.bColourKept ? adNew[k] : adOld[k], adColour[k]);
    }
}

// With the keep-removed-faces flag the bore is moved into a shell of its
// own instead of being deleted; the hole it made is gone all the same.
TEST_F(RemoveHoleInBodyTest, KeptFacesLoseTheirHole)
{
    ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(0));
    const int iKeep = sp_GetKeepRemovedFacesFlag();
    ASSERT_EQ(0, sp_SetKeepRemovedFacesFlag(1));
    const Holed z = Build(Shape::DrilledPlate);
    ASSERT_EQ(0, Recognise());
    ASSERT_EQ(1u, Holes().size());
    const int nShell = axtest::BrepCount(m_pzBody, AX_LIST_BODY_SHELL);
    EXPECT_EQ(0, sp_RemoveHoleInBody(Body()));
    sp_SetKeepRemovedFacesFlag(iKeep);
    EXPECT_TRUE(Holes().empty());
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    EXPECT_EQ(z.nFace, static_cast<int>(vFace.size()));
    EXPECT_NE(vFace.end(), std::find(vFace.begin(), vFace.end(), z.vHole[0]));
    EXPECT_EQ(nShell + 1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_SHELL));
}

// Null arguments are refused with the codes of the steps.
TEST_F(RemoveHoleInBodyTest, NullArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_RemoveHoleInBody(nullptr));
    EXPECT_EQ(99, st_RemoveHole(nullptr, 0));
    EXPECT_EQ(99, st_RemoveHoleInOneWorkBody(nullptr));
    EXPECT_EQ(1, st_CollectHoleFaces(nullptr, nullptr));
}

// A trial that cannot start (no current body to start its work body
// beside) fails its hole: the body is not touched.
TEST_F(RemoveHoleInBodyTest, TrialThatCannotStartFailsItsHole)
{
    ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(SP_CHECK_FREE_EDGES));
    const Holed z = Build(Shape::DrilledPlate);
    ASSERT_EQ(0, Recognise());
    ASSERT_EQ(1u, Holes().size());
    const std::string strBefore = Archive("before.qox");
    const int nBody = Bodies();
    ax_ClearCurrentBodyForVuqInternalUse();
    EXPECT_EQ(0, sp_RemoveHoleInBody(Body()));
    EXPECT_EQ(nBody, Bodies());
    ASSERT_EQ(1u, Holes().size());
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(z.vHole[0], KEL_MARKER_FAILED_ELEMENT));
    KelElementMarkerAttr::UnmarkElement(z.vHole[0], KEL_MARKER_FAILED_ELEMENT, 0);
    EXPECT_TRUE(strBefore == Archive("after.qox"));
}

// At debug level 4 the driver shows the body, the free edges before and
// after, each hole it tries and each failure.
TEST_F(RemoveHoleInBodyTest, MessagesFollowTheHolesTried)
{
    struct Case {
        const char* acName;
        bool bAlwaysRevert;
        std::vector<std::string> vAfterName;
    };
    const Case aCase[] = {
        {"removed", false, {"0 3 Processing hole 1/1", "1 4 Num free edge after hole removal : 0"}},
        {"reverted", true, {"0 3 Processing hole 1/1", "1 3 Failed", "1 4 Num free edge after hole removal : 0"}},
    };
    const int iLevel = ax_GetDebugLevel();
    ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(SP_CHECK_FREE_EDGES));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.bAlwaysRevert)
            setenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT", "1", 1);
        Build(Shape::DrilledPlate);
        ASSERT_EQ(0, Recognise());
        s_vMessage.clear();
        ax_SetDebugLevelOnly(4);
        const AX_MESSAGE_CALLBACK pfSaved = ax_SetMessageCallback(st_KeepMessage);
        EXPECT_EQ(0, sp_RemoveHoleInBody(Body()));
        ax_SetMessageCallback(pfSaved);
        ax_SetDebugLevelOnly(iLevel);
        unsetenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT");
        std::vector<std::string> vShown;
        for (const std::string& str : s_vMessage)
            if (str.rfind("0 0 >> processing hole removal in body [", 0) == 0)
                vShown.push_back("body");
            else if (str.find("hole") != std::string::npos || str.find("Failed") != std::string::npos)
                vShown.push_back(str);
        std::vector<std::string> vExpected = {"1 4 Num free edge before hole removal : 0", "body"};
        vExpected.insert(vExpected.end(), c.vAfterName.begin(), c.vAfterName.end());
        EXPECT_EQ(vExpected, vShown);
    }
}

// The hole of the drilled plate and the blind hole (a pocket) of the disc,
// removed directly and on trial bodies, while the host stops the run at any
// poll or progress report: a stopped run is a failure that leaves the body
// as it was (faces, closed shell without free edges, volume, the hole's
// record and every other attribute), and the driver's settings and hooks
// come back; the run the stop does not reach removes the hole. With undo
// blocked (an open processing log; directly, at a poll) the body comes
// back from a copy, its elements and attributes under their ids.
TEST_F(RemoveHoleInBodyTest, StoppedRemovalLeavesTheBodyAsItWas)
{
    for (bool bUndoBlocked : {false, true})
        for (int iFlags : {0, static_cast<int>(SP_CHECK_FREE_EDGES)})
            for (Shape eShape : {Shape::DrilledPlate, Shape::Blind})
                for (sptest::StopAt e : {sptest::StopAt::POLL, sptest::StopAt::PROGRESS}) {
                    if (bUndoBlocked && (iFlags != 0 || e != sptest::StopAt::POLL))
                        continue;
                    SCOPED_TRACE(std::string(eShape == Shape::Blind ? "pocket" : "drilled plate") +
                                 (iFlags == 0 ? ", direct" : ", on trial bodies") +
                                 (bUndoBlocked ? ", undo blocked" : ""));
                    ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(iFlags));
                    sptest::ForEachStop(e, [&](int n) {
                        const Holed z = Build(eShape);
                        EXPECT_EQ(0, Recognise());
                        EXPECT_EQ(1u, Holes().size());
                        const double dBefore = Volume();
                        const State zBefore = Snapshot();
                        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
                        const auto vIds = sptest::AllIdsOf(m_pzBody);
                        int iRc = -1;
                        bool bStopped = false;
                        {
                            const sptest::ScopedUndoBlock zBlock(bUndoBlocked);
                            sptest::ScopedStop zStop(e, n);
                            iRc = sp_RemoveHoleInBody(Body());
                            bStopped = zStop.Stopped();
                        }
                        erClear();
                        EXPECT_TRUE(Snapshot() == zBefore);
                        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                        EXPECT_EQ(0, FreeEdges());
                        if (bStopped) {
                            EXPECT_NE(0, iRc);
                            EXPECT_EQ(z.nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
                            EXPECT_EQ(mAttr, rmtest::AttributeTypes(m_pzBody));
                            EXPECT_EQ(vIds, sptest::AllIdsOf(m_pzBody));
                            EXPECT_NEAR(dBefore, Volume(), 1e-6);
                        } else {
                            EXPECT_EQ(0, iRc);
                            EXPECT_TRUE(Holes().empty());
                            EXPECT_NEAR(dBefore + z.dHoleVolume, Volume(), 0.01 * z.dHoleVolume);
                        }
                        return bStopped;
                    });
                }
}

// A NaN corner far from the hole: the round-hole, EPin, general-hole and
// wire-cut removals refuse the body with their code before anything
// changes.
TEST_F(RemoveHoleInBodyTest, BodyWithNonFiniteGeometryIsRefused)
{
    static const double* const ST_NO_COLOUR = nullptr;
    struct Case {
        const char* acName;
        int (*pfCreate)(AX_ELEMENT* pzBore, AX_ELEMENT** ppzAttr);
        int (*pfRemove)(AX_ELEMENT* pzBody, AX_ELEMENT* pzAttr);
    };
    const Case aCase[] = {
        {"round hole", nullptr, [](AX_ELEMENT* p, AX_ELEMENT*) { return sp_RemoveHoleInBody(p); }},
        {"EPin holes of the body",
         [](AX_ELEMENT* p, AX_ELEMENT** pp) { return qf_CreateEPinHoleAttr(1, &p, 0.6, 0.6, ST_AXIS, pp); },
         [](AX_ELEMENT* p, AX_ELEMENT*) { return qf_RemoveAllEPinHoleInBody(p, 0, 0, ST_NO_COLOUR); }},
        {"one EPin hole",
         [](AX_ELEMENT* p, AX_ELEMENT** pp) { return qf_CreateEPinHoleAttr(1, &p, 0.6, 0.6, ST_AXIS, pp); },
         [](AX_ELEMENT*, AX_ELEMENT* pA) { return qf_RemoveEPinHole(pA, 0, 0, ST_NO_COLOUR); }},
        {"one general through hole",
         [](AX_ELEMENT* p, AX_ELEMENT** pp) { return sp_CreateGeneralThroughHoleAttr(1, &p, 0.6, pp); },
         [](AX_ELEMENT*, AX_ELEMENT* pA) { return sp_RemoveGeneralThroughHole(pA); }},
        {"wire cuts of the body", [](AX_ELEMENT* p, AX_ELEMENT** pp) { return qf_CreateWireCutAttr(1, &p, pp); },
         [](AX_ELEMENT* p, AX_ELEMENT*) { return qf_RemoveAllWireCutInBody(p, 0, 0, ST_NO_COLOUR); }},
        {"one wire cut", [](AX_ELEMENT* p, AX_ELEMENT** pp) { return qf_CreateWireCutAttr(1, &p, pp); },
         [](AX_ELEMENT*, AX_ELEMENT* pA) { return qf_RemoveWireCut(pA, 0, 0, ST_NO_COLOUR); }},
    };
    ASSERT_EQ(0, sp_SetCheckFlags4HoleRemoval(0));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const Holed z = Build(Shape::DrilledPlate);
        AX_ELEMENT* pzAttr = nullptr;
        if (c.pfCreate != nullptr) {
            ASSERT_EQ(0, c.pfCreate(z.vHole[0], &pzAttr));
        } else {
            ASSERT_EQ(0, Recognise());
        }
        ASSERT_TRUE(sptest::PoisonCornerAt(m_pzBody, {1, 1, 0}));
        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        QrvErrorLogScope zLog;
        EXPECT_EQ(SP_HOLE_RC_NON_FINITE, c.pfRemove(Body(), pzAttr));
        EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "non-finite geometry in vertex"));
        erClear();
        EXPECT_EQ(z.nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(mAttr, rmtest::AttributeTypes(m_pzBody));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

} // namespace
