/*
 * Runs the analytic data step on a cube whose curve and surface types are set by hand, then reads
 * back the types, the presence of a form and geometry snapshots. The tests cover the two active
 * modes, the skip mode, the tightening by the original coincidence tolerance, and the separate
 * step that stores original surface types on faces. Loops over several cases reuse one cube, so
 * each pass first puts the types it depends on back in place.
 */
#include "vuq_cleaner/repair_steps/ax_PrepareAnalyticData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/repair_steps/ax_StoreOriginalSurfaceTypeAll.h"
#include "vuq_cleaner/repair_steps/st_UvcStepTestSupport.h"
#include "vuq_element/element_ops/properties/ax_HandleOriginalSurfaceType.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace axtest;

class PrepareAnalyticDataTest : public BrepBodyFixture {
protected:
    // GoogleTest makes a new fixture object for each test, so every test gets its own cube and the
    // types or control points changed in one do not reach the next.
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    NW_CURVE* EdgeCurve(int i) const
    {
        NW_CURVE* pz = nullptr;
        // EXPECT rather than ASSERT, because the fatal form cannot be used in a function that
        // returns a value. After a failure the caller receives whatever pz holds, null if nothing
        // was written.
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[i], &pz));
        return pz;
    }
    NF_SURFACE* Surface(int i) const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(m_zCube.vTSur[i], &pz));
        return pz;
    }

    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
};

// A straight edge typed as a line, and a flat surface typed as a plane,
// get their forms in either mode. A straight edge typed as a circle and a
// flat surface typed as a sphere have no form: mode 1 leaves their type,
// mode 2 makes them general. General ones stay general.
TEST_F(PrepareAnalyticDataTest, FormsAreAttachedAndWhatHasNoneKeepsItsTypeOrBecomesGeneralByMode)
{
    struct Case {
        int iMode;
        int iCircleAfter;
        int iSphereAfter;
    } aCase[] = {{1, NW_TYPE_CIRCLE, NF_TYPE_SPHERE}, {2, NW_TYPE_GENERAL, NF_TYPE_GENERAL}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.iMode);
        // The first pass leaves edge 0 with a form attached, so its type goes through general
        // before it is set to line again. Surface 0 takes the same route to plane.
        ASSERT_EQ(0, ac_SetNbcType(EdgeCurve(0), NW_TYPE_GENERAL));
        ASSERT_EQ(0, ac_SetNbcType(EdgeCurve(0), NW_TYPE_LINE));
        ASSERT_EQ(0, ac_SetNbcType(EdgeCurve(1), NW_TYPE_CIRCLE));
        ASSERT_EQ(0, ac_SetNbcType(EdgeCurve(2), NW_TYPE_GENERAL));
        ASSERT_EQ(0, ac_SetNbfType(Surface(0), NF_TYPE_GENERAL));
        ASSERT_EQ(0, ac_SetNbfType(Surface(0), NF_TYPE_PLANE));
        ASSERT_EQ(0, ac_SetNbfType(Surface(1), NF_TYPE_SPHERE));
        ASSERT_EQ(0, ac_SetNbfType(Surface(2), NF_TYPE_GENERAL));
        // Taken after the types are set and before the step runs, so any difference found below
        // comes from the step alone.
        const GeometrySnapshot zGeneralCurve = SnapCurve(EdgeCurve(2));
        const GeometrySnapshot zGeneralSurface = SnapSurface(Surface(2));
        EXPECT_EQ(0, ax_PrepareAnalyticDataInBody(Body(), c.iMode));
        // Starting at -1 keeps a getter that writes nothing from passing as a valid type.
        int iType = -1, bHas = 0;
        EXPECT_EQ(0, ac_GetNbcType(EdgeCurve(0), &iType));
        EXPECT_EQ(NW_TYPE_LINE, iType);
        EXPECT_EQ(0, ac_CheckNbcAnalytic(EdgeCurve(0), &bHas));
        EXPECT_EQ(1, bHas);
        EXPECT_EQ(0, ac_GetNbcType(EdgeCurve(1), &iType));
        EXPECT_EQ(c.iCircleAfter, iType);
        EXPECT_EQ(0, ac_GetNbfType(Surface(0), &iType));
        EXPECT_EQ(NF_TYPE_PLANE, iType);
        EXPECT_EQ(0, ac_CheckNbfAnalytic(Surface(0), &bHas));
        EXPECT_EQ(1, bHas);
        EXPECT_EQ(0, ac_GetNbfType(Surface(1), &iType));
        EXPECT_EQ(c.iSphereAfter, iType);
        EXPECT_EQ(0, ac_CheckNbfAnalytic(Surface(1), &bHas));
        EXPECT_EQ(0, bHas);
        EXPECT_EQ(zGeneralCurve, SnapCurve(EdgeCurve(2)));
        EXPECT_EQ(zGeneralSurface, SnapSurface(Surface(2)));
    }
}

TEST_F(PrepareAnalyticDataTest, ModeZeroAndAGeneralBodyLeaveEverythingAsItWas)
{
    for (int i = 0; i < static_cast<int>(m_zCube.vTSur.size()); ++i)
        ASSERT_EQ(0, ac_SetNbfType(Surface(i), NF_TYPE_GENERAL));
    for (int i = 0; i < static_cast<int>(m_zCube.vEdge.size()); ++i)
        ASSERT_EQ(0, ac_SetNbcType(EdgeCurve(i), NW_TYPE_GENERAL));
    // One snapshot serves all three modes, so a change made in one pass would also show up in the
    // passes after it.
    const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
    for (int iMode : {0, 1, 2}) {
        SCOPED_TRACE(iMode);
        EXPECT_EQ(0, ax_PrepareAnalyticDataInBody(Body(), iMode));
        EXPECT_EQ(vBefore, SnapAll(m_zCube));
    }
    // A flat surface typed as a sphere is what mode 2 would turn general, so a type that is still
    // sphere shows that mode 0 did not reach it.
    ASSERT_EQ(0, ac_SetNbfType(Surface(0), NF_TYPE_SPHERE));
    EXPECT_EQ(0, ax_PrepareAnalyticDataInBody(Body(), 0));
    int iType = -1;
    EXPECT_EQ(0, ac_GetNbfType(Surface(0), &iType));
    EXPECT_EQ(NF_TYPE_SPHERE, iType);
}

// The original coincidence tolerance, when above tol2, tightens tol1 and
// tol3: a plane net with one corner lifted by 0.0008 is flat within the
// fit tolerance 0.001 but not within an original tolerance of 1e-4.
TEST_F(PrepareAnalyticDataTest, TheOriginalCoincidenceToleranceTightensTheSurfaceAttach)
{
    struct Case {
        double dOrg;
        int iAfter;
    } aCase[] = {{0.0, NF_TYPE_PLANE}, {1e-4, NF_TYPE_GENERAL}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dOrg);
        ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, c.dOrg));
        NF_SURFACE* pz = Surface(0);
        // The type goes to general before the corner is moved and back to plane afterwards, so the
        // step meets a surface typed as a plane with the altered net.
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_GENERAL));
        double adCpnt[4];
        ASSERT_EQ(0, ac_GetNbfCntrolPoint(pz, 1, 1, adCpnt));
        const double adSaved[4] = {adCpnt[0], adCpnt[1], adCpnt[2], adCpnt[3]};
        double adN[3];
        double adA[4], adB[4];
        ASSERT_EQ(0, ac_GetNbfCntrolPoint(pz, 1, 0, adA));
        ASSERT_EQ(0, ac_GetNbfCntrolPoint(pz, 0, 1, adB));
        // Off the plane through the other three corners.
        double adC[4];
        ASSERT_EQ(0, ac_GetNbfCntrolPoint(pz, 0, 0, adC));
        // u and v run from corner (0,0) to its two neighbours, and their cross product is normal
        // to the plane through those three corners.
        const double u[3] = {adA[0] - adC[0], adA[1] - adC[1], adA[2] - adC[2]};
        const double v[3] = {adB[0] - adC[0], adB[1] - adC[1], adB[2] - adC[2]};
        adN[0] = u[1] * v[2] - u[2] * v[1], adN[1] = u[2] * v[0] - u[0] * v[2], adN[2] = u[0] * v[1] - u[1] * v[0];
        const double dLen = std::sqrt(adN[0] * adN[0] + adN[1] * adN[1] + adN[2] * adN[2]);
        // Dividing by the length makes the shift 0.0008 whatever the size of the cube: sides of 2
        // give a normal of length 4, which cancels out. The fourth component of the control point
        // stays as read.
        for (int k = 0; k < 3; ++k)
            adCpnt[k] += 0.0008 * adN[k] / dLen;
        ASSERT_EQ(0, ac_SetNbfCntrolPoint(pz, 1, 1, adCpnt));
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_PLANE));
        // Mode 2 is needed to see the outcome: in mode 1 a surface without a form would get its
        // plane type back and look the same as a successful one.
        EXPECT_EQ(0, ax_PrepareAnalyticDataInBody(Body(), 2));
        int iType = -1;
        EXPECT_EQ(0, ac_GetNbfType(Surface(0), &iType));
        EXPECT_EQ(c.iAfter, iType);
        // Puts the corner back so that the second case starts from the flat net again and not from
        // one lifted twice.
        ASSERT_EQ(0, ac_SetNbfCntrolPoint(Surface(0), 1, 1, adSaved));
    }
    ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, 0.0));
}

TEST_F(PrepareAnalyticDataTest, OriginalSurfaceTypesAreStoredForTypedFacesOnly)
{
    ASSERT_EQ(0, ac_SetNbfType(Surface(0), NF_TYPE_PLANE));
    for (int i = 1; i < static_cast<int>(m_zCube.vTSur.size()); ++i)
        ASSERT_EQ(0, ac_SetNbfType(Surface(i), NF_TYPE_GENERAL));
    EXPECT_EQ(0, ax_StoreOriginalSurfaceTypeInBody(Body()));
    // The expected result comes from the type of each face's own surface, so the test does not
    // assume that faces and trimmed surfaces share the same order.
    for (int i = 0; i < static_cast<int>(m_zCube.vFace.size()); ++i) {
        int bExist = 0;
        int32_t iType = -1;
        EXPECT_EQ(0, ax_GetFaceOriginalSurfaceType(m_zCube.vFace[i], &bExist, &iType));
        NF_SURFACE* pz = nullptr;
        int iNow = -1;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_zCube.vFace[i], &pz));
        ASSERT_EQ(0, ac_GetNbfType(pz, &iNow));
        // Compares both directions at once: it fails if the plane face has no stored type and also
        // if a general face has one.
        EXPECT_EQ(iNow == NF_TYPE_PLANE, bExist == 1) << "face " << i;
        if (bExist) {
            EXPECT_EQ(NF_TYPE_PLANE, iType);
        }
    }
}

}  // namespace
