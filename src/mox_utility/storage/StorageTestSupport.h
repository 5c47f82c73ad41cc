// Shared by the tests of this directory: a file over a byte vector that tests
// can inspect, cut and damage, little-endian byte builders, and capture of
// the lines the error stack prints.
#ifndef STORAGE_TEST_SUPPORT_H
#define STORAGE_TEST_SUPPORT_H

#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/FileTestSupport.h"

#include <gtest/gtest.h>
#include "mox_utility/file/KxuFile.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace storagetest {

using Bytes = std::vector<unsigned char>;

class VectorFile : public mox::KxuFile {
public:
    uint64_t OnRead(void* pBuf, uint64_t nCount) override
    {
        if (m_nPosition >= m_ab.size())
            return 0;
        const uint64_t n = std::min<uint64_t>(nCount, m_ab.size() - m_nPosition);
        std::memcpy(pBuf, m_ab.data() + m_nPosition, n);
        m_nPosition += n;
        return n;
    }
    void OnWrite(const void* pBuf, uint64_t nCount) override
    {
        if (m_ab.size() < m_nPosition + nCount)
            m_ab.resize(m_nPosition + nCount, 0);
        std::memcpy(m_ab.data() + m_nPosition, pBuf, nCount);
        m_nPosition += nCount;
    }
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override
    {
        if (nFrom == FROM_BEGIN)
            m_nPosition = static_cast<uint64_t>(iOffset);
        else if (nFrom == FROM_CURRENT)
            m_nPosition += static_cast<uint64_t>(iOffset);
        else
            m_nPosition = m_ab.size() + static_cast<uint64_t>(iOffset);
        return static_cast<int64_t>(m_nPosition);
    }
    int64_t OnGetPosition() override { return static_cast<int64_t>(m_nPosition); }
    void OnFlush() override {}
    int64_t OnGetLength() override { return static_cast<int64_t>(m_ab.size()); }

    Bytes& Data() { return m_ab; }

private:
    Bytes m_ab;
    uint64_t m_nPosition = 0;
};

// Appends integers and runs of bytes to an expected byte array.
class ByteBuilder {
public:
    ByteBuilder& U8(unsigned v)
    {
        m_ab.push_back(static_cast<unsigned char>(v));
        return *this;
    }
    ByteBuilder& U64(uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
            m_ab.push_back(static_cast<unsigned char>(v >> (8 * i)));
        return *this;
    }
    ByteBuilder& Raw(const Bytes& ab)
    {
        m_ab.insert(m_ab.end(), ab.begin(), ab.end());
        return *this;
    }
    ByteBuilder& Fill(size_t n, unsigned char b)
    {
        m_ab.insert(m_ab.end(), n, b);
        return *this;
    }
    const Bytes& Get() const { return m_ab; }

private:
    Bytes m_ab;
};

// n bytes whose values follow from the seed, so that stored files differ.
inline Bytes Pattern(size_t n, unsigned seed)
{
    Bytes ab(n);
    for (size_t i = 0; i < n; ++i)
        ab[i] = static_cast<unsigned char>(seed * 31 + i * 7 + (i >> 8));
    return ab;
}

inline uint64_t GetU64(const Bytes& ab, size_t iAt)
{
    uint64_t v = 0;
    for (int i = 8; i-- > 0;)
        v = (v << 8) | ab.at(iAt + i);
    return v;
}

// The whole content of a file from position 0.
inline Bytes ReadAllOf(mox::KxuFile* pzFile)
{
    Bytes ab(static_cast<size_t>(pzFile->OnGetLength()));
    pzFile->OnSeek(0, mox::KxuFile::FROM_BEGIN);
    const uint64_t n = pzFile->OnRead(ab.data(), ab.size());
    ab.resize(static_cast<size_t>(n));
    return ab;
}

// A source file holding the given bytes, positioned at 0.
inline void Fill(VectorFile& zFile, const Bytes& ab)
{
    zFile.Data() = ab;
    zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
}

// Collects the lines the error stack prints (ErrorClear prints before it
// empties the stack).
struct PrintCapture {
    PrintCapture() { erSetCallback(this, &PrintCapture::Collect); }
    ~PrintCapture() { erSetCallback(nullptr, nullptr); }
    PrintCapture(const PrintCapture&) = delete;
    PrintCapture& operator=(const PrintCapture&) = delete;

    bool Printed(const std::string& strText) const
    {
        return std::any_of(m_vecLines.begin(), m_vecLines.end(),
                           [&](const std::string& s) { return s.find(strText) != std::string::npos; });
    }

    std::vector<std::string> m_vecLines;

private:
    static void Collect(void* pUser, const char* acLine)
    {
        static_cast<PrintCapture*>(pUser)->m_vecLines.emplace_back(acLine != nullptr ? acLine : "");
    }
};

// Runs f, which must raise a KxuRuntimeError whose check text starts with
// acText. The log must be on (filetest::LogCapture).
inline ::testing::AssertionResult RaisesRuntimeError(const std::function<void()>& f, const char* acText)
{
    erClear();
    try {
        f();
    } catch (KxuRuntimeError&) {
        if (filetest::LogCapture::Raised(acText))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "raised, but not with \"" << acText << "\"";
    } catch (KxuException&) {
        return ::testing::AssertionFailure() << "another kernel exception instead of \"" << acText << "\"";
    }
    return ::testing::AssertionFailure() << "nothing raised, expected \"" << acText << "\"";
}

// Damages 1 to 4 bytes of ab at random (and sometimes cuts it short), then
// runs every operation on each stored file: each must work or raise a kernel
// exception, and the container must never stay locked.
template <class Container, class ReadFn, class AddFn>
void DamageAndExercise(std::mt19937& rng, Bytes& ab, Container& zContainer, const std::vector<uint64_t>& vecFiles,
                       unsigned nMaxAdd, ReadFn read, AddFn add)
{
    const int nDamage = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < nDamage; ++i)
        ab[rng() % ab.size()] = static_cast<unsigned char>(rng());
    if (rng() % 4 == 0)
        ab.resize(rng() % ab.size());
    erClear();
    zContainer.OnIsValidStructure();
    for (uint64_t i : vecFiles) {
        try {
            read(i);
        } catch (KxuException&) {
        }
        try {
            zContainer.RemoveFile(i);
        } catch (KxuException&) {
        }
        try {
            add(Pattern(static_cast<size_t>(rng() % nMaxAdd), 1));
        } catch (KxuException&) {
        }
        ASSERT_FALSE(zContainer.IsLocked());
    }
    zContainer.OnIsValidStructure();
}

} // namespace storagetest

#endif
