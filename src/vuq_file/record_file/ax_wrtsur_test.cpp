// Surface records: the plane record and the NURBS record over every
// fixture surface, the closure and pole codes, the version forms and the
// scaling that must leave the model's surfaces alone.
#include "vuq_file/record_file/ax_wrtsur.h"

#include "vuq_file/record_file/RecordFileTestSupport.h"

#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"

#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

namespace {

using rectest::Capture;
using rectest::Lines;
using rectest::PatchKind;

// The helpers form a chain: a body gives its surface element, and the element gives either its
// NURBS record or the text lines that ax_wrtsur writes for it.
class SurfaceRecordTest : public rectest::RecordFileFixture {
protected:
    // The surface element of the body's first trimmed surface.
    static AX_ELEMENT* SurfaceOf(_AX_BODY* pzBody)
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(pzBody, AX_LIST_BODY_TSUR);
        // EXPECT_FALSE records the failure but lets execution go on, so the null return below is
        // what keeps v[0] from being read on an empty list.
        EXPECT_FALSE(v.empty());
        return v.empty() ? nullptr
                         : axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepTSurface>(v[0])->GetSurface());
    }
    // The pointer leads to the geometry behind the element, so tests can set flags through it
    // before writing and read point counts through it afterwards.
    static NF_SURFACE* RecordOf(AX_ELEMENT* pzSurface)
    {
        return axtest::BrepObjectOf<mox::KxmBrepSurface>(pzSurface)->GetGeometryPtr();
    }
    // A null piRc drops the writer's return code; tests that pass one start it at -1, so a code
    // that was not stored cannot pass for success.
    static std::vector<std::string> Write(AX_ELEMENT* pzSurface, int* piRc = nullptr)
    {
        return Lines(Capture([&](FILE* f) { return ax_wrtsur(f, 1, pzSurface); }, piRc));
    }
};

TEST_F(SurfaceRecordTest, PlaneRecordsFollowTheNonLimitPlaneSwitch)
{
    _AX_BODY* pzBody = NewPatchBody(PatchKind::Plane);
    AX_ELEMENT* pzWithFace = SurfaceOf(pzBody);
    // A plane on a trimmed surface without face.
    AX_ELEMENT* pzSurf = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    NF_SURFACE* pzPlane = rectest::MakePatch(PatchKind::Plane);
    AX_MATERIAL_COLOR zColor{};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
    ASSERT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, pzPlane, &pzSurf));
    // The test frees the record it made as soon as the element exists; from here on only pzSurf is
    // used.
    nfFreNbf(&pzPlane);
    ASSERT_EQ(0, ax_cretsr(2, pzSurf, &pzTSur));

    struct Case {
        const char* acName;
        int iSwitch;
        AX_ELEMENT* pzSurface;
        const char* acCode;
    };
    // Switch values 0 and 1 decide alone, whereas 2 depends on the face, so only that value is
    // tried with both surfaces.
    const Case azCase[] = {
        {"switch off", 0, pzWithFace, "     401"},
        {"switch on", 1, pzWithFace, "     402"},
        {"only without faces, with a face", 2, pzWithFace, "     401"},
        {"only without faces, without one", 2, pzSurf, "     402"},
    };
    for (const Case& z : azCase) {
        ax_SetSwitch(AX_SW_NON_LIMIT_PLANE, z.iSwitch);
        int iRc = -1;
        const std::vector<std::string> v = Write(z.pzSurface, &iRc);
        ASSERT_EQ(0, iRc) << z.acName;
        ASSERT_FALSE(v.empty()) << z.acName;
        // Head fields are eight characters wide, so offset 8 picks the second field, the record
        // code.
        EXPECT_EQ(z.acCode, v[0].substr(8, 8)) << z.acName;
        // The two codes have different bodies: 401 goes on with a NURBS type line, whose first
        // field is 2 for a plane, while 402 has no such line and is recognised by its length.
        if (std::string(z.acCode) == "     401")
            EXPECT_EQ("       2", v[1].substr(0, 8)) << z.acName << ": a plane's type code";
        else
            EXPECT_EQ(4u, v.size()) << z.acName << ": head, origin and two axes";
    }
}

TEST_F(SurfaceRecordTest, PlaneRecordGoldenText)
{
    _AX_BODY* pzBody = NewPatchBody(PatchKind::Plane);
    ax_SetSwitch(AX_SW_NON_LIMIT_PLANE, 1);
    int iRc = -1;
    const std::vector<std::string> v = Write(SurfaceOf(pzBody), &iRc);
    ASSERT_EQ(0, iRc);
    ASSERT_EQ(4u, v.size());
    // The 402 head stops after seven fields, unlike the ten of a 401 head, which adds the closure,
    // pole and last fields.
    EXPECT_EQ("       1     402       0       1       1       0      -1", v[0]);
    // The plane through the patch at z = 0.5 with its axes in x and y.
    EXPECT_EQ("5.0000000000000000E-01", v[1].substr(v[1].size() - 22));
    // Each real takes 25 characters, so offset 50 starts the third value of the line: both axes
    // must have a z of zero.
    EXPECT_EQ("   0.0000000000000000E+00", v[2].substr(50));
    EXPECT_EQ("   0.0000000000000000E+00", v[3].substr(50));
}

TEST_F(SurfaceRecordTest, EverySurfaceKindKeepsItsTypeCode)
{
    struct Case {
        PatchKind eKind;
        const char* acHead;
        const char* acTypeLine;
    };
    // Closure 0; pole code 2 for the sphere's pole at the end of v.
    const Case azCase[] = {
        {PatchKind::Plane, "       1     401       0       1       1       0      -1       0       0       0",
         "       2       0       0       2       2       2       2      -1"},
        {PatchKind::Cylinder, "       1     401       0       1       1       0      -1       0       0       0",
         "       4       1       0       3       2       3       2       1"},
        {PatchKind::Cone, "       1     401       0       1       1       0      -1       0       0       0",
         "       5       1       0       3       2       3       2       1"},
        {PatchKind::Sphere, "       1     401       0       1       1       0      -1       0       2       0",
         "       3       1       1       3       3       3       3       1"},
        {PatchKind::Torus, "       1     401       0       1       1       0      -1       0       0       0",
         "       6       1       1       3       3       3       3       1"},
        {PatchKind::Nurbs, "       1     401       0       1       1       0      -1       0       0       0",
         "       1       0       0       4       4       4       4      -1"},
    };
    // The form switches are set explicitly in both passes. Plane and NURBS have no form switch, so
    // they must give the same two lines each time.
    for (const bool bFormsOn : {false, true}) {
        for (int iSwitch : {AX_SW_CYLINDER_FORM, AX_SW_CONE_FORM, AX_SW_SPHERE_FORM, AX_SW_TORUS_FORM})
            ax_SetSwitch(iSwitch, bFormsOn ? 1 : 0);
        for (const Case& z : azCase) {
            // A new body is made for each case after the switches are set, so nothing derived in
            // the first pass can carry over into the second.
            _AX_BODY* pzBody = NewPatchBody(z.eKind);
            int iRc = -1;
            const std::vector<std::string> v = Write(SurfaceOf(pzBody), &iRc);
            ASSERT_EQ(0, iRc) << rectest::PatchName(z.eKind);
            ASSERT_GE(v.size(), 2u) << rectest::PatchName(z.eKind);
            // Under their form switches the forms of rotation are derived
            // and written as their own records.
            const char* acFormCode = z.eKind == PatchKind::Cylinder ? "     404"
                                     : z.eKind == PatchKind::Cone   ? "     405"
                                     : z.eKind == PatchKind::Sphere ? "     403"
                                     : z.eKind == PatchKind::Torus  ? "     406"
                                                                    : nullptr;
            // A form record has its own layout, so only its code is compared and the 401
            // expectations below are skipped.
            if (bFormsOn && acFormCode != nullptr) {
                EXPECT_EQ(acFormCode, v[0].substr(8, 8)) << rectest::PatchName(z.eKind);
                continue;
            }
            EXPECT_EQ(z.acHead, v[0]) << rectest::PatchName(z.eKind);
            EXPECT_EQ(z.acTypeLine, v[1]) << rectest::PatchName(z.eKind) << (bFormsOn ? " (forms on)" : "");
        }
    }
}

TEST_F(SurfaceRecordTest, CylinderRecordGoldenText)
{
    _AX_BODY* pzBody = NewPatchBody(PatchKind::Cylinder);
    int iRc = -1;
    // The raw text is compared here rather than split lines, so the line breaks between knots and
    // points count as well.
    const std::string str = Capture([&](FILE* f) { return ax_wrtsur(f, 1, SurfaceOf(pzBody)); }, &iRc);
    ASSERT_EQ(0, iRc);
    // The weight of the middle point of the quarter arc, cos 45 degrees. The point (2, 2) is
    // stored multiplied by it, 2 * 0.7071 = 1.4142, and at height 3 its z becomes 3 * 0.7071 =
    // 2.1213. The ten knots run on from u to v without a break, but the points start a new line: 6
    // points of 4 values fill 8 lines.
    const std::string s = "   7.0710678118654757E-01";
    EXPECT_EQ(std::string("       1     401       0       1       1       0      -1       0       0       0\n"
              "       4       1       0       3       2       3       2       1\n"
              // u knots, v knots
              "   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
              "   1.0000000000000000E+00   1.0000000000000000E+00   1.0000000000000000E+00\n"
              "   0.0000000000000000E+00   0.0000000000000000E+00   1.0000000000000000E+00\n"
              "   1.0000000000000000E+00\n") +
              // Homogeneous points with their weights, u fastest, three values
              // to a line across the points.
              "   2.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
              "   1.0000000000000000E+00   1.4142135623730951E+00   1.4142135623730951E+00\n"
              "   0.0000000000000000E+00" + s + "   0.0000000000000000E+00\n"
              "   2.0000000000000000E+00   0.0000000000000000E+00   1.0000000000000000E+00\n"
              "   2.0000000000000000E+00   0.0000000000000000E+00   3.0000000000000000E+00\n"
              "   1.0000000000000000E+00   1.4142135623730951E+00   1.4142135623730951E+00\n"
              "   2.1213203435596428E+00" + s + "   0.0000000000000000E+00\n"
              "   2.0000000000000000E+00   3.0000000000000000E+00   1.0000000000000000E+00\n",
              str);
}

TEST_F(SurfaceRecordTest, ClosureCodesAndTheOldVersions)
{
    _AX_BODY* pzBody = NewPatchBody(PatchKind::Nurbs);
    AX_ELEMENT* pzSurface = SurfaceOf(pzBody);
    NF_SURFACE* p = RecordOf(pzSurface);
    // The flags are set directly on the model's record, whatever the geometry says, so that one
    // patch can serve for a mixed closure code.
    p->uclsflg = 1;
    p->vclsflg = 2;
    std::vector<std::string> v = Write(pzSurface);
    ASSERT_FALSE(v.empty());
    // Seven fields of eight characters come first, so offset 56 is the closure field, followed by
    // the pole code and the last field.
    EXPECT_EQ("      21       0       0", v[0].substr(56)) << "closed in u, periodic in v";
    // Only the output version of the model changes between the writes. The same flags 1 and 2 that
    // gave 21 must now give 3.
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 2, 6, 0, 0));
    v = Write(pzSurface);
    EXPECT_EQ("       3       0       0", v[0].substr(56)) << "2.6 knows no periodic surfaces";
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 1, 0, 0, 0));
    v = Write(pzSurface);
    EXPECT_EQ(72u, v[0].size()) << "nine fields without the transparency";
    // Going back to a newer version must bring back 21, which also shows that writing for the
    // older versions left the flags in the model alone.
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 3, 4, 0, 0));
    v = Write(pzSurface);
    EXPECT_EQ("       1     401      -1", v[0].substr(0, 24)) << "from 3.1 the layer is -1";
    EXPECT_EQ("      21", v[0].substr(56, 8));
}

TEST_F(SurfaceRecordTest, TheOriginalUnitScalesACopyOnly)
{
    _AX_BODY* pzBody = NewPatchBody(PatchKind::Cylinder);
    AX_ELEMENT* pzSurface = SurfaceOf(pzBody);
    const NF_SURFACE* p = axtest::BrepObjectOf<mox::KxmBrepSurface>(pzSurface)->GetSurfaceForVuqInternalUse();
    // Each control point has four values, so the copy holds 4 * 3 * 2 = 24 doubles for the
    // cylinder's three by two net.
    const std::vector<double> vdBefore(p->cpnt, p->cpnt + 4 * p->ucpnt * p->vcpnt);
    // The original unit and the switch are both set before writing; a unit of 2.0 means that
    // lengths are divided by two in the record.
    ASSERT_EQ(0, ax_SetModelOrgUnit(m_pzModel, 2.0));
    ax_SetSwitch(AX_SW_RESERVE_ORG_UNIT, 1);
    int iRc = -1;
    const std::string strFirst = Capture([&](FILE* f) { return ax_wrtsur(f, 1, pzSurface); }, &iRc);
    ASSERT_EQ(0, iRc);
    const std::vector<std::string> v = Lines(strFirst);
    ASSERT_GE(v.size(), 7u);
    EXPECT_EQ("   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00", v[6])
        << "the first point halved";
    // If the scaling had reached the stored points, this second write would halve them again and
    // give 0.5.
    EXPECT_EQ(strFirst, Capture([&](FILE* f) { return ax_wrtsur(f, 1, pzSurface); })) << "the same bytes again";
    // The record is fetched again instead of reusing p, so the check also holds if the element had
    // been given another one.
    const NF_SURFACE* pAfter = axtest::BrepObjectOf<mox::KxmBrepSurface>(pzSurface)->GetSurfaceForVuqInternalUse();
    EXPECT_EQ(vdBefore, std::vector<double>(pAfter->cpnt, pAfter->cpnt + 4 * pAfter->ucpnt * pAfter->vcpnt));
}

TEST_F(SurfaceRecordTest, ASurfaceOfTwoSpansIsWrittenAsTwoBezierPatches)
{
    // Order 3 in u over knots 0 0 0 1 2 2 2 (four rows of points at
    // x = 0, 2, 4, 6), order 2 in v over 0 0 1 1 (y = 0 and 1), z = 0 but
    // z = 4 on the row x = 2. Knot 1 inserted once in u (alpha 1/2 for the
    // one new point, between the rows x = 2 and x = 4): rows (0,0), (2,4),
    // (3,2), (4,0), (6,0) in x and z.
    std::vector<double> vdPoint;
    const double adX[4] = {0, 2, 4, 6}, adZ[4] = {0, 4, 0, 0};
    // The points go in v fastest.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            for (double d : {adX[i], static_cast<double>(j), adZ[i], 1.0})
                vdPoint.push_back(d);
    const double adU[7] = {0, 0, 0, 1, 2, 2, 2}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pzNurbs = nullptr;
    // The arguments are the orders 3 and 2, then the point counts 4 and 2. The knot arrays must
    // match them: 4 + 3 = 7 values in u and 2 + 2 = 4 in v.
    ASSERT_EQ(0, nfStNURB(3, 2, 4, 2, vdPoint.data(), adU, adV, &pzNurbs));
    pzNurbs->type = NF_TYPE_GENERAL;
    // All weights are 1, so both directions are marked as not rational. The record then holds x, y
    // and z only, which the steps of three in the checks below rely on.
    pzNurbs->uratflg = pzNurbs->vratflg = 0;
    NewCubeBody();
    AX_ELEMENT* pzSurf = nullptr;
    AX_MATERIAL_COLOR zColor{};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
    ASSERT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, pzNurbs, &pzSurf));
    nfFreNbf(&pzNurbs);
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ax_cretsr(2, pzSurf, &pzTSur));
    ax_SetSwitch(AX_SW_NURBS_SF_BEZIER, 1);
    int iRc = -1;
    const std::string str = Capture([&](FILE* f) { return ax_wrtsur(f, 1, pzSurf); }, &iRc);
    ASSERT_EQ(0, iRc);
    const std::vector<std::string> v = Lines(str);
    ASSERT_LE(3u, v.size());
    EXPECT_EQ("       9", v[1].substr(0, 8)) << "general in Bezier form";
    // The u knots, then the v knots, then the points u fastest.
    std::vector<double> vd;
    for (size_t k = 2; k < v.size(); ++k) {
        const char* ac = v[k].c_str();
        char* pcEnd = nullptr;
        // When nothing more can be converted, strtod sets pcEnd to its start, which ends the loop
        // for this line.
        for (double d = std::strtod(ac, &pcEnd); pcEnd != ac; d = std::strtod(ac, &pcEnd)) {
            vd.push_back(d);
            ac = pcEnd;
        }
    }
    // Knot 1 now appears twice, the degree in u, which splits the surface into two spans. Five
    // points of order 3 need 8 u knots, and the 4 v knots are unchanged.
    const std::vector<double> vdKnots = {0, 0, 0, 1, 1, 2, 2, 2, 0, 0, 1, 1};
    // Fifteen more values are the five points of the first row, at y = 0; the row at y = 1 is not
    // compared.
    ASSERT_LE(vdKnots.size() + 15u, vd.size());
    EXPECT_EQ(vdKnots, std::vector<double>(vd.begin(), vd.begin() + 12));
    // Row 2 is the new point, halfway between (2, 4) and (4, 0). Its x and z are read from vd[18]
    // and vd[20].
    const double adExpected[5][2] = {{0, 0}, {2, 4}, {3, 2}, {4, 0}, {6, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(adExpected[i][0], vd[12 + 3 * i]) << "x of row " << i;
        EXPECT_EQ(0.0, vd[12 + 3 * i + 1]) << "y of row " << i;
        EXPECT_EQ(adExpected[i][1], vd[12 + 3 * i + 2]) << "z of row " << i;
    }
    EXPECT_EQ(4, RecordOf(pzSurf)->ucpnt) << "the model's surface is not changed";
    EXPECT_EQ(str, Capture([&](FILE* f) { return ax_wrtsur(f, 1, pzSurf); })) << "the same bytes again";
    // The pass before writing converts the model's surface itself; the
    // record written afterwards is the same.
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    ASSERT_EQ(0, ax_PrepareSurfaceGeometryForWritingQox(adTol, pzSurf, 1));
    // One inserted knot adds one point in u, so the count goes from 4 to 5; the next write starts
    // from this converted net and must still give the same text.
    EXPECT_EQ(5, RecordOf(pzSurf)->ucpnt);
    EXPECT_EQ(str, Capture([&](FILE* f) { return ax_wrtsur(f, 1, pzSurf); }));
}

TEST_F(SurfaceRecordTest, AnalyticAndRationalSurfacesAreConvertedIntoBezierForm)
{
    ax_SetSwitch(AX_SW_NURBS_SF_BEZIER, 1);
    // A quarter cylinder of radius 2 and height 3 about z: rational, so its
    // Bezier form comes from the conversion of the element; when its
    // analytic form is asked for, its net is recomputed from the cylinder
    // and it is written as a cylinder.
    for (int iForm : {0, 1}) {
        SCOPED_TRACE(iForm);
        // The switch is set before the body is made and written, so each pass works on a fresh
        // cylinder.
        ax_SetSwitch(AX_SW_CYLINDER_FORM, iForm);
        _AX_BODY* pzCylinder = NewPatchBody(PatchKind::Cylinder);
        AX_ELEMENT* pzSurface = SurfaceOf(pzCylinder);
        int iRc = -1;
        const std::vector<std::string> v = Write(pzSurface, &iRc);
        ASSERT_EQ(0, iRc);
        ASSERT_LE(2u, v.size());
        if (iForm == 0) {
            int iCode = 0, iURat = -1, iVRat = -1;
            ASSERT_EQ(3, std::sscanf(v[1].c_str(), "%d %d %d", &iCode, &iURat, &iVRat));
            EXPECT_EQ(9, iCode);
            // A polynomial net cannot be an exact circle, so the distance from the cylinder is
            // measured below against the fitting tolerance.
            EXPECT_EQ(0, iURat);
            EXPECT_EQ(0, iVRat);
        } else {
            EXPECT_NE("       9", v[1].substr(0, 8)) << "the cylinder record, not a Bezier net";
        }
        // The stored surface lies on the cylinder at a 32 x 32 grid.
        const NF_SURFACE* p = RecordOf(pzSurface);
        const ZB_TOL zTol{1e-5, 1e-12, 1e-3};
        // A direction has as many knots as points plus order, so the last one is at count + order
        // - 1. This holds for whatever net is found here.
        const double u0 = p->uknot[0], u1 = p->uknot[p->ucpnt + p->uord - 1];
        const double v0 = p->vknot[0], v1 = p->vknot[p->vcpnt + p->vord - 1];
        double dMax = 0.0;
        for (int i = 0; i < 32; ++i)
            for (int j = 0; j < 32; ++j) {
                double a[3];
                // Dividing by 31 lets the 32 samples reach both ends of the knot range. Only the
                // point is asked for; the last two outputs are null.
                ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / 31.0, v0 + (v1 - v0) * j / 31.0, p, a, nullptr,
                                      nullptr));
                // hypot(x, y) is the distance from the z axis, so this is the error in radius. The
                // height is checked apart, with 1e-9 left for rounding.
                dMax = std::fmax(dMax, std::fabs(std::hypot(a[0], a[1]) - 2.0));
                EXPECT_GE(a[2], -1e-9);
                EXPECT_LE(a[2], 3.0 + 1e-9);
            }
        EXPECT_LE(dMax, zTol.fittol);
    }
    // A plane patch is in Bezier form already.
    _AX_BODY* pzPlane = NewPatchBody(PatchKind::Plane);
    int iRc = -1;
    const std::vector<std::string> v = Write(SurfaceOf(pzPlane), &iRc);
    ASSERT_EQ(0, iRc);
    // With the Bezier switch off the same patch has type code 2; here it must be 9 although its
    // net needs no new knots.
    EXPECT_EQ("       9", v[1].substr(0, 8));
}

} // namespace
