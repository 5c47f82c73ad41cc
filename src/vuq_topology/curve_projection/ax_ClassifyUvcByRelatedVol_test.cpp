/*
 * Checks the grouping of UV curves round an edge and of vertex-edge uses round a vertex, by shell
 * and by volume. The fixture builds a cube with a square fin on one of its edges and notes for
 * each face the owner it was given. The parameterized test then works out the expected groups from
 * these notes and the list order, and compares them with what the classifier hands out. The order
 * in which fin and cube are built matters, because it sets the order of the uses and so the order
 * of the groups.
 */
#include "vuq_topology/curve_projection/ax_ClassifyUvcByRelatedVol.h"
#include "vuq_topology/curve_projection/ax_ClassifyVtxEdgByRelatedVol.h"

#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using geotest::Point3;

// A unit cube in shell A and a fin: a square hanging from the cube's edge
// (0,0,0)-(1,0,0) at 45 degrees below it, so that this edge has three uses.
enum class Scene {
    FIN_IN_SHELL_B,    // A and B in one volume V1
    FIN_IN_VOLUME_2,   // A in V1, B in V2
    FIN_FIRST,         // as FIN_IN_VOLUME_2, the fin built before the cube
    LOOSE_FIN,         // the fin in no shell
};
enum class Query { FIN_EDGE, CUBE_EDGE, FIN_SIDE_EDGE, CORNER };
enum class By { SHELL, VOLUME };

// A group the test expects: the owner's name as the fixture notes it and the number of uses. The
// place in the case's vector is the place the group must have in the output.
struct Group {
    std::string strOwner;
    int nUse;
};

struct ClassifyCase {
    const char* acName;
    Scene eScene;
    Query eQuery;
    By eBy;
    std::vector<Group> vzGroup;
};

class ClassifyUsesFixture : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzBody = NewBody();
    }

    void Build(Scene e)
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pV1 = b.AddVolume();
        // In the one-volume scene both names stand for the same volume, so shells A and B differ
        // while grouping by volume gives a single group.
        AX_ELEMENT* pV2 = e == Scene::FIN_IN_SHELL_B ? pV1 : b.AddVolume();
        AX_ELEMENT* pA = m_zFaces.AddShell(pV1);
        // A null shell leaves the fin's face without any face use. It then gets no entry in
        // m_mOwner either, which is how OwnerOfFace comes to answer "-".
        AX_ELEMENT* pB = e == Scene::LOOSE_FIN ? nullptr : m_zFaces.AddShell(pV2);
        const std::string strV2 = e == Scene::FIN_IN_SHELL_B ? "V1" : "V2";
        auto fin = [&] {
            AX_ELEMENT* pFin = m_zFaces.AddRect(pB, {{0, 0, 0}, {1, 0, 0}, {0, -1, -1}});
            if (pB != nullptr)
                m_mOwner[pFin] = {"B", strV2};
            return pFin;
        };
        auto cube = [&] {
            for (AX_ELEMENT* pFace : m_zFaces.AddBoxFaces(pA, {0, 0, 0}, {1, 1, 1}))
                m_mOwner[pFace] = {"A", "V1"};
        };
        if (e == Scene::FIN_FIRST) {
            fin();
            cube();
        } else {
            cube();
            fin();
        }
        // An edge of no face at the corner.
        m_zFaces.Edge(Vertex({0, 0, 0}), Vertex({5, 5, 5}));
    }

    AX_ELEMENT* Vertex(const Point3& p) { return m_zFaces.Vertex(p); }
    AX_ELEMENT* Edge(const Point3& a, const Point3& b) { return m_zFaces.Edge(Vertex(a), Vertex(b)).first; }

    // Looks up the element by its coordinates in the scene built before; Build must have run, so
    // that the edge or vertex found is the one the faces use.
    AX_ELEMENT* Parent(Query e)
    {
        switch (e) {
        case Query::FIN_EDGE:
            return Edge({0, 0, 0}, {1, 0, 0});
        case Query::CUBE_EDGE:
            return Edge({0, 0, 0}, {0, 1, 0});
        case Query::FIN_SIDE_EDGE:
            return Edge({0, 0, 0}, {0, -1, -1});
        case Query::CORNER:
            return Vertex({0, 0, 0});
        }
        return nullptr;
    }

    // The owner the scene gave the face, "-" for none.
    std::string OwnerOfFace(AX_ELEMENT* pFace, By eBy) const
    {
        auto it = m_mOwner.find(pFace);
        if (it == m_mOwner.end())
            return "-";
        return eBy == By::SHELL ? it->second.first : it->second.second;
    }
    static AX_ELEMENT* FaceOfUvc(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* pFace = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pUvc, &pFace));
        return pFace;
    }
    // A vertex-edge use belongs where its edge's first UV curve does.
    static AX_ELEMENT* FaceOfVxe(AX_ELEMENT* pVxe)
    {
        AX_ELEMENT* pEdge = nullptr;
        EXPECT_EQ(0, ax_GetVxeEdge(pVxe, &pEdge));
        // An edge of no face has an empty list and gives null here, which OwnerOfFace turns into
        // "-", so the test expects such a use in no group.
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC);
        return v.empty() ? nullptr : FaceOfUvc(v.front());
    }

    pftest::PlanarFaceBuilder m_zFaces;
    // Face to the names of its shell and its volume, in this order; faces in no shell have no
    // entry.
    std::map<AX_ELEMENT*, std::pair<std::string, std::string>> m_mOwner;
};

class ClassifyUsesTest : public ClassifyUsesFixture, public ::testing::WithParamInterface<ClassifyCase> {};

// The expected members are picked from the parent's own list by owner name, so the comparison
// covers the size, the members and their order within each group.
TEST_P(ClassifyUsesTest, GroupsUsesByTheirShellOrVolume)
{
    const ClassifyCase& c = GetParam();
    Build(c.eScene);
    const bool bVertex = c.eQuery == Query::CORNER;
    // The four functions share one signature, so a single test body serves both kinds of parent
    // and both kinds of owner.
    auto classify = bVertex ? (c.eBy == By::SHELL ? ax_ClassifyVtxEdgByRelatedShl : ax_ClassifyVtxEdgByRelatedVol)
                            : (c.eBy == By::SHELL ? ax_ClassifyUvcByRelatedShl : ax_ClassifyUvcByRelatedVol);
    AX_ELEMENT* pParent = Parent(c.eQuery);
    int nGroup = -1;
    int* anSize = nullptr;
    AX_ELEMENT*** appzGroup = nullptr;
    ASSERT_EQ(0, classify(pParent, &nGroup, &anSize, &appzGroup));
    ASSERT_EQ(static_cast<int>(c.vzGroup.size()), nGroup);
    if (nGroup == 0) {
        EXPECT_EQ(nullptr, anSize);
        EXPECT_EQ(nullptr, appzGroup);
    }
    // The uses in list order, as each group must keep them.
    const std::vector<AX_ELEMENT*> vUse = axtest::BrepListOf(pParent, bVertex ? AX_LIST_VERTEX_VXE : AX_LIST_EDGE_UVC);
    for (int i = 0; i < nGroup; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.vzGroup[i].nUse, anSize[i]);
        std::vector<AX_ELEMENT*> vExpected;
        for (AX_ELEMENT* pUse : vUse)
            if (OwnerOfFace(bVertex ? FaceOfVxe(pUse) : FaceOfUvc(pUse), c.eBy) == c.vzGroup[i].strOwner)
                vExpected.push_back(pUse);
        EXPECT_EQ(vExpected, std::vector<AX_ELEMENT*>(appzGroup[i], appzGroup[i] + anSize[i]));
    }
    void* pv = nullptr;
    // The groups go first, since their addresses are only held in the outer array. ax_free takes
    // the address of a void pointer, hence the detour through pv.
    for (int i = 0; i < nGroup; ++i) {
        pv = appzGroup[i];
        ax_free(&pv);
    }
    pv = appzGroup;
    ax_free(&pv);
    pv = anSize;
    ax_free(&pv);

    // The count alone comes the same way.
    int nAgain = -1;
    ASSERT_EQ(0, classify(pParent, &nAgain, nullptr, nullptr));
    EXPECT_EQ(nGroup, nAgain);
}

// At the fin's edge the cube has two uses and the fin one: by shell that is A 2 and B 1, by volume
// V1 3 when both shells lie in V1. At the corner with the fin built first, the shared edge counts
// for B, which gives B 2 (shared edge and fin side) and A 2 (the two other cube edges).
const ClassifyCase kClassifyCases[] = {
    {"TwoFacesOfOneShell", Scene::FIN_IN_SHELL_B, Query::CUBE_EDGE, By::SHELL, {{"A", 2}}},
    {"FinEdgeByShell", Scene::FIN_IN_SHELL_B, Query::FIN_EDGE, By::SHELL, {{"A", 2}, {"B", 1}}},
    {"FinEdgeShellsOfOneVolume", Scene::FIN_IN_SHELL_B, Query::FIN_EDGE, By::VOLUME, {{"V1", 3}}},
    {"FinEdgeTwoVolumes", Scene::FIN_IN_VOLUME_2, Query::FIN_EDGE, By::VOLUME, {{"V1", 2}, {"V2", 1}}},
    {"FinFirstComesFirst", Scene::FIN_FIRST, Query::FIN_EDGE, By::SHELL, {{"B", 1}, {"A", 2}}},
    {"LooseFinInNoGroup", Scene::LOOSE_FIN, Query::FIN_EDGE, By::SHELL, {{"A", 2}}},
    {"EdgeOfLooseFacesOnly", Scene::LOOSE_FIN, Query::FIN_SIDE_EDGE, By::VOLUME, {}},
    // The corner: three cube edges, the fin's side edge and an edge of no
    // face (in no group); the shared edge goes with the face built first.
    {"CornerByShell", Scene::FIN_IN_SHELL_B, Query::CORNER, By::SHELL, {{"A", 3}, {"B", 1}}},
    {"CornerByVolume", Scene::FIN_IN_SHELL_B, Query::CORNER, By::VOLUME, {{"V1", 4}}},
    {"CornerFinFirst", Scene::FIN_FIRST, Query::CORNER, By::SHELL, {{"B", 2}, {"A", 2}}},
    {"CornerLooseFin", Scene::LOOSE_FIN, Query::CORNER, By::VOLUME, {{"V1", 3}}},
};

INSTANTIATE_TEST_SUITE_P(Uses, ClassifyUsesTest, ::testing::ValuesIn(kClassifyCases),
                         [](const ::testing::TestParamInfo<ClassifyCase>& i) { return std::string(i.param.acName); });

TEST_F(ClassifyUsesFixture, RefusesWhatItCannotClassify)
{
    Build(Scene::FIN_IN_SHELL_B);
    QrvErrorLogScope zLog;
    int* anSize = reinterpret_cast<int*>(this);
    // A null count is refused with 1 whatever else is asked for, and the log must name the entry
    // point called, not the shared routine.
    EXPECT_EQ(1, ax_ClassifyUvcByRelatedShl(Parent(Query::FIN_EDGE), nullptr, &anSize, nullptr));
    EXPECT_TRUE(zLog.HasName("ax_ClassifyUvcByRelatedShl"));
    EXPECT_EQ(1, ax_ClassifyVtxEdgByRelatedVol(Parent(Query::CORNER), nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.HasName("ax_ClassifyVtxEdgByRelatedVol"));
    int nGroup = -1;
    // Not a real array: the value only has to be non-null, so that finding null afterwards proves
    // the failing call cleared the output. It is never read through.
    AX_ELEMENT*** appzGroup = reinterpret_cast<AX_ELEMENT***>(this);
    EXPECT_EQ(11, ax_ClassifyUvcByRelatedVol(nullptr, &nGroup, &anSize, &appzGroup));
    EXPECT_EQ(0, nGroup);
    EXPECT_EQ(nullptr, anSize);
    EXPECT_EQ(nullptr, appzGroup);
}

} // namespace
