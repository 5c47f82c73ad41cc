// Output streams for log lines and numbers-as-text that do not depend on the
// host application's global locale: imbued with the classic "C" locale.
#ifndef KXU_BASIC_OSTRING_STREAM_H
#define KXU_BASIC_OSTRING_STREAM_H

#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>

// Collects every character written in a string. No get or put area: each
// character goes through overflow, each read through underflow/uflow.
class KxuStringBuf : public std::streambuf {
public:
    KxuStringBuf() = default;
    ~KxuStringBuf() override;

    const std::string& GetText() const { return m_strText; }

protected:
    int_type overflow(int_type c) override;
    int_type underflow() override;
    int_type uflow() override;

private:
    uint64_t m_nReadPos = 0;
    std::string m_strText;
};

class KxuOstream : public std::ostream {
public:
    explicit KxuOstream(std::streambuf* pzBuf) : std::ostream(pzBuf) {}
    ~KxuOstream() override = default;
};

class KxuBasicOStringStream : public KxuOstream {
public:
    KxuBasicOStringStream();
    ~KxuBasicOStringStream() override;

    std::string str() const { return m_zBuf.GetText(); }

private:
    KxuStringBuf m_zBuf;
};

#endif
