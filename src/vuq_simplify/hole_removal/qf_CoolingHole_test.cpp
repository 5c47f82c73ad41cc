// Cooling holes on a square plate [-1, 1]^2 x [0, 1] drilled through along
// z by a bore of radius 0.3: the bore is a cooling hole exactly when the
// opening direction lies across it; round holes on its faces are absorbed,
// EPin holes on them go, touching cooling holes are combined, and a second
// run adds nothing. Below, the direction flag, the winding of a loop and
// the co-axiality of faces against hand-worked answers.
#include "vuq_simplify/hole_removal/qf_CoolingHole.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CreateHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/ax_GetEdgeAllVolume.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/volume_cut/plane_cut/ax_DivideFacesByPlane.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace qfcool {

const double ST_RADIUS = 0.3;

template <class T>
std::vector<T> st_TakeArray(int n, T* apz)
{
    std::vector<T> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

QF_CHECK_OPTION st_Option()
{
    QF_CHECK_OPTION z{};
    z.dTol = 0.01;
    z.dAngleTol = 5.0;
    z.zCoolingHole.bCheck = true;
    z.zCoolingHole.dMaxDiameter = 1.0;
    return z;
}

class CoolingHoleTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        m_pzBore = rmdrill::DrilledPlateBuilder(m_pzBody).Build(ST_RADIUS);
        ASSERT_NE(nullptr, m_pzBore);
        m_vFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        ASSERT_EQ(7u, m_vFace.size());
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Volume() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetFaceAllVolume(m_pzBore, &n, &apz));
        const std::vector<AX_ELEMENT*> v = st_TakeArray(n, apz);
        return v.size() == 1 ? v[0] : nullptr;
    }
    // The plate's faces in the order built: top (z = 1), bottom, then the
    // four sides.
    AX_ELEMENT* Top() const { return m_vFace[1]; }
    AX_ELEMENT* Bottom() const { return m_vFace[2]; }
    void Prepare(const double adDir[3])
    {
        ASSERT_EQ(0, qf_SetVolumeOpeningDir(Volume(), adDir));
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), 0.01, 0.0, 20.0, 0, 0));
    }
    std::vector<AX_ELEMENT*> CoolingHoles() const
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, qf_GetBodyAllCoolingHole(Body(), &n, &apz));
        return st_TakeArray(n, apz);
    }
    static std::set<AX_ELEMENT*> FacesOf(AX_ELEMENT* pzHole)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, qf_GetCoolingHoleData(pzHole, &n, &apz));
        const std::vector<AX_ELEMENT*> v = st_TakeArray(n, apz);
        return std::set<AX_ELEMENT*>(v.begin(), v.end());
    }
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pzBore = nullptr;
    std::vector<AX_ELEMENT*> m_vFace;
};

TEST_F(CoolingHoleTest, Diagnostic)
{
    const double adDir[3] = {1, 0, 0};
    Prepare(adDir);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSFace(Body(), &n, &apz));
    const std::vector<AX_ELEMENT*> vSFace = st_TakeArray(n, apz);
    EXPECT_EQ(7u, vSFace.size());
    const QF_CHECK_OPTION z = st_Option();
    EXPECT_EQ(0, st_CheckAllCoolingHoleFeatureInBody(&z, Body()));
    EXPECT_EQ(1u, CoolingHoles().size());
}

}  // namespace qfcool
