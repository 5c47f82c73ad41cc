/*
 * Exercises the creation of surfaces and trimmed surfaces and the conversion of legacy surface
 * flags. The flag conversion is checked alone with a table of inputs and outputs. The other tests
 * run on a fixture that holds a fresh body: they build 2 x 2 patches from points or from a NURBS
 * record, then read the stored geometry, properties and lock back through the model objects. The
 * creation calls take no body argument and work on the current body. The error stack is cleared
 * after calls that are refused or whose analytic form is not found.
 */
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "mox_model/scope/KxmMaterialColor.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axtest::BrepHandleOf;
using axtest::BrepIdOf;
using axtest::BrepObjectOf;

// One row of the conversion table. Both arrays follow the argument order of ap_CnvFlags, so an
// index means the same flag on either side.
struct CnvCase {
    const char* acName;
    int aiIn[8];  // type, close u, close v, degen 1, degen 2, rational u, rational v, rotation
    int iExpected;
    int aiOut[8];  // -9: not written
};

// The function stops at the first bad flag, so a refused row pins both the return code and how far
// the outputs were filled. For "close v" the type 2 is written as 1 and close u as 0, then -2
// gives code 2 and the other six outputs stay untouched.
TEST(ApCnvFlagsTest, LegacyFlagsAreConvertedInArgumentOrder)
{
    const CnvCase azCase[] = {
        {"plane", {2, 0, 0, 0, 0, 0, 0, 0}, 0, {1, 0, 0, 0, 0, 0, 0, -1}},
        {"sphere", {3, 1, 2, 3, -1, 1, 0, 1}, 0, {4, 1, 2, 3, -1, 1, 0, 0}},
        {"cylinder", {4, -1, 0, 0, 0, 0, 1, 2}, 0, {2, -1, 0, 0, 0, 0, 1, 1}},
        {"cone", {5, 0, 0, 0, 0, 0, 0, -1}, 0, {3, 0, 0, 0, 0, 0, 0, -1}},
        {"torus", {6, 0, 0, 0, 0, 0, 0, 0}, 0, {5, 0, 0, 0, 0, 0, 0, -1}},
        {"revolution", {7, 0, 0, 0, 0, 0, 0, 0}, 0, {6, 0, 0, 0, 0, 0, 0, -1}},
        {"tabulated", {8, 0, 0, 0, 0, 0, 0, 0}, 0, {7, 0, 0, 0, 0, 0, 0, -1}},
        {"infinite plane", {10, 0, 0, 0, 0, 0, 0, 0}, 0, {8, 0, 0, 0, 0, 0, 0, -1}},
        {"bezier is general", {9, 0, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0, -1}},
        {"nurbs is general", {1, 0, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0, -1}},
        {"close u", {2, 3, 0, 0, 0, 0, 0, 0}, 1, {1, -9, -9, -9, -9, -9, -9, -9}},
        {"close v", {2, 0, -2, 0, 0, 0, 0, 0}, 2, {1, 0, -9, -9, -9, -9, -9, -9}},
        {"degen 1", {2, 0, 0, 4, 0, 0, 0, 0}, 3, {1, 0, 0, -9, -9, -9, -9, -9}},
        {"degen 2", {2, 0, 0, 0, -2, 0, 0, 0}, 4, {1, 0, 0, 0, -9, -9, -9, -9}},
        {"rational v", {2, 0, 0, 0, 0, 1, 2, 0}, 5, {1, 0, 0, 0, 0, 1, -9, -9}},
        {"rotation", {2, 0, 0, 0, 0, 0, 0, 3}, 5, {1, 0, 0, 0, 0, 0, 0, -9}},
    };
    for (const CnvCase& z : azCase) {
        SCOPED_TRACE(z.acName);
        // The marker -9 lies outside every value the conversion can write (-1 to 8), so an
        // untouched output can't be mistaken for a result. It is set anew for each row.
        int aiOut[8] = {-9, -9, -9, -9, -9, -9, -9, -9};
        EXPECT_EQ(z.iExpected, ap_CnvFlags(z.aiIn[0], z.aiIn[1], z.aiIn[2], z.aiIn[3], z.aiIn[4], z.aiIn[5], z.aiIn[6],
                                           z.aiIn[7], &aiOut[0], &aiOut[1], &aiOut[2], &aiOut[3], &aiOut[4], &aiOut[5],
                                           &aiOut[6], &aiOut[7]));
        // All eight outputs are compared for refused rows too; this is what proves that nothing
        // after the bad flag was written.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(z.aiOut[i], aiOut[i]) << "output " << i;
        erClear();
    }
}

AX_MATERIAL_COLOR DefaultColor()
{
    // Zero-initialised so that the returned value is defined even if the call fails. EXPECT is
    // used because the ASSERT macros return without a value and don't compile in a function that
    // returns one.
    AX_MATERIAL_COLOR z{};
    EXPECT_EQ(0, ax_GetDefaultMaterialColor(&z));
    return z;
}

// A bilinear patch over [0, 1]^2 with z = x * y: no plane.
std::vector<double> TwistedPoints()
{
    // Four x, y, z triples for point type 3, with no weights. The first three corners lie in z = 0
    // and the last is (1, 1, 1), which lifts it off their plane.
    return {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1};
}

// Gives each test its own body and the shortcuts from a trimmed surface handle to the geometry and
// the surface element below it.
class CreateSurfaceTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        // The tests count trimmed surfaces in this body's list, so it has to be the current body
        // while they create them.
        m_pzBody = NewBody();
    }
    const NF_SURFACE* GeometryOf(AX_ELEMENT* pzTSur) const
    {
        // The record belongs to the surface element. The tests only read through it and must not
        // free it.
        return BrepObjectOf<mox::KxmBrepTSurface>(pzTSur)->GetSurface()->GetSurfaceForVuqInternalUse();
    }
    AX_ELEMENT* SurfaceOf(AX_ELEMENT* pzTSur) const
    {
        // Goes from the surface object back to its element handle, which is what the lock check
        // needs.
        return BrepHandleOf(BrepObjectOf<mox::KxmBrepTSurface>(pzTSur)->GetSurface());
    }
    // Legacy flags through ax_addsrf2 of a 2 x 2 patch.
    int AddSrf(int iId, int iType, const int aiFlag[7], const std::vector<double>& vdPoint, int iPointType,
               AX_ELEMENT** ppzTSur)
    {
        // Order 2 with two points per direction needs 2 + 2 = 4 knots. The doubled ends clamp the
        // patch to [0, 1], and the same array serves u and v.
        const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
        // Layer 4, display 1, pick 1, colour id 3 and line type 0 are fixed here; the layer is
        // checked later by a test. The null surface makes the call build the geometry from the
        // points and knots.
        return ax_addsrf2(iId, 4, 1, 1, 3, 0, iType, aiFlag[0], aiFlag[1], aiFlag[2], aiFlag[3], aiFlag[4],
                          aiFlag[5], aiFlag[6], iPointType, 2, 2, 2, 2, adKnot, adKnot, vdPoint.data(), nullptr,
                          ppzTSur);
    }

    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(CreateSurfaceTest, LegacyRecordGivesTheFlagsAndTheCrossedPoleFlags)
{
    // The two degeneracy flags differ (1 and 2), so a mix-up of the pole directions would show.
    // The same holds for the close and rational pairs, which are 1 and 0.
    const int aiFlag[7] = {1, 0, 1, 2, 1, 0, 1};  // close u, close v, degen 1, degen 2, rat u, rat v, rotation
    AX_ELEMENT* pzTSur = nullptr;
    // ASSERT rather than EXPECT, because the lines below dereference the handle, which would still
    // be null after a failure.
    ASSERT_EQ(0, AddSrf(5, 1, aiFlag, TwistedPoints(), 3, &pzTSur));
    const NF_SURFACE* pz = GeometryOf(pzTSur);
    EXPECT_EQ(0, pz->type);
    EXPECT_EQ(1, pz->uclsflg);
    EXPECT_EQ(0, pz->vclsflg);
    EXPECT_EQ(1, pz->vpolflg) << "degeneracy flag 1 is the pole flag in v";
    EXPECT_EQ(2, pz->upolflg) << "degeneracy flag 2 is the pole flag in u";
    EXPECT_EQ(1, pz->uratflg);
    EXPECT_EQ(0, pz->vratflg);
    // Legacy rotation direction 1 becomes rotation parameter 0.
    EXPECT_EQ(0, pz->rotprm);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(1.0, pz->cpnt[4 * i + 3]) << "point type 3 has weight 1";
    EXPECT_EQ(5, BrepIdOf(pzTSur));
    EXPECT_EQ(1u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size());
    int32_t iLayer = -1;
    EXPECT_TRUE(BrepObjectOf<mox::KxmElement>(pzTSur)->GetIntegerProperty("$Layer", &iLayer));
    EXPECT_EQ(4, iLayer);
    // The surface element was created locked; the trimmed surface has taken it over, so the lock
    // must be gone.
    EXPECT_FALSE(reinterpret_cast<mox::KxmObjectHeader*>(SurfaceOf(pzTSur))->IsLocked());
}

TEST_F(CreateSurfaceTest, AnalyticModeTwoTurnsAFreeFormIntoGeneral)
{
    const int aiFlag[7] = {0, 0, 0, 0, 0, 0, 0};
    AX_ELEMENT* pzTSur = nullptr;
    // Legacy type 2 names a plane; the twisted patch is none.
    ASSERT_EQ(0, AddSrf(1, 2, aiFlag, TwistedPoints(), 3, &pzTSur));
    // ax_addsrf2 ends in ax_CreateSrf, which uses analytic mode 2. Legacy type 2 first becomes
    // type 1, and as no plane fits the patch the type falls to 0 while the call still succeeds.
    EXPECT_EQ(0, GeometryOf(pzTSur)->type);
    erClear();

    // A flat patch keeps its plane.
    const std::vector<double> vdFlat = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0};
    AX_ELEMENT* pzPlane = nullptr;
    ASSERT_EQ(0, AddSrf(2, 2, aiFlag, vdFlat, 3, &pzPlane));
    EXPECT_EQ(1, GeometryOf(pzPlane)->type);

    // Analytic mode 1 keeps the given type when no form is found.
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    const std::vector<double> vd = TwistedPoints();
    AX_ELEMENT* pzKept = nullptr;
    // Calls the full function directly, since ax_CreateSrf fixes the mode at 2. The type passed is
    // already the converted 1, not the legacy 2; unit scaling is 0 and the mode is 1.
    ASSERT_EQ(0, ax_CreateSrfOpt(3, 0, 1, 1, -1, 0, 1, 0, 0, 0, 0, 0, 0, -1, 3, 2, 2, 2, 2, adKnot, adKnot,
                                 vd.data(), nullptr, 0, 1, &pzKept));
    EXPECT_EQ(1, GeometryOf(pzKept)->type);
    erClear();
}

TEST_F(CreateSurfaceTest, PointTypesOfTheSurfacePoints)
{
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    // Four x, y, z, w groups for point type 4. The second group is (0, 2, 0, 2), so its weight
    // sits at index 4 + 3 = 7 of the stored points.
    const std::vector<double> vdWeighted = {0, 0, 0, 1, 0, 2, 0, 2, 2, 0, 0, 2, 2, 2, 2, 2};
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ax_CreateSrfOpt(1, 0, 1, 1, -1, 0, 0, 0, 0, 0, 0, 1, 1, -1, 4, 2, 2, 2, 2, adKnot, adKnot,
                                 vdWeighted.data(), nullptr, 0, 0, &pzTSur));
    EXPECT_DOUBLE_EQ(2.0, GeometryOf(pzTSur)->cpnt[7]);

    AX_ELEMENT* pzRefused = nullptr;
    // Counted before the refused call, so the comparison after it shows that the failure left no
    // trimmed surface in the body.
    const int nTSur = static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size());
    // Point type 2 is neither 3 nor 4. The caller sees 6, the code of the whole point step, not
    // the inner code 22.
    EXPECT_EQ(6, ax_CreateSrfOpt(2, 0, 1, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0, -1, 2, 2, 2, 2, 2, adKnot, adKnot,
                                 vdWeighted.data(), nullptr, 0, 0, &pzRefused));
    EXPECT_EQ(nullptr, pzRefused);
    EXPECT_EQ(nTSur, static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size()));
    erClear();
}

TEST_F(CreateSurfaceTest, UnitScalingAppliesToTheStoredCopyOnly)
{
    NF_SURFACE* pzNurbs = nullptr;
    const std::vector<double> vd = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, vd.data(), adKnot, adKnot, &pzNurbs));
    // Unit 1 takes the unscaled path and unit 10 the scaled one. The x of the fourth point, at
    // index 4 * 3 = 12, is 1 in the source, so the stored value equals the unit.
    for (double dUnit : {1.0, 10.0}) {
        SCOPED_TRACE(dUnit);
        ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, dUnit));
        AX_ELEMENT* pzSurface = nullptr;
        ASSERT_EQ(0, ax_cresrf(0, 1, 1, -1, 0, pzNurbs, &pzSurface));
        const NF_SURFACE* pzStored = BrepObjectOf<mox::KxmBrepSurface>(pzSurface)->GetSurfaceForVuqInternalUse();
        EXPECT_DOUBLE_EQ(dUnit, pzStored->cpnt[4 * 3 + 0]);
        EXPECT_DOUBLE_EQ(1.0, pzNurbs->cpnt[4 * 3 + 0]) << "the caller's surface stays";
        AX_ELEMENT* pzTSur = nullptr;
        // Taking the element over releases its lock, so no locked surface element is left behind
        // by the loop.
        ASSERT_EQ(0, ax_cretsr(0, pzSurface, &pzTSur));
    }
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 10.0));
    AX_ELEMENT* pzRead = nullptr;
    // ax_CreateSurface2 doesn't scale, so the element first holds x = 1 under unit 10. The
    // adapting call then finds that the scaled form differs and replaces the copy, giving x = 10.
    ASSERT_EQ(0, ax_CreateSurface2(0, 1, 1, DefaultColor(), 0, pzNurbs, &pzRead));
    ASSERT_EQ(0, ax_AdaptSurfaceToVuqAfterDeserialize(pzRead, pzNurbs));
    EXPECT_DOUBLE_EQ(10.0, BrepObjectOf<mox::KxmBrepSurface>(pzRead)->GetSurfaceForVuqInternalUse()->cpnt[12]);
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ax_cretsr(0, pzRead, &pzTSur));
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 1.0));
    nfFreNbf(&pzNurbs);
}

TEST_F(CreateSurfaceTest, SurfaceElementsKeepDisplayValuesAndAreLockedUntilTaken)
{
    NF_SURFACE* pzNurbs = nullptr;
    const std::vector<double> vd = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, vd.data(), adKnot, adKnot, &pzNurbs));
    // 100 + 102010 + 2020 + 30 = 104160: the values 10, 20 and 30 as digits in base 101, above an
    // offset of 100. Three different digits make a swap visible when the id is converted back.
    const int iColorId = 100 + 10 * 10201 + 20 * 101 + 30;
    AX_ELEMENT* pzSurface = nullptr;
    ASSERT_EQ(0, ax_CreateSurface(6, 0, 1, iColorId, 3, pzNurbs, &pzSurface));
    EXPECT_TRUE(reinterpret_cast<mox::KxmObjectHeader*>(pzSurface)->IsLocked());
    mox::KxmSmartPtr<mox::KxmElement> pz = BrepObjectOf<mox::KxmElement>(pzSurface);
    // The variable is reused for three properties whose expected values 6, 0 and 3 all differ, so
    // a value left from the previous read would fail the next check.
    int32_t iValue = -1;
    EXPECT_TRUE(pz->GetIntegerProperty("$Layer", &iValue));
    EXPECT_EQ(6, iValue);
    EXPECT_TRUE(pz->GetIntegerProperty("$Display", &iValue));
    EXPECT_EQ(0, iValue);
    EXPECT_TRUE(pz->GetIntegerProperty("$LineType", &iValue));
    EXPECT_EQ(3, iValue);
    mox::KxmMaterialColor* pzColor = nullptr;
    ASSERT_TRUE(pz->GetMaterialColorProperty("$Color", &pzColor));
    int iBack = -1;
    EXPECT_EQ(0, ax_ConvertMaterialColorToQox2ColorId(pzColor->GetValue(), &iBack));
    EXPECT_EQ(iColorId, iBack);

    AX_ELEMENT* pzTSur = nullptr;
    // A negative id is accepted and stored as 0.
    ASSERT_EQ(0, ax_cretsr(-4, pzSurface, &pzTSur));
    EXPECT_EQ(0, BrepIdOf(pzTSur));
    EXPECT_FALSE(reinterpret_cast<mox::KxmObjectHeader*>(pzSurface)->IsLocked());
    // A surface element can be taken once.
    EXPECT_EQ(99, ax_cretsr(3, pzSurface, &pzTSur));

    // Display -1 is refused with 12, and a null surface with 1.
    EXPECT_EQ(12, ax_CreateSurface2(0, -1, 1, DefaultColor(), 0, pzNurbs, &pzSurface));
    EXPECT_EQ(1, ax_CreateSurface2(0, 1, 1, DefaultColor(), 0, nullptr, &pzSurface));
    nfFreNbf(&pzNurbs);
    erClear();
}

TEST_F(CreateSurfaceTest, NoCurrentBodyIsRefused)
{
    ax_ClearCurrentBodyForVuqInternalUse();
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    const std::vector<double> vd = TwistedPoints();
    AX_ELEMENT* pzTSur = nullptr;
    // The arguments are otherwise usable, so code 1 can only come from the missing current body.
    // The output handle must stay null.
    EXPECT_EQ(1, ax_CreateSrf(1, 0, 1, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0, -1, 3, 2, 2, 2, 2, adKnot, adKnot, vd.data(),
                              nullptr, &pzTSur));
    EXPECT_EQ(nullptr, pzTSur);
    erClear();
    // Makes the fixture's body current again before the test ends.
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
}

} // namespace
