// Check 138 and its record on trimmed surfaces without faces: bicubic
// surfaces whose patches meet at the knot 0.5 of multiplicity 3, either
// curved on one side only (a G2 gap of 2), creased (10) or one Bezier split
// in two (0).
#include "vuq_check/items/ck_CheckSurfacePatchG2.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ErrorRecordOfSurfacePatchG2.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_geometry/check/surface_patch/PatchTestSupport.h"
#include "vuq_utility/KutAxBlock.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P2 = std::array<double, 2>;
using Profile = std::array<P2, 7>;

// Points 0 to 3 and 3 to 6 are the two cubic pieces, joined at (3,0). Both leave the joint along
// (1,0), so the tangent is continuous, but the curvature there is 0 on the left and 2/3 on the
// right.
const Profile kFlatThenCurved = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 3}}};
// Two straight legs that meet at (3,0) with directions (1,0) and (1,1), a bend of 45 degrees
// against the 1 degree tolerance used in the cases.
const Profile kCrease = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 3}}};
// The Bezier (0,0) (1,0) (2,1) (3,3) cut at its middle.
const Profile kSplitBezier = {{{0, 0}, {0.5, 0}, {1, 0.25}, {1.5, 0.75}, {2, 1.25}, {2.5, 2}, {3, 3}}};
// Adds no height, so a surface using it in one direction has its joint visible in the other
// direction only.
const Profile kFlat = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}};

class SurfacePatchG2Test : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
    }
    // Several calls in these tests are meant to fail, so the error stack is emptied to keep their
    // entries from reaching the next test.
    void TearDown() override
    {
        erClear();
        BrepBodyFixture::TearDown();
    }

    // z = a(x) + b(y): the profile a along u, b along v (both at knot 0.5).
    AX_ELEMENT* TSurOf(const Profile& a, const Profile& b)
    {
        // Order 4 with three inner knots needs 4 + 3 = 7 control points in each direction, which
        // is the length of Profile. The triple knot leaves a cubic only positional continuity, so
        // the control points alone decide whether tangent and curvature agree.
        const std::vector<double> vKnot = patchtest::Knots(4, {0.5, 0.5, 0.5});
        geotest::SurfacePtr pz = patchtest::Net(4, 4, vKnot, vKnot, [&](int i, int j) {
            return geotest::Point3{a[i][0], b[j][0], a[i][1] + b[j][1]};
        });
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        AX_ELEMENT* pTSur = zBuilder.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        // The builder can only be asked for a plane here, so its surface is replaced by the net.
        // release() gives up the test's ownership; otherwise the net would be freed at the end of
        // this function while the trimmed surface still refers to it.
        axtest::BrepObjectOf<mox::KxmBrepTSurface>(pTSur)->GetSurface()->SetSurfaceForVuqInternalUse(pz.release());
        return pTSur;
    }

    // Reads back the check-138 records attached to the surface; without any, the range is empty
    // whatever n holds.
    static std::vector<AX_ELEMENT*> Records(AX_ELEMENT* pTSur)
    {
        int bHas = 0, n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ck_GetElementError(pTSur, AX_CHECK_SURFACE_PATCH_G2, &bHas, &n, z.Out()));
        return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + (bHas ? n : 0));
    }

    _AX_BODY* m_pzBody = nullptr;
};

struct Entry {
    int iDirection;
    double dParam, dGap;
};

// Each case builds its own trimmed surface, so records of one case cannot be counted in another.
// The two bound cases put the gap of 2.0 exactly on a limit, and the crease case opens the upper
// bound to 20 so that only the fixed limit of 3 can reject its gap of 10.
TEST_F(SurfacePatchG2Test, KeepsTheGapsBetweenItsBoundsUFirst)
{
    const struct Case {
        const char* acName;
        Profile a, b;
        double adThreshold[4];
        std::vector<Entry> vWant;
    } aCase[] = {
        {"curved on one side", kFlatThenCurved, kFlat, {0.01, 1.0, 0.01, 2.1}, {{0, 0.5, 2.0}}},
        {"across both directions", kFlatThenCurved, kFlatThenCurved, {0.01, 1.0, 0.01, 2.1},
         {{0, 0.5, 2.0}, {1, 0.5, 2.0}}},
        {"only across v", kFlat, kFlatThenCurved, {0.01, 1.0, 0.01, 2.1}, {{1, 0.5, 2.0}}},
        {"gap at the upper bound", kFlatThenCurved, kFlat, {0.01, 1.0, 0.01, 2.0}, {}},
        {"gap at the lower bound", kFlatThenCurved, kFlat, {0.01, 1.0, 2.0, 2.1}, {}},
        {"a crease is no G2 gap", kCrease, kFlat, {0.01, 1.0, 0.01, 20.0}, {}},
        {"G2 joint", kSplitBezier, kFlat, {0.01, 1.0, 0.01, 2.1}, {}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pTSur = TSurOf(c.a, c.b);
        // Starts at -1 so that a flag the check never wrote would differ from both 0 and 1.
        int bFound = -1;
        ASSERT_EQ(0, ck_CheckSurfacePatchG2(pTSur, c.adThreshold, &bFound));
        EXPECT_EQ(c.vWant.empty() ? 0 : 1, bFound);
        const std::vector<AX_ELEMENT*> vRecord = Records(pTSur);
        // Gaps in both directions still make one record with two entries, not two records.
        ASSERT_EQ(c.vWant.empty() ? 0u : 1u, vRecord.size());
        if (vRecord.empty())
            continue;
        AX_ELEMENT* pOn = nullptr;
        int n = -1;
        KutAxBlock<int> zDirection;
        KutAxBlock<double> zParam, zGap;
        ASSERT_EQ(0, ck_GetErrorInfoSurfacePatchG2(vRecord[0], &pOn, &n, zDirection.Out(), zParam.Out(), zGap.Out()));
        EXPECT_EQ(pTSur, pOn);
        ASSERT_EQ(static_cast<int>(c.vWant.size()), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(c.vWant[i].iDirection, zDirection[i]) << i;
            EXPECT_DOUBLE_EQ(c.vWant[i].dParam, zParam[i]) << i;
            // The parameter is a knot and is compared almost exactly; the gap is computed from
            // derivatives and gets a small margin.
            EXPECT_NEAR(c.vWant[i].dGap, zGap[i], 1e-9) << i;
        }
    }
}

// Writes the record directly, without running the check, so the values need not fit the flat
// surface they are attached to.
TEST_F(SurfacePatchG2Test, TheRecordReadsBackAsWritten)
{
    AX_ELEMENT* pTSur = TSurOf(kFlat, kFlat);
    // A direction other than 0 reads back as 1; reals keep every digit.
    const int aiDirection[3] = {0, 2, 1};
    // 1/3 has no finite decimal form, so the exact comparison below fails if the stored text
    // carries too few digits.
    const double adParam[3] = {0.1, 1.0 / 3.0, 0.75}, adGap[3] = {2.0, 0.123456789012345678, 1e-3};
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorSurfacePatchG2(pTSur, 3, aiDirection, adParam, adGap, &pAttr));
    ASSERT_NE(nullptr, pAttr);
    AX_ELEMENT* pOn = nullptr;
    int n = -1;
    KutAxBlock<int> zDirection;
    KutAxBlock<double> zParam, zGap;
    ASSERT_EQ(0, ck_GetErrorInfoSurfacePatchG2(pAttr, &pOn, &n, zDirection.Out(), zParam.Out(), zGap.Out()));
    EXPECT_EQ(pTSur, pOn);
    ASSERT_EQ(3, n);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(i == 0 ? 0 : 1, zDirection[i]);
        EXPECT_EQ(adParam[i], zParam[i]);
        EXPECT_EQ(adGap[i], zGap[i]);
    }
    // The element alone: the texts are not read.
    pOn = nullptr;
    EXPECT_EQ(0, ck_GetErrorInfoSurfacePatchG2(pAttr, &pOn, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(pTSur, pOn);

    // Another check's record and a missing output are refused.
    AX_ELEMENT* pOther = nullptr;
    AX_ELEMENT* apRelated[1] = {pTSur};
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(AX_CHECK_SURFACE_PATCH_G0, 1, apRelated, &pOther));
    pOn = nullptr;
    // The element output must stay null, so a refused record leaves no half-read result behind.
    EXPECT_EQ(12, ck_GetErrorInfoSurfacePatchG2(pOther, &pOn, &n, nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, pOn);
    EXPECT_EQ(1, ck_GetErrorInfoSurfacePatchG2(pAttr, nullptr, &n, nullptr, nullptr, nullptr));
    // A record needs at least one boundary; a count of 0 is refused with 4 even though the arrays
    // are given.
    EXPECT_EQ(4, ck_SetErrorSurfacePatchG2(pTSur, 0, aiDirection, adParam, adGap, nullptr));
    int bFound = -1;
    EXPECT_EQ(1, ck_CheckSurfacePatchG2(pTSur, nullptr, &bFound));
    // Still only the record made at the start: neither refused call added one, and the attribute
    // of the other check is not counted under this one.
    EXPECT_EQ(1u, Records(pTSur).size());
}

} // namespace
