/*
 * Checks the patch tree and the graph edges on shapes whose intersection is known beforehand,
 * mostly a plane and a cylinder that meet in the unit circle. Some tests read the cuts directly
 * from the tree's nodes, others follow the edges on into sequences and test that they cover the
 * circle. The rest watch side effects: boxes on the reference surface, the record stack, untouched
 * outputs after a failure and the messages of the repair passes. The message test changes settings
 * of the whole process and has to put them back.
 */
#include "vuq_intersect/surface_surface/int_Ssi2SubdivideNbf.h"

#include "vuq_intersect/surface_surface/Ssi2PatchTestSupport.h"
#include "vuq_intersect/surface_surface/Ssi2RefSurfaceTestSupport.h"

#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/it/nfSetMMB.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using ssi2test::PatchPtr;
using vuq::KitSsi2EdgeList;
using vuq::KitSsi2SurfacePatch;
using vuq::KitSsi2UvPointList;

class Ssi2SubdivideNbf : public ssi2test::Ssi2Fixture {
protected:
    // Passes the known points as the first list, leaves the second empty and gives no trimmed
    // reference. The returned pointer owns the tree.
    PatchPtr Subdivide(NF_SURFACE* pzDiv, NF_SURFACE* pzRef, const KitSsi2UvPointList& vzUv = {})
    {
        KitSsi2SurfacePatch* pzRoot = nullptr;
        EXPECT_EQ(0, int_Ssi2SubdivideNbf(Option(), pzDiv, pzRef, nullptr, vzUv, {}, &pzRoot));
        EXPECT_NE(nullptr, pzRoot);
        return PatchPtr(pzRoot);
    }

    // Every edge end lies on both surfaces and on the circle x^2 + y^2 = 1,
    // z = 0, and the edges, each taken as the shorter arc between its
    // ends, cover the circle.
    void ExpectAlongUnitCircle(const KitSsi2EdgeList& vpzEdge, const NF_SURFACE* pzDiv, const NF_SURFACE* pzRef)
    {
        ASSERT_FALSE(vpzEdge.empty());
        std::vector<std::array<double, 2>> vadArc;
        for (const vuq::KitSsi2EdgePtr& pzEdge : vpzEdge) {
            double adAngle[2];
            for (int i = 0; i < 2; ++i) {
                const vuq::KitSsi2VertexPtr pzVtx = pzEdge->GetVertex(i);
                ASSERT_FALSE(pzVtx.IsNull());
                // The same vertex is evaluated on each surface separately. Only if the two places
                // agree within the tolerance is it a point of the intersection.
                const std::array<double, 3> adOnDiv = vuq::CalcVertexCoordOnDivNbf(pzVtx, pzDiv, nullptr);
                const std::array<double, 3> adOnRef = vuq::CalcVertexCoordOnRefNbf(pzVtx, pzRef);
                EXPECT_NEAR(0.0, std::hypot(adOnDiv[0] - adOnRef[0], adOnDiv[1] - adOnRef[1], adOnDiv[2] - adOnRef[2]),
                            m_dTol);
                EXPECT_NEAR(1.0, std::hypot(adOnDiv[0], adOnDiv[1]), m_dTol);
                EXPECT_NEAR(0.0, adOnDiv[2], m_dTol);
                adAngle[i] = std::atan2(adOnDiv[1], adOnDiv[0]);
            }
            // remainder brings the difference into [-pi, pi], which picks the shorter arc. From
            // 170 to -170 degrees the difference of -340 becomes a sweep of 20.
            double dSweep = std::remainder(adAngle[1] - adAngle[0], 2.0 * M_PI);
            // A negative sweep is turned round to start at the other end, so that each stored arc
            // runs counterclockwise. From -170 to 170 degrees it becomes a start at 170 with a
            // sweep of 20.
            if (dSweep < 0.0) {
                adAngle[0] = adAngle[1];
                dSweep = -dSweep;
            }
            vadArc.push_back({adAngle[0], dSweep});
        }
        // Samples the circle in steps of one degree, so a gap between arcs wider than that is
        // noticed.
        for (int k = 0; k < 360; ++k) {
            const double t = k * M_PI / 180.0;
            const bool bCovered = std::any_of(vadArc.begin(), vadArc.end(), [t](const std::array<double, 2>& ad) {
                // Measures how far t lies past the start of the arc, going counterclockwise. For a
                // start at 170 and a sweep of 20, t = 185 gives 15 and is covered, while t = 160
                // gives -10, which becomes 350 and is not. The small slack keeps a t that rounds
                // to just before the start from counting as a full turn.
                const double d = std::remainder(t - ad[0], 2.0 * M_PI);
                return (d >= -1e-9 ? d : d + 2.0 * M_PI) <= ad[1] + 1e-9;
            });
            EXPECT_TRUE(bCovered) << "angle " << k;
        }
    }
};

TEST_F(Ssi2SubdivideNbf, PlaneAgainstCylinderGivesAGraphAlongTheCircle)
{
    geotest::SurfacePtr pzPlane = ssi2test::PlaneZ(0.0);
    geotest::SurfacePtr pzCylinder = ssi2test::CylinderZ(1.0);
    // The list starts with a null edge, which must be gone afterwards: the call replaces the
    // content and doesn't append to it.
    KitSsi2EdgeList vpzEdge = {vuq::KitSsi2EdgePtr()};
    ASSERT_EQ(0, int_Ssi2SubdivideNbfAndGetGraphEdges(Option(), pzPlane.get(), pzCylinder.get(), {}, {}, &vpzEdge));
    ExpectAlongUnitCircle(vpzEdge, pzPlane.get(), pzCylinder.get());
}

TEST_F(Ssi2SubdivideNbf, CylinderAgainstPlaneIsCutInItsClosedDirectionFirst)
{
    geotest::SurfacePtr pzCylinder = ssi2test::CylinderZ(1.0);
    geotest::SurfacePtr pzPlane = ssi2test::PlaneZ(0.0);
    PatchPtr pzRoot = Subdivide(pzCylinder.get(), pzPlane.get());
    ASSERT_TRUE(pzRoot);
    const std::array<double, 2> a = vuq::KitSsi2Util::GetNbfCornerUv(pzCylinder.get(), 0);
    const std::array<double, 2> b = vuq::KitSsi2Util::GetNbfCornerUv(pzCylinder.get(), 3);
    // Asserted and not merely expected, since the child read below is there only if the root was
    // split.
    ASSERT_EQ(0, pzRoot->m_eFixedDirToSplit);
    EXPECT_DOUBLE_EQ(0.7 * a[0] + 0.3 * b[0], pzRoot->m_dParamToSplit);
    // The second closed cut, at 70 % of the range, lies above the first one at 30 %, so it is
    // found in child 1.
    KitSsi2SurfacePatch* pzUpper = pzRoot->m_apChild[1];
    ASSERT_EQ(0, pzUpper->m_eFixedDirToSplit);
    EXPECT_DOUBLE_EQ(0.3 * a[0] + 0.7 * b[0], pzUpper->m_dParamToSplit);

    vuq::KitSsi2Graph zGraph;
    pzRoot->MakeIntersectionGraph(&zGraph);
    ExpectAlongUnitCircle(zGraph.m_vpzEdge, pzCylinder.get(), pzPlane.get());
}

TEST_F(Ssi2SubdivideNbf, TheGraphsOfPlaneAndCylinderChainIntoSequencesAroundTheCircle)
{
    // The cylinder's circle meets its seam, where the boundary
    // intersection gives the two known points (u 0 and 1, v 0.5); the
    // plane's circle is closed inside it.
    struct Pair {
        const char* acName;
        geotest::SurfacePtr pzDiv;
        geotest::SurfacePtr pzRef;
        // Used twice for each pair: as the points where the subdivision cuts, and as the known
        // points when the edges are chained.
        KitSsi2UvPointList vzKnown;
    };
    Pair azPair[] = {{"plane divided", ssi2test::PlaneZ(0.0), ssi2test::CylinderZ(1.0), {}},
                     {"cylinder divided", ssi2test::CylinderZ(1.0), ssi2test::PlaneZ(0.0), {{0.0, 0.5}, {1.0, 0.5}}}};
    for (Pair& zPair : azPair) {
        SCOPED_TRACE(zPair.acName);
        KitSsi2EdgeList vpzEdge;
        ASSERT_EQ(0, int_Ssi2SubdivideNbfAndGetGraphEdges(Option(), zPair.pzDiv.get(), zPair.pzRef.get(),
                                                          zPair.vzKnown, {}, &vpzEdge));
        vuq::KitSsi2EdgeSequences vvpzSequence;
        ASSERT_EQ(0, int_Ssi2CalculateEdgeSequences(Option(), &vpzEdge, zPair.pzDiv.get(), zPair.pzRef.get(),
                                                    zPair.vzKnown, nullptr, &vvpzSequence));
        // One sequence is expected in both cases. On the divided cylinder it runs from one side of
        // the seam to the other, on the plane it closes on itself.
        ASSERT_EQ(1u, vvpzSequence.size());
        ExpectAlongUnitCircle(vvpzSequence[0], zPair.pzDiv.get(), zPair.pzRef.get());
    }
}

TEST_F(Ssi2SubdivideNbf, ClosedInBothDirectionsCutsUThenVAndKnownPointsAfterwards)
{
    // The unit square marked closed both ways, far below its reference:
    // only the closed-direction and known-point splits cut it.
    geotest::SurfacePtr pzSquare = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // The flags alone make the square count as closed; its opposite sides don't really meet.
    pzSquare->uclsflg = pzSquare->vclsflg = 1;
    geotest::SurfacePtr pzFar = ssi2test::PlaneZ(10.0);
    PatchPtr pzRoot = Subdivide(pzSquare.get(), pzFar.get(), {{0.1, 0.9}});
    ASSERT_TRUE(pzRoot);
    ASSERT_EQ(0, pzRoot->m_eFixedDirToSplit);
    EXPECT_DOUBLE_EQ(0.3, pzRoot->m_dParamToSplit);
    ASSERT_EQ(0, pzRoot->m_apChild[1]->m_eFixedDirToSplit);
    EXPECT_DOUBLE_EQ(0.7, pzRoot->m_apChild[1]->m_dParamToSplit);
    // u in [0, 0.3]: v at 0.3, its upper part at 0.7, and only then the
    // known point's cut of the corner piece [0, 0.3] x [0.7, 1].
    KitSsi2SurfacePatch* pzLeft = pzRoot->m_apChild[0];
    ASSERT_EQ(1, pzLeft->m_eFixedDirToSplit);
    EXPECT_DOUBLE_EQ(0.3, pzLeft->m_dParamToSplit);
    KitSsi2SurfacePatch* pzLeftUp = pzLeft->m_apChild[1];
    ASSERT_EQ(1, pzLeftUp->m_eFixedDirToSplit);
    EXPECT_DOUBLE_EQ(0.7, pzLeftUp->m_dParamToSplit);
    KitSsi2SurfacePatch* pzCorner = pzLeftUp->m_apChild[1];
    ASSERT_EQ(0, pzCorner->m_eFixedDirToSplit);
    EXPECT_DOUBLE_EQ(0.1, pzCorner->m_dParamToSplit);
    // The cut at v = 0.9 belongs to the part below u = 0.1 and so is looked for in child 0 of the
    // corner piece.
    ASSERT_EQ(1, pzCorner->m_apChild[0]->m_eFixedDirToSplit);
    EXPECT_DOUBLE_EQ(0.9, pzCorner->m_apChild[0]->m_dParamToSplit);
    // The piece [0, 0.3] x [0, 0.3] doesn't contain the known point and must stay whole, which
    // shows that the cuts at the point are local.
    EXPECT_FALSE(pzRoot->m_apChild[0]->m_apChild[0]->IsSplitted());
}

TEST_F(Ssi2SubdivideNbf, BoxesAlreadyOnTheReferenceAreKeptAndTheStackLeftEmpty)
{
    geotest::SurfacePtr pzPlane = ssi2test::PlaneZ(0.0);
    geotest::SurfacePtr pzCylinder = ssi2test::CylinderZ(1.0);
    const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
    // Boxes attached beforehand bring the call into the case where nfSetMMB finds some already
    // there.
    ASSERT_EQ(0, nfSetMMB(&zTol, pzCylinder.get()));
    // Emptied here, so that an entry counted at the end can only come from the call under test.
    erClear();
    KitSsi2EdgeList vpzEdge;
    ASSERT_EQ(0, int_Ssi2SubdivideNbfAndGetGraphEdges(Option(), pzPlane.get(), pzCylinder.get(), {}, {}, &vpzEdge));
    EXPECT_FALSE(vpzEdge.empty());
    EXPECT_NE(nullptr, pzCylinder->mmbox);
    int32_t nEntry = -1;
    erGetNum(&nEntry);
    EXPECT_EQ(0, nEntry);
}

TEST_F(Ssi2SubdivideNbf, AHalfFilledBoxTableIsNotLeftOnTheReference)
{
    // A zero weight stops the box table part way; what is left of it would
    // answer for the whole surface later.
    geotest::SurfacePtr pzPlane = ssi2test::PlaneZ(0.0);
    geotest::SurfacePtr pzRef = ssi2test::PlaneZ(1.0);
    // Clears entries 12 to 15 of the control point array, a weight among them.
    for (int i = 0; i < 4; ++i)
        pzRef->cpnt[4 * 3 + i] = 0.0;
    pzRef->uratflg = 1;
    const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
    // The box table is tried on a copy first, to learn how nfSetMMB answers while pzRef itself
    // still has no boxes. Only the answer 10 stands for the half-filled table this test is about;
    // with another one it is skipped.
    NF_SURFACE* pzProbe = nullptr;
    ASSERT_EQ(0, nfCpyNbf(pzRef.get(), &pzProbe));
    const int iRc = nfSetMMB(&zTol, pzProbe);
    nfFreNbf(&pzProbe);
    erClear();
    if (iRc != 10)
        GTEST_SKIP() << "nfSetMMB answers " << iRc;
    KitSsi2SurfacePatch* pzRoot = nullptr;
    const int iResult = int_Ssi2SubdivideNbf(Option(), pzPlane.get(), pzRef.get(), nullptr, {}, {}, &pzRoot);
    PatchPtr zRoot(pzRoot);
    // Whether the subdivision copes with the zero weight is left open. What counts is the next
    // check, that no box table remains.
    EXPECT_TRUE(iResult == 0 || iResult == 99);
    EXPECT_EQ(nullptr, pzRef->mmbox);
    erClear();
}

TEST_F(Ssi2SubdivideNbf, FailuresAnswer99AndLeaveTheOutputsAlone)
{
    geotest::SurfacePtr pzPlane = ssi2test::PlaneZ(0.0);
    // The pointer is set to its own address, a value that is only compared and never followed, to
    // show that the failed call didn't write it.
    KitSsi2SurfacePatch* pzRoot = reinterpret_cast<KitSsi2SurfacePatch*>(&pzRoot);
    KitSsi2SurfacePatch* const pzMark = pzRoot;
    EXPECT_EQ(99, int_Ssi2SubdivideNbf(Option(), nullptr, pzPlane.get(), nullptr, {}, {}, &pzRoot));
    EXPECT_EQ(pzMark, pzRoot);
    EXPECT_EQ(99, int_Ssi2SubdivideNbf(Option(), pzPlane.get(), pzPlane.get(), nullptr, {}, {}, nullptr));
    KitSsi2EdgeList vpzEdge = {vuq::KitSsi2EdgePtr()};
    EXPECT_EQ(99, int_Ssi2SubdivideNbfAndGetGraphEdges(Option(), pzPlane.get(), nullptr, {}, {}, &vpzEdge));
    EXPECT_EQ(1u, vpzEdge.size());
    EXPECT_EQ(99, int_Ssi2SubdivideNbfAndGetGraphEdges(Option(), pzPlane.get(), pzPlane.get(), {}, {}, nullptr));
    erClear();
}


// The message callback is a plain function with no argument for a context, so the list it fills
// has to be reached through a global. Null means that nothing is kept.
std::vector<std::string>* g_pvstrPassMessage = nullptr;

int KeepPassMessage(int iKind, int iLevel, const char* acText)
{
    // Other messages of the process are let through unrecorded. Those kept become one string of
    // kind, level and text, such as "1 4 " followed by the text.
    if (g_pvstrPassMessage != nullptr && std::string(acText).find("(int_Ssi2SubdivideNbf)") != std::string::npos)
        g_pvstrPassMessage->push_back(std::to_string(iKind) + " " + std::to_string(iLevel) + " " + acText);
    return 0;
}

TEST_F(Ssi2SubdivideNbf, RepairPassesThatChangeTheTreeAreShownFromDebugLevelFour)
{
    // The bump against the plane needs repair passes; the last one changes
    // nothing and is not shown.
    geotest::SurfacePtr pzBump = ssi2test::Bump();
    geotest::SurfacePtr pzPlane = ssi2test::PlaneZ(0.0);
    std::vector<std::string> vstrMessage;
    // Level and callback are the process's: put back on every way out.
    struct Restore {
        // Members are initialised in this order: the old level is read, then the new callback goes
        // in while the old one is remembered. vstrMessage is declared earlier and so outlives this
        // object, which takes the global pointer to it away first.
        int iLevel = ax_GetDebugLevel();
        AX_MESSAGE_CALLBACK pfOld = ax_SetMessageCallback(KeepPassMessage);
        ~Restore()
        {
            ax_SetMessageCallback(pfOld);
            ax_SetDebugLevelOnly(iLevel);
            g_pvstrPassMessage = nullptr;
        }
    } zRestore;
    g_pvstrPassMessage = &vstrMessage;
    for (const int iLevel : {3, 4}) {
        SCOPED_TRACE(iLevel);
        vstrMessage.clear();
        ax_SetDebugLevelOnly(iLevel);
        PatchPtr pzRoot = Subdivide(pzBump.get(), pzPlane.get());
        if (iLevel < 4) {
            EXPECT_TRUE(vstrMessage.empty());
            continue;
        }
        ASSERT_FALSE(vstrMessage.empty());
        // Eight is the limit of repair passes in the subdivision, with at most one message for
        // each.
        EXPECT_LE(vstrMessage.size(), 8u);
        for (size_t i = 0; i < vstrMessage.size(); ++i) {
            // Message i must carry the number i, so the shown passes count up from 0 without a
            // gap.
            const std::string strHead = "1 4 (int_Ssi2SubdivideNbf)[try" + std::to_string(i) + "]iNumModified=";
            ASSERT_EQ(strHead, vstrMessage[i].substr(0, strHead.size()));
            EXPECT_GT(std::stol(vstrMessage[i].substr(strHead.size())), 0);
        }
    }
}

} // namespace
