// Chamfers as chains of chamfer faces across their end edges, on the block
// whose two bevels end at a corner face, with chamfer-face attributes laid
// by hand along bevel, corner face and bevel.
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamfer.h"

#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamferCorner.h"

#include "vuq_simplify/fillet_recognition/chamfers/ChamferBlockTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ChamferChainTest : public chamfertest::ChamferBlockFixture {
protected:
    static AX_ELEMENT* UvcOn(AX_ELEMENT* pFace, AX_ELEMENT* pEdge)
    {
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* p = nullptr;
                if (ax_GetUvcEdge(pUvc, &p) == 0 && p == pEdge)
                    return pUvc;
            }
        return nullptr;
    }

    // Sides and ends by corner pairs of BuildTwoChamfersWithCorner.
    int Lay(AX_ELEMENT* pFace, std::array<int, 4> aSide, std::array<int, 4> aEnd, AX_ELEMENT** ppzAttr)
    {
        AX_ELEMENT* apz1[2] = {UvcOn(pFace, EdgeBetween(aSide[0], aSide[1])), nullptr};
        AX_ELEMENT* apz2[2] = {UvcOn(pFace, EdgeBetween(aSide[2], aSide[3])), nullptr};
        apz1[1] = apz1[0];
        apz2[1] = apz2[0];
        AX_ELEMENT* const apzEnd[2] = {EdgeBetween(aEnd[0], aEnd[1]), EdgeBetween(aEnd[2], aEnd[3])};
        const double adWidth[2] = {1.0, 1.0}, adAngle[4] = {45, 45, 45, 45}, adLength[4] = {1, 1, 1, 1};
        return sp_CreateChamferFaceAttr(pFace, 0, adWidth, adAngle, adLength, 1, apz1, 1, apz2, apzEnd, 1, ppzAttr);
    }

    // The chamfers of the body, each as its faces.
    std::vector<std::vector<AX_ELEMENT*>> Chamfers()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllChamferAttrInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), &n, &apz));
        std::vector<std::vector<AX_ELEMENT*>> vv;
        for (int i = 0; i < n; ++i) {
            if (apz[i] == nullptr)
                continue;
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            EXPECT_EQ(0, sp_GetInfoChamferAttr(apz[i], &nFace, &apzFace));
            vv.emplace_back(apzFace, apzFace + nFace);
            void* pv = apzFace;
            ax_free(&pv);
        }
        void* pv = apz;
        ax_free(&pv);
        return vv;
    }
};

// Faces meeting at 35 degrees chain under a tolerance of 40, not of 30; each
// chain is made once; taking the middle face out leaves its two neighbours
// as chamfers of their own.
TEST_F(ChamferChainTest, ChainsAcrossEndEdgesAndComeApartAtARemovedFace)
{
    struct Case {
        const char* acName;
        double dAngleTol;
        size_t nChamfer;
    };
    const Case acCase[] = {{"within the angle", 40.0, 1}, {"beyond the angle", 30.0, 3}};
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        BuildTwoChamfersWithCorner();
        AX_ELEMENT* pzA = nullptr;
        AX_ELEMENT* pzC = nullptr;
        AX_ELEMENT* pzB = nullptr;
        if (Lay(m_pBevel, {5, 6, 10, 9}, {6, 10, 9, 5}, &pzA) == AX_RC_NOT_AVAILABLE)
            GTEST_SKIP() << "the chamfer-face attribute is not available yet";
        ASSERT_EQ(0, Lay(m_pCorner, {4, 5, 7, 4}, {5, 9, 9, 7}, &pzC));
        ASSERT_EQ(0, Lay(m_pBevel2, {9, 12, 8, 7}, {7, 9, 12, 8}, &pzB));
        ASSERT_EQ(0, sp_CheckChamferInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), c.dAngleTol));
        const std::vector<std::vector<AX_ELEMENT*>> vv = Chamfers();
        ASSERT_EQ(c.nChamfer, vv.size());
        if (c.nChamfer == 1) {
            const std::vector<AX_ELEMENT*> vForward = {m_pBevel, m_pCorner, m_pBevel2};
            const std::vector<AX_ELEMENT*> vBackward = {m_pBevel2, m_pCorner, m_pBevel};
            EXPECT_TRUE(vv[0] == vForward || vv[0] == vBackward);
        }
        ASSERT_EQ(0, sp_RemoveChamferFaceAttr(c.dAngleTol, &pzC));
        EXPECT_EQ(nullptr, pzC);
        AX_ELEMENT* pzLeft = nullptr;
        ASSERT_EQ(0, sp_GetRelatedChamferFaceAttr(m_pCorner, &pzLeft));
        EXPECT_EQ(nullptr, pzLeft);
        const std::vector<std::vector<AX_ELEMENT*>> vvAfter = Chamfers();
        ASSERT_EQ(2u, vvAfter.size());
        for (const std::vector<AX_ELEMENT*>& v : vvAfter) {
            ASSERT_EQ(1u, v.size());
            EXPECT_TRUE(v[0] == m_pBevel || v[0] == m_pBevel2);
        }
    }
}

// The closing corner pass: the corner face, laid as a chamfer face and
// surrounded by chamfer faces and corners, becomes a corner when it misses an
// end edge, and stays a chamfer face with both.
TEST_F(ChamferChainTest, SurroundedChamferFaceMissingAnEndBecomesACorner)
{
    struct Case {
        const char* acName;
        bool bBothEnds;
    };
    const Case acCase[] = {{"both end edges", true}, {"one end edge missing", false}};
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const axtest::BrepHandles z = BuildTwoChamfersWithCorner();
        AX_ELEMENT* pz = nullptr;
        if (Lay(m_pBevel, {5, 6, 10, 9}, {6, 10, 9, 5}, &pz) == AX_RC_NOT_AVAILABLE)
            GTEST_SKIP() << "the chamfer-face attribute is not available yet";
        ASSERT_EQ(0, Lay(m_pBevel2, {9, 12, 8, 7}, {7, 9, 12, 8}, &pz));
        AttachNewAttr(z.vFace[1], SP_ATTR_TYPE_CHAMFER_CORNER);  // front
        AttachNewAttr(z.vFace[4], SP_ATTR_TYPE_CHAMFER_CORNER);  // left
        AX_ELEMENT* apz1[2] = {UvcOn(m_pCorner, EdgeBetween(4, 5)), nullptr};
        AX_ELEMENT* apz2[2] = {UvcOn(m_pCorner, EdgeBetween(7, 4)), nullptr};
        apz1[1] = apz1[0];
        apz2[1] = apz2[0];
        AX_ELEMENT* const apzEnd[2] = {EdgeBetween(5, 9), c.bBothEnds ? EdgeBetween(9, 7) : nullptr};
        const double adWidth[2] = {1.0, 1.0}, adAngle[4] = {45, 45, 45, 45}, adLength[4] = {1, 1, 1, 1};
        ASSERT_EQ(0, sp_CreateChamferFaceAttr(m_pCorner, 0, adWidth, adAngle, adLength, 1, apz1, 1, apz2, apzEnd, 1,
                                              &pz));
        ASSERT_EQ(0, sp_CheckChamferCornerInBodyFinal(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 40.0));
        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* pzCorner = nullptr;
        ASSERT_EQ(0, sp_GetRelatedChamferFaceAttr(m_pCorner, &pzFace));
        ASSERT_EQ(0, sp_GetRelatedChamferCornerAttr(m_pCorner, &pzCorner));
        EXPECT_EQ(c.bBothEnds, pzFace != nullptr);
        EXPECT_EQ(!c.bBothEnds, pzCorner != nullptr);
        // The bevels lie against faces of no chamfer kind: they stay.
        for (AX_ELEMENT* pBevel : {m_pBevel, m_pBevel2}) {
            ASSERT_EQ(0, sp_GetRelatedChamferFaceAttr(pBevel, &pzFace));
            EXPECT_NE(nullptr, pzFace);
        }
    }
}

} // namespace
