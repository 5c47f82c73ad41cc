// The ".qox_poly" text of polygon comp reps: the bytes our writer makes for
// each output version, the numbers it gives point and polyline elements,
// and how the reader takes hand-written files, broken ones included.
#include "vuq_polygon/KplPolygonRepReader.h"
#include "vuq_polygon/KplPolygonRepSubHandler.h"
#include "vuq_polygon/KplXmlWriterPolygonRep.h"
#include "vuq_polygon/PolygonRepTestSupport.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/SessionArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using mox::KxmCompRepPtr;

// unique_ptr does not call its deleter on a null pointer, so a tmpfile or fopen that returned null
// is never passed to fclose.
struct FileCloser {
    void operator()(FILE* pz) const { std::fclose(pz); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// The result owns the file, and a tmpfile is removed when it is closed. The size comes from the
// string, not from a terminator, so a text with a zero byte would arrive whole.
FilePtr FileWithText(const std::string& str)
{
    FilePtr pzFile(std::tmpfile());
    EXPECT_NE(nullptr, pzFile);
    std::fwrite(str.data(), 1, str.size(), pzFile.get());
    // Without this the reader would start behind the last byte written and find an empty file.
    std::rewind(pzFile.get());
    return pzFile;
}

// Takes back everything written so far and leaves the file open for its owner. The rewind both
// flushes what is still buffered and allows the change from writing to reading, which C requires
// to be separated by a flush or a positioning call.
std::string TextOf(FILE* pzFile)
{
    std::rewind(pzFile);
    std::string str;
    char ac[4096];
    // A short last block is appended by its true length: 5000 bytes arrive as 4096, then 904, and
    // the next fread returns 0 and ends the loop. An empty file gives an empty string.
    for (size_t n; (n = std::fread(ac, 1, sizeof(ac), pzFile)) > 0;)
        str.append(ac, n);
    return str;
}

// Messages shown while alive.
class MessageCapture {
public:
    // The callback that was installed before is kept for the destructor. The list is shared by all
    // captures, so it is cleared here; a second capture made while one is alive would also drop
    // the texts of the first.
    MessageCapture() : m_pfSaved(ax_SetMessageCallback(&MessageCapture::Take)) { Texts().clear(); }
    // Puts the earlier callback back even when a fatal assertion leaves the test early. The texts
    // themselves stay until the next capture is made.
    ~MessageCapture() { ax_SetMessageCallback(m_pfSaved); }
    // Static because the callback is a plain function without an object to write to, so Take has
    // to find the list by itself.
    static std::vector<std::string>& Texts()
    {
        static std::vector<std::string> s_v;
        return s_v;
    }

private:
    static int Take(int iKind, int, const char* acText)
    {
        // Kind and text are joined by a blank, so one string checks both: a message of kind 2 with
        // the text "Not supported type of polygon set." is kept as "2 Not supported type of
        // polygon set.". The second argument is dropped.
        Texts().push_back(std::to_string(iKind) + " " + acText);
        return 1;
    }
    AX_MESSAGE_CALLBACK m_pfSaved;
};

class PolygonSubFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session has to be there first, because NewRep creates its comp rep in the session's
        // object family.
        m_pzSession = QrvNewMoxSession();
        m_pzRep = NewRep();
    }
    // The comp rep is not added to any component: these tests hand it straight to the sub file's
    // writer and reader, with no document around it.
    KxmCompRepPtr NewRep() const
    {
        const KxmCompRepPtr pzRep = mox::MogCreateObject<mox::KxmCompRep>(m_pzSession->GetObjectFamily());
        pzRep->SetCompRepTypeName("PolygonRep");
        return pzRep;
    }
    // Every text written is a seed of the reader's fuzzer.
    std::string Write(const KutVersionInfo& zVersion, const KxmCompRepPtr& pzRep)
    {
        // Owned by FilePtr, so the file is closed as well when the writer throws; in that case no
        // seed is written.
        FilePtr pzFile(std::tmpfile());
        vuq::KplWritePolygonSubFile(pzFile.get(), zVersion, pzRep);
        const std::string strText = TextOf(pzFile.get());
        // The counter is a member and gtest makes a new fixture for each test, so the names start
        // again with "written1" in every test that writes.
        QrvWriteFuzzSeed("polygon_sub_file", "written" + std::to_string(++m_nSeed), strText);
        return strText;
    }
    // Reads the text into a new comp rep.
    KxmCompRepPtr Read(const std::string& strText, vuq::KplPolygonRepLoadedData* pzLoaded = nullptr)
    {
        const KxmCompRepPtr pzRep = NewRep();
        // Set before the reader runs: when it throws, Read returns nothing, and this member is
        // then the way to see what was left in the comp rep.
        m_pzLastRead = pzRep;
        vuq::KplPolygonRepLoadedData zLoaded;
        const FilePtr pzFile = FileWithText(strText);
        // A caller that wants the maps of what was read passes its own data; otherwise they go
        // into the local one and are dropped on return.
        vuq::KplReadPolygonSubFile(pzFile.get(), pzRep, pzLoaded != nullptr ? pzLoaded : &zLoaded);
        return pzRep;
    }

    mox::KxmModelSessionPtr m_pzSession;
    // The source of what most writing tests write. Reads do not touch it, as each Read fills a
    // comp rep of its own.
    KxmCompRepPtr m_pzRep;
    // The comp rep of the last read, also when it failed.
    KxmCompRepPtr m_pzLastRead;
    int m_nSeed = 0;
};

// The last number of the first line counts further header lines before the closing 99. It is 0
// here, so the 99 follows at once; a header with 2 there has two lines of free text in between.
const char HEADER_31[] = " QOXPOLYGON   3   1   2   0       0\n  99\n";
const char HEADER_30[] = " QOXPOLYGON   3   0   0   1       0\n  99\n";

TEST_F(PolygonSubFileTest, TheFileVersionFollowsTheOutputVersion)
{
    // One empty point element is enough to tell the two layouts apart, since its record either
    // appears or does not.
    const mox::KxmMultiPointPtr pzPoints = mox::MogCreateMultiPoint(m_pzRep);
    struct Case {
        KutVersionInfo zRequested;
        const char* acHeader; // null: refused
    };
    // The table holds the addresses of the header arrays, and the loop compares acHeader with
    // HEADER_31 as a pointer. A row with the same text spelled out again could compare unequal and
    // would then expect no point record.
    const Case azCases[] = {
        {KutVersionInfo(3, 4, 0, 0), HEADER_31},
        {KutVersionInfo(3, 1, 0, 0), HEADER_31},
        {KutVersionInfo(3, 0, 5, 0), HEADER_30},
        {KutVersionInfo(3, 0, 0, 0), HEADER_30},
        {KutVersionInfo(2, 9, 0, 0), nullptr},
    };
    for (const Case& zCase : azCases) {
        SCOPED_TRACE(zCase.zRequested.ToString());
        if (zCase.acHeader == nullptr) {
            QrvErrorLogScope zLog;
            FilePtr pzFile(std::tmpfile());
            // Calls the writer directly instead of through Write, because the file has to be
            // looked at after the throw: a refused version must leave it without a single byte.
            EXPECT_THROW(vuq::KplWritePolygonSubFile(pzFile.get(), zCase.zRequested, m_pzRep), KxuException);
            EXPECT_TRUE(zLog.Has(nullptr, "Invalid file version given."));
            EXPECT_EQ("", TextOf(pzFile.get()));
            continue;
        }
        const std::string strText = Write(zCase.zRequested, m_pzRep);
        // 3.0 holds volumes only: the point element is left out.
        const std::string strPoints = zCase.acHeader == HEADER_31 ? "   12000 1 1\n       0\n  99\n" : "";
        // For 3.1 and later this is the header, the point record with its own closing 99, and the
        // 99 that ends the file; for 3.0 the file's 99 follows the header directly.
        EXPECT_EQ(std::string(zCase.acHeader) + strPoints + "  99\n", strText);
    }
}

// Every line as the format gives it, worked out by hand; the index sizes
// are the elements' own.
TEST_F(PolygonSubFileTest, AllKindsOfElementsAreWrittenLineByLine)
{
    // A comp rep without elements still gives a complete file: the header and the end mark.
    EXPECT_EQ(std::string(HEADER_31) + "  99\n", Write(KutVersionInfo(3, 2, 0, 0), m_pzRep));

    const mox::KxmPolygonVolumePtr pzVolume = mox::MogCreatePolygonVolume(m_pzRep);
    // This type stores coordinates in the polyline itself. The negative value and 1e20 show that
    // sign and exponent keep the column width.
    const mox::KxmMultiPolylinePtr pzLines =
        mox::MogCreateMultiPolyline(m_pzRep, mox::KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
    pzLines->AddPolyline();
    pzLines->AddVertexForLastPolyline(mox::KxmPolygonSetPoint{1, 2, 3});
    pzLines->AddVertexForLastPolyline(mox::KxmPolygonSetPoint{-0.5, 0, 1e20});
    // This type stores its vertices once and lets the polyline name them by index. Indices count
    // from 1 in the order the vertices are added, so 1 is (0,0,0) and 2 is (1,0,0).
    const mox::KxmMultiPolylinePtr pzIndexed =
        mox::MogCreateMultiPolyline(m_pzRep, mox::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
    pzIndexed->AddVertex(mox::KxmPolygonSetPoint{0, 0, 0});
    pzIndexed->AddVertex(mox::KxmPolygonSetPoint{1, 0, 0});
    pzIndexed->AddPolyline();
    // Five indices, one more than fits on a line, so that the wrapped second line is covered too.
    for (uint64_t i : {1, 2, 1, 2, 1})
        pzIndexed->AddVertexForLastPolyline(i);
    const mox::KxmMultiPointPtr pzPoints = mox::MogCreateMultiPoint(m_pzRep);
    const double adPoint[] = {4, 5, 6};
    pzPoints->AddPoint(adPoint);

    // Right-aligned in eight columns, so 2 becomes seven blanks and "2". A 32-bit number has at
    // most ten digits, which the buffer holds with its terminator.
    auto fnSize = [](uint32_t n) {
        char ac[16];
        std::snprintf(ac, sizeof(ac), "%8u", n);
        return std::string(ac);
    };
    // Polylines and points are numbered separately, each from 1, while a volume carries its
    // element id. An item's title gives its key and its number of lines: the point polyline has "1
    // 3" for one count line and two points, and the index polyline has "1 3" for the count line
    // "5" and two lines of indices.
    const std::string strExpected =
        std::string(HEADER_31) +
        // The volume has no set: kind -1.
        "   10000 1 " + std::to_string(pzVolume->GetElementId()) + "\n      -1      -1       0       0\n  99\n" +
        "   11000 1 1\n       0" + fnSize(pzLines->GetRequiredIndexSizeForVuqInternalUse()) + "\n" +
        "   11120 1\n 1 3\n 2\n"
        "   1.0000000000000000E+00   2.0000000000000000E+00   3.0000000000000000E+00\n"
        "  -5.0000000000000000E-01   0.0000000000000000E+00   1.0000000000000000E+20\n"
        "    9\n  99\n" +
        "   11000 1 2\n       1" + fnSize(pzIndexed->GetRequiredIndexSizeForVuqInternalUse()) + "\n" +
        "   11130 2\n"
        " 1 1\n   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
        " 2 1\n   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
        "    9\n"
        "   11140 1\n 1 3\n 5\n" +
        // Index lines as the polygon-set text has them: four to a line.
        [] {
            // This piece of the expectation comes from the polygon-set writer, so the test demands
            // the same layout as that writer has, whatever its column width is.
            vuq::KelPolygonSetTextWriter zText;
            zText.WriteIndexArray({1, 2, 1, 2, 1});
            return zText.GetText();
        }() +
        "    9\n  99\n" +
        "   12000 1 1\n" + fnSize(pzPoints->GetRequiredIndexSizeForVuqInternalUse()) + "\n" +
        "   12110 1\n 1 1\n   4.0000000000000000E+00   5.0000000000000000E+00   6.0000000000000000E+00\n"
        "    9\n  99\n"
        "  99\n";
    EXPECT_EQ(strExpected, Write(KutVersionInfo(3, 2, 0, 0), m_pzRep));
}

// A line that cannot be written is a failure, not a shorter file.
TEST_F(PolygonSubFileTest, AFullDiskFailsTheWrite)
{
    // On Linux this device opens normally and then fails every write with "no space left".
    FilePtr pzFull(std::fopen("/dev/full", "w"));
    if (pzFull == nullptr)
        GTEST_SKIP() << "no /dev/full";
    // With a buffer, the error could first appear at a flush or at fclose, whose result FileCloser
    // ignores. Unbuffered, it appears at the write that caused it.
    std::setvbuf(pzFull.get(), nullptr, _IONBF, 0);
    polytest::FillRich(m_pzRep, 1);
    QrvErrorLogScope zLog;
    EXPECT_THROW(vuq::KplWritePolygonSubFile(pzFull.get(), KutVersionInfo(3, 2, 0, 0), m_pzRep), KxuException);
    EXPECT_TRUE(zLog.Has(nullptr, "Failed to write sub file."));
}

// Elements that keep the number of an unread sub file keep it and take
// none from the count; the others are numbered in scope order, passing over
// the numbers the kept ones hold, so that no two records share a number.
TEST_F(PolygonSubFileTest, KeptNumbersSurviveAndDoNotShiftTheOthers)
{
    struct Case {
        const char* acName;
        size_t nKept;  // which of the three keeps its number
        int32_t iKept; // the number it keeps
        std::vector<int32_t> viExpected;
    };
    // The writer has to know the kept numbers before it gives out the first one. With the last
    // element kept as 1, the first cannot take 1 and the elements get 2, 3, 1. With the middle one
    // kept as 2, the count gives 1, passes over 2 and gives 3. A kept 5 lies outside the count, so
    // the others get 1 and 2.
    const Case azCases[] = {
        {"kept beyond the count", 1, 5, {1, 5, 2}},
        {"kept within the count", 1, 2, {1, 2, 3}},
        {"first kept as 1", 0, 1, {1, 2, 3}},
        {"last kept as 1", 2, 1, {2, 3, 1}},
    };
    for (const Case& zCase : azCases) {
        SCOPED_TRACE(zCase.acName);
        const KxmCompRepPtr pzRep = NewRep();
        std::vector<mox::KxmMultiPointPtr> vPoints;
        for (int i = 0; i < 3; ++i)
            vPoints.push_back(mox::MogCreateMultiPoint(pzRep));
        // Has to come before Write, which numbers the elements that have no kept number.
        vPoints[zCase.nKept]->SetReferenceForVuqInternalUse(1, zCase.iKept);
        const std::string strText = Write(KutVersionInfo(3, 2, 0, 0), pzRep);
        for (size_t i = 0; i < 3; ++i) {
            // The numbers are still on the elements after the sub file is written, which lets the
            // test compare them with the record titles. Clearing them is not done by this
            // function: after a whole document is written they read 0.
            EXPECT_EQ(zCase.viExpected[i], vPoints[i]->GetReferenceNumberForVuqInternalUse());
            EXPECT_NE(std::string::npos,
                      strText.find("   12000 1 " + std::to_string(zCase.viExpected[i]) + "\n"));
        }
    }
}

// A record refused halfway leaves nothing made for it; a line longer than
// the reader's buffer is refused rather than read as several lines.
TEST_F(PolygonSubFileTest, RefusedRecordsLeaveNothingHalfMade)
{
    const std::string strHead = " QOXPOLYGON   3   1   2   0       0\n  99\n";
    const std::string strNoSet = "   10000 1 7\n      -1      -1       0       0\n  99\n";
    struct Case {
        const char* acName;
        std::string strText;
        // Some of these texts are the reader's own check conditions, word for word. Rewriting such
        // a condition or renaming a variable in it means changing the table as well.
        const char* acFailure;
        size_t nVolume; // volumes left in the comp rep
    };
    // In the first row the volume of the first record stays, as that record was complete, and the
    // second adds none. The long coordinate line has 76 blanks, the five characters "1 2 3" and
    // the line feed, 82 in all and one over the limit; its point element does not matter for the
    // volume count of 0.
    const Case azCases[] = {
        {"same volume twice", strHead + strNoSet + strNoSet + "  99\n",
         "pzLoadedVolumeData->find(iId) == pzLoadedVolumeData->end()", 1},
        {"set of no normal mode", strHead + "   10000 1 7\n       0      -1       2       0\n  99\n  99\n",
         "eNormalVectorMode >= mox::KXM_NORM_VEC_MODE_PER_TVERTEX && eNormalVectorMode <= mox::KXM_NORM_VEC_MODE_NONE",
         1},
        {"header line of 90 characters",
         " QOXPOLYGON   3   1   2   0       1\n" + std::string(90, '1') + "\n  99\n  99\n",
         "Too long a line in polygon file.", 0},
        {"coordinate line of 82 characters",
         strHead + "   12000 1 4\n       2\n   12110 1\n 1 1\n" + std::string(76, ' ') + "1 2 3\n    9\n  99\n  99\n",
         "Too long a line in polygon file.", 0},
    };
    for (const Case& zCase : azCases) {
        SCOPED_TRACE(zCase.acName);
        QrvWriteFuzzSeed("polygon_sub_file", std::string("refused ") + zCase.acName, zCase.strText);
        QrvErrorLogScope zLog;
        EXPECT_THROW(Read(zCase.strText), KxuException);
        EXPECT_TRUE(zLog.Has(nullptr, zCase.acFailure));
        // Looks at m_pzLastRead because Read threw and returned no comp rep.
        EXPECT_EQ(zCase.nVolume, polytest::ChildrenOf<mox::KxmPolygonVolume>(m_pzLastRead).size());
    }
    // 81 characters with the line feed still fit, and so does a last line
    // of 81 characters without one.
    EXPECT_NO_THROW(Read(" QOXPOLYGON   3   1   2   0       1\n" + std::string(80, '1') + "\n  99\n  99\n"));
    // 77 blanks and "  99" make 81 characters. The end mark is recognized despite the blanks
    // before it, and the file may end without a line feed.
    EXPECT_NO_THROW(Read(strHead + std::string(77, ' ') + "  99"));
}

// Compares three things in turn: the polygon sets as text, the maps of the loaded data, and the
// sizes and coordinates of polylines and points.
TEST_F(PolygonSubFileTest, WhatIsWrittenReadsBackEqual)
{
    polytest::FillRich(m_pzRep, 2);
    const std::string strText = Write(KutVersionInfo(3, 2, 0, 0), m_pzRep);
    vuq::KplPolygonRepLoadedData zLoaded;
    const KxmCompRepPtr pzRead = Read(strText, &zLoaded);
    // The reader makes no faces and no properties: the XML brings those.
    std::string strExpected;
    // Each set is turned into text by the same writer on both sides, and the texts are joined in
    // the order of the volumes, so volumes that came back in another order would differ as well.
    for (const mox::KxmPolygonVolumePtr& pzVolume : polytest::ChildrenOf<mox::KxmPolygonVolume>(m_pzRep)) {
        vuq::KelPolygonSetTextWriter zText;
        zText.WritePolygonSet(pzVolume->GetPolygonSet(), 0);
        strExpected += zText.GetText();
    }
    std::string strRead;
    for (const mox::KxmPolygonVolumePtr& pzVolume : polytest::ChildrenOf<mox::KxmPolygonVolume>(pzRead)) {
        vuq::KelPolygonSetTextWriter zText;
        zText.WritePolygonSet(pzVolume->GetPolygonSet(), 0);
        strRead += zText.GetText();
    }
    EXPECT_EQ(strExpected, strRead);
    // The volumes by the ids of the file, the elements by their numbers.
    ASSERT_EQ(3u, zLoaded.mapVolume.size());
    // The new volumes are found under the element ids of the source volumes, because those ids are
    // what the record titles carry. The XML names its volumes by the same ids.
    for (const mox::KxmPolygonVolumePtr& pzVolume : polytest::ChildrenOf<mox::KxmPolygonVolume>(m_pzRep))
        EXPECT_EQ(1u, zLoaded.mapVolume.count(pzVolume->GetElementId()));
    const auto& zFirst = zLoaded.mapVolume.at(polytest::ChildrenOf<mox::KxmPolygonVolume>(m_pzRep)[0]->GetElementId());
    EXPECT_EQ(2u, zFirst.mapGroupIndex.size());
    ASSERT_EQ(2u, zLoaded.mapPolyline.size());
    // Polylines are numbered from 1 in scope order, so 2 is the second one of the source. at()
    // throws on a missing number and so fails the test.
    EXPECT_EQ(mox::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY, zLoaded.mapPolyline.at(2)->GetPolylineSetType());
    ASSERT_EQ(2u, zLoaded.mapPoint.size());
    // With 0 and null the call just returns how many points there are. The second element has none
    // and must still come back under its number.
    EXPECT_EQ(3u, zLoaded.mapPoint.at(1)->GetAllPoint(0, nullptr));
    EXPECT_EQ(0u, zLoaded.mapPoint.at(2)->GetAllPoint(0, nullptr));
    // Described without names and faces, both comp reps hold the same.
    auto fnGeometry = [](const KxmCompRepPtr& pzRep) {
        // For polylines this compares the number of polylines and of vertex indices, not the
        // coordinates or the indices themselves; for points it compares each coordinate.
        std::string str;
        for (const auto& pz : polytest::ChildrenOf<mox::KxmMultiPolyline>(pzRep))
            str += std::to_string(pz->GetAllPolylineIndex(0, nullptr)) + " " +
                   std::to_string(pz->GetAllVertexIndex(0, nullptr)) + "\n";
        for (const auto& pz : polytest::ChildrenOf<mox::KxmMultiPoint>(pzRep)) {
            const uint64_t n = pz->GetAllPoint(0, nullptr);
            // Three doubles for each point. An element without points gives an empty vector and
            // adds just its line feed.
            std::vector<double> v(3 * n);
            pz->GetAllPoint(n, v.data());
            for (double d : v)
                str += polytest::Coord({d, d, d});
            // Closes the element, so that a point moved from one element to the next changes the
            // text even though the sequence of numbers stays the same.
            str += "\n";
        }
        return str;
    };
    EXPECT_EQ(fnGeometry(m_pzRep), fnGeometry(pzRead));
}

// Hand-written files: what is read, what is skipped with a warning, and
// what fails with which text.
TEST_F(PolygonSubFileTest, HandWrittenFilesAreReadOrRefusedClearly)
{
    const std::string strHead = " QOXPOLYGON   3   1   2   0       0\n  99\n";
    // A well-formed record that is placed behind skipped ones: it is read correctly only if the
    // reader stopped skipping at exactly the right line.
    const std::string strPoint = "   12000 1 4\n       2\n   12110 2\n 1 1\n 1 2 3\n 2 1\n 4 5 6\n    9\n  99\n";
    struct Case {
        const char* acName;
        std::string strText;
        const char* acFailure; // null: read
        // Checked just for rows that are read. In rows with a failure the zeros mean nothing:
        // "same volume twice" has 0 here although its first volume was made.
        size_t nVolume, nPolyline, nPoint;
        const char* acMessage; // a message shown, or null
    };
    // Skipping follows the counts in the file. The unknown element "13000 3 1" announces three
    // title lines, a, b and c, then an array whose one item has two lines, x and y. In "point
    // count beyond its lines" the item has two lines, the count and one point, but claims 5
    // points; 5 < 2 is false, so it is refused. An index size of 64 is refused with a message of
    // kind 3, whereas 2 is accepted.
    const Case azCases[] = {
        {"empty", strHead + "  99\n", nullptr, 0, 0, 0, nullptr},
        {"further header lines", " QOXPOLYGON   3   1   2   0       2\nfirst\nsecond\n  99\n" + strPoint + "  99\n",
         nullptr, 0, 0, 1, nullptr},
        {"unknown element", strHead + "   13000 3 1\na\nb\nc\n   13110 1\n 1 2\nx\ny\n    9\n  99\n" + strPoint + "  99\n",
         nullptr, 0, 0, 1, "2 Not supported element type(13000) in polygon file."},
        {"volume without set", strHead + "   10000 1 7\n      -1      -1       0       0\n  99\n  99\n", nullptr, 1, 0,
         0, nullptr},
        {"unsupported set kind", strHead + "   10000 1 7\n       1       2       0       0\n   10110 1\n 1 1\n 0 0 0\n    9\n  99\n  99\n",
         nullptr, 1, 0, 0, "2 Not supported type of polygon set."},
        {"same volume twice",
         strHead + "   10000 1 7\n      -1      -1       0       0\n  99\n   10000 1 7\n      -1      -1       0       0\n  99\n  99\n",
         "pzLoadedVolumeData->find(iId) == pzLoadedVolumeData->end()", 0, 0, 0, nullptr},
        {"other array in point element",
         strHead + "   12000 1 4\n       2\n   12999 1\n 1 2\nq\nr\n    9\n   12110 1\n 1 1\n 1 2 3\n    9\n  99\n  99\n", nullptr,
         0, 0, 1, nullptr},
        {"empty point element", strHead + "   12000 1 4\n       0\n  99\n  99\n", nullptr, 0, 0, 1, nullptr},
        {"unsupported polyline type",
         strHead + "   11000 1 3\n       2       1\n   11120 1\n 1 2\n 1\n 0 0 0\n    9\n  99\n" + strPoint + "  99\n", nullptr, 0,
         0, 1, "2 Not supported polyline set type(2) in polygon file."},
        {"array of the other layout",
         strHead + "   11000 1 3\n       0       2\n   11130 1\n 1 1\n 0 0 0\n    9\n  99\n  99\n",
         "Invalid polyline set type", 0, 0, 0, nullptr},
        {"index array polyline",
         strHead + "   11000 1 3\n       1       2\n   11130 2\n 7 1\n 0 0 0\n 9 1\n 1 1 1\n    9\n   11140 1\n 1 3\n 3\n       9       7       9\nextra\n    9\n  99\n  99\n",
         nullptr, 0, 1, 0, nullptr},
        {"unknown vertex key",
         strHead + "   11000 1 3\n       1       2\n   11130 1\n 7 1\n 0 0 0\n    9\n   11140 1\n 1 2\n 1\n       8\n    9\n  99\n  99\n",
         "itFound != zIndexMap.end()", 0, 0, 0, nullptr},
        {"too large volume", strHead + "   10000 1 7\n       0       2       0      64\n  99\n  99\n",
         "This polygon model is too large and this program cannot open it.", 0, 0, 0,
         "3 This polygon model is too large and this program cannot open it."},
        {"too large polyline", strHead + "   11000 1 3\n       0      64\n  99\n  99\n",
         "This polyline model is too large and this program cannot open it.", 0, 0, 0,
         "3 This polyline model is too large and this program cannot open it."},
        {"too large point element", strHead + "   12000 1 3\n      64\n  99\n  99\n",
         "This point model is too large and this program cannot open it.", 0, 0, 0,
         "3 This point model is too large and this program cannot open it."},
        {"no file end", strHead + strPoint, "ReadLine", 0, 0, 0, nullptr},
        {"no header", "   12000 1 3\n", "iRcF == 5", 0, 0, 0, nullptr},
        {"broken element title", strHead + "   12000 1\n", "iRcF == 3", 0, 0, 0, nullptr},
        // Counts the rest of the file cannot hold size nothing before they are refused.
        {"vertex count beyond the file",
         strHead + "   11000 1 3\n       1       2\n   11130 1200000000\n 7 1\n 0 0 0\n    9\n  99\n  99\n",
         "nElementRead == nElementInTitle", 0, 0, 0, nullptr},
        {"point count beyond the file", strHead + "   12000 1 4\n       2\n   12110 900000000\n 1 1\n 1 2 3\n    9\n  99\n",
         "nElementRead == nElementInTitle", 0, 0, 0, nullptr},
        {"point count beyond its lines", strHead + "   11000 1 3\n       0       2\n   11120 1\n 1 2\n 5\n 0 0 0\n    9\n  99\n  99\n",
         "nPoint < nLine", 0, 0, 0, nullptr},
    };
    for (const Case& zCase : azCases) {
        SCOPED_TRACE(zCase.acName);
        // Written before the read, so refused texts become seeds as well as accepted ones.
        QrvWriteFuzzSeed("polygon_sub_file", std::string("hand ") + zCase.acName, zCase.strText);
        // Made anew for each row, which empties the shared list; otherwise the count of one
        // message below would include those of earlier rows.
        MessageCapture zMessages;
        QrvErrorLogScope zLog;
        vuq::KplPolygonRepLoadedData zLoaded;
        if (zCase.acFailure != nullptr) {
            EXPECT_THROW(Read(zCase.strText, &zLoaded), KxuException);
            EXPECT_TRUE(zLog.Has(nullptr, zCase.acFailure));
        } else {
            KxmCompRepPtr pzRep;
            ASSERT_NO_THROW(pzRep = Read(zCase.strText, &zLoaded));
            EXPECT_EQ(zCase.nVolume, polytest::ChildrenOf<mox::KxmPolygonVolume>(pzRep).size());
            EXPECT_EQ(zCase.nPolyline, polytest::ChildrenOf<mox::KxmMultiPolyline>(pzRep).size());
            EXPECT_EQ(zCase.nPoint, polytest::ChildrenOf<mox::KxmMultiPoint>(pzRep).size());
            // No readable row yields a set: the kind is either -1 for none, or one the reader does
            // not support, where the volume is kept and its set skipped with a warning.
            for (const auto& pzVolume : polytest::ChildrenOf<mox::KxmPolygonVolume>(pzRep))
                EXPECT_EQ(nullptr, pzVolume->GetPolygonSet());
        }
        // Applies to both outcomes: the too large models show a message and throw, while the
        // unsupported types show one and are read.
        if (zCase.acMessage != nullptr) {
            ASSERT_EQ(1u, MessageCapture::Texts().size());
            EXPECT_EQ(zCase.acMessage, MessageCapture::Texts().front());
        } else {
            // The remaining failures show no message: a broken format is reported through the
            // exception and the error log alone.
            EXPECT_TRUE(MessageCapture::Texts().empty());
        }
    }
}

TEST_F(PolygonSubFileTest, PointsAndPolylinesComeBackFromHandWrittenItems)
{
    // The vertex keys 7 and 9 are just names within the file: they become indices 1 and 2 in the
    // order they appear, so the index line "9 7 9" means 2 1 2. The lines "extra" and "surplus"
    // are counted in their items' three lines but not needed for the data, and are passed over.
    // The point keys 8 and 3 do not sort the points, which keep their order in the file.
    const std::string strText =
        " QOXPOLYGON   3   1   2   0       0\n  99\n"
        "   11000 1 3\n       1       2\n   11130 2\n 7 1\n 0 0 0\n 9 1\n 1 1 1\n    9\n"
        "   11140 1\n 1 3\n 3\n       9       7       9\nextra\n    9\n  99\n"
        "   11000 1 3\n       0       2\n   11120 1\n 1 3\n 1\n 5 6 7\nsurplus\n    9\n  99\n"
        "   12000 1 4\n       2\n   12110 2\n 8 1\n 1 2 3\n 3 1\n 4 5 6\n    9\n  99\n  99\n";
    vuq::KplPolygonRepLoadedData zLoaded;
    const KxmCompRepPtr pzRep = Read(strText, &zLoaded);
    // The later element under a number replaces the earlier one.
    ASSERT_EQ(1u, zLoaded.mapPolyline.size());
    // Both polyline records carry the number 3, and the second is the point array. Replacing
    // concerns the map alone: the description below still shows both elements in the comp rep.
    EXPECT_EQ(mox::KXM_POLYLINE_SET_TYPE_POINT_ARRAY, zLoaded.mapPolyline.at(3)->GetPolylineSetType());
    EXPECT_EQ("polylines '' type 1\n line 2(1 1 1) 1(0 0 0) 2(1 1 1)\n"
              "polylines '' type 0\n line (5 6 7)\n"
              "points '' (1 2 3) (4 5 6)\n",
              polytest::Describe(pzRep));
}

} // namespace
