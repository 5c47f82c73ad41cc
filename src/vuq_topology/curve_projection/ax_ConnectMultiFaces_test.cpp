// Joining faces of one plane that share edges, on factory-built squares.
#include "vuq_topology/curve_projection/ax_ConnectMultiFaces.h"

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using duptest::Point3;

const Point3 kO = {0, 0, 0}, kU = {10, 0, 0}, kV = {0, 10, 0};

std::vector<Point3> Box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

class ConnectMultiFacesTest : public duptest::DuplicateFaceFixture {
protected:
    static double Area(AX_ELEMENT* pFace)
    {
        const double adMeshTol[2] = {0.01, 15.0};
        double d = -1.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pFace, &d));
        return d;
    }
    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        return pz;
    }
    size_t Count(int iList) const { return axtest::BrepListOf(m_pzBody, iList).size(); }
};

// Three squares in a row (the outer two touch the middle one) and one
// apart: the row becomes one face without the two inner edges, the lone
// square comes back as it is.
TEST_F(ConnectMultiFacesTest, EdgeConnectedFacesBecomeOne)
{
    duptest::FactoryFaces f(nullptr);
    AX_ELEMENT* pA = f.Face(kO, kU, kV, Box(0, 0, 2, 2));
    std::vector<AX_ELEMENT*> vFace = {pA, f.FaceOn(pA, kO, kU, kV, Box(4, 0, 6, 2)),
                                      f.FaceOn(pA, kO, kU, kV, Box(2, 0, 4, 2)),
                                      f.FaceOn(pA, kO, kU, kV, Box(0, 5, 1, 6))};
    AX_ELEMENT* const pLone = vFace[3];
    const size_t nEdge = Count(AX_LIST_BODY_EDGE);
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_ConnectMultiFaces(4, vFace.data(), 1, 1, SurfaceOf(pA), &n, &ap));
    ASSERT_EQ(2, n);
    EXPECT_NEAR(12.0, Area(ap[0]), 1e-6);
    EXPECT_EQ(pLone, ap[1]);
    EXPECT_EQ(2u, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(nEdge - 2, Count(AX_LIST_BODY_EDGE));
    void* pv = ap;
    ax_free(&pv);
}

TEST_F(ConnectMultiFacesTest, WhatIsNotBuiltIsRefused)
{
    duptest::FactoryFaces f(nullptr), g(m_pShell);
    AX_ELEMENT* pA = f.Face(kO, kU, kV, Box(0, 0, 2, 2));
    AX_ELEMENT* pB = f.FaceOn(pA, kO, kU, kV, Box(2, 0, 4, 2));
    AX_ELEMENT* pOther = f.Face(kO, kU, kV, Box(5, 0, 6, 1));
    AX_ELEMENT* pC = g.Face(kO, kU, kV, Box(0, 3, 2, 5));
    AX_ELEMENT* pD = g.FaceOn(pC, kO, kU, kV, Box(2, 3, 4, 5));
    const struct {
        const char* acName;
        std::vector<AX_ELEMENT*> vFace;
        int iOption1, iOption2;
        NF_SURFACE* pzSurface;
        int iRc;
    } aCase[] = {
        {"other options", {pA, pB}, 0, 1, SurfaceOf(pA), AX_RC_NOT_AVAILABLE},
        {"faces of a shell", {pC, pD}, 1, 1, SurfaceOf(pC), AX_RC_NOT_AVAILABLE},
        {"another surface", {pA, pOther}, 1, 1, SurfaceOf(pA), 1},
        {"no face", {}, 1, 1, SurfaceOf(pA), 99},
    };
    const size_t nFace = Count(AX_LIST_BODY_FACE);
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        std::vector<AX_ELEMENT*> v = c.vFace;
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(c.iRc, ax_ConnectMultiFaces(static_cast<int>(v.size()), v.empty() ? nullptr : v.data(),
                                              c.iOption1, c.iOption2, c.pzSurface, &n, &ap));
        EXPECT_TRUE(zLog.HasName("ax_ConnectMultiFaces"));
        EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));
    }
}

} // namespace
