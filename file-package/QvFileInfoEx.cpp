#include "file-package/QvFileInfoEx.h"

#include <string>

class QvFileInfoExImpl {
public:
    std::string m_strId;
    bool m_bText = false;
    bool m_bCompress = true;
    bool m_bEncryption = true;
};

QvFileInfoEx::QvFileInfoEx() : m_pImpl(new QvFileInfoExImpl) {}

QvFileInfoEx::QvFileInfoEx(const QvFileInfoEx& other) : m_pImpl(new QvFileInfoExImpl(*other.m_pImpl)) {}

QvFileInfoEx& QvFileInfoEx::operator=(const QvFileInfoEx& other)
{
    if (this != &other)
        *m_pImpl = *other.m_pImpl;
    return *this;
}

QvFileInfoEx::~QvFileInfoEx() = default;

const char* QvFileInfoEx::GetId() const
{
    return m_pImpl->m_strId.c_str();
}

void QvFileInfoEx::SetId(const char* acId)
{
    m_pImpl->m_strId = acId != nullptr ? acId : "";
}

bool QvFileInfoEx::IsText() const
{
    return m_pImpl->m_bText;
}

void QvFileInfoEx::SetText(bool bText)
{
    m_pImpl->m_bText = bText;
}

bool QvFileInfoEx::IsCompress() const
{
    return m_pImpl->m_bCompress;
}

void QvFileInfoEx::SetCompress(bool bCompress)
{
    m_pImpl->m_bCompress = bCompress;
}

bool QvFileInfoEx::IsEncryption() const
{
    return m_pImpl->m_bEncryption;
}

void QvFileInfoEx::SetEncryption(bool bEncryption)
{
    m_pImpl->m_bEncryption = bEncryption;
}
