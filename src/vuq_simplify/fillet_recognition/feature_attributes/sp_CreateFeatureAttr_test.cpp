// The fillet and chamfer feature attributes on a built cube: each kind made,
// read back field by field and through its relations; records damaged as a
// file could damage them are refused; a failed create leaves nothing.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/FeatureAttrTestSupport.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_utility/MessageCaptureTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <string>
#include <vector>

namespace {

using spattrtest::FeatureAttrFixture;

// Makes attributes of each kind on the fixture's body and checks them from two sides: the stored
// text, fetched entry by entry, and the values and handles the readers return. Records that the
// creators would refuse are assembled raw, to see which code a reader gives and that its outputs
// stay as they were. Outputs are preset to values no correct answer has, so an output that was not
// written, or was written wrongly, shows. Arrays handed out by the readers are copied into vectors
// and freed on the spot.
std::string Entry(AX_ELEMENT* pzAttr, int i)
{
    char* ac = nullptr;
    EXPECT_EQ(0, ax_GetAttrData(pzAttr, i, &ac));
    // A missing text becomes an empty string, and the copy is made before the buffer is freed.
    std::string str = ac != nullptr ? ac : "";
    void* pv = ac;
    ax_free(&pv);
    return str;
}

// Takes over an array handed out by a reader: copies n handles and frees it. The caller's pointer
// is not reset and must not be used afterwards. A null array gives an empty vector whatever n is.
std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    if (apz != nullptr)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// Adds nothing to the fixture; it gives the tests their suite name, while Face, Edge, Uvc, Body
// and MakeRaw come from the base.
class FeatureAttrTest : public FeatureAttrFixture {};

// Every fillet-face kind keeps its fields, its side parts (a two-curve part
// and a one-curve part) and its one end edge; the record is the documented
// text byte for byte.
TEST_F(FeatureAttrTest, FilletFaceKindsReadBackWhatWasCreated)
{
    // The kinds differ in their creator and in what the extended one adds, so one body of checks
    // serves them all.
    const struct {
        const char* acCase;
        int iType;
        uint8_t byFuzzKind;
    } aCase[] = {{"fillet face", SP_ATTR_TYPE_FILLET_FACE, spattrtest::FUZZ_KIND_FILLET_FACE},
                 {"non-target fillet face", SP_ATTR_TYPE_NON_TARGET_FILLET_FACE,
                  spattrtest::FUZZ_KIND_NON_TARGET_FILLET_FACE},
                 {"extended fillet face", SP_ATTR_TYPE_EXTENDED_FILLET_FACE,
                  spattrtest::FUZZ_KIND_EXTENDED_FILLET_FACE}};
    int iFace = 0;
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        // A fresh face per kind: the first case marks its face 1, and the later ones expect to
        // find no mark on theirs.
        AX_ELEMENT* pzFace = Face(iFace++);
        // One part with different first and last curves, so its side attribute relates two
        // elements.
        AX_ELEMENT* const apzSide1[2] = {Uvc(0), Uvc(1)};
        // The same curve twice is a part of one curve; the reader has to give the handle back in
        // both places.
        AX_ELEMENT* const apzSide2[2] = {Uvc(2), Uvc(2)};
        // The first end is absent on purpose: the record keeps no gap, so the edge has to come
        // back in slot 0.
        AX_ELEMENT* const apzEnd[2] = {nullptr, Edge(3)};
        AX_ELEMENT* pzAttr = nullptr;
        const double adMinPoint[3] = {1.0, 2.0, 3.0};
        // A sign and an exponent of three digits are the widest reals used here, and they must
        // come back exactly.
        const double adMaxPoint[3] = {-4.0, 0.5, 1e-300};
        int iRc = -1;
        // The values differ from one another, so two swapped fields could not go unnoticed.
        if (c.iType == SP_ATTR_TYPE_FILLET_FACE)
            iRc = sp_CreateFilletFaceAttr(pzFace, 1, 0.25, 0.5, 1.5, 0.125, 0.375, 1, apzSide1, 1, apzSide2, apzEnd,
                                          -1, &pzAttr);
        else if (c.iType == SP_ATTR_TYPE_NON_TARGET_FILLET_FACE)
            iRc = sp_CreateNonTargetFilletFaceAttr(pzFace, 1, 0.25, 0.5, 1.5, 0.125, 0.375, 1, apzSide1, 1, apzSide2,
                                                   apzEnd, -1, &pzAttr);
        else
            iRc = sp_CreateExtendedFilletFaceAttr(pzFace, 1, 0.25, 0.5, adMinPoint, adMaxPoint, 0.75, 1.5, 0.125,
                                                  0.375, 1, apzSide1, 1, apzSide2, apzEnd, -1, &pzAttr);
        ASSERT_EQ(0, iRc);
        ASSERT_NE(nullptr, pzAttr);
        // The 2 and the 1 are the numbers of side attributes and end edges related to this
        // attribute.
        spattrtest::WriteFeatureAttrSeed(c.acCase, c.byFuzzKind, 2, 1, pzAttr);
        int iType = 0;
        ASSERT_EQ(0, ax_GetAttrType(pzAttr, &iType));
        EXPECT_EQ(c.iType, iType);
        // Direction, parts of side 1, parts of side 2, convexity, each in five characters. Side 1
        // has two curves but counts 1, because parts are counted.
        EXPECT_EQ("    1    1    1   -1", Entry(pzAttr, 0));
        // Smallest radius, largest radius, largest arc angle. With 17 significant digits a double
        // survives the way through text unchanged, which is why the checks below compare for
        // equality.
        EXPECT_EQ("   2.5000000000000000E-01   5.0000000000000000E-01   1.5000000000000000E+00", Entry(pzAttr, 1));

        AX_ELEMENT* pzRead = nullptr;
        int iDir = -9, n1 = -9, n2 = -9, iConvexity = -9;
        double dMin = 0, dMax = 0, dArc = 0, dD1 = 0, dD2 = 0, dMinArc = 0;
        double adMin[3] = {7, 7, 7};
        double adMax[3] = {7, 7, 7};
        AX_ELEMENT** apz1 = nullptr;
        AX_ELEMENT** apz2 = nullptr;
        // Face(5) is neither an end edge nor null, so both slots show whether the reader wrote
        // them.
        AX_ELEMENT* apzEndRead[2] = {Face(5), Face(5)};
        // The extended reader takes the plain and the non-target kinds too, since all of them
        // begin with the same three entries.
        ASSERT_EQ(0, sp_GetInfoExtendedFilletFaceAttr(pzAttr, &pzRead, &iDir, &dMin, &dMax, adMin, adMax, &dMinArc,
                                                      &dArc, &dD1, &dD2, &n1, &apz1, &n2, &apz2, apzEndRead,
                                                      &iConvexity));
        EXPECT_EQ(pzFace, pzRead);
        EXPECT_EQ(1, iDir);
        EXPECT_EQ(-1, iConvexity);
        EXPECT_EQ(0.25, dMin);
        EXPECT_EQ(0.5, dMax);
        EXPECT_EQ(1.5, dArc);
        EXPECT_EQ(0.125, dD1);
        EXPECT_EQ(0.375, dD2);
        // The reader returns part counts, so the arrays are twice as long as n1 and n2.
        const std::vector<AX_ELEMENT*> v1 = Take(2 * n1, apz1);
        const std::vector<AX_ELEMENT*> v2 = Take(2 * n2, apz2);
        EXPECT_EQ((std::vector<AX_ELEMENT*>{Uvc(0), Uvc(1)}), v1);
        EXPECT_EQ((std::vector<AX_ELEMENT*>{Uvc(2), Uvc(2)}), v2);
        // The edge went in as the second end and comes out as the first, with null behind it.
        EXPECT_EQ(Edge(3), apzEndRead[0]);
        EXPECT_EQ(nullptr, apzEndRead[1]);
        if (c.iType == SP_ATTR_TYPE_EXTENDED_FILLET_FACE) {
            EXPECT_EQ(0.75, dMinArc);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(adMinPoint[i], adMin[i]);
                EXPECT_EQ(adMaxPoint[i], adMax[i]);
            }
        } else {
            // Without the extra entries the arc angle is set to -1 and the points are not touched:
            // they still hold the 7 they were preset to.
            EXPECT_EQ(-1.0, dMinArc);
            EXPECT_EQ(7.0, adMin[0]);
            EXPECT_EQ(7.0, adMax[2]);
        }
        // The non-target reader and the short reader agree with the full one.
        double dRadius = 0.0;
        int iConvexity2 = 0;
        // Null is accepted for each output not wanted. The radius returned is the largest one,
        // 0.5, not the smallest, 0.25.
        ASSERT_EQ(0, sp_GetInfoNonTargetFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, &dRadius, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       &iConvexity2));
        EXPECT_EQ(0.5, dRadius);
        EXPECT_EQ(-1, iConvexity2);
        int eType = -1;
        ASSERT_EQ(0, sp_GetFilletRelatedFaceType(pzFace, &eType));
        // The mark belongs to the plain fillet face; the other two kinds must leave the face at 0.
        EXPECT_EQ(c.iType == SP_ATTR_TYPE_FILLET_FACE ? 1 : 0, eType);
    }
}

TEST_F(FeatureAttrTest, ChamferFaceReadsBackItsGroupsOfFour)
{
    const double adWidth[2] = {0.1, 0.2};
    // Four different values, so that a swap of the sides or of smallest and largest would be seen.
    const double adAngle[4] = {44.0, 45.0, 46.0, 47.0};
    const double adLeg[4] = {1.0, 2.0, 3.0, 4.0};
    // Two parts in one flat array: Uvc(4) to Uvc(5), then Uvc(6) alone.
    AX_ELEMENT* const apzSide1[4] = {Uvc(4), Uvc(5), Uvc(6), Uvc(6)};
    AX_ELEMENT* const apzEnd[2] = {Edge(0), Edge(1)};
    AX_ELEMENT* pzAttr = nullptr;
    // Side 2 has no parts, and a null array is allowed with a count of 0.
    ASSERT_EQ(0, sp_CreateChamferFaceAttr(Face(2), 0, adWidth, adAngle, adLeg, 2, apzSide1, 0, nullptr, apzEnd, 1,
                                          &pzAttr));
    // Entry 3 holds the second pair of angles, those of side 2.
    EXPECT_EQ("   4.6000000000000000E+01   4.7000000000000000E+01", Entry(pzAttr, 3));
    spattrtest::WriteFeatureAttrSeed("chamfer face", spattrtest::FUZZ_KIND_CHAMFER_FACE, 2, 2, pzAttr);
    AX_ELEMENT* pzFace = nullptr;
    int iDir = -1, n1 = -1, n2 = -1, iConvexity = 0;
    double adW[2] = {}, adA[4] = {}, adL[4] = {};
    AX_ELEMENT** apz1 = nullptr;
    AX_ELEMENT** apz2 = nullptr;
    AX_ELEMENT* apzE[2] = {};
    ASSERT_EQ(0, sp_GetInfoChamferFaceAttr2(pzAttr, &pzFace, &iDir, adW, adA, adL, &n1, &apz1, &n2, &apz2, apzE,
                                            &iConvexity));
    EXPECT_EQ(Face(2), pzFace);
    EXPECT_EQ(0, iDir);
    EXPECT_EQ(1, iConvexity);
    EXPECT_EQ(0.2, adW[1]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(adAngle[i], adA[i]);
        EXPECT_EQ(adLeg[i], adL[i]);
    }
    EXPECT_EQ((std::vector<AX_ELEMENT*>(apzSide1, apzSide1 + 4)), Take(2 * n1, apz1));
    EXPECT_EQ(0, n2);
    // No parts means no array, so there is nothing to free for side 2.
    EXPECT_EQ(nullptr, apz2);
    EXPECT_EQ(Edge(0), apzE[0]);
    EXPECT_EQ(Edge(1), apzE[1]);
    AX_ELEMENT* pzRelated = nullptr;
    ASSERT_EQ(0, sp_GetRelatedChamferFaceAttr(Face(2), &pzRelated));
    EXPECT_EQ(pzAttr, pzRelated);
    // A chamfer face is no fillet face.
    QrvErrorLogScope zLog;
    // The kind is checked before anything is read, so a chamfer record is refused although it has
    // the same four integers in entry 0.
    EXPECT_EQ(12, sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr));
}

// A face closed by one seam (a fillet ring about a boss) has the seam at
// both ends: the record relates it once and reads it back as the one end
// edge, for the fillet kinds and the chamfer face alike.
TEST_F(FeatureAttrTest, ASeamAtBothEndsIsRecordedAsOneEndEdge)
{
    AX_ELEMENT* const apzSide[2] = {Uvc(0), Uvc(0)};
    // Both ends name one edge, as the seam of a closed face does.
    AX_ELEMENT* const apzEnd[2] = {Edge(3), Edge(3)};
    const double adWidth[2] = {0.1, 0.2};
    const double adAngle[4] = {44.0, 45.0, 46.0, 47.0};
    const double adLeg[4] = {1.0, 2.0, 3.0, 4.0};
    const struct {
        const char* acCase;
        int iType;
    } aCase[] = {{"fillet face", SP_ATTR_TYPE_FILLET_FACE},
                 {"non-target fillet face", SP_ATTR_TYPE_NON_TARGET_FILLET_FACE},
                 {"chamfer face", SP_ATTR_TYPE_CHAMFER_FACE}};
    int iFace = 0;
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        // Each kind gets its own face, so a result cannot stem from the attribute of an earlier
        // case.
        AX_ELEMENT* const pzFace = Face(iFace++);
        AX_ELEMENT* pzAttr = nullptr;
        int iRc = -1;
        if (c.iType == SP_ATTR_TYPE_FILLET_FACE)
            iRc = sp_CreateFilletFaceAttr(pzFace, 1, 0.2, 0.2, 1.5, 0.0, 0.0, 1, apzSide, 0, nullptr, apzEnd, -1,
                                          &pzAttr);
        else if (c.iType == SP_ATTR_TYPE_NON_TARGET_FILLET_FACE)
            iRc = sp_CreateNonTargetFilletFaceAttr(pzFace, 1, 0.2, 0.2, 1.5, 0.0, 0.0, 1, apzSide, 0, nullptr,
                                                   apzEnd, -1, &pzAttr);
        else
            iRc = sp_CreateChamferFaceAttr(pzFace, 0, adWidth, adAngle, adLeg, 1, apzSide, 0, nullptr, apzEnd, 1,
                                           &pzAttr);
        // Success is itself a check here: attaching the seam a second time would have made the
        // create fail.
        ASSERT_EQ(0, iRc);
        ASSERT_NE(nullptr, pzAttr);
        // Preset to a face, so the null expected in the second slot has to be written by the
        // reader.
        AX_ELEMENT* apzRead[2] = {Face(5), Face(5)};
        AX_ELEMENT** apz1 = nullptr;
        AX_ELEMENT** apz2 = nullptr;
        int n1 = 0, n2 = 0;
        if (c.iType == SP_ATTR_TYPE_CHAMFER_FACE) {
            ASSERT_EQ(0, sp_GetInfoChamferFaceAttr2(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, &n1, &apz1,
                                                    &n2, &apz2, apzRead, nullptr));
        } else {
            ASSERT_EQ(0, sp_GetInfoExtendedFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                          nullptr, nullptr, nullptr, nullptr, nullptr, &n1, &apz1,
                                                          &n2, &apz2, apzRead, nullptr));
        }
        EXPECT_EQ((std::vector<AX_ELEMENT*>{Uvc(0), Uvc(0)}), Take(2 * n1, apz1));
        EXPECT_EQ(0, n2);
        EXPECT_EQ(Edge(3), apzRead[0]);
        EXPECT_EQ(nullptr, apzRead[1]);
    }
}

// The record is written in the "C" locale whatever the thread's locale is.
TEST_F(FeatureAttrTest, RecordTextIgnoresTheThreadLocale)
{
    // Only the numeric category is changed; it decides between a decimal point and a comma.
    locale_t zDe = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (zDe == static_cast<locale_t>(nullptr))
        zDe = newlocale(LC_NUMERIC_MASK, "fr_FR.UTF-8", static_cast<locale_t>(nullptr));
    if (zDe == static_cast<locale_t>(nullptr))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    // Switches the calling thread alone. The skip above comes before this line, so it has nothing
    // to restore.
    const locale_t zOld = uselocale(zDe);
    AX_ELEMENT* pzAttr = nullptr;
    // Also the smallest fillet face possible: no parts on either side, null arrays and no end
    // edges.
    const int iRc = sp_CreateFilletFaceAttr(Face(0), 0, 0.5, 0.5, 1.5, 0.0, 0.0, 0, nullptr, 0, nullptr, nullptr, 1,
                                            &pzAttr);
    double dMax = 0.0;
    // Read under the same locale, because parsing could stop at the point just as writing could
    // produce a comma.
    const int iRead = sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, &dMax, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr);
    // Restored before the first assertion: a failing ASSERT leaves the function and would pass the
    // comma on to later tests. The locale also must not be freed while the thread still uses it.
    uselocale(zOld);
    freelocale(zDe);
    ASSERT_EQ(0, iRc);
    ASSERT_EQ(0, iRead);
    EXPECT_EQ(0.5, dMax);
    // The create ran under the comma locale, yet the text has points.
    EXPECT_EQ("   5.0000000000000000E-01   5.0000000000000000E-01   1.5000000000000000E+00", Entry(pzAttr, 1));
}

// Records made by hand as a damaged file would hold them: each is refused
// with its code and leaves every output as it was.
TEST_F(FeatureAttrTest, DamagedFilletFaceRecordsAreRefused)
{
    // Fewer digits than the creators write, but still three readable reals: the cases that expect
    // 33 get past these entries.
    const std::string strReals3 = "   1.0E+00   2.0E+00   3.0E+00";
    const std::string strReals2 = "   1.0E+00   2.0E+00";
    // Each case damages one thing and leaves the rest readable, so the code points at that damage.
    // The number 4294967296 is 2 to the power 32: cut to 32 bits it would turn into 0, a count
    // that fits the relations, so it has to be refused while parsing.
    const struct {
        const char* acCase;
        std::vector<std::string> vstrEntry;
        int nSideAttr; // 505 attributes related after the face
        // The reader has to work out the ends from what is left over. Three edges leave 4 - 1 - 0
        // - 0 = 3, more than a face can have. Counting 2 sides where 1 is related leaves 2 - 1 - 2
        // = -1. Counts of 1 and -1 with one side leave 2 - 1 - 0 = 1, which looks right, so the
        // sign needs a check of its own.
        int nEdge;     // edges related after them
        // 31 is for the number of entries, 32 for an entry that does not parse into its fields, 33
        // for counts that disagree with the related elements.
        int iRc;
    } aCase[] = {
        {"side-1 count below 0", {"    0   -1    1    1", strReals3, strReals2}, 0, 0, 33},
        {"side-2 count below 0 balancing an end", {"    0    1   -1    1", strReals3, strReals2}, 1, 0, 33},
        {"three end edges", {"    0    0    0    1", strReals3, strReals2}, 0, 3, 33},
        {"more sides counted than related", {"    0    2    0    1", strReals3, strReals2}, 1, 0, 33},
        {"two entries", {"    0    0    0    1", strReals3}, 0, 0, 31},
        {"a word for an integer", {"    0    x    0    1", strReals3, strReals2}, 0, 0, 32},
        {"three integers", {"    0    0    0", strReals3, strReals2}, 0, 0, 32},
        {"an integer beyond 32 bits", {"    0 4294967296    0    1", strReals3, strReals2}, 0, 0, 32},
        {"two reals for three", {"    0    0    0    1", strReals2, strReals2}, 0, 0, 32},
        {"an empty entry", {"    0    0    0    1", "", strReals2}, 0, 0, 32},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        // Built in the order the creators use: face, sides, edges.
        std::vector<AX_ELEMENT*> vpz{Face(0)};
        for (int i = 0; i < c.nSideAttr; ++i) {
            AX_ELEMENT* pzSide = nullptr;
            // Real side attributes, so that in these cases the counts are wrong and not the
            // elements.
            ASSERT_EQ(0, sp_CreateFilletFaceSideAttr(Uvc(i), Uvc(i), &pzSide));
            vpz.push_back(pzSide);
        }
        for (int i = 0; i < c.nEdge; ++i)
            vpz.push_back(Edge(i));
        // Made raw because the creators refuse negative counts and write well-formed entries.
        AX_ELEMENT* pzAttr = MakeRaw(SP_ATTR_TYPE_FILLET_FACE, vpz, c.vstrEntry);
        spattrtest::WriteFeatureAttrSeed(std::string("damaged ") + c.acCase, spattrtest::FUZZ_KIND_FILLET_FACE,
                                         c.nSideAttr, c.nEdge, pzAttr);
        QrvErrorLogScope zLog;
        // Each output asked for starts at a value of its own, so a partial write before the
        // refusal would show.
        AX_ELEMENT* pzFace = Face(5);
        int n1 = -7;
        double dMax = -7.0;
        AX_ELEMENT** apz1 = nullptr;
        AX_ELEMENT* apzEnd[2] = {Face(5), Face(5)};
        EXPECT_EQ(c.iRc, sp_GetInfoFilletFaceAttr2(pzAttr, &pzFace, nullptr, nullptr, &dMax, nullptr, nullptr,
                                                   nullptr, &n1, &apz1, nullptr, nullptr, apzEnd, nullptr));
        EXPECT_EQ(Face(5), pzFace);
        EXPECT_EQ(-7, n1);
        EXPECT_EQ(-7.0, dMax);
        EXPECT_EQ(nullptr, apz1);
        EXPECT_EQ(Face(5), apzEnd[0]);
        // One refusal logs one message, not a chain of them from the levels below.
        EXPECT_EQ(1, zLog.Count());
        // Removed so that the next case starts with a single attribute on the same face.
        ASSERT_EQ(0, ax_delatr(&pzAttr));
    }
}

TEST_F(FeatureAttrTest, DamagedChamferFaceRecordsAreRefused)
{
    const std::string str2 = "   1.0E+00   2.0E+00";
    // A readable chamfer record: the four integers, then widths, two pairs of angles and two pairs
    // of leg lengths. The cases change one entry or the relations.
    const std::vector<std::string> vstrGood = {"    0    0    0    1", str2, str2, str2, str2, str2};
    const struct {
        const char* acCase;
        int iBad; // entry replaced, -1 none, -2 drop the last
        const char* acText;
        int nEdge;
        // For a bad entry the code is 33 plus its index: entry 0 gives 33, entry 3 gives 36, entry
        // 5 gives 38. A wrong number of entries gives 32, and counts that do not fit the relations
        // give 41.
        int iRc;
    } aCase[] = {
        {"five entries", -2, "", 0, 32},
        {"entry 0 short", 0, "    0    0", 0, 33},
        {"entry 3 short", 3, "   1.0E+00", 0, 36},
        {"entry 5 not a number", 5, "abc def", 0, 38},
        {"negative side count", 0, "    0   -2    0    1", 0, 41},
        {"three end edges", -1, "", 3, 41},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        std::vector<std::string> vstr = vstrGood;
        // With -1 neither branch applies and the record stays readable, so the three edges are its
        // sole damage.
        if (c.iBad == -2)
            vstr.pop_back();
        else if (c.iBad >= 0)
            vstr[static_cast<size_t>(c.iBad)] = c.acText;
        std::vector<AX_ELEMENT*> vpz{Face(1)};
        for (int i = 0; i < c.nEdge; ++i)
            vpz.push_back(Edge(i));
        AX_ELEMENT* pzAttr = MakeRaw(SP_ATTR_TYPE_CHAMFER_FACE, vpz, vstr);
        QrvErrorLogScope zLog;
        AX_ELEMENT* pzFace = nullptr;
        EXPECT_EQ(c.iRc, sp_GetInfoChamferFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr));
        // A refused record must not hand out the face, although the face itself is related
        // correctly.
        EXPECT_EQ(nullptr, pzFace);
        ASSERT_EQ(0, ax_delatr(&pzAttr));
    }
}

// A side part whose uv curve lies in another body: the create fails and
// takes the side attributes it made with it.
TEST_F(FeatureAttrTest, AFailedCreateLeavesNoAttributeBehind)
{
    AX_ELEMENT* const apzSide1[2] = {Uvc(0), Uvc(0)};
    // The count and the handles are in order; what is wrong is the body, and that comes out when
    // all elements are compared.
    AX_ELEMENT* const apzSide2[2] = {OtherUvc(), OtherUvc()};
    // Preset to a face to show that the failed create writes null.
    AX_ELEMENT* pzAttr = Face(4);
    QrvErrorLogScope zLog;
    // Both side attributes exist by the time the common body is looked for, so the 3 comes at a
    // point where there is something to clean up.
    EXPECT_EQ(3, sp_CreateFilletFaceAttr(Face(0), 0, 1, 1, 1, 0, 0, 1, apzSide1, 1, apzSide2, nullptr, 1, &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
    // The side attribute made for Uvc(0) has to be gone again.
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_FACE_SIDE));
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_FACE));
    int eType = -1;
    ASSERT_EQ(0, sp_GetFilletRelatedFaceType(Face(0), &eType));
    // The mark is set after success, so the face must not carry one.
    EXPECT_EQ(0, eType);

    // Both cases are refused before a side attribute is made: a negative count with 12, a count of
    // 1 without an array with 1.
    const struct {
        const char* acCase;
        int n1;
        AX_ELEMENT* const* apz1;
        int iRc;
    } aCase[] = {{"negative count", -1, apzSide1, 12}, {"no parts", 1, nullptr, 1}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        EXPECT_EQ(c.iRc, sp_CreateFilletFaceAttr(Face(0), 0, 1, 1, 1, 0, 0, c.n1, c.apz1, 0, nullptr, nullptr, 1,
                                                 &pzAttr));
    }
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_FACE_SIDE));
}

// A face attribute is deleted with its side attributes; a chain is not a
// face attribute.
TEST_F(FeatureAttrTest, ADeletedFaceAttributeTakesItsSidesWithIt)
{
    AX_ELEMENT* const apzSide1[2] = {Uvc(0), Uvc(1)};
    // Used for both face attributes below. Each create makes its own side attribute on Uvc(2), so
    // deleting one face attribute must not harm the other.
    AX_ELEMENT* const apzSide2[2] = {Uvc(2), Uvc(2)};
    AX_ELEMENT* pzFillet = nullptr;
    AX_ELEMENT* pzOther = nullptr;
    ASSERT_EQ(0, sp_CreateFilletFaceAttr(Face(0), 0, 1, 1, 1, 0, 0, 1, apzSide1, 1, apzSide2, nullptr, 1, &pzFillet));
    ASSERT_EQ(0, sp_CreateChamferFaceAttr(Face(1), 0, std::vector<double>(2, 1.0).data(),
                                          std::vector<double>(4, 1.0).data(), std::vector<double>(4, 1.0).data(), 1,
                                          apzSide2, 0, nullptr, nullptr, 1, &pzOther));
    // Two sides for the fillet face and one for the chamfer face.
    EXPECT_EQ(3, CountInBody(SP_ATTR_TYPE_FILLET_FACE_SIDE));
    ASSERT_EQ(0, sp_DeleteFeatureFaceAttr(&pzFillet));
    EXPECT_EQ(nullptr, pzFillet);
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_FACE));
    // Of the three, the two of the fillet face went with it and the one of the chamfer face stays.
    EXPECT_EQ(1, CountInBody(SP_ATTR_TYPE_FILLET_FACE_SIDE));
    int eType = -1;
    ASSERT_EQ(0, sp_GetFilletRelatedFaceType(Face(0), &eType));
    // The create had marked the face 1; with the attribute gone the reader reports 0.
    EXPECT_EQ(0, eType);
    // The chamfer face still reads its side.
    int n1 = 0;
    AX_ELEMENT** apz1 = nullptr;
    ASSERT_EQ(0, sp_GetInfoChamferFaceAttr(pzOther, nullptr, nullptr, nullptr, nullptr, nullptr, &n1, &apz1, nullptr,
                                           nullptr, nullptr));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Uvc(2), Uvc(2)}), Take(2 * n1, apz1));

    AX_ELEMENT* pzChain = nullptr;
    AX_ELEMENT* const apzFace[1] = {Face(1)};
    ASSERT_EQ(0, sp_CreateFilletAttr(1, apzFace, &pzChain));
    QrvErrorLogScope zLog;
    // A chain relates faces and has no sides to take along, so it is refused as a wrong kind and,
    // as the next check shows, stays in the body.
    EXPECT_EQ(2, sp_DeleteFeatureFaceAttr(&pzChain));
    EXPECT_EQ(1, CountInBody(SP_ATTR_TYPE_FILLET));
    EXPECT_EQ(1, sp_DeleteFeatureFaceAttr(nullptr));
}

// A face that is a fillet face and a fillet corner counts as the corner,
// except where corners are asked for.
TEST_F(FeatureAttrTest, AFilletCornerIsNoFilletFaceOfItsOwn)
{
    AX_ELEMENT* pzFace0 = nullptr;
    AX_ELEMENT* pzFace1 = nullptr;
    AX_ELEMENT* pzCorner = nullptr;
    // Face(0) is a fillet face alone, while Face(1) becomes a corner as well; the two let the
    // filter be seen from both sides.
    ASSERT_EQ(0, sp_CreateFilletFaceAttr(Face(0), 0, 1, 1, 1, 0, 0, 0, nullptr, 0, nullptr, nullptr, 1, &pzFace0));
    ASSERT_EQ(0, sp_CreateFilletFaceAttr(Face(1), 0, 1, 1, 1, 0, 0, 0, nullptr, 0, nullptr, nullptr, 1, &pzFace1));
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(1), &pzCorner));
    // Preset so that a null answer has to be written and cannot be left over.
    AX_ELEMENT* pz = Face(5);
    // No fillet face is reported for a corner, and this is a success with null, not an error.
    ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(Face(1), &pz));
    EXPECT_EQ(nullptr, pz);
    // The 1 asks for corners to be included, and the attribute hidden above is found.
    ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr2(Face(1), 1, &pz));
    EXPECT_EQ(pzFace1, pz);
    ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(Face(0), &pz));
    EXPECT_EQ(pzFace0, pz);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // Two fillet-face attributes exist in the body, but the one on the corner face is left out.
    ASSERT_EQ(0, sp_GetAllFilletFaceAttrInBody(Body(), &n, &apz));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFace0}, Take(n, apz));
    ASSERT_EQ(0, sp_GetAllFilletCornerAttrInBody(Body(), &n, nullptr));
    EXPECT_EQ(1, n);
    int eType = -1;
    ASSERT_EQ(0, sp_GetFilletRelatedFaceType(Face(1), &eType));
    // The corner was created after the fillet face, so its mark 2 replaced the 1.
    EXPECT_EQ(2, eType);
    AX_ELEMENT* pzFaceOfCorner = nullptr;
    ASSERT_EQ(0, sp_GetInfoFilletCornerAttr(pzCorner, &pzFaceOfCorner));
    EXPECT_EQ(Face(1), pzFaceOfCorner);

    // The type mark goes when its attribute has gone.
    ASSERT_EQ(0, ax_delatr(&pzCorner));
    // The stored 2 no longer has a corner attribute behind it and reads as 0, although the face
    // still has its fillet-face attribute.
    ASSERT_EQ(0, sp_GetFilletRelatedFaceType(Face(1), &eType));
    EXPECT_EQ(0, eType);
    // Marked 1 again, the value holds, because the fillet-face attribute it stands for is still
    // there.
    ASSERT_EQ(0, sp_MarkFilletRelatedFaceType(Face(1), 1));
    ASSERT_EQ(0, sp_GetFilletRelatedFaceType(Face(1), &eType));
    EXPECT_EQ(1, eType);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_GetFilletRelatedFaceType(Face(1), nullptr));
}

TEST_F(FeatureAttrTest, TwoAttributesOfOneKindAreRefusedWithANullAnswer)
{
    // Face(0) ends up in one chain and Face(1) in two, so the same query has one clear answer and
    // one ambiguous answer.
    AX_ELEMENT* const apzFace[2] = {Face(0), Face(1)};
    AX_ELEMENT* pzA = nullptr;
    AX_ELEMENT* pzB = nullptr;
    ASSERT_EQ(0, sp_CreateFilletAttr(2, apzFace, &pzA));
    ASSERT_EQ(0, sp_CreateFilletAttr(1, apzFace + 1, &pzB));
    AX_ELEMENT* pz = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletAttr(Face(0), &pz));
    EXPECT_EQ(pzA, pz);
    QrvErrorLogScope zLog;
    // Preset so that the refusal is seen to clear the output and not hand out one of the two.
    pz = Face(5);
    EXPECT_EQ(12, sp_GetRelatedFilletAttr(Face(1), &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_TRUE(zLog.Has("sp_GetRelatedFilletAttr", "there are 2 or more attributes"));
    // Without a place for the answer the query fails with 1 before it counts attributes.
    EXPECT_EQ(1, sp_GetRelatedChamferAttr(Face(1), nullptr));
}

// Chains keep the order they were given; corners and sides check what
// they relate.
TEST_F(FeatureAttrTest, ChainCornerAndSideReaders)
{
    // Deliberately out of numeric order, so a reader that sorted the faces would fail.
    AX_ELEMENT* const apzFace[3] = {Face(3), Face(1), Face(2)};
    AX_ELEMENT* pzFillet = nullptr;
    AX_ELEMENT* pzChamfer = nullptr;
    ASSERT_EQ(0, sp_CreateFilletAttr(3, apzFace, &pzFillet));
    // Face(3) is now in a fillet chain and in a chamfer chain; the kinds do not get in each
    // other's way.
    ASSERT_EQ(0, sp_CreateChamferAttr(1, apzFace, &pzChamfer));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetInfoFilletAttr(pzFillet, &n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>(apzFace, apzFace + 3)), Take(n, apz));
    // The count can be had alone: a null array pointer means no array is allocated.
    ASSERT_EQ(0, sp_GetInfoChamferAttr(pzChamfer, &n, nullptr));
    EXPECT_EQ(1, n);
    int nAll = 0;
    ASSERT_EQ(0, sp_GetAllChamferAttrInBody(Body(), &nAll, nullptr));
    EXPECT_EQ(1, nAll);

    AX_ELEMENT* pzSide = nullptr;
    // The same curve as first and last, related once.
    ASSERT_EQ(0, sp_CreateFilletFaceSideAttr(Uvc(3), Uvc(3), &pzSide));
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzLast = nullptr;
    ASSERT_EQ(0, sp_GetInfoFilletFaceSideAttr(pzSide, &pzFirst, &pzLast));
    EXPECT_EQ(Uvc(3), pzFirst);
    EXPECT_EQ(Uvc(3), pzLast);
    int nRel = 0;
    AX_ELEMENT** apzRel = nullptr;
    ASSERT_EQ(0, ax_GetAttrAllElements(pzSide, &nRel, &apzRel));
    // Both reads gave Uvc(3), yet just one element is attached, so the reader repeats it from the
    // single relation.
    EXPECT_EQ(1u, Take(nRel, apzRel).size());

    QrvErrorLogScope zLog;
    AX_ELEMENT* pzFace = nullptr;
    // A corner needs exactly one related element, and that has to be a face: two or none give 22,
    // an edge gives 24.
    const struct {
        const char* acCase;
        int iType;
        std::vector<AX_ELEMENT*> vpz;
        int iRc;
    } aCase[] = {
        {"corner of two faces", SP_ATTR_TYPE_FILLET_CORNER, {Face(0), Face(1)}, 22},
        {"corner of an edge", SP_ATTR_TYPE_FILLET_CORNER, {Edge(0)}, 24},
        {"chamfer corner of nothing", SP_ATTR_TYPE_CHAMFER_CORNER, {}, 22},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        // Raw again, since the corner creators take one face and cannot produce these relations.
        AX_ELEMENT* pzAttr = MakeRaw(c.iType, c.vpz, {});
        EXPECT_EQ(c.iRc, c.iType == SP_ATTR_TYPE_FILLET_CORNER ? sp_GetInfoFilletCornerAttr(pzAttr, &pzFace)
                                                               : sp_GetInfoChamferCornerAttr(pzAttr, &pzFace));
        EXPECT_EQ(nullptr, pzFace);
    }
    AX_ELEMENT* pzBadSide = MakeRaw(SP_ATTR_TYPE_FILLET_FACE_SIDE, {Edge(0)}, {});
    // One element is a valid number for a side, so the edge gets as far as the type check and is
    // refused there.
    EXPECT_EQ(24, sp_GetInfoFilletFaceSideAttr(pzBadSide, &pzFirst, &pzLast));
    // The chain readers tell the two kinds apart, although both relate nothing but faces.
    EXPECT_EQ(12, sp_GetInfoFilletAttr(pzChamfer, &n, nullptr));
    // An empty chain is refused even with a valid array pointer.
    EXPECT_EQ(2, sp_CreateFilletAttr(0, apzFace, &pzFillet));
}

TEST_F(FeatureAttrTest, CornerPropertiesAndTheListing)
{
    AX_ELEMENT* pzCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(4), &pzCorner));
    int b = -1;
    // No value was set yet, so this 1 is the default of a new corner.
    ASSERT_EQ(0, sp_IsFilletCornerForSVertex(pzCorner, &b));
    EXPECT_EQ(1, b);
    // Switched off and on again, to show that the stored value is followed in both directions and
    // not just the default.
    ASSERT_EQ(0, sp_SetFilletCornerForSVertex(pzCorner, 0));
    ASSERT_EQ(0, sp_IsFilletCornerForSVertex(pzCorner, &b));
    EXPECT_EQ(0, b);
    ASSERT_EQ(0, sp_SetFilletCornerForSVertex(pzCorner, 1));
    ASSERT_EQ(0, sp_IsFilletCornerForSVertex(pzCorner, &b));
    EXPECT_EQ(1, b);
    // This property starts at 0, unlike the one above, and has a call to set it but none to clear
    // it.
    ASSERT_EQ(0, sp_IsFilletCornerByBreakingFilletFace(pzCorner, &b));
    EXPECT_EQ(0, b);
    ASSERT_EQ(0, sp_MarkFilletCornerByBreakingFilletFace(pzCorner));
    ASSERT_EQ(0, sp_IsFilletCornerByBreakingFilletFace(pzCorner, &b));
    EXPECT_EQ(1, b);
    {
        QrvErrorLogScope zLog;
        // A missing output gives 99, and the log has to name both the function and the argument.
        EXPECT_EQ(99, sp_IsFilletCornerForSVertex(pzCorner, nullptr));
        EXPECT_TRUE(zLog.Has("sp_IsFilletCornerForSVertex", "pbIsForSVertex"));
        EXPECT_EQ(99, sp_IsFilletCornerByBreakingFilletFace(pzCorner, nullptr));
        EXPECT_TRUE(zLog.Has("sp_IsFilletCornerByBreakingFilletFace", "pbIsCornerByBreakingFilletFace"));
    }

    // One attribute of each listed kind, on faces chosen so that the ids tell the lines apart;
    // Face(0) appears both as a chain member and as a fillet face.
    AX_ELEMENT* const apzFace[2] = {Face(0), Face(1)};
    AX_ELEMENT* pzFillet = nullptr;
    ASSERT_EQ(0, sp_CreateFilletAttr(2, apzFace, &pzFillet));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_CreateFilletFaceAttr(Face(0), 0, 1, 1, 1, 0, 0, 0, nullptr, 0, nullptr, nullptr, 1, &pzAttr));
    msgtest::MessageCapture zCapture(2);
    ASSERT_EQ(0, sp_ShowFilletAttrInBody(Body()));
    const std::string strId0 = std::to_string(Id(Face(0)));
    // Each kind begins with its count. The chain then gives one line per face in chain order, each
    // repeating the chain's length of 2, while fillet faces and corners give one id line per
    // attribute.
    const std::vector<std::string> vstrExpected = {
        "(Fillet)num= 1",
        "(Fillet)num= 2   id= " + strId0,
        "(Fillet)num= 2   id= " + std::to_string(Id(Face(1))),
        "(FilletFace)num= 1",
        "(FilletFace)id= " + strId0,
        "(FilletCorner)num= 1",
        "(FilletCorner)id= " + std::to_string(Id(Face(4))),
    };
    // Compares the whole list, so an extra, missing or reordered message fails as well.
    EXPECT_EQ(vstrExpected, msgtest::MessageCapture::Messages());
}

} // namespace
