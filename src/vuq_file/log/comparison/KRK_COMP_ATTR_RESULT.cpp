/*
 * Sorts correspondence group types into body groups and others, and gives a comparison result its
 * default state and copy behaviour. Copies get their own texts and numbers but share the two
 * element pointers, so the elements must outlive every result that still uses them.
 */
#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"

#include <algorithm>

int ax_IsRkdBodyLevelGroupType(int32_t iGroupType)
{
    // For example 302 gives 1, while 211 and unlisted codes give 0.
    switch (iGroupType) {
    case KRK_CORRE_GROUP_COMPARED_BODY:
    case KRK_CORRE_GROUP_SOURCE_BODIES:
    case KRK_CORRE_GROUP_TARGET_BODIES:
    case KRK_CORRE_GROUP_BODY_TYPE_DIFF:
    case KRK_CORRE_GROUP_BODY_600:
    case KRK_CORRE_GROUP_BODY_601:
        return 1;
    default:
        return 0;
    }
}

// Both valid flags start at 1, so code without a value must clear them itself; all 16 doubles
// start at zero.
KRK_COMP_ATTR_RESULT::KRK_COMP_ATTR_RESULT()
    : m_eType(KRK_ATTR_RESULT_TYPE_INVALID), m_iIsSource(-1), m_bValid(1), m_bValid2(1), m_iValue(0), m_iValue2(0),
      m_adValue{}, m_pzRelElem(nullptr), m_pzOcc(nullptr)
{
}

// A member added to the class must also be added here and in operator=, or copies lose it.
KRK_COMP_ATTR_RESULT::KRK_COMP_ATTR_RESULT(const KRK_COMP_ATTR_RESULT& other)
    : m_eType(other.m_eType), m_strText(other.m_strText), m_strText2(other.m_strText2),
      m_iIsSource(other.m_iIsSource), m_bValid(other.m_bValid), m_bValid2(other.m_bValid2),
      m_iValue(other.m_iValue), m_iValue2(other.m_iValue2), m_pzRelElem(other.m_pzRelElem),
      m_pzOcc(other.m_pzOcc)
{
    std::copy(std::begin(other.m_adValue), std::end(other.m_adValue), std::begin(m_adValue));
}

KRK_COMP_ATTR_RESULT& KRK_COMP_ATTR_RESULT::operator=(const KRK_COMP_ATTR_RESULT& other)
{
    // std::copy does not allow the destination to start inside the source range, which
    // self-assignment would cause.
    if (this != &other) {
        m_eType = other.m_eType;
        m_strText = other.m_strText;
        m_strText2 = other.m_strText2;
        m_iIsSource = other.m_iIsSource;
        m_bValid = other.m_bValid;
        m_bValid2 = other.m_bValid2;
        m_iValue = other.m_iValue;
        m_iValue2 = other.m_iValue2;
        std::copy(std::begin(other.m_adValue), std::end(other.m_adValue), std::begin(m_adValue));
        m_pzRelElem = other.m_pzRelElem;
        m_pzOcc = other.m_pzOcc;
    }
    return *this;
}

KRK_COMP_ATTR_RESULT::~KRK_COMP_ATTR_RESULT() = default;

// The reference lets callers set the side as well as read it.
int32_t& KRK_COMP_ATTR_RESULT::GetIsSourceRef()
{
    return m_iIsSource;
}
