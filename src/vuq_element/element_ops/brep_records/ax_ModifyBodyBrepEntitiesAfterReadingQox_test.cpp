/*
 * Tests the repairs on two kinds of input. The whole-body repair runs on a cube whose surfaces,
 * names and model flag are spoiled or set beforehand, and the results are read back from the same
 * elements. The two surface helpers run on small nets built in the test, without a body. Many
 * start values such as -1 or -2 are ones the expected results never take, so an output that was
 * not written shows up.
 */
#include "vuq_element/element_ops/brep_records/ax_ModifyBodyBrepEntitiesAfterReadingQox.h"

#include "vuq_element/conversion/SurfaceGeometryTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using axtest::SurfacePtr;

std::string EdgeName(AX_ELEMENT* pEdge)
{
    char ac[64] = {};
    int iLength = 0, bOk = 0;
    EXPECT_EQ(0, ax_GetEdgeNameProperty(pEdge, sizeof(ac), &iLength, ac, &bOk));
    return bOk != 0 ? std::string(ac) : std::string("<none>");
}

// Names the curve object directly and leaves the edge unnamed, which is the state the repair looks
// for. Returns void because it uses ASSERT; a failure ends this helper but not the test that
// called it.
void NameCurveOf(AX_ELEMENT* pEdge, const char* acName)
{
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    st_brep::SetName(st_brep::ObjectOf<mox::KxmBrepCurve>(pCurve), acName);
}

NF_SURFACE* SurfaceOf(AX_ELEMENT* pTSur)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    return pz;
}

// Sets the type and the form before the two direction values, so that the values under test are
// the last thing written to the surface.
void GiveCylinderForm(NF_SURFACE* pz, int iRotation, int iNormal)
{
    ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_CYLINDER));
    ASSERT_EQ(0, ac_SetNbfCylinder(pz, static_cast<NF_CYLINDER*>(nfNewGeo(NF_TYPE_CYLINDER))));
    ASSERT_EQ(0, ac_SetNbfRotationParam(pz, iRotation));
    ASSERT_EQ(0, ac_SetNbfNormalDirection(pz, iNormal));
}

int HasForm(const NF_SURFACE* pz)
{
    int b = -1;
    EXPECT_EQ(0, ac_CheckNbfAnalytic(pz, &b));
    return b;
}

class ModifyAfterReadingTest : public axtest::BrepCubeFixture {
protected:
    // The repair reads the flag from ax_GetModel(), so this has an effect only while the fixture's
    // model is the current one.
    void SetFlag(int32_t iFlag) { ax_SetFlagToApproximateAnalyticInReadQox(m_pzModel, iFlag); }
};

TEST_F(ModifyAfterReadingTest, WithoutApproximationDropsBadFormsAndNamesEdges)
{
    SetFlag(0);
    // Covers three naming states: edge 0 has a name only on its curve and takes it over, edge 1
    // has both and keeps its own, edge 2 has neither and stays unnamed.
    NameCurveOf(m_zCube.vEdge[0], "curve-a");
    ASSERT_EQ(0, ax_SetEdgeNameProperty(m_zCube.vEdge[1], "edge-b"));
    NameCurveOf(m_zCube.vEdge[1], "curve-b");
    NF_SURFACE* pzUnsetNormal = SurfaceOf(m_zCube.vTSur[0]);
    NF_SURFACE* pzUnsetRotation = SurfaceOf(m_zCube.vTSur[1]);
    NF_SURFACE* pzComplete = SurfaceOf(m_zCube.vTSur[2]);
    // Either value being -1 is enough to lose the form. The third surface has 1 and 0 and must
    // keep it, which shows that 0 counts as set.
    GiveCylinderForm(pzUnsetNormal, 0, -1);
    GiveCylinderForm(pzUnsetRotation, -1, 1);
    GiveCylinderForm(pzComplete, 1, 0);
    int iEdgeType = -2;
    NW_CURVE* pzEdgeCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[2], &pzEdgeCurve));
    ASSERT_EQ(0, ac_GetNbcType(pzEdgeCurve, &iEdgeType));

    ASSERT_EQ(0, ax_ModifyBodyBrepEntitiesAfterReadingQox3_3(m_pzBody));

    EXPECT_EQ("curve-a", EdgeName(m_zCube.vEdge[0]));
    EXPECT_EQ("edge-b", EdgeName(m_zCube.vEdge[1]));
    EXPECT_EQ("<none>", EdgeName(m_zCube.vEdge[2]));
    EXPECT_EQ(0, HasForm(pzUnsetNormal));
    EXPECT_EQ(0, HasForm(pzUnsetRotation));
    EXPECT_EQ(1, HasForm(pzComplete));
    // The type code must survive on the two surfaces that lost their data as well as on the
    // complete one.
    for (NF_SURFACE* pz : {pzUnsetNormal, pzUnsetRotation, pzComplete}) {
        int iType = -2;
        ASSERT_EQ(0, ac_GetNbfType(pz, &iType));
        EXPECT_EQ(NF_TYPE_CYLINDER, iType);
    }
    // No new analytic forms without the flag.
    EXPECT_EQ(0, HasForm(SurfaceOf(m_zCube.vTSur[3])));
    int iAfter = -2;
    ASSERT_EQ(0, ac_GetNbcType(pzEdgeCurve, &iAfter));
    EXPECT_EQ(iEdgeType, iAfter);
}

TEST_F(ModifyAfterReadingTest, ApproximationFlagDecidesTheTypeOfAFailedForm)
{
    struct Case {
        const char* acName;
        int32_t iFlag;
        int iExpectedType;
    };
    const Case azCase[] = {{"keep stored type", 1, NF_TYPE_PLANE}, {"fall back to free form", 2, NF_TYPE_GENERAL}};
    // Both cases work on the same cube, so the second starts from what the first left. That is why
    // the type and the analytic data are set again in each round. The point is moved again too, by
    // (0.6, 0.8, 1.0) in total.
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        SetFlag(z.iFlag);
        // A "plane" that is not flat: its form cannot be attached.
        NF_SURFACE* pz = SurfaceOf(m_zCube.vTSur[0]);
        double adPoint[4];
        ASSERT_EQ(0, ac_GetNbfCntrolPoint(pz, 1, 1, adPoint));
        // The coordinates are stored times the weight, so the shift is scaled by it as well: the
        // point itself moves by (0.3, 0.4, 0.5).
        adPoint[0] += 0.3 * adPoint[3];
        adPoint[1] += 0.4 * adPoint[3];
        adPoint[2] += 0.5 * adPoint[3];
        ASSERT_EQ(0, ac_SetNbfCntrolPoint(pz, 1, 1, adPoint));
        // Drops any analytic data the surface already has, so the repair must try to build the
        // plane from the bent net.
        ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, nullptr));
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_PLANE));

        ASSERT_EQ(0, ax_ModifyBodyBrepEntitiesAfterReadingQox3_3(m_pzBody));

        int iType = -2;
        ASSERT_EQ(0, ac_GetNbfType(pz, &iType));
        EXPECT_EQ(z.iExpectedType, iType);
        // Straight edges get their line.
        NW_CURVE* pzEdgeCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pzEdgeCurve));
        int iCurveType = -2;
        ASSERT_EQ(0, ac_GetNbcType(pzEdgeCurve, &iCurveType));
        EXPECT_EQ(NW_TYPE_LINE, iCurveType);
    }
}

TEST(DeleteNbfAnalyticWithInvalidDirectionFlagTest, OnlyRotationFormsWithAnUnsetFlagLoseTheirData)
{
    struct Case {
        const char* acName;
        int iType;
        int iRotation, iNormal;
        int iDeleted;
    };
    // The tabulated cylinder has both values unset and still keeps its data, because its type lies
    // outside the range the function handles.
    const Case azCase[] = {
        {"cylinder, normal unset", NF_TYPE_CYLINDER, 0, -1, 1},
        {"cone, rotation unset", NF_TYPE_CONE, -1, 0, 1},
        {"revolution, both unset", NF_TYPE_REVOLUTION, -1, -1, 1},
        {"sphere, both set", NF_TYPE_SPHERE, 1, 0, 0},
        {"tabulated cylinder, unset", NF_TYPE_TABCYL, -1, -1, 0},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        // The net stays a flat plane in each case. Only the type code and the two direction values
        // steer the function, so the shape need not match the type.
        SurfacePtr pz = axtest::PlaneNet(2, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        ASSERT_EQ(0, ac_SetNbfType(pz.get(), z.iType));
        ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz.get(), nfNewGeo(z.iType)));
        ASSERT_EQ(0, ac_SetNbfRotationParam(pz.get(), z.iRotation));
        ASSERT_EQ(0, ac_SetNbfNormalDirection(pz.get(), z.iNormal));
        int bDeleted = -1;
        EXPECT_EQ(0, ax_DeleteNbfAnalyticWithInvalidDirectionFlag(pz.get(), &bDeleted));
        EXPECT_EQ(z.iDeleted, bDeleted);
        // The form must be gone exactly when the function reports a removal: 1 reported means 0
        // left, and the other way round.
        EXPECT_EQ(1 - z.iDeleted, HasForm(pz.get()));
        EXPECT_EQ(z.iType, pz->type);
    }
    // A surface without analytic data is a valid input that gives 0, and the output pointer may be
    // null.
    SurfacePtr pzPlain = axtest::PlaneNet(2, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(0, ax_DeleteNbfAnalyticWithInvalidDirectionFlag(pzPlain.get(), nullptr));
}

// A 3 x 3 bilinear net over the unit square with weight 2 on every point.
SurfacePtr Net3x3()
{
    // The u index runs fastest. Each coordinate is stored times the weight 2, so i = 1 is stored
    // as 1.0 and stands for 0.5. Three points of order 2 need the five knots below.
    std::vector<double> vCpnt;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            vCpnt.insert(vCpnt.end(), {2.0 * i / 2, 2.0 * j / 2, 0.0, 2.0});
    const double adKnot[5] = {0, 0, 0.5, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 3, 3, vCpnt.data(), adKnot, adKnot, &pz));
    return SurfacePtr(pz);
}

// Takes the point in plain coordinates and multiplies by the weight: (0, 2, 0) with weight 3 is
// stored as {0, 6, 0, 3}.
void PutPoint(NF_SURFACE* pz, int i, int j, const std::array<double, 3>& p, double w)
{
    const double ad[4] = {p[0] * w, p[1] * w, p[2] * w, w};
    ASSERT_EQ(0, ac_SetNbfCntrolPoint(pz, i, j, ad));
}

std::array<double, 4> PointAt(const NF_SURFACE* pz, int i, int j)
{
    std::array<double, 4> a{};
    EXPECT_EQ(0, ac_GetNbfCntrolPoint(pz, i, j, a.data()));
    return a;
}

TEST(VerifyAndDegenerateNurbsSurfacePreciselyTest, NamedBoundariesSnapOrTheFlagsAreDropped)
{
    const double adTol[2] = {0.01, 1e-12};
    // Moves the points of the v start row (j = 0) to within dStart of
    // (0, 0, 0) and those of the v end row (j = 2) to within dEnd of
    // (0, 2, 0); 0 leaves a row as it is. Weights 1, 2, 3 along a row.
    auto collapse = [](NF_SURFACE* pz, double dStart, double dEnd) {
        // With 0.008 the points lie 0, 0.004 and 0.008 from the first, all within the tolerance of
        // 0.01. With 0.03 the middle one is already 0.015 away, so the row is refused.
        for (int i = 0; i < 3; ++i) {
            if (dStart > 0)
                PutPoint(pz, i, 0, {i * dStart / 2, 0, 0}, 1.0 + i);
            if (dEnd > 0)
                PutPoint(pz, i, 2, {0, 2, i * dEnd / 2}, 1.0 + i);
        }
    };
    struct Case {
        const char* acName;
        int iPoleU, iPoleV;
        double dStart, dEnd;
        int iExpected;
        bool bStartSnapped, bEndSnapped;
    };
    // The third case pins down that a row snapped before the failure is not restored. The last one
    // has a row that could be snapped but no flag naming it, so it must stay as it is.
    const Case azCase[] = {
        {"v start within", 0, 1, 0.008, 0, 0, true, false},
        {"both v rows within", 0, 3, 0.008, 0.008, 0, true, true},
        {"v end too far, start stays snapped", 0, 3, 0.008, 0.03, -1, true, false},
        {"no flags", 0, 0, 0.008, 0, 0, false, false},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        SurfacePtr pz = Net3x3();
        collapse(pz.get(), z.dStart, z.dEnd);
        ASSERT_EQ(0, ac_SetNbfPoleFlag(pz.get(), 0, z.iPoleU));
        ASSERT_EQ(0, ac_SetNbfPoleFlag(pz.get(), 1, z.iPoleV));
        // The point at i = 2 is the one farthest from the first in a moved row, and it has weight
        // 3 there, so it shows both the snap and the kept weight.
        const std::array<double, 4> aStartBefore = PointAt(pz.get(), 2, 0);
        const std::array<double, 4> aEndBefore = PointAt(pz.get(), 2, 2);

        EXPECT_EQ(z.iExpected, ax_VerifyAndDegenerateNurbsSurfacePrecisely(adTol, pz.get()));

        // A snapped point is exactly its weight times the row's first point.
        const std::array<double, 4> aStart = PointAt(pz.get(), 2, 0);
        const std::array<double, 4> aEnd = PointAt(pz.get(), 2, 2);
        if (z.bStartSnapped)
            EXPECT_EQ((std::array<double, 4>{0.0, 0.0, 0.0, 3.0}), aStart);
        else
            EXPECT_EQ(aStartBefore, aStart);
        if (z.bEndSnapped)
            EXPECT_EQ((std::array<double, 4>{0.0, 6.0, 0.0, 3.0}), aEnd);
        else
            EXPECT_EQ(aEndBefore, aEnd);
        int iU = 0, iV = 0;
        ASSERT_EQ(0, ac_GetNbfPoleFlags(pz.get(), &iU, &iV));
        // After -1 both flags are dropped, including the u flag, which was 0 and named nothing.
        EXPECT_EQ(z.iExpected == -1 ? -1 : z.iPoleU, iU);
        EXPECT_EQ(z.iExpected == -1 ? -1 : z.iPoleV, iV);
    }
}

TEST(VerifyAndDegenerateNurbsSurfacePreciselyTest, ANonPositiveFirstWeightReportsTheBoundary)
{
    const double adTol[2] = {0.01, 1e-12};
    struct Case {
        const char* acName;
        int iPoleU, iPoleV;
        int i, j;
        int iExpected;
    };
    // The indices pick the first point of the named boundary, the one whose weight must be
    // positive: (0, 2) begins the v end row and (2, 0) the u end column.
    const Case azCase[] = {
        {"v start", 0, 1, 0, 0, 10},
        {"v end", 0, 2, 0, 2, 11},
        {"u start", 1, 0, 0, 0, 12},
        {"u end", 2, 0, 2, 0, 13},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        SurfacePtr pz = Net3x3();
        // A weight of 0 is not above 1e-12, so the check throws and the guard gives a positive
        // code, which is then replaced by 10 to 13 for the boundary.
        const double adZero[4] = {0, 0, 0, 0};
        ASSERT_EQ(0, ac_SetNbfCntrolPoint(pz.get(), z.i, z.j, adZero));
        ASSERT_EQ(0, ac_SetNbfPoleFlag(pz.get(), 0, z.iPoleU));
        ASSERT_EQ(0, ac_SetNbfPoleFlag(pz.get(), 1, z.iPoleV));
        EXPECT_EQ(z.iExpected, ax_VerifyAndDegenerateNurbsSurfacePrecisely(adTol, pz.get()));
        // The flags must be unchanged here: an unreadable boundary is a failure, not proof that
        // the pole is missing.
        int iU = 0, iV = 0;
        ASSERT_EQ(0, ac_GetNbfPoleFlags(pz.get(), &iU, &iV));
        EXPECT_EQ(z.iPoleU, iU);
        EXPECT_EQ(z.iPoleV, iV);
    }
}

} // namespace
