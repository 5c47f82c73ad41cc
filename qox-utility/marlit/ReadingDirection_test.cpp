// The reading-direction reader: well-formed tables, every malformed file
// refused with its message, cycles and deep nesting stopped, names outside
// the directory refused; and Base64 both ways.
#include "ReadingDirection.h"

#include "MarlitMessage.h"

#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/TestDir.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

std::string B64(const std::string& str)
{
    return marlit::EncodeBase64(str);
}

// The result is one tab-separated record: marker, id, fallback file, primary file, sub-file, then
// the property triples. strTriples must bring its own leading tab, since nothing is put between it
// and strSub. Record("C", "c") gives the fields component, C, C.fb, C.tbk, c.
std::string Record(const std::string& strId, const std::string& strSub, const std::string& strTriples = "")
{
    return "component\t" + strId + "\t" + strId + ".fb\t" + strId + ".tbk\t" + strSub + strTriples + "\n";
}

struct LoadCase {
    const char* acName;
    // Must hold a "top.red", because the test fetches it with at(), which throws for a missing
    // key.
    std::map<std::string, std::string> mapFiles; // "top.red" is loaded
    bool bLoaded;
    std::string strOut; // what is shown; "<dir>" stands for the directory
    // May be null; it is called only when the load succeeded, so a refused row needs none.
    std::function<void(const marlit::ReadingDirection&)> fnCheck;
};

// The messages of the load, with the kernel's callback of the converter.
class MessageScope {
public:
    // The callback is swapped in the initialiser, before the capture starts. Text() has to be
    // called once in each scope, because it ends the capture: gtest allows a single stdout
    // capturer at a time, and the next scope would abort on a capture still open.
    MessageScope() : m_pfnSaved(ax_SetMessageCallback(&marlit::st_PrintMessage)) { testing::internal::CaptureStdout(); }
    ~MessageScope() { ax_SetMessageCallback(m_pfnSaved); }
    std::string Text() { return testing::internal::GetCapturedStdout(); }

private:
    AX_MESSAGE_CALLBACK m_pfnSaved;
};

std::string Replace(std::string str, const std::string& strFrom, const std::string& strTo)
{
    // The search goes on behind the inserted text, so a replacement that itself contains strFrom
    // is not replaced again. strFrom must not be empty: it would match at each step and the loop
    // would not end.
    for (size_t i = str.find(strFrom); i != std::string::npos; i = str.find(strFrom, i + strTo.size()))
        str.replace(i, strFrom.size(), strTo);
    return str;
}

// A row's files go into a directory of their own, top.red is loaded there, and the return value
// and the printed messages are compared; a table that loaded is then looked into by the row's
// fnCheck.
TEST(ReadingDirection, FilesLoadIntoOneTableOrAreRefusedWithTheirMessage)
{
    // A failure is reported from the inside out: first the cause with this prefix, then one
    // "LoadRecur" line for each file around it, and last the line of Load.
    const std::string LR = "ReadingDirection::LoadRecur [rc = 1] : ";
    const std::string LD = "ReadingDirection::Load [rc = 1] : ";
    std::string strChain;
    std::map<std::string, std::string> mapChain;
    // A file's first record describes its own component and may leave the sub-file empty; the
    // records after it are children whose sub-files are opened. The chain below is built the same
    // way.
    mapChain["top.red"] = "1\n" + Record("T", "") + Record("C0", "c0");
    // With a limit of 64 this writes c0.red to c64.red. c0 lies at depth 1 below the top, so c64
    // lies at depth 65, the first one too deep. The file exists, which shows that the refusal
    // comes from the depth and not from a failed open.
    for (int i = 0; i <= marlit::ReadingDirection::s_nMaxDepth; ++i)
        mapChain["c" + std::to_string(i) + ".red"] =
            "1\n" + Record("C" + std::to_string(i), "") + Record("C" + std::to_string(i + 1), "c" + std::to_string(i + 1));
    std::string strLoadRecurs;
    // One line for each file the failure passes on its way out: top.red and c0 to c63, which makes
    // 65 for a limit of 64.
    for (int i = 0; i <= marlit::ReadingDirection::s_nMaxDepth; ++i)
        strLoadRecurs += LR + "LoadRecur\n";

    // A refused row spells out its complete message text, so an added or missing line fails it
    // too. Errors of the Base64 decoder show as "unknown exception", since the reader does not
    // pass on their own text.
    const std::vector<LoadCase> vecCases = {
        {"a top with two children and their sub-files; a later record replaces an earlier one",
         {{"top.red", "7\n" + Record("ASM", "") + Record("P1", "p1", "\tS\t" + B64("Name") + "\t" + B64("Bolt")) +
                          Record("P2", "p2", "\tU\t" + B64("Material") + "\t" + B64("steel"))},
          {"p1.red", "1\n" + Record("P1", "", "\tS\t" + B64("Name") + "\t" + B64("Bolt"))},
          {"p2.red", "1\n" + Record("P2", "") + Record("P3", "p3")},
          {"p3.red", "1\n" + Record("P3", "")}},
         true, "",
         [](const marlit::ReadingDirection& z) {
             EXPECT_EQ("ASM", z.GetTopComponentId());
             // The four files hold seven records but name four ids: ASM, P1, P2 and P3.
             EXPECT_EQ(4u, z.GetComponents().size());
             std::map<std::string, std::string> map;
             ASSERT_TRUE(z.GetSystemProperties("P1", map));
             EXPECT_EQ((std::map<std::string, std::string>{{"Name", "Bolt"}}), map);
             // p2.red names P2 again without properties.
             ASSERT_TRUE(z.GetUserProperties("P2", map));
             // The map still held "Name" from the query above, so an empty map also shows that the
             // getter replaces the content instead of adding to it.
             EXPECT_TRUE(map.empty());
             // An unknown id gives false, unlike a known id without properties, which gives true
             // and an empty map.
             EXPECT_FALSE(z.GetUserProperties("nothing", map));
             // The directory ends with its slash, so directory and name are joined without a
             // separator.
             EXPECT_EQ(z.GetDirectory() + "P1.tbk", z.GetPrimaryFilePath("P1"));
             EXPECT_EQ(z.GetDirectory() + "P1.fb", z.GetFallbackFilePath("P1"));
             // For an unknown id the path is empty, not the bare directory.
             EXPECT_EQ("", z.GetPrimaryFilePath("nothing"));
         }},
        {"only the first line", {{"top.red", "1\n"}}, false, LD + "m_components.empty()\n", nullptr},
        {"an empty file", {{"top.red", ""}}, false, LD + "m_components.empty()\n", nullptr},
        {"line 2 is no record: line 3 is a child",
         {{"top.red", "1\nsomething else\n" + Record("C", "c")}, {"c.red", "1\n" + Record("C", "")}}, true, "",
         [](const marlit::ReadingDirection& z) { EXPECT_EQ("C", z.GetTopComponentId()); }},
        {"CR LF line ends and no final line feed",
         {{"top.red", "1\r\ncomponent\tT\tT.fb\tT.tbk\t\r\ncomponent\tC\tC.fb\tC.tbk\tc\r\n"},
          {"c.red", "1\r\ncomponent\tC\tC.fb\tC.tbk\tlast"}},
         true, "",
         [](const marlit::ReadingDirection& z) {
             ASSERT_NE(nullptr, z.Find("T"));
             // The record ends in a tab and CR LF; a CR left on the line would show up here as a
             // sub-file name.
             EXPECT_EQ("", z.Find("T")->subFile);
             ASSERT_NE(nullptr, z.Find("C"));
             EXPECT_EQ("last", z.Find("C")->subFile);
         }},
        {"a line of 3000 characters",
         {{"top.red", "1\n" + Record("T", "", "\tS\t" + B64("Name") + "\t" + B64(std::string(2200, 'x')))}}, true, "",
         [](const marlit::ReadingDirection& z) {
             // 2200 bytes become 734 groups of four, 2936 characters of Base64, in one field, so a
             // line buffer of fixed size would cut the value.
             std::map<std::string, std::string> map;
             ASSERT_TRUE(z.GetSystemProperties("T", map));
             EXPECT_EQ(std::string(2200, 'x'), map["Name"]);
         }},
        {"markers of another case are not recognised",
         {{"top.red", "1\n" + Record("T", "", "\ts\t" + B64("Name") + "\t" + B64("n")) + "COMPONENT\tX\ta\tb\tx\n"}}, true, "",
         [](const marlit::ReadingDirection& z) {
             EXPECT_EQ(nullptr, z.Find("X"));
             std::map<std::string, std::string> map;
             ASSERT_TRUE(z.GetSystemProperties("T", map));
             // The lower-case "s" triple is passed over without an error, as is the upper-case
             // record: the load still succeeds.
             EXPECT_TRUE(map.empty());
         }},
        {"an incomplete triple ends the properties",
         {{"top.red", "1\n" + Record("T", "", "\tS\t" + B64("A") + "\t" + B64("1") + "\tS\t" + B64("B"))}}, true, "",
         [](const marlit::ReadingDirection& z) {
             std::map<std::string, std::string> map;
             ASSERT_TRUE(z.GetSystemProperties("T", map));
             // The second triple has a key but no value; it is dropped and the complete one before
             // it stays.
             EXPECT_EQ((std::map<std::string, std::string>{{"A", "1"}}), map);
         }},
        {"a later record of an id replaces the earlier",
         {{"top.red", "1\n" + Record("T", "") + Record("C", "c")}, {"c.red", "1\ncomponent\tC\tx.fb\tx.tbk\t\n"}}, true, "",
         [](const marlit::ReadingDirection& z) { EXPECT_EQ("x.tbk", z.Find("C")->primaryFile); }},
        {"Base64 of five characters",
         {{"top.red", "1\n" + Record("T", "", "\tS\t" + B64("Name") + "\tQm9sd")}}, false,
         LR + "unknown exception\n" + LD + "LoadRecur\n", nullptr},
        {"a character outside the Base64 alphabet",
         {{"top.red", "1\n" + Record("T", "", "\tU\t" + B64("Name") + "\tQm9s!A==")}}, false,
         LR + "unknown exception\n" + LD + "LoadRecur\n", nullptr},
        {"padding inside the text",
         {{"top.red", "1\n" + Record("T", "", "\tU\t" + B64("Name") + "\tQm==bHQ=")}}, false,
         LR + "unknown exception\n" + LD + "LoadRecur\n", nullptr},
        {"a missing sub-file", {{"top.red", "1\n" + Record("T", "") + Record("C", "c")}}, false,
         LR + "cannot open RED file. [<dir>c.red]\n" + LR + "LoadRecur\n" + LD + "LoadRecur\n", nullptr},
        {"an empty sub-file name opens \".red\"", {{"top.red", "1\n" + Record("T", "") + Record("C", "")}}, false,
         LR + "cannot open RED file. [<dir>.red]\n" + LR + "LoadRecur\n" + LD + "LoadRecur\n", nullptr},
        {"a file that is its own sub-file", {{"top.red", "1\n" + Record("T", "") + Record("C", "top")}}, false,
         LR + "cyclic RED file. [<dir>top.red]\n" + LR + "LoadRecur\n" + LD + "LoadRecur\n", nullptr},
        {"two files naming each other",
         {{"top.red", "1\n" + Record("T", "") + Record("A", "a")},
          {"a.red", "1\n" + Record("A", "") + Record("B", "b")},
          {"b.red", "1\n" + Record("B", "") + Record("A", "a")}},
         false,
         LR + "cyclic RED file. [<dir>a.red]\n" + LR + "LoadRecur\n" + LR + "LoadRecur\n" + LR + "LoadRecur\n" + LD +
             "LoadRecur\n",
         nullptr},
        {"a chain deeper than the limit", mapChain, false,
         LR + "RED files nest too deep. [<dir>c" + std::to_string(marlit::ReadingDirection::s_nMaxDepth) + ".red]\n" +
             strLoadRecurs + LD + "LoadRecur\n",
         nullptr},
        {"a sub-file in another directory", {{"top.red", "1\n" + Record("T", "") + Record("C", "../c")}}, false,
         LR + "RED file name is not a plain name. [../c.red]\n" + LD + "LoadRecur\n", nullptr},
        {"an absolute sub-file", {{"top.red", "1\n" + Record("T", "") + Record("C", "/tmp/c")}}, false,
         LR + "RED file name is not a plain name. [/tmp/c.red]\n" + LD + "LoadRecur\n", nullptr},
    };
    for (const LoadCase& z : vecCases) {
        SCOPED_TRACE(z.acName);
        // A new directory for each row keeps one row's files from standing in for a sub-file that
        // another row expects to be missing.
        QrvTestDir zDir;
        for (const auto& zFile : z.mapFiles)
            zDir.Write(zFile.first, zFile.second);
        std::string strSeed = z.acName;
        // Spaces and punctuation of the row's name become underscores to give a plain seed name.
        // The cast is needed because std::isalnum is undefined for negative char values.
        for (char& c : strSeed)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        QrvWriteFuzzSeed("red_file", strSeed, z.mapFiles.at("top.red"));
        marlit::ReadingDirection zTable;
        bool bLoaded = false;
        std::string strOut;
        {
            // The capture ends inside this block, before the expectations run, so that their own
            // failure output is not swallowed.
            MessageScope zMessages;
            bLoaded = zTable.Load(zDir.File("top.red").c_str());
            strOut = zMessages.Text();
        }
        EXPECT_EQ(z.bLoaded, bLoaded);
        // The messages quote full paths, so the placeholder is filled with the directory and its
        // slash.
        EXPECT_EQ(Replace(z.strOut, "<dir>", zDir.Path().string() + "/"), strOut);
        if (z.fnCheck && bLoaded)
            z.fnCheck(zTable);
    }
}

TEST(ReadingDirection, Base64RoundTripsEveryByteAndKnownTexts)
{
    struct Case {
        std::string strBytes, strText;
    };
    // The last entry needs its length given, because a string made from the bare literal would end
    // at the zero byte. Its bytes 00 FF 10 split into the six-bit values 0, 15, 60 and 16, which
    // are A, P, 8 and Q.
    for (const Case& z : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"},
                          Case{std::string("\0\xff\x10", 3), "AP8Q"}}) {
        EXPECT_EQ(z.strText, marlit::EncodeBase64(z.strBytes));
        EXPECT_EQ(z.strBytes, marlit::DecodeBase64(z.strText));
    }
    std::string strAll;
    for (int i = 0; i < 256; ++i)
        strAll += static_cast<char>(i);
    // The lengths 0, 37, 74 up to 222 leave the remainders 0, 1 and 2 by turns when divided by 3,
    // so texts with no, two and one padding characters are covered.
    for (size_t n = 0; n <= strAll.size(); n += 37)
        EXPECT_EQ(strAll.substr(0, n), marlit::DecodeBase64(marlit::EncodeBase64(strAll.substr(0, n))));
    // In order: two lengths that are not a multiple of 4, a single character that carries too few
    // bits for a byte, a character outside the alphabet, padding at the front, padding before the
    // end, and a space.
    for (const char* ac : {"Zg=", "Zg===", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg==", "Zm9 "})
        EXPECT_ANY_THROW(marlit::DecodeBase64(ac)) << ac;
}

} // namespace
