/*
 * Checks which shells and volumes are reported above an edge or a face, on a holed plate, a face
 * pair, cylinders and faces outside a shell. Each query is wrapped as a Lister so that List can
 * run it in three ways: with an array, for the count alone, and without a count. The expected
 * vectors are compared in order, which tests the order of discovery as well as the content.
 */
#include "vuq_element/factory/ax_GetEdgeAllVolume.h"

#include "vuq_element/factory/ax_CollectShell.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Lister = std::function<int(int*, AX_ELEMENT***)>;

// The listing's result; also checks that the count alone agrees.
std::vector<AX_ELEMENT*> List(const Lister& fn)
{
    // Starts at -1, so a count the function failed to write does not pass for an empty result.
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, fn(&n, &ap));
    std::vector<AX_ELEMENT*> v;
    // An empty result has to come with a null array, not with an empty block.
    if (n > 0 && ap != nullptr)
        v.assign(ap, ap + n);
    else
        EXPECT_EQ(nullptr, ap);
    void* pv = ap;
    ax_free(&pv);
    // Repeats the query without an array output: the count must not depend on whether the array is
    // asked for.
    int nAlone = -1;
    EXPECT_EQ(0, fn(&nAlone, nullptr));
    EXPECT_EQ(static_cast<int>(v.size()), nAlone);
    // Run for each listing, so the null-count refusal is tested for every query that passes
    // through here.
    EXPECT_EQ(1, fn(nullptr, nullptr));
    return v;
}

Lister Shells(AX_ELEMENT* pEdge)
{
    // Captures the handle by value, because the lambda outlives this function's parameter.
    return [=](int* pn, AX_ELEMENT*** ppz) { return ax_GetEdgeAllShell(pEdge, pn, ppz); };
}
Lister Volumes(AX_ELEMENT* pEdge)
{
    return [=](int* pn, AX_ELEMENT*** ppz) { return ax_GetEdgeAllVolume(pEdge, pn, ppz); };
}
Lister FaceVolumes(AX_ELEMENT* pFace)
{
    return [=](int* pn, AX_ELEMENT*** ppz) { return ax_GetFaceAllVolume(pFace, pn, ppz); };
}

class EdgeOwnersTest : public shapetest::ElementShapesFixture {};

TEST_F(EdgeOwnersTest, FreeEdgeOfTheHoledPlate)
{
    BuildPlateWithHole();
    AX_ELEMENT* pEdge = m_zShape.vEdge.at(0);
    EXPECT_EQ(m_zShape.vShell, List(Shells(pEdge)));
    EXPECT_EQ(m_zShape.vVolume, List(Volumes(pEdge)));
}

TEST_F(EdgeOwnersTest, SharedEdgeGivesItsShellOnce)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    // The two faces reach the same shell by separate uv-curves, so a second entry would mean that
    // repeats are not dropped.
    EXPECT_EQ(m_zShape.vShell, List(Shells(m_pShared)));
    EXPECT_EQ(m_zShape.vVolume, List(Volumes(m_pShared)));
}

// The seam is used twice by the side face, the circles by the side and a
// disc: still one shell. A second volume's shell reversing the side face
// adds its shell and volume, in the order met.
TEST_F(EdgeOwnersTest, SeamOfTheCylinderAndAFaceInTwoVolumes)
{
    BuildSeamCylinder();
    EXPECT_EQ(m_zShape.vShell, List(Shells(m_pShared)));
    EXPECT_EQ(m_zShape.vShell, List(Shells(m_zShape.vEdge.at(1))));

    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pVolume = b.AddVolume();
    vuq::KelBrepFactory f;
    AX_ELEMENT* pShell = f.CreateShell(pVolume, nullptr);
    // Only the side face gets a use in the second shell; the discs stay in the first.
    ASSERT_EQ(0, ax_addtfc(m_pSide, pShell, -1, nullptr));
    // The original shell is expected first, since the side's first use was made when the cylinder
    // was built.
    const std::vector<AX_ELEMENT*> vShells = {m_zShape.vShell.at(0), pShell};
    EXPECT_EQ(vShells, List(Shells(m_pShared)));
    const std::vector<AX_ELEMENT*> vVolumes = {axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VOLUME).at(0), pVolume};
    EXPECT_EQ(vVolumes, List(Volumes(m_pShared)));
    EXPECT_EQ(vVolumes, List(FaceVolumes(m_pSide)));
    // The top disc shares a circle with the side, but the face query looks only at the face's own
    // uses, so the second volume does not appear.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{vVolumes[0]}, List(FaceVolumes(m_pTop)));

    // Two volumes, their first shells in volume order.
    EXPECT_EQ(vShells, List([&](int* pn, AX_ELEMENT*** ppz) { return ax_CollectFirstShellInBody(m_pzBody, pn, ppz); }));
}

TEST_F(EdgeOwnersTest, FactoryCylinderSeamAndCircles)
{
    BuildFactoryCylinder();
    // Seam and circles are treated alike: whichever edge is asked, the one shell and its volume
    // come back once.
    for (AX_ELEMENT* pEdge : m_zShape.vEdge) {
        EXPECT_EQ(m_zShape.vShell, List(Shells(pEdge)));
        EXPECT_EQ(m_zShape.vVolume, List(Volumes(pEdge)));
    }
}

TEST_F(EdgeOwnersTest, FacesInNoShellGiveNothing)
{
    m_pzBody = NewBody();
    vuq::KelBrepFactory f;
    const double tol[3] = {1e-4, 1e-12, 1e-3};
    geotest::CurvePtr c = geotest::Line({0, 0, 0}, {1, 0, 0});
    AX_ELEMENT* pEdge = f.CreateEdgeAndVertex(tol, c.get(), nullptr, nullptr, nullptr);
    const int iDir = 1;
    geotest::SurfacePtr s = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // The face is built on the edge but put in no shell. The walk gets from the edge to the face
    // and finds no owner, which counts as success with an empty result.
    AX_ELEMENT* pFace = f.CreateTrimmedFaceWithPrototype(s.get(), 1, &pEdge, &iDir, nullptr, nullptr, nullptr);
    EXPECT_TRUE(List(Shells(pEdge)).empty());
    EXPECT_TRUE(List(Volumes(pEdge)).empty());
    EXPECT_TRUE(List(FaceVolumes(pFace)).empty());
    // A shell without volume counts as a shell, not as a volume.
    AX_ELEMENT* pLoose = nullptr;
    // A shell made with a null volume separates the two modes: the edge now has one shell and
    // still no volume.
    ASSERT_EQ(0, ax_addshl2(nullptr, 1, 1, &pLoose));
    ASSERT_EQ(0, ax_addtfc(pFace, pLoose, 1, nullptr));
    EXPECT_EQ(1u, List(Shells(pEdge)).size());
    EXPECT_TRUE(List(Volumes(pEdge)).empty());
    // The body has no volume, so listing first shells by volume finds nothing, even though the
    // loose shell exists.
    EXPECT_TRUE(List([&](int* pn, AX_ELEMENT*** ppz) { return ax_CollectFirstShellInBody(m_pzBody, pn, ppz); })
                    .empty());
}

} // namespace
