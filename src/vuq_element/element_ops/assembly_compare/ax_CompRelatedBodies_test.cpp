// How comparison attributes reach the elements and bodies they speak of.
#include "vuq_element/element_ops/assembly_compare/ax_HandleCompGeomInfo.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetEdgeDistanceAttrInfo.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelSession.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two cubes of one body each, the second moved by 3 along x, in a session with the object plug-ins
// registered and the model's attribute index table set up. Tests create attributes on them, fetch
// these with Newest and compare the returned arrays through Take.
class CompRelatedBodiesTest : public axtest::KernelBodyFixture {
protected:
    // The base set-up has to come first, as the session and the model used below are inherited.
    void SetUp() override
    {
        axtest::KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        m_pzCube = NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
        m_pzOther = NewCubeBody({3, 0, 0}, 1.0, &m_zOther);
    }
    // The index table sits inside the model, so it is terminated before the base fixture is torn
    // down.
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        axtest::KernelBodyFixture::TearDown();
    }
    // The newest attribute of the type in the model's own component.
    static AX_ELEMENT* Newest(int iType)
    {
        // The setters return only a code, so a test finds its new attribute here. Taking the last
        // entry relies on the list being in order of creation; with no entry the result is null.
        // Freeing the array does not touch the attribute it pointed to.
        mox::KxmModelSessionPtr pzSession;
        EXPECT_EQ(0, ax_GetModelQox3Model(ax_GetModel(), &pzSession));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, q3_GetAllAttributeTypeInOwner(pzSession->GetModelComponent(), iType, &n, &apz));
        AX_ELEMENT* pz = n > 0 ? apz[n - 1] : nullptr;
        void* pv = apz;
        ax_free(&pv);
        return pz;
    }
    // Copies a kernel array and frees it, so it may be called only once for each array. A null
    // array gives an empty vector whatever n says.
    template <class T>
    static std::vector<T> Take(int n, T* ap)
    {
        std::vector<T> v(ap, ap + (ap != nullptr ? n : 0));
        void* pv = ap;
        ax_free(&pv);
        return v;
    }

    _AX_BODY* m_pzCube = nullptr;
    _AX_BODY* m_pzOther = nullptr;
    axtest::BrepHandles m_zCube;
    axtest::BrepHandles m_zOther;
};

TEST_F(CompRelatedBodiesTest, EveryRelatedElementNamesItsBody)
{
    // The values agree with each other: from (0,0,0) to (3,0,0) is 3.0 along (1,0,0).
    const double adPair[6] = {0, 0, 0, 3, 0, 0};
    const double adDir[3] = {1, 0, 0};
    const double dDist = 3.0;
    ASSERT_EQ(0, ax_SetEdgeDistanceAttr(m_zCube.vEdge[0], m_zOther.vEdge[0], 3, 1, adPair, adDir, &dDist, 1, 0));
    AX_ELEMENT* pzEdgeAttr = Newest(vuq::AX_COMP_EDGE_DISTANCE);
    ASSERT_NE(nullptr, pzEdgeAttr);

    // Starting from -1, a count that the call left unwritten could not pass for a real one.
    int n = -1;
    _AX_BODY** apz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeDistanceAttrRelatedBodies(pzEdgeAttr, &n, &apz));
    // The order counts too: the body of the first edge passed to the setter comes first.
    EXPECT_EQ((std::vector<_AX_BODY*>{m_pzCube, m_pzOther}), Take(n, apz));

    int nElem = -1;
    AX_ELEMENT** apzElem = nullptr;
    ASSERT_EQ(0, st_GetAttrAllElement(vuq::KelElementCast::GetQox3Attribute(pzEdgeAttr), &nElem, &apzElem));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vEdge[0], m_zOther.vEdge[0]}), Take(nElem, apzElem));

    // Two faces of one body: that body twice.
    const double adDir2[6] = {0, 0, 1, 0, 0, 1};
    // Two entries, each with its own distance, direction and pair of place values, which is why
    // the arrays hold 2, 6 and 4 numbers.
    const double adDist2[2] = {0.5, 0.5};
    const double adPlace[4] = {0.5, 0.5, 0.25, 0.25};
    // The second face is null, so the attribute starts with one face; the other is attached by
    // hand below.
    ASSERT_EQ(0, ax_SetFaceDistanceAttr(m_zCube.vFace[0], nullptr, 4, 2, adPlace, adDir2, adDist2, 1));
    AX_ELEMENT* pzFaceAttr = Newest(vuq::AX_COMP_FACE_DISTANCE);
    ASSERT_NE(nullptr, pzFaceAttr);
    mox::KxmSmartPtr<mox::KxmAttribute> pzKxm = vuq::KelElementCast::GetQox3Attribute(pzFaceAttr);
    // Names another face of the same cube as the related element. The expected result then has the
    // cube twice, which shows that bodies are listed per element and not merged.
    pzKxm->InsertElementProperty("$RelElem",
                                 vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmElement>(m_zCube.vFace[1]));
    ASSERT_EQ(0, ax_GetFaceDistanceAttrRelatedBodies(pzFaceAttr, &n, &apz));
    EXPECT_EQ((std::vector<_AX_BODY*>{m_pzCube, m_pzCube}), Take(n, apz));
}

TEST_F(CompRelatedBodiesTest, HandlesThatAreNoAssemblyElementsReferToNothing)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(nullptr, st_GetRelElem(nullptr));
    EXPECT_EQ(nullptr, st_GetRelElem(m_zCube.vEdge[0])) << "not an attribute";
    EXPECT_EQ(nullptr, st_GetElementFromMoxElement(mox::KxmSmartPtr<mox::KxmElement>()));
    // A face converted to its B-rep object and back must give the very same handle, whereas the
    // vertex below gives null.
    EXPECT_EQ(m_zCube.vFace[2],
              st_GetElementFromMoxElement(vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmElement>(m_zCube.vFace[2])));
    EXPECT_EQ(nullptr,
              st_GetElementFromMoxElement(vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmElement>(m_zCube.vVertex[0])))
        << "only edges and faces";
    int n = -1;
    // A deliberately non-null pointer, never dereferenced: the failing call must itself reset the
    // array to null and the count from -1 to 0.
    _AX_BODY** apz = reinterpret_cast<_AX_BODY**>(this);
    EXPECT_NE(0, ax_GetContCompResultOnEdgeRelatedBodies(nullptr, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

} // namespace
