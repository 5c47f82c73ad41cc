// Test support of the check items: a body fixture with the check table
// initialised and every element to be checked, the related elements of the
// records of one id, and the log lines that the table's writer makes of
// them.
#ifndef CHECK_ITEM_TEST_SUPPORT_H
#define CHECK_ITEM_TEST_SUPPORT_H

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace cktest {

// A closed cylinder of radius r about the z axis, heights 0 to 1: the
// lateral face along its seam and two planar caps on the circles, in one
// closed shell (outward normals).
struct ClosedCylinder {
    AX_ELEMENT* pSeam = nullptr;
    AX_ELEMENT* pBottom = nullptr;
    AX_ELEMENT* pTop = nullptr;
    AX_ELEMENT* pSide = nullptr;
    AX_ELEMENT* pBottomCap = nullptr;
    AX_ELEMENT* pTopCap = nullptr;
};

// The UV circle of a cap (centre (0.5, 0.5), radius 0.5) in the
// parametrisation of the edge's arc, u and v swapped when asked.
inline void SetCapUvCircle(AX_ELEMENT* pUvc, bool bSwap)
{
    std::vector<std::array<double, 3>> vArc;
    std::vector<double> vdKnot;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2 * M_PI, 4, &vArc, &vdKnot);
    std::vector<double> vd;
    for (const auto& a : vArc) {
        const double dX = bSwap ? a[1] : a[0], dY = bSwap ? a[0] : a[1];
        vd.insert(vd.end(), {0.5 * a[2] + 0.5 * dX, 0.5 * a[2] + 0.5 * dY, 0.0, a[2]});
    }
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, static_cast<int>(vArc.size()), vd.data(), vdKnot.data(), 2, 1, &pz));
    pz->clsflg = 1;
    axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetUVGeom()->SetUVCurveForVuqInternalUse(pz);
}

inline ClosedCylinder AddClosedCylinder(axtest::BrepBodyBuilder& b, double r)
{
    ClosedCylinder z;
    AX_ELEMENT* v1 = b.AddVertex({r, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({r, 0, 1});
    z.pSeam = b.AddLineEdge(v1, v2);
    z.pBottom = b.AddLineEdge(v1, v1);
    z.pTop = b.AddLineEdge(v2, v2);
    fptest::SetEdgeCurve(z.pBottom, geotest::Arc({0, 0, 0}, r, 0, 2 * M_PI, 4));
    fptest::SetEdgeCurve(z.pTop, geotest::Arc({0, 0, 1}, r, 0, 2 * M_PI, 4));
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    z.pSide = fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, r, 0, 1),
                                       {{z.pBottom, 1, {0, 0}, {1, 0}, 1},
                                        {z.pSeam, 1, {1, 0}, {1, 1}, 4},
                                        {z.pTop, -1, {0, 1}, {1, 1}, 2},
                                        {z.pSeam, -1, {0, 0}, {0, 1}, 3}});
    // (u, v) of the vertex (r, 0) on each cap's square of side 2r.
    z.pBottomCap = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-r, -r, 0}, {0, 2 * r, 0}, {2 * r, 0, 0}),
                                            {{z.pBottom, -1, {0.5, 1}, {0.5, 1}, 0}});
    z.pTopCap = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-r, -r, 1}, {2 * r, 0, 0}, {0, 2 * r, 0}),
                                         {{z.pTop, 1, {1, 0.5}, {1, 0.5}, 0}});
    // Each cap's UV curve is the circle of its edge in the cap's square:
    // (u, v) = (0.5 + 0.5 sin t, 0.5 + 0.5 cos t) below, where u runs
    // along y, and (0.5 + 0.5 cos t, 0.5 + 0.5 sin t) above.
    SetCapUvCircle(fptest::UvcOf(z.pBottom, z.pBottomCap), true);
    SetCapUvCircle(fptest::UvcOf(z.pTop, z.pTopCap), false);
    return z;
}

class CheckItemFixture : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
        m_iSavedLevel = ax_GetCheckedModifyNum();
        ax_SetCheckedModifyNum(-1);
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
    }
    void TearDown() override
    {
        ax_SetCheckedModifyNum(m_iSavedLevel);
        ck_InitControlData2(1);
        BrepBodyFixture::TearDown();
    }
    axtest::BrepBodyBuilder Builder() { return axtest::BrepBodyBuilder(reinterpret_cast<_AX_BODY*>(m_pzBody)); }

    std::vector<AX_ELEMENT*> Records(int32_t iId)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, iId, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // The related elements of each record of the id, in record order.
    std::vector<std::vector<AX_ELEMENT*>> Related(int32_t iId)
    {
        std::vector<std::vector<AX_ELEMENT*>> vv;
        for (AX_ELEMENT* pzAttr : Records(iId)) {
            int nRel = 0;
            AX_ELEMENT** apzRel = nullptr;
            EXPECT_EQ(0, ax_GetAttrAllElements(pzAttr, &nRel, &apzRel));
            vv.emplace_back(apzRel, apzRel + nRel);
            void* pv = apzRel;
            ax_free(&pv);
        }
        return vv;
    }
    // The log lines of every record of the id through the table's writer.
    std::string Log(int32_t iId)
    {
        CK_WRITE_LOG_FUNC pf = nullptr;
        EXPECT_EQ(0, ck_GetFuncToWriteLog(iId, &pf));
        if (pf == nullptr)
            return "no writer";
        FILE* pz = std::tmpfile();
        for (AX_ELEMENT* pzAttr : Records(iId))
            EXPECT_EQ(0, pf(pzAttr, pz));
        std::rewind(pz);
        std::string str;
        char ac[512];
        while (std::fgets(ac, sizeof ac, pz) != nullptr)
            str += ac;
        std::fclose(pz);
        return str;
    }
    static std::string Id(AX_ELEMENT* pz)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(pz, &i));
        return std::to_string(i);
    }

    QrvErrorLogScope m_zLog;
    AX_ELEMENT* m_pzBody = nullptr;
    int m_iSavedLevel = -1;
};

// The sphere of radius r about the origin: u the full turn (seam at angle
// 0), v from the south pole (0) to the north pole (1), both rational; the
// pole flags say so.
inline geotest::SurfacePtr FullSphere(double r)
{
    std::vector<std::array<double, 3>> vU, vV;
    std::vector<double> vdKnotU, vdKnotV;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2 * M_PI, 4, &vU, &vdKnotU);
    geotest::ArcNet({0, 0, 0}, r, -M_PI / 2, M_PI / 2, 2, &vV, &vdKnotV);
    std::vector<double> v;
    for (const auto& a : vU)
        for (const auto& m : vV)
            v.insert(v.end(), {m[0] * a[0], m[0] * a[1], m[1] * a[2], a[2] * m[2]});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, static_cast<int>(vU.size()), static_cast<int>(vV.size()), v.data(), vdKnotU.data(),
                          vdKnotV.data(), &pz));
    if (pz != nullptr) {
        geotest::SetFlags(pz, 1);
        pz->vratflg = 1;
        pz->uclsflg = 1;
        // Both ends of v are poles.
        pz->vpolflg = 3;
    }
    return geotest::SurfacePtr(pz);
}

// A closed sphere of radius r: one face on FullSphere whose loop runs along
// the south pole, up the seam, along the north pole and down the seam; the
// pole edges are degenerate.
struct ClosedSphere {
    AX_ELEMENT* pSeam = nullptr;
    AX_ELEMENT* pSouth = nullptr;
    AX_ELEMENT* pNorth = nullptr;
    AX_ELEMENT* pFace = nullptr;
};

inline ClosedSphere AddClosedSphere(axtest::BrepBodyBuilder& b, double r)
{
    ClosedSphere z;
    AX_ELEMENT* vS = b.AddVertex({0, 0, -r});
    AX_ELEMENT* vN = b.AddVertex({0, 0, r});
    z.pSeam = b.AddLineEdge(vS, vN);
    std::vector<std::array<double, 3>> vM;
    std::vector<double> vdKnot;
    geotest::ArcNet({0, 0, 0}, r, -M_PI / 2, M_PI / 2, 2, &vM, &vdKnot);
    std::vector<double> vd;
    for (const auto& m : vM)
        vd.insert(vd.end(), {m[0], 0.0, m[1], m[2]});
    NW_CURVE* pzSeam = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, static_cast<int>(vM.size()), vd.data(), vdKnot.data(), 3, 1, &pzSeam));
    if (pzSeam != nullptr)
        pzSeam->clsflg = 0;
    fptest::SetEdgeCurve(z.pSeam, geotest::CurvePtr(pzSeam));
    z.pSouth = b.AddLineEdge(vS, vS);
    z.pNorth = b.AddLineEdge(vN, vN);
    for (AX_ELEMENT* pEdge : {z.pSouth, z.pNorth}) {
        AX_ELEMENT* pCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
    }
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    z.pFace = fptest::AddFaceOnSurface(b, pShell, FullSphere(r),
                                       {{z.pSouth, 1, {0, 0}, {1, 0}, 1},
                                        {z.pSeam, 1, {1, 0}, {1, 1}, 4},
                                        {z.pNorth, -1, {0, 1}, {1, 1}, 2},
                                        {z.pSeam, -1, {0, 0}, {0, 1}, 3}});
    return z;
}

} // namespace cktest

#endif
