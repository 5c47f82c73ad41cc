#include "mox_utility/file/KxuMemFile.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using mox::KxuMemFile;
using filetest::LogCapture;

namespace {

std::string Bytes(size_t n, char cFirst = 'a')
{
    std::string str;
    for (size_t i = 0; i < n; ++i)
        str += static_cast<char>(cFirst + static_cast<char>(i % 26));
    return str;
}

// Counts the storage calls and refuses allocations after a budget.
class CountingMemFile : public KxuMemFile {
public:
    CountingMemFile(uint64_t nBlockSize, void* pFirstBlock, int nAllocBudget = 1000)
        : KxuMemFile(nBlockSize, pFirstBlock), m_nBudget(nAllocBudget)
    {
    }
    ~CountingMemFile() override { Close(); }

    int m_nAllocs = 0;
    int m_nFrees = 0;
    std::vector<void*> m_vecFreed;

protected:
    void* Alloc(uint64_t nSize) override
    {
        if (m_nBudget-- <= 0)
            return nullptr;
        ++m_nAllocs;
        return KxuMemFile::Alloc(nSize);
    }
    void Free(void* p) override
    {
        ++m_nFrees;
        m_vecFreed.push_back(p);
        KxuMemFile::Free(p);
    }

private:
    int m_nBudget;
};

} // namespace

TEST(KxuMemFile, BlockArithmeticWithBlockSize4)
{
    KxuMemFile file(4, nullptr);
    const std::string str = Bytes(10);
    file.OnWrite(str.data(), str.size());
    EXPECT_EQ(12u, file.GetCapacity());
    EXPECT_EQ(10, file.OnGetLength());
    EXPECT_EQ(10, file.OnGetPosition());

    // Reads cross block boundaries and stop at the length.
    char ac[20] = {};
    EXPECT_EQ(2, file.OnSeek(2, KxuMemFile::FROM_BEGIN));
    EXPECT_EQ(8u, file.OnRead(ac, 20));
    EXPECT_EQ(str.substr(2), std::string(ac, 8));
    EXPECT_EQ(10, file.OnGetPosition());

    EXPECT_EQ(100, file.OnSeek(100, KxuMemFile::FROM_BEGIN));
    EXPECT_EQ(0u, file.OnRead(ac, 1));
    file.OnWrite("z", 1);
    EXPECT_EQ(101, file.OnGetLength());
    EXPECT_EQ(104u, file.GetCapacity());

    // The old bytes are untouched by the growth.
    file.OnSeek(0, KxuMemFile::FROM_BEGIN);
    EXPECT_EQ(10u, file.OnRead(ac, 10));
    EXPECT_EQ(str, std::string(ac, 10));
    file.OnSeek(-1, KxuMemFile::FROM_END);
    EXPECT_EQ(1u, file.OnRead(ac, 5));
    EXPECT_EQ('z', ac[0]);
}

TEST(KxuMemFile, OverwriteInsideAndAcrossBlocksReadsBack)
{
    const std::string str = Bytes(1000);
    for (uint64_t nBlock : {1u, 3u, 7u, 1024u}) {
        KxuMemFile file(nBlock, nullptr);
        file.OnWrite(str.data(), str.size());
        file.OnSeek(5, KxuMemFile::FROM_BEGIN);
        file.OnWrite("XYZXYZXYZ", 9);
        EXPECT_EQ(14, file.OnGetPosition());
        file.OnSeek(-4, KxuMemFile::FROM_CURRENT);
        file.OnWrite("Q", 1);
        std::string strExpected = str;
        strExpected.replace(5, 9, "XYZXYZXYZ");
        strExpected[10] = 'Q';
        std::string strBack(1000, '\0');
        file.OnSeek(0, KxuMemFile::FROM_BEGIN);
        ASSERT_EQ(1000u, file.OnRead(&strBack[0], 2000)) << nBlock;
        EXPECT_EQ(strExpected, strBack) << nBlock;
    }
}

TEST(KxuMemFile, FirstBlockIsUsedButNeverAllocatedOrFreed)
{
    char acFirst[8];
    std::vector<void*> vecFreed;
    {
        CountingMemFile file(8, acFirst);
        file.OnWrite("12345678", 8);
        EXPECT_EQ(0, file.m_nAllocs);
        EXPECT_EQ(8u, file.GetCapacity());
        EXPECT_EQ("12345678", std::string(acFirst, 8));
        file.OnWrite("9", 1);
        EXPECT_EQ(1, file.m_nAllocs);
        char ac[9];
        file.OnSeek(0, KxuMemFile::FROM_BEGIN);
        ASSERT_EQ(9u, file.OnRead(ac, 9));
        EXPECT_EQ("123456789", std::string(ac, 9));
        file.Close();
        EXPECT_EQ(1, file.m_nFrees);
        vecFreed = file.m_vecFreed;
    }
    for (void* p : vecFreed)
        EXPECT_NE(static_cast<void*>(acFirst), p);
}

TEST(KxuMemFile, FailedAllocationLeavesTheFileAsItWas)
{
    CountingMemFile file(4, nullptr, 3);
    file.OnWrite("abcd", 4);
    // Needs three more blocks, only two are granted.
    const std::string str = Bytes(12);
    EXPECT_THROW(file.OnWrite(str.data(), str.size()), KxuMemoryException);
    EXPECT_EQ(2, file.m_nFrees);
    EXPECT_EQ(4u, file.GetCapacity());
    EXPECT_EQ(4, file.OnGetLength());
    EXPECT_EQ(4, file.OnGetPosition());
    char ac[8];
    file.OnSeek(0, KxuMemFile::FROM_BEGIN);
    ASSERT_EQ(4u, file.OnRead(ac, 8));
    EXPECT_EQ("abcd", std::string(ac, 4));
}

TEST(KxuMemFile, SeekOriginsAndUnknownOrigin)
{
    KxuMemFile file(16, nullptr);
    file.OnWrite("0123456789", 10);
    EXPECT_EQ(3, file.OnSeek(3, KxuMemFile::FROM_BEGIN));
    EXPECT_EQ(5, file.OnSeek(2, KxuMemFile::FROM_CURRENT));
    EXPECT_EQ(7, file.OnSeek(-3, KxuMemFile::FROM_END));
    EXPECT_EQ(-1, file.OnSeek(1, 3));
    EXPECT_EQ(7, file.OnGetPosition());
}

TEST(KxuMemFile, ClosedFileCannotGrow)
{
    KxuMemFile file(4, nullptr);
    file.OnWrite("abcdef", 6);
    file.Close();
    EXPECT_EQ(0u, file.GetBlockSize());
    EXPECT_EQ(0, file.OnGetLength());
    EXPECT_EQ(0, file.OnGetPosition());
    char ac[4];
    EXPECT_EQ(0u, file.OnRead(ac, 4));
    EXPECT_THROW(file.OnWrite("x", 1), KxuMemoryException);
    // Writing nothing needs no space.
    EXPECT_NO_THROW(file.OnWrite("x", 0));
}

TEST(KxuMemFile, PositionsBeyondAnyMemoryFailAsOutOfMemory)
{
    LogCapture log;
    KxuMemFile file(1024, nullptr);
    // A negative seek wraps the position: the write's end would wrap too.
    file.OnSeek(-1, KxuMemFile::FROM_BEGIN);
    EXPECT_THROW(file.OnWrite("ab", 2), KxuMemoryException);
    file.OnSeek(int64_t(1) << 50, KxuMemFile::FROM_BEGIN);
    EXPECT_THROW(file.OnWrite("ab", 2), KxuMemoryException);
    EXPECT_EQ(0u, file.GetCapacity());
    EXPECT_EQ(0, file.OnGetLength());
    EXPECT_TRUE(LogCapture::Has("KxuMemFile::OnWrite", ""));
}
