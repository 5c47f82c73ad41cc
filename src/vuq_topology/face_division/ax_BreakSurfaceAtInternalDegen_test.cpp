// Internal degeneracy on tori about z through the origin, the tube angle
// measured from the outer equator (0) over the top (pi / 2): a horn torus
// (major radius = minor radius) meets its axis at tube angle pi. Faces are
// boxes of the surface's parameters, their edges the box's iso-curves.
#include "vuq_topology/face_division/ax_BreakSurfaceAtInternalDegen.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_forms.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using uvtest::P3;
using uvtest::PI;

// The torus about z with the given radii and tube angles, the full turn
// about the axis along u; v runs with the tube angle.
NF_SURFACE* Torus(double dMajor, double dMinor, double dBottom, double dTop)
{
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    NF_TORUS* pzForm = nullptr;
    EXPECT_EQ(0, ac_CreateTorus(o, u, v, n, dMajor, dMinor, 0.0, 2 * PI, dBottom, dTop, &pzForm));
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, gm_CnvTorusToNURB(0, 1, pzForm, &pz));
    void* pv = pzForm;
    nfFreGeo(&pv);
    return pz;
}

// Bottom and top tube angle of the torus a trimmed surface carries.
std::array<double, 2> TubeAngles(AX_ELEMENT* pzTSur)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pz));
    double adTol[3];
    EXPECT_EQ(0, ax_GetTol(adTol));
    NF_TORUS* pzForm = nullptr;
    if (pz == nullptr || gm_AttachAnalyticSurface(adTol, pz) != 0 || ac_GetNbfTorus(pz, &pzForm) != 0 ||
        pzForm == nullptr)
        return {-1, -1};
    return {pzForm->botang, pzForm->topang};
}

// Lowest and highest z over a grid of a trimmed surface's surface.
std::array<double, 2> ZRange(AX_ELEMENT* pzTSur)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pz));
    std::array<double, 2> a = {1e300, -1e300};
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (pz == nullptr || gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1) != 0)
        return a;
    const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
    for (int i = 0; i <= 16; ++i)
        for (int j = 0; j <= 16; ++j) {
            double p[3];
            EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / 16, v0 + (v1 - v0) * j / 16, pz, p, nullptr, nullptr));
            a[0] = std::min(a[0], p[2]);
            a[1] = std::max(a[1], p[2]);
        }
    return a;
}

class InternalDegenTest : public uvtest::UvFaceFixture {
protected:
    void TearDown() override
    {
        UvFaceFixture::TearDown();
        for (NF_SURFACE*& pz : m_vpzOwned)
            nfFreNbf(&pz);
    }

    // A face on the torus over the fractions [f0, f1] of the tube angle
    // range and [0.1, 0.3] of the turn about the axis.
    void NewTorusFace(NF_SURFACE* pzTorus, double f0, double f1)
    {
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        ASSERT_EQ(0, gm_GetSurfParamRange(pzTorus, &u0, &u1, &v0, &v1));
        NF_SURFACE* pzBox = nullptr;
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, gm_TrimSurface(adTol, pzTorus, u0 + 0.1 * (u1 - u0), u0 + 0.3 * (u1 - u0),
                                    v0 + f0 * (v1 - v0), v0 + f1 * (v1 - v0), &pzBox));
        m_vpzOwned.push_back(pzBox);
        double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
        ASSERT_EQ(0, gm_GetSurfParamRange(pzBox, &a0, &a1, &b0, &b1));
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        std::vector<P3> vCorner;
        for (const auto& uv : {std::array<double, 2>{a0, b0}, {a1, b0}, {a1, b1}, {a0, b1}}) {
            P3 p;
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, uv[0], uv[1], pzBox, p.data(), nullptr, nullptr));
            vCorner.push_back(p);
        }
        NW_CURVE* apz[4] = {nullptr, nullptr, nullptr, nullptr};
        ASSERT_EQ(0, nfUisoCv(pzBox, b0, &apz[0]));
        ASSERT_EQ(0, nfVisoCv(pzBox, a1, &apz[1]));
        ASSERT_EQ(0, nfUisoCv(pzBox, b1, &apz[2]));
        ASSERT_EQ(0, nfVisoCv(pzBox, a0, &apz[3]));
        NewFace(pzTorus, vCorner, {{0, 1, apz[0]}, {1, 2, apz[1]}, {3, 2, apz[2]}, {0, 3, apz[3]}},
                {{{0, 1}, {1, 1}, {2, -1}, {3, -1}}});
    }

    // A body with a trimmed surface on the torus and no face.
    AX_ELEMENT* NewBareTSur(NF_SURFACE* pzTorus)
    {
        m_vpzOwned.push_back(pzTorus);
        m_pzBody = NewRecordBody();
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzSurf = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, pzTorus, &pzSurf));
        EXPECT_EQ(0, ax_cretsr(1, pzSurf, &pzTSur));
        return pzTSur;
    }
    std::vector<AX_ELEMENT*> TSurs() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR); }

    // Runs the repair; the listed trimmed surfaces, freed.
    std::vector<AX_ELEMENT*> Run(AX_ELEMENT* pzTSur, int iSwitch, int iWantRc, int bWantChanged)
    {
        int bChanged = -1, nTSur = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(iWantRc, ax_BreakSurfaceAtInternalDegen(pzTSur, iSwitch, &bChanged, &nTSur, &apz));
        EXPECT_EQ(bWantChanged, bChanged);
        std::vector<AX_ELEMENT*> v(apz, apz + std::max(nTSur, 0));
        EXPECT_EQ(nTSur > 0, apz != nullptr);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }

    _AX_BODY* m_pzBody = nullptr;
    std::vector<NF_SURFACE*> m_vpzOwned;
};

// Which torus a face goes onto, by the side of its edges: switch 1 by the
// middle plane alone, switch 2 only by points on the inner half of the
// tube.
TEST_F(InternalDegenTest, FacesMoveOntoTheTorusOfTheirSide)
{
    struct Case {
        const char* acName;
        int iSwitch;
        double f0, f1;  // the face's share of the tube angle range [0, 2 pi]
        bool bMoved;
        double dBottom, dTop;  // the face's tube angles afterwards
    } const kCases[] = {
        {"above the middle plane", 1, 0.1, 0.4, true, 0.0, PI},
        {"below the middle plane", 1, 0.6, 0.9, true, PI, 2 * PI},
        {"on both sides", 1, 0.4, 0.6, false, 0.0, 2 * PI},
        {"inner half above", 2, 0.3, 0.45, true, PI, 3 * PI},
        {"inner half below", 2, 0.55, 0.7, true, PI, 3 * PI},
        {"outer half only", 2, 0.05, 0.2, false, 0.0, 2 * PI},
        {"inner half on both sides", 2, 0.4, 0.6, false, 0.0, 2 * PI},
    };
    for (const Case& c : kCases) {
        NewTorusFace(Torus(1.0, 1.0, 0.0, 2 * PI), c.f0, c.f1);
        const std::vector<AX_ELEMENT*> v = Run(m_pTSur, c.iSwitch, 0, c.bMoved ? 1 : 0);
        AX_ELEMENT* pzTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(m_pFace, &pzTSur));
        ASSERT_EQ(c.bMoved ? 1u : 0u, v.size()) << c.acName;
        if (c.bMoved) {
            EXPECT_EQ(pzTSur, v[0]) << c.acName;
        }
        const std::array<double, 2> a = TubeAngles(pzTSur);
        EXPECT_NEAR(c.dBottom, a[0], 1e-9) << c.acName;
        EXPECT_NEAR(c.dTop, a[1], 1e-9) << c.acName;
    }
}

// Without faces the trimmed surface gives way to copies with the new tori;
// tori without internal degeneracy and surfaces of other kinds are left.
TEST_F(InternalDegenTest, BareTrimmedSurfacesAreReplacedByCopies)
{
    double adTol[3];
    struct Case {
        const char* acName;
        int iSwitch;
        double dMajorOff;  // major radius - minor radius, in fitting tolerances
        double dBottom, dTop;
        std::vector<std::array<double, 2>> vAngles;  // of the copies; none: left alone
    } const kCases[] = {
        {"horn torus halves", 1, 0.0, 0.0, 2 * PI, {{0.0, PI}, {PI, 2 * PI}}},
        {"horn torus reseamed", 2, 0.0, 0.0, 2 * PI, {{PI, 3 * PI}}},
        {"within the fitting tolerance", 2, 0.5, 0.0, 2 * PI, {{PI, 3 * PI}}},
        {"beyond the fitting tolerance", 1, 2.0, 0.0, 2 * PI, {}},
        {"ring torus", 1, 2e4, 0.0, 2 * PI, {}},
        {"tube angles a turn up", 2, 0.0, 7.0, 7.5, {{PI, 3 * PI}}},
    };
    for (const Case& c : kCases) {
        NewRecordBody();
        ASSERT_EQ(0, ax_GetTol(adTol));
        const double dMinor = 1.0, dMajor = dMinor + c.dMajorOff * adTol[2];
        AX_ELEMENT* pzTSur = NewBareTSur(Torus(dMajor, dMinor, c.dBottom, c.dTop));
        const std::vector<AX_ELEMENT*> v = Run(pzTSur, c.iSwitch, 0, c.vAngles.empty() ? 0 : 1);
        const std::vector<AX_ELEMENT*> vAll = TSurs();
        if (c.vAngles.empty()) {
            EXPECT_TRUE(v.empty()) << c.acName;
            ASSERT_EQ(1u, vAll.size()) << c.acName;
            EXPECT_EQ(pzTSur, vAll[0]) << c.acName;
            continue;
        }
        ASSERT_EQ(c.vAngles.size(), v.size()) << c.acName;
        EXPECT_EQ(std::set<AX_ELEMENT*>(v.begin(), v.end()), std::set<AX_ELEMENT*>(vAll.begin(), vAll.end()))
            << c.acName;
        for (size_t i = 0; i < v.size(); ++i) {
            const std::array<double, 2> a = TubeAngles(v[i]);
            EXPECT_NEAR(c.vAngles[i][0], a[0], 1e-9) << c.acName << i;
            EXPECT_NEAR(c.vAngles[i][1], a[1], 1e-9) << c.acName << i;
        }
    }
}

// A surface that carries only the torus type gets its form computed first;
// the two halves are the upper and the lower half of the tube.
TEST_F(InternalDegenTest, TypedSurfaceWithoutFormIsSplitIntoUpperAndLowerHalf)
{
    AX_ELEMENT* pzTSur = NewBareTSur(uvtest::FullTorus(1.0, 1.0));
    const std::vector<AX_ELEMENT*> v = Run(pzTSur, 1, 0, 1);
    ASSERT_EQ(2u, v.size());
    std::array<double, 2> a = ZRange(v[0]), b = ZRange(v[1]);
    if (a[1] < b[1])
        std::swap(a, b);
    EXPECT_NEAR(0.0, a[0], 1e-6);
    EXPECT_NEAR(1.0, a[1], 1e-3);
    EXPECT_NEAR(-1.0, b[0], 1e-3);
    EXPECT_NEAR(0.0, b[1], 1e-6);
}

TEST_F(InternalDegenTest, RefusalsChangeNothing)
{
    struct Case {
        const char* acName;
        int iSwitch;
        int iRc;
        const char* acFunction;
        const char* acText;
    } const kCases[] = {
        {"tube angles reversed", 1, 31, "st_AvoidTorusWithInternalDegen", "invalid torus data (botang > topang)"},
        {"switch 4", 4, 2, "ax_BreakSurfaceAtInternalDegen", "Invalid Switch"},
        {"switch 0", 0, 2, "ax_BreakSurfaceAtInternalDegen", "Invalid Switch"},
    };
    for (const Case& c : kCases) {
        NF_SURFACE* pz = Torus(1.0, 1.0, 0.0, 2 * PI);
        NF_TORUS* pzForm = nullptr;
        ASSERT_EQ(0, ac_GetNbfTorus(pz, &pzForm));
        ASSERT_NE(nullptr, pzForm);
        pzForm->botang = 1.0;
        pzForm->topang = 0.5;
        AX_ELEMENT* pzTSur = NewBareTSur(pz);
        const QrvErrorLogScope zLog;
        EXPECT_TRUE(Run(pzTSur, c.iSwitch, c.iRc, 0).empty()) << c.acName;
        EXPECT_TRUE(QrvErrorLogScope::HasExact(c.acFunction, c.acText)) << c.acName;
        const std::vector<AX_ELEMENT*> vAll = TSurs();
        ASSERT_EQ(1u, vAll.size()) << c.acName;
        EXPECT_EQ(pzTSur, vAll[0]) << c.acName;
    }
    const QrvErrorLogScope zLog;
    int bChanged = -1;
    EXPECT_EQ(1, ax_BreakSurfaceAtInternalDegen(nullptr, 1, &bChanged, nullptr, nullptr));
    EXPECT_EQ(0, bChanged);
}

// Under switch 3 the horn torus is broken where the tube passes the axis,
// and the pieces are reported; a ring torus has no such place.
TEST_F(InternalDegenTest, BoundaryTreatmentBreaksAtTheZeroLengthIsoCurve)
{
    AX_ELEMENT* pzTSur = NewBareTSur(Torus(1.0, 1.0, 0.0, 2 * PI));
    const std::vector<AX_ELEMENT*> v = Run(pzTSur, 3, 0, 1);
    ASSERT_EQ(2u, v.size());
    const std::vector<AX_ELEMENT*> vAll = TSurs();
    EXPECT_EQ(std::set<AX_ELEMENT*>(v.begin(), v.end()), std::set<AX_ELEMENT*>(vAll.begin(), vAll.end()));
    // One piece is the upper half of the tube, the other the lower (the
    // grid misses the top circle by less than 1e-3).
    std::array<double, 2> a = ZRange(v[0]), b = ZRange(v[1]);
    if (a[1] < b[1])
        std::swap(a, b);
    EXPECT_NEAR(0.0, a[0], 1e-6);
    EXPECT_NEAR(1.0, a[1], 1e-3);
    EXPECT_NEAR(-1.0, b[0], 1e-3);
    EXPECT_NEAR(0.0, b[1], 1e-6);

    AX_ELEMENT* pzRing = NewBareTSur(Torus(3.0, 1.0, 0.0, 2 * PI));
    EXPECT_TRUE(Run(pzRing, 3, 0, 0).empty());
    const std::vector<AX_ELEMENT*> vRing = TSurs();
    ASSERT_EQ(1u, vRing.size());
    EXPECT_EQ(pzRing, vRing[0]);
}

} // namespace
