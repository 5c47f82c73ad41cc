// Faces as trimmed surfaces of the NURBS library: loops and edges in face
// order, owned copies or borrowed geometry, and the record's own tables.
#include "vuq_element/factory/ax_CreateFaceNfTrimSf.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class FaceTrimSurfaceTest : public shapetest::ElementShapesFixture {
protected:
    static void FreeOutputs(int nLoop, int* pn, AX_ELEMENT*** ppp)
    {
        for (int i = 0; i < nLoop; ++i) {
            void* pv = ppp[i];
            ax_free(&pv);
        }
        void* pv = ppp;
        ax_free(&pv);
        pv = pn;
        ax_free(&pv);
    }
};

TEST_F(FaceTrimSurfaceTest, LoopsAndEdgesInFaceOrder)
{
    BuildPlateWithHole();
    AX_ELEMENT* pFace = m_zShape.vFace[0];
    NF_TRIM_SF* pz = nullptr;
    int nLoop = 0;
    int* pn = nullptr;
    AX_ELEMENT*** ppp = nullptr;
    ASSERT_EQ(0, ax_CreateFaceNfTrimSf(pFace, &pz, &nLoop, &pn, &ppp));
    ASSERT_EQ(2, nLoop);
    ASSERT_EQ(2, pz->nloop);
    EXPECT_EQ(0, pz->borrowed);
    const std::vector<AX_ELEMENT*> vLoop = shapetest::LoopsOf(pFace);
    for (int i = 0; i < 2; ++i) {
        const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(vLoop[i]);
        ASSERT_EQ(static_cast<int>(vUvc.size()), pn[i]);
        ASSERT_EQ(pn[i], pz->loops[i].nedge);
        for (int j = 0; j < pn[i]; ++j) {
            EXPECT_EQ(vUvc[j], ppp[i][j]);
            const NF_TRIM_EDGE& e = pz->loops[i].edges[j];
            EXPECT_NE(nullptr, e.uvcrv);
            EXPECT_NE(nullptr, e.crv3d);
            EXPECT_EQ(0, e.dgnflg);
        }
    }
    NF_SURFACE* pzOwn = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzOwn));
    EXPECT_NE(pzOwn, pz->srf) << "a copy";
    FreeOutputs(nLoop, pn, ppp);
    EXPECT_EQ(0, nfFreeTrimSf(&pz));
    EXPECT_EQ(nullptr, pz);

    ASSERT_EQ(0, ax_CreateFaceNfTrimSf2(0, pFace, &pz, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, pz->borrowed);
    EXPECT_EQ(pzOwn, pz->srf) << "the face's own";
    EXPECT_EQ(0, nfFreeTrimSf(&pz));
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzOwn));
    EXPECT_NE(nullptr, pzOwn) << "borrowed geometry outlives the record";
}

TEST_F(FaceTrimSurfaceTest, BoundaryFlagsMapToKindAndSide)
{
    BuildPlateWithHole();
    const struct {
        int iFlag, iKind, iSide;
    } az[] = {{0, 0, 0}, {3, 2, 1}, {2, 2, 4}, {13, 1, 1}, {11, 1, 3}, {-1, -1, 0}};
    AX_ELEMENT* pUvc = shapetest::UvcsOf(shapetest::LoopsOf(m_zShape.vFace[0])[0])[0];
    for (const auto& z : az) {
        SCOPED_TRACE(z.iFlag);
        ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, z.iFlag));
        NF_TRIM_SF* pz = nullptr;
        ASSERT_EQ(0, ax_CreateFaceNfTrimSf2(0, m_zShape.vFace[0], &pz, nullptr, nullptr, nullptr));
        EXPECT_EQ(z.iKind, pz->loops[0].edges[0].bndkind);
        EXPECT_EQ(z.iSide, pz->loops[0].edges[0].bndside);
        nfFreeTrimSf(&pz);
    }
}

TEST_F(FaceTrimSurfaceTest, RecordTables)
{
    NF_TRIM_SF* pz = nullptr;
    ASSERT_EQ(0, nfAllocTrimSf(0, &pz));
    EXPECT_EQ(nullptr, pz->loops);
    EXPECT_EQ(0, nfFreeTrimSf(&pz));
    ASSERT_EQ(0, nfAllocTrimSf(2, &pz));
    QrvErrorLogScope log;
    EXPECT_EQ(2, nfAllocTrimSfLoop(pz, 2, 3)) << "wrong loop index";
    EXPECT_EQ(0, pz->loops[1].nedge);
    ASSERT_EQ(0, nfAllocTrimSfLoop(pz, 0, 3));
    ASSERT_EQ(0, nfAllocTrimSfLoop(pz, 0, 5)) << "a second table replaces the first";
    EXPECT_EQ(5, pz->loops[0].nedge);
    EXPECT_EQ(0, nfFreeTrimSf(&pz)) << "empty curves and a loop without edges";
    EXPECT_EQ(0, nfFreeTrimSf(&pz));
    EXPECT_EQ(1, nfFreeTrimSf(nullptr));
    EXPECT_EQ(1, nfAllocTrimSf(1, nullptr));
}

} // namespace
