#include "vuq_simplify/framework/sp_RestoreIntersectGeometryToOriginalShape.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_list/ax_ElementType.h"

#include <gtest/gtest.h>

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_env/environment/ax_clrall.h"
#include "hdr/testing/BinaryBeside.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

using axtest::BrepListOf;

// Two cube bodies; the first face of each belongs to a replaced-faces
// attribute, the second face of each to none.
class RestoreAmongBodiesTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        ASSERT_EQ(0, m_zStore.Initialize());
        for (int k = 0; k < 2; ++k) {
            // Each round needs two cubes: this one supplies the original shape for the store, the
            // next one plays the simplified body.
            _AX_BODY* pzStoredFrom = NewBody();
            {
                // The inner block ends this builder before the second one of the same name is
                // declared.
                axtest::BrepBodyBuilder b(pzStoredFrom);
                axtest::AddCube(b);
            }
            const std::vector<AX_ELEMENT*> vpzOriginal = BrepListOf(pzStoredFrom, AX_LIST_BODY_FACE);
            int iIndex = -1;
            ASSERT_EQ(0, KelOriginalShapeManager::StoreOriginalShape(
                             KelBody4Trial::FaceSet(vpzOriginal.begin(), vpzOriginal.end()), &iIndex));
            m_apzBody[k] = NewBody();
            axtest::BrepBodyBuilder b(m_apzBody[k]);
            axtest::AddCube(b);
            const std::vector<AX_ELEMENT*> vpzFace = BrepListOf(m_apzBody[k], AX_LIST_BODY_FACE);
            ASSERT_GE(vpzFace.size(), 2u);
            AX_ELEMENT* pzFace = vpzFace[0];
            // Only the first face is tied to the stored shape, although that shape consists of all
            // the faces of the other cube.
            ASSERT_EQ(0, ax_CreateReplacedFacesAttr(1, &pzFace, iIndex, &m_apzAttr[k]));
            // The ids are kept because check results name bodies and faces by id, not by pointer.
            ASSERT_EQ(0, ax_getidx(m_apzBody[k], &m_aiBody[k]));
            ASSERT_EQ(0, ax_getidx(vpzFace[0], &m_aiAttrFace[k]));
            ASSERT_EQ(0, ax_getidx(vpzFace[1], &m_aiPlainFace[k]));
        }
    }
    void TearDown() override
    {
        // The store was initialized after the base fixture and is therefore ended before it.
        m_zStore.Terminate();
        axtest::BrepBodyFixture::TearDown();
    }
    // Builds a result as the checker would report it. The first id of each pair belongs to body 0
    // and the second to body 1; vi0 and vi1 are the instance paths of those bodies.
    InterferenceCheckResult Result(std::vector<std::pair<int32_t, int32_t>> vzPairs, std::vector<int32_t> vi0,
                                   std::vector<int32_t> vi1) const
    {
        InterferenceCheckResult z;
        z.side[0].bodyId = m_aiBody[0];
        z.side[1].bodyId = m_aiBody[1];
        z.side[0].instancePath = std::move(vi0);
        z.side[1].instancePath = std::move(vi1);
        z.facePairs = std::move(vzPairs);
        return z;
    }
    // StoreOriginalShape is called on the class, not on this object, but the object must be
    // initialized before it and terminated after the test.
    KelOriginalShapeManager m_zStore;
    // In the arrays below the index is the body, 0 or 1, which is also its side in a result.
    _AX_BODY* m_apzBody[2] = {};
    AX_ELEMENT* m_apzAttr[2] = {};
    int32_t m_aiBody[2] = {};
    int32_t m_aiAttrFace[2] = {};
    int32_t m_aiPlainFace[2] = {};
};

TEST_F(RestoreAmongBodiesTest, TableHoldsOneRecordPerAttributeAndInstancePair)
{
    InterferenceCheckResultList v;
    // Neither face simplified: nothing.
    v.push_back(Result({{m_aiPlainFace[0], m_aiPlainFace[1]}}, {1}, {2}));
    // Both simplified, reported twice for the same instances, once more
    // for other instances.
    v.push_back(Result({{m_aiAttrFace[0], m_aiAttrFace[1]}}, {1}, {2}));
    // The exact repeat adds nothing. The next result differs only in the instance path {3} and
    // adds two more records, one per attribute, which makes 4 in all.
    v.push_back(Result({{m_aiAttrFace[0], m_aiAttrFace[1]}}, {1}, {2}));
    v.push_back(Result({{m_aiAttrFace[0], m_aiAttrFace[1]}}, {1}, {3}));
    // A line that failed to parse is passed over.
    InterferenceCheckResult zBad;
    // Side 1 keeps its default body id, which is below 1, so the builder skips the result before
    // looking up either face.
    zBad.side[0].bodyId = m_aiBody[0];
    zBad.facePairs = {{m_aiAttrFace[0], m_aiAttrFace[1]}};
    v.push_back(zBad);
    IntersectGeometryTableAmongBodies mzTable;
    ASSERT_EQ(0, st_CreateIntersectGeometryTableAmongBodies(v, &mzTable));
    ASSERT_EQ(4u, mzTable.size());
    ASSERT_EQ(2u, mzTable.count(m_apzAttr[0]));
    ASSERT_EQ(2u, mzTable.count(m_apzAttr[1]));
    // Records under one attribute keep the order of their results, so path {2} comes before path
    // {3}.
    auto it = mzTable.lower_bound(m_apzAttr[0]);
    EXPECT_EQ(m_aiAttrFace[1], it->second.faceId);
    EXPECT_EQ(m_aiBody[1], it->second.bodyId);
    EXPECT_EQ(std::vector<int32_t>({2}), it->second.facePath);
    EXPECT_EQ(std::vector<int32_t>({1}), it->second.ownPath);
    EXPECT_EQ(std::vector<int32_t>({3}), std::next(it)->second.facePath);
    // The second attribute sees the same meeting the other way round: the opposite face is that of
    // body 0, and {2} is now its own path.
    it = mzTable.lower_bound(m_apzAttr[1]);
    EXPECT_EQ(m_aiAttrFace[0], it->second.faceId);
    EXPECT_EQ(std::vector<int32_t>({2}), it->second.ownPath);
}

TEST_F(RestoreAmongBodiesTest, UnknownFaceOrBodyFails)
{
    // One table can serve both calls, since bodies and faces are looked up before a record is
    // entered, and each call fails at a lookup.
    IntersectGeometryTableAmongBodies mzTable;
    EXPECT_EQ(99, st_CreateIntersectGeometryTableAmongBodies({Result({{m_aiAttrFace[0], 99999}}, {}, {})}, &mzTable));
    InterferenceCheckResult z = Result({{m_aiAttrFace[0], m_aiAttrFace[1]}}, {}, {});
    // Here the body lookup fails, which comes before the lookup of any face.
    z.side[1].bodyId = 99999;
    EXPECT_EQ(99, st_CreateIntersectGeometryTableAmongBodies({z}, &mzTable));
}

TEST_F(RestoreAmongBodiesTest, NoCheckerFailsAndChangesNothing)
{
    const bool bHad = sp_GetExternalInterferenceCheckerPath() != nullptr;
    // The path is copied, not held as a pointer, because the next call replaces the setting. bHad
    // remembers whether there was a path at all, so that null can be put back.
    const std::string strWas = bHad ? sp_GetExternalInterferenceCheckerPath() : "";
    ASSERT_EQ(0, sp_SetExternalInterferenceCheckerPath(""));
    unsetenv("QRV_SIMP_EXTERNAL_INTERFERENCE_CHECKER_PATH");
    EXPECT_EQ(99, sp_RestoreAllIntersectGeometryAmongBodies());
    int nFace = -1;
    // With a null array only the number of faces is asked for. It is still 1: the simplified face
    // remains in place.
    EXPECT_EQ(0, ax_GetReplacedFacesAttrRelatedFaces(m_apzAttr[0], &nFace, nullptr));
    EXPECT_EQ(1, nFace);
    sp_SetExternalInterferenceCheckerPath(bHad ? strWas.c_str() : nullptr);
}

// A cube body and a body holding one simplified square that cuts through
// the cube; the square it replaced, far above, is in the store. The
// stand-in checker, linked into the temporary directory, finds where the
// square runs through the cube.
class RestoreAmongBodiesRunTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        ASSERT_EQ(0, m_zStore.Initialize());
        // This tolerance, the temporary directory and the checker path are global settings; their
        // old values are kept here for TearDown to put back.
        m_dTolWas = sp_GetTolToCheckInterference();
        ASSERT_EQ(0, sp_SetTolToCheckInterference(0.001));
        std::string str = ::testing::TempDir() + "qrvamong_XXXXXX";
        // mkdtemp replaces the six X characters in place, so it needs the writable buffer, and the
        // name is valid only after the call.
        ASSERT_NE(nullptr, mkdtemp(str.data()));
        m_strDir = str;
        char acTemp[261] = {};
        ax_GetTempDirectory(acTemp);
        m_strTempWas = acTemp;
        ASSERT_EQ(0, ax_SetTempDirectory(m_strDir.c_str()));
        ASSERT_EQ(0, ax_SetModelFileNameToRead(ax_GetModel(), "assembly"));
        m_bHadPath = sp_GetExternalInterferenceCheckerPath() != nullptr;
        m_strPathWas = m_bHadPath ? sp_GetExternalInterferenceCheckerPath() : "";
        // The setting names the directory that holds the checker, not the program. The link made
        // below supplies the program under the name qrvIntrCheck.
        ASSERT_EQ(0, sp_SetExternalInterferenceCheckerPath(m_strDir.c_str()));
        unsetenv("QRV_SIMP_EXTERNAL_INTERFERENCE_CHECKER_PATH");
        setenv("QRV_SIMP_NOT_STORE_BODIES_WHILE_CHECKING_BODIES_INTERFERE", "1", 1);
        unsetenv("QRV_INTR_CHECK_FAILURE");
        ASSERT_EQ(0, symlink(QrvBinaryBeside("qrvIntrCheck").c_str(),
                             (m_strDir + "/qrvIntrCheck").c_str()));

        _AX_BODY* pzOriginal = NewBody();
        {
            axtest::BrepBodyBuilder b(pzOriginal);
            // The original lies at z = 5 and the cube ends at z = 1, so once restored the square
            // no longer meets the cube.
            AddSquare(b, b.AddShell(b.AddVolume()), 5.0);
        }
        const std::vector<AX_ELEMENT*> vpzOriginal = BrepListOf(pzOriginal, AX_LIST_BODY_FACE);
        int iIndex = -1;
        ASSERT_EQ(0, KelOriginalShapeManager::StoreOriginalShape(
                         KelBody4Trial::FaceSet(vpzOriginal.begin(), vpzOriginal.end()), &iIndex));
        m_pzCube = NewBody();
        {
            axtest::BrepBodyBuilder b(m_pzCube);
            axtest::AddCube(b);
        }
        m_pzSimplified = NewBody();
        axtest::BrepBodyBuilder b(m_pzSimplified);
        // At z = 0.5 the square passes through the middle of the cube. It is the only face that
        // carries an attribute, so it alone can be restored.
        AX_ELEMENT* pzSquare = AddSquare(b, b.AddShell(b.AddVolume()), 0.5);
        ASSERT_EQ(0, ax_CreateReplacedFacesAttr(1, &pzSquare, iIndex, &m_pzAttr));
        ASSERT_EQ(0, ax_getidx(pzSquare, &m_iSquare));
    }
    void TearDown() override
    {
        unsetenv("QRV_SIMP_NOT_STORE_BODIES_WHILE_CHECKING_BODIES_INTERFERE");
        unsetenv("QRV_INTR_CHECK_FAILURE");
        sp_SetExternalInterferenceCheckerPath(m_bHadPath ? m_strPathWas.c_str() : nullptr);
        sp_SetTolToCheckInterference(m_dTolWas);
        // The temporary directory is set back before the one used by the test is deleted.
        ax_SetTempDirectory(m_strTempWas.c_str());
        // This removes the link and not the program it points to. It must come before rmdir, which
        // succeeds only on an empty directory.
        std::remove((m_strDir + "/qrvIntrCheck").c_str());
        // Only the stand-in was left: no temporary file stays behind.
        EXPECT_EQ(0, rmdir(m_strDir.c_str()));
        m_zStore.Terminate();
        axtest::BrepBodyFixture::TearDown();
    }
    static AX_ELEMENT* AddSquare(axtest::BrepBodyBuilder& b, AX_ELEMENT* pzShell, double dZ)
    {
        // In x the square reaches 0.5 beyond the cube on both sides, and in y it stays within it,
        // so at a height between 0 and 1 it cuts exactly two side faces. Callers choose the
        // height: 5.0 for an original, 0.5 or 1.5 for a simplified face.
        AX_ELEMENT* v0 = b.AddVertex({-0.5, 0.25, dZ});
        AX_ELEMENT* v1 = b.AddVertex({1.5, 0.25, dZ});
        AX_ELEMENT* v2 = b.AddVertex({1.5, 0.75, dZ});
        AX_ELEMENT* v3 = b.AddVertex({-0.5, 0.75, dZ});
        return b.AddPlanarFace(pzShell, {{b.AddLineEdge(v0, v1), 1},
                                         {b.AddLineEdge(v1, v2), 1},
                                         {b.AddLineEdge(v2, v3), 1},
                                         {b.AddLineEdge(v3, v0), 1}});
    }
    KelOriginalShapeManager m_zStore;
    double m_dTolWas = -1.0;
    // The directory made for the test, followed by the two settings it displaces.
    std::string m_strDir, m_strTempWas, m_strPathWas;
    // Tells an unset path from a set one, so that TearDown can restore null.
    bool m_bHadPath = false;
    _AX_BODY* m_pzCube = nullptr;
    _AX_BODY* m_pzSimplified = nullptr;
    AX_ELEMENT* m_pzAttr = nullptr;
    int32_t m_iSquare = -1;
};

TEST_F(RestoreAmongBodiesRunTest, AFaceRunningIntoAnotherBodyGetsItsOriginalBack)
{
    ASSERT_EQ(0, sp_RestoreAllIntersectGeometryAmongBodies());
    int nFace = -1;
    EXPECT_EQ(0, ax_GetReplacedFacesAttrRelatedFaces(m_pzAttr, &nFace, nullptr));
    // The attribute has lost its only face, which shows that the simplified square was replaced.
    EXPECT_EQ(0, nFace);
    // The cube was hit as well, but none of its faces has an attribute, so its six faces stay.
    EXPECT_EQ(6, axtest::BrepCount(m_pzCube, AX_LIST_BODY_FACE));
}

TEST_F(RestoreAmongBodiesRunTest, NoInterferenceChangesNothing)
{
    // A result line that does not parse: no answer, nothing restored.
    setenv("QRV_INTR_CHECK_FAILURE", "bad", 1);
    // An unreadable answer is an error and must not pass for an empty one, which would return 0.
    EXPECT_EQ(99, sp_RestoreAllIntersectGeometryAmongBodies());
    // The failure switch is cleared so that the second run gets a real answer from the checker.
    unsetenv("QRV_INTR_CHECK_FAILURE");
    int nFace = -1;
    EXPECT_EQ(0, ax_GetReplacedFacesAttrRelatedFaces(m_pzAttr, &nFace, nullptr));
    EXPECT_EQ(1, nFace);
    // Without the cube the square meets nothing.
    EXPECT_EQ(0, ax_DeleteBodyCompulsory(&m_pzCube));
    // Now the checker answers with no interference, and the restoration returns 0 before it builds
    // a table.
    EXPECT_EQ(0, sp_RestoreAllIntersectGeometryAmongBodies());
    EXPECT_EQ(0, ax_GetReplacedFacesAttrRelatedFaces(m_pzAttr, &nFace, nullptr));
    EXPECT_EQ(1, nFace);
}

// One body holding a cube and, above it, a simplified square; the square
// it replaced lies far above, in the store. Two instances place the body,
// the second one lower by the cube's height: its square runs through the
// first instance's cube, though inside the body nothing meets.
class RestoreAmongInstancesTest : public RestoreAmongBodiesRunTest {
protected:
    void SetUp() override
    {
        // The base set-up supplies the store, the temporary directory and the checker link, all of
        // which this fixture goes on using.
        RestoreAmongBodiesRunTest::SetUp();
        // The run fixture's own bodies stay apart from this one.
        ASSERT_EQ(0, ax_DeleteBodyCompulsory(&m_pzCube));
        ASSERT_EQ(0, ax_DeleteBodyCompulsory(&m_pzSimplified));
        _AX_BODY* pzOriginal = NewBody();
        {
            axtest::BrepBodyBuilder b(pzOriginal);
            AddSquare(b, b.AddShell(b.AddVolume()), 5.0);
        }
        const std::vector<AX_ELEMENT*> vpzOriginal = BrepListOf(pzOriginal, AX_LIST_BODY_FACE);
        int iIndex = -1;
        // This is a second entry in the same store; the new attribute must use the index returned
        // here and not that of the base fixture's square.
        ASSERT_EQ(0, KelOriginalShapeManager::StoreOriginalShape(
                         KelBody4Trial::FaceSet(vpzOriginal.begin(), vpzOriginal.end()), &iIndex));
        m_pzPart = NewBody();
        axtest::BrepBodyBuilder b(m_pzPart);
        axtest::AddCube(b);
        // The square gets a volume and shell of its own within the part. At z = 1.5 it lies half a
        // unit above the cube's top, so the part does not meet itself.
        AX_ELEMENT* pzSquare = AddSquare(b, b.AddShell(b.AddVolume()), 1.5);
        ASSERT_EQ(0, ax_CreateReplacedFacesAttr(1, &pzSquare, iIndex, &m_pzPartAttr));
        // Nine numbers of an identity rotation, then the shift (0, 0, -1). It takes the square
        // from z = 1.5 to 0.5, inside the first instance's cube from 0 to 1. The cubes also touch
        // at z = 0, but their faces have no attribute and so give no record.
        const double adLower[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, -1};
        AX_ELEMENT* apzInstance[2] = {};
        // No transformation is given for this instance, so the part stays where it was built.
        ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, reinterpret_cast<AX_ELEMENT*>(m_pzPart), nullptr, nullptr,
                                               &apzInstance[0]));
        ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, reinterpret_cast<AX_ELEMENT*>(m_pzPart), nullptr, adLower,
                                               &apzInstance[1]));
        AX_ELEMENT* pzAssembly = nullptr;
        ASSERT_EQ(0, ax_CreateAssembly(1, 2, apzInstance, "two instances", &pzAssembly));
    }
    void TearDown() override
    {
        // The instances refer to the part, so the assembly is freed before the base fixture clears
        // up the bodies.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        RestoreAmongBodiesRunTest::TearDown();
    }
    _AX_BODY* m_pzPart = nullptr;
    AX_ELEMENT* m_pzPartAttr = nullptr;
};

// Interference is found between two placements of the same body, so the face to restore and the
// face it hits both belong to m_pzPart. The repair is made once, in the shared body, and holds for
// both instances.
TEST_F(RestoreAmongInstancesTest, ASquareRunningIntoAnotherInstanceGetsItsOriginalBack)
{
    ASSERT_EQ(0, sp_RestoreAllIntersectGeometryAmongBodies());
    int nFace = -1;
    EXPECT_EQ(0, ax_GetReplacedFacesAttrRelatedFaces(m_pzPartAttr, &nFace, nullptr));
    EXPECT_EQ(0, nFace);
    // Six cube faces and the one restored square. A count of 8 would mean that the simplified
    // square had been left beside its original.
    EXPECT_EQ(7, axtest::BrepCount(m_pzPart, AX_LIST_BODY_FACE));
}

} // namespace
