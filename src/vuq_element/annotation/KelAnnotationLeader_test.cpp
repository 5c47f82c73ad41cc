// Leaders, polylines and witness lines share the "$poly" keys; only the
// term-symbol accessors look at the kind. Also the not-supported
// description.
#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"

#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/scope/KxmPropertyType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using anntest::TakeArray;
using anntest::TakeText;

using PointsGet = int (*)(_AX_ATTRIBUTE*, double**, int32_t*, int32_t*);
using PointsSet = int (*)(_AX_ATTRIBUTE*, const double*, int32_t);
using SymbolGet = int (*)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE**, int32_t*);
using SymbolSet = int (*)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE*);

// The accessors of one line kind.
struct LineKind {
    const char* acName;
    int32_t iKind;
    // The length passed to the setter counts doubles, not points: three 2-D points are passed as
    // 6.
    PointsSet pfnSetPoints;
    PointsGet pfnGetPoints;
    // Interruptions are a list of plain numbers kept under a key of their own, so setting them
    // leaves the points alone.
    PointsSet pfnSetInterruption;
    PointsGet pfnGetInterruption;
    SymbolSet pfnSetHead;
    SymbolGet pfnGetHead;
    // The tail has no setter here because it is only read, to show that writing a head does not
    // fill it.
    SymbolGet pfnGetTail;
};

// One row for each line kind. The tests cross the rows with each other, so a value written through
// one kind is read through all three, and a new row joins both tests without further code.
const LineKind s_azLine[] = {
    {"leader", KEL_AN_LEADER, q3_SetLeaderPoints, q3_GetLeaderPoints, q3_SetLeaderInterruption,
     q3_GetLeaderInterruption, q3_SetLeaderTermSymbolHead, q3_GetLeaderTermSymbolHead, q3_GetLeaderTermSymbolTail},
    {"polyline", KEL_AN_POLYLINE, q3_SetPolylinePoints, q3_GetPolylinePoints, q3_SetPolylineInterruption,
     q3_GetPolylineInterruption, q3_SetPolylineTermSymbolHead, q3_GetPolylineTermSymbolHead,
     q3_GetPolylineTermSymbolTail},
    {"witness", KEL_AN_WITNESS, q3_SetWitnessPoints, q3_GetWitnessPoints, q3_SetWitnessInterruption,
     q3_GetWitnessInterruption, q3_SetWitnessTermSymbolHead, q3_GetWitnessTermSymbolHead,
     q3_GetWitnessTermSymbolTail},
};

class AnnotationLeaderTest : public anntest::AnnotationFixture {
protected:
    // Reads one number array through the given getter and returns it as a vector. It expects the
    // getter to return 0, so it suits absent values but not calls that should fail.
    static std::vector<double> Read(PointsGet pfn, _AX_ATTRIBUTE* pzAn, int32_t* pbOK)
    {
        double* pd = nullptr;
        // Starts at -1, so the check for a length of 0 also proves that the getter wrote the
        // length when it found no value.
        int32_t n = -1;
        EXPECT_EQ(0, pfn(pzAn, &pd, &n, pbOK));
        if (*pbOK == 0) {
            EXPECT_EQ(0, n) << "no length without a value";
        }
        return TakeArray(pd, n);
    }
};

// Each of the three kinds writes once and is read by all three, which gives nine pairs. The point
// and interruption accessors therefore must not check the kind, unlike the term-symbol accessors
// tested below.
TEST_F(AnnotationLeaderTest, TheLineValuesOfOneAnnotationAreOneValueForEveryKindsAccessors)
{
    for (const LineKind& zWriter : s_azLine) {
        SCOPED_TRACE(zWriter.acName);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(zWriter.iKind);
        const std::vector<double> vdPoints = {0, 0, 1, 0, 1, 1};
        const std::vector<double> vdGaps = {0.25, 0.5, 0.75};
        ASSERT_EQ(0, zWriter.pfnSetPoints(pzAn, vdPoints.data(), 6));
        ASSERT_EQ(0, zWriter.pfnSetInterruption(pzAn, vdGaps.data(), 3));
        // The warning is written through the leader's function whatever the kind, with status 1,
        // and read back below through the witness line's function.
        ASSERT_EQ(0, q3_SetLeaderPointsWarning(pzAn, KEL_ANN_WARNING_READER, 1, "snapped"));
        for (const LineKind& zReader : s_azLine) {
            SCOPED_TRACE(zReader.acName);
            int32_t bOK = 0;
            EXPECT_EQ(vdPoints, Read(zReader.pfnGetPoints, pzAn, &bOK)) << "three 2-D points";
            EXPECT_EQ(1, bOK);
            EXPECT_EQ(vdGaps, Read(zReader.pfnGetInterruption, pzAn, &bOK)) << "the points stay apart";
            EXPECT_EQ(1, bOK);
        }
        int32_t iStat = 0;
        int32_t bOK = 0;
        ASSERT_EQ(0, q3_GetWitnessPointsWarning(pzAn, KEL_ANN_WARNING_READER, &iStat, nullptr, &bOK));
        // The status went in as 1 and comes out as 2 because the points were read in between. The
        // further reads by the other kinds do not raise it again.
        EXPECT_EQ(2, iStat) << "one record, read through any of the kinds";
        // Points and interruptions are stored as different property types, and the type matters on
        // reading: the next test shows that points of another type are not found.
        EXPECT_EQ(mox::KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY,
                  Attr(pzAn)->GetPropertyType(mox::KxmPropertyKey("$poly/value")).GetValue());
        EXPECT_EQ(mox::KXM_PROPTYPE_FLOATING_ARRAY,
                  Attr(pzAn)->GetPropertyType(mox::KxmPropertyKey("$poly/intr")).GetValue());
    }
}

TEST_F(AnnotationLeaderTest, PointsOfAnotherLayoutReadAsAbsent)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_LEADER);
    const double ad[] = {1, 2, 3, 4, 5, 6};
    // Six doubles could pass for three 2-D points, but this type marks them as two 3-D points. The
    // getter has to go by the type and report no value instead of regrouping the numbers.
    const mox::KxmEnumPropertyType e3D(mox::KXM_PROPTYPE_3D_COORD_ARRAY);
    Attr(pzAn)->SetFloatingPointArrayProperty("$poly/value", ad, 6, &e3D);
    ASSERT_EQ(0, q3_SetLeaderPointsWarning(pzAn, KEL_ANN_WARNING_READER, 1, "unread"));
    int32_t bOK = -1;
    EXPECT_TRUE(Read(q3_GetLeaderPoints, pzAn, &bOK).empty());
    EXPECT_EQ(0, bOK);
    // The reader status stays at 1, because a read that finds no usable points does not count as a
    // read.
    EXPECT_EQ(1, IntAt(pzAn, "$poly/value/$wrn/reader/stat")) << "nothing was read";
    // An odd number of coordinates is stored as given.
    ASSERT_EQ(0, q3_SetPolylinePoints(pzAn, ad, 5));
    // The write replaced the 3-D array together with its type, as the getter now finds the value.
    // All five numbers come back, with no rounding to whole points.
    EXPECT_EQ(std::vector<double>(ad, ad + 5), Read(q3_GetLeaderPoints, pzAn, &bOK));
}

TEST_F(AnnotationLeaderTest, TermSymbolsRequireTheLineKindAndATermSymbol)
{
    for (const LineKind& zLine : s_azLine) {
        SCOPED_TRACE(zLine.acName);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(zLine.iKind);
        _AX_ATTRIBUTE* pzP = NewAnnotation(KEL_AN_TERM_SYMBOL);
        _AX_ATTRIBUTE* pzQ = NewAnnotation(KEL_AN_TERM_SYMBOL);
        ASSERT_EQ(0, zLine.pfnSetHead(pzAn, pzP));
        // The second write must remove the first relation, not add to it. The check with
        // RelatedUnder looks at the stored relations, so it would catch two heads even if the
        // getter handed out the right one.
        ASSERT_EQ(0, zLine.pfnSetHead(pzAn, pzQ));
        _AX_ATTRIBUTE* pzGot = nullptr;
        int32_t bOK = 0;
        ASSERT_EQ(0, zLine.pfnGetHead(pzAn, &pzGot, &bOK));
        EXPECT_EQ(1, bOK);
        EXPECT_EQ(pzQ, pzGot) << "the later head replaces the earlier";
        EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{pzQ}, RelatedUnder(pzAn, "$poly/head"));
        ASSERT_EQ(0, zLine.pfnGetTail(pzAn, &pzGot, &bOK));
        EXPECT_EQ(0, bOK) << "head and tail are apart";

        // The getters of the other kinds refuse this annotation.
        for (const LineKind& zOther : s_azLine) {
            // The annotation's own kind is skipped, since its accessors are meant to succeed.
            if (zOther.iKind == zLine.iKind)
                continue;
            QrvErrorLogScope zLog;
            EXPECT_EQ(10, zOther.pfnGetHead(pzAn, &pzGot, &bOK)) << zOther.acName;
            // pzP is a proper term symbol, so the kind of the line is the one reason left for the
            // refusal. The check after the loop shows that the refused writes left pzQ in place.
            EXPECT_EQ(10, zOther.pfnSetHead(pzAn, pzP)) << zOther.acName;
        }
        EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{pzQ}, RelatedUnder(pzAn, "$poly/head"));
    }
}

TEST_F(AnnotationLeaderTest, AHeadThatIsNoAttributeReadsAsNone)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_LEADER);
    // The face is inserted directly, because the setter takes attribute handles. The getter must
    // treat such a head as absent: return code 0, flag 0 and a null pointer, not an error.
    Attr(pzAn)->InsertElementProperty("$poly/head", vuq::KacElementCast::GetElementForAttrUse(m_zCubeA.vFace[0], true));
    _AX_ATTRIBUTE* pzGot = nullptr;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetLeaderTermSymbolHead(pzAn, &pzGot, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(nullptr, pzGot);
}

TEST_F(AnnotationLeaderTest, TheNotSupportedDescription)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOT_SUPPORTED);
    ASSERT_EQ(0, q3_SetNotSupportedDescription(pzAn, "3-D hatch"));
    {
        QrvErrorLogScope zLog;
        // A null text is an error, while the empty text below is a value of its own.
        EXPECT_EQ(99, q3_SetNotSupportedDescription(pzAn, nullptr));
        EXPECT_TRUE(zLog.Raised("pzAn && pVal"));
    }
    char* pc = nullptr;
    int32_t n = -1;
    int32_t bOK = 0;
    ASSERT_EQ(0, q3_GetNotSupportedDescription(pzAn, &pc, &n, &bOK));
    EXPECT_EQ("3-D hatch", TakeText(pc)) << "the failed write kept the old text";
    // Writing an empty text does not remove the description: it reads back with flag 1 and length
    // 0, so the length leaves out the terminator.
    ASSERT_EQ(0, q3_SetNotSupportedDescription(pzAn, ""));
    ASSERT_EQ(0, q3_GetNotSupportedDescription(pzAn, &pc, &n, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(0, n);
    ASSERT_NE(nullptr, pc) << "a block holding the terminator";
    EXPECT_EQ('\0', pc[0]);
    TakeText(pc);
}

} // namespace
