// The analytic-form accessors: each reads only a record of its own form,
// hands values out in its documented order and announces a record's first
// change once.
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ac_GetTorusData.h"

#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// A form record of the library, freed at the end of the test.
class Form {
public:
    // The tag given here decides which As<F>() fits later, because nfNewGeo hands the record back
    // as an untyped pointer.
    explicit Form(int32_t eType) : m_p(nfNewGeo(eType)) {}
    ~Form() { nfFreGeo(&m_p); }
    // A copy would hold the same pointer, and both destructors would free the one record.
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    template <class F>
    F* As() const
    {
        // The cast is unchecked. The refusal tests rely on that: they pass a record of one form to
        // an accessor of another, or view any form as NF_PLANE just to read its type tag.
        return static_cast<F*>(m_p);
    }

private:
    void* m_p;
};

// Counts the change announcements of the calling thread while it lives.
class ChangeCounter {
public:
    // The old hook is saved as the new one goes in, and the shared list is then emptied, so each
    // counter starts at zero whatever ran before it.
    ChangeCounter() : m_pfOld(zbSetGeomChangeHook(&ChangeCounter::Hook)) { s_vpzHeader.clear(); }
    // Puts back the hook found at construction, so counters have to end in the reverse order of
    // their creation.
    ~ChangeCounter() { zbSetGeomChangeHook(m_pfOld); }
    static size_t Count() { return s_vpzHeader.size(); }

private:
    static void Hook(ZB_CHANGE_HEADER* pzHeader) { s_vpzHeader.push_back(pzHeader); }
    // The hook is a plain function without an object, so what it collects has to be static too.
    // Two counters alive at once would therefore share this one list.
    static std::vector<ZB_CHANGE_HEADER*> s_vpzHeader;
    ZB_GEOM_CHANGE_HOOK m_pfOld;
};
std::vector<ZB_CHANGE_HEADER*> ChangeCounter::s_vpzHeader;

// One accessor called on any record with four output doubles.
struct AccessorCase {
    // Doubles as the function name looked up in the error log, so it must match the accessor's
    // spelling exactly.
    const char* acName;
    // The one form the accessor accepts; the refusal test skips it and tries the others.
    int32_t eForm;
    // The record is untyped so that a wrong form can be passed in. The second argument must point
    // to at least four doubles, the most that an entry writes.
    std::function<int(void*, double*)> pfCall;
};

// F is deduced from the accessor's own signature, so a table row need not name the record type.
// The cast inside the lambda checks nothing, which lets a foreign record reach the accessor's form
// check.
template <class F>
AccessorCase Vector(const char* acName, int32_t eForm, int (*pf)(const F*, double*))
{
    return {acName, eForm, [pf](void* p, double* ad) { return pf(static_cast<const F*>(p), ad); }};
}
// A parameter declared double[3] is a plain double* to the compiler, so accessors of one value and
// of a vector have the same type and this can forward to Vector.
template <class F>
AccessorCase Value(const char* acName, int32_t eForm, int (*pf)(const F*, double*))
{
    return Vector(acName, eForm, pf);
}
// The first output goes to ad[0] and the second to ad[1]; the other two slots stay unused.
template <class F>
AccessorCase Pair(const char* acName, int32_t eForm, int (*pf)(const F*, double*, double*))
{
    return {acName, eForm, [pf](void* p, double* ad) { return pf(static_cast<const F*>(p), ad, ad + 1); }};
}
// Setters have no outputs, so the array is ignored and 1.0 and 2.0 are passed as the angles. For
// these rows the untouched-output check holds by itself, and the return code, the log and the
// change count do the testing.
template <class F>
AccessorCase Setter(const char* acName, int32_t eForm, int (*pf)(F*, double, double))
{
    return {acName, eForm, [pf](void* p, double*) { return pf(static_cast<F*>(p), 1.0, 2.0); }};
}

// The table behind both refusal tests: a row added here is tried with a null record and with each
// foreign form. Accessors that fit none of the four helpers, such as the four-value plane range
// and the profile copies, bring their own lambda.
std::vector<AccessorCase> AllAccessors()
{
    return {
        Vector("ac_GetPlaneOrigin", NF_TYPE_PLANE, ac_GetPlaneOrigin),
        Vector("ac_GetPlaneVecN", NF_TYPE_PLANE, ac_GetPlaneVecN),
        {"ac_GetPlaneRange", NF_TYPE_PLANE,
         [](void* p, double* ad) { return ac_GetPlaneRange(static_cast<NF_PLANE*>(p), ad, ad + 1, ad + 2, ad + 3); }},
        Vector("ac_GetInfinitePlaneVecU", NF_TYPE_INFINITE_PLANE, ac_GetInfinitePlaneVecU),
        Vector("ac_GetConeApex", NF_TYPE_CONE, ac_GetConeApex),
        Value("ac_GetConeApexAngle", NF_TYPE_CONE, ac_GetConeApexAngle),
        Pair("ac_GetConeHeight", NF_TYPE_CONE, ac_GetConeHeight),
        Setter("ac_SetConeRotationAngle", NF_TYPE_CONE, ac_SetConeRotationAngle),
        Vector("ac_GetCylinderVecV", NF_TYPE_CYLINDER, ac_GetCylinderVecV),
        Value("ac_GetCylinderRadius", NF_TYPE_CYLINDER, ac_GetCylinderRadius),
        Pair("ac_GetCylinderHeight", NF_TYPE_CYLINDER, ac_GetCylinderHeight),
        Setter("ac_SetCylinderRotationAngle", NF_TYPE_CYLINDER, ac_SetCylinderRotationAngle),
        Value("ac_GetSphereRadius", NF_TYPE_SPHERE, ac_GetSphereRadius),
        Pair("ac_GetSphereAngleTopBot", NF_TYPE_SPHERE, ac_GetSphereAngleTopBot),
        Setter("ac_SetSphereRotationAngle", NF_TYPE_SPHERE, ac_SetSphereRotationAngle),
        Vector("ac_GetTorusOrigin", NF_TYPE_TORUS, ac_GetTorusOrigin),
        Value("ac_GetTorusMinorRadius", NF_TYPE_TORUS, ac_GetTorusMinorRadius),
        Pair("ac_GetTorusAngleTopBot", NF_TYPE_TORUS, ac_GetTorusAngleTopBot),
        Pair("ac_GetTorusApexAngle", NF_TYPE_TORUS, ac_GetTorusApexAngle),
        Setter("ac_SetTorusRotationAngle", NF_TYPE_TORUS, ac_SetTorusRotationAngle),
        Vector("ac_GetRevolutionVecN", NF_TYPE_REVOLUTION, ac_GetRevolutionVecN),
        Pair("ac_GetRevolutionParam", NF_TYPE_REVOLUTION, ac_GetRevolutionParam),
        Setter("ac_SetRevolutionRotationAngle", NF_TYPE_REVOLUTION, ac_SetRevolutionRotationAngle),
        Vector("ac_GetTabCylVector", NF_TYPE_TABCYL, ac_GetTabCylVector),
        Pair("ac_GetTabCylHeight", NF_TYPE_TABCYL, ac_GetTabCylHeight),
        {"ac_CopyRevolutionProfile", NF_TYPE_REVOLUTION,
         [](void* p, double*) {
             // The copy is local to the lambda and freed before the code is returned, so the table
             // sees the return code alone. When the accessor refuses the record, the pointer is
             // still null at the free.
             NW_CURVE* pzCopy = nullptr;
             const int iRc = ac_CopyRevolutionProfile(static_cast<NF_REVOLUTION*>(p), &pzCopy);
             nwFreNbs(&pzCopy);
             return iRc;
         }},
        {"ac_CopyTabCylProfile", NF_TYPE_TABCYL,
         [](void* p, double*) {
             NW_CURVE* pzCopy = nullptr;
             const int iRc = ac_CopyTabCylProfile(static_cast<NF_TABCYL*>(p), &pzCopy);
             nwFreNbs(&pzCopy);
             return iRc;
         }},
    };
}

// Holds each form used in the table, so an accessor meets seven foreign forms: 27 rows times 7
// gives 189 pairs.
const int32_t s_aeForm[] = {NF_TYPE_PLANE,  NF_TYPE_CYLINDER,   NF_TYPE_CONE,   NF_TYPE_SPHERE,
                            NF_TYPE_TORUS,  NF_TYPE_REVOLUTION, NF_TYPE_TABCYL, NF_TYPE_INFINITE_PLANE};

// A record of another form has other fields at the offsets read (a
// tabulated cylinder is shorter than a torus): every accessor refuses it,
// writes no output and leaves the record as it was.
TEST(AnalyticFormAccessors, ARecordOfAnotherFormIsRefused)
{
    for (const AccessorCase& c : AllAccessors()) {
        for (const int32_t eOther : s_aeForm) {
            // On its own form the accessor would not answer 3, so that pair is left out.
            if (eOther == c.eForm)
                continue;
            SCOPED_TRACE(std::string(c.acName) + " on form " + std::to_string(eOther));
            // Record, log and counter are new for each pair, so nothing left by an earlier call
            // can satisfy the checks below.
            Form zRecord(eOther);
            QrvErrorLogScope log;
            ChangeCounter zChanges;
            // 7.0 marks the slots as untouched; a zero start could not be told from a zero copied
            // out of the record.
            double adOut[4] = {7.0, 7.0, 7.0, 7.0};
            EXPECT_EQ(3, c.pfCall(zRecord.As<void>(), adOut));
            EXPECT_TRUE(log.Has(c.acName, "Invalid form type"));
            for (const double d : adOut)
                EXPECT_EQ(7.0, d);
            // Matters most for the setters and the profile copies: their form check has to come
            // before the announcement, not after it.
            EXPECT_EQ(0u, ChangeCounter::Count());
            // Reading the tag through NF_PLANE works for each form only because the type field
            // sits at the same place in all of them.
            EXPECT_EQ(0, zRecord.As<NF_PLANE>()->type == eOther ? 0 : 1);
        }
    }
}

TEST(AnalyticFormAccessors, NullRecordsAndOutputsAreRefused)
{
    QrvErrorLogScope log;
    for (const AccessorCase& c : AllAccessors()) {
        SCOPED_TRACE(c.acName);
        double adOut[4] = {};
        // The outputs are valid here, so code 1 can come only from the null record.
        EXPECT_EQ(1, c.pfCall(nullptr, adOut));
        EXPECT_TRUE(log.Has(c.acName, "NULL pointer"));
    }
    // Any one of several outputs null: nothing is written.
    Form zPlane(NF_TYPE_PLANE);
    // Differs from the 5.0 in the outputs, so an early write would show: with only the fourth
    // output null, a getter that wrote as it went would leave 1.0 in adOut[0].
    zPlane.As<NF_PLANE>()->ubgn = 1.0;
    double adOut[4] = {5.0, 5.0, 5.0, 5.0};
    for (int iNull = 0; iNull < 4; ++iNull) {
        // Rebuilt in each round so that exactly one of the four pointers is null.
        double* ap[4] = {adOut, adOut + 1, adOut + 2, adOut + 3};
        ap[iNull] = nullptr;
        EXPECT_EQ(2, ac_GetPlaneRange(zPlane.As<NF_PLANE>(), ap[0], ap[1], ap[2], ap[3]));
    }
    // One check after the loop covers all four rounds, since nothing sets the slots back to 5.0 in
    // between.
    for (const double d : adOut)
        EXPECT_EQ(5.0, d);
    NW_CURVE* pzCopy = nullptr;
    Form zTorus(NF_TYPE_TORUS);
    EXPECT_EQ(2, ac_GetTorusMajorRadius(zTorus.As<NF_TORUS>(), nullptr));
    // The temporary Form lives until the end of the whole statement, so the record is still valid
    // during the call.
    EXPECT_EQ(2, ac_CopyTabCylProfile(Form(NF_TYPE_TABCYL).As<NF_TABCYL>(), nullptr));
    EXPECT_EQ(nullptr, pzCopy);
}

// Heights of a cone come top first, of a cylinder bottom first; the
// parameters of a revolution and a tabulated cylinder bottom first, against
// their record order.
TEST(AnalyticFormAccessors, PairsComeInTheirDocumentedOrder)
{
    Form zCone(NF_TYPE_CONE), zCylinder(NF_TYPE_CYLINDER), zRevolution(NF_TYPE_REVOLUTION), zTabCyl(NF_TYPE_TABCYL),
        zTorus(NF_TYPE_TORUS);
    // Four different values, so a swapped pair shows, and so does an answer taken from the tube
    // angles instead of the angles about the axis.
    zTorus.As<NF_TORUS>()->bgnang = 0.5;
    zTorus.As<NF_TORUS>()->endang = 2.0;
    zTorus.As<NF_TORUS>()->topang = 1.0;
    zTorus.As<NF_TORUS>()->botang = -1.0;
    // Cone and cylinder get the same heights, 0 and 10, so their expected rows (10, 0 and 0, 10)
    // differ by nothing but the order of the outputs.
    zCone.As<NF_CONE>()->botheight = 0.0;
    zCone.As<NF_CONE>()->topheight = 10.0;
    zCylinder.As<NF_CYLINDER>()->botheight = 0.0;
    zCylinder.As<NF_CYLINDER>()->topheight = 10.0;
    zRevolution.As<NF_REVOLUTION>()->botprm = 0.25;
    zRevolution.As<NF_REVOLUTION>()->topprm = 0.75;
    zTabCyl.As<NF_TABCYL>()->botprm = -1.0;
    zTabCyl.As<NF_TABCYL>()->topprm = 3.0;
    // The lambdas hold the records by reference; the forms are declared above the table and so
    // outlive it.
    const struct {
        const char* acCase;
        std::function<int(double*, double*)> pfCall;
        double dFirst, dSecond;
    } aCase[] = {
        {"cone heights", [&](double* a, double* b) { return ac_GetConeHeight(zCone.As<NF_CONE>(), a, b); }, 10.0,
         0.0},
        {"cylinder heights",
         [&](double* a, double* b) { return ac_GetCylinderHeight(zCylinder.As<NF_CYLINDER>(), a, b); }, 0.0, 10.0},
        {"revolution parameters",
         [&](double* a, double* b) { return ac_GetRevolutionParam(zRevolution.As<NF_REVOLUTION>(), a, b); }, 0.25,
         0.75},
        {"tabulated cylinder parameters",
         [&](double* a, double* b) { return ac_GetTabCylParam(zTabCyl.As<NF_TABCYL>(), a, b); }, -1.0, 3.0},
        {"torus angles about the axis",
         [&](double* a, double* b) { return ac_GetTorusApexAngle(zTorus.As<NF_TORUS>(), a, b); }, 0.5, 2.0},
        {"torus angles of the tube",
         [&](double* a, double* b) { return ac_GetTorusAngleTopBot(zTorus.As<NF_TORUS>(), a, b); }, 1.0, -1.0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        double dFirst = 0.0, dSecond = 0.0;
        ASSERT_EQ(0, c.pfCall(&dFirst, &dSecond));
        EXPECT_EQ(c.dFirst, dFirst);
        EXPECT_EQ(c.dSecond, dSecond);
    }
    Form zPlane(NF_TYPE_PLANE);
    NF_PLANE* pzPlane = zPlane.As<NF_PLANE>();
    // The values rise in the order ubgn, uend, vbgn, vend, so any exchange of two outputs breaks
    // the 1, 2, 3, 4 expected below.
    pzPlane->ubgn = 1.0, pzPlane->uend = 2.0, pzPlane->vbgn = 3.0, pzPlane->vend = 4.0;
    // Only the third component is set. The expected 0, 0, 1 also needs the other two to be zero in
    // a new record.
    pzPlane->n_vec[2] = 1.0;
    double ad[4] = {}, adN[3] = {};
    ASSERT_EQ(0, ac_GetPlaneRange(pzPlane, ad, ad + 1, ad + 2, ad + 3));
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0, 4.0}), std::vector<double>(ad, ad + 4));
    ASSERT_EQ(0, ac_GetPlaneVecN(pzPlane, adN));
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 1.0}), std::vector<double>(adN, adN + 3));
}

// Each vector accessor of the two planes answers its own field of the
// record (the fields hold different values).
TEST(AnalyticFormAccessors, PlaneVectorsComeFromTheirOwnFields)
{
    Form zPlane(NF_TYPE_PLANE), zInfinite(NF_TYPE_INFINITE_PLANE);
    // A generic lambda serves both record types because their four vector fields have the same
    // names.
    auto Fill = [](auto* pz) {
        for (int k = 0; k < 3; ++k) {
            // The fields become 1 2 3, 11 12 13, 21 22 23 and 31 32 33. No number occurs twice
            // within a record, so one wrong field or component is enough to fail.
            pz->origin[k] = 1.0 + k;
            pz->u_vec[k] = 11.0 + k;
            pz->v_vec[k] = 21.0 + k;
            pz->n_vec[k] = 31.0 + k;
        }
    };
    Fill(zPlane.As<NF_PLANE>());
    Fill(zInfinite.As<NF_INFINITE_PLANE>());
    const struct {
        const char* acName;
        std::function<int(double*)> pfCall;
        // The first component fixes the other two, which follow in steps of one: 21.0 stands for
        // 21, 22, 23.
        double dFirst;
    } aCase[] = {
        {"ac_GetPlaneOrigin", [&](double* ad) { return ac_GetPlaneOrigin(zPlane.As<NF_PLANE>(), ad); }, 1.0},
        {"ac_GetPlaneVecU", [&](double* ad) { return ac_GetPlaneVecU(zPlane.As<NF_PLANE>(), ad); }, 11.0},
        {"ac_GetPlaneVecV", [&](double* ad) { return ac_GetPlaneVecV(zPlane.As<NF_PLANE>(), ad); }, 21.0},
        {"ac_GetPlaneVecN", [&](double* ad) { return ac_GetPlaneVecN(zPlane.As<NF_PLANE>(), ad); }, 31.0},
        {"ac_GetInfinitePlaneOrigin",
         [&](double* ad) { return ac_GetInfinitePlaneOrigin(zInfinite.As<NF_INFINITE_PLANE>(), ad); }, 1.0},
        {"ac_GetInfinitePlaneVecU",
         [&](double* ad) { return ac_GetInfinitePlaneVecU(zInfinite.As<NF_INFINITE_PLANE>(), ad); }, 11.0},
        {"ac_GetInfinitePlaneVecV",
         [&](double* ad) { return ac_GetInfinitePlaneVecV(zInfinite.As<NF_INFINITE_PLANE>(), ad); }, 21.0},
        {"ac_GetInfinitePlaneVecN",
         [&](double* ad) { return ac_GetInfinitePlaneVecN(zInfinite.As<NF_INFINITE_PLANE>(), ad); }, 31.0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        double ad[3] = {};
        ASSERT_EQ(0, c.pfCall(ad));
        EXPECT_EQ((std::vector<double>{c.dFirst, c.dFirst + 1, c.dFirst + 2}), std::vector<double>(ad, ad + 3));
    }
}

TEST(AnalyticFormAccessors, RotationSettersAnnounceTheFirstChangeOnce)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* acCase;
        double dBgn, dEnd;
        // Used twice below: as the number of announcements and as the dirty flag expected after
        // the first call.
        size_t nAnnounced;
    } aCase[] = {
        {"the stored angles", 0.5, 1.5, 0},
        {"a new begin, then a new end", 0.7, 1.9, 1},
        {"a new end only", 0.5, 2.0, 1},
        {"a NaN differs from itself", dNaN, 1.5, 1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        Form zTorus(NF_TYPE_TORUS);
        NF_TORUS* pzTorus = zTorus.As<NF_TORUS>();
        pzTorus->chghdr.dirty = 0; // as a record whose owner armed it
        pzTorus->bgnang = 0.5;
        pzTorus->endang = 1.5;
        // Created after the record is prepared, so only the setter calls are counted.
        ChangeCounter zChanges;
        ASSERT_EQ(0, ac_SetTorusRotationAngle(pzTorus, c.dBgn, c.dEnd));
        EXPECT_EQ(c.nAnnounced, ChangeCounter::Count());
        // The flag goes from 0 to 1 together with the announcement, so both can be compared with
        // the same number. When both angles change, as from 0.5, 1.5 to 0.7, 1.9, the count is
        // still one.
        EXPECT_EQ(c.nAnnounced, static_cast<size_t>(pzTorus->chghdr.dirty));
        // NaN compares unequal even to itself, so a stored NaN has to be recognised with isnan.
        EXPECT_TRUE(std::isnan(c.dBgn) ? std::isnan(pzTorus->bgnang) : pzTorus->bgnang == c.dBgn);
        EXPECT_EQ(c.dEnd, pzTorus->endang);
        // Once changed, a further change announces nothing.
        ASSERT_EQ(0, ac_SetTorusRotationAngle(pzTorus, 3.0, 4.0));
        // The total is 1 in each row, for two reasons. With the stored angles the first call
        // announced nothing and this one makes the first change; in the other rows the first call
        // already announced and this one stays silent.
        EXPECT_EQ(1u, ChangeCounter::Count());
    }
}

TEST(AnalyticFormAccessors, ProfileCopiesAnnounceAndCopy)
{
    // A straight profile of order 2.
    const double adPoint[] = {0.0, 0.0, 0.0, 1.0, 1.0, 0.0, 2.0, 1.0};
    // Order 2 with 2 points needs 2 + 2 = 4 knots. The points take four doubles each, the last
    // being 1.0 in both.
    const double adKnot[] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pzProfile = nullptr;
    ASSERT_EQ(0, nwStNURB(2, 2, adPoint, adKnot, &pzProfile));
    Form zRevolution(NF_TYPE_REVOLUTION);
    // From here the record refers to the curve, and the test itself frees only the copies.
    zRevolution.As<NF_REVOLUTION>()->prfcrv = pzProfile;
    zRevolution.As<NF_REVOLUTION>()->chghdr.dirty = 0;
    ChangeCounter zChanges;
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, ac_CopyRevolutionProfile(zRevolution.As<NF_REVOLUTION>(), &pzCopy));
    ASSERT_NE(nullptr, pzCopy);
    // A different address shows that the caller gets a curve of its own and not the record's
    // profile.
    EXPECT_NE(pzProfile, pzCopy);
    EXPECT_EQ(1u, ChangeCounter::Count());
    EXPECT_EQ(1, zRevolution.As<NF_REVOLUTION>()->chghdr.dirty);
    // Must come before the pointer is used again, or the first copy would be lost.
    nwFreNbs(&pzCopy);
    ASSERT_EQ(0, ac_CopyRevolutionProfile(zRevolution.As<NF_REVOLUTION>(), &pzCopy));
    // The first copy left the record dirty, so the second one adds no announcement.
    EXPECT_EQ(1u, ChangeCounter::Count());
    // The last check of this test expects null, so this call has to reset the pointer as well as
    // free the curve.
    nwFreNbs(&pzCopy);

    // Without a profile the copy fails, after the announcement.
    QrvErrorLogScope log;
    Form zTabCyl(NF_TYPE_TABCYL);
    zTabCyl.As<NF_TABCYL>()->chghdr.dirty = 0;
    // Only failure is asked for, not a certain number, because the code is the one handed on from
    // the curve copy.
    EXPECT_NE(0, ac_CopyTabCylProfile(zTabCyl.As<NF_TABCYL>(), &pzCopy));
    EXPECT_TRUE(log.Has("ac_CopyTabCylProfile", "nwCpyNbs"));
    // One from the revolution and one from this record: the dirty flag belongs to each record, so
    // the earlier announcement does not silence this one.
    EXPECT_EQ(2u, ChangeCounter::Count());
    EXPECT_EQ(1, zTabCyl.As<NF_TABCYL>()->chghdr.dirty);
    EXPECT_EQ(nullptr, pzCopy);
}

// ac_TorusIsLemon takes its tolerances from the current model, which the plain field accessors do
// not need, so its test runs on a fixture.
class TorusLemonTest : public axtest::AccessFixture {};

TEST_F(TorusLemonTest, OnlyTheInnerPartOfASpindleTorusIsALemon)
{
    // A point of the tube at angle a lies at major + minor * cos(a) from the axis, and the lemon
    // is where this is negative. With radii 1 and 2 that means cos(a) < -0.5, about 2.09 to 4.19,
    // so 2.2 to 4.0 lies wholly inside. The whole tube also contains a = 0, at distance 3. With
    // equal radii the distance never drops below zero, so the horn torus is no lemon.
    const struct {
        const char* acCase;
        double dMajor, dMinor, dBot, dTop;
        int bLemon;
    } aCase[] = {
        {"ring torus", 10.0, 2.0, -M_PI, M_PI, 0},
        {"spindle, inner tube angles", 1.0, 2.0, 2.2, 4.0, 1},
        {"spindle, whole tube", 1.0, 2.0, -M_PI, M_PI, 0},
        {"spindle, outer tube angles", 1.0, 2.0, -1.0, 1.0, 0},
        {"horn torus", 2.0, 2.0, 2.2, 4.0, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        Form zTorus(NF_TYPE_TORUS);
        NF_TORUS* pzTorus = zTorus.As<NF_TORUS>();
        pzTorus->majrad = c.dMajor;
        pzTorus->minrad = c.dMinor;
        pzTorus->botang = c.dBot;
        pzTorus->topang = c.dTop;
        // Neither 0 nor 1, so an answer that was never written cannot pass for a result.
        int bLemon = -1;
        ASSERT_EQ(0, ac_TorusIsLemon(pzTorus, &bLemon));
        EXPECT_EQ(c.bLemon, bLemon);
    }
    QrvErrorLogScope log;
    Form zTorus(NF_TYPE_TORUS);
    EXPECT_EQ(2, ac_TorusIsLemon(zTorus.As<NF_TORUS>(), nullptr));
    EXPECT_TRUE(log.HasExact("ac_TorusIsLemon", "NULL pointer"));
    int bLemon = -1;
    // The cone is merely cast to a torus; its type tag gives it away, and the -1 checked next
    // shows that the refusal comes before the output is first written.
    EXPECT_EQ(3, ac_TorusIsLemon(Form(NF_TYPE_CONE).As<NF_TORUS>(), &bLemon));
    EXPECT_EQ(-1, bLemon);
}

} // namespace
