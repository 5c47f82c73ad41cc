/*
 * Builds packages through QvFilePackageBuilder and checks the result codes, the bytes on disk and
 * what is left in the directory. The layout tests take the seed out of the finished file and
 * compose the same package with qvtest::PackageComposer, so that both can be compared byte for
 * byte; other tests read members back through the extractor. Failures come from bad arguments,
 * misplaced calls, a filter that refuses writes past an offset, and a full device or disk. A
 * package is read only once its builder has closed, since the path gets its new contents no
 * earlier.
 */
#include "file-package/QvFilePackageBuilder.h"

#include "file-package/QvFilePackageExtractor.h"
#include "file-package/QvFilePackageStreamBuf.h"
#include "file-package/QvFilePackageTestSupport.h"

#include "platform/disk_limit_test_support.h"
#include "platform/fs.h"
#include "testing/FuzzSeed.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace QvFilePackageUtil;
using qvtest::Info;

namespace {

// The target name under which several tests hand a finished package to QrvWriteFuzzSeed, each with
// a seed name of its own.
const char* const FUZZ_TARGET = "package_extractor";

// The defaults give a package that is not inverted, has no filter and compresses on the caller's
// thread, so a test names only what it departs from. A filter passed here is only pointed to: it
// must outlive the builder.
QvFilePackageBuilderOption Option(uint16_t usVersion, uint8_t byInverted = 0,
                                  QvRawFileFilterBase* pFilter = nullptr, uint32_t nThreads = 0)
{
    QvFilePackageBuilderOption zOption;
    zOption.m_usVersion = usVersion;
    zOption.m_byInvertedFlag = byInverted;
    zOption.m_pRawFileFilter = pFilter;
    zOption.m_nCompressionThreads = nThreads;
    return zOption;
}

// The member's bytes as the extractor gives them into a buffer.
std::string ReadMember(const std::string& strPackage, const char* acId, int* piCode = nullptr)
{
    // A fresh extractor for each call, so the package is opened and its footer read anew; the
    // builder must have closed by then.
    QvFilePackageExtractor zExtractor(strPackage.c_str());
    const QvFilePackageExtractorOption zOption;
    int iCode = zExtractor.Open(&zOption);
    std::string str;
    if (iCode == 0) {
        // The extractor fills a buffer of the caller's, so the string gets its full size first.
        // For an empty member the size is 0, and &str[0] is still valid: it refers to the string's
        // terminator.
        str.assign(static_cast<size_t>(zExtractor.GetExtractedSize(acId)), '\0');
        iCode = zExtractor.ExtractFileToBuffer(acId, &str[0], str.size());
    }
    // A failed Open also returns an empty string, so a test that expects an empty member must ask
    // for the code to tell the two apart.
    if (piCode != nullptr)
        *piCode = iCode;
    return str;
}

// Names of what stands in the test directory. Comparing the whole list, and not just looking for
// the package, also catches a temporary file left behind under whatever name.
std::vector<std::string> DirectoryNames(const QrvTestDir& zDir)
{
    std::vector<std::string> vec;
    PlatFsListDirectory(zDir.Path().string().c_str(), &vec);
    return vec;
}

// Refuses every write that reaches beyond an offset.
class FailingWriteFilter : public QvRawFileFilterBase {
public:
    // nFailFrom is the first offset that may not be written.
    explicit FailingWriteFilter(uint64_t nFailFrom) : m_nFailFrom(nFailFrom) {}
    bool ReadCheck(uint64_t, uint64_t, unsigned char*) override { return true; }
    bool WriteCheck(uint64_t nPosition, uint64_t nLength, unsigned char*) override
    {
        // A write may end exactly at the limit: with 10000, two bytes at 9998 pass and three are
        // refused. Refusal depends on the end of the write alone, so a block that begins below the
        // limit is refused as a whole.
        return nPosition + nLength <= m_nFailFrom;
    }

private:
    uint64_t m_nFailFrom;
};

// Pins the version 1 layout with a package small enough to work out by hand: one member stored as
// it is and one scrambled, both uncompressed.
TEST(QvFilePackageBuilder, TinyPackageHasTheBytesOfTheLayout)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("tiny.mvq");
    {
        QvFilePackageBuilder zBuilder(strPath.c_str());
        const QvFilePackageBuilderOption zOption = Option(1);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        // Info takes the compress flag before the encryption flag, while MemberElement below takes
        // them the other way round: "b" is (false, true) here and (true, false) there.
        ASSERT_EQ(0, zBuilder.AddFileFromBuffer(Info("a.txt", false, false), "Hi", 2));
        ASSERT_EQ(0, zBuilder.AddFileFromBuffer(Info("b", false, true), "xyz", 3));
        ASSERT_EQ(0, zBuilder.SetMainFile("a.txt"));
        ASSERT_EQ(0, zBuilder.Close());
    }
    const std::string strFile = QrvTestDir::Read(strPath);
    // The header must be there in full before SeedOf looks into it. An assertion, since nothing
    // after it makes sense for a shorter file.
    ASSERT_GT(strFile.size(), 85u);
    const uint16_t usSeed = qvtest::SeedOf(strFile);

    // Header; record "a.txt" at 85 (4-byte length 2, "Hi"); record "b" at 91
    // (length 3, scrambled "xyz"); footer record at 98; terminator.
    qvtest::PackageComposer zExpected(1, false, usSeed);
    // AddRecord returns the address of the record it appended: 85 is the length of the header, and
    // 85 + 4 + 2 = 91 is where the next one begins.
    EXPECT_EQ(85u, zExpected.AddRecord("Hi"));
    EXPECT_EQ(91u, zExpected.AddRecord(qvtest::Scramble("xyz", usSeed)));
    // The footer gives its own address in decimal, 98 = 91 + 4 + 3, and the members' addresses in
    // hexadecimal: 0x55 is 85 and 0x5b is 91.
    const std::string strFooter =
        qvtest::FooterText("a.txt", 98,
                           qvtest::MemberElement("a.txt", false, false, "55") +
                               qvtest::MemberElement("b", true, false, "5b"));
    const std::string strGolden = zExpected.Finish(strFooter);
    // The text has 31 characters and is padded with 49 zeros to 80 bytes; then come the version as
    // two bytes, high byte first, and the inversion flag at offset 82. The strings are built with
    // explicit lengths because they contain zero bytes.
    EXPECT_EQ(std::string("Quarvel File Package. version 1") + std::string(49, '\0') + std::string("\x00\x01\x00", 3),
              strFile.substr(0, 83));
    EXPECT_EQ(std::string("\x00\x00\x00\x02Hi", 6), strFile.substr(85, 6));
    // Compares the whole file; the two checks before it only make a difference in the header or
    // the first record easier to find.
    EXPECT_EQ(strGolden, strFile);
    QrvWriteFuzzSeed(FUZZ_TARGET, "tiny_v1", strFile);
}

// Covers version 2 with its 8-byte size fields, inversion, and a compressed member that never
// receives a byte. Such a member still stores a complete zlib stream of 8 bytes, not nothing.
TEST(QvFilePackageBuilder, InvertedVersion2PackageWithAnEmptyStreamedMember)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("inverted.mvq");
    {
        QvFilePackageBuilder zBuilder(strPath.c_str());
        const QvFilePackageBuilderOption zOption = Option(2, 7);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        // Through a stream buffer with its one sync.
        QvFilePackageStreamBuf* pStream = nullptr;
        ASSERT_EQ(0, zBuilder.GetStreamBuf(Info("e", true, true), &pStream));
        // The sync ends the zlib stream; the delete after it completes the record and lists the
        // member. Close would be refused before the delete.
        EXPECT_EQ(0, pStream->pubsync());
        delete pStream;
        ASSERT_EQ(0, zBuilder.Close());
    }
    const std::string strFile = QrvTestDir::Read(strPath);
    ASSERT_GT(strFile.size(), 85u);
    const uint16_t usSeed = qvtest::SeedOf(strFile);
    // Record at 85: section 8 + 8, extracted length 0, the empty zlib stream;
    // footer at 85 + 8 + 16 = 109 = 0x6d.
    qvtest::PackageComposer zExpected(2, true, usSeed);
    // The explicit length of 8 keeps the zero bytes of the stream. The last argument is the
    // extracted length, which a compressed record stores in front of its stream.
    zExpected.AddRecord(std::string("\x78\x9C\x03\x00\x00\x00\x00\x01", 8), true, 0);
    const std::string strGolden =
        zExpected.Finish(qvtest::FooterText("", 109, qvtest::MemberElement("e", true, true, "55")));
    // The header is not complemented, so the flag can be read directly. The option asked for 7,
    // which must come out as 1.
    EXPECT_EQ(1, strFile[82]) << "any non-zero request is stored as 1";
    EXPECT_EQ(strGolden, strFile);
    EXPECT_EQ("", ReadMember(strPath, "e"));
    QrvWriteFuzzSeed(FUZZ_TARGET, "empty_member_v2_inverted", strFile);
}

// The smallest package: with no record written, the footer record itself starts at 85, right after
// the header.
TEST(QvFilePackageBuilder, PackageWithoutMembersIsHeaderFooterAndTerminator)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("none.mvq");
    {
        QvFilePackageBuilder zBuilder(strPath.c_str());
        const QvFilePackageBuilderOption zOption = Option(1);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        ASSERT_EQ(0, zBuilder.Close());
        // After a successful Close another one returns 0. After a failed one it returns the
        // failure again, as IdsAreUniqueIgnoringCaseAndTheFooterIdIsTaken shows.
        EXPECT_EQ(0, zBuilder.Close()) << "a second Close does nothing";
    }
    const std::string strFile = QrvTestDir::Read(strPath);
    ASSERT_GT(strFile.size(), 85u);
    const qvtest::PackageComposer zExpected(1, false, qvtest::SeedOf(strFile));
    EXPECT_EQ(zExpected.Finish(qvtest::FooterText("", 85, "")), strFile);
    QrvWriteFuzzSeed(FUZZ_TARGET, "no_members", strFile);
}

// Device names are refused in any case and with anything after the first dot, so "con.xml" and
// "com1.a.b" fail, while "console" and "com10" only begin like one and pass. Control characters,
// bytes beyond ASCII, both slashes and the characters : * ? " < > are refused too; a blank, "~"
// and "|" are allowed.
TEST(QvFilePackageBuilder, MemberIdRules)
{
    struct Case {
        const char* acId;
        int iCode;
    };
    const std::vector<Case> vecCases = {
        {"", QVFP_RC_FILE_ID},        {"CON", QVFP_RC_FILE_ID},    {"con.xml", QVFP_RC_FILE_ID},
        {"Lpt9", QVFP_RC_FILE_ID},    {"com1.a.b", QVFP_RC_FILE_ID}, {"nul", QVFP_RC_FILE_ID},
        {"a:b", QVFP_RC_FILE_ID},     {"tab\there", QVFP_RC_FILE_ID}, {"caf\xC3\xA9", QVFP_RC_FILE_ID},
        {"q\"", QVFP_RC_FILE_ID},     {"st*r", QVFP_RC_FILE_ID},   {"sub/x", QVFP_RC_FILE_ID},
        {"back\\x", QVFP_RC_FILE_ID}, {"<", QVFP_RC_FILE_ID},      {">", QVFP_RC_FILE_ID},
        {"what?", QVFP_RC_FILE_ID},   {"del\x7F", QVFP_RC_FILE_ID},
        {"console", 0},               {"com10", 0},                {"a|b", 0},
        {"console.xml", 0},           {"con_", 0},                 {"nul2", 0},
        {"with blank", 0},            {"~", 0},
    };
    QrvTestDir zDir;
    const std::string strPath = zDir.File("ids.mvq");
    // One builder serves for all the ids, so each accepted id also shows that the refusals before
    // it did no harm to the package.
    QvFilePackageBuilder zBuilder(strPath.c_str());
    const QvFilePackageBuilderOption zOption = Option(2);
    ASSERT_EQ(0, zBuilder.Open(&zOption));
    for (const Case& zCase : vecCases) {
        SCOPED_TRACE(zCase.acId);
        EXPECT_EQ(zCase.iCode, zBuilder.AddFileFromBuffer(Info(zCase.acId, true, true), "v", 1));
    }
    EXPECT_EQ(0, zBuilder.Close()) << "refused ids do not break the package";
    QvFilePackageExtractor zExtractor(strPath.c_str());
    const QvFilePackageExtractorOption zRead;
    ASSERT_EQ(0, zExtractor.Open(&zRead));
    // The eight cases with code 0; neither the refused ids nor the footer's own record count as
    // members.
    EXPECT_EQ(8u, zExtractor.GetFileInfoNum());
}

// Tells two kinds of refusal apart: a duplicate id is turned away when it is added and the package
// goes on, but a member that takes the footer's id is accepted and makes Close fail.
TEST(QvFilePackageBuilder, IdsAreUniqueIgnoringCaseAndTheFooterIdIsTaken)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("dup.mvq");
    QvFilePackageBuilder zBuilder(strPath.c_str());
    const QvFilePackageBuilderOption zOption = Option(1);
    ASSERT_EQ(0, zBuilder.Open(&zOption));
    EXPECT_EQ(0, zBuilder.AddFileFromBuffer(Info("data.xml", true, true), "1", 1));
    EXPECT_EQ(QVFP_RC_FILE_ID, zBuilder.AddFileFromBuffer(Info("Data.xml", true, true), "2", 1));
    // Returns 0 although the id before it was refused. The clash appears only in Close, when the
    // footer needs the same id.
    EXPECT_EQ(0, zBuilder.AddFileFromBuffer(Info("~~~INFO~~~", true, true), "3", 1));
    EXPECT_EQ(QVFP_RC_FILE_ID, zBuilder.Close());
    EXPECT_EQ(QVFP_RC_FILE_ID, zBuilder.Close()) << "the package stays given up";
    EXPECT_EQ(PlatFsKind::None, PlatFsGetKind(strPath.c_str()));
    EXPECT_TRUE(DirectoryNames(zDir).empty()) << "no temporary file stays behind";
}

// Bad options are refused before anything is created; a path that cannot be written fails with the
// open code.
TEST(QvFilePackageBuilder, OpenFailures)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("open.mvq");
    {
        QvFilePackageBuilder zBuilder(strPath.c_str());
        // The three refused calls share a builder: each must report the bad argument, so a refusal
        // may not count as having opened the package.
        EXPECT_EQ(QVFP_RC_INVALID_ARGUMENT, zBuilder.Open(nullptr));
        const QvFilePackageBuilderOption zVersion3 = Option(3);
        EXPECT_EQ(QVFP_RC_INVALID_ARGUMENT, zBuilder.Open(&zVersion3));
        const QvFilePackageBuilderOption zVersion0 = Option(0);
        EXPECT_EQ(QVFP_RC_INVALID_ARGUMENT, zBuilder.Open(&zVersion0));
    }
    // Checked after the builder is gone, so that its destructor's Close is covered as well.
    EXPECT_TRUE(DirectoryNames(zDir).empty()) << "no file was created";

    // Only the parent directory is missing here. Next the path names an existing directory, which
    // no package may replace.
    QvFilePackageBuilder zNoDirectory(zDir.File("missing/open.mvq").c_str());
    const QvFilePackageBuilderOption zOption = Option(1);
    EXPECT_EQ(QVFP_RC_OPEN, zNoDirectory.Open(&zOption));
    QvFilePackageBuilder zOnDirectory(zDir.Path().string().c_str());
    EXPECT_EQ(QVFP_RC_OPEN, zOnDirectory.Open(&zOption));

    QvFilePackageBuilder zTwice(strPath.c_str());
    ASSERT_EQ(0, zTwice.Open(&zOption));
    // The second Open fails but leaves the first one in force: the Close after it still succeeds.
    EXPECT_EQ(QVFP_RC_OPEN, zTwice.Open(&zOption));
    EXPECT_EQ(0, zTwice.Close());
}

// Attributes end up in the XML footer, so keys must be usable as XML names and values must be text
// that XML can hold.
TEST(QvFilePackageBuilder, AttributeAndMainFileRules)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("attr.mvq");
    {
        QvFilePackageBuilder zBuilder(strPath.c_str());
        const QvFilePackageBuilderOption zOption = Option(2);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        EXPECT_EQ(0, zBuilder.AddAttribute("ProductId", "100001"));
        // Markup characters, a newline and a three-byte UTF-8 character are all valid in a value.
        EXPECT_EQ(0, zBuilder.AddAttribute("Note", "a < b & \"c\"\n\xE6\x97\xA5"));
        struct Case {
            const char* acKey;
            const char* acValue;
        };
        // In turn: a key already used, the two reserved keys, an empty key, keys with a blank or a
        // quote, a value with a control character, a value that is not UTF-8, and nulls. "Ok" may
        // be repeated because it is refused each time and so never taken.
        const std::vector<Case> vecRefused = {
            {"ProductId", "again"}, {"mainfile", "x"},  {"contents_size", "1"}, {"", "x"},
            {"two words", "x"},     {"a\"b", "x"},      {"Ok", "bell\x07"},     {"Ok", "\xE9t\xE9"},
            {nullptr, "x"},         {"Ok", nullptr},
        };
        for (const Case& zCase : vecRefused) {
            SCOPED_TRACE(zCase.acKey != nullptr ? zCase.acKey : "null");
            EXPECT_EQ(QVFP_RC_INVALID_ARGUMENT, zBuilder.AddAttribute(zCase.acKey, zCase.acValue));
        }
        EXPECT_EQ(QVFP_RC_INVALID_ARGUMENT, zBuilder.SetMainFile(nullptr));
        EXPECT_EQ(QVFP_RC_INVALID_ARGUMENT, zBuilder.SetMainFile("bad\x01"));
        // Accepted although no such member exists, since the id is not checked against the
        // members.
        EXPECT_EQ(0, zBuilder.SetMainFile("not a member"));
        EXPECT_EQ(0, zBuilder.Close());
    }
    QvFilePackageExtractor zExtractor(strPath.c_str());
    const QvFilePackageExtractorOption zRead;
    ASSERT_EQ(0, zExtractor.Open(&zRead));
    EXPECT_STREQ("not a member", zExtractor.GetMainFileId());
    // Two attributes were added here; the other two are the builder's own. The added ones come
    // after them, which puts "Note" at index 3.
    EXPECT_EQ(4u, zExtractor.GetAttributeNum());
    EXPECT_STREQ("100001", zExtractor.GetAttributeValue("ProductId"));
    EXPECT_STREQ("Note", zExtractor.GetAttributeKey(3));
}

// Follows a stream through its whole life: writing, the sync that ends it, the calls refused while
// it exists, and its deletion.
TEST(QvFilePackageBuilder, StreamBufferOfACompressedScrambledMember)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("stream.mvq");
    const std::string strData = qvtest::Pattern(10000, 5);
    {
        QvFilePackageBuilder zBuilder(strPath.c_str());
        const QvFilePackageBuilderOption zOption = Option(1);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        QvFilePackageStreamBuf* pStream = nullptr;
        ASSERT_EQ(0, zBuilder.GetStreamBuf(Info("s.xml", true, true), &pStream));
        ASSERT_NE(nullptr, pStream);
        {
            std::ostream os(pStream);
            os.write(strData.data(), static_cast<std::streamsize>(strData.size()));
            // The first flush ends the zlib stream. The second finds no new bytes and must not add
            // anything to the record.
            os.flush();
            os.flush();
            EXPECT_TRUE(os.good()) << "a second sync writes nothing and succeeds";
        }
        // Each operation that would write to the package is refused until the stream buffer is
        // deleted, even though its sync is already done.
        QvFilePackageStreamBuf* pSecond = nullptr;
        EXPECT_EQ(QVFP_RC_STREAM_OPEN, zBuilder.GetStreamBuf(Info("t", true, true), &pSecond));
        EXPECT_EQ(nullptr, pSecond);
        EXPECT_EQ(QVFP_RC_STREAM_OPEN, zBuilder.AddFileFromBuffer(Info("u", true, true), "x", 1));
        // The source file really exists, so the code can only come from the open stream and not
        // from a failed open.
        EXPECT_EQ(QVFP_RC_STREAM_OPEN, zBuilder.AddFile(zDir.Write("src", "abc").c_str(), Info("v", true, true)));
        EXPECT_EQ(QVFP_RC_STREAM_OPEN, zBuilder.Close());
        EXPECT_EQ(0, zBuilder.SetMainFile("s.xml")) << "footer edits go on meanwhile";
        delete pStream;
        // The same id "u" was refused above while the stream was open. That it is accepted now
        // shows that such a refusal does not register the id.
        EXPECT_EQ(0, zBuilder.AddFileFromBuffer(Info("u", true, true), "x", 1));
        ASSERT_EQ(0, zBuilder.Close());
    }
    QvFilePackageExtractor zExtractor(strPath.c_str());
    const QvFilePackageExtractorOption zRead;
    ASSERT_EQ(0, zExtractor.Open(&zRead));
    EXPECT_EQ(10000u, zExtractor.GetExtractedSize("s.xml"));
    // The streamed member comes first, in the order of the records.
    EXPECT_STREQ("s.xml", zExtractor.GetFileId(0));
    EXPECT_STREQ("u", zExtractor.GetFileId(1));
    EXPECT_EQ(strData, ReadMember(strPath, "s.xml"));
    QrvWriteFuzzSeed(FUZZ_TARGET, "stream_member", QrvTestDir::Read(strPath));
}

// Leaving out the final sync loses nothing: the delete writes what is still buffered, ends the
// zlib stream of a compressed member and then completes the record.
TEST(QvFilePackageBuilder, StreamBufferDeletedWithoutSyncStillCompletesItsMember)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("nosync.mvq");
    const std::string strData = qvtest::Pattern(6000, 9);
    {
        QvFilePackageBuilder zBuilder(strPath.c_str());
        const QvFilePackageBuilderOption zOption = Option(2);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        for (const bool bCompress : {true, false}) {
            QvFilePackageStreamBuf* pStream = nullptr;
            ASSERT_EQ(0, zBuilder.GetStreamBuf(Info(bCompress ? "z" : "p", bCompress, true), &pStream));
            pStream->sputn(strData.data(), static_cast<std::streamsize>(strData.size()));
            delete pStream;
        }
        // Neither a byte nor a sync reaches this one, so the delete alone has to produce the empty
        // zlib stream.
        QvFilePackageStreamBuf* pEmpty = nullptr;
        ASSERT_EQ(0, zBuilder.GetStreamBuf(Info("empty", true, true), &pEmpty));
        delete pEmpty;
        ASSERT_EQ(0, zBuilder.Close());
    }
    EXPECT_EQ(strData, ReadMember(strPath, "z"));
    EXPECT_EQ(strData, ReadMember(strPath, "p"));
    // Starts at -1 so that a code of 0 can only come from a successful extraction.
    int iCode = -1;
    EXPECT_EQ("", ReadMember(strPath, "empty", &iCode));
    EXPECT_EQ(0, iCode);
}

// A compressed member's stream cannot be taken up again after its sync. The bytes that follow make
// it a broken member, and that costs the whole package.
TEST(QvFilePackageBuilder, WritingAfterTheFinalSyncGivesThePackageUp)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("late.mvq");
    QvFilePackageBuilder zBuilder(strPath.c_str());
    const QvFilePackageBuilderOption zOption = Option(1);
    ASSERT_EQ(0, zBuilder.Open(&zOption));
    QvFilePackageStreamBuf* pStream = nullptr;
    ASSERT_EQ(0, zBuilder.GetStreamBuf(Info("m", true, false), &pStream));
    std::ostream os(pStream);
    os << "first part";
    os.flush();
    ASSERT_TRUE(os.good());
    os << "late";
    // The short text may only sit in the stream buffer until now, so the failure is looked for
    // after the flush and not after the insertion.
    os.flush();
    EXPECT_TRUE(os.bad()) << "the zlib stream has ended";
    // os still points to the deleted buffer but is not used again, and the destructor of
    // std::ostream does not touch its buffer.
    delete pStream;
    // The package was given up with this code, so it comes back from later operations although no
    // stream is open any more.
    EXPECT_EQ(QVFP_RC_STREAM_OPEN, zBuilder.AddFileFromBuffer(Info("n", true, true), "x", 1));
    EXPECT_EQ(QVFP_RC_STREAM_OPEN, zBuilder.Close());
    EXPECT_EQ(PlatFsKind::None, PlatFsGetKind(strPath.c_str()));
}

// The builder goes first and cuts the stream loose. Writing through it must then fail cleanly
// instead of reaching into the destroyed builder, and the caller still has to delete it.
TEST(QvFilePackageBuilder, StreamBufferOutlivingItsBuilderFailsSafely)
{
    QrvTestDir zDir;
    QvFilePackageStreamBuf* pStream = nullptr;
    {
        QvFilePackageBuilder zBuilder(zDir.File("gone.mvq").c_str());
        const QvFilePackageBuilderOption zOption = Option(1);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        ASSERT_EQ(0, zBuilder.GetStreamBuf(Info("m", true, true), &pStream));
    }
    {
        std::ostream os(pStream);
        os << "after the builder";
        os.flush();
        EXPECT_TRUE(os.bad());
    }
    delete pStream;
    // The unfinished member keeps the destructor's Close from producing a package, and the
    // temporary file is removed too.
    EXPECT_TRUE(DirectoryNames(zDir).empty());
}

// A plain empty member has a record without data. Two of them, one from a buffer and one from a
// file, stand before "after", which must still be found behind them.
TEST(QvFilePackageBuilder, EmptyMemberStoredPlainStillEndsNoSearch)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("emptyplain.mvq");
    const std::string strSource = zDir.Write("empty.src", "");
    {
        QvFilePackageBuilder zBuilder(strPath.c_str());
        const QvFilePackageBuilderOption zOption = Option(1);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        ASSERT_EQ(0, zBuilder.AddFileFromBuffer(Info("first", false, false), "", 0));
        ASSERT_EQ(0, zBuilder.AddFile(strSource.c_str(), Info("second", false, true)));
        ASSERT_EQ(0, zBuilder.AddFileFromBuffer(Info("after", false, false), "data", 4));
        ASSERT_EQ(0, zBuilder.Close());
    }
    for (const char* acId : {"first", "second"}) {
        int iCode = -1;
        EXPECT_EQ("", ReadMember(strPath, acId, &iCode));
        EXPECT_EQ(0, iCode) << acId;
    }
    EXPECT_EQ("data", ReadMember(strPath, "after"));
}

// Reads one source twice, compressed and plain. The two failed opens before that must not give the
// package up.
TEST(QvFilePackageBuilder, AddFileTakesAFilesBytes)
{
    QrvTestDir zDir;
    const std::string strData = qvtest::Pattern(70000, 3);
    const std::string strSource = zDir.Write("big.src", strData);
    const std::string strPath = zDir.File("addfile.mvq");
    {
        QvFilePackageBuilder zBuilder(strPath.c_str());
        const QvFilePackageBuilderOption zOption = Option(2);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        EXPECT_EQ(QVFP_RC_OPEN, zBuilder.AddFile(zDir.File("missing").c_str(), Info("m", true, true)));
        EXPECT_EQ(QVFP_RC_OPEN, zBuilder.AddFile(nullptr, Info("m", true, true)));
        for (const bool bCompress : {true, false})
            ASSERT_EQ(0, zBuilder.AddFile(strSource.c_str(), Info(bCompress ? "z" : "p", bCompress, true)));
        ASSERT_EQ(0, zBuilder.Close());
    }
    EXPECT_EQ(strData, ReadMember(strPath, "z"));
    EXPECT_EQ(strData, ReadMember(strPath, "p"));
}

// Three builds over an existing file: a member that fails, a footer that fails, and one that
// succeeds. Only the last may change the file.
TEST(QvFilePackageBuilder, FailedBuildLeavesTheOldFileAndNoTemporary)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.Write("kept.mvq", "old contents");
    const std::string strData = qvtest::Pattern(20000);
    {
        // Declared before the builder and so destroyed after it: the builder's destructor still
        // runs Close, which may write through the filter.
        FailingWriteFilter zFilter(10000);
        QvFilePackageBuilder zBuilder(strPath.c_str());
        const QvFilePackageBuilderOption zOption = Option(1, 0, &zFilter);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        EXPECT_EQ(0, zBuilder.AddFileFromBuffer(Info("small", true, true), "abc", 3));
        // Stored uncompressed, so its 20000 bytes are sure to go past the limit of 10000, while
        // the header and "small" stay below it.
        EXPECT_EQ(QVFP_RC_WRITE, zBuilder.AddFileFromBuffer(Info("big", false, false), strData.data(), strData.size()));
        EXPECT_EQ(QVFP_RC_WRITE, zBuilder.AddFileFromBuffer(Info("more", true, true), "abc", 3))
            << "a member that broke off gives the package up";
        EXPECT_EQ(QVFP_RC_WRITE, zBuilder.Close());
    }
    EXPECT_EQ("old contents", QrvTestDir::Read(strPath));
    EXPECT_EQ(std::vector<std::string>{"kept.mvq"}, DirectoryNames(zDir));

    {
        // The header and the small member fit into 200 bytes, as the 0 from adding it shows; the
        // footer does not.
        FailingWriteFilter zFooterFails(200);
        QvFilePackageBuilder zBuilder(strPath.c_str());
        const QvFilePackageBuilderOption zOption = Option(1, 0, &zFooterFails);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        EXPECT_EQ(0, zBuilder.AddFileFromBuffer(Info("small", true, true), "abc", 3));
        EXPECT_EQ(QVFP_RC_WRITE, zBuilder.Close()) << "a failed footer is a failed Close";
    }
    EXPECT_EQ("old contents", QrvTestDir::Read(strPath));

    {
        QvFilePackageBuilder zBuilder(strPath.c_str());
        const QvFilePackageBuilderOption zOption = Option(1);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        EXPECT_EQ("old contents", QrvTestDir::Read(strPath)) << "replaced only when complete";
        ASSERT_EQ(0, zBuilder.AddFileFromBuffer(Info("new", true, true), "abc", 3));
    }
    // No Close was called, so reading the member back shows that the destructor finished the
    // package and put it in place of the old one.
    EXPECT_EQ("abc", ReadMember(strPath, "new")) << "the destructor closes and renames";
    EXPECT_EQ(std::vector<std::string>{"kept.mvq"}, DirectoryNames(zDir));
}

// Every write to /dev/full fails for lack of space, so Open fails as soon as it writes the header.
// A rename onto the path would leave a regular file there instead of the device.
TEST(QvFilePackageBuilder, FullDeviceIsAWriteError)
{
    QvFilePackageBuilder zBuilder("/dev/full");
    const QvFilePackageBuilderOption zOption = Option(2);
    EXPECT_EQ(QVFP_RC_WRITE, zBuilder.Open(&zOption));
    EXPECT_EQ(QVFP_RC_WRITE, zBuilder.Close());
    EXPECT_EQ(PlatFsKind::Other, PlatFsGetKind("/dev/full")) << "the device is never replaced";
}

TEST(QvFilePackageBuilder, FullDiskLeavesNoPackage)
{
    QrvTestDir zDir;
    const std::string strData = qvtest::Pattern(300000);
    // The member's 300000 bytes exceed the 131072 of the disk. The outcome comes back as one
    // number: 1 for each wrong code, or for a failed Open, and 10 for each file left behind, so 12
    // means that both codes were wrong and one file remained.
    const int iResult = PlatRunOnFullDisk(zDir.Path().string().c_str(), 128 * 1024, [&](const char* acDir) {
        const std::string strPath = std::string(acDir) + "/full.mvq";
        int iFailures = 0;
        {
            QvFilePackageBuilder zBuilder(strPath.c_str());
            const QvFilePackageBuilderOption zOption = Option(2);
            if (zBuilder.Open(&zOption) != 0)
                return 1;
            if (zBuilder.AddFileFromBuffer(Info("big", false, false), strData.data(), strData.size()) !=
                QVFP_RC_WRITE)
                ++iFailures;
            if (zBuilder.Close() != QVFP_RC_WRITE)
                ++iFailures;
        }
        // Listed after the builder's scope has ended, so whatever the destructor leaves would
        // count.
        std::vector<std::string> vec;
        PlatFsListDirectory(acDir, &vec);
        return iFailures + static_cast<int>(vec.size()) * 10;
    });
    if (iResult == PLAT_FULL_DISK_UNAVAILABLE)
        GTEST_SKIP() << "no private file system available";
    EXPECT_EQ(0, iResult);
}

// The zlib stream of the bytes made in one call at the default level: what
// a compressed member stores, however its bytes were handed over.
std::string ZlibStream(const std::string& strBytes)
{
    // The largest size the stream can take; compress2 replaces it with the size actually used.
    uLongf nLength = compressBound(static_cast<uLong>(strBytes.size()));
    std::string str(nLength, '\0');
    EXPECT_EQ(Z_OK, compress2(reinterpret_cast<Bytef*>(&str[0]), &nLength,
                              reinterpret_cast<const Bytef*>(strBytes.data()), static_cast<uLong>(strBytes.size()),
                              Z_DEFAULT_COMPRESSION));
    // Cuts off the unused rest: for empty input 8 bytes remain.
    str.resize(nLength);
    return str;
}

// Lower-case and without a prefix, as the footer writes record addresses: 85 gives "55". A 64-bit
// value needs at most 16 digits, so the array is ample.
std::string Hex(uint64_t n)
{
    char ac[32];
    std::snprintf(ac, sizeof(ac), "%llx", static_cast<unsigned long long>(n));
    return ac;
}

// Repetitive XML lines, which compress well. Lines are added until there are at least n
// characters, then the text is cut to exactly n, perhaps in the middle of a line.
std::string Text(size_t n)
{
    std::string str;
    for (size_t i = 0; str.size() < n; ++i)
        str += "<Face id=\"" + std::to_string(i) + "\" surface=\"s" + std::to_string(i % 97) + "\"/>\n";
    str.resize(n);
    return str;
}

// Members compressed on worker threads are written in the order given, each
// record with the bytes the layout gives it: so the package is, byte for
// byte, the one written member by member with the same seed. The members
// mix sizes (empty, a few bytes, incompressible and compressible ones),
// sources (buffer, file, stream) and flags; uncompressed and streamed
// members go between them, after the ones before.
TEST(QvFilePackageBuilderThread, ConcurrentlyCompressedPackageIsTheOneWrittenMemberByMember)
{
    enum Source { BUFFER, FILE_SOURCE, STREAM };
    struct Member {
        const char* acId;
        std::string strData;
        bool bCompress;
        bool bEncryption;
        Source eSource;
    };
    const std::vector<Member> vecMembers = {
        {"empty.bin", "", true, true, BUFFER},
        {"small.txt", "abc", true, true, FILE_SOURCE},
        {"pattern.bin", qvtest::Pattern(300000, 7), true, true, BUFFER},
        {"text.xml", Text(200000), true, true, FILE_SOURCE},
        {"plain.dat", qvtest::Pattern(5000, 9), false, true, BUFFER},
        {"zonly.bin", qvtest::Pattern(70000, 11), true, false, BUFFER},
        {"stream.xml", Text(20000), true, true, STREAM},
        {"empty.file", "", true, true, FILE_SOURCE},
        {"more.xml", Text(90000), true, true, BUFFER},
        {"last.xml", Text(100001), true, true, FILE_SOURCE},
    };
    // 0 compresses on the caller's thread and the other counts use workers. All are held against
    // the same composed layout, so the thread count may not show in the bytes.
    for (const uint32_t nThreads : {0u, 2u, 3u, 8u}) {
        SCOPED_TRACE("threads " + std::to_string(nThreads));
        QrvTestDir zDir;
        const std::string strPath = zDir.File("threads.mvq");
        {
            QvFilePackageBuilder zBuilder(strPath.c_str());
            const QvFilePackageBuilderOption zOption = Option(2, 1, nullptr, nThreads);
            ASSERT_EQ(0, zBuilder.Open(&zOption));
            for (const Member& z : vecMembers) {
                const QvFileInfoEx zInfo = Info(z.acId, z.bCompress, z.bEncryption);
                if (z.eSource == BUFFER) {
                    ASSERT_EQ(0, zBuilder.AddFileFromBuffer(zInfo, z.strData.data(), z.strData.size()));
                } else if (z.eSource == FILE_SOURCE) {
                    const std::string strSource = zDir.Write(std::string(z.acId) + ".src", z.strData);
                    ASSERT_EQ(0, zBuilder.AddFile(strSource.c_str(), zInfo));
                    // The builder keeps the file open: it may go at once.
                    ASSERT_EQ(0, std::remove(strSource.c_str()));
                } else {
                    QvFilePackageStreamBuf* pStream = nullptr;
                    ASSERT_EQ(0, zBuilder.GetStreamBuf(zInfo, &pStream));
                    {
                        std::ostream os(pStream);
                        os.write(z.strData.data(), static_cast<std::streamsize>(z.strData.size()));
                        os.flush();
                    }
                    delete pStream;
                }
            }
            ASSERT_EQ(0, zBuilder.SetMainFile("last.xml"));
            ASSERT_EQ(0, zBuilder.Close());
        }
        const std::string strFile = QrvTestDir::Read(strPath);
        ASSERT_GT(strFile.size(), 85u);
        const uint16_t usSeed = qvtest::SeedOf(strFile);
        // Composed with the seed of this run's file: the scrambled bytes depend on it, and so do
        // the zlib streams made from them.
        qvtest::PackageComposer zExpected(2, true, usSeed);
        std::string strElements;
        for (const Member& z : vecMembers) {
            // The order matters: the bytes are scrambled first and compressed afterwards. The
            // extracted length given with a compressed record is that of the original data.
            const std::string strScrambled = z.bEncryption ? qvtest::Scramble(z.strData, usSeed) : z.strData;
            const uint64_t nAddress = z.bCompress
                                          ? zExpected.AddRecord(ZlibStream(strScrambled), true, z.strData.size())
                                          : zExpected.AddRecord(strScrambled);
            strElements += qvtest::MemberElement(z.acId, z.bEncryption, z.bCompress, Hex(nAddress).c_str());
        }
        // Known only when every record is in, and needed before Finish because the footer text
        // contains its own address.
        const uint64_t nFooter = zExpected.NextAddress();
        // Compared inside EXPECT_TRUE, so a mismatch prints a short message and not two binary
        // strings of several hundred thousand bytes.
        EXPECT_TRUE(zExpected.Finish(qvtest::FooterText("last.xml", nFooter, strElements)) == strFile)
            << "the package differs from its layout";
        for (const Member& z : vecMembers)
            EXPECT_EQ(z.strData, ReadMember(strPath, z.acId)) << z.acId;
    }
}

// A member compressed on a worker that fails to be written fails the package
// as one written on the spot does: the failure comes back from the next
// member operations or from Close, with the write's code, and nothing
// appears under the path.
TEST(QvFilePackageBuilderThread, FailedWriteOfAConcurrentMemberGivesThePackageUp)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.Write("kept.mvq", "old contents");
    const std::string strData = qvtest::Pattern(20000, 13);
    {
        // The filter again has to outlive the builder, whose destructor runs Close. The test
        // relies on "big" staying large enough when compressed to be written past 10000.
        FailingWriteFilter zFilter(10000);
        QvFilePackageBuilder zBuilder(strPath.c_str());
        const QvFilePackageBuilderOption zOption = Option(1, 0, &zFilter, 3);
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        EXPECT_EQ(0, zBuilder.AddFileFromBuffer(Info("small", true, true), "abc", 3));
        // The call that first reports the failure depends on the workers' timing, so the codes are
        // collected and judged together. 0, 0, then only write errors is right; a 0 after an error
        // is not.
        std::vector<int> vecCodes;
        vecCodes.push_back(zBuilder.AddFileFromBuffer(Info("big", true, true), strData.data(), strData.size()));
        for (const char* acId : {"c", "d", "e", "f", "g"})
            vecCodes.push_back(zBuilder.AddFileFromBuffer(Info(acId, true, true), "abc", 3));
        vecCodes.push_back(zBuilder.Close());
        // By now every pending member has been dealt with, so this code is certain, whichever call
        // failed first.
        EXPECT_EQ(QVFP_RC_WRITE, vecCodes.back()) << "Close reports the failed member";
        bool bFailed = false;
        for (const int iCode : vecCodes) {
            if (iCode != 0)
                bFailed = true;
            // The flag is set before this check, so the first failing code is tested as well as
            // those after it.
            if (bFailed) {
                EXPECT_EQ(QVFP_RC_WRITE, iCode) << "after the failure every operation fails with its code";
            }
        }
    }
    EXPECT_EQ("old contents", QrvTestDir::Read(strPath));
    EXPECT_EQ(std::vector<std::string>{"kept.mvq"}, DirectoryNames(zDir));
}

} // namespace
