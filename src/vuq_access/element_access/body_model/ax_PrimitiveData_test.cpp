// Primitive records and their parameter records: fields stored as given,
// range checks of the setters, parameter records handed out only as their
// own kind, and the release of a primitive with what it owns.
#include "vuq_access/element_access/body_model/ax_GetPrimitiveData.h"

#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_access/element_access/body_model/ax_SetPrimitiveData.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/ax_AllocateElement.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives each test a freshly allocated primitive and frees it afterwards, together with any
// parameter record the test has attached. A test that frees the primitive itself must leave the
// member null.
class PrimitiveDataTest : public axtest::AccessFixture {
protected:
    void SetUp() override
    {
        axtest::AccessFixture::SetUp();
        ASSERT_EQ(0, ax_AllocatePrimitive(&m_pzPrimitive));
    }
    void TearDown() override
    {
        // The release test has already cleared the handle; freeing it again would answer 2 and
        // fail the test here.
        if (m_pzPrimitive != nullptr) {
            EXPECT_EQ(0, ax_FreePrimitive(&m_pzPrimitive));
        }
        // The base fixture goes last, so the primitive is freed while what the base set up is
        // still there.
        axtest::AccessFixture::TearDown();
    }
    _AX_PRIMITIVE* m_pzPrimitive = nullptr;
};

TEST_F(PrimitiveDataTest, RecordFieldsAreStoredAsGiven)
{
    // The values differ from field to field, so a setter that wrote into the wrong field would
    // show up in the reads below.
    ASSERT_EQ(0, ax_SetPrimitiveIndex(m_pzPrimitive, 12));
    ASSERT_EQ(0, ax_SetPrimitiveColor(m_pzPrimitive, 5));
    ASSERT_EQ(0, ax_SetPrimitiveType(m_pzPrimitive, 6));
    // Index 1 is the upper end of the range, since 2 is refused further down; the negative value
    // shows that the sign survives.
    ASSERT_EQ(0, ax_SetPrimitiveDummy(m_pzPrimitive, 1, -9));
    double adMatrix[16];
    // The entries run from 0 to 7.5 in steps of 0.5, which a double holds exactly, so the
    // comparison below can ask for equality.
    for (int i = 0; i < 16; ++i)
        adMatrix[i] = i * 0.5;
    ASSERT_EQ(0, ax_SetPrimitiveMatrix(m_pzPrimitive, adMatrix));
    int i = 0;
    ASSERT_EQ(0, ax_GetPrimitiveIndex(m_pzPrimitive, &i));
    EXPECT_EQ(12, i);
    ASSERT_EQ(0, ax_GetPrimitiveColor(m_pzPrimitive, &i));
    EXPECT_EQ(5, i);
    ASSERT_EQ(0, ax_GetPrimitiveType(m_pzPrimitive, &i));
    EXPECT_EQ(6, i);
    ASSERT_EQ(0, ax_GetPrimitiveDummy(m_pzPrimitive, 1, &i));
    EXPECT_EQ(-9, i);
    // The own type tells what kind of record this is and is separate from the primitive type: it
    // still reads AX_TYPE_PRIMITIVE although the type was set to 6 above.
    char cType = 0;
    ASSERT_EQ(0, ax_GetPrimitiveOwnType(m_pzPrimitive, &cType));
    EXPECT_EQ(AX_TYPE_PRIMITIVE, cType);
    double adOut[16] = {};
    ASSERT_EQ(0, ax_GetPrimitiveMatrix(m_pzPrimitive, adOut));
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(adMatrix[k], adOut[k]) << k;

    QrvErrorLogScope log;
    struct Case {
        const char* acName;
        std::function<int()> fn;
        int iCode;
    };
    // The code tells which argument was refused: 1 the record, 2 the data pointer, 3 the index.
    const Case aCase[] = {
        {"dummy index 2", [&] { return ax_GetPrimitiveDummy(m_pzPrimitive, 2, &i); }, 3},
        {"dummy null output", [&] { return ax_GetPrimitiveDummy(m_pzPrimitive, 0, nullptr); }, 2},
        {"set dummy index -1", [&] { return ax_SetPrimitiveDummy(m_pzPrimitive, -1, 0); }, 3},
        {"null primitive", [&] { return ax_GetPrimitiveColor(nullptr, &i); }, 1},
        {"null matrix", [&] { return ax_SetPrimitiveMatrix(m_pzPrimitive, nullptr); }, 2},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.iCode, c.fn()) << c.acName;
    EXPECT_TRUE(log.Has("ax_GetPrimitiveDummy", "Index is out of range"));
}

TEST_F(PrimitiveDataTest, ParameterRecordsAreHandedOutOnlyAsTheirOwnKind)
{
    _AX_PRM_CUBOID* pzCuboid = nullptr;
    ASSERT_EQ(0, ax_AllocatePrmCuboid(&pzCuboid));
    // Attaching hands the cuboid over to the primitive, so the test does not free it; TearDown
    // does so through ax_FreePrimitive. It also sets the link back to the owner that is read next.
    ASSERT_EQ(0, ax_SetPrimitiveGen(m_pzPrimitive, pzCuboid));
    void* pOwner = nullptr;
    ASSERT_EQ(0, ax_GetParentPrimitive(pzCuboid, &pOwner));
    EXPECT_EQ(m_pzPrimitive, pOwner);

    // Before the type is set any kind may read it; afterwards only its own.
    _AX_PRM_CONE* pzCone = nullptr;
    // The attached record is a cuboid, yet the cone getter succeeds while no type is set. The
    // pointer is not followed here, as it would be read as the wrong kind.
    ASSERT_EQ(0, ax_GetPrimitiveCone(m_pzPrimitive, &pzCone));
    // Type 3 is the cuboid's: from here on the cuboid getter still answers and the cone getter
    // returns 4.
    ASSERT_EQ(0, ax_SetPrimitiveType(m_pzPrimitive, 3));
    _AX_PRM_CUBOID* pzOut = nullptr;
    ASSERT_EQ(0, ax_GetPrimitiveCuboid(m_pzPrimitive, &pzOut));
    EXPECT_EQ(pzCuboid, pzOut);
    QrvErrorLogScope log;
    // Reset after the successful call above, so that the null check shows that the refused call
    // handed nothing out.
    pzCone = nullptr;
    EXPECT_EQ(4, ax_GetPrimitiveCone(m_pzPrimitive, &pzCone));
    EXPECT_EQ(nullptr, pzCone);
    EXPECT_TRUE(log.Has("ax_GetPrimitiveCone", "Invalid primitive type"));
    _AX_PRM_DRAFT* pzDraft = nullptr;
    EXPECT_EQ(0, ax_GetPrimitiveDraft(m_pzPrimitive, &pzDraft)) << "no type names the draft record";
    // Faces are of types 13 and 14.
    _AX_PRM_FACE* pzFace = nullptr;
    // The cuboid is still attached; the face getter goes by the type alone and does not look at
    // what the record really is.
    ASSERT_EQ(0, ax_SetPrimitiveType(m_pzPrimitive, 14));
    EXPECT_EQ(0, ax_GetPrimitiveFace(m_pzPrimitive, &pzFace));
    EXPECT_EQ(2, ax_GetPrimitiveFace(m_pzPrimitive, nullptr));
}

// The parameter records live on the stack here, since these setters need neither a primitive nor
// an allocated record.
TEST(PrimitiveParameters, SettersCheckTheirRanges)
{
    _AX_PRM_CLOSE zClose{};
    _AX_PRM_FACE zFace{};
    struct Case {
        int iValue;
        int iCloseRc;
        int iFaceRc;
    };
    // Close types run from 1 to 3 and face types from 1 to 2, so the value 3 tells the two ranges
    // apart; 0 and 4 lie just outside both.
    const Case aCase[] = {{0, 3, 3}, {1, 0, 0}, {2, 0, 0}, {3, 0, 3}, {4, 3, 3}};
    QrvErrorLogScope log;
    for (const Case& c : aCase) {
        // 77 lies outside the range and marks an untouched field: the value 4 gives 3 and leaves
        // 77, while the value 3 gives 0 and replaces it.
        zClose.iCloseType = 77;
        EXPECT_EQ(c.iCloseRc, ax_SetPrmCloseType(&zClose, c.iValue)) << c.iValue;
        EXPECT_EQ(c.iCloseRc == 0 ? c.iValue : 77, zClose.iCloseType) << c.iValue;
        EXPECT_EQ(c.iFaceRc, ax_SetPrmFaceType(&zFace, c.iValue)) << c.iValue;
    }
    EXPECT_TRUE(log.Has("ax_SetPrmCloseType", "Index is out of range"));

    _AX_PRM_VASE zVase{};
    const double adAxis[3] = {0, 0, 1};
    ASSERT_EQ(0, ax_SetPrmVaseAxisVector(&zVase, adAxis));
    ASSERT_EQ(0, ax_SetPrmVaseEndAngle(&zVase, 2.5));
    EXPECT_EQ(2, ax_SetPrmVaseAxisPoint(&zVase, nullptr));
    // A null plane is refused like any other null input, so this setter cannot be used to detach a
    // plane.
    EXPECT_EQ(2, ax_SetPrmVaseLoopPlaneP(&zVase, nullptr));
    double ad[3] = {};
    ASSERT_EQ(0, ax_GetPrmVaseAxisVector(&zVase, ad));
    EXPECT_EQ(1.0, ad[2]);
    double d = 0;
    ASSERT_EQ(0, ax_GetPrmVaseEndAngle(&zVase, &d));
    EXPECT_EQ(2.5, d);
    // The condition turns a return of 1 into 0, so this asserts code 1 for a null record.
    ASSERT_EQ(0, ax_SetPrmConeHeight(nullptr, 1.0) == 1 ? 0 : 1);
    _AX_PRM_CONE zCone{};
    ASSERT_EQ(0, ax_SetPrmConeTopRadius(&zCone, -4.0)) << "no check of signs";
    ASSERT_EQ(0, ax_GetPrmConeTopRadius(&zCone, &d));
    EXPECT_EQ(-4.0, d);
    EXPECT_EQ(2, ax_GetPrmConeTopRadius(&zCone, nullptr));
}

TEST_F(PrimitiveDataTest, ReleaseFreesPlanesRecordAndFormat3Element)
{
    _AX_PRM_PRISM* pzPrism = nullptr;
    ASSERT_EQ(0, ax_AllocatePrmPrism(&pzPrism));
    _AX_PRM_PLANE* pzStart = nullptr;
    ASSERT_EQ(0, ax_AllocatePrmPlane(&pzStart));
    ASSERT_EQ(0, ax_SetPrmPrismStartPlaneP(pzPrism, pzStart));
    // Type 8 is what leads ax_FreePrimitive to the prism's planes; with another type the start
    // plane would be left behind.
    ASSERT_EQ(0, ax_SetPrimitiveType(m_pzPrimitive, 8));
    ASSERT_EQ(0, ax_SetPrimitiveGen(m_pzPrimitive, pzPrism));
    // The test keeps its own pointer, so the element's state can still be asked after the
    // primitive is gone.
    const mox::KxmSmartPtr<vuq::KacQox2Element> pzElement = Make<vuq::KacQox2Element>();
    ASSERT_EQ(0, ax_SetPrimitiveQox3Element(m_pzPrimitive, pzElement));
    // The sanitizer build's leak check sees a plane or record left behind.
    ASSERT_EQ(0, ax_FreePrimitive(&m_pzPrimitive));
    EXPECT_EQ(nullptr, m_pzPrimitive);
    // Either outcome will do: the pointer may have become null, or the element may still be there
    // and count as deleted.
    EXPECT_TRUE(pzElement.IsNull() || pzElement->IsDeletedObject()) << "deleted from its model";

    QrvErrorLogScope log;
    // The successful release cleared the handle, so a repeated call is reported as 2 and does not
    // free twice.
    EXPECT_EQ(2, ax_FreePrimitive(&m_pzPrimitive));
    EXPECT_EQ(1, ax_FreePrimitive(nullptr));
    _AX_PRM_PLANE* pzNone = nullptr;
    EXPECT_EQ(2, ax_FreePrmPlane(&pzNone));
    EXPECT_EQ(1, ax_FreePrmPlane(nullptr));
}

// Having no associates is reported as a failure, not as success with a count of 0. The list
// pointer stays null, so the caller has nothing to free.
TEST_F(PrimitiveDataTest, APrimitiveWithoutAttributeUseHasNoAssociates)
{
    QrvErrorLogScope log;
    AX_ELEMENT* pzElement = reinterpret_cast<AX_ELEMENT*>(0x8);
    EXPECT_NE(0, ax_GetPrmAssociatedElement(m_pzPrimitive, &pzElement));
    int n = 5;
    AX_ELEMENT** apz = nullptr;
    EXPECT_NE(0, ax_GetPrmAllAssociatedElements(m_pzPrimitive, &n, &apz));
    EXPECT_EQ(nullptr, apz);
}

} // namespace
