// The polygon distance differences of the comparison log.
#include "vuq_file/log/comparison/st_WritePolygonDiffAll.h"

#include "vuq_element/element_ops/assembly_compare/ax_GetMultiPointDistanceAttrInfo.h"
#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/RkdModelTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mox::KxmSmartPtr;

// Matches are counted by start position: the search resumes one character after the last hit, so
// overlapping hits count too ("aa" is found twice in "aaa"). The tags searched for in these tests
// cannot overlap themselves, so here the result is the number of elements written.
size_t CountOf(const std::string& str, const std::string& strPart)
{
    size_t n = 0;
    for (size_t i = str.find(strPart); i != std::string::npos; i = str.find(strPart, i + 1))
        ++n;
    return n;
}

// The base fixture supplies the source and target rep; this class adds polygon distance attributes
// to either one and hands them to the writers as raw handles. RkdPolygonColourTest derives from it
// to reuse Sources() and Targets().
class RkdPolygonDiffTest : public rkdtest::RkdModelFixture {
protected:
    // The set holds just the source rep. A writer gets this set and the one of Targets() next to
    // the attribute list, and sorts the attributes to a side with them.
    RkdElemSet Sources() const { return {KxmSmartPtr<mox::KxmElement>(SourceRep())}; }
    RkdElemSet Targets() const { return {KxmSmartPtr<mox::KxmElement>(TargetRep())}; }
    // A polygon distance group of the side and group holding the points
    // (x = first + i) through the setter.
    AX_ELEMENT* Group(bool bSource, int32_t iGroup, int (*pfnSet)(AX_ELEMENT*, int, const double*), int nPoint,
                      double dFirst)
    {
        // The rep chosen here is what later makes the group a source or a target group; the
        // attribute itself gets no side property.
        KxmSmartPtr<mox::KxmAttribute> pz =
            NewAttribute(bSource ? SourceRep() : TargetRep(), AX_COMP_ELEM_POLY_DIST_GROUP);
        pz->SetIntegerProperty("$rkd-comp-elem-group", iGroup);
        std::vector<double> ad;
        // Points lie on the x axis with a step of one, so a point can be recognised in the log by
        // its x alone: dFirst 10 and nPoint 3 give x = 10, 11 and 12.
        for (int i = 0; i < nPoint; ++i)
            ad.insert(ad.end(), {dFirst + i, 0.0, 0.0});
        // The setter takes the number of points, not of doubles, so ad must hold 3 * nPoint
        // values. EXPECT is used because the ASSERT macros of GoogleTest return without a value
        // and do not compile in a function that returns one.
        EXPECT_EQ(0, pfnSet(HandleOf(pz), nPoint, ad.data()));
        return HandleOf(pz);
    }
    QrvErrorLogScope m_zErrors;
    // GoogleTest builds a new fixture object for each test, so a limit set by one test does not
    // carry over to the next.
    AX_RKD_LOG_SETTING m_zSetting{};
};

TEST_F(RkdPolygonDiffTest, ItemsAreLimitedPerGroupAndSideWhileTheTotalsCountAll)
{
    // Group 2 of the source: two attributes of three points each; group 1
    // of the target; a polyline group the point writer skips.
    std::vector<AX_ELEMENT*> apz = {
        Group(false, 1, ax_SetMultiPointDistanceAttrInfo, 1, 100.0),
        Group(true, 2, ax_SetMultiPointDistanceAttrInfo, 3, 0.0),
        Group(true, 2, ax_SetMultiPointDistanceAttrInfo, 3, 10.0),
        Group(true, 1, ax_SetMultiPolylineDistanceAttrInfo, 2, 50.0),
    };
    // nSourceItem is the smaller of the limit and six, the number of source points in group 2. The
    // two attributes of that group share one limit: with limit two, x = 0 and 1 are written and 2,
    // 10, 11 and 12 are only counted.
    struct Case {
        const char* acName;
        int nMaxPoint;
        size_t nSourceItem;
    } const az[] = {{"limit two", 2, 2}, {"limit zero", 0, 0}, {"no limit reached", 100, 6}};
    for (const Case& z : az) {
        SCOPED_TRACE(z.acName);
        m_zSetting.nMaxPoint = z.nMaxPoint;
        // A new log per case keeps the bodies apart; the attributes are built once and read again
        // in each round.
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        EXPECT_EQ(0, st_WriteMultiPointDiffAll(apz, Sources(), Targets(), &m_zSetting));
        const std::string str = zLog.Body();
        EXPECT_EQ(z.nSourceItem, CountOf(str, "<SourceLocalPoint "));
        // The target has a single point, so it appears under either positive limit and vanishes
        // only under limit zero.
        EXPECT_EQ(z.nMaxPoint > 0 ? 1u : 0u, CountOf(str, "<TargetLocalPoint "));
        // x = 50 is the first point of the polyline group. It must be missing even under limit
        // 100, where a lack of room cannot be the reason.
        EXPECT_EQ(std::string::npos, str.find("x=\"50.000000\"")) << str;
        const std::string strTotals =
            "<DiffMultiPointPointNumSource number=\"6\" />\n<DiffMultiPointPointNumTarget number=\"1\" />\n";
        // The first match has to start exactly where the last strTotals.size() characters begin.
        // That proves both that the totals close the log and that they occur once. They stay 6 and
        // 1 under limit zero too.
        EXPECT_EQ(str.size() - strTotals.size(), str.find(strTotals)) << str;
        // The target group is the first entry of apz, so its place after the source points shows
        // that the input order does not decide the output order.
        if (z.nMaxPoint == 2) {
            // Source groups come first, the target group after them.
            EXPECT_EQ(0u, str.find("<DiffMultiPoint diffGroup=\"2\" >\n"
                                   "<SourceLocalPoint x=\"0.000000\" y=\"0.000000\" z=\"0.000000\" />\n"
                                   "</DiffMultiPoint>\n<DiffMultiPoint diffGroup=\"2\" >\n"
                                   "<SourceLocalPoint x=\"1.000000\" y=\"0.000000\" z=\"0.000000\" />\n"
                                   "</DiffMultiPoint>\n<DiffMultiPoint diffGroup=\"1\" >\n"
                                   "<TargetLocalPoint x=\"100.000000\" y=\"0.000000\" z=\"0.000000\" />\n"))
                << str;
        }
        if (rkdtest::HasXmlLint()) {
            EXPECT_EQ(0, zLog.Lint());
        }
    }
}

TEST_F(RkdPolygonDiffTest, EachWriterTakesItsOwnKind)
{
    // Six points make two triangles and four points make two segments. Both attributes carry group
    // number 1 on the source side, so only their kind can keep them apart, and both target totals
    // must be zero.
    std::vector<AX_ELEMENT*> apz = {Group(true, 1, ax_SetMultiTriangleDistanceAttrInfo, 6, 0.0),
                                    Group(true, 1, ax_SetMultiPolylineDistanceAttrInfo, 4, 0.0)};
    // Both limits lie above the two items of each kind, so nothing is cut off and the counts below
    // are the full ones.
    m_zSetting.nMaxTriangle = 10;
    m_zSetting.nMaxLine = 10;
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    // Both writers append to the same log, so the body checked below holds the triangles and the
    // polylines together.
    EXPECT_EQ(0, st_WritePolygonDiffAll(apz, Sources(), Targets(), &m_zSetting));
    EXPECT_EQ(0, st_WritePolylineDiffAll(apz, Sources(), Targets(), &m_zSetting));
    // A missing setting gives the exception code. The polyline count below is taken after this
    // call and still has to be two, so the call may not add elements.
    EXPECT_EQ(99, st_WritePolylineDiffAll(apz, Sources(), Targets(), nullptr));
    const std::string str = zLog.Body();
    // An element stands for one triangle or one segment, not for one attribute: a single attribute
    // of six points gives two of them.
    EXPECT_EQ(2u, CountOf(str, "<DiffMultiTriangle diffGroup=\"1\" >\n"));
    EXPECT_EQ(2u, CountOf(str, "<DiffMultiPolyline diffGroup=\"1\" >\n"));
    EXPECT_EQ(10u, CountOf(str, "<SourceLocalPoint ")); // 2 triangles of 3, 2 segments of 2
    EXPECT_NE(std::string::npos, str.find("<DiffMultiTriangleTriangleNumSource number=\"2\" />\n"
                                          "<DiffMultiTriangleTriangleNumTarget number=\"0\" />\n"));
    EXPECT_NE(std::string::npos, str.find("<DiffMultiPolylineLineNumSource number=\"2\" />\n"
                                          "<DiffMultiPolylineLineNumTarget number=\"0\" />\n"));
    // An attribute of neither model.
    KxmSmartPtr<mox::KxmAttribute> pzStray = NewAttribute(SourceRep(), AX_COMP_ELEM_POLY_DIST_GROUP);
    const double ad[3] = {0, 0, 0};
    // The attribute gets a valid point, so that a failure below comes from its side and not from
    // missing data.
    ASSERT_EQ(0, ax_SetMultiPointDistanceAttrInfo(HandleOf(pzStray), 1, ad));
    rkdtest::RkdLog zStray;
    ASSERT_TRUE(zStray.Ok());
    // The attribute lies in the source rep, but the source set passed here is empty and the target
    // set does not contain that rep, so no side can be found.
    EXPECT_EQ(30, st_WriteMultiPointDiffAll({HandleOf(pzStray)}, {}, Targets(), &m_zSetting));
}

} // namespace

namespace {

// Adds colour results to the two reps. A source and a target result belong together through the
// correspondence id, and the kind tells triangles (3), segments (4) and points (5) apart.
class RkdPolygonColourTest : public RkdPolygonDiffTest {
protected:
    // A colour result of a polygon element of the kind on one side.
    AX_ELEMENT* Colour(bool bSource, int32_t iCorreId, int32_t iKind, double dRed, int nDiff, int nPoint)
    {
        KxmSmartPtr<mox::KxmCompRep> pzRep = bSource ? SourceRep() : TargetRep();
        KxmSmartPtr<mox::KxmAttribute> pzPolygon = NewAttribute(pzRep, 0); // stands for the polygon element
        KRK_COMP_ATTR_RESULT z = Result(KRK_ATTR_RESULT_TYPE_COLOR, bSource ? 1 : 0);
        z.m_bValid = 1;
        // Value 0 is the red part, which the log shows as "r"; the tests give the two sides
        // different reds to tell them apart.
        z.m_adValue[0] = dRed;
        z.m_adValue[3] = 1.0;
        KxmSmartPtr<mox::KxmAttribute> pz = NewResult(pzRep, AX_COMP_POLYGON_ATTR_RESULT, iCorreId, iKind,
                                                      KxmSmartPtr<mox::KxmElement>(pzPolygon), z);
        // The number of differing items is stored apart from the points. The totals come from it:
        // the triangle pair of the first test holds one triangle but reports four.
        pz->SetIntegerProperty("$rkd-attr-comp-poly-result-num", nDiff);
        std::vector<double> ad;
        for (int i = 0; i < nPoint; ++i)
            ad.insert(ad.end(), {static_cast<double>(i), 2.0, 3.0});
        // The length is given in doubles. nPoint is not tied to iKind, which lets a test store a
        // number of points that does not fit the kind.
        pz->SetFloatingPointArrayProperty("$rkd-attr-comp-poly-result-pnt", ad.data(), 3 * nPoint, nullptr);
        return HandleOf(pz);
    }
    RkdAsmCompPairIndex Groups() const
    {
        // Both components share group 5, so a pair gets diffGroup="5" whichever side the number is
        // looked up by.
        return {{SourceRep()->GetOwnerComponent(), 5}, {TargetRep()->GetOwnerComponent(), 5}};
    }
};

TEST_F(RkdPolygonColourTest, DifferingColoursAreWrittenByKindAndCountedOnce)
{
    // Two pairs: id 1 are points, id 2 is a triangle. The points come first in the list, and the
    // target leads in one pair while the source leads in the other, so neither order can be what
    // produces the expected log.
    std::vector<AX_ELEMENT*> apz = {Colour(false, 1, 5, 0.0, 3, 1), Colour(true, 1, 5, 1.0, 3, 1),
                                    Colour(true, 2, 3, 0.5, 4, 3), Colour(false, 2, 3, 0.25, 4, 3)};
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WritePolyElemAttrDiffAll(apz, Sources(), Targets(), Groups()));
    const std::string str = zLog.Body();
    // Triangles come before points whatever the attribute order.
    const size_t nTriangle = str.find("<DiffMultiTriangle diffGroup=\"5\" >\n"
                                      "<SourceLocalPoint x=\"0.000000\" y=\"2.000000\" z=\"3.000000\" />\n"
                                      "<SourceLocalPoint x=\"1.000000\" y=\"2.000000\" z=\"3.000000\" />\n"
                                      "<SourceLocalPoint x=\"2.000000\" y=\"2.000000\" z=\"3.000000\" />\n"
                                      "<DiffColor>\n<SourceColor r=\"0.500000\" ");
    const size_t nPoint = str.find("<DiffMultiPoint diffGroup=\"5\" >\n"
                                   "<SourceLocalPoint x=\"0.000000\" y=\"2.000000\" z=\"3.000000\" />\n<DiffColor>\n");
    // The triangle has to open the log; as the point element is only required to exist, position
    // zero for the triangle already puts it behind.
    EXPECT_EQ(0u, nTriangle) << str;
    EXPECT_NE(std::string::npos, nPoint) << str;
    EXPECT_NE(std::string::npos, str.find("<TargetColor r=\"0.250000\" "));
    // Both sides of a pair carry the same number, and it is counted once per pair: 4 and 3, not 8
    // and 6.
    EXPECT_NE(std::string::npos, str.find("<DiffColorMultiTriangleTriangleNum number=\"4\" />\n"
                                          "<DiffColorMultiPolylineLineNum number=\"0\" />\n"
                                          "<DiffColorMultiPointPointNum number=\"3\" />\n"));
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

TEST_F(RkdPolygonColourTest, MissingCounterpartsAndGroupsGiveTheirCodes)
{
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> apz;
        bool bGroups;
        int iRc;
    };
    // None of these results has a target, yet only the first case expects 70. The other two expect
    // the missing group (60) and the wrong point count (10) to be reported before the missing
    // counterpart. Different ids keep the cases from pairing with each other.
    const std::vector<Case> az = {
        {"source id without target", {Colour(true, 9, 4, 1.0, 2, 2)}, true, 70},
        {"no difference group", {Colour(true, 8, 4, 1.0, 2, 2)}, false, 60},
        {"points of the wrong count", {Colour(true, 7, 4, 1.0, 2, 3)}, true, 10},
    };
    for (const Case& z : az) {
        SCOPED_TRACE(z.acName);
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        EXPECT_EQ(z.iRc, st_WritePolyElemAttrDiffAll(z.apz, Sources(), Targets(),
                                                     z.bGroups ? Groups() : RkdAsmCompPairIndex()));
        // A failed call leaves the log empty; not even the totals are written.
        EXPECT_EQ("", zLog.Body());
    }
}

} // namespace
