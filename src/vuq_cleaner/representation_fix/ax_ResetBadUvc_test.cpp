#include "vuq_cleaner/representation_fix/ax_RecalcUvc.h"
#include "vuq_cleaner/representation_fix/ax_ResetBadUvc.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;

class ResetBadUvcTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 1, 0.01));
        ASSERT_EQ(0, ax_GetEdgeFirstUvc(m_zCube.vEdge[0], &m_pUvc));
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    static bool Has2D(AX_ELEMENT* pUvc)
    {
        int iStatus = 0;
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz));
        return iStatus != 0 && pz != nullptr;
    }
    // The UV curve's 2D curve becomes a cubic through the given u values at
    // v = 0.5 over the knots.
    void Give2D(const std::vector<double>& vdU, const std::vector<double>& vdKnot)
    {
        std::vector<double> vdCpnt;
        for (double u : vdU)
            vdCpnt.insert(vdCpnt.end(), {u, 0.5, 0.0, 1.0});
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(4, static_cast<int>(vdU.size()), vdCpnt.data(), vdKnot.data(), 2, 0, &pz));
        ASSERT_EQ(0, ax_AttachUvcGeometry(m_pUvc, pz, 1));
        nwFreNbs(&pz);
    }
    int CountWith2D() const
    {
        int n = 0;
        for (AX_ELEMENT* pEdge : m_zCube.vEdge) {
            int nUvc = 0;
            AX_ELEMENT** pp = nullptr;
            EXPECT_EQ(0, ax_GetEdgeAllUvc(pEdge, &nUvc, &pp));
            for (int i = 0; i < nUvc; ++i)
                n += Has2D(pp[i]) ? 1 : 0;
            void* p = pp;
            ax_free(&p);
        }
        return n;
    }
    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
    AX_ELEMENT* m_pUvc = nullptr;
};

TEST_F(ResetBadUvcTest, FlagsChooseTheTests)
{
    struct Case {
        const char* acName;
        std::vector<double> vdU, vdKnot;
        int iFlags;
        bool bKept;
    };
    const Case aCase[] = {
        {"double knot, tiny spans", {0.1, 0.3, 0.5, 0.6, 0.8}, {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1}, 0x20, false},
        {"simple knot, tiny spans", {0.1, 0.3, 0.5, 0.8}, {0, 0, 0, 0, 1, 1, 1, 1}, 0x20, true},
        {"double knot, unused bit only", {0.1, 0.3, 0.5, 0.6, 0.8}, {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1}, 0x80, true},
        {"just beyond u = 1, within the UV tolerance", {0.5, 0.7, 0.9, 1.005}, {0, 0, 0, 0, 1, 1, 1, 1}, 0x01, true},
        {"beyond u = 1 by more", {0.5, 0.7, 0.9, 1.02}, {0, 0, 0, 0, 1, 1, 1, 1}, 0x01, false},
        {"beyond, tiny spans only", {0.5, 0.7, 0.9, 1.02}, {0, 0, 0, 0, 1, 1, 1, 1}, 0x20, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Give2D(c.vdU, c.vdKnot);
        EXPECT_EQ(0, st_ScanBody(Body(), c.iFlags));
        EXPECT_EQ(c.bKept, Has2D(m_pUvc));
    }
}

TEST_F(ResetBadUvcTest, RemoveAllAndTheLightRecalculation)
{
    const int nAll = CountWith2D();
    ASSERT_EQ(24, nAll);
    // Mode 1 with no pre-process fit tolerance only cleans the pole curves:
    // the UV geometry stays.
    ASSERT_EQ(0, ax_SetModelTolFitPreProcess(m_pzModel, -1.0));
    // A trimmed surface whose cleaning fails is logged and passed over.
    EXPECT_EQ(0, ax_RecalcUvcInBody(Body(), 1, 1));
    EXPECT_EQ(nAll, CountWith2D());
    EXPECT_EQ(0, st_ScanBody(Body(), 0x02));
    EXPECT_EQ(0, CountWith2D());
}

}  // namespace
