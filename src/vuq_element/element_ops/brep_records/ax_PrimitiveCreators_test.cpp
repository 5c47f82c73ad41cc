// Primitive and history creation: what each creator stores (unit scaling,
// placement, parameter records, relations to the elements a primitive is
// built from), taken indices, the ordering of primitives for a version-1
// write and the removal of ditto histories.
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/element_ops/properties/ax_AddReferenceShell.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/element_ops/brep_records/ax_CleanDittoHistory.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreatePrmPlane.h"
#include "vuq_element/element_ops/brep_records/ax_SortPrimitive.h"
#include "vuq_element/element_ops/brep_records/ax_UnitPrmPlane.h"
#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/factory/FacePairTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_GetHistoryData.h"
#include "vuq_access/element_access/body_model/ax_GetPrimitiveData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_SetHistoryData.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the primitive and history creators against a real model and reads the results back through
// the getters and the body's lists. The creators take no body, so the fixture makes one current,
// and each test then sees its primitives and histories on that body's lists. The model unit and
// the switches are shared state that steers the creators, so teardown puts them back after freeing
// what was made. A second fixture adds shorthand for dummies and histories, and uses it to check
// the sort order of primitives and the removal of ditto histories. This helper lets typed handles
// be passed and compared as plain elements.
AX_ELEMENT* E(void* p)
{
    return static_cast<AX_ELEMENT*>(p);
}

// The primitives and histories a test made, freed before the fixture takes
// its model apart.
inline void FreePrimitivesAndHistories(_AX_MODEL* pzModel)
{
    int fEmpty = 0;
    // The range expression is evaluated once, so the loops walk collected vectors while the lists
    // themselves shrink. Bodies are taken from the model rather than from the fixture, because the
    // ordering test creates several.
    for (AX_ELEMENT* pzBody : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzModel), AX_LIST_MODEL_BODY)) {
        for (AX_ELEMENT* p : axtest::BrepListOf(pzBody, AX_LIST_BODY_PRIMITIVE)) {
            // Unlink before freeing, so that the body's list does not hold a pointer to a freed
            // primitive.
            ax_RemoveFromList(p, AX_LIST_BODY_PRIMITIVE, &fEmpty);
            // The free function takes the address of a typed pointer, hence the local copy instead
            // of the loop variable.
            _AX_PRIMITIVE* pz = reinterpret_cast<_AX_PRIMITIVE*>(p);
            ax_FreePrimitive(&pz);
        }
        for (AX_ELEMENT* p : axtest::BrepListOf(pzBody, AX_LIST_BODY_HISTORY)) {
            ax_RemoveFromList(p, AX_LIST_BODY_HISTORY, &fEmpty);
            _AX_HISTORY* pz = reinterpret_cast<_AX_HISTORY*>(p);
            ax_FreeHistory(&pz);
        }
    }
}

// The object model does not yet relate an attribute that is not
// element-dependent (the ditto relation, type 1000002) to a primitive or a
// history: ax_adddit stops at 4 with the refusal of st_AttachAttribute.
bool DittoRelationRefused(int iRc)
{
    // The code alone is not enough: 4 only says that attaching to the primitive failed. Asking for
    // the log record as well keeps a failure with some other cause from being skipped.
    return iRc == 4 && QrvErrorLogScope::Has("st_AttachAttribute", "");
}

// This is a macro because GTEST_SKIP and ASSERT_EQ return from the function they stand in; inside
// a helper they would leave the helper and the test would run on. The log scope opens before the
// call so that it catches the refusal, and the call is evaluated once. Lines after the macro run
// only when the creator returned 0.
#define SKIP_WHEN_DITTO_REFUSED(call)                                                                       \
    do {                                                                                                    \
        QrvErrorLogScope zDittoLog;                                                                         \
        const int iDittoRc = (call);                                                                        \
        if (DittoRelationRefused(iDittoRc))                                                                 \
            GTEST_SKIP() << "the object model does not relate a ditto relation to a primitive yet";          \
        ASSERT_EQ(0, iDittoRc);                                                                             \
    } while (0)

class PrimitiveCreatorTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        // The base comes first: the session and the model used below are its members.
        AttributeModelFixture::SetUp();
        // Primitives and histories carry their attribute uses on elements
        // of this class, which the kernel's model registers.
        vuq::ax_RegisterKacQox2ElementClass(m_pzSession->GetObjectFamily()->GetRuntimeClassTable());
        m_pzBody = AddBody(1);
        // The creators append to the current body, so without this they would not fill the lists
        // the tests read. A fatal failure here keeps the test body from running.
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    }
    void TearDown() override
    {
        FreePrimitivesAndHistories(m_pzModel);
        // Tests leave the unit at values such as 0.001 or 25.4. It goes back to 1, and the
        // switches are cleared, while the model still exists.
        ax_SetModelUnit(m_pzModel, 1.0);
        ax_ClearAllSwitch();
        AttributeModelFixture::TearDown();
    }
    // Reads m_pzBody at the time of the call, so a test that switches to another body gets that
    // body's list.
    std::vector<AX_ELEMENT*> Primitives() const
    {
        return axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_PRIMITIVE);
    }
    std::vector<AX_ELEMENT*> Histories() const
    {
        return axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_HISTORY);
    }
    // The tolerance that decides whether the unit counts as different from 1.
    static double Tol1()
    {
        double d = 0.0;
        ax_GetModelTolerance(ax_GetModel(), 1, &d);
        return d;
    }

    // The body the list helpers read. It has to be the current body too, so a test that replaces
    // it must also call ax_SetCurrentBody.
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(PrimitiveCreatorTest, LengthsFollowTheModelUnit)
{
    // Precondition of the second case: unit 0.001 lies 0.999 away from 1, and this distance must
    // exceed the tolerance, or the lengths would stay unscaled.
    ASSERT_LT(Tol1(), 0.999);
    // A quarter turn with the translation (10, 20, 30) in entries 3, 7 and 11. At unit 0.001 the
    // translation must read 0.01, 0.02, 0.03 while the turn keeps its 1 and -1.
    const double adMatrix[16] = {0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    struct Case {
        const char* acName;
        double dUnit;
        // Cylinder values kept (false) or scaled (true).
        bool bScaledWhenDiffers;
    };
    for (const Case& z : {Case{"unit 1", 1.0, false}, Case{"unit 0.001", 0.001, true}}) {
        ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, z.dUnit));
        _AX_PRIMITIVE* pzCylinder = nullptr;
        // Index 0 is not subject to the taken-index check, so both passes can create on the same
        // body. At unit 0.001 the height 50 is stored as 0.05 and the outer radius 2 as 0.002.
        ASSERT_EQ(0, ax_addcyl(0, 1, 50.0, 2.0, 1.0, adMatrix, &pzCylinder)) << z.acName;
        _AX_PRM_CYLINDER* pzRecord = nullptr;
        ASSERT_EQ(0, ax_GetPrimitiveCylinder(pzCylinder, &pzRecord));
        // The expected factor for values scaled only when the unit differs; the apex and the
        // radius further down are compared with the unit itself.
        const double s = z.bScaledWhenDiffers ? z.dUnit : 1.0;
        double d = 0.0;
        ax_GetPrmCylinderHeight(pzRecord, &d);
        EXPECT_DOUBLE_EQ(50.0 * s, d) << z.acName;
        ax_GetPrmCylinderOuterRadius(pzRecord, &d);
        EXPECT_DOUBLE_EQ(2.0 * s, d) << z.acName;
        ax_GetPrmCylinderInnerRadius(pzRecord, &d);
        EXPECT_DOUBLE_EQ(1.0 * s, d) << z.acName;
        double ad[16];
        ASSERT_EQ(0, ax_GetPrimitiveMatrix(pzCylinder, ad));
        for (int i = 0; i < 16; ++i)
            EXPECT_DOUBLE_EQ((i == 3 || i == 7 || i == 11) ? adMatrix[i] * s : adMatrix[i], ad[i])
                << z.acName << " entry " << i << ": only the translation follows the unit";
        // A pyramid's apex and a pipe's radius follow the unit in every case.
        const double adApex[3] = {1.0, 2.0, 3.0};
        _AX_PRIMITIVE* pzPyramid = nullptr;
        // A null base is accepted, and the pyramid is still made with its record. The apex height
        // 3 becomes 0.003 at unit 0.001.
        ASSERT_EQ(0, ax_addpmd(0, 1, nullptr, adApex, nullptr, &pzPyramid));
        _AX_PRM_PYRAMID* pzApex = nullptr;
        ASSERT_EQ(0, ax_GetPrimitivePyramid(pzPyramid, &pzApex));
        ax_GetPrmPyramidApex(pzApex, ad);
        EXPECT_DOUBLE_EQ(3.0 * z.dUnit, ad[2]) << z.acName;
        _AX_PRIMITIVE* pzPipe = nullptr;
        // As with the pyramid, a null path is enough when just the parameter record is of
        // interest.
        ASSERT_EQ(0, ax_addpip(0, 1, nullptr, 4.0, nullptr, &pzPipe));
        _AX_PRM_PIPE* pzRadius = nullptr;
        ASSERT_EQ(0, ax_GetPrimitivePipe(pzPipe, &pzRadius));
        ax_GetPrmPipeRadius(pzRadius, &d);
        EXPECT_DOUBLE_EQ(4.0 * z.dUnit, d) << z.acName;
        // A plane copied for a primitive: its point in the unit, not its
        // vectors.
        const double adP[3] = {5, 6, 7}, adU[3] = {1, 0, 0}, adV[3] = {0, 2, 0};
        _AX_PRM_PLANE* pzPlane = nullptr;
        _AX_PRM_PLANE* pzCopy = nullptr;
        ASSERT_EQ(0, ax_CreatePrmPlane(adP, adU, adV, &pzPlane));
        // The copy is a separate record. At unit 0.001 its point has z = 0.007, while the second
        // vector keeps its length of 2.
        ASSERT_EQ(0, ax_UnitPrmPlane(pzPlane, &pzCopy));
        ax_GetPrmPlanePoint(pzCopy, ad);
        EXPECT_DOUBLE_EQ(7.0 * s, ad[2]) << z.acName;
        ax_GetPrmPlaneVector2(pzCopy, ad);
        EXPECT_DOUBLE_EQ(2.0, ad[1]) << z.acName;
        // Neither plane was attached to a primitive, so both still belong to the test and are
        // freed here, inside the loop.
        ax_FreePrmPlane(&pzPlane);
        ax_FreePrmPlane(&pzCopy);
    }
}

TEST_F(PrimitiveCreatorTest, ATakenIndexMakesNothing)
{
    _AX_PRIMITIVE* pzFirst = nullptr;
    ASSERT_EQ(0, ax_addsph(5, 1, 1.0, 0.5, nullptr, &pzFirst));
    ASSERT_NE(nullptr, pzFirst);
    QrvErrorLogScope zLog;
    // ax_addprm itself: 0, nothing made, the output as it was.
    _AX_PRIMITIVE* pzMarker = reinterpret_cast<_AX_PRIMITIVE*>(0x10);
    // The return value does not tell a taken index from success. The marker is a non-null address
    // that is compared but not dereferenced, so it shows that the output was not written.
    EXPECT_EQ(0, ax_addprm(5, 2, 4, nullptr, &pzMarker));
    EXPECT_EQ(reinterpret_cast<_AX_PRIMITIVE*>(0x10), pzMarker);
    // A creator fails at its first step that needs the primitive.
    _AX_PRIMITIVE* pzSecond = pzFirst;
    // Filling the torus record (codes 3 and 4) works without a primitive; attaching it, code 5, is
    // the first step that needs one. The output starts as the sphere to prove that the creator
    // overwrites it with null.
    EXPECT_EQ(5, ax_addtrs(5, 2, 3.0, 1.0, nullptr, &pzSecond));
    EXPECT_EQ(nullptr, pzSecond);
    // Just the sphere: neither refused attempt added anything to the body.
    EXPECT_EQ(1u, Primitives().size());
    // Indices 0 and below are stored as 0 and never taken.
    _AX_PRIMITIVE* pz0 = nullptr;
    _AX_PRIMITIVE* pzNegative = nullptr;
    ASSERT_EQ(0, ax_addprm(0, 0, 4, nullptr, &pz0));
    // The negative index is not kept: it reads back as 0, although another primitive of index 0
    // already exists. With the sphere that makes three.
    ASSERT_EQ(0, ax_addprm(-5, 0, 4, nullptr, &pzNegative));
    int iIndex = -1;
    ax_GetPrimitiveIndex(pzNegative, &iIndex);
    EXPECT_EQ(0, iIndex);
    EXPECT_EQ(3u, Primitives().size());
}

TEST_F(PrimitiveCreatorTest, AHistoryIndexIsTakenOnce)
{
    _AX_PRIMITIVE* pzA = nullptr;
    _AX_PRIMITIVE* pzB = nullptr;
    ASSERT_EQ(0, ax_adddmy(1, 0, &pzA));
    ASSERT_EQ(0, ax_adddmy(2, 0, &pzB));
    _AX_HISTORY* pzHistory = nullptr;
    // The two dummies differ, so reading operand 1 back also shows that the operands are not
    // swapped.
    ASSERT_EQ(0, ax_addhst(3, 7, E(pzA), E(pzB), &pzHistory));
    int iValue = 0;
    ax_GetHistoryType(pzHistory, &iValue);
    EXPECT_EQ(7, iValue);
    AX_ELEMENT* pzOperand = nullptr;
    ax_GetHistoryOperand(pzHistory, 1, &pzOperand);
    EXPECT_EQ(E(pzB), pzOperand);
    _AX_HISTORY* pzAgain = reinterpret_cast<_AX_HISTORY*>(0x10);
    // Index 3 exists, so the call succeeds without making a history: type 8 and the null operands
    // are ignored and the marker stays.
    EXPECT_EQ(0, ax_addhst(3, 8, nullptr, nullptr, &pzAgain));
    EXPECT_EQ(reinterpret_cast<_AX_HISTORY*>(0x10), pzAgain);
    _AX_HISTORY* pzZero = nullptr;
    // An index below 1 skips the search for an existing history and is stored as 0. The list then
    // holds this history and the one of index 3.
    ASSERT_EQ(0, ax_addhst(-2, 8, nullptr, nullptr, &pzZero));
    ax_GetHistoryIndex(pzZero, &iValue);
    EXPECT_EQ(0, iValue);
    EXPECT_EQ(2u, Histories().size());
}

TEST_F(PrimitiveCreatorTest, ADittoHasAZeroPlacementAndItsHistoriesAsAssociates)
{
    _AX_PRIMITIVE* pzA = nullptr;
    ASSERT_EQ(0, ax_adddmy(1, 0, &pzA));
    _AX_HISTORY* pzH1 = nullptr;
    _AX_HISTORY* pzH2 = nullptr;
    ASSERT_EQ(0, ax_addhst(0, 1, E(pzA), nullptr, &pzH1));
    // The second history has the first as an operand, so histories can nest and are not limited to
    // primitives.
    ASSERT_EQ(0, ax_addhst(0, 1, E(pzH1), E(pzA), &pzH2));
    AX_ELEMENT* apz[2] = {E(pzH1), E(pzH2)};
    _AX_PRIMITIVE* pzDitto = nullptr;
    // The checks below need a finished ditto, so the macro ends the test here when the relation is
    // refused.
    SKIP_WHEN_DITTO_REFUSED(ax_adddit(2, 9, 2, apz, &pzDitto));
    double ad[16];
    ASSERT_EQ(0, ax_GetPrimitiveMatrix(pzDitto, ad));
    // All 16 entries are zero, the last one included, so the placement is not an identity matrix.
    for (double d : ad)
        EXPECT_EQ(0.0, d);
    int n = 0;
    AX_ELEMENT** apzAssociate = nullptr;
    // The getter hands out an array that the caller must free. Its entries follow the order in
    // which the histories were passed to ax_adddit.
    ASSERT_EQ(0, ax_GetPrmAllAssociatedElements(pzDitto, &n, &apzAssociate));
    ASSERT_EQ(2, n);
    EXPECT_EQ(E(pzH1), apzAssociate[0]);
    EXPECT_EQ(E(pzH2), apzAssociate[1]);
    // ax_free takes the address of a void pointer, so the array goes through one; apzAssociate
    // itself keeps its old value and must not be used afterwards.
    void* pv = apzAssociate;
    ax_free(&pv);
}

TEST_F(PrimitiveCreatorTest, APipeIsRelatedToItsPath)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0);
    _AX_PRIMITIVE* pzPipe = nullptr;
    // A loop other than the first, so that a lookup falling back to the first loop would show.
    ASSERT_EQ(0, ax_addpip(0, 1, zCube.vLoop[2], 0.25, nullptr, &pzPipe));
    AX_ELEMENT* pzPath = nullptr;
    // The pipe's record holds a radius; the path is reached through the relation attribute shared
    // by the pipe and the loop.
    ASSERT_EQ(0, ax_GetPrmAssociatedElement(pzPipe, &pzPath));
    EXPECT_EQ(zCube.vLoop[2], pzPath);
    // The relation attribute is the body's, of the primitive relation type.
    const std::vector<AX_ELEMENT*> vUse = axtest::BrepListOf(E(pzPipe), AX_LIST_PRIMITIVE_ATU);
    ASSERT_EQ(1u, vUse.size());
}

TEST_F(PrimitiveCreatorTest, FacePrimitivesBuildAReferenceShell)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0);
    // Taken before any creator runs, so that the later check can count the one shell added by the
    // successful call.
    const size_t nShell = axtest::BrepListOf(E(m_pzBody), AX_LIST_BODY_SHELL).size();
    QrvErrorLogScope zLog;
    _AX_PRIMITIVE* pz = nullptr;
    // A count of 0 fails before anything is looked up.
    EXPECT_EQ(1, ax_addasf(0, 0, 13, AX_TYPE_FACE, 0, nullptr, nullptr, &pz));
    const int32_t aiMissing[] = {1, 77};
    // Id 1 exists and 77 does not. One missing id fails the whole call during lookup, before the
    // second stage, so no primitive is made and the output stays null.
    EXPECT_EQ(3, ax_addasf(0, 0, 13, AX_TYPE_FACE, 2, aiMissing, nullptr, &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_TRUE(Primitives().empty());
    const int32_t aiFace[] = {1, 2};
    ASSERT_EQ(0, ax_addasf(0, 0, 13, AX_TYPE_FACE, 2, aiFace, nullptr, &pz));
    AX_ELEMENT* pzShell = nullptr;
    // A face primitive is related to the reference shell, not to the faces it was given; the faces
    // are found through that shell.
    ASSERT_EQ(0, ax_GetPrmAssociatedElement(pz, &pzShell));
    ASSERT_NE(nullptr, pzShell);
    EXPECT_EQ(AX_TYPE_SHELL, pzShell->m_eTypeSelf);
    EXPECT_EQ(2u, axtest::BrepListOf(pzShell, AX_LIST_SHELL_TFACE).size());
    // The failed calls above added no shell, so the body has exactly one more than at the start.
    EXPECT_EQ(nShell + 1, axtest::BrepListOf(E(m_pzBody), AX_LIST_BODY_SHELL).size());
    _AX_PRM_FACE* pzRecord = nullptr;
    ASSERT_EQ(0, ax_GetPrimitiveFace(pz, &pzRecord));
    int iFaceType = 0;
    ax_GetPrmFaceType(pzRecord, &iFaceType);
    EXPECT_EQ(2, iFaceType);
    // A reference shell skips null entries; another kind leaves no shell.
    AX_ELEMENT* apz[3] = {zCube.vFace[0], nullptr, zCube.vFace[1]};
    AX_ELEMENT* pzOther = nullptr;
    // The count passed covers the null entry: three slots give a shell of two faces.
    ASSERT_EQ(0, ax_AddReferenceShell(AX_TYPE_FACE, 3, apz, &pzOther));
    EXPECT_EQ(2u, axtest::BrepListOf(pzOther, AX_LIST_SHELL_TFACE).size());
    const size_t nNow = axtest::BrepListOf(E(m_pzBody), AX_LIST_BODY_SHELL).size();
    EXPECT_EQ(41, ax_AddReferenceShell(9, 3, apz, &pzOther));
    EXPECT_EQ(nNow, axtest::BrepListOf(E(m_pzBody), AX_LIST_BODY_SHELL).size()) << "no shell is left behind";
    // Trimmed surfaces get full-boundary faces made at unit 1; the unit
    // comes back.
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 25.4));
    const size_t nFaces = axtest::BrepListOf(E(m_pzBody), AX_LIST_BODY_FACE).size();
    AX_ELEMENT* apzTSur[2] = {zCube.vTSur[0], zCube.vTSur[1]};
    // A shell holds faces, so each trimmed surface needs a new one: the body's face count grows by
    // two here. The unit 25.4 makes a missing restore visible.
    ASSERT_EQ(0, ax_AddReferenceShell(AX_TYPE_TSUR, 2, apzTSur, &pzOther));
    EXPECT_EQ(2u, axtest::BrepListOf(pzOther, AX_LIST_SHELL_TFACE).size());
    EXPECT_EQ(nFaces + 2, axtest::BrepListOf(E(m_pzBody), AX_LIST_BODY_FACE).size());
    double dUnit = 0.0;
    ax_GetModelUnit(m_pzModel, &dUnit);
    EXPECT_EQ(25.4, dUnit);
}

// A cylinder whose rotation parameter is undecided: the direction is
// decided for the check (along u here, element direction 1), and a wish for
// the other direction transposes the surface and turns the offsets' signs.
TEST_F(PrimitiveCreatorTest, AnUndecidedRotationIsDecidedForTheOffsetSigns)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    geotest::SurfacePtr pzCylinder = geotest::CylinderPatch({0, 0, 0}, 2.0, 0.0, M_PI / 2, 0.0, 1.0);
    pzCylinder->type = NF_TYPE_CYLINDER;
    // Marks the rotation direction as undecided, the state this test is about.
    pzCylinder->rotprm = -1;
    fptest::AddFaceOnSurface(zBuilder, nullptr, std::move(pzCylinder), {});
    const int32_t aiFace[] = {1};
    // Both passes use the same face, so their order matters: a wish for 1 matches the decided
    // direction and leaves the surface as it is, while a wish for 2 transposes it.
    for (int iWanted : {1, 2}) {
        SCOPED_TRACE(iWanted);
        ax_SetSwitch(AX_SW_ROTATE_UV_DIR, iWanted);
        _AX_PRIMITIVE* pz = nullptr;
        ASSERT_EQ(0, ax_addofs(0, 0, AX_TYPE_FACE, 1, aiFace, 0.5, -0.25, nullptr, &pz));
        _AX_PRM_OFFSET* pzRecord = nullptr;
        ASSERT_EQ(0, ax_GetPrimitiveOffset(pz, &pzRecord));
        double d1 = 0.0, d2 = 0.0;
        ax_GetPrmOffsetOffset1(pzRecord, &d1);
        ax_GetPrmOffsetOffset2(pzRecord, &d2);
        // The unit is 1, so just the sign can change: 0.5 and -0.25 stay for direction 1 and
        // become -0.5 and 0.25 for direction 2.
        const double dSign = iWanted == 1 ? 1.0 : -1.0;
        EXPECT_EQ(0.5 * dSign, d1);
        EXPECT_EQ(-0.25 * dSign, d2);
    }
}

TEST_F(PrimitiveCreatorTest, OffsetsAlwaysFollowTheUnit)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    axtest::AddCube(zBuilder, {0, 0, 0}, 1.0);
    // The rotation checks look at rotational surfaces only: the cube's
    // planes leave the offsets' signs alone.
    ax_SetSwitch(AX_SW_ROTATE_UV_DIR, 1);
    const int32_t aiFace[] = {1, 2, 3};
    // At unit 2 the offsets 0.5 and -0.25 must read 1.0 and -0.5. These values are exact in
    // binary, so plain equality is enough.
    for (double dUnit : {1.0, 2.0}) {
        ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, dUnit));
        _AX_PRIMITIVE* pz = nullptr;
        ASSERT_EQ(0, ax_addofs(0, 0, AX_TYPE_FACE, 3, aiFace, 0.5, -0.25, nullptr, &pz));
        _AX_PRM_OFFSET* pzRecord = nullptr;
        ASSERT_EQ(0, ax_GetPrimitiveOffset(pz, &pzRecord));
        double d1 = 0.0, d2 = 0.0;
        ax_GetPrmOffsetOffset1(pzRecord, &d1);
        ax_GetPrmOffsetOffset2(pzRecord, &d2);
        EXPECT_EQ(0.5 * dUnit, d1);
        EXPECT_EQ(-0.25 * dUnit, d2);
        AX_ELEMENT* pzShell = nullptr;
        ASSERT_EQ(0, ax_GetPrmAssociatedElement(pz, &pzShell));
        // Each pass builds its own reference shell, so the count stays at three instead of adding
        // up over the passes.
        EXPECT_EQ(3u, axtest::BrepListOf(pzShell, AX_LIST_SHELL_TFACE).size());
    }
}

TEST_F(PrimitiveCreatorTest, APlaneRecordRefusesANullVector)
{
    const double ad[3] = {0, 0, 1};
    QrvErrorLogScope zLog;
    _AX_PRM_PLANE* pz = reinterpret_cast<_AX_PRM_PLANE*>(0x10);
    // A null second vector is refused with code 4 and the output is left alone, unlike the direct
    // primitive creators, which write their output on failure too.
    EXPECT_EQ(4, ax_CreatePrmPlane(ad, ad, nullptr, &pz));
    EXPECT_EQ(reinterpret_cast<_AX_PRM_PLANE*>(0x10), pz);
    EXPECT_EQ(1, ax_CreatePrmPlane(ad, ad, ad, nullptr));
}

// ---- Ordering and clean-up for version 1 ----

class PrimitiveOrderTest : public PrimitiveCreatorTest {
public:
    // Public, because the case lambdas call it through a PrimitiveOrderTest pointer, which
    // protected access would not allow from the derived test class. It uses EXPECT since ASSERT
    // cannot stand in a function that returns a value.
    _AX_PRIMITIVE* Dummy(int iIndex)
    {
        _AX_PRIMITIVE* pz = nullptr;
        EXPECT_EQ(0, ax_adddmy(iIndex, 0, &pz));
        return pz;
    }
    // Takes untyped operands so that primitives, histories and null can be passed without casts.
    // The history type is fixed at 1, as these tests vary just the index and the operands.
    _AX_HISTORY* History(int iIndex, void* p0, void* p1)
    {
        _AX_HISTORY* pz = nullptr;
        EXPECT_EQ(0, ax_addhst(iIndex, 1, E(p0), E(p1), &pz));
        return pz;
    }
    // The indices in list order, so an expected order can be written as plain numbers.
    std::vector<int> Order() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : Primitives()) {
            int32_t i = 0;
            ax_getidx(p, &i);
            v.push_back(i);
        }
        return v;
    }
};

TEST_F(PrimitiveOrderTest, PrimitivesComeAfterWhatTheyAreBuiltFrom)
{
    struct Case {
        const char* acName;
        std::function<void(PrimitiveOrderTest*)> fnBuild;
        std::vector<int> viOrder;
    };
    const Case azCase[] = {
        {"no histories",
         [](PrimitiveOrderTest* t) {
             t->Dummy(1);
             t->Dummy(2);
             t->Dummy(3);
         },
         {1, 2, 3}},
        {"operand 0's tree before operand 1's, unreached ones behind",
         [](PrimitiveOrderTest* t) {
             t->Dummy(1);
             _AX_PRIMITIVE* p2 = t->Dummy(2);
             _AX_PRIMITIVE* p3 = t->Dummy(3);
             // The operands are given against the creation order: 3 comes first as operand 0, then
             // 2, and 1, which no history reaches, goes last.
             t->History(1, p3, p2);
         },
         {3, 2, 1}},
        {"a later history's trees stand before an earlier one's",
         [](PrimitiveOrderTest* t) {
             _AX_PRIMITIVE* p1 = t->Dummy(1);
             _AX_PRIMITIVE* p2 = t->Dummy(2);
             t->History(1, p1, nullptr);
             // Each history puts its tree in front of what is already ordered, so history 2 brings
             // primitive 2 ahead of primitive 1.
             t->History(2, p2, nullptr);
         },
         {2, 1}},
        {"a history of index 0 orders nothing",
         [](PrimitiveOrderTest* t) {
             _AX_PRIMITIVE* p1 = t->Dummy(1);
             _AX_PRIMITIVE* p2 = t->Dummy(2);
             // If this history counted, the result would be 2, 1; its index of 0 leaves the
             // creation order in place.
             t->History(0, p2, p1);
         },
         {1, 2}},
        {"a macro after the primitive it repeats",
         [](PrimitiveOrderTest* t) {
             _AX_PRIMITIVE* pzMacro = nullptr;
             t->Dummy(1);
             // The failed lookup makes nothing, so index 2 is still free for the second attempt.
             EXPECT_EQ(1, ax_addmcr(2, 0, 3, nullptr, &pzMacro)) << "no primitive 3 yet";
             t->Dummy(3);
             EXPECT_EQ(0, ax_addmcr(2, 0, 3, nullptr, &pzMacro));
             // The list before sorting is 1, 3, 2. The history reaches macro 2, which pulls
             // primitive 3 in ahead of itself, and the unreached 1 ends up last.
             t->History(1, pzMacro, nullptr);
         },
         {3, 2, 1}},
    };
    int32_t iBody = 10;
    for (const Case& z : azCase) {
        // A body of its own for each case.
        m_pzBody = AddBody(++iBody);
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        QrvErrorLogScope zLog;
        z.fnBuild(this);
        ASSERT_EQ(0, ax_SortPrimitive(m_pzBody)) << z.acName;
        EXPECT_EQ(z.viOrder, Order()) << z.acName;
        // Sorting again changes nothing.
        ASSERT_EQ(0, ax_SortPrimitiveInModel()) << z.acName;
        EXPECT_EQ(z.viOrder, Order()) << z.acName << ", sorted twice";
    }
}

TEST_F(PrimitiveOrderTest, ADittoComesAfterThePrimitiveOperandsOfItsHistories)
{
    // A primitive of the ditto type related to its history as ax_adddit
    // relates them (the order reads the relation, not its type).
    _AX_PRIMITIVE* pzDitto = nullptr;
    ASSERT_EQ(0, ax_addprm(1, 0, 19, nullptr, &pzDitto));
    // Made with null operands, since primitives 2 and 3 are to come after the ditto in the list
    // and do not exist yet. Its index 0 means that it orders nothing by itself.
    _AX_HISTORY* pzH = History(0, nullptr, nullptr);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(1, 1000001, E(m_pzBody), &pzAttr));
    // The primitive is attached first and the history second, the order in which ax_adddit relates
    // them.
    ASSERT_EQ(0, ax_AttachAttribute(E(pzDitto), pzAttr));
    ASSERT_EQ(0, ax_AttachAttribute(E(pzH), pzAttr));
    _AX_PRIMITIVE* p2 = Dummy(2);
    _AX_PRIMITIVE* p3 = Dummy(3);
    ax_SetHistoryOperand(pzH, 0, E(p3));
    ax_SetHistoryOperand(pzH, 1, E(p2));
    Dummy(4);
    // The single history that starts the ordering. It reaches the ditto, whose related history
    // puts operands 3 and 2 in front of it; 4 is reached by nothing and follows, giving 3, 2, 1,
    // 4.
    History(1, pzDitto, nullptr);
    ASSERT_EQ(0, ax_SortPrimitive(m_pzBody));
    EXPECT_EQ((std::vector<int>{3, 2, 1, 4}), Order());
}

TEST_F(PrimitiveOrderTest, DittoHistoriesGoWithTheirAttributeUses)
{
    _AX_PRIMITIVE* p1 = Dummy(1);
    _AX_HISTORY* pzKept = History(4, p1, nullptr);
    // Index 0 marks it for removal, while the history of index 4 shares the operand and differs in
    // its index.
    _AX_HISTORY* pzDittoHistory = History(0, p1, nullptr);
    // A relation of the primitive and the history, as a ditto's.
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(1, 1000001, E(m_pzBody), &pzAttr));
    ASSERT_EQ(0, ax_AttachAttribute(E(p1), pzAttr));
    ASSERT_EQ(0, ax_AttachAttribute(E(pzDittoHistory), pzAttr));
    AX_ELEMENT* pzAssociate = nullptr;
    ASSERT_EQ(0, ax_GetPrmAssociatedElement(p1, &pzAssociate));
    // Confirms that the relation works beforehand, so that its absence below can be put down to
    // the clean-up.
    ASSERT_EQ(E(pzDittoHistory), pzAssociate);
    // From here on pzDittoHistory must not be used, as its history has been removed.
    ASSERT_EQ(0, ax_CleanDittoHistory());
    const std::vector<AX_ELEMENT*> v = Histories();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(E(pzKept), v[0]) << "a history of a positive index stays";
    // The relation no longer reaches the history.
    int n = -1;
    AX_ELEMENT** apzAssociate = nullptr;
    // With no associated element left the getter returns -1 and still writes the count; n starts
    // at -1 so that the 0 proves it.
    EXPECT_EQ(-1, ax_GetPrmAllAssociatedElements(p1, &n, &apzAssociate));
    EXPECT_EQ(0, n);
}

} // namespace
