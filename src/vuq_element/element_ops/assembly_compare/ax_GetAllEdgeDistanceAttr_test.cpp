// Distance attributes of one element read all at once and deleted: source
// and target sides of an edge kept apart, value arrays by kind.
#include "vuq_element/element_ops/assembly_compare/ax_GetAllEdgeDistanceAttr.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetEdgeDistanceAttrInfo.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleCompGeomInfo.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gives each test two separate cubes, 3 apart along x, so that a pair attribute can join elements
// of different bodies.
class AllDistanceTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as the session and the model used in the next lines
        // come from the fixture.
        axtest::KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
        NewCubeBody({3, 0, 0}, 1.0, &m_zOther);
    }
    void TearDown() override
    {
        // Undone in reverse order: the index table is a member of the model, so it is ended before
        // the base class tears down.
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        axtest::KernelBodyFixture::TearDown();
    }
    // The distance attributes of the type that read back this element.
    static int Related(AX_ELEMENT* pz, int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        mox::KxmModelSessionPtr pzSession;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns int.
        EXPECT_EQ(0, ax_GetModelQox3Model(ax_GetModel(), &pzSession));
        mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner =
            iType == vuq::AX_COMP_VERTEX_DISTANCE
                ? vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmElement>(pz)->GetElementOwner()
                : pzSession->GetModelComponent();
        EXPECT_EQ(0, q3_GetAllAttributeTypeInOwner(pzOwner, iType, &n, &apz));
        int nMine = 0;
        for (int i = 0; i < n; ++i) {
            // Reset for each attribute, so that a failed read, whose code is ignored here, is not
            // counted for the element of the previous one. Unlike the listing under test, this
            // count looks at the first element only; being the counterpart of a pair does not
            // count.
            AX_ELEMENT* pzFirst = nullptr;
            if (iType == vuq::AX_COMP_VERTEX_DISTANCE)
                ax_GetVertexDistanceAttr(apz[i], &pzFirst);
            else if (iType == vuq::AX_COMP_FACE_DISTANCE)
                ax_GetFaceDistanceAttrInfo(apz[i], &pzFirst);
            else
                ax_GetEdgeDistanceAttrInfo(apz[i], &pzFirst);
            nMine += pzFirst == pz ? 1 : 0;
        }
        void* pv = apz;
        ax_free(&pv);
        return nMine;
    }
    axtest::BrepHandles m_zCube;
    axtest::BrepHandles m_zOther;
    QrvErrorLogScope m_zLog;
};

// The arrays of ax_GetAllEdgeDistanceAttr, freed when the test is done.
struct AllArrays {
    // The count and the pointers must start out as 0 and null: the functions under test refuse
    // filled outputs, and the destructor relies on a count of 0 when there are no arrays.
    int n = 0;
    AX_ELEMENT** apzCounterpart = nullptr;
    int* aiKind = nullptr;
    int* anPlace = nullptr;
    double** apdPlace = nullptr;
    double** apdDirection = nullptr;
    double** apdDistance = nullptr;
    ~AllArrays()
    {
        // The value arrays go first, since their addresses are stored in the outer arrays freed
        // below. With n at 0 the loop does not run, so null outer arrays are not indexed.
        for (int i = 0; i < n; ++i)
            for (double** app : {apdPlace, apdDirection, apdDistance}) {
                // Entries may be null, as the directions and distances of kind 2 are; they are
                // passed to ax_free like the others.
                void* pv = app[i];
                ax_free(&pv);
            }
        // The casts give all entries the one type that a braced list in a range-for needs.
        for (void* pv : {static_cast<void*>(apzCounterpart), static_cast<void*>(aiKind), static_cast<void*>(anPlace),
                         static_cast<void*>(apdPlace), static_cast<void*>(apdDirection),
                         static_cast<void*>(apdDistance)})
            ax_free(&pv);
    }
};

// Puts one source attribute of kind 2 and one target attribute of kind 3 on the same edge. Each
// read must then return exactly one entry, and a single deletion must remove both.
TEST_F(AllDistanceTest, TheSidesOfAnEdgeAreReadApartAndDeletedTogether)
{
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    // Three places with one value each; directions and distances are left out.
    const double adFar[3] = {0.1, 0.5, 0.9};
    ASSERT_EQ(0, ax_SetEdgeDistanceAttr(pzEdge, nullptr, 2, 3, adFar, nullptr, nullptr, 4, 0))
        << axtest::ErrorStackText();
    // One place of a pair: two place values, one direction of three components and one distance.
    const double adPair[2] = {0.25, 0.75};
    const double adDir[3] = {0, 0, 1};
    const double adDist[1] = {0.002};
    ASSERT_EQ(0, ax_SetEdgeDistanceAttr(pzEdge, m_zOther.vEdge[0], 3, 1, adPair, adDir, adDist, 5, 1))
        << axtest::ErrorStackText();

    {
        // Every read has its own AllArrays in its own block: outputs filled by an earlier read
        // would be refused with 10, and the arrays are freed even when an assertion leaves the
        // test early.
        AllArrays z;
        ASSERT_EQ(0, ax_GetAllEdgeDistanceAttr(pzEdge, &z.n, &z.apzCounterpart, &z.aiKind, &z.anPlace, &z.apdPlace,
                                               &z.apdDirection, &z.apdDistance, 0))
            << axtest::ErrorStackText();
        ASSERT_EQ(1, z.n);
        EXPECT_EQ(nullptr, z.apzCounterpart[0]);
        EXPECT_EQ(2, z.aiKind[0]);
        EXPECT_EQ(3, z.anPlace[0]);
        ASSERT_NE(nullptr, z.apdPlace[0]);
        // The last of the three values shows that the whole array came back, and it is compared
        // exactly, without a tolerance.
        EXPECT_EQ(0.9, z.apdPlace[0][2]);
        EXPECT_EQ(nullptr, z.apdDirection[0]);
        EXPECT_EQ(nullptr, z.apdDistance[0]);
    }
    {
        AllArrays z;
        ASSERT_EQ(0, ax_GetAllEdgeDistanceAttr(pzEdge, &z.n, &z.apzCounterpart, &z.aiKind, &z.anPlace, &z.apdPlace,
                                               &z.apdDirection, &z.apdDistance, 1));
        ASSERT_EQ(1, z.n);
        EXPECT_EQ(m_zOther.vEdge[0], z.apzCounterpart[0]);
        EXPECT_EQ(3, z.aiKind[0]);
        ASSERT_NE(nullptr, z.apdDistance[0]);
        EXPECT_EQ(0.002, z.apdDistance[0][0]);
        EXPECT_EQ(1.0, z.apdDirection[0][2]);
    }
    // Outputs that hold something already are refused.
    {
        AllArrays z;
        int iDummy = 0;
        z.aiKind = nullptr;
        // The only filled output, so the 10 can come from nothing else. It points at a local
        // variable and is kept out of z, whose destructor would otherwise pass it to ax_free.
        int* aiFilled = &iDummy;
        EXPECT_EQ(10, ax_GetAllEdgeDistanceAttr(pzEdge, &z.n, &z.apzCounterpart, &aiFilled, &z.anPlace, &z.apdPlace,
                                                &z.apdDirection, &z.apdDistance, 0));
    }
    // Without this check the zero after the deletion would prove nothing. The source side needs
    // none, as its read above already found one attribute.
    ASSERT_EQ(1, Related(pzEdge, vuq::AX_COMP_EDGE_DISTANCE_TARGET));
    ASSERT_EQ(0, ax_DeleteAllEdgeDistanceAttr(pzEdge));
    EXPECT_EQ(0, Related(pzEdge, vuq::AX_COMP_EDGE_DISTANCE));
    EXPECT_EQ(0, Related(pzEdge, vuq::AX_COMP_EDGE_DISTANCE_TARGET));
    EXPECT_EQ(10, ax_DeleteAllEdgeDistanceAttr(nullptr));
}

TEST_F(AllDistanceTest, AFaceOfKindFourHasNoCounterpartAndAVertexGoesWithItsAttribute)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    // Two places of two values each, with three direction components and one distance per place.
    // Index 3 is thus the second value of the second place, 0.4, and distance index 1 is 0.25.
    const double adUv[4] = {0.1, 0.2, 0.3, 0.4};
    const double adDir[6] = {0, 0, 1, 0, 0, 1};
    const double adDist[2] = {0.5, 0.25};
    ASSERT_EQ(0, ax_SetFaceDistanceAttr(pzFace, nullptr, 4, 2, adUv, adDir, adDist, 1)) << axtest::ErrorStackText();
    {
        AllArrays z;
        ASSERT_EQ(0, ax_GetAllFaceDistanceAttr(pzFace, &z.n, &z.apzCounterpart, &z.aiKind, &z.anPlace, &z.apdPlace,
                                               &z.apdDirection, &z.apdDistance));
        ASSERT_EQ(1, z.n);
        EXPECT_EQ(nullptr, z.apzCounterpart[0]);
        EXPECT_EQ(4, z.aiKind[0]);
        EXPECT_EQ(0.4, z.apdPlace[0][3]);
        EXPECT_EQ(0.25, z.apdDistance[0][1]);
    }
    ASSERT_EQ(0, ax_DeleteAllFaceDistanceAttr(pzFace));
    EXPECT_EQ(0, Related(pzFace, vuq::AX_COMP_FACE_DISTANCE));

    AX_ELEMENT* pzVertex = m_zCube.vVertex[0];
    ASSERT_EQ(0, ax_SetVertexDistanceAttr(pzVertex, 2, 0.125, 9)) << axtest::ErrorStackText();
    ASSERT_EQ(1, Related(pzVertex, vuq::AX_COMP_VERTEX_DISTANCE));
    // Only the attribute is deleted; the vertex itself remains, and the next check still goes
    // through its handle to reach the owner.
    EXPECT_EQ(0, ax_DeleteAllVertexDistanceAttr(pzVertex));
    EXPECT_EQ(0, Related(pzVertex, vuq::AX_COMP_VERTEX_DISTANCE));
}

} // namespace
