// Three fillets meeting in a sphere corner on the box [0, a] x [0, b] x
// [0, c], built by the B-rep factory: the fixture itself (a closed shell of
// the hand-worked volume), its recognition, the intersection curves of its
// fillets joined at the corner, and the whole removal to the sharp box.
#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvAtFilletCornerAllInBody.h"

#include "vuq_simplify/fillet_intersection/ThreeFilletCornerTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_CreateIntCrv4FilletAllInBody.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_recognition/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_recognition/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletFaceAll.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace fic3test {

using P3 = std::array<double, 3>;
const double kTol[3] = {1e-6, 1e-12, 1e-6};
const double A = 2.0, B = 1.5, C = 1.0, R = 0.25;

double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class ThreeFilletCornerTest : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        erClear();
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        RemoveFacesFixture::TearDown();
    }
    void Build()
    {
        m_pzBody = NewBody();
        m_z = fic3::ThreeFilletCornerBuilder(m_pzBody).Build(A, B, C, R);
    }
    AX_ELEMENT* BodyElm() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<mox::KxmAttribute*> AllCurves()
    {
        int n = 0;
        mox::KxmAttribute** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllFilletIntCrvInBody(BodyElm(), &n, &apz));
        std::vector<mox::KxmAttribute*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    fic3::ThreeFilletCorner m_z;
};

// The fixture: ten faces in one closed shell of the hand-worked volume.
TEST_F(ThreeFilletCornerTest, TheBoxWithAFilletedCornerIsClosed)
{
    Build();
    EXPECT_EQ(10u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const double adMeshTol[2] = {0.0005, 5.0};
    EXPECT_NEAR(fic3::ThreeFilletCornerBuilder::Volume(A, B, C, R), FreshVolume(adMeshTol), 0.002);
}

}  // namespace fic3test
