// Chamfer corners on the chamfered block: what lies across a uv curve, and
// when a general face counts as a corner by the length of its chamfer-related
// boundary.
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamferCorner.h"

#include "vuq_simplify/fillet_recognition/chamfers/ChamferBlockTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ChamferCornerTest : public chamfertest::ChamferBlockFixture {
protected:
    // The uv curve of the face whose edge is the given one.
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

    void MakeAnalyticPlane(AX_ELEMENT* pFace)
    {
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, 1));
        ASSERT_EQ(0, gm_AttachAnalyticSurface(adTol, pz));
    }
};

// The face across: none, a plain face, a chamfer corner; with the edge's
// length.
TEST_F(ChamferCornerTest, ClassOfTheFaceAcross)
{
    // Faces: 0 cap at x = 0, 1 cap at x = 4, 2 bottom, 3 back, 4 top, 5
    // bevel, 6 front. Edges 3i, 3i + 1, 3i + 2: the polygon's edge i at
    // x = 0 and at x = 4, and the sweep of its point i.
    const axtest::BrepHandles z = BuildChamferedBlock();
    AttachNewAttr(z.vFace[1], SP_ATTR_TYPE_CHAMFER_CORNER);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    struct Case {
        const char* acName;
        AX_ELEMENT* pFace;
        AX_ELEMENT* pEdge;
        int iClass;
        double dLength;
    };
    const Case acCase[] = {
        {"top to back", z.vFace[4], z.vEdge[3 * 2 + 2], SP_CHAMFER_NB_PLAIN, 4.0},
        {"top to the corner cap", z.vFace[4], z.vEdge[3 * 2 + 1], SP_CHAMFER_NB_CORNER, 2.0},
        {"bevel to the corner cap", z.vFace[5], z.vEdge[3 * 3 + 1], SP_CHAMFER_NB_CORNER, std::sqrt(5.0)},
        {"bevel to the other cap", z.vFace[5], z.vEdge[3 * 3], SP_CHAMFER_NB_PLAIN, std::sqrt(5.0)},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pUvc = UvcOn(c.pFace, c.pEdge);
        ASSERT_NE(nullptr, pUvc);
        int iClass = -1;
        double dLength = -1.0;
        ASSERT_EQ(0, sp_NeighborIsChamfer(adTol, nullptr, pUvc, &iClass, &dLength));
        EXPECT_EQ(c.iClass, iClass);
        EXPECT_NEAR(c.dLength, dLength, 1e-9);
    }
}

TEST_F(ChamferCornerTest, NoFaceAcrossAnOpenEdge)
{
    AX_ELEMENT* pFace = BuildPlateWithHole();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            int iClass = -1;
            ASSERT_EQ(0, sp_NeighborIsChamfer(adTol, nullptr, pUvc, &iClass, nullptr));
            EXPECT_EQ(SP_CHAMFER_NB_FREE, iClass);
        }
}

// The top face (perimeter 12: two sides of 4, two ends of 2) is a corner
// when at least two of its uv curves, half its perimeter or more, lie
// against chamfer corners, it has no free edge, and it is not a
// free-form face that is really a plane.
TEST_F(ChamferCornerTest, GeneralFaceByItsChamferRelatedBoundary)
{
    struct Case {
        const char* acName;
        std::vector<int> viCornerFace;
        bool bAnalytic;
        bool bCorner;
    };
    const Case acCase[] = {
        {"one related side", {5}, true, false},
        {"two related ends, a third of the perimeter", {0, 1}, true, false},
        {"two related sides, two thirds", {3, 5}, true, true},
        {"two related sides on a free-form plane", {3, 5}, false, false},
    };
    const double adWidth[2] = {1.0, 1.0}, adAngle[3] = {0.0, 0.0, 1.0}, adLength[3] = {0.0, 0.0, 0.0};
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const axtest::BrepHandles z = BuildChamferedBlock();
        AX_ELEMENT* pTop = z.vFace[4];
        for (int i : c.viCornerFace)
            AttachNewAttr(z.vFace[static_cast<size_t>(i)], SP_ATTR_TYPE_CHAMFER_CORNER);
        if (c.bAnalytic)
            MakeAnalyticPlane(pTop);
        QrvErrorLogScope zLog;
        int bCorner = -1;
        const int iRc = sp_CheckChamferCorner(pTop, 1.0, 0, adWidth, adAngle, adLength, 0, 0, &bCorner);
        if (!c.bCorner) {
            EXPECT_EQ(0, iRc);
            EXPECT_EQ(0, bCorner);
            continue;
        }
        // Decided a corner: the corner attribute is made (or, until the
        // attribute creators are built, refused).
        if (iRc == 0) {
            EXPECT_EQ(1, bCorner);
            AX_ELEMENT* pzCorner = nullptr;
            ASSERT_EQ(0, sp_GetRelatedChamferCornerAttr(pTop, &pzCorner));
            EXPECT_NE(nullptr, pzCorner);
        } else {
            EXPECT_EQ(32, iRc);
            EXPECT_TRUE(zLog.Has("sp_CreateChamferCornerAttr", "not available yet"));
        }
    }
}

// A face that carries a chamfer-corner attribute is a corner without tests;
// a face with nothing around it is none.
TEST_F(ChamferCornerTest, CornerAttributeDecidesAtOnce)
{
    const axtest::BrepHandles z = BuildChamferedBlock();
    AttachNewAttr(z.vFace[2], SP_ATTR_TYPE_CHAMFER_CORNER);
    const double adWidth[2] = {1.0, 1.0}, adAngle[3] = {0.0, 0.0, 1.0}, adLength[3] = {0.0, 0.0, 0.0};
    int bCorner = -1;
    ASSERT_EQ(0, sp_CheckChamferCorner(z.vFace[2], 1.0, 0, adWidth, adAngle, adLength, 1, 0, &bCorner));
    EXPECT_EQ(1, bCorner);
    MakeAnalyticPlane(z.vFace[4]);
    ASSERT_EQ(0, sp_CheckChamferCorner(z.vFace[4], 1.0, 0, adWidth, adAngle, adLength, 1, 0, &bCorner));
    EXPECT_EQ(0, bCorner);
    EXPECT_EQ(1, sp_CheckChamferCorner(z.vFace[4], 1.0, 0, adWidth, adAngle, adLength, 1, 0, nullptr));
}

} // namespace
