// Test support of the extension at poles met by degenerate UV curves: one
// face in a body of its own on a NURBS patch whose v end collapses to the
// apex (0.5, 1, 0), bounded by the bottom edge, the two slanted edges and a
// degenerate edge at the apex. Flat (h = 0) it is the triangle (0, 0, 0),
// (1, 0, 0), (0.5, 1, 0); its bottom row may bulge to (0.5, 0, h).
#ifndef POLE_EXTENSION_TEST_SUPPORT_H
#define POLE_EXTENSION_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/MessageCaptureTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace poletest {

using namespace axtest;

// An environment variable set (or removed) for one case and put back.
class EnvVar {
public:
    EnvVar(const char* acName, const char* acValue) : m_strName(acName)
    {
        if (const char* ac = std::getenv(acName))
            m_strSaved = ac;
        if (acValue != nullptr)
            setenv(acName, acValue, 1);
        else
            unsetenv(acName);
    }
    ~EnvVar()
    {
        if (m_strSaved)
            setenv(m_strName.c_str(), m_strSaved->c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    std::string m_strName;
    std::optional<std::string> m_strSaved;
};

// All five unset for a case.
struct CleanEnv {
    EnvVar a{"QRV_EXT_DEGEN_SRF_RATIO", nullptr};
    EnvVar b{"QRV_EXT_DEGEN_SRF_RATIO_POLE", nullptr};
    EnvVar c{"QRV_EXT_DEGEN_SRF_FACE_AREA", nullptr};
    EnvVar d{"QRV_EXT_DEGEN_SRF_WIDE", nullptr};
    EnvVar e{"QRV_SRF_EXT_RATIO_DEGEN_BND", nullptr};
};

// The patch of order 3 in u (rows along u: the bottom (0, 0, 0), (0.5, 0,
// h), (1, 0, 0)) and 2 in v, its v end the apex; type general.
inline NF_SURFACE* PolePatch(double h)
{
    const double A[3] = {0.5, 1.0, 0.0};
    const double aadRow[3][3] = {{0, 0, 0}, {0.5, 0, h}, {1, 0, 0}};
    std::vector<double> vd;
    for (int i = 0; i < 3; ++i) {
        vd.insert(vd.end(), {aadRow[i][0], aadRow[i][1], aadRow[i][2], 1.0});
        vd.insert(vd.end(), {A[0], A[1], A[2], 1.0});
    }
    const double adU[6] = {0, 0, 0, 1, 1, 1}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, 3, 2, vd.data(), adU, adV, &pz));
    if (pz != nullptr) {
        pz->uratflg = pz->vratflg = 0;
        pz->uclsflg = pz->vclsflg = 0;
        pz->upolflg = 0;
        pz->vpolflg = 2;
        EXPECT_EQ(0, ac_SetNbfType(pz, NF_TYPE_GENERAL));
    }
    return pz;
}

class PoleExtensionFixture : public RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        m_iSwitch = ax_GetSwitch(AX_SW_EXTEND_SURF_DEGEN, nullptr);
        ax_SetSwitch(AX_SW_EXTEND_SURF_DEGEN, 1);
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_EXTEND_SURF_DEGEN, m_iSwitch);
        RepairStepCubeFixture::TearDown();
    }

    // The pole face in a body of its own (the cube's body stays current).
    AX_ELEMENT* PoleFace(double h = 0.0)
    {
        m_pzPoleBody = NewBody();
        BrepBodyBuilder b(m_pzPoleBody);
        AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
        AX_ELEMENT* vA = b.AddVertex({0.5, 1, 0});
        AX_ELEMENT* eBottom = b.AddLineEdge(v0, v1);
        AX_ELEMENT* eRight = b.AddLineEdge(v1, vA);
        AX_ELEMENT* eApex = b.AddLineEdge(vA, vA);
        AX_ELEMENT* eLeft = b.AddLineEdge(v0, vA);
        AX_ELEMENT* pCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(eApex, &pCurve));
        EXPECT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
        if (h != 0.0) {
            // The bottom edge follows the bulge of the bottom row.
            const double adP[12] = {0, 0, 0, 1, 0.5, 0, h, 1, 1, 0, 0, 1};
            const double adK[6] = {0, 0, 0, 1, 1, 1};
            NW_CURVE* pz = nullptr;
            EXPECT_EQ(0, nwStNURB(3, 3, adP, adK, &pz));
            fptest::SetEdgeCurve(eBottom, geotest::CurvePtr(pz));
        }
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pPoleFace = fptest::AddFaceOnSurface(b, pShell, geotest::SurfacePtr(PolePatch(h)),
                                               {{eBottom, 1, {0, 0}, {1, 0}, 1},
                                                {eRight, 1, {1, 0}, {1, 1}, 4},
                                                {eApex, 1, {1, 1}, {0, 1}, 2},
                                                {eLeft, -1, {0, 0}, {0, 1}, 3}});
        return m_pPoleFace;
    }
    AX_ELEMENT* PoleBody() const { return reinterpret_cast<AX_ELEMENT*>(m_pzPoleBody); }
    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        return pz;
    }
    // The control points and knots of a surface, in order.
    static std::vector<double> Net(const NF_SURFACE* pz)
    {
        std::vector<double> v(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
        v.insert(v.end(), pz->uknot, pz->uknot + pz->uord + pz->ucpnt);
        v.insert(v.end(), pz->vknot, pz->vknot + pz->vord + pz->vcpnt);
        return v;
    }
    std::vector<double> Knots(const NF_SURFACE* pz, int iDir) const
    {
        int n = 0;
        double* ad = nullptr;
        EXPECT_EQ(0, gm_GetNbfKnots(m_adTol[1], pz, iDir, &n, &ad));
        std::vector<double> v(ad, ad + (ad != nullptr ? n : 0));
        void* pv = ad;
        ax_free(&pv);
        return v;
    }
    // How far the point lies from the surface, projected from (u, v).
    static double DistanceTo(const NF_SURFACE* pz, const std::array<double, 3>& p, double u, double v,
                             double* pu = nullptr, double* pv = nullptr)
    {
        double d = -1.0, fu = 0.0, fv = 0.0;
        int iStatus = 0;
        EXPECT_EQ(0, gm_SfPrp1(pz, p.data(), u, v, nullptr, &fu, &fv, &d, &iStatus));
        if (pu != nullptr)
            *pu = fu;
        if (pv != nullptr)
            *pv = fv;
        return d;
    }
    std::array<double, 3> At(NF_SURFACE* pz, double u, double v) const
    {
        std::array<double, 3> p = {0, 0, 0};
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u, v, pz, p.data(), nullptr, nullptr));
        return p;
    }

    double m_adTol[3] = {0, 0, 0};
    _AX_BODY* m_pzPoleBody = nullptr;
    AX_ELEMENT* m_pPoleFace = nullptr;
    int m_iSwitch = 0;
};

}  // namespace poletest

#endif
