// The preparation of bodies for duplicate-face cleaning, on factory-built
// bodies: closed faces divided, degenerated faces counted, shell states
// stored, model tolerances as before; and the single steps on edges.
#include "vuq_topology/face_shell_check/ax_PreProcessCleanFacesDuplicateInBody.h"

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"
#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateSteps.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/factory/KelBrepFactory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using duptest::Point3;

const Point3 kO = {0, 0, 0}, kX = {1, 0, 0}, kY = {0, 1, 0};

enum class Body { CYLINDER, FACE_PAIR, SQUARE_AND_SLIVER };

class PreProcessTest : public duptest::DuplicateFaceFixture {
protected:
    void Build(Body e)
    {
        if (e == Body::CYLINDER) {
            BuildFactoryCylinder();
        } else if (e == Body::FACE_PAIR) {
            BuildFactoryFacePair(shapetest::FacePairKind::FOLD_UP);
        } else {
            // Beside a square a slanted strip narrower than the tolerance,
            // with sides long enough to stay.
            m_pzBody = NewBody();
            axtest::BrepBodyBuilder b(m_pzBody);
            vuq::KelBrepFactory zFactory;
            duptest::FactoryFaces f(zFactory.CreateShell(b.AddVolume(), nullptr));
            f.Face(kO, kX, kY, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
            f.Face(kO, kX, kY, {{0, 2, 0}, {1, 2, 0}, {1.5, 2.004, 0}, {0.5, 2.004, 0}});
        }
    }
    std::vector<double> ModelTolerances() const
    {
        std::vector<double> v(16, 0.0);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &v[i]));
        return v;
    }
    size_t Count(int iList) const { return axtest::BrepListOf(m_pzBody, iList).size(); }
    std::vector<int> ShellStates() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pShell : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_SHELL)) {
            int i = -2;
            EXPECT_EQ(0, ax_GetShellOpenClose(pShell, &i));
            v.push_back(i);
        }
        return v;
    }
    static bool IsLive(int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        return ax_ckegid(iId, &p) == 0 && p != nullptr;
    }
};

TEST_F(PreProcessTest, BodiesArePreparedAndTheirShellStatesStored)
{
    const struct {
        const char* acName;
        Body eBody;
        size_t nFace;
        int nRemoved;
        std::vector<int> vState;
    } aCase[] = {
        // The side closes around the cylinder's seam and is cut in two.
        {"closed cylinder", Body::CYLINDER, 4, 0, {1}},
        {"open face pair", Body::FACE_PAIR, 2, 0, {0}},
        {"square and sliver", Body::SQUARE_AND_SLIVER, 1, 1, {0}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.eBody);
        for (AX_ELEMENT* pShell : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_SHELL))
            ASSERT_EQ(0, ax_SetShellOpenClose(pShell, -1));
        const std::vector<double> vBefore = ModelTolerances();
        int nRemoved = -1;
        ASSERT_EQ(0, ax_PreProcessCleanFacesDuplicateInBody(m_pzBody, 1, &nRemoved));
        EXPECT_EQ(c.nRemoved, nRemoved);
        EXPECT_EQ(c.nFace, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(c.vState, ShellStates());
        EXPECT_EQ(vBefore, ModelTolerances());
    }
}

// Without the flag the stored shell state stays; the count is optional.
TEST_F(PreProcessTest, ShellStatesStayWithoutTheFlag)
{
    BuildFactoryCylinder();
    AX_ELEMENT* pShell = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_SHELL).at(0);
    ASSERT_EQ(0, ax_SetShellOpenClose(pShell, -1));
    ASSERT_EQ(0, ax_PreProcessCleanFacesDuplicateInBody(m_pzBody, 0, nullptr));
    EXPECT_EQ(std::vector<int>{-1}, ShellStates());
    EXPECT_EQ(99, ax_PreProcessCleanFacesDuplicateInBody(nullptr, 0, nullptr));
}

// Free edges and an edge of a face, degenerate or not: the gap healing
// leaves degenerate edges alone and deletes a short one otherwise; only a
// degenerate edge without UV curve is isolated.
TEST_F(PreProcessTest, DegenerateEdgesByStep)
{
    const struct {
        const char* acName;
        bool bDegenerate;
        bool bOfFace;
        double dLength;
        bool bAfterHealing;
        bool bAfterIsolatedRemoval;
    } aCase[] = {
        {"long free edge", false, false, 1.0, true, true},
        {"short free edge", false, false, 0.001, false, true},
        {"short degenerate free edge", true, false, 0.001, true, false},
        {"degenerate edge of a face", true, true, 1.0, true, true},
    };
    for (const auto& c : aCase) {
        for (bool bHealing : {true, false}) {
            SCOPED_TRACE(std::string(c.acName) + (bHealing ? ", healing" : ", isolated removal"));
            duptest::FactoryFaces f(m_pShell);
            int iDirection = 0;
            AX_ELEMENT* pEdge = nullptr;
            if (c.bOfFace) {
                AX_ELEMENT* pFace = f.Face({0, 5, 0}, kX, kY, {{0, 5, 0}, {1, 5, 0}, {1, 6, 0}, {0, 6, 0}});
                pEdge = f.Edge({0, 5, 0}, {1, 5, 0}, &iDirection);
                ASSERT_NE(nullptr, pFace);
            } else {
                pEdge = f.Edge({3, 0, 0}, {3 + c.dLength, 0, 0}, &iDirection);
            }
            if (c.bDegenerate)
                shapetest::SetEdgeDegenFlag(pEdge, 1);
            const int32_t iId = axtest::BrepIdOf(pEdge);
            ASSERT_EQ(0, bHealing ? st_HealGapBetweenEdgeAndRemoveShortEdge(pEdge) : st_RemoveIsolatedDegenEdge(pEdge));
            EXPECT_EQ(bHealing ? c.bAfterHealing : c.bAfterIsolatedRemoval, IsLive(iId));
        }
    }
}

// A flat face closes in neither direction: nothing is divided, nothing
// counted.
TEST_F(PreProcessTest, AFlatFaceIsNotDivided)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pFace = f.Face(kO, kX, kY, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    int n = 0;
    ASSERT_EQ(0, st_DivideClosedFace(pFace, &n));
    EXPECT_EQ(0, n);
    EXPECT_EQ(1u, Count(AX_LIST_BODY_FACE));
    ASSERT_EQ(0, st_DivideClosedFaceInShell(m_pShell));
    EXPECT_EQ(1u, Count(AX_LIST_BODY_FACE));
}

// Two squares joined by a bridge edge used both ways by the one loop: the
// face of the face use falls into the two squares, the bridge goes.
TEST_F(PreProcessTest, TheBridgeOfAFaceUseIsRemoved)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pFace = f.Face({0, 0, 0}, {5, 0, 0}, {0, 2, 0},
                               {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {5, 0, 0}, {5, 2, 0}, {3, 2, 0}, {3, 0, 0},
                                {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    int iDirection = 0;
    const int32_t iBridge = axtest::BrepIdOf(f.Edge({2, 0, 0}, {3, 0, 0}, &iDirection));
    AX_ELEMENT* pTFace = axtest::BrepListOf(pFace, AX_LIST_FACE_TFACE).at(0);
    ASSERT_EQ(0, st_RemoveBridgeInTFace(pTFace));
    EXPECT_EQ(2u, Count(AX_LIST_BODY_FACE));
    EXPECT_FALSE(IsLive(iBridge));
}

} // namespace
