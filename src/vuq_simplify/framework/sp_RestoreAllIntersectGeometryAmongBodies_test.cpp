#include "vuq_simplify/framework/sp_RestoreIntersectGeometryToOriginalShape.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_list/ax_ElementType.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
            _AX_BODY* pzStoredFrom = NewBody();
            {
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
            ASSERT_EQ(0, ax_CreateReplacedFacesAttr(1, &pzFace, iIndex, &m_apzAttr[k]));
            ASSERT_EQ(0, ax_getidx(m_apzBody[k], &m_aiBody[k]));
            ASSERT_EQ(0, ax_getidx(vpzFace[0], &m_aiAttrFace[k]));
            ASSERT_EQ(0, ax_getidx(vpzFace[1], &m_aiPlainFace[k]));
        }
    }
    void TearDown() override
    {
        m_zStore.Terminate();
        axtest::BrepBodyFixture::TearDown();
    }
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
    KelOriginalShapeManager m_zStore;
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
    v.push_back(Result({{m_aiAttrFace[0], m_aiAttrFace[1]}}, {1}, {2}));
    v.push_back(Result({{m_aiAttrFace[0], m_aiAttrFace[1]}}, {1}, {3}));
    // A line that failed to parse is passed over.
    InterferenceCheckResult zBad;
    zBad.side[0].bodyId = m_aiBody[0];
    zBad.facePairs = {{m_aiAttrFace[0], m_aiAttrFace[1]}};
    v.push_back(zBad);
    IntersectGeometryTableAmongBodies mzTable;
    ASSERT_EQ(0, st_CreateIntersectGeometryTableAmongBodies(v, &mzTable));
    ASSERT_EQ(4u, mzTable.size());
    ASSERT_EQ(2u, mzTable.count(m_apzAttr[0]));
    ASSERT_EQ(2u, mzTable.count(m_apzAttr[1]));
    auto it = mzTable.lower_bound(m_apzAttr[0]);
    EXPECT_EQ(m_aiAttrFace[1], it->second.faceId);
    EXPECT_EQ(m_aiBody[1], it->second.bodyId);
    EXPECT_EQ(std::vector<int32_t>({2}), it->second.facePath);
    EXPECT_EQ(std::vector<int32_t>({1}), it->second.ownPath);
    EXPECT_EQ(std::vector<int32_t>({3}), std::next(it)->second.facePath);
    it = mzTable.lower_bound(m_apzAttr[1]);
    EXPECT_EQ(m_aiAttrFace[0], it->second.faceId);
    EXPECT_EQ(std::vector<int32_t>({2}), it->second.ownPath);
}

TEST_F(RestoreAmongBodiesTest, UnknownFaceOrBodyFails)
{
    IntersectGeometryTableAmongBodies mzTable;
    EXPECT_EQ(99, st_CreateIntersectGeometryTableAmongBodies({Result({{m_aiAttrFace[0], 99999}}, {}, {})}, &mzTable));
    InterferenceCheckResult z = Result({{m_aiAttrFace[0], m_aiAttrFace[1]}}, {}, {});
    z.side[1].bodyId = 99999;
    EXPECT_EQ(99, st_CreateIntersectGeometryTableAmongBodies({z}, &mzTable));
}

TEST_F(RestoreAmongBodiesTest, NoCheckerFailsAndChangesNothing)
{
    const bool bHad = sp_GetExternalInterferenceCheckerPath() != nullptr;
    const std::string strWas = bHad ? sp_GetExternalInterferenceCheckerPath() : "";
    ASSERT_EQ(0, sp_SetExternalInterferenceCheckerPath(""));
    unsetenv("QRV_SIMP_EXTERNAL_INTERFERENCE_CHECKER_PATH");
    EXPECT_EQ(99, sp_RestoreAllIntersectGeometryAmongBodies());
    int nFace = -1;
    EXPECT_EQ(0, ax_GetReplacedFacesAttrRelatedFaces(m_apzAttr[0], &nFace, nullptr));
    EXPECT_EQ(1, nFace);
    sp_SetExternalInterferenceCheckerPath(bHad ? strWas.c_str() : nullptr);
}

} // namespace
