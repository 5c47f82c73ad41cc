/*
 * Checks the extractor against packages written by the real builder and against packages composed
 * byte by byte with one fault each. BuildPackage writes the members from Members() and the tests
 * read them back through the buffer, file, directory and stream paths, so a member's data is the
 * expected value for each path. The composed packages rest on fixed arithmetic: an 85-byte header,
 * then records of a length field and data, the last being the footer. Several tests also store
 * their packages as fuzz seeds. The final test covers the header text matcher alone.
 */
#include "file-package/QvFilePackageExtractor.h"

#include "file-package/QvFilePackageBuilder.h"
#include "file-package/QvFilePackageStreamBuf.h"
#include "file-package/QvFilePackageTestSupport.h"

#include "platform/fs.h"
#include "testing/FuzzSeed.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace QvFilePackageUtil;
using qvtest::Info;

namespace {

const char* const FUZZ_TARGET = "package_extractor";

// One member to store, with the two flags that pick its chain in UnpackFileImpl and the bytes
// expected back.
struct MemberCase {
    const char* acId;
    bool bCompress;
    bool bEncryption;
    std::string strData;
};

// Covers the four combinations of the two flags, an empty member, and a mebibyte of zeros that
// packs tightly enough to try the inflate ratio limit. Other tests rely on plain.bin having 5000
// bytes and a|b.txt having 3, so changing those breaks them.
const std::vector<MemberCase>& Members()
{
    static const std::vector<MemberCase> s_vec = {
        {"main.xml", true, true, "<?xml version=\"1.0\"?><QOX3 version=\"3.3.0.0\"/>\n"},
        {"random.bin", true, true, qvtest::Pattern(100000, 11)},
        {"plain.bin", false, false, qvtest::Pattern(5000, 12)},
        {"scrambled.bin", false, true, qvtest::Pattern(4097, 13)},
        {"zeros.bin", true, false, std::string(1 << 20, '\0')},
        {"empty.bin", true, true, ""},
        {"a|b.txt", true, true, "bar"},
    };
    return s_vec;
}

// Writes the members (the second half through stream buffers), two
// attributes and the main member.
void BuildPackage(const std::string& strPath, uint16_t usVersion, uint8_t byInverted,
                  QvRawFileFilterBase* pFilter = nullptr)
{
    // A failing ASSERT here returns from this helper only; the calling test goes on with an
    // incomplete package and fails later.
    QvFilePackageBuilder zBuilder(strPath.c_str());
    QvFilePackageBuilderOption zOption;
    zOption.m_usVersion = usVersion;
    zOption.m_byInvertedFlag = byInverted;
    zOption.m_pRawFileFilter = pFilter;
    ASSERT_EQ(0, zBuilder.Open(&zOption));
    ASSERT_EQ(0, zBuilder.AddAttribute("CompFileVersion", "3.3.0.0"));
    ASSERT_EQ(0, zBuilder.AddAttribute("ProductId", "100001"));
    const std::vector<MemberCase>& vec = Members();
    for (size_t i = 0; i < vec.size(); ++i) {
        const MemberCase& z = vec[i];
        // The two ways of adding alternate: members 0, 2, 4 and 6 come from a buffer, while 1, 3
        // and 5 go through a stream buffer, among them the empty one.
        if (i % 2 == 0) {
            ASSERT_EQ(0, zBuilder.AddFileFromBuffer(Info(z.acId, z.bCompress, z.bEncryption), z.strData.data(),
                                                    z.strData.size()));
        } else {
            QvFilePackageStreamBuf* pStream = nullptr;
            ASSERT_EQ(0, zBuilder.GetStreamBuf(Info(z.acId, z.bCompress, z.bEncryption), &pStream));
            std::ostream os(pStream);
            os.write(z.strData.data(), static_cast<std::streamsize>(z.strData.size()));
            // Flushed and checked before the stream buffer is deleted, as write errors show only
            // in the stream's state. The ostream outlives the buffer by a moment, which is fine
            // because its destructor does not use it.
            os.flush();
            ASSERT_TRUE(os.good());
            delete pStream;
        }
    }
    ASSERT_EQ(0, zBuilder.SetMainFile("main.xml"));
    ASSERT_EQ(0, zBuilder.Close());
}

// Reads through an istream, which turns failures of the buffer into badbit.
std::string ReadAll(std::istream& is)
{
    std::string str;
    char ac[1500];
    // The last read is usually short and sets failbit, so gcount decides whether its bytes still
    // count. 5000 bytes arrive as three reads of 1500 and one of 500; the next read yields 0 and
    // ends the loop.
    while (is.read(ac, sizeof(ac)) || is.gcount() > 0)
        str.append(ac, static_cast<size_t>(is.gcount()));
    return str;
}

std::string ReadStream(QvFilePackageStreamBuf* pStream)
{
    std::istream is(pStream);
    std::string str = ReadAll(is);
    // A short last read sets eofbit and failbit only, so badbit means that the buffer itself
    // failed.
    EXPECT_FALSE(is.bad());
    return str;
}

// Opens with an extractor of its own that is gone on return, so the path can be rewritten and
// tried again.
int OpenCode(const std::string& strPath, QvRawFileFilterBase* pFilter = nullptr)
{
    QvFilePackageExtractor zExtractor(strPath.c_str());
    QvFilePackageExtractorOption zOption;
    zOption.m_pRawFileFilter = pFilter;
    return zExtractor.Open(&zOption);
}

// Changes bytes by their file offset; the same filter undoes itself.
class XorFilter : public QvRawFileFilterBase {
public:
    bool ReadCheck(uint64_t nPosition, uint64_t nLength, unsigned char* pby) override { return Apply(nPosition, nLength, pby); }
    bool WriteCheck(uint64_t nPosition, uint64_t nLength, unsigned char* pby) override { return Apply(nPosition, nLength, pby); }

private:
    // The mask depends on the file offset alone, so the result is the same however reads and
    // writes are split. Offset 0 is masked with 0x5A and offset 1 with 0x61; offset 24 gives 90 +
    // 168 = 258, cut to 2.
    static bool Apply(uint64_t nPosition, uint64_t nLength, unsigned char* pby)
    {
        for (uint64_t i = 0; i < nLength; ++i)
            pby[i] ^= static_cast<unsigned char>(0x5A + (nPosition + i) * 7);
        return true;
    }
};

// The parameters are the format version and the inversion flag byte.
class QvFilePackageRoundTrip : public ::testing::TestWithParam<std::tuple<uint16_t, uint8_t>> {};

// Reads each member back in four ways from the same open extractor, which also shows that one
// extraction does not spoil the next although they share a file cursor.
TEST_P(QvFilePackageRoundTrip, EveryMemberReadsBackByteForByte)
{
    const uint16_t usVersion = std::get<0>(GetParam());
    const uint8_t byInverted = std::get<1>(GetParam());
    QrvTestDir zDir;
    const std::string strPath = zDir.File("round.mvq");
    BuildPackage(strPath, usVersion, byInverted);

    QvFilePackageExtractor zExtractor(strPath.c_str());
    const QvFilePackageExtractorOption zOption;
    ASSERT_EQ(0, zExtractor.Open(&zOption));
    EXPECT_STREQ("main.xml", zExtractor.GetMainFileId());
    // Two attributes were added by BuildPackage; mainfile and contents_size come on top and stand
    // first.
    ASSERT_EQ(4u, zExtractor.GetAttributeNum());
    EXPECT_STREQ("mainfile", zExtractor.GetAttributeKey(0));
    EXPECT_STREQ("contents_size", zExtractor.GetAttributeKey(1));
    EXPECT_STREQ("CompFileVersion", zExtractor.GetAttributeKey(2));
    EXPECT_STREQ("ProductId", zExtractor.GetAttributeKey(3));
    EXPECT_STREQ("100001", zExtractor.GetAttributeValue("ProductId"));
    EXPECT_STREQ("", zExtractor.GetAttributeValue("NoSuchKey"));
    EXPECT_STREQ("", zExtractor.GetAttributeKey(4));

    const std::vector<MemberCase>& vec = Members();
    ASSERT_EQ(vec.size(), zExtractor.GetFileInfoNum());
    const std::string strAll = zDir.File("all");
    ASSERT_EQ(0, zExtractor.ExtractAllTo(strAll.c_str()));
    for (size_t i = 0; i < vec.size(); ++i) {
        const MemberCase& z = vec[i];
        SCOPED_TRACE(z.acId);
        EXPECT_STREQ(z.acId, zExtractor.GetFileId(i)) << "footer order is the order of completion";
        ASSERT_EQ(z.strData.size(), zExtractor.GetExtractedSize(z.acId));

        // For the empty member the capacity is 0 and the string still gives a valid pointer to its
        // terminator.
        std::string strBuffer(z.strData.size(), '\0');
        ASSERT_EQ(0, zExtractor.ExtractFileToBuffer(z.acId, &strBuffer[0], strBuffer.size()));
        EXPECT_TRUE(strBuffer == z.strData);

        // Named by index, so that the output path does not depend on the characters of the id.
        const std::string strOut = zDir.File(std::string("out_") + std::to_string(i));
        ASSERT_EQ(0, zExtractor.ExtractFile(z.acId, strOut.c_str()));
        EXPECT_TRUE(QrvTestDir::Read(strOut) == z.strData);
        EXPECT_TRUE(QrvTestDir::Read(strAll + "/" + z.acId) == z.strData);

        QvFilePackageStreamBuf* pStream = nullptr;
        ASSERT_EQ(0, zExtractor.GetStreamBuf(z.acId, &pStream));
        EXPECT_TRUE(ReadStream(pStream) == z.strData);
        // Has to go before the next round, since an open stream buffer makes the extractions fail.
        delete pStream;
    }
    EXPECT_EQ(0, zExtractor.Close());
    // The temporary string lives until the end of the full expression, long enough for the call to
    // write its 3 bytes.
    EXPECT_EQ(0, zExtractor.ExtractFileToBuffer("a|b.txt", &std::string(3, '\0')[0], 3)) << "usable after Close";
}

// Two versions times two flag values give four runs.
INSTANTIATE_TEST_SUITE_P(VersionsAndInversion, QvFilePackageRoundTrip,
                         ::testing::Combine(::testing::Values<uint16_t>(1, 2), ::testing::Values<uint8_t>(0, 1)));

// Undoes the inversion by hand and expects an ordinary package, which pins down where the
// inversion starts.
TEST(QvFilePackageExtractor, InvertedPackageDiffersOnlyAfterTheHeader)
{
    QrvTestDir zDir;
    const std::string strPlain = zDir.File("plain.mvq");
    const std::string strInverted = zDir.File("inverted.mvq");
    {
        QvFilePackageBuilder zBuilder(strInverted.c_str());
        QvFilePackageBuilderOption zOption;
        zOption.m_byInvertedFlag = 1;
        ASSERT_EQ(0, zBuilder.Open(&zOption));
        ASSERT_EQ(0, zBuilder.AddFileFromBuffer(Info("m", false, false), "member", 6));
        ASSERT_EQ(0, zBuilder.Close());
    }
    const std::string strFile = QrvTestDir::Read(strInverted);
    ASSERT_GT(strFile.size(), 85u);
    EXPECT_EQ(std::string("Quarvel File Package. version 1"), strFile.substr(0, 31));
    // The first record: a 4-byte length of 6 and the 6 bytes of the member, 10 in all from offset
    // 85. The explicit count is needed because the literal contains zeros.
    EXPECT_EQ(qvtest::Invert(std::string("\x00\x00\x00\x06member", 10)), strFile.substr(85, 10));
    // The same package not inverted, byte for byte.
    std::string strUninverted = strFile.substr(0, 85) + qvtest::Invert(strFile.substr(85));
    // Offset 82 holds the inversion flag, behind the two version bytes. Left at 1, Open would
    // invert the body once more.
    strUninverted[82] = 0;
    QrvTestDir::WriteAll(strPlain, strUninverted);
    QvFilePackageExtractor zExtractor(strPlain.c_str());
    const QvFilePackageExtractorOption zOption;
    ASSERT_EQ(0, zExtractor.Open(&zOption));
    char ac[6];
    ASSERT_EQ(0, zExtractor.ExtractFileToBuffer("m", ac, 6));
    EXPECT_EQ("member", std::string(ac, 6));
    QrvWriteFuzzSeed(FUZZ_TARGET, "inverted_plain_member", strFile);
}

// One filter object serves both directions because XOR with the same mask undoes itself.
TEST(QvFilePackageExtractor, RawFileFilterIsAppliedSymmetrically)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("filtered.mvq");
    XorFilter zFilter;
    BuildPackage(strPath, 2, 0, &zFilter);
    const std::string strFile = QrvTestDir::Read(strPath);
    EXPECT_EQ(std::string::npos, strFile.find("Quarvel")) << "the header is filtered too";
    // Without the filter even the version and the lengths are masked. The exact code depends on
    // what they turn into, so only failure is asked for.
    EXPECT_NE(0, OpenCode(strPath)) << "unreadable without the filter";

    QvFilePackageExtractor zExtractor(strPath.c_str());
    QvFilePackageExtractorOption zOption;
    zOption.m_pRawFileFilter = &zFilter;
    ASSERT_EQ(0, zExtractor.Open(&zOption));
    for (const MemberCase& z : Members()) {
        std::string strBuffer(z.strData.size(), '\0');
        ASSERT_EQ(0, zExtractor.ExtractFileToBuffer(z.acId, &strBuffer[0], strBuffer.size()));
        EXPECT_TRUE(strBuffer == z.strData) << z.acId;
    }
}

// Wherever the cut falls, some read or length test must notice it: in the header the fixed fields
// are missing, inside a record its length exceeds the rest of the file, and behind the footer the
// closing zero length is incomplete.
TEST(QvFilePackageExtractor, PackageCutAnywhereIsRefused)
{
    QrvTestDir zDir;
    for (const uint16_t usVersion : {1, 2}) {
        SCOPED_TRACE(usVersion);
        const std::string strPath = zDir.File("whole.mvq");
        {
            QvFilePackageBuilder zBuilder(strPath.c_str());
            QvFilePackageBuilderOption zOption;
            zOption.m_usVersion = usVersion;
            ASSERT_EQ(0, zBuilder.Open(&zOption));
            ASSERT_EQ(0, zBuilder.AddFileFromBuffer(Info("a", true, true), "compressed", 10));
            ASSERT_EQ(0, zBuilder.AddFileFromBuffer(Info("b", false, false), "plain", 5));
            ASSERT_EQ(0, zBuilder.SetMainFile("a"));
            ASSERT_EQ(0, zBuilder.Close());
        }
        const std::string strFile = QrvTestDir::Read(strPath);
        // The whole package must open first; otherwise the refusals below would prove nothing
        // about the cut.
        EXPECT_EQ(0, OpenCode(strPath));
        QrvWriteFuzzSeed(FUZZ_TARGET, "two_members_v" + std::to_string(usVersion), strFile);
        const std::string strCut = zDir.File("cut.mvq");
        // Runs from the empty file up to one byte short of the whole.
        for (size_t n = 0; n < strFile.size(); ++n) {
            QrvTestDir::WriteAll(strCut, strFile.substr(0, n));
            ASSERT_EQ(QVFP_RC_READ, OpenCode(strCut)) << "cut at " << n;
        }
    }
}

// Packages put together by hand, each with one fault.
TEST(QvFilePackageExtractor, CorruptPackagesAreRefused)
{
    const uint16_t usSeed = 4321;
    // nAddress becomes contents_size, which must equal the offset of the footer record for the
    // package to open.
    auto footerFor = [](const std::string& strMembers, uint64_t nAddress) {
        return qvtest::FooterText("", nAddress, strMembers);
    };
    // iOpenCode is checked first. A null acMember marks a case that must already fail in Open,
    // where the extraction code goes unused.
    struct Case {
        const char* acName;
        std::string strFile;
        int iOpenCode;
        const char* acMember;  // extracted when Open succeeds
        int iExtractCode;
    };
    std::vector<Case> vecCases;
    {
        // The sound package from which the faulty ones differ. The member starts at 85,
        // hexadecimal 55, and the footer at 85 + 4 + 3 = 92.
        qvtest::PackageComposer z(1, false, usSeed);
        z.AddRecord("abc");
        vecCases.push_back({"well formed", z.Finish(footerFor(qvtest::MemberElement("m", false, false, "55"), 92)),
                            0, "m", 0});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        z.AddRecord("abc");
        // One less than the real footer address of 92, so the parser notices the mismatch.
        vecCases.push_back({"contents_size is not the footer's address",
                            z.Finish(footerFor(qvtest::MemberElement("m", false, false, "55"), 91)), QVFP_RC_FOOTER,
                            nullptr, 0});
    }
    {
        qvtest::PackageComposer z(2, false, usSeed);
        // Raw bytes without a length in front: this is itself the 8-byte length field that the
        // walk reads first.
        z.AddRaw(qvtest::BigEndian(UINT64_MAX, 8));
        vecCases.push_back({"section length with all bits set", z.Finish(footerFor("", 85)), QVFP_RC_READ, nullptr, 0});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        z.AddRaw(qvtest::BigEndian(0xFFFFFFF0u, 4) + "xyz");
        vecCases.push_back({"section length beyond the file", z.Finish(footerFor("", 85)), QVFP_RC_READ, nullptr, 0});
    }
    {
        qvtest::PackageComposer z(2, false, usSeed);
        std::string strFile = z.Finish(footerFor("", 85));
        // Puts a new length over the footer's own. Added up, 85 + 8 + this length would wrap round
        // to 89, inside the file, so only a comparison by subtraction catches it.
        strFile.replace(85, 8, qvtest::BigEndian(UINT64_MAX - 3, 8));
        vecCases.push_back({"footer length huge", strFile, QVFP_RC_READ, nullptr, 0});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        z.AddRecord("abc");
        // Open succeeds because member addresses are not examined before the member is asked for;
        // GetDataSize then finds this one past the footer.
        vecCases.push_back({"member address beyond the file",
                            z.Finish(footerFor(qvtest::MemberElement("m", false, false, "ffffffffffff"), 92)), 0, "m",
                            QVFP_RC_READ});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        z.AddRecord("abc");
        // Address 3 lies below the first possible record at 85.
        vecCases.push_back({"member address inside the header",
                            z.Finish(footerFor(qvtest::MemberElement("m", false, false, "3"), 92)), 0, "m",
                            QVFP_RC_READ});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        z.AddRecord("abc");
        // Hexadecimal 5c is 92, the footer itself. No room is left before the footer for a length
        // field, so it cannot be read as a member.
        vecCases.push_back({"member address at the footer",
                            z.Finish(footerFor(qvtest::MemberElement("m", false, false, "5c"), 92)), 0, "m",
                            QVFP_RC_READ});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        z.AddRecord("ab");
        // The section of 2 bytes cannot hold the 4-byte unpacked length that a compressed member
        // starts with. The footer moves to 85 + 4 + 2 = 91.
        vecCases.push_back({"compressed member shorter than its length field",
                            z.Finish(footerFor(qvtest::MemberElement("m", false, true, "55"), 91)), 0, "m",
                            QVFP_RC_READ});
    }
    // The count is given because the data contain a zero byte. With these 11 bytes a compressed
    // record takes 4 + 4 + 11 = 19, which puts the footer at 104 in the cases below.
    const std::string strZlib("\x78\x9C\x4B\x4C\x4A\x06\x00\x02\x4D\x01\x27", 11);  // "abc"
    {
        qvtest::PackageComposer z(1, false, usSeed);
        // 2147483647 bytes from 11 stored ones exceed the inflate limit, so GetDataSize refuses
        // before anyone sizes a buffer by it.
        z.AddRecord(strZlib, true, 0x7FFFFFFFu);
        vecCases.push_back({"extracted length no stored data can give",
                            z.Finish(footerFor(qvtest::MemberElement("m", false, true, "55"), 104)), 0, "m",
                            QVFP_RC_READ});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        // A length of 2 is plausible to GetDataSize and fits the buffer, so the fault shows only
        // while the data, which give 3 bytes, are unpacked.
        z.AddRecord(strZlib, true, 2);
        vecCases.push_back({"extracted length too small",
                            z.Finish(footerFor(qvtest::MemberElement("m", false, true, "55"), 104)), 0, "m",
                            QVFP_RC_READ});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        // Here the data run out at 3 of 4 bytes, which the final length comparison in
        // UnpackFileImpl reports.
        z.AddRecord(strZlib, true, 4);
        vecCases.push_back({"extracted length too large",
                            z.Finish(footerFor(qvtest::MemberElement("m", false, true, "55"), 104)), 0, "m",
                            QVFP_RC_READ});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        z.AddRecord(strZlib, true, 3);
        vecCases.push_back({"compressed abc", z.Finish(footerFor(qvtest::MemberElement("m", false, true, "55"), 104)),
                            0, "m", 0});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        // Also 11 bytes, so the footer stays at 104 and the zlib data are the only fault.
        z.AddRecord(std::string("\x78\x9C\x07\x00\x00\x00\x00\x00\x00\x00\x00", 11), true, 3);
        vecCases.push_back({"damaged zlib data",
                            z.Finish(footerFor(qvtest::MemberElement("m", false, true, "55"), 104)), 0, "m",
                            QVFP_RC_ZLIB});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        std::string strFile = z.Finish(footerFor("", 85));
        // Low byte of the version, stored high byte first at 80 and 81. ReadFileSize then returns
        // 0, and Open is left with an empty footer text.
        strFile[81] = 3;
        vecCases.push_back({"header version 3", strFile, QVFP_RC_FOREIGN, nullptr, 0});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        // The walk and the lengths are in order, so the refusal comes from parsing the text.
        vecCases.push_back({"footer not XML", z.Finish("not xml at all"), QVFP_RC_FOREIGN, nullptr, 0});
    }
    {
        qvtest::PackageComposer z(1, false, usSeed);
        // 85 bytes hold the complete header but no length field to start the walk; 84 bytes cut
        // into the seed.
        vecCases.push_back({"header only", z.Header(), QVFP_RC_READ, nullptr, 0});
        vecCases.push_back({"shorter than a header", z.Header().substr(0, 84), QVFP_RC_READ, nullptr, 0});
    }

    QrvTestDir zDir;
    for (size_t i = 0; i < vecCases.size(); ++i) {
        const Case& zCase = vecCases[i];
        SCOPED_TRACE(zCase.acName);
        const std::string strPath = zDir.Write("case" + std::to_string(i) + ".mvq", zCase.strFile);
        QrvWriteFuzzSeed(FUZZ_TARGET, "corrupt_" + std::to_string(i), zCase.strFile);
        QvFilePackageExtractor zExtractor(strPath.c_str());
        const QvFilePackageExtractorOption zOption;
        ASSERT_EQ(zCase.iOpenCode, zExtractor.Open(&zOption));
        if (zCase.acMember == nullptr)
            continue;
        const uint64_t nSize = zExtractor.GetExtractedSize(zCase.acMember);
        // Larger than the small lengths recorded above, so a refusal cannot come from lack of
        // capacity.
        std::string strBuffer(64, '\0');
        EXPECT_EQ(zCase.iExtractCode, zExtractor.ExtractFileToBuffer(zCase.acMember, &strBuffer[0], strBuffer.size()));
        const std::string strOut = zDir.File("out" + std::to_string(i));
        EXPECT_EQ(zCase.iExtractCode, zExtractor.ExtractFile(zCase.acMember, strOut.c_str()));
        QvFilePackageStreamBuf* pStream = nullptr;
        if (zCase.iExtractCode == 0) {
            EXPECT_EQ(3u, nSize);
            EXPECT_EQ("abc", QrvTestDir::Read(strOut));
        } else {
            EXPECT_EQ(PlatFsKind::None, PlatFsGetKind(strOut.c_str())) << "no partial output file";
            // Address and length faults may already be refused when the stream buffer is made. A
            // wrong length or damaged data can show up later, during reading, and must then set
            // badbit.
            if (zExtractor.GetStreamBuf(zCase.acMember, &pStream) == 0) {
                std::istream is(pStream);
                ReadAll(is);
                EXPECT_TRUE(is.bad()) << "a broken member fails its stream";
                delete pStream;
            }
        }
    }
}

// Opening such a package succeeds, because an id only matters as a path once ExtractAllTo turns it
// into one.
TEST(QvFilePackageExtractor, UnsafeIdsNeverBecomeFileNames)
{
    QrvTestDir zDir;
    for (const char* acId : {"../evil", "..", ".", "sub/x", "/abs", "c:x", "back\\x", ""}) {
        SCOPED_TRACE(acId);
        qvtest::PackageComposer z(1, false, 77);
        z.AddRecord("abc");
        const std::string strFile = z.Finish(qvtest::FooterText("", 92, qvtest::MemberElement(acId, false, false, "55")));
        const std::string strPath = zDir.Write("unsafe.mvq", strFile);
        QvFilePackageExtractor zExtractor(strPath.c_str());
        const QvFilePackageExtractorOption zOption;
        ASSERT_EQ(0, zExtractor.Open(&zOption));
        // The target directory is made before the ids are checked, so it exists but must stay
        // empty. Later rounds find it there already, which ExtractAllTo accepts.
        const std::string strTarget = zDir.File("target");
        EXPECT_EQ(QVFP_RC_FILE_ID, zExtractor.ExtractAllTo(strTarget.c_str()));
        std::vector<std::string> vecNames;
        PlatFsListDirectory(zDir.Path().string().c_str(), &vecNames);
        // Each round reuses the names unsafe.mvq and target, so the count stays at 2 throughout
        // the loop.
        EXPECT_EQ(2u, vecNames.size()) << "only the package and the target directory";
        std::vector<std::string> vecInside;
        PlatFsListDirectory(strTarget.c_str(), &vecInside);
        EXPECT_TRUE(vecInside.empty());
    }
}

TEST(QvFilePackageExtractor, QueriesAndExtractionsOfUnknownMembers)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("small.mvq");
    BuildPackage(strPath, 1, 0);
    QvFilePackageExtractor zExtractor(strPath.c_str());
    // Before Open the footer is still empty, so queries answer with 0 or an empty text.
    EXPECT_EQ(0u, zExtractor.GetFileInfoNum()) << "not open yet";
    EXPECT_STREQ("", zExtractor.GetMainFileId());
    const QvFilePackageExtractorOption zOption;
    ASSERT_EQ(0, zExtractor.Open(&zOption));
    const std::string strOut = zDir.File("unknown.out");
    EXPECT_EQ(QVFP_RC_NO_KEY, zExtractor.ExtractFile("nope", strOut.c_str()));
    // ExtractFile opens its output before the id is looked up, so this checks that an uncommitted
    // output leaves nothing under the final name.
    EXPECT_EQ(PlatFsKind::None, PlatFsGetKind(strOut.c_str()));
    EXPECT_EQ(0u, zExtractor.GetExtractedSize("nope"));
    EXPECT_EQ(0u, zExtractor.GetExtractedSize(nullptr));
    EXPECT_STREQ("", zExtractor.GetFileId(99));
    QvFilePackageStreamBuf* pStream = nullptr;
    EXPECT_EQ(QVFP_RC_NO_KEY, zExtractor.GetStreamBuf("nope", &pStream));
    EXPECT_EQ(nullptr, pStream);
    EXPECT_EQ(QVFP_RC_INVALID_ARGUMENT, zExtractor.ExtractFile("main.xml", nullptr));
    // The parent directory does not exist, so the output cannot be created.
    EXPECT_EQ(QVFP_RC_OPEN, zExtractor.ExtractFile("main.xml", zDir.File("no/dir").c_str()));
    EXPECT_EQ(QVFP_RC_INVALID_ARGUMENT, zExtractor.ExtractAllTo(nullptr));
    const std::string strFile = zDir.Write("a_file", "x");
    // The parent is an ordinary file, so making the directory fails with an error other than
    // EEXIST.
    EXPECT_EQ(QVFP_RC_MAKE_DIRECTORY, zExtractor.ExtractAllTo((strFile + "/sub").c_str()));
    // Here the error is EEXIST and is let through; the first member's output then cannot be
    // opened, and that code is passed on unchanged.
    EXPECT_EQ(QVFP_RC_OPEN, zExtractor.ExtractAllTo(strFile.c_str())) << "a file where the directory belongs";
}

TEST(QvFilePackageExtractor, TooSmallBufferIsRefusedUntouched)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("buffer.mvq");
    BuildPackage(strPath, 2, 0);
    QvFilePackageExtractor zExtractor(strPath.c_str());
    const QvFilePackageExtractorOption zOption;
    ASSERT_EQ(0, zExtractor.Open(&zOption));
    for (const char* acId : {"plain.bin", "random.bin"}) {
        // 2000 bytes longer than the stated capacity, so a write past the limit would show up as
        // well as one inside it.
        std::string strBuffer(6000, '#');
        EXPECT_EQ(QVFP_RC_TOO_LARGE, zExtractor.ExtractFileToBuffer(acId, &strBuffer[0], 4000)) << acId;
        EXPECT_EQ(std::string(6000, '#'), strBuffer);
    }
    // Null is refused here because the capacity is not 0.
    EXPECT_EQ(QVFP_RC_INVALID_ARGUMENT, zExtractor.ExtractFileToBuffer("plain.bin", nullptr, 10));
}

TEST(QvFilePackageExtractor, OneStreamAtATimeAndSizeQueriesDoNotDisturbIt)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("streams.mvq");
    BuildPackage(strPath, 1, 1);
    QvFilePackageExtractor zExtractor(strPath.c_str());
    const QvFilePackageExtractorOption zOption;
    ASSERT_EQ(0, zExtractor.Open(&zOption));
    for (const MemberCase& z : Members()) {
        SCOPED_TRACE(z.acId);
        QvFilePackageStreamBuf* pStream = nullptr;
        ASSERT_EQ(0, zExtractor.GetStreamBuf(z.acId, &pStream));
        QvFilePackageStreamBuf* pSecond = nullptr;
        EXPECT_EQ(QVFP_RC_STREAM_OPEN, zExtractor.GetStreamBuf("plain.bin", &pSecond));
        char ac[4];
        EXPECT_EQ(QVFP_RC_STREAM_OPEN, zExtractor.ExtractFileToBuffer("a|b.txt", ac, 4));
        EXPECT_EQ(QVFP_RC_STREAM_OPEN, zExtractor.ExtractFile("a|b.txt", zDir.File("x").c_str()));
        // ExtractFile fails with QVFP_RC_STREAM_OPEN inside, which ExtractAllTo reports as a
        // member that could not be extracted.
        EXPECT_EQ(QVFP_RC_EXTRACT_MEMBER, zExtractor.ExtractAllTo(zDir.File("all").c_str()));
        std::istream is(pStream);
        std::string strRead;
        char acChunk[1000];
        // Read in small chunks with a size query after each, so the stream buffer must find its
        // place in the package again and again.
        while (is.read(acChunk, sizeof(acChunk)) || is.gcount() > 0) {
            strRead.append(acChunk, static_cast<size_t>(is.gcount()));
            // Size queries move the package file meanwhile.
            EXPECT_EQ(5000u, zExtractor.GetExtractedSize("plain.bin"));
        }
        EXPECT_TRUE(strRead == z.strData);
        EXPECT_FALSE(is.bad());
        delete pStream;
    }
    char ac[3];
    // With the last stream buffer deleted, extraction works again.
    EXPECT_EQ(0, zExtractor.ExtractFileToBuffer("a|b.txt", ac, 3));
}

// The extractor dies at the end of the inner block and detaches the stream buffer, which must then
// fail its reads instead of using the closed package.
TEST(QvFilePackageExtractor, StreamOutlivingItsExtractorFailsSafely)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("gone.mvq");
    BuildPackage(strPath, 2, 0);
    QvFilePackageStreamBuf* pStream = nullptr;
    {
        QvFilePackageExtractor zExtractor(strPath.c_str());
        const QvFilePackageExtractorOption zOption;
        ASSERT_EQ(0, zExtractor.Open(&zOption));
        ASSERT_EQ(0, zExtractor.GetStreamBuf("random.bin", &pStream));
    }
    {
        std::istream is(pStream);
        EXPECT_TRUE(ReadAll(is).empty());
        EXPECT_TRUE(is.bad());
    }
    // Deleting it must also work without an owner, since the caller still has to free it.
    delete pStream;
}

TEST(QvFilePackageExtractor, ExtractionToAFullDeviceFails)
{
    QrvTestDir zDir;
    const std::string strPath = zDir.File("dev.mvq");
    BuildPackage(strPath, 1, 0);
    QvFilePackageExtractor zExtractor(strPath.c_str());
    const QvFilePackageExtractorOption zOption;
    ASSERT_EQ(0, zExtractor.Open(&zOption));
    // Opening /dev/full succeeds but writing to it reports no space, so the failure arises only
    // after the output is open.
    EXPECT_EQ(QVFP_RC_WRITE, zExtractor.ExtractFile("random.bin", "/dev/full"));
    EXPECT_EQ(0, zExtractor.ExtractFile("random.bin", "/dev/null"));
    // The device must be written to directly: a rename over it would have left a regular file in
    // its place.
    EXPECT_EQ(PlatFsKind::Other, PlatFsGetKind("/dev/null"));
}

TEST(QvFilePackageExtractor, OpenFailures)
{
    QrvTestDir zDir;
    QvFilePackageExtractor zExtractor(zDir.File("missing.mvq").c_str());
    // The file is missing as well, but the null option is noticed before the file is touched.
    EXPECT_EQ(QVFP_RC_INVALID_ARGUMENT, zExtractor.Open(nullptr));
    EXPECT_EQ(QVFP_RC_OPEN, OpenCode(zDir.File("missing.mvq")));
    EXPECT_EQ(QVFP_RC_OPEN, OpenCode(zDir.Path().string()));
    // Long enough for the header text but too short for the version field behind it.
    EXPECT_EQ(QVFP_RC_READ, OpenCode(zDir.Write("short.mvq", "Quarvel File Package. version 1")));
}

// Covers the scanf-like rules: any white space for a blank, none included, an optional sign, text
// after the digits ignored, and too large a number cut to the largest int.
TEST(IsFilePackageHeader, RecognisesTheHeaderText)
{
    struct Case {
        const char* acText;
        bool bResult;
        int iVersion;
    };
    const std::vector<Case> vecCases = {
        {"Quarvel File Package. version 1", true, 1},
        {"Quarvel File Package. version 2 and more", true, 2},
        {"Quarvel  File\tPackage.version   12", true, 12},
        {"Quarvel File Package. version -3", true, -3},
        {"Quarvel File Package. version +4", true, 4},
        {"Quarvel File Package. version 99999999999999", true, 2147483647},
        {"Quarvel File Package. version x", false, 0},
        {"Quarvel File Package. version ", false, 0},
        {"quarvel File Package. version 1", false, 0},
        {"Quarvel File Package, version 1", false, 0},
        {"", false, 0},
    };
    for (const Case& zCase : vecCases) {
        SCOPED_TRACE(zCase.acText);
        // Failing cases expect 0 again, which shows that the version is left alone when the text
        // does not match.
        int iVersion = 0;
        EXPECT_EQ(zCase.bResult, IsFilePackageHeader(zCase.acText, &iVersion));
        EXPECT_EQ(zCase.iVersion, iVersion);
        // The version pointer is optional and must not change the answer.
        EXPECT_EQ(zCase.bResult, IsFilePackageHeader(zCase.acText, nullptr));
    }
    EXPECT_FALSE(IsFilePackageHeader(nullptr, nullptr));
}

} // namespace
