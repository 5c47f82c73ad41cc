#include "file-package/QvFilePackageUtilError.h"

#include <cstring>

namespace QvFilePackageUtil {

namespace {

// Appends as much of acAddition as fits; the text stays terminated.
void st_Append(char* acText, size_t nSize, const char* acAddition)
{
    if (acAddition == nullptr)
        return;
    const size_t nUsed = std::strlen(acText);
    const size_t nRoom = nSize - 1 - nUsed;
    const size_t nAddition = std::strlen(acAddition);
    const size_t nCopy = nAddition < nRoom ? nAddition : nRoom;
    std::memcpy(acText + nUsed, acAddition, nCopy);
    acText[nUsed + nCopy] = '\0';
}

} // namespace

QvFilePackageUtilError::QvFilePackageUtilError(int32_t iCode, int /*iLine*/, const char* acFunction,
                                               const char* acMessage) noexcept
    : m_iCode(iCode)
{
    m_acText[0] = '\0';
    st_Append(m_acText, TEXT_SIZE, acFunction);
    st_Append(m_acText, TEXT_SIZE, " : ");
    st_Append(m_acText, TEXT_SIZE, acMessage);
}

QvFilePackageUtilError::QvFilePackageUtilError(const QvFilePackageUtilError& other) noexcept
    : std::exception(other), m_iCode(other.m_iCode)
{
    std::memcpy(m_acText, other.m_acText, TEXT_SIZE);
}

QvFilePackageUtilError& QvFilePackageUtilError::operator=(const QvFilePackageUtilError& other) noexcept
{
    m_iCode = other.m_iCode;
    std::memcpy(m_acText, other.m_acText, TEXT_SIZE);
    return *this;
}

QvFilePackageUtilError::~QvFilePackageUtilError() = default;

const char* QvFilePackageUtilError::what() const noexcept
{
    return m_acText;
}

} // namespace QvFilePackageUtil
