// The uv-geometry accessors on a fresh holder and on the holders of the
// cube's uv-curves: defaults, refusals, and the curve updates that copy what
// they are given and free what they replace.
#include "vuq_access/element_access/geometry_topology/ax_FreeUVGeomGeometry.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"

#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepHandleOf;
using axtest::BrepObjectOf;

// A record owned by the test.
struct Curve {
    NW_CURVE* p = nullptr;
    // Frees the record at the end of the scope. So p may take only records the test owns, never a
    // pointer that still belongs to a holder, and a Curve must not be copied, or two destructors
    // would free the same record.
    ~Curve() { nwFreNbs(&p); }
};

// A straight 3D curve of order 2 from (0,0,0) to (x,1,2).
void MakeLine(double x, Curve* pzOut)
{
    // Each point has four values, x, y, z and the weight 1. Two points of order 2 need 2 + 2 = 4
    // knots, and the doubled end knots make the line start and end in its points.
    const double adPoint[] = {0.0, 0.0, 0.0, 1.0, x, 1.0, 2.0, 1.0};
    const double adKnot[] = {0.0, 0.0, 1.0, 1.0};
    // The ASSERT returns from this helper only. After a failure the calling test goes on, with a
    // record that may not have been built.
    ASSERT_EQ(0, nwStNURB(2, 2, adPoint, adKnot, &pzOut->p));
}

// Flattens the control points into plain values without the weights, so that two records can be
// compared by content. A curve of two points gives 4 values when it is two-dimensional and 6
// otherwise, so curves of different dimension never compare equal here unless both are empty.
std::vector<double> PointsOf(const NW_CURVE* pzCurve)
{
    std::vector<double> v;
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        // Room for x, y, z and weight whatever the dimension; how many of them are kept is decided
        // afterwards.
        double ad[4] = {};
        nwGetXYZW(pzCurve, i, ad);
        v.insert(v.end(), ad, ad + (pzCurve->dim == 2 ? 2 : 3));
    }
    return v;
}

class UVGeomDataTest : public axtest::BrepAccessFixture {
protected:
    AX_ELEMENT* LooseHolder()
    {
        mox::KxmSmartPtr<mox::KxmBrepUVGeom> pz;
        EXPECT_EQ(0, ax_AllocateUVGeom(&pz));
        m_vpzKeep.push_back(pz);
        return BrepHandleOf(pz);
    }
    // This holder hangs at the first uv-curve of the cube and lives with it, so it needs no
    // reference in m_vpzKeep. Unlike the loose one it has a uv curve and an owner.
    AX_ELEMENT* CubeHolder() const
    {
        return BrepHandleOf(BrepObjectOf<mox::KxmBrepTEdge>(m_zCube.vUvc[0])->GetUVGeom());
    }
};

TEST_F(UVGeomDataTest, ANewHolderReadsTheInitialValues)
{
    AX_ELEMENT* pHolder = LooseHolder();
    int iValue = 7;
    double dValue = 0.0;
    EXPECT_EQ(0, ax_GetUvg3DLengthType(pHolder, &iValue));
    EXPECT_EQ(0, iValue);
    EXPECT_EQ(0, ax_GetUvg3DLength(pHolder, &dValue));
    // -1.0 is the length of a fresh holder, and the curve updates tested further down bring it
    // back to this value.
    EXPECT_EQ(-1.0, dValue);
    for (int i = 0; i < 2; ++i) {
        iValue = 7;
        EXPECT_EQ(0, ax_GetUvgDummy(pHolder, i, &iValue));
        EXPECT_EQ(0, iValue);
    }
    // A non-null start value that is only compared, never followed, so the null below must come
    // from the call.
    NW_CURVE* pzCurve = reinterpret_cast<NW_CURVE*>(pHolder);
    // A missing 3D curve is an ordinary state: pointer and copy both return 0 with null. A missing
    // uv curve is an error, as the end of this test shows.
    EXPECT_EQ(0, ax_GetUvg3DGeometryPtr(pHolder, &pzCurve));
    EXPECT_EQ(nullptr, pzCurve);
    EXPECT_EQ(0, ax_CopyUvg3DGeometry(pHolder, &pzCurve));
    EXPECT_EQ(nullptr, pzCurve);
    AX_ELEMENT* pUvc = pHolder;
    EXPECT_EQ(0, ax_GetUvgUVCrv(pHolder, &pUvc));
    EXPECT_EQ(nullptr, pUvc);
    // Without uv curve the pointer is null and the layout query fails.
    EXPECT_NE(0, ax_GetUvgGeometryPtr(pHolder, &pzCurve));
    EXPECT_EQ(nullptr, pzCurve);
    EXPECT_TRUE(m_zLog.Has("ax_GetUvgGeometryPtr", "ac_GetNbcDimension"));

    // The cube's holder belongs to its uv-curve.
    EXPECT_EQ(0, ax_GetUvgUVCrv(CubeHolder(), &pUvc));
    EXPECT_EQ(m_zCube.vUvc[0], pUvc);
}

TEST_F(UVGeomDataTest, RefusalsGiveTheirCodes)
{
    AX_ELEMENT* pHolder = LooseHolder();
    int iValue = 5;
    double dValue = 0.0;
    NW_CURVE* pzCurve = nullptr;
    // The lambdas capture nothing and so convert to plain function pointers of one signature; each
    // picks the arguments it needs. The calls run in the loop below, one at a time, so the log can
    // be checked for each case.
    const struct {
        const char* acCase;
        int iRc;
        int (*pfCall)(AX_ELEMENT*, int*, double*, NW_CURVE**);
    } aCase[] = {
        {"length of no holder", 1, [](AX_ELEMENT*, int*, double* pd, NW_CURVE**) { return ax_GetUvg3DLength(nullptr, pd); }},
        {"length into nothing", 2, [](AX_ELEMENT* p, int*, double*, NW_CURVE**) { return ax_GetUvg3DLength(p, nullptr); }},
        {"type into nothing", 2, [](AX_ELEMENT* p, int*, double*, NW_CURVE**) { return ax_GetUvg3DLengthType(p, nullptr); }},
        {"dummy 2", 3, [](AX_ELEMENT* p, int* pi, double*, NW_CURVE**) { return ax_GetUvgDummy(p, 2, pi); }},
        {"dummy -1", 3, [](AX_ELEMENT* p, int* pi, double*, NW_CURVE**) { return ax_GetUvgDummy(p, -1, pi); }},
        {"dummy into nothing", 2, [](AX_ELEMENT* p, int*, double*, NW_CURVE**) { return ax_GetUvgDummy(p, 0, nullptr); }},
        {"pointer of no holder", 1, [](AX_ELEMENT*, int*, double*, NW_CURVE** pp) { return ax_GetUvgGeometryPtr(nullptr, pp); }},
        {"copy into nothing", 2, [](AX_ELEMENT* p, int*, double*, NW_CURVE**) { return ax_CopyUvgGeometry(p, nullptr); }},
        {"3D copy of no holder", 99, [](AX_ELEMENT*, int*, double*, NW_CURVE** pp) { return ax_CopyUvg3DGeometry(nullptr, pp); }},
        {"set dummy 2", 99, [](AX_ELEMENT* p, int*, double*, NW_CURVE**) { return ax_SetUvgDummy(p, 2, 1); }},
        {"length type 1", 99, [](AX_ELEMENT* p, int*, double*, NW_CURVE**) { return ax_SetUvg3DLengthType(p, AX_LEN_PASS_PT); }},
        {"new uv curve of nothing", 2, [](AX_ELEMENT* p, int*, double*, NW_CURVE**) { return ax_UpdateUvg2DGeometryInKeeping3D(p, nullptr); }},
        {"new 3D curve of no holder", 1, [](AX_ELEMENT*, int*, double*, NW_CURVE**) { return ax_UpdateUvg3DGeometry(nullptr, nullptr); }},
        {"free of no holder", 99, [](AX_ELEMENT*, int*, double*, NW_CURVE**) { return ax_FreeUVGeomGeometry(nullptr); }},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        // Cleared before each call, so the count below belongs to this case alone and every
        // refusal has to leave at least one record.
        m_zLog.Clear();
        EXPECT_EQ(c.iRc, c.pfCall(pHolder, &iValue, &dValue, &pzCurve));
        EXPECT_LE(1, m_zLog.Count());
    }
    // The refused reads with dummy index 2 and -1 were given this variable and must not have
    // written to it.
    EXPECT_EQ(5, iValue);
    // A handle of another kind is never taken for a holder.
    m_zLog.Clear();
    // A volume handle is not null, so it is the check of the element kind that has to stop it
    // before it is read as a holder.
    EXPECT_EQ(99, ax_GetUvg3DLength(m_zCube.vVolume[0], &dValue));
    EXPECT_TRUE(m_zLog.Has("ax_GetUvg3DLength", "Invalid Type"));
}

TEST_F(UVGeomDataTest, LengthTypeOneIsNeverStored)
{
    AX_ELEMENT* pHolder = LooseHolder();
    // The rows build on each other and must stay in order: 2 is stored, the refused type leaves
    // that 2 in place, and 0 then replaces it.
    const struct {
        int iType;
        int iRc;
        int iStored;
    } aCase[] = {{2, 0, 2}, {AX_LEN_PASS_PT, 99, 2}, {0, 0, 0}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.iType);
        m_zLog.Clear();
        EXPECT_EQ(c.iRc, ax_SetUvg3DLengthType(pHolder, c.iType));
        int iType = -5;
        ASSERT_EQ(0, ax_GetUvg3DLengthType(pHolder, &iType));
        EXPECT_EQ(c.iStored, iType);
        if (c.iRc != 0) {
            // The refusal is recorded with the text of the failed condition, so rewording that
            // condition in the setter means changing this line too.
            EXPECT_TRUE(m_zLog.Raised("eLenType != AX_LEN_PASS_PT"));
        }
    }
    ASSERT_EQ(0, ax_SetUvg3DLength(pHolder, 12.5));
    ASSERT_EQ(0, ax_SetUvgDummy(pHolder, 1, 9));
    double d = 0.0;
    int i = 0;
    ASSERT_EQ(0, ax_GetUvg3DLength(pHolder, &d));
    EXPECT_EQ(12.5, d);
    ASSERT_EQ(0, ax_GetUvgDummy(pHolder, 1, &i));
    EXPECT_EQ(9, i);
}

// The holder keeps copies: the caller's record stays the caller's, and a
// replaced record is freed (the sanitised build sees a leak otherwise).
TEST_F(UVGeomDataTest, NewCurvesAreCopiedAndResetTheLength)
{
    AX_ELEMENT* pHolder = CubeHolder();
    NW_CURVE* pzUV = nullptr;
    ASSERT_EQ(0, ax_GetUvgGeometryPtr(pHolder, &pzUV));
    ASSERT_NE(nullptr, pzUV);
    // Keeps the values and not the pointer, because the updates below replace the record that pzUV
    // points to.
    const std::vector<double> vUV = PointsOf(pzUV);
    // The second round replaces the 3D curve stored by the first, so a held record has to be freed
    // there. The different end points, x = 3 and x = 4, show that the new curve is really the one
    // held.
    for (const double x : {3.0, 4.0}) {
        SCOPED_TRACE(x);
        Curve z3D;
        MakeLine(x, &z3D);
        // Type 2 and length 7.0 are set first so that the reset to 0 and -1.0 by the curve update
        // can be seen.
        ASSERT_EQ(0, ax_SetUvg3DLengthType(pHolder, 2));
        ASSERT_EQ(0, ax_SetUvg3DLength(pHolder, 7.0));
        ASSERT_EQ(0, ax_UpdateUvg3DGeometry(pHolder, z3D.p));
        NW_CURVE* pzHeld = nullptr;
        ASSERT_EQ(0, ax_GetUvg3DGeometryPtr(pHolder, &pzHeld));
        ASSERT_NE(nullptr, pzHeld);
        EXPECT_NE(z3D.p, pzHeld);
        EXPECT_EQ(PointsOf(z3D.p), PointsOf(pzHeld));
        int iType = -1;
        double dLength = 0.0;
        ax_GetUvg3DLengthType(pHolder, &iType);
        ax_GetUvg3DLength(pHolder, &dLength);
        EXPECT_EQ(0, iType);
        EXPECT_EQ(-1.0, dLength);
        // This copy belongs to the test and is freed by Curve, while pzHeld stays with the holder
        // and must not be freed.
        Curve zCopy;
        ASSERT_EQ(0, ax_CopyUvg3DGeometry(pHolder, &zCopy.p));
        EXPECT_EQ(PointsOf(z3D.p), PointsOf(zCopy.p));
    }
    // A 3D record as new uv curve: the caller's record becomes
    // two-dimensional, the holder keeps a copy, the 3D data stay.
    NW_CURVE* pzHeld3D = nullptr;
    ASSERT_EQ(0, ax_GetUvg3DGeometryPtr(pHolder, &pzHeld3D));
    const std::vector<double> v3D = PointsOf(pzHeld3D);
    // A length other than -1.0, which has to survive the next update, since that one leaves the 3D
    // curve as it is.
    ASSERT_EQ(0, ax_SetUvg3DLength(pHolder, 5.0));
    Curve zNewUV;
    MakeLine(0.5, &zNewUV);
    ASSERT_EQ(0, ax_UpdateUvg2DGeometryInKeeping3D(pHolder, zNewUV.p));
    // The argument is changed in place, so a caller that still needs the z values has to copy the
    // record before the call.
    EXPECT_EQ(2, zNewUV.p->dim);
    Curve zCopy;
    ASSERT_EQ(0, ax_CopyUvgGeometry(pHolder, &zCopy.p));
    EXPECT_EQ(2, zCopy.p->dim);
    // The line runs from (0,0,0) to (0.5,1,2). Without z the points are (0,0) and (0.5,1), which
    // gives these four values.
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 0.5, 1.0}), PointsOf(zCopy.p));
    NW_CURVE* pzNow3D = nullptr;
    ASSERT_EQ(0, ax_GetUvg3DGeometryPtr(pHolder, &pzNow3D));
    ASSERT_NE(nullptr, pzNow3D);
    EXPECT_EQ(v3D, PointsOf(pzNow3D));
    double dLength = 0.0;
    ax_GetUvg3DLength(pHolder, &dLength);
    EXPECT_EQ(5.0, dLength);

    // Both at once: the 3D curve goes and the length is reset.
    ASSERT_EQ(0, ax_UpdateUvgGeometry(pHolder, zNewUV.p));
    ASSERT_EQ(0, ax_GetUvg3DGeometryPtr(pHolder, &pzNow3D));
    EXPECT_EQ(nullptr, pzNow3D);
    ax_GetUvg3DLength(pHolder, &dLength);
    EXPECT_EQ(-1.0, dLength);
    EXPECT_NE(vUV, PointsOf(zNewUV.p));

    ASSERT_EQ(0, ax_FreeUVGeomGeometry(pHolder));
    ASSERT_EQ(0, ax_GetUvg3DGeometryPtr(pHolder, &pzNow3D));
    EXPECT_EQ(nullptr, pzNow3D);
    // Looked up on the object itself, because ax_GetUvgGeometryPtr returns an error for a holder
    // without uv curve.
    EXPECT_EQ(nullptr, BrepObjectOf<mox::KxmBrepUVGeom>(pHolder)->GetUVCurveForVuqInternalUse());
}

} // namespace
