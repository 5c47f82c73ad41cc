/*
 * Checks both directions of the property text conversion: exact texts for known values, values
 * built from hand-written texts, full round trips, and refused input. Most tests run through
 * tables of cases, using TextOf to write, Built to read where success is expected, and Build where
 * the return code itself matters. SameValue compares a value with the one read back. Many of the
 * texts are also passed to Seed, which stores them as fuzzing input together with the type they
 * belong to. The sample curve, surface, volume and polygon set come from small factory functions
 * shared by several tests.
 */
#include "vuq_polygon/ax_GetMoxPropertyValueAsText.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/SessionArchive.h"
#include "vuq_qox3/polygon_rep/KelPolygonSetWriter.h"
#include "vuq_qox3/polygon_rep/KelZBTextConverter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using namespace mox;

namespace {

// The character-set mode of the process for the life of the object.
class CharSetModeScope {
public:
    // The mode is global to the process, so the old one is saved before the switch and restored by
    // the destructor, even when a failed ASSERT leaves the test early.
    explicit CharSetModeScope(KxuCharSetMode eMode) : m_eBefore(KxuString::GetCurrentCharSetMode())
    {
        KxuString::SetCurrentCharSetModeForVuqInternalUse(eMode);
    }
    ~CharSetModeScope() { KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eBefore); }

private:
    KxuCharSetMode m_eBefore;
};

// Names may contain blanks, which become underscores. Only the low byte of the type is stored with
// the text, so types that differ just in their sub-kind give the same type byte.
void Seed(std::string strName, uint32_t uType, const std::string& str)
{
    std::replace(strName.begin(), strName.end(), ' ', '_');
    QrvWriteFuzzSeed("property_value_text", strName, static_cast<uint8_t>(uType & 0xFF), str.data(), str.size());
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the test goes on with whatever str holds.
std::string TextOf(const KxmPropertyValue& zValue)
{
    KxuString str;
    EXPECT_EQ(AX_PROPERTY_TEXT_OK, ax_GetMoxPropertyValueAsText(zValue, &str));
    return str.GetString();
}

// 0 or 99, and the value built (empty on failure).
int Build(uint32_t uType, const std::string& strText, KxmPropertyValue& zValue)
{
    // The converter may change the character-set mode of its text in place. Working on a local
    // string keeps that away from the caller.
    KxuString str(strText, KxuString::GetCurrentCharSetMode());
    return ax_SetMoxPropertyValueAsText(zValue, KxmEnumPropertyType(uType), str);
}

// For texts that must be accepted: a failure is recorded together with the text, and the still
// empty value is returned.
KxmPropertyValue Built(uint32_t uType, const std::string& strText)
{
    KxmPropertyValue zValue;
    EXPECT_EQ(AX_PROPERTY_TEXT_OK, Build(uType, strText, zValue)) << strText;
    return zValue;
}

// Two NaNs count as equal, which == alone would deny, so that the NaN case can pass the round
// trip. Zero and minus zero count as equal as well; the round trip tells them apart by comparing
// the texts.
bool SameDouble(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// With n = 0 the result is true and neither pointer is read.
bool SameDoubles(const double* a, const double* b, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        if (!SameDouble(a[i], b[i]))
            return false;
    }
    return true;
}

// Collects the numbers of a curve in one vector: four per control point, followed by the knots,
// whose number is order plus point count. For the curve of CurveValue that is 4 * 3 + 3 + 3 = 18.
std::vector<double> CurveNumbers(const NW_CURVE* pz)
{
    std::vector<double> vd(static_cast<size_t>(4 * pz->ncpnt + pz->mord + pz->ncpnt));
    EXPECT_EQ(0, nwGetDbl(pz, vd.data(), vd.data() + 4 * pz->ncpnt));
    return vd;
}

// Type and payload alike; geometry by its numbers and flags.
::testing::AssertionResult SameValue(const KxmPropertyValue& a, const KxmPropertyValue& b)
{
    // The complete types must agree first. Only then may the switch on the type of a read b
    // through the same getters.
    if (a.GetEnumPropertyType().GetValue() != b.GetEnumPropertyType().GetValue())
        return ::testing::AssertionFailure() << "types " << a.GetEnumPropertyType().GetValue() << " and "
                                             << b.GetEnumPropertyType().GetValue();
    bool bSame = true;
    switch (a.GetPropertyMajorType()) {
    case KXM_PROPTYPE_TEXT:
        // Both the mode and the content must match, since the same bytes in another mode are a
        // different text.
        bSame = a.GetText().GetCharSetMode() == b.GetText().GetCharSetMode() &&
                a.GetText().GetAcpString() == b.GetText().GetAcpString();
        break;
    case KXM_PROPTYPE_INTEGER: bSame = a.GetInteger() == b.GetInteger(); break;
    case KXM_PROPTYPE_INTEGER_64: bSame = a.GetInteger64() == b.GetInteger64(); break;
    case KXM_PROPTYPE_FLOATING_POINT: bSame = SameDouble(a.GetFloatingPoint(), b.GetFloatingPoint()); break;
    case KXM_PROPTYPE_FLOATING_POINT_2: bSame = SameDoubles(a.GetFloatingPoint2(), b.GetFloatingPoint2(), 2); break;
    case KXM_PROPTYPE_FLOATING_POINT_3: bSame = SameDoubles(a.GetFloatingPoint3(), b.GetFloatingPoint3(), 3); break;
    case KXM_PROPTYPE_TRANSFORMATION:
        bSame = SameDoubles(a.GetTransformation(), b.GetTransformation(), 16);
        break;
    case KXM_PROPTYPE_BOOL: bSame = a.GetBool() == b.GetBool(); break;
    case KXM_PROPTYPE_FLOATING_ARRAY:
        // The counts are compared first, and && then keeps SameDoubles from reading past the
        // shorter array.
        bSame = a.GetFloatingPointArrayCount() == b.GetFloatingPointArrayCount() &&
                SameDoubles(a.GetFloatingPointArray(), b.GetFloatingPointArray(), a.GetFloatingPointArrayCount());
        break;
    case KXM_PROPTYPE_CURVE: {
        const NW_CURVE* p = a.GetCurve();
        const NW_CURVE* q = b.GetCurve();
        // Orders, counts and flags come before the numbers, so CurveNumbers is called only for
        // curves of the same size.
        bSame = p->mord == q->mord && p->ncpnt == q->ncpnt && p->dim == q->dim && p->ratflg == q->ratflg &&
                p->clsflg == q->clsflg && p->type == q->type && CurveNumbers(p) == CurveNumbers(q);
        break;
    }
    case KXM_PROPTYPE_SURFACE: {
        const NF_SURFACE* p = a.GetSurface();
        const NF_SURFACE* q = b.GetSurface();
        // Four numbers per control point; the 2 by 2 sample surface has 16, with 2 + 2 = 4 knots
        // in each direction.
        const size_t nNumber = static_cast<size_t>(4 * p->ucpnt * p->vcpnt);
        // The order of the terms matters: the orders and point counts of both surfaces must be
        // known to agree before arrays of q are read with lengths taken from p.
        bSame = p->uord == q->uord && p->vord == q->vord && p->ucpnt == q->ucpnt && p->vcpnt == q->vcpnt &&
                p->uclsflg == q->uclsflg && p->vclsflg == q->vclsflg && p->upolflg == q->upolflg &&
                p->vpolflg == q->vpolflg && p->uratflg == q->uratflg && p->vratflg == q->vratflg &&
                p->type == q->type && SameDoubles(p->cpnt, q->cpnt, nNumber) &&
                SameDoubles(p->uknot, q->uknot, size_t(p->uord + p->ucpnt)) &&
                SameDoubles(p->vknot, q->vknot, size_t(p->vord + p->vcpnt));
        break;
    }
    case KXM_PROPTYPE_VOLUME_NURBS: {
        const NV_VOLUME* p = a.GetVolumeNurbs();
        const NV_VOLUME* q = b.GetVolumeNurbs();
        // As for surfaces, the sizes are checked before the arrays are read with the lengths of p.
        // The sample volume has 4 * 2 * 2 * 2 = 32 control numbers.
        bSame = p->uord == q->uord && p->vord == q->vord && p->word == q->word && p->ucpnt == q->ucpnt &&
                p->vcpnt == q->vcpnt && p->wcpnt == q->wcpnt &&
                SameDoubles(p->cpnt, q->cpnt, size_t(4 * p->ucpnt * p->vcpnt * p->wcpnt)) &&
                SameDoubles(p->uknot, q->uknot, size_t(p->uord + p->ucpnt)) &&
                SameDoubles(p->wknot, q->wknot, size_t(p->word + p->wcpnt));
        break;
    }
    case KXM_PROPTYPE_POLYGON_SET: {
        const KxmDefaultPolygonSet* p = a.GetDefaultPolygonSet();
        const KxmDefaultPolygonSet* q = b.GetDefaultPolygonSet();
        // Equal counts are the condition for the loops below, which read both sets with the
        // indices 1 to n of the first.
        bSame = p->GetNormalVectorMode() == q->GetNormalVectorMode() && p->GetDataType() == q->GetDataType() &&
                p->GetAllVertexIndex(0, nullptr) == q->GetAllVertexIndex(0, nullptr) &&
                p->GetAllPolygonIndex(0, nullptr) == q->GetAllPolygonIndex(0, nullptr);
        for (int64_t i = 1; bSame && i <= p->GetAllVertexIndex(0, nullptr); ++i)
            bSame = p->GetVertexCoord(i) == q->GetVertexCoord(i);
        // Loops are compared by their number per polygon only; the vertices they name are covered
        // where the round trip compares the texts byte by byte.
        for (int64_t i = 1; bSame && i <= p->GetAllPolygonIndex(0, nullptr); ++i)
            bSame = p->GetAllLoopIndexInPolygon(i, 0, nullptr) == q->GetAllLoopIndexInPolygon(i, 0, nullptr);
        break;
    }
    // The remaining types have no payload compared here. For a cancelled value the equal type is
    // all there is to check.
    default: break;
    }
    return bSame ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "payloads differ";
}

// The three deleters pass the address of their own parameter, as the free functions ask for a
// pointer to the pointer.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
struct VolumeFree {
    void operator()(NV_VOLUME* p) const { nvFreNbv(&p); }
};

// A curve of order 3 with three control points of four numbers each and 3 + 3 = 6 knots. The last
// number differs from point to point (1, 0.5, 2), so a lost or shifted one shows.
KxmPropertyValue CurveValue()
{
    const double adPoint[] = {0, 0, 0, 1, 1, 2, 0, 0.5, 3, 1, -1, 2};
    const double adKnot[] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, adPoint, adKnot, 3, 1, &pz));
    // Set by hand so that the exact text expected in a later test does not depend on what the
    // constructor function leaves there. The reader accepts no other curve type than this one.
    pz->clsflg = 0;
    pz->type = NW_TYPE_GENERAL;
    std::unique_ptr<NW_CURVE, CurveFree> p(pz);
    // The type carries a sub-kind, so the round trip also shows that the sub-kind of a curve
    // survives.
    return KxmPropertyValue(p.get(), KxmEnumPropertyType(KXM_PROPTYPE_3D_CURVE));
}

// A surface of order 2 with 2 by 2 control points; one knot array serves both directions.
KxmPropertyValue SurfaceValue()
{
    const double adPoint[] = {0, 0, 0, 1, 0, 1, 0.25, 1, 1, 0, 0.5, 1, 1, 1, -0.125, 2};
    const double adKnot[] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, adPoint, adKnot, adKnot, &pz));
    pz->type = NF_TYPE_GENERAL;
    // The closed and polynomial flags differ between u and v, so a reader or writer that swapped
    // the two directions would be noticed.
    pz->uclsflg = 2;
    pz->vclsflg = 0;
    pz->upolflg = 1;
    pz->vpolflg = 0;
    pz->uratflg = 1;
    pz->vratflg = 1;
    std::unique_ptr<NF_SURFACE, SurfaceFree> p(pz);
    return KxmPropertyValue(p.get());
}

KxmPropertyValue VolumeValue()
{
    std::vector<double> vd;
    // The bits of i give the corner of a unit cube, with x changing fastest, and the fourth number
    // grows with i. For i = 5 the point is {1, 0, 1, 3.5}; no two points are alike.
    for (int i = 0; i < 8; ++i)
        vd.insert(vd.end(), {double(i & 1), double((i >> 1) & 1), double(i >> 2), 1.0 + 0.5 * i});
    const double adKnot[] = {0, 0, 1, 1};
    NV_VOLUME* pz = nullptr;
    EXPECT_EQ(0, nvStNURB(2, 2, 2, 2, 2, 2, vd.data(), adKnot, adKnot, adKnot, &pz));
    std::unique_ptr<NV_VOLUME, VolumeFree> p(pz);
    return KxmPropertyValue(p.get());
}

// One quadrilateral over four vertices. The coordinates 0.1, -1e-7 and 1e100 need all 17 digits or
// an exponent in the text.
KxmPropertyValue PolygonSetValue()
{
    KxmDefaultPolygonSet zSet(KXM_NORM_VEC_MODE_NONE, 2);
    zSet.AddVertex({0, 0, 0});
    zSet.AddVertex({1, 0, 0.1});
    zSet.AddVertex({0, 1, -1e-7});
    zSet.AddVertex({1, 1, 1e100});
    // Vertex indices count from 1. The order 1, 2, 4, 3 runs around the square, whereas 1, 2, 3, 4
    // would cross it.
    const int64_t aiQuad[] = {1, 2, 4, 3};
    zSet.AddPolygon(4, aiQuad, nullptr, nullptr);
    zSet.AddPolygonGroup(std::vector<int64_t>{1});
    return KxmPropertyValue(&zSet);
}

} // namespace

// The expected texts are spelled out, so a change of format shows even if reader and writer
// changed together and still agreed with each other.
TEST(PropertyValueAsText, WrittenTexts)
{
    const double ad3[] = {1, 2.5, -3};
    const double ad2[] = {1, 2};
    const double adIdentity[] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double adArray[] = {1.5, 2};
    // Each row holds the value and its exact text; the name labels failures and becomes part of
    // the seed name.
    struct Case {
        const char* acName;
        KxmPropertyValue zValue;
        const char* acText;
    } aCase[] = {
        {"integer", KxmPropertyValue(int32_t(7)), "7"},
        {"negative integer", KxmPropertyValue(int32_t(-7)), "-7"},
        {"smallest integer 64", KxmPropertyValue(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {"one", KxmPropertyValue(1.0, KXM_PROPTYPE_FLOATING_POINT), "1"},
        {"tenth", KxmPropertyValue(0.1, KXM_PROPTYPE_FLOATING_POINT), "0.10000000000000001"},
        {"large", KxmPropertyValue(1e300, KXM_PROPTYPE_LENGTH), "1.0000000000000001E+300"},
        {"three numbers", KxmPropertyValue(ad3, KXM_PROPTYPE_3D_COORD), "1 2.5 -3"},
        {"two numbers", KxmPropertyValue(ad2, KXM_PROPTYPE_FLOATING_POINT_2), "1 2"},
        {"identity", KxmPropertyValue(adIdentity, KXM_PROPTYPE_TRANSFORMATION), "1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n"},
        {"true", KxmPropertyValue(true), "t"},
        {"false", KxmPropertyValue(false), "f"},
        {"floating array", KxmPropertyValue(adArray, 2, KXM_PROPTYPE_3D_COORD_ARRAY), "2 1.5 2"},
        {"no numbers", KxmPropertyValue(adArray, 0, KXM_PROPTYPE_FLOATING_ARRAY), "0"},
        {"cancelled", KxmPropertyValue::MakeCancelled(), ""},
        {"empty", KxmPropertyValue(), ""},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.acText, TextOf(c.zValue));
        // The expected text is stored, not the one written, so the seeds stay the same when the
        // writer fails.
        Seed(std::string("read_") + c.acName, c.zValue.GetEnumPropertyType().GetValue(), c.acText);
    }
    // A colour has a text although none can be built from it, as a later test shows. The blank at
    // the end belongs to the format.
    MogMaterialColor zRgb{MATERIAL_COLOR_RGB, {0.25, 0.5, 1}};
    KxmMaterialColor zColor(zRgb);
    EXPECT_EQ("1:0.25 0.5 1 ", TextOf(KxmPropertyValue(&zColor)));
}

TEST(PropertyValueAsText, HatchingPatternsHaveNoText)
{
    // Declared first and so destroyed last, after the attribute and the pattern container that
    // were made from it.
    KxmModelSessionPtr pzSession = QrvNewMoxSession();
    KxmSmartPtr<KxmAttribute> pzOwner = MogCreateObject<KxmAttribute>(pzSession->GetObjectFamily());
    KxmHatchingPatternContainer zContainer{KxmSmartPtr<KxmObject>(pzOwner)};
    const KxmPropertyValue zValue(zContainer.CreatePattern("P"));
    // Other kinds of value give an empty text too, so the test would prove nothing if the value
    // were not really a hatching pattern.
    ASSERT_EQ(KXM_PROPTYPE_HATCHING_PATTERN, zValue.GetPropertyMajorType());
    EXPECT_EQ("", TextOf(zValue));
}

TEST(PropertyValueAsText, CharacterSetModes)
{
    // The current mode is set to ACP so that it differs from the UTF-8 strings below; otherwise a
    // kept mode and a converted one would look the same.
    CharSetModeScope zAcp(KXU_CHARSET_ACP);
    // A text value keeps its own mode and bytes; every other value comes in the current mode.
    KxuString str;
    ASSERT_EQ(0, ax_GetMoxPropertyValueAsText(KxmPropertyValue(KxuString("\xC3\xA9", KXU_CHARSET_UTF8)), &str));
    EXPECT_EQ(KXU_CHARSET_UTF8, str.GetCharSetMode());
    EXPECT_EQ("\xC3\xA9", str.GetUTF8String());
    // The same string object is used again, still in UTF-8 from the first call. The check that
    // follows thus shows that the result replaces the mode as well as the characters.
    ASSERT_EQ(0, ax_GetMoxPropertyValueAsText(KxmPropertyValue(int32_t(3)), &str));
    EXPECT_EQ(KXU_CHARSET_ACP, str.GetCharSetMode());

    // Building a text value takes the caller's string as it is ...
    KxuString strUtf8("\xC3\xA9", KXU_CHARSET_UTF8);
    KxmPropertyValue zText;
    // Checked on both sides: the value has the mode of the string, and the string itself was not
    // converted.
    ASSERT_EQ(0, ax_SetMoxPropertyValueAsText(zText, KXM_PROPTYPE_TEXT, strUtf8));
    EXPECT_EQ(KXU_CHARSET_UTF8, zText.GetText().GetCharSetMode());
    EXPECT_EQ(KXU_CHARSET_UTF8, strUtf8.GetCharSetMode());
    // ... every type that reads the text brings the caller's string into the current mode first.
    KxuString strNumber("12", KXU_CHARSET_UTF8);
    KxmPropertyValue zInteger;
    ASSERT_EQ(0, ax_SetMoxPropertyValueAsText(zInteger, KXM_PROPTYPE_INTEGER, strNumber));
    EXPECT_EQ(12, zInteger.GetInteger());
    // The conversion is visible to the caller, because the text is passed by reference and changed
    // in place.
    EXPECT_EQ(KXU_CHARSET_ACP, strNumber.GetCharSetMode());
    // The cancelled value does not read its text.
    KxuString strAny("x", KXU_CHARSET_UTF8);
    KxmPropertyValue zCancelled;
    ASSERT_EQ(0, ax_SetMoxPropertyValueAsText(zCancelled, KXM_PROPTYPE_CANCELLED, strAny));
    EXPECT_EQ(KXU_CHARSET_UTF8, strAny.GetCharSetMode());
}

TEST(PropertyValueAsText, BuiltValues)
{
    // Leading blanks are skipped and reading stops at the first character that is no digit;
    // without any digit the result is 0, not a failure.
    EXPECT_EQ(12, Built(KXM_PROPTYPE_INTEGER, " 12abc").GetInteger());
    EXPECT_EQ(0, Built(KXM_PROPTYPE_INTEGER, "abc").GetInteger());
    EXPECT_EQ(std::numeric_limits<int64_t>::min(),
              Built(KXM_PROPTYPE_INTEGER_64, "-9223372036854775808").GetInteger64());
    EXPECT_EQ(0.1, Built(KXM_PROPTYPE_FLOATING_POINT, "0.10000000000000001").GetFloatingPoint());
    EXPECT_EQ(1e300, Built(KXM_PROPTYPE_FLOATING_POINT, "1.0000000000000001E+300").GetFloatingPoint());
    // A single number is always of the plain type ...
    EXPECT_EQ(uint32_t(KXM_PROPTYPE_FLOATING_POINT),
              Built(KXM_PROPTYPE_LENGTH, "2").GetEnumPropertyType().GetValue());
    // ... numbered values keep the sub-kind.
    const KxmPropertyValue zCoord = Built(KXM_PROPTYPE_3D_COORD, "1 2.5 -3");
    EXPECT_EQ(uint32_t(KXM_PROPTYPE_3D_COORD), zCoord.GetEnumPropertyType().GetValue());
    EXPECT_EQ(-3.0, zCoord.GetFloatingPoint3()[2]);
    EXPECT_EQ(uint32_t(KXM_PROPTYPE_2D_VECTOR), Built(KXM_PROPTYPE_2D_VECTOR, "1 2").GetEnumPropertyType().GetValue());
    const KxmPropertyValue zMatrix =
        Built(KXM_PROPTYPE_TRANSFORMATION, "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1");
    // Blanks and line breaks separate the numbers equally well, so the sixteen numbers on one line
    // equal the four rows of the writer.
    EXPECT_TRUE(SameValue(zMatrix, Built(KXM_PROPTYPE_TRANSFORMATION, "1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n")));
    EXPECT_EQ(1.0, zMatrix.GetTransformation()[15]);

    // Only a small "t" in first place counts as true. The empty text is false and still builds a
    // value, unlike the empty text of an array.
    const struct {
        const char* acText;
        bool b;
    } aBool[] = {{"t", true}, {"true", true}, {"tx", true}, {"T", false}, {"f", false}, {"1", false}, {"", false}};
    for (const auto& c : aBool)
        EXPECT_EQ(c.b, Built(KXM_PROPTYPE_BOOL, c.acText).GetBool()) << c.acText;

    // With its blank this token has 301 bytes, too long for the number buffer. Its value, about
    // 1.1E+299, would still fit a double, so the expected 0 can come only from skipping the token.
    const std::string strLongToken(300, '1');
    // The rows mark the edges of the array reader. The limit on the count is the size of the text
    // plus 1024, so "1030 1" with its 6 bytes is just accepted. A token may have 255 bytes
    // including its blank: 254 digits are read, 255 digits are skipped and give 0.
    const struct {
        const char* acName;
        std::string strText;
        std::vector<double> vd;
    } aArray[] = {
        {"two blanks", "3 1.5  2", {1.5, 0, 2}},
        {"missing at the end", "3 1.5", {1.5, 0, 0}},
        {"beyond the count", "1 1.5 2", {1.5}},
        {"no blank", "2", {0, 0}},
        {"at the limit", "1030 1", [] {
             // The one number present comes first, and the other 1029 are expected to be 0.
             std::vector<double> vd(1030, 0.0);
             vd[0] = 1;
             return vd;
         }()},
        {"token too long", "2 " + strLongToken + " 7", {0, 7}},
        {"token of 255 bytes", "1 " + strLongToken.substr(0, 254) + " ",
         {std::atof(strLongToken.substr(0, 254).c_str())}},
        {"token of 256 bytes", "1 " + strLongToken.substr(0, 255) + " ", {0}},
    };
    for (const auto& c : aArray) {
        SCOPED_TRACE(c.acName);
        // Built with a sub-kind of the array type, which the value must keep. The check is an
        // ASSERT because the lines after it read the array, which a value of another type would
        // not have.
        const KxmPropertyValue zArray = Built(KXM_PROPTYPE_INERTIA_ARRAY, c.strText);
        ASSERT_EQ(uint32_t(KXM_PROPTYPE_INERTIA_ARRAY), zArray.GetEnumPropertyType().GetValue());
        EXPECT_EQ(c.vd, std::vector<double>(zArray.GetFloatingPointArray(),
                                            zArray.GetFloatingPointArray() + zArray.GetFloatingPointArrayCount()));
        // Stored under the plain array type, since the seed keeps only the low byte anyway.
        Seed(std::string("array_") + c.acName, KXM_PROPTYPE_FLOATING_ARRAY, c.strText);
    }

    // Nothing is built, and that is no failure.
    const struct {
        uint32_t uType;
        const char* acText;
    } aNothing[] = {
        {KXM_PROPTYPE_FLOATING_ARRAY, ""}, {KXM_PROPTYPE_FLOATING_ARRAY, "0"}, {KXM_PROPTYPE_FLOATING_ARRAY, "0 1 2"},
        {KXM_PROPTYPE_COLOR, "1:0.25 0.5 1 "}, {KXM_PROPTYPE_ELEMENT, "5"}, {KXM_PROPTYPE_HATCHING_PATTERN, "3"},
        {0x10000, "1"}, {KXM_PROPTYPE_MAJOR_END, "1"}, {0xFF, "1"},
    };
    for (const auto& c : aNothing) {
        // A fresh value for each row, because the function refuses one that is not empty.
        KxmPropertyValue zValue;
        EXPECT_EQ(0, Build(c.uType, c.acText, zValue)) << c.uType;
        EXPECT_TRUE(zValue.IsEmpty()) << c.uType;
    }
    EXPECT_EQ(uint32_t(KXM_PROPTYPE_CANCELLED),
              Built(KXM_PROPTYPE_CANCELLED, "whatever").GetEnumPropertyType().GetValue());
}

// Write, read back with the value's type, compare; write again, same bytes.
TEST(PropertyValueAsText, EveryMajorTypeRoundTrips)
{
    // Minus zero, a number below the normal range of a double, and 0.1 + 0.2, which is
    // 0.30000000000000004 and would be lost with fewer than 17 digits.
    const double ad3[] = {-0.0, 1e-310, 0.1 + 0.2};
    const double ad2[] = {std::numeric_limits<double>::max(), -1.0 / 3.0};
    double adMatrix[16];
    // The square roots of 2 to 17 with alternating signs: all sixteen entries differ, so a swapped
    // or transposed element cannot go unnoticed.
    for (int i = 0; i < 16; ++i)
        adMatrix[i] = std::sqrt(double(i + 2)) * (i % 2 != 0 ? -1 : 1);
    const double adArray[] = {0.1, -2, 1e-300, 123456789.125};
    struct Case {
        const char* acName;
        KxmPropertyValue zValue;
    } aCase[] = {
        {"text", KxmPropertyValue(KxuString("a b\nc", KxuString::GetCurrentCharSetMode()))},
        {"integer", KxmPropertyValue(std::numeric_limits<int32_t>::min())},
        {"double", KxmPropertyValue(0.1 + 0.2, KXM_PROPTYPE_FLOATING_POINT)},
        {"infinity", KxmPropertyValue(-std::numeric_limits<double>::infinity(), KXM_PROPTYPE_FLOATING_POINT)},
        {"not a number", KxmPropertyValue(std::nan(""), KXM_PROPTYPE_FLOATING_POINT)},
        {"three doubles", KxmPropertyValue(ad3, KXM_PROPTYPE_3D_VECTOR)},
        {"transformation", KxmPropertyValue(adMatrix, KXM_PROPTYPE_TRANSFORMATION)},
        {"bool", KxmPropertyValue(true)},
        {"floating array", KxmPropertyValue(adArray, 4, KXM_PROPTYPE_3D_VECTOR_ARRAY)},
        {"cancelled", KxmPropertyValue::MakeCancelled()},
        {"curve", CurveValue()},
        {"surface", SurfaceValue()},
        {"polygon set", PolygonSetValue()},
        {"two doubles", KxmPropertyValue(ad2, KXM_PROPTYPE_2D_COORD)},
        {"integer 64", KxmPropertyValue(std::numeric_limits<int64_t>::max())},
        {"volume", VolumeValue()},
    };
    std::vector<uint32_t> vMajor;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const uint32_t uType = c.zValue.GetEnumPropertyType().GetValue();
        // The low byte is the major type; the list is checked after the loop.
        vMajor.push_back(uType & 0xFF);
        const std::string strText = TextOf(c.zValue);
        const KxmPropertyValue zBack = Built(uType, strText);
        // The value comparison and the second writing complement each other: the text shows what
        // SameValue leaves out, such as the sign of a zero or the vertices of a loop.
        EXPECT_TRUE(SameValue(c.zValue, zBack));
        EXPECT_EQ(strText, TextOf(zBack));
        Seed(std::string("round_") + c.acName, uType, strText);
    }
    // Sorted because the table does not follow the numeric order. The list has one entry per row,
    // and the 3 stands there three times for the plain double, the infinity and the NaN. Adding or
    // removing a row requires changing it.
    std::sort(vMajor.begin(), vMajor.end());
    EXPECT_EQ((std::vector<uint32_t>{1, 2, 3, 3, 3, 4, 6, 7, 8, 10, 12, 13, 14, 15, 16, 17}), vMajor);
}

TEST(PropertyValueAsText, GeometryTextsAreTheirConvertersTexts)
{
    const KxmPropertyValue zCurve = CurveValue();
    EXPECT_EQ(vuq::KelNbsToText(zCurve.GetCurve()), TextOf(zCurve));
    // The comparison with the converter alone would pass for any format, so the text of the curve
    // is also fixed literally. Knots share one line, each control point has its own, and each
    // number in those lines is followed by a blank.
    EXPECT_EQ("0\n3 3 3 1\n0 0\n0 0 0 1 1 1 \n0 0 0 1 \n1 2 0 0.5 \n3 1 -1 2 \n0\n", TextOf(zCurve));
    const KxmPropertyValue zSet = PolygonSetValue();
    vuq::KelPolygonSetTextWriter zWriter;
    zWriter.WritePolygonSet(zSet.GetDefaultPolygonSet(), 0);
    EXPECT_EQ(zWriter.GetText(), TextOf(zSet));
    // A result of 0 means that the text begins with this header line; finding it further on would
    // fail.
    EXPECT_EQ(0u, TextOf(zSet).find("   10000 1 0\n"));
}

// Every refused input: 99, the failure logged under the function's name
// with its text, and the value left empty.
TEST(PropertyValueAsText, BadInputLeavesTheValueEmpty)
{
    // The broken texts are cut or altered from valid ones, so the damage is the only reason for
    // the reader to refuse them.
    const std::string strCurve = TextOf(CurveValue());
    const std::string strSurface = TextOf(SurfaceValue());
    const std::string strVolume = TextOf(VolumeValue());
    const std::string strSet = TextOf(PolygonSetValue());
    // Each row names the failure expected in the log. For a failed assertion that is the asserted
    // expression itself, so rewording an assertion in the converter requires changing the row. The
    // count 1031 is one more than 6 bytes plus 1024 allow, the counterpart of the accepted 1030 in
    // the test above.
    struct Case {
        const char* acName;
        uint32_t uType;
        std::string strText;
        const char* acFailure;
    } aCase[] = {
        {"type 0", KXM_PROPTYPE_UNKNOWN, "1", "zPropertyType.GetValue() != KXM_PROPTYPE_UNKNOWN"},
        {"two of three numbers", KXM_PROPTYPE_FLOATING_POINT_3, "1 2", "Failed to set AttributeValueFloat3 by text."},
        {"no number of three", KXM_PROPTYPE_3D_COORD, "", "Failed to set AttributeValueFloat3 by text."},
        {"one of two numbers", KXM_PROPTYPE_FLOATING_POINT_2, "1 x", "Failed to set AttributeValueFloat2 by text."},
        {"fifteen numbers", KXM_PROPTYPE_TRANSFORMATION, "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0",
         "Failed to set AttributeValueTransformation by text."},
        {"negative count", KXM_PROPTYPE_FLOATING_ARRAY, "-2 1 2", "nCount > 0"},
        {"count beyond the text", KXM_PROPTYPE_FLOATING_ARRAY, "2000000000 1",
         "static_cast<size_t>(nCount) <= strValue.size() + MISSING_NUMBER_LIMIT"},
        {"count just beyond the limit", KXM_PROPTYPE_FLOATING_ARRAY, "1031 1",
         "static_cast<size_t>(nCount) <= strValue.size() + MISSING_NUMBER_LIMIT"},
        {"truncated curve", KXM_PROPTYPE_CURVE, strCurve.substr(0, strCurve.size() / 2), "no input"},
        {"empty curve", KXM_PROPTYPE_3D_CURVE, "", "no input"},
        {"curve of form field 1", KXM_PROPTYPE_CURVE, "1" + strCurve.substr(1), "eType == NW_TYPE_GENERAL"},
        {"truncated surface", KXM_PROPTYPE_SURFACE, strSurface.substr(0, strSurface.size() - 12), "no input"},
        {"truncated volume", KXM_PROPTYPE_VOLUME_NURBS, strVolume.substr(0, 40), "no input"},
        {"volume of order 1", KXM_PROPTYPE_VOLUME_NURBS, "1 1 1 1 1 1 0 1 0 1 0 1 0 0 0 1", "nvStNURB"},
        {"empty polygon set", KXM_PROPTYPE_POLYGON_SET, "", "!zText.empty()"},
        {"truncated polygon set", KXM_PROPTYPE_POLYGON_SET, strSet.substr(0, strSet.size() - 5), "ReadLine"},
        {"no polygon set", KXM_PROPTYPE_POLYGON_SET, "   10000 1 0\n      -1      -1       0       0\n  99\n",
         "pzPolygonSet != NULL"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // A new log for each case, so a message from an earlier row cannot satisfy the check of a
        // later one.
        QrvErrorLogScope zLog;
        KxmPropertyValue zValue;
        EXPECT_EQ(AX_PROPERTY_TEXT_FAILED, Build(c.uType, c.strText, zValue));
        // The code 99 alone is not enough: nothing half-built may have reached the value.
        EXPECT_TRUE(zValue.IsEmpty());
        EXPECT_TRUE(zLog.HasExact(nullptr, c.acFailure));
        EXPECT_TRUE(zLog.HasName("ax_SetMoxPropertyValueAsText"));
        // Refused texts are stored as well, under a prefix that keeps them apart from the readable
        // ones.
        Seed(std::string("bad_") + c.acName, c.uType, c.strText);
    }

    // A value that is not empty is refused and kept.
    QrvErrorLogScope zLog;
    // The text says 6 and the value holds 5, so a value overwritten despite the failure would be
    // recognised.
    KxmPropertyValue zFull(int32_t(5));
    EXPECT_EQ(AX_PROPERTY_TEXT_FAILED, Build(KXM_PROPTYPE_INTEGER, "6", zFull));
    EXPECT_TRUE(zLog.HasExact(nullptr, "zPropertyValue.GetEnumPropertyType().GetValue() == KXM_PROPTYPE_UNKNOWN"));
    EXPECT_EQ(5, zFull.GetInteger());
    // A null text out-parameter.
    EXPECT_EQ(AX_PROPERTY_TEXT_FAILED, ax_GetMoxPropertyValueAsText(zFull, nullptr));
    EXPECT_TRUE(zLog.HasExact(nullptr, "pstrValue"));
    // Both failures of this part go to the same log; they are told apart by the asserted
    // expression and the function name.
    EXPECT_TRUE(zLog.HasName("ax_GetMoxPropertyValueAsText"));
}

TEST(PropertyValueAsText, CallersNamesAreTheSameFunctions)
{
    // The text written by the first call is the input of the second, so the pair also makes a
    // small round trip of -7.
    KxuString str;
    EXPECT_EQ(0, ax_GetPropertyValueAsText(KxmPropertyValue(int32_t(-7)), &str));
    EXPECT_EQ("-7", str.GetString());
    KxmPropertyValue zValue;
    EXPECT_EQ(0, ax_SetPropertyValueAsText(zValue, KXM_PROPTYPE_INTEGER, str));
    EXPECT_EQ(-7, zValue.GetInteger());
    QrvErrorLogScope zLog;
    EXPECT_EQ(AX_PROPERTY_TEXT_FAILED, ax_GetPropertyValueAsText(zValue, nullptr));
    // The log shows the name of the underlying function, because the inline wrapper only forwards
    // the call and has no guard of its own.
    EXPECT_TRUE(zLog.HasName("ax_GetMoxPropertyValueAsText"));
}
