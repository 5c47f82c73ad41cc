#include "file-package/QvMemberCheckAhead.h"

#include "file-package/QvFilePackageBuilder.h"
#include "file-package/QvFilePackageExtractor.h"
#include "file-package/QvFilePackageFormat.h"
#include "file-package/QvFilePackageStreamBuf.h"
#include "file-package/QvFilePackageTestSupport.h"

#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

using qvtest::Info;

namespace {

struct Member {
    const char* acId;
    bool bCompress;
    bool bEncryption;
    std::string strData;
};

// The first member is compressed: its stored data follow the header and
// its two lengths, so SpoilFirstMember hits them.
const std::vector<Member>& Members()
{
    static const std::vector<Member> s_vec = {
        {"body.bin", true, false, qvtest::Pattern(300000, 3)},
        {"plain.bin", false, false, qvtest::Pattern(5000, 4)},
        {"scrambled.bin", true, true, qvtest::Pattern(70000, 5)},
        {"empty.bin", true, true, ""},
        {"main.xml", true, false, "<QOX3/>\n"},
    };
    return s_vec;
}

void BuildPackage(const std::string& strPath)
{
    QvFilePackageBuilder zBuilder(strPath.c_str());
    QvFilePackageBuilderOption zOption;
    ASSERT_EQ(0, zBuilder.Open(&zOption));
    for (const Member& z : Members())
        ASSERT_EQ(0, zBuilder.AddFileFromBuffer(Info(z.acId, z.bCompress, z.bEncryption), z.strData.data(),
                                                z.strData.size()));
    ASSERT_EQ(0, zBuilder.SetMainFile("main.xml"));
    ASSERT_EQ(0, zBuilder.Close());
}

void SpoilFirstMember(const std::string& strPath)
{
    std::string str = QrvTestDir::Read(strPath);
    const size_t nAt = QvFilePackageFormat::HEADER_SIZE + 2 * 8 + 40;
    ASSERT_LT(nAt + 4, str.size());
    for (size_t i = nAt; i < nAt + 4; ++i)
        str[i] = static_cast<char>(~str[i]);
    QrvTestDir::WriteAll(strPath, str);
}

// The reader's own check, on the reader's side: the member streamed to its
// end without a failure.
bool UnpacksWhole(const std::string& strPath, const std::string& strId)
{
    QvFilePackageExtractor zExtractor(strPath.c_str());
    const QvFilePackageExtractorOption zOption;
    if (zExtractor.Open(&zOption) != 0)
        return false;
    QvFilePackageStreamBuf* pBuf = nullptr;
    if (zExtractor.GetStreamBuf(strId.c_str(), &pBuf) != 0 || pBuf == nullptr)
        return false;
    const std::unique_ptr<std::streambuf> pStream(pBuf);
    try {
        char ac[1024];
        while (pStream->sgetn(ac, sizeof(ac)) > 0) {
        }
        return true;
    } catch (...) {
        return false;
    }
}

const char* Name(QvMemberCheckAhead::Answer e)
{
    return e == QvMemberCheckAhead::WHOLE ? "whole" : "unknown";
}

} // namespace

// Every member but the main one answers "whole" exactly when the reader's
// own unpacking of it succeeds; the rest answer "unknown".
TEST(QvMemberCheckAheadThreads, AnswersWholeExactlyForTheMembersThatUnpack)
{
    QrvTestDir zDir;
    const std::string strGood = zDir.File("good.tbk");
    const std::string strSpoiled = zDir.File("spoiled.tbk");
    const std::string strOther = zDir.File("other.tbk");
    BuildPackage(strGood);
    BuildPackage(strSpoiled);
    SpoilFirstMember(strSpoiled);
    BuildPackage(strOther);
    const std::string strNotAPackage = zDir.Write("text.tbk", "no package at all");

    for (const unsigned nThreads : {1u, 4u}) {
        QvMemberCheckAhead zAhead(nThreads);
        for (const std::string& str : {strGood, strSpoiled, strNotAPackage, zDir.File("absent.tbk")})
            zAhead.Submit(str);
        // A second submission of the same file (by another name) is no new work.
        zAhead.Submit((zDir.Path() / "." / "good.tbk").string());
        zAhead.Drain();

        struct Case {
            std::string strPath;
            std::string strId;
            QvMemberCheckAhead::Answer eAnswer;
        };
        std::vector<Case> vecCases;
        for (const Member& z : Members()) {
            const bool bMain = std::string(z.acId) == "main.xml";
            for (const std::string& str : {strGood, strSpoiled}) {
                const bool bWhole = UnpacksWhole(str, z.acId);
                vecCases.push_back({str, z.acId, bWhole && !bMain ? QvMemberCheckAhead::WHOLE
                                                                  : QvMemberCheckAhead::UNKNOWN});
            }
            // Never submitted.
            vecCases.push_back({strOther, z.acId, QvMemberCheckAhead::UNKNOWN});
        }
        vecCases.push_back({strGood, "absent.bin", QvMemberCheckAhead::UNKNOWN});
        vecCases.push_back({strNotAPackage, "body.bin", QvMemberCheckAhead::UNKNOWN});
        vecCases.push_back({zDir.File("absent.tbk"), "body.bin", QvMemberCheckAhead::UNKNOWN});
        // The fixture does what it says: a spoiled member among whole ones.
        ASSERT_FALSE(UnpacksWhole(strSpoiled, "body.bin"));
        ASSERT_TRUE(UnpacksWhole(strSpoiled, "plain.bin"));
        ASSERT_TRUE(UnpacksWhole(strGood, "body.bin"));
        for (const Case& z : vecCases)
            EXPECT_STREQ(Name(z.eAnswer), Name(zAhead.Ask(z.strPath, z.strId)))
                << nThreads << " workers, " << z.strPath << " : " << z.strId;
        // Each answer is given once: the reader checks a member once a read.
        EXPECT_EQ(QvMemberCheckAhead::UNKNOWN, zAhead.Ask(strGood, "body.bin"));
    }
}

// A file that changed after its members were unpacked (rewritten, spoiled
// in place, replaced by another file, or only touched) answers "unknown",
// so the reader looks at what the file holds now. A change in place within
// the file system's clock tick is seen because the kernel stamps a file
// looked at since its last change with a fine-grained time.
TEST(QvMemberCheckAheadThreads, AChangedFileAnswersUnknown)
{
    struct Case {
        const char* acName;
        void (*pfnChange)(const std::string& strPath, const std::string& strSpare);
    };
    const std::vector<Case> vecCases = {
        {"rebuilt", [](const std::string& s, const std::string&) {
             std::filesystem::remove(s);
             BuildPackage(s);
         }},
        {"spoiled in place", [](const std::string& s, const std::string&) { SpoilFirstMember(s); }},
        {"replaced", [](const std::string& s, const std::string& t) { std::filesystem::rename(t, s); }},
        {"touched", [](const std::string& s, const std::string&) {
             std::filesystem::last_write_time(s, std::filesystem::last_write_time(s) + std::chrono::seconds(5));
         }},
    };
    for (const Case& z : vecCases) {
        QrvTestDir zDir;
        const std::string strPath = zDir.File("p.tbk");
        const std::string strSpare = zDir.File("q.tbk");
        BuildPackage(strPath);
        BuildPackage(strSpare);
        QvMemberCheckAhead zAhead(2);
        zAhead.Submit(strPath);
        zAhead.Drain();
        ASSERT_EQ(QvMemberCheckAhead::WHOLE, zAhead.Ask(strPath, "plain.bin")) << z.acName;
        z.pfnChange(strPath, strSpare);
        // Whole before the change, never asked for.
        EXPECT_EQ(QvMemberCheckAhead::UNKNOWN, zAhead.Ask(strPath, "body.bin")) << z.acName;
        EXPECT_EQ(QvMemberCheckAhead::UNKNOWN, zAhead.Ask(strPath, "scrambled.bin")) << z.acName;
    }
}

// Without workers, or once stopped, nothing is unpacked ahead: every
// member is left to the reader, and asking never waits for ever.
TEST(QvMemberCheckAheadThreads, QueuedOrStoppedWorkIsLeftToTheReader)
{
    QrvTestDir zDir;
    std::vector<std::string> vecPaths;
    for (int i = 0; i < 12; ++i) {
        vecPaths.push_back(zDir.File("p" + std::to_string(i) + ".tbk"));
        BuildPackage(vecPaths.back());
    }
    {
        QvMemberCheckAhead zAhead(0);
        zAhead.Submit(vecPaths[0]);
        zAhead.Drain();
        EXPECT_EQ(QvMemberCheckAhead::UNKNOWN, zAhead.Ask(vecPaths[0], "plain.bin"));
    }
    {
        // Stopped with work queued and running: every worker is joined
        // and the answers are whole or unknown, never wrong.
        QvMemberCheckAhead zAhead(2);
        for (const std::string& str : vecPaths)
            zAhead.Submit(str);
        zAhead.Stop();
        for (const std::string& str : vecPaths) {
            const QvMemberCheckAhead::Answer e = zAhead.Ask(str, "body.bin");
            EXPECT_TRUE(e == QvMemberCheckAhead::UNKNOWN || UnpacksWhole(str, "body.bin")) << str;
        }
        zAhead.Submit(vecPaths[0]);
        zAhead.Drain();
    }
    {
        // Asked at once, while the workers may still be on them.
        QvMemberCheckAhead zAhead(3);
        for (const std::string& str : vecPaths)
            zAhead.Submit(str);
        for (const std::string& str : vecPaths)
            for (const Member& z : Members())
                EXPECT_TRUE(zAhead.Ask(str, z.acId) == QvMemberCheckAhead::UNKNOWN ||
                            (std::string(z.acId) != "main.xml" && UnpacksWhole(str, z.acId)))
                    << str << " : " << z.acId;
    }
}

// The outermost scope of a thread owns the one current there; the inner
// ones and other threads see theirs, and it goes with the outer scope.
TEST(QvMemberCheckAheadThreads, TheOutermostScopeOwnsTheCurrentOne)
{
    EXPECT_EQ(nullptr, QvMemberCheckAhead::Current());
    {
        const QvMemberCheckAhead::Scope zUnwanted(4, false);
        EXPECT_EQ(nullptr, QvMemberCheckAhead::Current());
    }
    {
        const QvMemberCheckAhead::Scope zOuter(4, true);
        QvMemberCheckAhead* p = QvMemberCheckAhead::Current();
        ASSERT_NE(nullptr, p);
        {
            const QvMemberCheckAhead::Scope zInner(4, true);
            EXPECT_EQ(p, QvMemberCheckAhead::Current());
        }
        EXPECT_EQ(p, QvMemberCheckAhead::Current());
        QvMemberCheckAhead* pOther = p;
        std::thread zThread([&] { pOther = QvMemberCheckAhead::Current(); });
        zThread.join();
        EXPECT_EQ(nullptr, pOther);
    }
    EXPECT_EQ(nullptr, QvMemberCheckAhead::Current());
}

// The component references of a document name the packages to unpack
// ahead, whatever the blocks the document is read in cut them into; other
// names (outside the directory, escaped, or not of a reference) are left
// to the reader.
TEST(QvMemberCheckAheadThreads, TheReferencesOfADocumentNameThePackages)
{
    QrvTestDir zDir;
    const std::string strDirectory = zDir.Path().string() + "/";
    std::filesystem::create_directory(zDir.Path() / "sub");
    for (const char* ac : {"p0.tbk", "p1.tbk", "p2.tbk", "p&amp;3.tbk", "sub/p4.tbk", "rep.tbk", "bare.tbk"})
        BuildPackage(strDirectory + ac);
    const std::string strText = "<?xml version=\"1.0\"?>\n<QOX3 version=\"3.4\">\n"
                                "<ComponentRef id=\"c2\" ref=\"P0\" file=\"p0.tbk\"/>\n"
                                "<ComponentRef id=\"c3\" ref=\"P1\" file=\"p1.tbk\"/><ComponentRef file=\"p2.tbk\" id=\"c4\"/>"
                                "<ComponentRef id=\"c5\" file=\"p&amp;3.tbk\"/>\n"
                                "<ComponentRef id=\"c6\" file=\"sub/p4.tbk\"/>\n"
                                "<ComponentRef id=\"c7\" ref=\"bare\"/>\n"
                                "<Rep id=\"r1\" type=\"brep\" file=\"rep.tbk\"/>\n</QOX3>\n";
    struct Case {
        const char* acName;
        QvMemberCheckAhead::Answer eAnswer;
    };
    const std::vector<Case> vecCases = {
        {"p0.tbk", QvMemberCheckAhead::WHOLE},       {"p1.tbk", QvMemberCheckAhead::WHOLE},
        {"p2.tbk", QvMemberCheckAhead::WHOLE},       {"p&amp;3.tbk", QvMemberCheckAhead::UNKNOWN},
        {"sub/p4.tbk", QvMemberCheckAhead::UNKNOWN}, {"bare.tbk", QvMemberCheckAhead::UNKNOWN},
        {"rep.tbk", QvMemberCheckAhead::UNKNOWN},
    };
    for (const size_t nBlock : {size_t(1), size_t(7), size_t(13), size_t(14), size_t(64), size_t(65536)}) {
        QvMemberCheckAhead zAhead(2);
        std::istringstream zIn(strText);
        zAhead.SubmitReferenced(zIn, strDirectory, nBlock);
        zAhead.Drain();
        for (const Case& z : vecCases)
            EXPECT_STREQ(Name(z.eAnswer), Name(zAhead.Ask(strDirectory + z.acName, "plain.bin")))
                << "blocks of " << nBlock << ", " << z.acName;
    }
}
