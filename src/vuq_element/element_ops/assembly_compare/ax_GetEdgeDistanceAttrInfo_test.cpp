// Distance attributes of one edge, face or vertex written and read back,
// and the readers' codes on attributes whose properties are damaged.
#include "vuq_element/element_ops/assembly_compare/ax_GetEdgeDistanceAttrInfo.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using mox::KxmSmartPtr;

// Arrays handed out by a reader, freed when the test is done.
struct Read {
    // The elements start null and the numbers start at -7, a value no test expects, so an output
    // that a reader leaves unwritten shows up in a comparison.
    AX_ELEMENT* pzElem = nullptr;
    AX_ELEMENT* pzCounterpart = nullptr;
    int iKind = -7;
    int n = -7;
    double* pdPlace = nullptr;
    double* pdDirection = nullptr;
    double* pdDistance = nullptr;
    int iGroup = -7;
    // Frees whichever arrays were handed out; those a kind does not have are still null here. Use
    // a Read for a single call: a second call into the same object would overwrite the pointers
    // and lose the first arrays.
    ~Read()
    {
        for (double* pd : {pdPlace, pdDirection, pdDistance}) {
            void* pv = pd;
            ax_free(&pv);
        }
    }
    // Takes the number of doubles, not the number of places, and copies them so they can be
    // compared as a whole. The caller makes sure first that pdPlace is not null.
    std::vector<double> Places(int nValue) const { return std::vector<double>(pdPlace, pdPlace + nValue); }
};

// Asks for every output, which makes the reader go through the value properties and their length
// checks as well.
int ReadEdge(AX_ELEMENT* pzAttr, Read* p)
{
    return ax_GetEdgeDistanceAttrInfo(pzAttr, &p->pzElem, &p->pzCounterpart, &p->iKind, &p->n, &p->pdPlace,
                                      &p->pdDirection, &p->pdDistance, &p->iGroup);
}
int ReadFace(AX_ELEMENT* pzAttr, Read* p)
{
    return ax_GetFaceDistanceAttrInfo(pzAttr, &p->pzElem, &p->pzCounterpart, &p->iKind, &p->n, &p->pdPlace,
                                      &p->pdDirection, &p->pdDistance, &p->iGroup);
}

class DistanceAttrTest : public axtest::KernelBodyFixture {
protected:
    // The base fixture comes first, since the session and the model used here are its members. If
    // the index table cannot be set up, the ASSERT leaves before the cubes are made and gtest
    // skips the test body. Two bodies are made so that a counterpart can come from another body
    // than the element.
    void SetUp() override
    {
        axtest::KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
        NewCubeBody({3, 0, 0}, 1.0, &m_zOther);
    }
    // Undoes SetUp in reverse: the index table is a member of the model, so it is ended before the
    // base fixture is torn down.
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        axtest::KernelBodyFixture::TearDown();
    }
    // The component of the current model, where the edge and face creators put their attributes.
    // Tests look there for what was written and also create attributes there by hand.
    KxmSmartPtr<mox::KxmElementOwner> ModelComponent()
    {
        mox::KxmModelSessionPtr pzSession;
        EXPECT_EQ(0, ax_GetModelQox3Model(ax_GetModel(), &pzSession));
        return pzSession->GetModelComponent();
    }
    // The attribute of the type that was made last in the owner.
    AX_ELEMENT* Last(const KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, q3_GetAllAttributeTypeInOwner(pzOwner, iType, &n, &apz));
        // Relies on the list being in order of creation: the loops below add an attribute to the
        // same owner in each round, and the newest is taken from position n - 1. An empty list
        // gives null.
        AX_ELEMENT* pz = n > 0 ? apz[n - 1] : nullptr;
        // Frees the list alone; the attributes it points to stay in the model, so pz is still
        // usable.
        void* pv = apz;
        ax_free(&pv);
        return pz;
    }
    // Finds edge attributes written with bTarget 0. A target-side edge gets another attribute type
    // and would not be listed here.
    AX_ELEMENT* LastEdgeAttr() { return Last(ModelComponent(), AX_COMP_EDGE_DIST_ATTR); }
    AX_ELEMENT* LastFaceAttr() { return Last(ModelComponent(), AX_COMP_FACE_DIST_ATTR); }
    // The object-model attribute behind a handle, through which a test changes single properties
    // without going through the creators.
    static KxmSmartPtr<mox::KxmAttribute> Kxm(AX_ELEMENT* pzAttr)
    {
        return vuq::KelElementCast::GetQox3Attribute(pzAttr);
    }
    // T is the class that pz really has, such as KxmBrepVertex; the result is widened to
    // KxmElement, the form in which the tests hand elements to InsertElementProperty.
    template <class T>
    static KxmSmartPtr<mox::KxmElement> Element(AX_ELEMENT* pz)
    {
        return KxmSmartPtr<mox::KxmElement>(vuq::KacElementCast::VuqQox2ToKxmBrep<T>(pz));
    }

    axtest::BrepHandles m_zCube;
    axtest::BrepHandles m_zOther;
    QrvErrorLogScope m_zLog;
};

// Writes an attribute for each row, fetches it back as the newest of its type and compares every
// output with what was put in.
TEST_F(DistanceAttrTest, EdgeAndFaceKindsReadBackWhatWasWritten)
{
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    // Eight values cover the largest rows, faces of kind 1 and 3 with two places (4 * 2). The
    // other rows use only the front of the array. The directions and distances below are sized for
    // two places: 3 * 2 and 2.
    const double adPlace[8] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
    const double adDir[6] = {0, 0, 1, 1, 0, 0};
    const double adDist[2] = {0.01, 0.02};
    const struct {
        const char* acCase;
        bool bFace;
        bool bCounterpart;
        int iKind;
        int n;
        // The number of doubles behind n places, which depends on element and kind: an edge of
        // kind 2 with n 3 has 3, a face of kind 2 with n 2 has 4.
        int nPlaceValue;
        // True for kinds 3 and 4, which carry directions and distances.
        bool bMeasured;
    } azCases[] = {
        {"edge, no distance in range", false, false, 1, 2, 4, false},
        {"edge, out of range", false, false, 2, 3, 3, false},
        {"edge against its counterpart", false, true, 3, 2, 4, true},
        {"face, no distance in range", true, false, 1, 2, 8, false},
        {"face, out of range", true, false, 2, 2, 4, false},
        {"face against its counterpart", true, true, 3, 2, 8, true},
        {"face alone", true, false, 4, 2, 4, true},
    };
    // Raised before each write, so the rows get groups 11 to 17. If the lookup returned the
    // attribute of an earlier row, the group comparison would fail.
    int iGroup = 10;
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acCase);
        AX_ELEMENT* pzElem = c.bFace ? pzFace : pzEdge;
        // Index 1 of the other cube, while the element is index 0 of the first, so element and
        // counterpart cannot be mistaken for each other.
        AX_ELEMENT* pzOther = c.bCounterpart ? (c.bFace ? m_zOther.vFace[1] : m_zOther.vEdge[1]) : nullptr;
        // Null for kinds 1 and 2, because the creators refuse directions or distances that a kind
        // does not take.
        const double* pdDir = c.bMeasured ? adDir : nullptr;
        const double* pdDist = c.bMeasured ? adDist : nullptr;
        const int iRc = c.bFace ? ax_SetFaceDistanceAttr(pzElem, pzOther, c.iKind, c.n, adPlace, pdDir, pdDist, ++iGroup)
                                : ax_SetEdgeDistanceAttr(pzElem, pzOther, c.iKind, c.n, adPlace, pdDir, pdDist,
                                                         ++iGroup, 0);
        // Must stop the test on failure: without a new attribute the lookup below would return the
        // one from the previous row.
        ASSERT_EQ(0, iRc) << axtest::ErrorStackText();
        Read z;
        ASSERT_EQ(0, c.bFace ? ReadFace(LastFaceAttr(), &z) : ReadEdge(LastEdgeAttr(), &z))
            << axtest::ErrorStackText();
        EXPECT_EQ(pzElem, z.pzElem);
        EXPECT_EQ(pzOther, z.pzCounterpart);
        EXPECT_EQ(c.iKind, z.iKind);
        EXPECT_EQ(c.n, z.n);
        EXPECT_EQ(iGroup, z.iGroup);
        // Places() reads through this pointer, so a null has to end the test here.
        ASSERT_NE(nullptr, z.pdPlace);
        EXPECT_EQ(std::vector<double>(adPlace, adPlace + c.nPlaceValue), z.Places(c.nPlaceValue));
        if (c.bMeasured) {
            ASSERT_NE(nullptr, z.pdDirection);
            ASSERT_NE(nullptr, z.pdDistance);
            // Index 3 is the first component of the second direction (1, 0, 0), and index 1 below
            // is the second distance. Both lie beyond the first place, so an array cut short after
            // one place would not pass.
            EXPECT_EQ(1.0, z.pdDirection[3]);
            EXPECT_EQ(0.02, z.pdDistance[1]);
        } else {
            EXPECT_EQ(nullptr, z.pdDirection);
            EXPECT_EQ(nullptr, z.pdDistance);
        }
    }
}

// Only the elements asked for: the value properties are not read, so a
// damaged number does not matter; the full read meets it.
TEST_F(DistanceAttrTest, ReadingTheElementsAloneLeavesTheValuesUnread)
{
    const double adPlace[3] = {0.1, 0.5, 0.9};
    ASSERT_EQ(0, ax_SetEdgeDistanceAttr(m_zCube.vEdge[0], nullptr, 2, 3, adPlace, nullptr, nullptr, 4, 0));
    AX_ELEMENT* pzAttr = LastEdgeAttr();
    // Replaces the stored number 3 by 0, which the full read refuses, while the three places
    // themselves stay as written.
    Kxm(pzAttr)->SetIntegerProperty("$rkd-edge-dist-far-num", 0);
    AX_ELEMENT* pzEdge = nullptr;
    // Starts as a real edge, so the null expected below proves that the reader clears the output
    // for a kind without counterpart.
    AX_ELEMENT* pzCounterpart = m_zCube.vEdge[1];
    int iKind = 0;
    // The outputs left out default to null, and that is what keeps the reader away from the
    // damaged number.
    EXPECT_EQ(0, ax_GetEdgeDistanceAttrInfo(pzAttr, &pzEdge, &pzCounterpart, &iKind));
    EXPECT_EQ(m_zCube.vEdge[0], pzEdge);
    EXPECT_EQ(nullptr, pzCounterpart);
    EXPECT_EQ(2, iKind);
    Read z;
    // The same attribute with every output asked for: the number is now checked, and no array is
    // handed out on failure.
    EXPECT_EQ(150, ReadEdge(pzAttr, &z));
    EXPECT_EQ(nullptr, z.pdPlace);
}

// Damaged attributes, each read with every output: the code of the first
// check that fails.
TEST_F(DistanceAttrTest, DamagedAttributesGiveTheirCodes)
{
    // Kind 1 uses all eight values (4 * 2 places); kinds 2 and 4 use the first four (2 * 2).
    const double adUv[8] = {0, 0, 1, 1, 0, 1, 1, 0};
    const double adDir[6] = {0, 0, 1, 0, 0, 1};
    const double adDist[2] = {0.5, 0.25};
    using Damage = void (*)(mox::KxmAttribute*);
    // Each row names the kind of a valid attribute, the change made to it afterwards and the code
    // expected. The lambdas capture nothing, which lets them convert to the plain function
    // pointer.
    const struct {
        const char* acCase;
        // The kind the attribute is written with. In the first two rows the damage then replaces
        // the stored kind by 5 or 3.
        int iKind;
        Damage pfDamage;
        int iExpected;
    } azCases[] = {
        {"a kind out of range", 4, [](mox::KxmAttribute* p) { p->SetIntegerProperty("$rkd-face-dist-type", 5); }, 90},
        {"kind 3 with one related element", 4,
         [](mox::KxmAttribute* p) { p->SetIntegerProperty("$rkd-face-dist-type", 3); }, 60},
        {"kind 4 with 4n values", 4,
         [](mox::KxmAttribute* p) {
             // Eight values, as kinds 1 and 3 would need for two places, where kind 4 needs 2 * 2
             // = 4.
             const double ad[8] = {};
             p->SetFloatingPointArrayProperty("$rkd-face-dist-reg-uv", ad, 8, nullptr);
         },
         215},
        {"kind 1 with a number whose 4n wraps to the stored length", 1,
         [](mox::KxmAttribute* p) {
             const double ad[4] = {};
             // 4 * 0x40000001 is 0x100000004, whose low 32 bits are 4. A check done in 32 bits
             // would therefore accept the four values stored below; the expected code requires
             // that the length is compared without wrapping.
             p->SetIntegerProperty("$rkd-face-dist-int-num", 0x40000001);
             p->SetFloatingPointArrayProperty("$rkd-face-dist-int-uv", ad, 4, nullptr);
         },
         130},
        {"kind 2 with too many values", 2,
         [](mox::KxmAttribute* p) {
             // Two places need 2 * 2 = 4 values. Six is still an even number, so only a comparison
             // with the stored number of places finds it.
             const double ad[6] = {};
             p->SetFloatingPointArrayProperty("$rkd-face-dist-far-uv", ad, 6, nullptr);
         },
         170},
        {"directions of the wrong length", 4,
         [](mox::KxmAttribute* p) {
             // Two places need six direction values. The places are left intact, so the reader
             // gets past them and stops at the directions.
             const double ad[3] = {};
             p->SetFloatingPointArrayProperty("$rkd-face-dist-reg-dir", ad, 3, nullptr);
         },
         230},
        {"distances of the wrong length", 4,
         [](mox::KxmAttribute* p) {
             // Three distances for two places; places and directions are intact, so this is the
             // last check reached.
             const double ad[3] = {};
             p->SetFloatingPointArrayProperty("$rkd-face-dist-reg-dist", ad, 3, nullptr);
         },
         250},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acCase);
        // Kind 4 is the only measured kind written here; rows of kind 1 and 2 must pass null for
        // directions and distances.
        const bool bMeasured = c.iKind == 4;
        // Every row writes two places and no counterpart. Hence the row whose kind is changed to 3
        // has a single related element, where that kind needs two.
        ASSERT_EQ(0, ax_SetFaceDistanceAttr(m_zCube.vFace[0], nullptr, c.iKind, 2, adUv, bMeasured ? adDir : nullptr,
                                            bMeasured ? adDist : nullptr, 3));
        AX_ELEMENT* pzAttr = LastFaceAttr();
        c.pfDamage(Kxm(pzAttr).Get());
        Read z;
        EXPECT_EQ(c.iExpected, ReadFace(pzAttr, &z));
    }
    // A null attribute with outputs still at their starting values: the group must change from -7
    // to -1 although the call fails at once.
    Read z;
    EXPECT_EQ(10, ReadFace(nullptr, &z));
    EXPECT_EQ(nullptr, z.pzElem);
    EXPECT_EQ(-1, z.iGroup) << "every output is cleared";
}

// A related element that resolves to no edge or face is no element the
// reader can hand out; a kind without its counterpart is refused.
TEST_F(DistanceAttrTest, RelatedElementsThatCannotBeResolved)
{
    // Built property by property instead of with the creator, which allows a vertex to be stored
    // where the reader looks for an edge.
    KxmSmartPtr<mox::KxmAttribute> pzAttr = ModelComponent()->CreateAttribute();
    ASSERT_FALSE(pzAttr.IsNull());
    pzAttr->SetAttributeType(AX_COMP_EDGE_DIST_ATTR);
    pzAttr->InsertElementProperty("$RelElem", Element<mox::KxmBrepVertex>(m_zCube.vVertex[0]));
    pzAttr->SetIntegerProperty("$rkd-edge-dist-type", 2);
    AX_ELEMENT* pzHandle = vuq::KelElementCast::GetQox2Attribute(pzAttr);
    // Not null beforehand, so the check after the failing read shows that the output was cleared.
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    EXPECT_EQ(20, ax_GetEdgeDistanceAttrInfo(pzHandle, &pzEdge));
    EXPECT_EQ(nullptr, pzEdge);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetEdgeDistanceAttrInfo", "st_GetAttrAllElement"));

    // Kind 1 takes the edge alone, so a second related element is refused even though both are
    // valid edges.
    KxmSmartPtr<mox::KxmAttribute> pzTwo = ModelComponent()->CreateAttribute();
    pzTwo->SetAttributeType(AX_COMP_EDGE_DIST_ATTR);
    pzTwo->InsertElementProperty("$RelElem", Element<mox::KxmBrepEdge>(m_zCube.vEdge[0]));
    pzTwo->InsertElementProperty("$RelElem", Element<mox::KxmBrepEdge>(m_zOther.vEdge[0]));
    pzTwo->SetIntegerProperty("$rkd-edge-dist-type", 1);
    // Drops the entries of the first read, so the check below can only be met by the second one.
    m_zLog.Clear();
    EXPECT_EQ(40, ax_GetEdgeDistanceAttrInfo(vuq::KelElementCast::GetQox2Attribute(pzTwo), &pzEdge));
    EXPECT_TRUE(m_zLog.HasExact("ax_GetEdgeDistanceAttrInfo", "invalid contents"));
}

TEST_F(DistanceAttrTest, AVertexKindFollowsItsStoredDistance)
{
    AX_ELEMENT* pzVertex = m_zCube.vVertex[0];
    // Vertex attributes go to the owner of the vertex, not to the model component, so the lookup
    // below needs this owner.
    KxmSmartPtr<mox::KxmElementOwner> pzOwner =
        vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmElement>(pzVertex)->GetElementOwner();
    // Only kind 2 keeps the distance: 0.125 comes back as written. Kinds 1 and 7 store -1 in place
    // of 0.5, and since that is below -0.5 both read back as kind 1; the 7 itself is not kept.
    const struct {
        int iKind;
        double dWritten;
        int iExpectedKind;
        double dExpected;
    } azCases[] = {{1, 0.5, 1, -1.0}, {2, 0.125, 2, 0.125}, {7, 0.5, 1, -1.0}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.iKind);
        ASSERT_EQ(0, ax_SetVertexDistanceAttr(pzVertex, c.iKind, c.dWritten, 9));
        AX_ELEMENT* pzAttr = Last(pzOwner, AX_COMP_VERTEX_DIST_ATTR);
        AX_ELEMENT* pzRead = nullptr;
        int iKind = 0;
        double d = 0.0;
        int iGroup = 0;
        ASSERT_EQ(0, ax_GetVertexDistanceAttr(pzAttr, &pzRead, &iKind, &d, &iGroup));
        EXPECT_EQ(pzVertex, pzRead);
        EXPECT_EQ(c.iExpectedKind, iKind);
        EXPECT_EQ(c.dExpected, d);
        EXPECT_EQ(9, iGroup);
        // The kind alone: no vertex output needed.
        iKind = 0;
        EXPECT_EQ(0, ax_GetVertexDistanceAttr(pzAttr, nullptr, &iKind));
        EXPECT_EQ(c.iExpectedKind, iKind);
    }

    // An edge where the vertex belongs, and an attribute without group.
    KxmSmartPtr<mox::KxmAttribute> pzNotVertex = pzOwner->CreateAttribute();
    // Built by hand so that the one entry can be an edge; the reader must refuse it and clear
    // pzRead, which starts as another vertex.
    pzNotVertex->SetAttributeType(AX_COMP_VERTEX_DIST_ATTR);
    pzNotVertex->InsertElementProperty("$rkd-vertex-dist-diff-vertex", Element<mox::KxmBrepEdge>(m_zCube.vEdge[0]));
    AX_ELEMENT* pzRead = m_zCube.vVertex[1];
    EXPECT_EQ(40, ax_GetVertexDistanceAttr(vuq::KelElementCast::GetQox2Attribute(pzNotVertex), &pzRead));
    EXPECT_EQ(nullptr, pzRead);
    KxmSmartPtr<mox::KxmAttribute> pzNoGroup = pzOwner->CreateAttribute();
    pzNoGroup->SetAttributeType(AX_COMP_VERTEX_DIST_ATTR);
    pzNoGroup->InsertElementProperty("$rkd-vertex-dist-diff-vertex", Element<mox::KxmBrepVertex>(pzVertex));
    // No group is stored after this. Reading the distance alone therefore succeeds, and the same
    // attribute gives 70 once the group is asked for.
    pzNoGroup->SetFloatingPointProperty("$rkd-vertex-dist-reg-dist", 0.25);
    int iGroup = 0;
    double d = 0.0;
    AX_ELEMENT* pzNoGroupHandle = vuq::KelElementCast::GetQox2Attribute(pzNoGroup);
    EXPECT_EQ(0, ax_GetVertexDistanceAttr(pzNoGroupHandle, &pzRead, nullptr, &d));
    EXPECT_EQ(0.25, d);
    EXPECT_EQ(70, ax_GetVertexDistanceAttr(pzNoGroupHandle, &pzRead, nullptr, nullptr, &iGroup));
    EXPECT_EQ(10, ax_GetVertexDistanceAttr(nullptr, &pzRead));
}

} // namespace
