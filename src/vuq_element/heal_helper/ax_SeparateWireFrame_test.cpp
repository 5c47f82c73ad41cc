// Healing clean-ups of body forms: isolated faces gathered into a volume,
// isolated edges and vertices moved into bodies of their own or deleted.
#include "vuq_element/heal_helper/ax_CnvFacePartToVol.h"
#include "vuq_element/heal_helper/ax_SeparateWireFrame.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/body_model/ax_GetGroupData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;

// The buffer starts zeroed, so a failed read gives an empty name that fails the caller's
// comparison instead of reading junk. EXPECT is used because gtest's ASSERT macros cannot sit in a
// function that returns a value.
std::string BodyName(_AX_BODY* pzBody)
{
    char ac[80] = {};
    EXPECT_EQ(0, ax_GetBodyName(pzBody, ac));
    return ac;
}

// The top-level elements as (type code, handle).
std::vector<std::pair<int, AX_ELEMENT*>> TopOf(_AX_BODY* pzBody)
{
    // ax_GetBodyData fills two parallel arrays: ac[i] is the type code of the element ap[i]. Both
    // belong to the caller and are released below, after their content has been copied into v.
    int n = 0;
    char* ac = nullptr;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_GetBodyData(pzBody, nullptr, &n, &ac, &ap));
    std::vector<std::pair<int, AX_ELEMENT*>> v;
    for (int i = 0; i < n; ++i)
        v.emplace_back(ac[i], ap[i]);
    // ax_free takes the address of a void pointer, and neither a char** nor an AX_ELEMENT***
    // converts to that, so each array goes through pv.
    void* pv = ac;
    ax_free(&pv);
    pv = ap;
    ax_free(&pv);
    return v;
}

// Keeps the order of the body's top-level list, so tests can compare whole vectors and catch a
// changed order as well as a missing element.
std::vector<AX_ELEMENT*> TopOfType(_AX_BODY* pzBody, int iType)
{
    std::vector<AX_ELEMENT*> v;
    for (const auto& z : TopOf(pzBody))
        if (z.first == iType)
            v.push_back(z.second);
    return v;
}

std::vector<AX_ELEMENT*> InstancesOf(_AX_BODY* pzBody)
{
    return axtest::BrepListOf(pzBody, AX_LIST_BODY_ASMINST);
}

// Common ground for the face-part and wireframe tests: a unit square face built by NewFaceBody,
// helpers that place a body in assemblies, and helpers that read back which vertex an edge uses
// and which body an element belongs to. NewFaceBody overwrites m_apV, m_apE and m_pFace, so after
// a second call they describe the newest body only.
class WireFrameTest : public axtest::KernelBodyFixture {
protected:
    void TearDown() override
    {
        // The assemblies made by NewAssembly are freed here, before the base fixture's own
        // teardown. A test that makes assemblies therefore needs no clean-up of its own.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        KernelBodyFixture::TearDown();
    }

    // A body named "Part" holding the unit square face [0, 1]^2 (isolated:
    // in no shell) and, when asked, a volume with a shell holding nothing.
    _AX_BODY* NewFaceBody(BrepBodyBuilder** ppzBuilder)
    {
        _AX_BODY* pzBody = NewKernelBody();
        EXPECT_EQ(0, ax_SetBodyName(pzBody, "Part"));
        // The builder lives on the heap and the vector only holds its owner, so the pointer handed
        // out through ppzBuilder stays valid when later calls make the vector grow.
        m_vzBuilder.emplace_back(new BrepBodyBuilder(pzBody));
        BrepBodyBuilder& b = *m_vzBuilder.back();
        m_apV[0] = b.AddVertex({0, 0, 0});
        m_apV[1] = b.AddVertex({1, 0, 0});
        m_apV[2] = b.AddVertex({1, 1, 0});
        m_apV[3] = b.AddVertex({0, 1, 0});
        std::vector<axtest::BrepEdgeUse> vUse;
        // Edge i runs from corner i to corner (i + 1) % 4, so edge 3 closes the loop from corner 3
        // back to corner 0. Corner 0 is thus the start of edge 0 and the end of edge 3, which the
        // vertex-splitting test relies on.
        for (int i = 0; i < 4; ++i) {
            m_apE[i] = b.AddLineEdge(m_apV[i], m_apV[(i + 1) % 4]);
            vUse.push_back({m_apE[i], 1});
        }
        m_pFace = b.AddPlanarFace(nullptr, vUse);
        *ppzBuilder = &b;
        return pzBody;
    }
    // Creates the instance first and then hangs it under the parent. Only x varies between calls,
    // which is enough to tell two instances of one body apart.
    static AX_ELEMENT* NewInstance(AX_ELEMENT* pzParent, AX_ELEMENT* pzContent, const char* acName, double x)
    {
        // The first nine values form a quarter turn about z and the last three are the origin (x,
        // 2, 3). With a plain identity, a copy that lost the rotation would still compare equal.
        const double ad[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, x, 2, 3};
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, pzContent, acName, ad, &pz));
        EXPECT_EQ(0, ax_AttachAssemblyInstance(pzParent, pz));
        return pz;
    }
    // The assembly starts with no children; NewInstance attaches them afterwards.
    static AX_ELEMENT* NewAssembly(const char* acName)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, acName, &pz));
        return pz;
    }
    // Returns the vertex handle itself, not its position, so a test can tell a split vertex from
    // its copy although both lie at the same point.
    static AX_ELEMENT* StartOf(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT *a = nullptr, *b = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &a, &b));
        return a;
    }
    static AX_ELEMENT* EndOf(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT *a = nullptr, *b = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &a, &b));
        return b;
    }
    static std::array<double, 3> PointOf(AX_ELEMENT* pzVertex)
    {
        std::array<double, 3> a{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, a.data()));
        return a;
    }
    // Asks the element for its owner. Vertices used by an edge do not appear among the top-level
    // elements, so this is how the tests see that they moved along with it.
    static _AX_BODY* BodyOf(AX_ELEMENT* pz)
    {
        _AX_BODY* pzBody = nullptr;
        EXPECT_EQ(0, ax_GetElementBody(pz, &pzBody));
        return pzBody;
    }

    // Owns the builders for the life of the test, because tests go on adding elements through the
    // pointer NewFaceBody gave them.
    std::vector<std::unique_ptr<BrepBodyBuilder>> m_vzBuilder;
    std::array<AX_ELEMENT*, 4> m_apV{};
    std::array<AX_ELEMENT*, 4> m_apE{};
    AX_ELEMENT* m_pFace = nullptr;
    QrvErrorLogScope m_zLog;
};

// ---- Face parts to volumes ----

enum class FacePartKind { ORPHAN, PLACED, WITH_VOLUME };

// One way of setting up the body, with the conversion result expected from it.
struct FacePartCase {
    // Also becomes the suffix of the gtest case name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* acName;
    FacePartKind eKind;
    int bConverted;
};

class FacePartToVolumeTest : public WireFrameTest, public ::testing::WithParamInterface<FacePartCase> {};

// Two isolated faces and an isolated edge; placed by an instance, or next
// to a volume, when the case asks.
TEST_P(FacePartToVolumeTest, GathersIsolatedFacesOfOrphanBodiesOnly)
{
    const FacePartCase& c = GetParam();
    BrepBodyBuilder* pb = nullptr;
    _AX_BODY* pzBody = NewFaceBody(&pb);
    AX_ELEMENT* pFirst = m_pFace;
    std::vector<AX_ELEMENT*> v;
    // The second square spans x from 2 to 3 and shares no vertex or edge with the first, so both
    // faces are isolated and must end up in the same shell.
    for (const axtest::BrepPoint3& p : {axtest::BrepPoint3{2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}})
        v.push_back(pb->AddVertex(p));
    std::vector<axtest::BrepEdgeUse> vUse;
    for (int i = 0; i < 4; ++i)
        vUse.push_back({pb->AddLineEdge(v[i], v[(i + 1) % 4]), 1});
    AX_ELEMENT* pSecond = pb->AddPlanarFace(nullptr, vUse);
    // An isolated edge well away from both faces. It shows that the conversion gathers faces only
    // and leaves other free elements at top level.
    AX_ELEMENT* pWire = pb->AddLineEdge(pb->AddVertex({0, 0, 5}), pb->AddVertex({1, 0, 5}));
    if (c.eKind == FacePartKind::PLACED)
        NewInstance(NewAssembly("Top"), pzBody, "Use", 0);
    if (c.eKind == FacePartKind::WITH_VOLUME)
        pb->AddVolume();
    const size_t nTopBefore = TopOf(pzBody).size();

    // Both outputs start with values the call must overwrite: -1 is neither answer, and pFirst is
    // a non-null handle. In the cases without conversion this proves that the volume is set to
    // null and not merely left alone.
    int bConverted = -1;
    AX_ELEMENT* pzVolume = pFirst;
    ASSERT_EQ(0, ax_CnvFacePartToVol(pzBody, &bConverted, &pzVolume)) << axtest::ErrorStackText();
    EXPECT_EQ(c.bConverted, bConverted);
    // A refused conversion is still a success with return code 0. The unchanged top-level count
    // shows that no face was moved and no volume added.
    if (c.bConverted == 0) {
        EXPECT_EQ(nullptr, pzVolume);
        EXPECT_EQ(nTopBefore, TopOf(pzBody).size());
        return;
    }
    ASSERT_NE(nullptr, pzVolume);
    EXPECT_EQ(1, axtest::BrepIdOf(pzVolume));
    char acVol[80] = {};
    // The new volume takes over the name of the body.
    EXPECT_EQ(0, ax_GetVolName(pzVolume, acVol));
    EXPECT_STREQ("Part", acVol);
    const std::vector<AX_ELEMENT*> vShell = axtest::BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL);
    // A fatal check, since vShell[0] is read next and an empty list would be indexed out of range.
    ASSERT_EQ(1u, vShell.size());
    std::vector<AX_ELEMENT*> vFace;
    // The shell holds trimmed faces, not faces, so each one is followed to its face before
    // comparing. The expected vector also fixes the order: first face built, first in the shell.
    for (AX_ELEMENT* pTFace : axtest::BrepListOf(vShell[0], AX_LIST_SHELL_TFACE)) {
        AX_ELEMENT* pFace = nullptr;
        EXPECT_EQ(0, ax_GetTFaceFace(pTFace, &pFace));
        vFace.push_back(pFace);
    }
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pFirst, pSecond}), vFace);
    // What is left at top level: the volume and the wire edge.
    const std::vector<std::pair<int, AX_ELEMENT*>> vTop = TopOf(pzBody);
    // The two faces now hang below the volume and have left the top level, so three entries (two
    // faces and an edge) have become two.
    EXPECT_EQ((std::vector<std::pair<int, AX_ELEMENT*>>{{AX_TYPE_VOLUME, pzVolume}, {AX_TYPE_EDGE, pWire}}), vTop);
}

INSTANTIATE_TEST_SUITE_P(Cases, FacePartToVolumeTest,
                         ::testing::Values(FacePartCase{"Orphan", FacePartKind::ORPHAN, 1},
                                           FacePartCase{"PlacedByInstance", FacePartKind::PLACED, 0},
                                           FacePartCase{"HasVolume", FacePartKind::WITH_VOLUME, 0}),
                         [](const ::testing::TestParamInfo<FacePartCase>& i) { return i.param.acName; });

TEST_F(WireFrameTest, FacePartToVolumeRefusesNullBodyAndToleratesNullOutputs)
{
    int b = 7;
    // A non-null pointer that is never followed. Like the 7 in b, it only shows that both outputs
    // are cleared even when the body is refused.
    AX_ELEMENT* pz = reinterpret_cast<AX_ELEMENT*>(&b);
    EXPECT_EQ(1, ax_CnvFacePartToVol(nullptr, &b, &pz));
    EXPECT_EQ(0, b);
    EXPECT_EQ(nullptr, pz);
    EXPECT_TRUE(m_zLog.Has("ax_CnvFacePartToVol", "NULL pointer"));
    BrepBodyBuilder* pb = nullptr;
    _AX_BODY* pzBody = NewFaceBody(&pb);
    // Leaving out both outputs must not suppress the work, so the volume is looked up in the body
    // instead.
    EXPECT_EQ(0, ax_CnvFacePartToVol(pzBody, nullptr, nullptr));
    EXPECT_EQ(1u, TopOfType(pzBody, AX_TYPE_VOLUME).size());
}

// ---- Wireframe separation ----

TEST_F(WireFrameTest, MovesEdgesAndSplitsTheVertexTheyShareWithTheFace)
{
    BrepBodyBuilder* pb = nullptr;
    _AX_BODY* pzBody = NewFaceBody(&pb);
    // Corner 0 is now used by three edges: the face's edges 0 and 3, which stay, and pW1, which
    // moves. This is the case that forces a split.
    AX_ELEMENT* pShared = m_apV[0];
    AX_ELEMENT* pMid = pb->AddVertex({0, 0, 1});
    AX_ELEMENT* pW1 = pb->AddLineEdge(pShared, pMid);
    AX_ELEMENT* pW2 = pb->AddLineEdge(pMid, pb->AddVertex({0, 1, 1}));

    // Preset with a live body, so the null check on pzPointBody below proves that the result is
    // cleared before it is filled.
    AX_SEPARATE_WIRE_FRAME_RESULT z = {pzBody, pzBody};
    ASSERT_EQ(0, ax_SeparateWireFrame(AX_SEPARATE_WIRE_FRAME, pzBody, &z)) << axtest::ErrorStackText();
    ASSERT_NE(nullptr, z.pzWireFrameBody);
    EXPECT_EQ(nullptr, z.pzPointBody);
    EXPECT_EQ("Part_WF", BodyName(z.pzWireFrameBody));
    // The same handles in the same order: the edges are moved, not rebuilt, so pointers held
    // elsewhere still refer to them.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pW1, pW2}), TopOfType(z.pzWireFrameBody, AX_TYPE_EDGE));
    EXPECT_EQ(2u, TopOf(z.pzWireFrameBody).size()) << "nothing but the two edges";
    EXPECT_EQ((std::vector<std::pair<int, AX_ELEMENT*>>{{AX_TYPE_FACE, m_pFace}}), TopOf(pzBody));
    _AX_BODY* pzCurrent = nullptr;
    EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(z.pzWireFrameBody, pzCurrent);

    // The moved edge keeps the vertex; the face's two edges at it share a
    // copy in the source body.
    EXPECT_EQ(pShared, StartOf(pW1));
    // Ownership follows the moved edge. The original vertex now belongs to the new body, while the
    // copy made for the face stays in the source body.
    EXPECT_EQ(z.pzWireFrameBody, BodyOf(pShared));
    // Edges 0 and 3 must meet in one and the same copy. A separate copy for each would leave the
    // face's loop open at this corner.
    AX_ELEMENT* pCopy = StartOf(m_apE[0]);
    EXPECT_NE(pShared, pCopy);
    EXPECT_EQ(pCopy, EndOf(m_apE[3]));
    EXPECT_EQ(pzBody, BodyOf(pCopy));
    EXPECT_EQ(PointOf(pShared), PointOf(pCopy));
    // With a null list the call only counts. The three uses of the corner before the split are now
    // one at the original, from pW1, and two at the copy, from edges 0 and 3.
    int nVxe = 0;
    EXPECT_EQ(0, ax_GetVertexAllVxe(pShared, &nVxe, nullptr));
    EXPECT_EQ(1, nVxe);
    EXPECT_EQ(0, ax_GetVertexAllVxe(pCopy, &nVxe, nullptr));
    EXPECT_EQ(2, nVxe);
    // The vertices only the moved edges use went along whole.
    EXPECT_EQ(z.pzWireFrameBody, BodyOf(pMid));
    // The source body was changed by the split as well, so its topology is checked again as a
    // whole.
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

TEST_F(WireFrameTest, BodyOfEdgesAndVerticesGivesItsVerticesToAPointBody)
{
    _AX_BODY* pzBody = NewKernelBody();
    EXPECT_EQ(0, ax_SetBodyName(pzBody, "Wire"));
    BrepBodyBuilder b(pzBody);
    AX_ELEMENT* pEdge = b.AddLineEdge(b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}));
    AX_ELEMENT* pP1 = b.AddVertex({5, 5, 5});
    AX_ELEMENT* pP2 = b.AddVertex({6, 5, 5});
    AX_SEPARATE_WIRE_FRAME_RESULT z = {};
    ASSERT_EQ(0, ax_SeparateWireFrame(AX_SEPARATE_WIRE_FRAME, pzBody, &z)) << axtest::ErrorStackText();
    // Nothing but edges and vertices is in this body, so the edges stay where they are and only
    // the two free points leave. The end vertices of the edge are not isolated and stay with it.
    EXPECT_EQ(nullptr, z.pzWireFrameBody);
    ASSERT_NE(nullptr, z.pzPointBody);
    EXPECT_EQ("Wire_PT", BodyName(z.pzPointBody));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pP1, pP2}), TopOfType(z.pzPointBody, AX_TYPE_VERTEX));
    EXPECT_EQ((std::vector<std::pair<int, AX_ELEMENT*>>{{AX_TYPE_EDGE, pEdge}}), TopOf(pzBody));
}

// A body of one kind of free element alone stays whole in both separating
// modes.
TEST_F(WireFrameTest, BodyOfEdgesAloneOrVerticesAloneIsNotSeparated)
{
    for (const unsigned int uMode : {1u, 2u}) {
        SCOPED_TRACE(uMode);
        _AX_BODY* pzEdges = NewKernelBody();
        BrepBodyBuilder b(pzEdges);
        b.AddLineEdge(b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}));
        b.AddLineEdge(b.AddVertex({0, 1, 0}), b.AddVertex({1, 1, 0}));
        // Counted anew in each round, because every round adds a body to the same model. Comparing
        // the count afterwards catches an empty body that was created but not reported in the
        // result.
        const size_t nBodies = axtest::ModelBodies().size();
        AX_SEPARATE_WIRE_FRAME_RESULT z = {};
        EXPECT_EQ(0, ax_SeparateWireFrame(uMode, pzEdges, &z));
        EXPECT_EQ(nullptr, z.pzWireFrameBody);
        EXPECT_EQ(nullptr, z.pzPointBody);
        EXPECT_EQ(2u, TopOf(pzEdges).size());
        EXPECT_EQ(nBodies, axtest::ModelBodies().size());
    }
    // The counterpart with free points only, under mode 1: no point body may be made, and both
    // points stay.
    _AX_BODY* pzPoints = NewKernelBody();
    BrepBodyBuilder b(pzPoints);
    b.AddVertex({0, 0, 0});
    b.AddVertex({1, 0, 0});
    const size_t nBodies = axtest::ModelBodies().size();
    AX_SEPARATE_WIRE_FRAME_RESULT z = {};
    EXPECT_EQ(0, ax_SeparateWireFrame(1, pzPoints, &z));
    EXPECT_EQ(nullptr, z.pzPointBody);
    EXPECT_EQ(2u, TopOf(pzPoints).size());
    EXPECT_EQ(nBodies, axtest::ModelBodies().size());
}

// Under a model unit other than 1, where an instance's origin is read as
// stored but scaled on creation.
TEST_F(WireFrameTest, NewBodiesArePlacedLikeTheSourceUnderTheSameParents)
{
    // Set before any instance is created. With a unit of 1 scaled and unscaled origins are equal,
    // so a missing conversion while copying an instance would go unseen.
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 2.0));
    BrepBodyBuilder* pb = nullptr;
    _AX_BODY* pzBody = NewFaceBody(&pb);
    pb->AddLineEdge(pb->AddVertex({0, 0, 4}), pb->AddVertex({1, 0, 4}));
    pb->AddVertex({9, 9, 9});
    AX_ELEMENT* pzA = NewAssembly("A");
    AX_ELEMENT* pzB = NewAssembly("B");
    // Braced initialisers are evaluated left to right, so "First" is created before "Second".
    // Different parents and different x values (1 and 7) make a swapped or repeated placement
    // visible.
    AX_ELEMENT* apzSource[2] = {NewInstance(pzA, pzBody, "First", 1), NewInstance(pzB, pzBody, "Second", 7)};

    AX_SEPARATE_WIRE_FRAME_RESULT z = {};
    ASSERT_EQ(0, ax_SeparateWireFrame(1, pzBody, &z)) << axtest::ErrorStackText();
    ASSERT_NE(nullptr, z.pzWireFrameBody);
    ASSERT_NE(nullptr, z.pzPointBody);
    _AX_BODY* pzCurrent = nullptr;
    EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    // The wireframe body is made first and the point body last, so the point body stays current.
    EXPECT_EQ(z.pzPointBody, pzCurrent);
    for (const auto& zMade : {std::make_pair(z.pzWireFrameBody, std::string("_WF")),
                              std::make_pair(z.pzPointBody, std::string("_PT"))}) {
        SCOPED_TRACE(zMade.second);
        EXPECT_EQ("Part" + zMade.second, BodyName(zMade.first));
        const std::vector<AX_ELEMENT*> vMade = InstancesOf(zMade.first);
        // A fatal check, because the loop below indexes vMade by the source's instance number. It
        // also assumes that the copies come in the order of the source instances.
        ASSERT_EQ(2u, vMade.size());
        for (int i = 0; i < 2; ++i) {
            char acSource[80] = {}, acMade[80] = {};
            EXPECT_EQ(0, ax_GetInstanceName(apzSource[i], acSource));
            EXPECT_EQ(0, ax_GetInstanceName(vMade[i], acMade));
            // The suffix goes on the instance names too: "First" becomes "First_WF" for the
            // wireframe body and "First_PT" for the point body.
            EXPECT_EQ(std::string(acSource) + zMade.second, acMade);
            std::array<double, 16> adSource{}, adMade{};
            EXPECT_EQ(0, ax_GetInstanceMatrix44(apzSource[i], adSource.data()));
            EXPECT_EQ(0, ax_GetInstanceMatrix44(vMade[i], adMade.data()));
            // Compared without tolerance. The placement has to survive being read and created
            // again bit for bit, rotation and origin alike.
            EXPECT_EQ(adSource, adMade);
            AX_ELEMENT *pzSourceParent = nullptr, *pzMadeParent = nullptr;
            EXPECT_EQ(0, ax_GetInstanceParent(apzSource[i], &pzSourceParent));
            EXPECT_EQ(0, ax_GetInstanceParent(vMade[i], &pzMadeParent));
            // The copy hangs under the very assembly of its source instance, so A and B each show
            // the new bodies beside the old one.
            EXPECT_EQ(pzSourceParent, pzMadeParent);
        }
    }
    // The source keeps its own two instances; they are copied, not handed over.
    EXPECT_EQ(2u, InstancesOf(pzBody).size());
}

TEST_F(WireFrameTest, DeletingModesRemoveFreeVerticesAndThenEdges)
{
    struct Case {
        unsigned int uMode;
        // Whether the edge survives in a wireframe body of its own (mode 2) or is deleted (mode
        // 3).
        bool bWireBody;
        size_t nEdgeLeft;
    };
    // Both rounds run in one model, each on a fresh body. m_pFace therefore means the face of the
    // current round.
    for (const Case& c : {Case{2, true, 0}, Case{3, false, 0}}) {
        SCOPED_TRACE(c.uMode);
        BrepBodyBuilder* pb = nullptr;
        _AX_BODY* pzBody = NewFaceBody(&pb);
        AX_ELEMENT* pEdge = pb->AddLineEdge(pb->AddVertex({0, 0, 4}), pb->AddVertex({1, 0, 4}));
        pb->AddVertex({9, 9, 9});
        pb->AddVertex({8, 9, 9});
        // Taken after the round's body is built, so the only possible difference afterwards is a
        // wireframe body.
        const size_t nBodies = axtest::ModelBodies().size();
        AX_SEPARATE_WIRE_FRAME_RESULT z = {};
        ASSERT_EQ(0, ax_SeparateWireFrame(c.uMode, pzBody, &z)) << axtest::ErrorStackText();
        EXPECT_EQ(nullptr, z.pzPointBody);
        EXPECT_EQ(c.bWireBody, z.pzWireFrameBody != nullptr);
        EXPECT_EQ(nBodies + (c.bWireBody ? 1 : 0), axtest::ModelBodies().size());
        EXPECT_EQ((std::vector<std::pair<int, AX_ELEMENT*>>{{AX_TYPE_FACE, m_pFace}}), TopOf(pzBody));
        int nVertex = 0;
        EXPECT_EQ(0, ax_GetBodyVertexNum(pzBody, &nVertex));
        // Eight vertices go in: four corners, two ends of the free edge and two free points. In
        // both modes the edge takes its ends with it, whether moved or deleted, and the points are
        // deleted, which leaves four.
        EXPECT_EQ(4, nVertex) << "only the face's corners stay";
        if (c.bWireBody) {
            EXPECT_EQ((std::vector<AX_ELEMENT*>{pEdge}), TopOfType(z.pzWireFrameBody, AX_TYPE_EDGE));
        }
        int nEdge = -1;
        EXPECT_EQ(0, ax_GetBodyEdgeNum(pzBody, &nEdge));
        // Five edges before, the four sides of the square after.
        EXPECT_EQ(4, nEdge);
    }
}

TEST_F(WireFrameTest, RefusesNullBodyAndUnknownModes)
{
    BrepBodyBuilder* pb = nullptr;
    _AX_BODY* pzBody = NewFaceBody(&pb);
    // Gives each mode something it could remove, so an unwanted deletion would show in the final
    // count.
    pb->AddVertex({9, 9, 9});
    AX_SEPARATE_WIRE_FRAME_RESULT z = {pzBody, pzBody};
    EXPECT_EQ(1, ax_SeparateWireFrame(1, nullptr, &z));
    EXPECT_TRUE(m_zLog.Has("ax_SeparateWireFrame", "NULL pointer"));
    EXPECT_EQ(nullptr, z.pzWireFrameBody);
    // The values just below and just above the valid range of 1 to 3.
    for (const unsigned int uMode : {0u, 4u}) {
        EXPECT_EQ(2, ax_SeparateWireFrame(uMode, pzBody, &z));
        EXPECT_TRUE(m_zLog.HasExact("ax_SeparateWireFrame", "invalid switch"));
    }
    // The face and the free vertex.
    EXPECT_EQ(2u, TopOf(pzBody).size()) << "nothing deleted";
}

} // namespace
