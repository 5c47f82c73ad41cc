// Breaking a faceless trimmed surface of the cylinder of radius 1 about z
// (u the angle over [0, 2 pi], v the height over [0, 2]) at parameters:
// the pieces' corners are the cylinder's points at the box corners.
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur2.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using uvtest::PI;

class BreakTSurTest : public uvtest::UvFaceFixture {
protected:
    AX_ELEMENT* NewBareCylinder()
    {
        m_pzBody = NewRecordBody();
        m_vpzOwned.push_back(uvtest::FullCylinder(1.0, 2.0));
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzSurf = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, m_vpzOwned.back(), &pzSurf));
        EXPECT_EQ(0, ax_cretsr(1, pzSurf, &pzTSur));
        return pzTSur;
    }
    void TearDown() override
    {
        UvFaceFixture::TearDown();
        for (NF_SURFACE*& pz : m_vpzOwned)
            nfFreNbf(&pz);
    }
    // The point of the piece's surface at the start (bEnd false) or end
    // corner of its parameter box.
    static std::array<double, 3> Corner(AX_ELEMENT* pzTSur, bool bEnd)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pz));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        std::array<double, 3> p = {0, 0, 0};
        EXPECT_EQ(0, nfGtPtVc(&zTol, 0, bEnd ? u1 : u0, bEnd ? v1 : v0, pz, p.data(), nullptr, nullptr));
        return p;
    }

    _AX_BODY* m_pzBody = nullptr;
    std::vector<NF_SURFACE*> m_vpzOwned;
};

TEST_F(BreakTSurTest, PiecesCoverTheirBoxesInOrder)
{
    struct Case {
        const char* acName;
        std::vector<double> vU, vV;
        std::vector<double> vAngle, vHeight;  // the box edges expected
    } const kCases[] = {
        {"two u and one v", {PI, 0.5 * PI}, {1.0}, {0, 0.5 * PI, PI, 2 * PI}, {0, 1, 2}},
        {"v only, a range end ignored", {0.0}, {0.5, 2.0}, {0, 2 * PI}, {0, 0.5, 2}},
        {"nothing inside the ranges", {2 * PI}, {}, {0, 2 * PI}, {0, 2}},
    };
    for (const Case& c : kCases) {
        AX_ELEMENT* pzTSur = NewBareCylinder();
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_BreakTSur2(pzTSur, static_cast<int>(c.vU.size()), c.vU.data(), static_cast<int>(c.vV.size()),
                                   c.vV.data(), &n, &apz))
            << c.acName;
        const size_t nU = c.vAngle.size() - 1, nV = c.vHeight.size() - 1;
        ASSERT_EQ(static_cast<int>(nU * nV), n) << c.acName;
        EXPECT_EQ(static_cast<size_t>(n), axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size()) << c.acName;
        if (n == 1) {
            EXPECT_EQ(pzTSur, apz[0]) << c.acName;
        }
        for (size_t i = 0; i < nU; ++i)
            for (size_t j = 0; j < nV; ++j) {
                AX_ELEMENT* p = apz[i * nV + j];
                const std::array<double, 3> a = Corner(p, false), b = Corner(p, true);
                const double e = 1e-6;
                EXPECT_NEAR(std::cos(c.vAngle[i]), a[0], e) << c.acName << i << j;
                EXPECT_NEAR(std::sin(c.vAngle[i]), a[1], e) << c.acName << i << j;
                EXPECT_NEAR(c.vHeight[j], a[2], e) << c.acName << i << j;
                EXPECT_NEAR(std::cos(c.vAngle[i + 1]), b[0], e) << c.acName << i << j;
                EXPECT_NEAR(std::sin(c.vAngle[i + 1]), b[1], e) << c.acName << i << j;
                EXPECT_NEAR(c.vHeight[j + 1], b[2], e) << c.acName << i << j;
            }
        void* pv = apz;
        ax_free(&pv);
    }

    // A parameter outside the range changes nothing.
    AX_ELEMENT* pzTSur = NewBareCylinder();
    const double dOut = 2.5;
    int n = -1;
    EXPECT_EQ(2, ax_BreakTSur2(pzTSur, 0, nullptr, 1, &dOut, &n, nullptr));
    EXPECT_EQ(0, n);
    const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(pzTSur, v[0]);
}

} // namespace
