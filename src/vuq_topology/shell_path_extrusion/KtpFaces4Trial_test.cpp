// Trials on copies of faces: an accepted result takes the original face's
// place in its shell, joined to the neighbour through the shared edge; a
// refused or failed one leaves the body exactly as it was.
#include "vuq_topology/shell_path_extrusion/KtpFaces4Trial.h"

#include "vuq_topology/shell_path_extrusion/ShellPathExtrusionTestSupport.h"
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceByFFIEdges.h"

#include "vuq_topology/curve_projection/ax_CheckShellStatus.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using tjtest::P3;
using uvtest::EdgeDef;
using uvtest::Line;

// What the trial does to the copy of its face.
// DIAGONAL_BAD_NEW_MEMBER and DIAGONAL_BAD_ORG_MEMBER also put a vertex
// into the copy's or the original's group, which the take-over cannot place
// in a shell or delete as a face.
enum class Step {
    KEEP,
    DIAGONAL,
    SPOKES,
    DIAGONAL_REFUSED,
    DIAGONAL_REJECTED,
    THROW,
    DIAGONAL_BAD_NEW_MEMBER,
    DIAGONAL_BAD_ORG_MEMBER
};

// A corner of the face: its vertex, which the copy shares, and its place.
struct Corner {
    AX_ELEMENT* pzVertex;
    P3 p;
};

// Corners 0 to 2 of the face in loop order: the diagonal runs from corner 0
// to corner 2, the spokes from the centre of that diagonal to corners 0, 2
// and 1.
class TrialOnFace : public KtpFaces4Trial {
public:
    TrialOnFace(const double adTol[3], AX_ELEMENT* pzFace, const std::vector<Corner>& vCorner, Step eStep)
        : m_pzFace(pzFace), m_vCorner(vCorner), m_eStep(eStep)
    {
        std::copy(adTol, adTol + 3, m_adTol);
        SetTargetFaces(1, &pzFace);
    }

protected:
    bool ModifyGeometry() override
    {
        if (m_eStep == Step::THROW)
            KXU_THROW("no result");
        AX_ELEMENT* pzCopy = GetMappingArray()->Find(AX_MAPPING_ARRAY::FACE, m_pzFace);
        EXPECT_NE(nullptr, pzCopy);
        EXPECT_EQ(0, ax_stfcpu(pzCopy));
        AX_ELEMENT* pzBadGroup = nullptr;
        if (m_eStep == Step::DIAGONAL_BAD_NEW_MEMBER || m_eStep == Step::DIAGONAL_BAD_ORG_MEMBER) {
            int nGroup = 0;
            AX_ELEMENT** apzGroup = nullptr;
            Ax_GetTempElementGroup(m_eStep == Step::DIAGONAL_BAD_NEW_MEMBER ? pzCopy : m_pzFace, &nGroup, &apzGroup);
            EXPECT_EQ(1, nGroup);
            pzBadGroup = nGroup > 0 ? apzGroup[0] : nullptr;
            void* pv = apzGroup;
            ax_free(&pv);
        }
        // The dividing edges are made here, so that a discarded result
        // takes them away again.
        vuq::KelBrepFactory zFactory;
        std::vector<AX_ELEMENT*> vEdge;
        const auto add = [&](const P3& a, const P3& b, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd) {
            NW_CURVE* pz = Line(a, b);
            vEdge.push_back(zFactory.CreateEdgeAndVertex(m_adTol, pz, pzStart, pzEnd, nullptr));
            nwFreNbs(&pz);
            return vEdge.back();
        };
        const Corner& c0 = m_vCorner.at(0);
        const Corner& c1 = m_vCorner.at(1);
        const Corner& c2 = m_vCorner.at(2);
        if (m_eStep == Step::SPOKES) {
            const P3 m = {(c0.p[0] + c2.p[0]) / 2, (c0.p[1] + c2.p[1]) / 2, (c0.p[2] + c2.p[2]) / 2};
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzCentre = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(add(c0.p, m, c0.pzVertex, nullptr), &pzStart, &pzCentre));
            add(m, c2.p, pzCentre, c2.pzVertex);
            add(m, c1.p, pzCentre, c1.pzVertex);
        } else if (m_eStep != Step::KEEP) {
            add(c0.p, c2.p, c0.pzVertex, c2.pzVertex);
        }
        if (!vEdge.empty()) {
            bool bDivided = false;
            EXPECT_EQ(0, ax_DivideFaceByEdges(m_adTol, 0.01, &pzCopy, static_cast<int>(vEdge.size()), vEdge.data(),
                                              &bDivided, nullptr));
            EXPECT_TRUE(bDivided);
        }
        if (pzBadGroup != nullptr) {
            EXPECT_EQ(0, ax_AttachAttribute(c1.pzVertex, pzBadGroup));
        }
        return m_eStep != Step::DIAGONAL_REFUSED;
    }
    bool CheckResult() override { return m_eStep != Step::DIAGONAL_REJECTED; }

private:
    double m_adTol[3] = {0, 0, 0};
    AX_ELEMENT* m_pzFace;
    std::vector<Corner> m_vCorner;
    Step m_eStep;
};

class Faces4TrialTest : public spetest::TwoSquaresFixture {
protected:
    std::vector<Corner> LeftCorners() const
    {
        return {{m_vVertex[0], {0, 0, 0}}, {m_vVertex[1], {10, 0, 0}}, {m_vVertex[2], {10, 10, 0}}};
    }
};

TEST_F(Faces4TrialTest, AnAcceptedResultTakesTheOriginalsPlaceInItsShell)
{
    const struct {
        const char* acName;
        Step eStep;
        int iDirection;  // of the left face's use; 0 for none
        std::vector<double> vdArea;
        int nDividing;
    } azCase[] = {
        {"UnchangedCopy", Step::KEEP, 1, {100}, 0},
        {"TwoPieces", Step::DIAGONAL, 1, {50, 50}, 1},
        {"ThreePieces", Step::SPOKES, 1, {25, 25, 50}, 3},
        {"ThreePiecesOfAReversedUse", Step::SPOKES, -1, {25, 25, 50}, 3},
        {"TwoPiecesOfAFaceOfNoShell", Step::DIAGONAL, 0, {50, 50}, 1},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        NewTwoSquares();
        AX_ELEMENT* pzLeft = m_vFace[0];
        AX_ELEMENT* pzRight = m_vFace[1];
        if (c.iDirection == 0)
            ASSERT_EQ(0, ax_deltfc(TFaceOf(pzLeft)));
        else
            ASSERT_EQ(0, ax_SetTFaceDirection(TFaceOf(pzLeft), c.iDirection));
        const int iLeftId = IdOf(pzLeft);

        ax_SetFlagtoMergeShellInStitchEdges(ax_GetModel(), 0);
        {
            TrialOnFace zTrial(adTol, pzLeft, LeftCorners(), c.eStep);
            EXPECT_EQ(2, ax_GetFlagToMergeShellInStitchEdges(ax_GetModel()));
            ASSERT_EQ(0, zTrial.DoAllProcess());
            EXPECT_TRUE(zTrial.HasResult());
            std::vector<AX_ELEMENT*> vNew;
            zTrial.CollectNewFace(vNew);
            EXPECT_TRUE(vNew.empty());
        }
        EXPECT_EQ(0, ax_GetFlagToMergeShellInStitchEdges(ax_GetModel()));
        EXPECT_EQ(0u, Take().nGroup);

        AX_ELEMENT* pzGone = nullptr;
        EXPECT_TRUE(ax_ckfcid(iLeftId, &pzGone) != 0 || pzGone == nullptr);
        std::vector<AX_ELEMENT*> vPiece = Faces();
        vPiece.erase(std::remove(vPiece.begin(), vPiece.end(), pzRight), vPiece.end());
        ASSERT_EQ(c.vdArea.size(), vPiece.size());
        std::vector<double> vdArea;
        for (AX_ELEMENT* pz : vPiece) {
            vdArea.push_back(Area(pz));
            EXPECT_EQ(c.iDirection == 0 ? nullptr : m_pzShell, ShellOf(pz));
            EXPECT_EQ(c.iDirection, DirectionOf(pz));
            ExpectCleanFace(pz, true);
        }
        std::sort(vdArea.begin(), vdArea.end());
        for (size_t i = 0; i < vdArea.size(); ++i)
            EXPECT_NEAR(c.vdArea[i], vdArea[i], 1e-6) << i;
        EXPECT_EQ(m_pzShell, ShellOf(pzRight));
        // The six outer sides stay free; the shared side and every dividing
        // edge bound two faces.
        EXPECT_EQ((std::map<size_t, int>{{1, 6}, {2, 1 + c.nDividing}}), EdgesByUses());
    }
}

TEST_F(Faces4TrialTest, ARefusedOrFailedTrialLeavesTheBodyAsItWas)
{
    const struct {
        const char* acName;
        Step eStep;
        int iRc;
    } azCase[] = {
        {"NothingToTakeOver", Step::DIAGONAL_REFUSED, 0},
        {"ResultRejected", Step::DIAGONAL_REJECTED, 0},
        {"OperationFailed", Step::THROW, 99},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        NewTwoSquares();
        const Snapshot zBefore = Take();
        ax_SetFlagtoMergeShellInStitchEdges(ax_GetModel(), 1);
        {
            TrialOnFace zTrial(adTol, m_vFace[0], LeftCorners(), c.eStep);
            EXPECT_EQ(c.iRc, zTrial.DoAllProcess());
            EXPECT_FALSE(zTrial.HasResult());
            std::vector<AX_ELEMENT*> vOrg;
            zTrial.CollectOrgFace(vOrg);
            EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vFace[0]}, vOrg);
        }
        EXPECT_EQ(1, ax_GetFlagToMergeShellInStitchEdges(ax_GetModel()));
        EXPECT_TRUE(zBefore == Take());
        EXPECT_EQ(m_pzShell, ShellOf(m_vFace[0]));
        EXPECT_NEAR(100.0, Area(m_vFace[0]), 1e-6);
    }
}

// A take-over that fails after the first pieces joined the shell takes
// their face uses back: the shell holds its two faces and the body is as it
// was once the trial is gone. An original that cannot be deleted is
// reported, and the result still stands.
TEST_F(Faces4TrialTest, AFailedTakeOverLeavesTheShellAsItWas)
{
    {
        NewTwoSquares();
        const Snapshot zBefore = Take();
        {
            QrvErrorLogScope zLog;
            TrialOnFace zTrial(adTol, m_vFace[0], LeftCorners(), Step::DIAGONAL_BAD_NEW_MEMBER);
            EXPECT_EQ(99, zTrial.DoAllProcess());
            EXPECT_FALSE(zTrial.HasResult());
            EXPECT_TRUE(zLog.Raised("ax_addtfc"));
            std::vector<AX_ELEMENT*> vNew;
            zTrial.CollectNewFace(vNew);
            EXPECT_EQ(3u, vNew.size()) << "two pieces and the vertex";
            for (AX_ELEMENT* pz : Faces())
                EXPECT_EQ(pz == m_vFace[0] || pz == m_vFace[1] ? m_pzShell : nullptr, ShellOf(pz));
        }
        EXPECT_TRUE(zBefore == Take());
        EXPECT_EQ(m_pzShell, ShellOf(m_vFace[0]));
    }
    {
        NewTwoSquares();
        QrvErrorLogScope zLog;
        {
            TrialOnFace zTrial(adTol, m_vFace[0], LeftCorners(), Step::DIAGONAL_BAD_ORG_MEMBER);
            QrvPrintedErrors zPrinted;
            EXPECT_EQ(0, zTrial.DoAllProcess());
            EXPECT_TRUE(zTrial.HasResult());
            EXPECT_TRUE(zPrinted.Has("KtpFaces4Trial::UpdateResult")) << zPrinted.All();
            EXPECT_TRUE(zPrinted.Has("ax_dlfcal")) << zPrinted.All();
        }
        std::vector<AX_ELEMENT*> vFace = Faces();
        ASSERT_EQ(3u, vFace.size());
        for (AX_ELEMENT* pz : vFace)
            EXPECT_EQ(m_pzShell, ShellOf(pz));
        EXPECT_EQ((std::map<size_t, int>{{1, 6}, {2, 2}}), EdgesByUses());
    }
}

// The top face of a closed box divided in the trial: the pieces close the
// shell again.
TEST_F(Faces4TrialTest, DividingAFaceOfAClosedBoxKeepsTheShellClosed)
{
    for (Step e : {Step::DIAGONAL, Step::SPOKES}) {
        m_pzBody = NewCubeBody(10.0);
        const axtest::BrepHandles z = m_zCube;
        AX_ELEMENT* pzTop = z.vFace.at(1);
        const std::vector<Corner> vCorner = {
            {z.vVertex[4], {0, 0, 10}}, {z.vVertex[5], {10, 0, 10}}, {z.vVertex[6], {10, 10, 10}}};
        {
            TrialOnFace zTrial(adTol, pzTop, vCorner, e);
            ASSERT_EQ(0, zTrial.DoAllProcess());
            ASSERT_TRUE(zTrial.HasResult());
        }
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
        const std::vector<AX_ELEMENT*> vFace = Faces();
        EXPECT_EQ(e == Step::SPOKES ? 8u : 7u, vFace.size());
        for (AX_ELEMENT* pz : vFace)
            EXPECT_EQ(z.vShell[0], ShellOf(pz));
        int iStatus = -9;
        ASSERT_EQ(0, ax_CheckShellStatus(z.vShell[0], 1, 1, &iStatus));
        EXPECT_EQ(1, iStatus);
    }
}

TEST_F(Faces4TrialTest, AnEmptyFaceSetIsRefused)
{
    NewTwoSquares();
    const Snapshot zBefore = Take();
    // Not the default: a trial that saved nothing must not write anything back.
    ax_SetFlagtoMergeShellInStitchEdges(ax_GetModel(), 1);
    struct NoStep : KtpFaces4Trial {
        bool ModifyGeometry() override { return true; }
    };
    {
        QrvErrorLogScope zLog;
        NoStep zTrial;
        EXPECT_THROW(zTrial.SetTargetFaces(0, m_vFace.data()), KxuException);
        EXPECT_TRUE(zLog.Has("KxuRuntimeError", "nFace > 0"));
        EXPECT_TRUE(zLog.HasName("KtpFaces4Trial::SetTargetFaces"));
        EXPECT_EQ(0, zTrial.DoAllProcess());
        EXPECT_TRUE(zTrial.HasResult());
    }
    EXPECT_EQ(1, ax_GetFlagToMergeShellInStitchEdges(ax_GetModel()));
    EXPECT_TRUE(zBefore == Take());
}

} // namespace
