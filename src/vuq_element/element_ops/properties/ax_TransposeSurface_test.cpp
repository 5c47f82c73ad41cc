/*
 * Turns surfaces through ax_RotateUVSys and ax_TransposeSurface, copies UV curves with ax_CopyUvc,
 * and checks the outcome by evaluating points and reading the stored data back. The first test
 * works on a bare surface and needs no body. The others use a fixture that puts a full-boundary
 * face on a quarter cylinder inside a fresh body, then compare the stored surface and the UV
 * curves of the face's first loop with values worked out by hand. Stored hands out the surface
 * held by the model, so a test that needs the old geometry copies it before transposing and
 * fetches the pointer again afterwards.
 */
#include "vuq_element/element_ops/properties/ax_TransposeSurface.h"

#include "vuq_element/element_ops/properties/ax_CopyUvc.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/KelBrepFactory.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using axtest::BrepListOf;
using P3 = std::array<double, 3>;

// Handed to each surface evaluation in these tests, so points on the old and the new surface are
// computed under equal settings.
const ZB_TOL kEval = {1e-9, 1e-15, 1e-6};

// The point alone: the 0 goes with null derivative pointers, while the normal checks further down
// call nfGtPtVc with 3 and room for both. EXPECT is used because a gtest ASSERT cannot stand in a
// function that returns a value; after a failed call the test goes on with whatever p holds.
P3 Eval(const NF_SURFACE* pz, double u, double v)
{
    P3 p = {0, 0, 0};
    EXPECT_EQ(0, nfGtPtVc(&kEval, 0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

// Compares coordinate by coordinate with an absolute distance, so a failure names the axis that is
// off.
void ExpectNear(const P3& a, const P3& b, double d = 1e-9)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], d) << "coordinate " << i;
}

// The quarter cylinder of radius 2 about z, angle 0 -> 90 degrees in u over
// [0, 1], height 0 -> 1 in v over [0, 2] (so that the two ranges differ):
// S(u, v) = (2 cos a(u), 2 sin a(u), v / 2). Curved, so that no plane is
// recognised in it.
geotest::SurfacePtr TallCylinder()
{
    // The patch comes with v over [0, 1]. Doubling all vcpnt + vord knots stretches that to [0, 2]
    // and leaves the poles alone, so the shape is the same and v = 1 now lies at height 0.5. With
    // equal ranges a mix-up of the u and v ends would go unnoticed.
    geotest::SurfacePtr p = geotest::CylinderPatch({0, 0, 0}, 2, 0, M_PI / 2, 0, 1);
    for (int i = 0; i < p->vcpnt + p->vord; ++i)
        p->vknot[i] *= 2;
    // u runs along the circular arc, which a NURBS can hold exactly only with weights.
    p->uratflg = 1;
    return p;
}

// Checks the formula at sample points, then uses the fact that quarter turns add up: two give a
// half turn, four the identity.
TEST(RotateUVSys, QuarterTurnOfTheParameterPlane)
{
    // Angle 0.2 to 1.3 and height -1 to 3 give a patch without symmetry about the axes, so a wrong
    // direction moves the sampled points.
    geotest::SurfacePtr s = geotest::CylinderPatch({0, 0, 0}, 2, 0.2, 1.3, -1, 3);
    NF_SURFACE* p1 = nullptr;
    ASSERT_EQ(0, ax_RotateUVSys(s.get(), &p1));
    geotest::SurfacePtr s1(p1);
    // The sizes cross over: the new u takes the order of the old v, and the new v the
    // control-point count of the old u.
    EXPECT_EQ(s->vord, s1->uord);
    EXPECT_EQ(s->ucpnt, s1->vcpnt);
    // S'(u', v') = S(v', vFirst + vLast - u'); here v runs over [0, 1].
    for (double a : {0.0, 0.3, 1.0})
        for (double b : {0.0, 0.6, 1.0})
            ExpectNear(Eval(s.get(), b, 1.0 - a), Eval(s1.get(), a, b));

    // Twice reverses both directions; four times gives the surface back.
    geotest::SurfacePtr sN[4];
    // s1 is empty from here on. sN[k] holds the surface after k + 1 turns, so sN[1] is the half
    // turn and sN[3] the full one.
    sN[0] = std::move(s1);
    for (int k = 1; k < 4; ++k) {
        NF_SURFACE* p = nullptr;
        ASSERT_EQ(0, ax_RotateUVSys(sN[k - 1].get(), &p));
        sN[k].reset(p);
    }
    // Applying S'(a, b) = S(b, 1 - a) twice gives S'(b, 1 - a) = S(1 - a, 1 - b), and twice more
    // gives S(a, b).
    for (double a : {0.0, 0.25, 0.9})
        for (double b : {0.1, 0.5, 1.0}) {
            ExpectNear(Eval(s.get(), 1.0 - a, 1.0 - b), Eval(sN[1].get(), a, b));
            ExpectNear(Eval(s.get(), a, b), Eval(sN[3].get(), a, b));
        }

    // Starts as a non-null value that is never dereferenced, so finding null afterwards proves
    // that the refused call wrote its output.
    NF_SURFACE* pNull = reinterpret_cast<NF_SURFACE*>(1);
    EXPECT_NE(0, ax_RotateUVSys(nullptr, &pNull));
    EXPECT_EQ(nullptr, pNull);
}

// Gives each test a body to build in and the tolerances FaceOn needs. Tests that run several cases
// call NewBody again for each one, so damage done in one case does not reach the next.
class TransposeSurfaceTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before NewBody is asked for a body. The tolerances are read
        // once here and serve the bodies made later in a test as well.
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    // A full-boundary face on the surface; its trimmed surface.
    AX_ELEMENT* FaceOn(const geotest::SurfacePtr& s, AX_ELEMENT** ppFace)
    {
        // The trimmed surface is the return value because it is what ax_TransposeSurface takes;
        // the face comes back through ppFace and leads to the UV curves.
        AX_ELEMENT* pTSur = bftest::FactoryTSur(s);
        EXPECT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, pTSur, ppFace));
        return pTSur;
    }

    // The surface inside the model, not a copy: tests change its flags through this pointer, and
    // the caller must not free it. Fetch it again after a transposition, which puts new geometry
    // in its place.
    static NF_SURFACE* Stored(AX_ELEMENT* pTSur)
    {
        AX_ELEMENT* pSurf = nullptr;
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurSurface(pTSur, &pSurf));
        EXPECT_EQ(0, ax_GetSurfGeometryPtr(pSurf, &pz));
        return pz;
    }

    // The UV curves of the first loop, in loop order. On a full-boundary face of TallCylinder
    // these are the sides v = 0, u = 1, v = 2, u = 0, and the tests index them by that order.
    static std::vector<AX_ELEMENT*> Uvcs(AX_ELEMENT* pFace)
    {
        return BrepListOf(BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
    }

    // Everything a transposition would change, to compare before and after.
    struct Snapshot {
        // Poles take four doubles per control point. viBoundary and vEnds have one entry per UV
        // curve in loop order, the ends as start u, start v, end u, end v.
        std::vector<double> vPole, vU, vV;
        std::vector<int> viBoundary;
        std::vector<std::array<double, 4>> vEnds;
        bool operator==(const Snapshot& o) const
        {
            // Exact comparison on purpose: a refused transposition must not write at all, so even
            // a rounding difference counts as a change.
            return vPole == o.vPole && vU == o.vU && vV == o.vV && viBoundary == o.viBoundary && vEnds == o.vEnds;
        }
    };
    // Copies the values out, so the snapshot stays valid whatever happens to the model's geometry
    // afterwards.
    static Snapshot Take(AX_ELEMENT* pTSur, AX_ELEMENT* pFace)
    {
        Snapshot z;
        const NF_SURFACE* pz = Stored(pTSur);
        // nfGetDbl fills plain arrays, so they need their full size first: a knot vector has count
        // + order entries. A net of 3 by 2 points with orders 3 and 2 would need 24 pole values, 6
        // u knots and 4 v knots.
        z.vPole.resize(4 * static_cast<size_t>(pz->ucpnt) * pz->vcpnt);
        z.vU.resize(static_cast<size_t>(pz->ucpnt + pz->uord));
        z.vV.resize(static_cast<size_t>(pz->vcpnt + pz->vord));
        EXPECT_EQ(0, nfGetDbl(pz, z.vPole.data(), z.vU.data(), z.vV.data()));
        for (AX_ELEMENT* pUvc : Uvcs(pFace)) {
            const bftest::UvcLook look = bftest::LookAt(pUvc);
            z.viBoundary.push_back(look.iBoundary);
            z.vEnds.push_back(look.adEnds);
        }
        return z;
    }

    _AX_BODY* m_pzBody = nullptr;
    double m_adTol[3] = {0, 0, 0};
};

// After the quarter turn every UV line still lands on its edge's vertices
// and the normal keeps its side.
TEST_F(TransposeSurfaceTest, TrimmingStaysWhereItWas)
{
    AX_ELEMENT* pFace = nullptr;
    AX_ELEMENT* pTSur = FaceOn(TallCylinder(), &pFace);
    NF_SURFACE* pzCopy = nullptr;
    // The transposition replaces the stored surface, so the old one is copied now for the point
    // comparison at the end; zBefore owns the copy.
    ASSERT_EQ(0, nfCpyNbf(Stored(pTSur), &pzCopy));
    const geotest::SurfacePtr zBefore(pzCopy);
    // The normal du x dv at the middle of the old parameter range, taken before the turn.
    const P3 nBefore = [&] {
        P3 p, du, dv;
        EXPECT_EQ(0, nfGtPtVc(&kEval, 3, 0.5, 1.0, Stored(pTSur), p.data(), du.data(), dv.data()));
        return P3{du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2], du[0] * dv[1] - du[1] * dv[0]};
    }();

    // A second face on the same trimmed surface follows as well.
    AX_ELEMENT* pTwin = nullptr;
    // The twin has to exist before the call, since only then are there two faces whose UV curves
    // must be rewritten.
    ASSERT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, pTSur, &pTwin));
    ASSERT_EQ(0, ax_TransposeSurface(pTSur));

    for (AX_ELEMENT* pOn : {pFace, pTwin}) {
        const std::vector<AX_ELEMENT*> vUvc = Uvcs(pOn);
        ASSERT_EQ(4u, vUvc.size());
        // Sides v = 0, u = 1, v = 2, u = 0 with flags 1, 4, 2, 3 become the
        // sides u' = 2, v' = 1, u' = 0, v' = 0: flags 4, 2, 3, 1.
        const int aiExpect[4] = {4, 2, 3, 1};
        // With v over [0, 2] a point (u, v) moves to (2 - v, u). The side v = 0 from (0, 0) to (1,
        // 0) therefore runs from (2, 0) to (2, 1), and the side u = 1 from (1, 0) to (1, 2) runs
        // from (2, 1) to (0, 1).
        const std::array<double, 4> aEnds[4] = {{2, 0, 2, 1}, {2, 1, 0, 1}, {0, 1, 0, 0}, {0, 0, 2, 0}};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const bftest::UvcLook look = bftest::LookAt(vUvc[i]);
            EXPECT_EQ(aiExpect[i], look.iBoundary);
            for (int j = 0; j < 4; ++j)
                EXPECT_NEAR(aEnds[i][j], look.adEnds[j], 1e-12);
            // Start is compared with start and end with end, so a curve that kept its place but
            // changed its direction would fail too.
            const std::array<AX_ELEMENT*, 2> ends = bftest::EndsOf(look.pEdge);
            // The UV lines run along their edges.
            ExpectNear(bftest::PointOf(ends[0]), Eval(Stored(pTSur), look.adEnds[0], look.adEnds[1]));
            ExpectNear(bftest::PointOf(ends[1]), Eval(Stored(pTSur), look.adEnds[2], look.adEnds[3]));
        }
    }
    P3 p, du, dv;
    ASSERT_EQ(0, nfGtPtVc(&kEval, 3, 1.0, 0.5, Stored(pTSur), p.data(), du.data(), dv.data()));
    // On the new surface du' = -dv and dv' = du, so du' x dv' = -dv x du = du x dv: the normal is
    // kept. A plain swap of u and v without the reversal would flip it.
    const P3 nAfter = {du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2], du[0] * dv[1] - du[1] * dv[0]};
    EXPECT_GT(nBefore[0] * nAfter[0] + nBefore[1] * nAfter[1] + nBefore[2] * nAfter[2], 0.0);
    ExpectNear(Eval(zBefore.get(), 0.5, 1.0), p); // the old (0.5, 1) is the new (1, 0.5)
}

// Each flag pair is given different values in u and v where the outcome allows it, so a flag that
// stays with its old direction shows up.
TEST_F(TransposeSurfaceTest, FlagsFollowTheDirections)
{
    // 0 and 1 name the direction of rotation and change places; -1 stands for none and stays.
    const struct {
        const char* acName;
        int iRotation, iExpectRotation;
    } aCase[] = {{"rotation in u", 0, 1}, {"rotation in v", 1, 0}, {"no rotation", -1, -1}};
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        NewBody();
        AX_ELEMENT* pFace = nullptr;
        AX_ELEMENT* pTSur = FaceOn(TallCylinder(), &pFace);
        NF_SURFACE* pz = Stored(pTSur);
        // A general form: an undetermined one would be recognised again on
        // replacement and take the rotation of the cylinder it is.
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_GENERAL));
        ASSERT_EQ(0, ac_SetNbfRotationParam(pz, k.iRotation));
        // Written straight into the model's surface, so these are the flags ax_TransposeSurface
        // starts from.
        pz->uclsflg = 1;
        pz->vclsflg = 0;
        pz->upolflg = 2; // a pole at u = u1 stays at the end of the new v
        pz->vpolflg = 1; // one at v = v0 goes to the end of the new u
        pz->uratflg = 1;
        pz->vratflg = 0;
        ASSERT_EQ(0, ax_TransposeSurface(pTSur));
        // pz still refers to the geometry from before the call, so it is fetched anew before the
        // flags are read.
        pz = Stored(pTSur);
        EXPECT_EQ(k.iExpectRotation, pz->rotprm);
        EXPECT_EQ(0, pz->uclsflg);
        EXPECT_EQ(1, pz->vclsflg);
        // The old u becomes v' unreversed, so its end pole remains an end pole. The old v is
        // reversed: v = 0 becomes u' = 2 - 0 = 2, which turns flag 1 into 2.
        EXPECT_EQ(2, pz->upolflg);
        EXPECT_EQ(2, pz->vpolflg);
        EXPECT_EQ(0, pz->uratflg);
        EXPECT_EQ(1, pz->vratflg);
    }
}

// A transposition that cannot rewrite every part fails and changes nothing.
TEST_F(TransposeSurfaceTest, RefusedTranspositionLeavesTheFaceUnchanged)
{
    // One row per refusal: the code, a text the error log must contain, and a function that spoils
    // one part of an otherwise good face.
    const struct {
        const char* acName;
        int iExpect;
        const char* acText;
        // Returns void, which lets the bodies use ASSERT; a failing one leaves only that function,
        // not the test.
        std::function<void(AX_ELEMENT* pTSur, AX_ELEMENT* pUvc)> fnBreak;
    } aCase[] = {
        {"rotation parameter 5", 1, "Illegal value in rotation direction",
         [](AX_ELEMENT* pTSur, AX_ELEMENT*) { Stored(pTSur)->rotprm = 5; }},
        {"boundary flag 7", 12, "Illegal value in boundary_status",
         [](AX_ELEMENT*, AX_ELEMENT* pUvc) { ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, 7)); }},
        {"weight below the zero tolerance", 22, "weight",
         [](AX_ELEMENT*, AX_ELEMENT* pUvc) {
             // (1, 2) -> (0.5, 2) -> (0, 2) with a vanishing middle weight.
             const double adCpnt[12] = {1, 2, 0, 1, 0.5e-20, 2e-20, 0, 1e-20, 0, 2, 0, 1};
             // Points are given multiplied by their weight: (0.5e-20, 2e-20) over 1e-20 is (0.5,
             // 2), so the curve looks like the straight side it replaces. Three points of order 3
             // need 3 + 3 = 6 knots.
             const double adKnot[6] = {0, 0, 0, 1, 1, 1};
             NW_CURVE* pz = nullptr;
             ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 2, 1, &pz));
             ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pz, 1));
             nwFreNbs(&pz);
         }},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        NewBody();
        AX_ELEMENT* pFace = nullptr;
        AX_ELEMENT* pTSur = FaceOn(TallCylinder(), &pFace);
        // Index 2 is the side v = 2, which runs from (1, 2) to (0, 2); the curve with the
        // vanishing weight has the same ends.
        k.fnBreak(pTSur, Uvcs(pFace)[2]);
        // Taken after the damage, so the comparison shows what the refused call did and not what
        // fnBreak did.
        const Snapshot zBefore = Take(pTSur, pFace);
        QrvErrorLogScope zLog;
        EXPECT_EQ(k.iExpect, ax_TransposeSurface(pTSur));
        EXPECT_TRUE(zLog.Has(nullptr, k.acText));
        EXPECT_TRUE(zBefore == Take(pTSur, pFace));
    }
}

// Runs the same checks on a curve with 2D geometry and on one without, because the copy has to
// reproduce the missing geometry as well.
TEST_F(TransposeSurfaceTest, CopyUvcKeepsEdgeFlagsAndGeometry)
{
    AX_ELEMENT* pFace = nullptr;
    AX_ELEMENT* pTSur = FaceOn(TallCylinder(), &pFace);
    const std::vector<AX_ELEMENT*> vUvc = Uvcs(pFace);

    // A UV curve made without 2D geometry.
    vuq::KelBrepFactory f;
    // The bare curve borrows the edge of the second side and gets a loop of its own on the same
    // face, so both sources share edge and trimmed surface.
    AX_ELEMENT* pEdge = bftest::LookAt(vUvc[1]).pEdge;
    const int iDir = -1, iBnd = 13;
    AX_ELEMENT* pBare = BrepListOf(f.CreateTrimLoop(pFace, 1, &pEdge, &iDir, &iBnd, nullptr), AX_LIST_LOOP_UVC)[0];

    for (AX_ELEMENT* pSource : {vUvc[1], pBare}) {
        AX_ELEMENT* pCopy = nullptr;
        ASSERT_EQ(0, ax_CopyUvc(pSource, &pCopy));
        ASSERT_NE(nullptr, pCopy);
        EXPECT_NE(pSource, pCopy);
        const bftest::UvcLook a = bftest::LookAt(pSource), b = bftest::LookAt(pCopy);
        EXPECT_EQ(a.pEdge, b.pEdge);
        EXPECT_EQ(a.iDirection, b.iDirection);
        EXPECT_EQ(a.iBoundary, b.iBoundary);
        EXPECT_EQ(a.adEnds, b.adEnds);
        AX_ELEMENT* pCopyTSur = nullptr;
        // Non-null at first, so the null found below was written by ax_GetUvcLoop: a fresh copy
        // belongs to no loop.
        AX_ELEMENT* pLoop = reinterpret_cast<AX_ELEMENT*>(1);
        EXPECT_EQ(0, ax_GetUvcTSur(pCopy, &pCopyTSur));
        EXPECT_EQ(pTSur, pCopyTSur);
        EXPECT_EQ(0, ax_GetUvcLoop(pCopy, &pLoop));
        EXPECT_EQ(nullptr, pLoop);
        int iStatusA = -1, iStatusB = -1;
        EXPECT_EQ(0, ax_GetUvcGeomStatus(pSource, &iStatusA));
        EXPECT_EQ(0, ax_GetUvcGeomStatus(pCopy, &iStatusB));
        EXPECT_EQ(iStatusA, iStatusB);
        // The copy owns its geometry.
        NW_CURVE* pzA = nullptr;
        NW_CURVE* pzB = nullptr;
        int iStatus = 0;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pSource, &iStatus, &pzA));
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pCopy, &iStatus, &pzB));
        // Two null pointers are equal, so different addresses can be asked for only where the
        // source has geometry. The check after it demands that the copy has geometry exactly when
        // the source does.
        if (pzA != nullptr) {
            EXPECT_NE(pzA, pzB);
        }
        EXPECT_EQ(pzA == nullptr, pzB == nullptr);
        // Comes last in the round, since the check that the copy has no loop would fail once it is
        // attached.
        ASSERT_EQ(0, ax_atlpuv2(BrepListOf(pFace, AX_LIST_FACE_LOOP).back(), pCopy)); // give it a home
    }
    AX_ELEMENT* pOut = nullptr;
    EXPECT_EQ(1, ax_CopyUvc(nullptr, &pOut));
}

} // namespace
