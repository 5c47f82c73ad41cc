// The hole removal driver on bodies built with the kernel's creators: the
// round holes that recognition records are removed directly or each on a
// trial work body, the gap closed by the neighbouring faces; a refused
// trial leaves the body as it was and records the hole as failed; the
// hooks, the settings and the current body are as before.
#include "vuq_simplify/hole_removal/sp_RemoveHoleInBody.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CheckHoleInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_removal/KspBody4TryingHoleRemoval.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/hole_removal/st_RemoveHole.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

const double ST_TOL = 0.01;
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
    for (int iFlags : {0, static_cast<int>(SP_CHECK_FREE_EDGES)}) {
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::string(c.acName) + (iFlags == 0 ? ", direct" : ", on trial bodies"));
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

} // namespace
