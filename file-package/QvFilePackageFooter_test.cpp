#include "file-package/QvFilePackageFooter.h"

#include "file-package/QvFilePackageUtilError.h"
#include "file-package/QvXer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace QvFilePackageUtil;

namespace {

QvPackagedFileInfo Member(const char* acId, bool bEncryption, bool bCompress, uint64_t nAddress)
{
    QvPackagedFileInfo zInfo;
    zInfo.SetId(acId);
    zInfo.SetEncryption(bEncryption);
    zInfo.SetCompress(bCompress);
    zInfo.SetAddress(nAddress);
    return zInfo;
}

// The code of a package error, 1000 for the XML library's own, 0 for none.
int UnSerializeCode(const std::string& strText, uint64_t nAddress)
{
    QvFilePackageFooter zFooter;
    try {
        zFooter.UnSerialize(strText.c_str(), nAddress);
    } catch (const QvFilePackageUtilError& e) {
        return e.GetErrorCode();
    } catch (...) {
        return 1000;
    }
    return 0;
}

const char* const HEAD = "<?xml version=\"1.0\" ?><QvFilePackage mainfile=\"m\"  contents_size=\"99\" >";

TEST(QvFilePackageFooter, SerializeWritesTheDocumentedLine)
{
    QvFilePackageFooter zFooter;
    zFooter.SetMainFileId("data.xml");
    zFooter.AddAttribute("ProductId", "100001");
    zFooter.AddFileInfo(Member("data.xml", true, true, 85));
    EXPECT_EQ("<?xml version=\"1.0\" ?><QvFilePackage mainfile=\"data.xml\"  contents_size=\"1234\"  "
              "ProductId=\"100001\" ><QvFile ID=\"data.xml\"  encryption=\"yes\"  compress=\"yes\"  "
              "address=\"55\" /></QvFilePackage>",
              zFooter.Serialize(1234));
}

TEST(QvFilePackageFooter, RoundTripKeepsMembersAttributesAndOrder)
{
    QvFilePackageFooter zWritten;
    zWritten.SetMainFileId("b.xml");
    zWritten.AddAttribute("CompFileVersion", "3.3.0.0");
    zWritten.AddAttribute("Odd", "a<b & \"c\" 'd' >\ttab\nline\rcr");
    zWritten.AddFileInfo(Member("b.xml", true, false, 0x1234abcdULL));
    zWritten.AddFileInfo(Member("a.bin", false, true, 85));
    const std::string strText = zWritten.Serialize(7000000000ULL);
    EXPECT_NE(std::string::npos, strText.find("a&lt;b &amp; &quot;c&quot; &apos;d&apos; &gt;&#x9;tab&#xA;line&#xD;cr"));

    QvFilePackageFooter zRead;
    zRead.UnSerialize(strText.c_str(), 7000000000ULL);
    EXPECT_STREQ("b.xml", zRead.GetMainFileId());
    ASSERT_EQ(4u, zRead.GetAttributeNum());
    const std::vector<std::string> vecKeys = {"mainfile", "contents_size", "CompFileVersion", "Odd"};
    for (size_t i = 0; i < vecKeys.size(); ++i)
        EXPECT_EQ(vecKeys[i], zRead.GetAttributeKey(i));
    EXPECT_STREQ("7000000000", zRead.GetAttributeValue("contents_size"));
    EXPECT_STREQ("a<b & \"c\" 'd' >\ttab\nline\rcr", zRead.GetAttributeValue("Odd"));
    ASSERT_EQ(2u, zRead.GetFileInfoNum());
    EXPECT_STREQ("b.xml", zRead.GetFileInfoKey(0));
    EXPECT_STREQ("a.bin", zRead.GetFileInfoKey(1));
    const QvPackagedFileInfo& zB = zRead.GetFileInfoValue("b.xml");
    EXPECT_EQ(0x1234abcdULL, zB.GetAddress());
    EXPECT_TRUE(zB.IsEncryption());
    EXPECT_FALSE(zB.IsCompress());
    EXPECT_FALSE(zB.IsText());
}

TEST(QvFilePackageFooter, EmptyFooterReadsBackWithTwoAttributes)
{
    QvFilePackageFooter zWritten;
    const std::string strText = zWritten.Serialize(85);
    EXPECT_EQ("<?xml version=\"1.0\" ?><QvFilePackage mainfile=\"\"  contents_size=\"85\" ></QvFilePackage>",
              strText);
    QvFilePackageFooter zRead;
    zRead.UnSerialize(strText.c_str(), 85);
    EXPECT_EQ(2u, zRead.GetAttributeNum());
    EXPECT_EQ(0u, zRead.GetFileInfoNum());
    EXPECT_STREQ("", zRead.GetMainFileId());
}

TEST(QvFilePackageFooter, FlagsCountOnlyALowerCaseYes)
{
    QvFilePackageFooter zRead;
    zRead.UnSerialize((std::string(HEAD) +
                       "<QvFile ID=\"x\" compress=\"YES\" encryption=\"yes\" text=\"yes\" address=\"A0\"/>"
                       "</QvFilePackage>")
                          .c_str(),
                      99);
    const QvPackagedFileInfo& zInfo = zRead.GetFileInfoValue("x");
    EXPECT_FALSE(zInfo.IsCompress());
    EXPECT_TRUE(zInfo.IsEncryption());
    EXPECT_TRUE(zInfo.IsText());
    EXPECT_EQ(0xA0u, zInfo.GetAddress());
}

TEST(QvFilePackageFooter, BrokenFootersAreRefusedWithTheirCodes)
{
    const std::string strHead(HEAD);
    const std::string strTail = "</QvFilePackage>";
    const std::string strMember = "<QvFile ID=\"x\"  encryption=\"no\"  compress=\"no\"  address=\"55\" />";
    struct Case {
        const char* acName;
        std::string strText;
        int iCode;
    };
    const std::vector<Case> vecCases = {
        {"well formed", strHead + strMember + strTail, 0},
        {"line break between members", strHead + strMember + "\n" + strMember + strTail, QVFP_RC_FOOTER},
        {"comment between members", strHead + "<!-- c -->" + strMember + strTail, QVFP_RC_FOOTER},
        {"processing instruction named QvFile", strHead + "<?QvFile x?>" + strTail, QVFP_RC_FOOTER},
        {"other child element", strHead + "<Other/>" + strTail, QVFP_RC_FOOTER},
        {"wrong root", "<?xml version=\"1.0\" ?><Package mainfile=\"\" contents_size=\"99\"/>", QVFP_RC_FOOTER},
        {"contents_size elsewhere", "<QvFilePackage mainfile=\"\" contents_size=\"98\"/>", QVFP_RC_FOOTER},
        {"contents_size not a number", "<QvFilePackage mainfile=\"\" contents_size=\"99x\"/>", QVFP_RC_FOOTER},
        {"contents_size missing", "<QvFilePackage mainfile=\"\"/>", QVFP_RC_NO_KEY},
        {"mainfile missing", "<QvFilePackage contents_size=\"99\"/>", QVFP_RC_NO_KEY},
        {"address missing", strHead + "<QvFile ID=\"x\"/>" + strTail, QVFP_RC_FOOTER},
        {"address not hexadecimal", strHead + "<QvFile ID=\"x\" address=\"0x55\"/>" + strTail, QVFP_RC_FOOTER},
        {"address beyond 64 bits", strHead + "<QvFile ID=\"x\" address=\"10000000000000000\"/>" + strTail,
         QVFP_RC_FOOTER},
        {"cut in the middle", (strHead + strMember + strTail).substr(0, 90), 1000},
        {"empty text", "", 1000},
        {"not UTF-8", "<QvFilePackage mainfile=\"\xff\" contents_size=\"99\"/>", 1000},
        {"external entity", "<!DOCTYPE QvFilePackage [<!ENTITY e SYSTEM \"/etc/passwd\">]>"
                            "<QvFilePackage mainfile=\"&e;\" contents_size=\"99\"/>",
         1000},
    };
    for (const Case& zCase : vecCases) {
        SCOPED_TRACE(zCase.acName);
        EXPECT_EQ(zCase.iCode, UnSerializeCode(zCase.strText, 99));
    }
}

TEST(QvFilePackageFooter, DuplicateIdsKeepTheFirst)
{
    QvFilePackageFooter zFooter;
    zFooter.AddFileInfo(Member("x", true, true, 100));
    zFooter.AddFileInfo(Member("x", false, false, 200));
    EXPECT_EQ(1u, zFooter.GetFileInfoNum());
    EXPECT_EQ(100u, zFooter.GetFileInfoValue("x").GetAddress());
    EXPECT_FALSE(zFooter.AddAttribute("mainfile", "a") && zFooter.AddAttribute("mainfile", "b"));
    EXPECT_STREQ("a", zFooter.GetAttributeValue("mainfile"));
    try {
        zFooter.GetFileInfoValue("y");
        FAIL();
    } catch (const QvFilePackageUtilError& e) {
        EXPECT_EQ(QVFP_RC_NO_KEY, e.GetErrorCode());
    }
}

TEST(QvXer, EscapeAndTextRules)
{
    EXPECT_EQ("", QvXer::Escape(""));
    EXPECT_EQ("&quot;&amp;&apos;&lt;&gt;a|b", QvXer::Escape("\"&'<>a|b"));
    EXPECT_EQ(" k=\"v&amp;\" ", QvXer::MakeXmlAttribute("k", "v&"));
    EXPECT_TRUE(QvXer::IsXmlText("plain \xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80\t\n"));
    EXPECT_FALSE(QvXer::IsXmlText("bell\x07"));
    EXPECT_FALSE(QvXer::IsXmlText("\xC0\xAF")) << "overlong";
    EXPECT_FALSE(QvXer::IsXmlText("\xED\xA0\x80")) << "surrogate";
    EXPECT_FALSE(QvXer::IsXmlText("\xE9t\xE9")) << "Windows-1252, not UTF-8";
    EXPECT_FALSE(QvXer::IsXmlText("\xEF\xBF\xBF")) << "U+FFFF";
    EXPECT_TRUE(QvXer::IsXmlName("ProductId"));
    EXPECT_TRUE(QvXer::IsXmlName("_a-1.b"));
    EXPECT_FALSE(QvXer::IsXmlName(""));
    EXPECT_FALSE(QvXer::IsXmlName("1a"));
    EXPECT_FALSE(QvXer::IsXmlName("a b"));
    EXPECT_FALSE(QvXer::IsXmlName("a=\"x\""));
}

} // namespace
