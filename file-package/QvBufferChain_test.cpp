/*
 * Links small chains, pulls them empty and compares the bytes that come out, or the error code
 * raised. Drain does the pulling for most tests; Compress, Decompress and Convert build the common
 * chains around it, and CodeOf turns a raised error into a number. Elements live on the stack and
 * links do not own them, so a source has to outlast the pulls, and a reused element is relinked or
 * unlinked once its source is gone. The zlib filters need Initialize before the first pull and
 * Terminate after the last.
 */
#include "file-package/QvBufferChain.h"

#include "file-package/QvFile.h"
#include "file-package/QvFilePackageTestSupport.h"
#include "file-package/QvFilePackageUtilError.h"
#include "file-package/QvPackageKey.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace QvFilePackageUtil;

namespace {

// Pulls a chain empty into a string.
std::string Drain(QvBufferChainElement& zTop)
{
    std::string str;
    while (!zTop.IsEnd()) {
        const QvBufferInfo z = zTop.GetBufferInfo();
        EXPECT_LE(z.m_nLength, 4096u);
        // Copied at once, because a chunk stays valid just until the next pull.
        str.append(reinterpret_cast<const char*>(z.m_pbyData), static_cast<size_t>(z.m_nLength));
    }
    return str;
}

std::string Compress(const std::string& strPlain)
{
    QvPlainBufferChainElement zSource;
    zSource.SetBuffer(strPlain.data(), strPlain.size());
    QvCompressionBufferChainElement zCompression;
    zCompression.SetSource(&zSource);
    zCompression.Initialize();
    std::string str = Drain(zCompression);
    // Comes after the drain, since it raises for a stream that has not reached its end.
    zCompression.Terminate();
    return str;
}

std::string Decompress(const std::string& strStored)
{
    QvPlainBufferChainElement zSource;
    zSource.SetBuffer(strStored.data(), strStored.size());
    QvDecompressionBufferChainElement zDecompression;
    zDecompression.SetSource(&zSource);
    zDecompression.Initialize();
    std::string str = Drain(zDecompression);
    zDecompression.Terminate();
    return str;
}

// Runs several inputs through one scrambler, with a new source for each. The byte count lives in
// the scrambler, so the second input goes on where the first stopped: after parts of 10 and 5
// bytes the next byte would be n = 15.
std::string Convert(QvEncryptionBufferChainElementBase& zScrambler, const std::vector<std::string>& vecChunks)
{
    std::string str;
    for (const std::string& strChunk : vecChunks) {
        QvPlainBufferChainElement zSource;
        zSource.SetBuffer(strChunk.data(), strChunk.size());
        zScrambler.SetSource(&zSource);
        str += Drain(zScrambler);
    }
    // The last source was local to the loop, so the link must not be left pointing at it.
    zScrambler.SetSource(nullptr);
    return str;
}

// 0 means that nothing was raised; exceptions of other types pass through to GoogleTest and fail
// the test.
int CodeOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const QvFilePackageUtilError& e) {
        return e.GetErrorCode();
    }
    return 0;
}

TEST(QvBufferChain, ScramblingFollowsTheFormulaByteByByte)
{
    // Seed 300: shift 300 mod 254 = 46, key index (300 + n) mod 32 = 12 + n.
    const unsigned char* pbyKey = QvGetPackageKey();
    QvEncodingBufferChainElement zEncoding(300);
    const std::string str = Convert(zEncoding, {"AB"});
    ASSERT_EQ(2u, str.size());
    // 'A' is 65, so 65 - 46 = 19 is what meets key byte 12: the shift is subtracted before the
    // XOR, and unscrambling has to reverse that order.
    EXPECT_EQ(static_cast<unsigned char>((65 - 46) ^ pbyKey[12]), static_cast<unsigned char>(str[0]));
    EXPECT_EQ(static_cast<unsigned char>((66 - 46) ^ pbyKey[13]), static_cast<unsigned char>(str[1]));
    // Values below the shift wrap around.
    QvEncodingBufferChainElement zWrap(300);
    const std::string strWrap = Convert(zWrap, {std::string(1, '\x05')});
    EXPECT_EQ(static_cast<unsigned char>((5 + 256 - 46) ^ pbyKey[12]), static_cast<unsigned char>(strWrap[0]));
}

TEST(QvBufferChain, ScramblingCountsAcrossChunksAndUndoes)
{
    const std::string strPlain = qvtest::Pattern(15);
    // Seeds 0 and 254 both give shift 0, 253 gives the largest shift, 31 and 32 sit on either side
    // of the key's turn, and 65535 gives shift 3 with the key index starting at 31.
    for (const uint16_t usSeed : {0, 1, 253, 254, 31, 32, 65535}) {
        SCOPED_TRACE(usSeed);
        QvEncodingBufferChainElement zWhole(usSeed);
        const std::string strWhole = Convert(zWhole, {strPlain});
        QvEncodingBufferChainElement zSplit(usSeed);
        EXPECT_EQ(strWhole, Convert(zSplit, {strPlain.substr(0, 10), strPlain.substr(10)}));
        EXPECT_EQ(qvtest::Scramble(strPlain, usSeed), strWhole);
        QvDecodingBufferChainElement zDecoding(usSeed);
        // Cut after 3 bytes here but after 10 above: the result depends on a byte's position in
        // the member, not on where chunks end.
        EXPECT_EQ(strPlain, Convert(zDecoding, {strWhole.substr(0, 3), strWhole.substr(3)}));
    }
}

TEST(QvBufferChain, ScramblingOfLongChunksMatchesTheByteFormula)
{
    // Chunks longer than the key, cut where the key's turn starts anywhere,
    // against the byte-by-byte reference.
    const std::string strPlain = qvtest::Pattern(5000, 3);
    // Positions must ascend, as fnChunks subtracts neighbours: {33, 97, 4096} makes parts of 33,
    // 64, 3999 and 904 bytes. Without cuts the 5000 bytes still arrive in several chunks, because
    // the source gives at most 4096 at a time.
    const std::vector<std::vector<size_t>> vecCuts = {{}, {1}, {31, 32}, {33, 97, 4096}, {4095, 4999}};
    for (const uint16_t usSeed : {0, 7, 253, 254, 65535}) {
        for (const std::vector<size_t>& vecCut : vecCuts) {
            SCOPED_TRACE(std::to_string(usSeed) + " cut in " + std::to_string(vecCut.size() + 1));
            const auto fnChunks = [&](const std::string& str) {
                std::vector<std::string> vec;
                size_t nFrom = 0;
                for (const size_t nTo : vecCut) {
                    vec.push_back(str.substr(nFrom, nTo - nFrom));
                    nFrom = nTo;
                }
                vec.push_back(str.substr(nFrom));
                return vec;
            };
            QvEncodingBufferChainElement zEncoding(usSeed);
            const std::string strScrambled = Convert(zEncoding, fnChunks(strPlain));
            ASSERT_EQ(qvtest::Scramble(strPlain, usSeed), strScrambled);
            QvDecodingBufferChainElement zDecoding(usSeed);
            EXPECT_EQ(strPlain, Convert(zDecoding, fnChunks(strScrambled)));
        }
    }
}

TEST(QvBufferChain, ZlibRoundTripInChunksOfAnySize)
{
    const std::vector<std::pair<const char*, std::string>> vecCases = {
        {"empty", ""},
        {"one byte", "x"},
        {"one short of a chunk", qvtest::Pattern(4095)},
        {"one chunk", qvtest::Pattern(4096)},
        {"one past a chunk", qvtest::Pattern(4097)},
        {"random 100 KiB", qvtest::Pattern(100000, 7)},
        // Inflates to many chunks after its input is used up.
        {"1 MiB of zeros", std::string(1 << 20, '\0')},
    };
    for (const auto& zCase : vecCases) {
        SCOPED_TRACE(zCase.first);
        const std::string strStored = Compress(zCase.second);
        EXPECT_EQ(0x78, static_cast<unsigned char>(strStored.at(0))) << "a zlib header";
        // The zeros need at least 1048576 / 4096 = 256 output chunks, so the decompressor's IsEnd
        // has to wait for the end of the zlib stream, not just for a used-up source.
        EXPECT_EQ(zCase.second, Decompress(strStored));
    }
}

TEST(QvBufferChain, EmptyZlibStreamIsEightBytes)
{
    // The explicit length is needed because the expected bytes contain zeros; from the literal
    // alone, the string would end after three bytes.
    EXPECT_EQ(std::string("\x78\x9C\x03\x00\x00\x00\x00\x01", 8), Compress(""));
}

TEST(QvBufferChain, CutOrDamagedZlibStreamFails)
{
    const std::string strStored = Compress(qvtest::Pattern(20000));
    // The error may come from the drain or from Terminate, and CodeOf covers both. Empty input
    // fails too, as even an empty member is stored as eight bytes.
    EXPECT_EQ(QVFP_RC_ZLIB, CodeOf([&] { Decompress(strStored.substr(0, strStored.size() / 2)); }));
    EXPECT_EQ(QVFP_RC_ZLIB, CodeOf([&] { Decompress("\x78\x9C\xFF\xFF\xFF"); }));
    EXPECT_EQ(QVFP_RC_ZLIB, CodeOf([&] { Decompress(""); }));
}

TEST(QvBufferChain, SuspendedFinishPassesChunksWithoutEndingTheStream)
{
    const std::vector<std::string> vecParts = {qvtest::Pattern(5000, 1), qvtest::Pattern(3, 2), "",
                                               qvtest::Pattern(9000, 3)};
    QvCompressionBufferChainElement zCompression;
    zCompression.Initialize();
    std::string strStored;
    for (const std::string& strPart : vecParts) {
        QvPlainBufferChainElement zSource;
        zSource.SetBuffer(strPart.data(), strPart.size());
        zCompression.SetSource(&zSource);
        // Must come before the drain; otherwise the first used-up source would finish the stream
        // and the later parts could not join it.
        zCompression.SuspendFinish();
        strStored += Drain(zCompression);
        zCompression.ResumeFinish();
        zCompression.SetSource(nullptr);
        EXPECT_NE(QvZlibBufferChainElementBase::FLUSH_ENDED, zCompression.GetFlushState());
    }
    // With finishing allowed again, an empty source adds no data and lets zlib write out what it
    // still holds and end the stream, which Terminate requires.
    QvPlainBufferChainElement zEmpty;
    zCompression.SetSource(&zEmpty);
    strStored += Drain(zCompression);
    zCompression.Terminate();
    EXPECT_EQ(vecParts[0] + vecParts[1] + vecParts[3], Decompress(strStored));
}

TEST(QvBufferChain, PullingASuspendedFinishedElementIsAnInternalError)
{
    QvPlainBufferChainElement zEmpty;
    QvCompressionBufferChainElement zCompression;
    zCompression.SetSource(&zEmpty);
    zCompression.Initialize();
    zCompression.SuspendFinish();
    // Returns although the stream is still open, because a suspended filter can be at its end once
    // its source is used up. A further pull then raises instead of giving an empty chunk.
    Drain(zCompression);
    EXPECT_EQ(QVFP_RC_ZLIB, CodeOf([&] { zCompression.GetBufferInfo(); }));
    EXPECT_EQ(QVFP_RC_ZLIB, CodeOf([&] { zCompression.Terminate(); })) << "the stream never ended";
}

TEST(QvBufferChain, TerminalsGiveNoChunksAndFileSourcesNeedAnOpenFile)
{
    QvPlainBufferChainTerminalElement zTerminal;
    EXPECT_EQ(QVFP_RC_FOREIGN, CodeOf([&] { zTerminal.GetBufferInfo(); }));
    QvFile zClosed;
    QvFileBufferChainElement zSource;
    EXPECT_EQ(QVFP_RC_INVALID_ARGUMENT, CodeOf([&] { zSource.SetFile(&zClosed, 10); }));
    EXPECT_EQ(QVFP_RC_INVALID_ARGUMENT, CodeOf([&] { zSource.SetFile(nullptr, 10); }));
}

TEST(QvBufferChain, PlainTerminalNeverWritesBeyondItsCapacity)
{
    const std::string strData = qvtest::Pattern(5000);
    std::string strDestination(4100, '#');
    QvPlainBufferChainElement zSource;
    zSource.SetBuffer(strData.data(), strData.size());
    QvPlainBufferChainTerminalElement zTerminal;
    // The source gives 4096 bytes, then 904. The second chunk does not fit into 4098 and is
    // refused whole, so positions 4096 and 4097 stay '#' although they lie within the capacity.
    zTerminal.SetBuffer(&strDestination[0], 4096 + 2);
    zTerminal.SetSource(&zSource);
    EXPECT_EQ(QVFP_RC_TOO_LARGE, CodeOf([&] { zTerminal.Output(); }));
    EXPECT_EQ(strData.substr(0, 4096), strDestination.substr(0, 4096));
    EXPECT_EQ("####", strDestination.substr(4096));

    QvPlainBufferChainElement zAgain;
    zAgain.SetBuffer(strData.data(), strData.size());
    std::string strRoom(5000, '\0');
    QvPlainBufferChainTerminalElement zLimited;
    zLimited.SetBuffer(&strRoom[0], strRoom.size());
    zLimited.SetSource(&zAgain);
    // One byte under the 5000-byte capacity, so the limit trips while there is still room, and the
    // code tells the two cases apart.
    zLimited.SetOutputLimit(4999);
    EXPECT_EQ(QVFP_RC_READ, CodeOf([&] { zLimited.Output(); })) << "more than the recorded length";
}

// The file terminal writes what it pulls, whole and in order, whatever the
// size against its write blocks; a file that cannot take the bytes fails.
TEST(QvBufferChain, FileTerminalWritesEveryByteInOrder)
{
    char acDir[] = "/tmp/qvchain_XXXXXX";
    ASSERT_NE(::mkdtemp(acDir), nullptr);
    const std::string strPath = std::string(acDir) + "/out.bin";
    for (const size_t n : {size_t(0), size_t(1), size_t(4096), size_t(65535), size_t(65536), size_t(65537),
                           size_t(200003)}) {
        SCOPED_TRACE(n);
        const std::string strData = qvtest::Pattern(n, 7);
        const std::string strStored = Compress(strData);
        QvPlainBufferChainElement zSource;
        zSource.SetBuffer(strStored.data(), strStored.size());
        QvDecompressionBufferChainElement zDecompression;
        zDecompression.SetSource(&zSource);
        zDecompression.Initialize();
        QvFile zFile;
        ASSERT_EQ(zFile.OpenWriteMode(strPath.c_str()), 0);
        QvFileBufferChainTerminalElement zTerminal(&zFile);
        zTerminal.SetSource(&zDecompression);
        EXPECT_EQ(0, CodeOf([&] { zTerminal.Output(); }));
        // Raises if the stream was not read to its end, so it also checks that Output pulled the
        // chain empty.
        zDecompression.Terminate();
        EXPECT_EQ(zTerminal.GetOutputLength(), n);
        ASSERT_EQ(zFile.Close(), 0);
        std::ifstream zIn(strPath, std::ios::binary);
        const std::string strRead((std::istreambuf_iterator<char>(zIn)), std::istreambuf_iterator<char>());
        // Comparing to a bool keeps a failure message short; EXPECT_EQ would print both strings,
        // up to 200003 bytes.
        EXPECT_TRUE(strRead == strData);
    }
    std::remove(strPath.c_str());
    ::rmdir(acDir);

    // On Linux /dev/full opens normally and then fails writes for lack of space. Where it cannot
    // be opened, this part is skipped.
    QvFile zFull;
    if (zFull.OpenWriteMode("/dev/full") == 0) {
        const std::string strData = qvtest::Pattern(10000);
        QvPlainBufferChainElement zSource;
        zSource.SetBuffer(strData.data(), strData.size());
        QvFileBufferChainTerminalElement zTerminal(&zFull);
        zTerminal.SetSource(&zSource);
        EXPECT_EQ(QVFP_RC_WRITE, CodeOf([&] { zTerminal.Output(); }));
        zFull.Close();
    }
}

// A file source gives its budget from where the file stood, in order, in
// chunks of at most 4096 bytes, also when the file is moved between chunks,
// and leaves the file where the budget ends.
TEST(QvBufferChain, FileSourceGivesItsBudgetWhereverTheFileIsMoved)
{
    char acDir[] = "/tmp/qvchain_XXXXXX";
    ASSERT_NE(::mkdtemp(acDir), nullptr);
    const std::string strPath = std::string(acDir) + "/in.bin";
    const std::string strAll = qvtest::Pattern(300000, 3);
    {
        QvFile zOut;
        ASSERT_EQ(zOut.OpenWriteMode(strPath.c_str()), 0);
        ASSERT_EQ(zOut.WriteBuf(strAll.data(), strAll.size()), 0);
        ASSERT_EQ(zOut.Close(), 0);
    }
    const uint64_t nStart = 100;
    // The source reads ahead in blocks of 4 * 4096 = 16384 bytes: 65536 fills four blocks exactly,
    // 65537 leaves one byte for a fifth, and 200003 ends inside a block.
    for (const uint64_t nBudget : {uint64_t(0), uint64_t(1), uint64_t(4096), uint64_t(65536), uint64_t(65537),
                                   uint64_t(200003)}) {
        for (const bool bMove : {false, true}) {
            SCOPED_TRACE(std::to_string(nBudget) + (bMove ? " moved" : ""));
            QvFile zFile;
            ASSERT_EQ(zFile.OpenReadMode(strPath.c_str()), 0);
            ASSERT_EQ(zFile.JumpTo(nStart), 0);
            QvFileBufferChainElement zSource;
            zSource.SetFile(&zFile, nBudget);
            std::string strGot;
            while (!zSource.IsEnd()) {
                const QvBufferInfo z = zSource.GetBufferInfo();
                // An empty chunk makes no progress and could keep the loop running forever, so it
                // stops the test.
                ASSERT_GT(z.m_nLength, 0u);
                ASSERT_LE(z.m_nLength, 4096u);
                strGot.append(reinterpret_cast<const char*>(z.m_pbyData), static_cast<size_t>(z.m_nLength));
                if (bMove) {
                    ASSERT_EQ(zFile.JumpTo(7), 0);
                }
            }
            EXPECT_TRUE(strGot == strAll.substr(nStart, nBudget));
            // After a jump the file stands wherever that left it, so the position is checked just
            // for undisturbed runs. There it shows that reading ahead stops at the budget: 100 +
            // 4096 gives 4196.
            if (!bMove) {
                EXPECT_EQ(zFile.GetCurrentPosition(), nStart + nBudget);
            }
            zFile.Close();
        }
    }
    std::remove(strPath.c_str());
    ::rmdir(acDir);
}

} // namespace
