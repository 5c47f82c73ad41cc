#include "mox_model/scope/KxmEnumAttributeType.h"

#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

bool st_InRange(int32_t t, int32_t iLow, int32_t iHigh)
{
    return iLow <= t && t <= iHigh;
}

} // namespace

int32_t KxmEnumAttributeType::GetQox2DataLenBase() const
{
    return KXU_GUARD("KxmEnumAttributeType::GetQox2DataLenBase", [&]() -> int32_t {
        // Types above 100000 are variants of the type 100000 below them;
        // 1000010 is a type of its own.
        int32_t t = m_iType;
        while (t > 100000 && t != 1000010)
            t -= 100000;
        switch (t) {
        case 1:
            return 6;
        case 26:
            return 5;
        case 7:
        case 22:
            return 4;
        case 8:
            return 3;
        case 9:
        case 10:
        case 21:
        case 35:
            return 2;
        case 25:
        case 31:
            return 1;
        case 6:
        case 19:
        case 23:
        case 24:
        case 28:
        case 40:
        case 41:
        case 42:
        case 50:
        case 400:
        case 30026:
        case 1000010:
            return 0;
        default:
            return -1;
        }
    });
}

int32_t KxmEnumAttributeType::GetQox2PropertyRightCutFlag() const
{
    return KXU_GUARD("KxmEnumAttributeType::GetQox2PropertyRightCutFlag", [&]() -> int32_t {
        return (m_iType == 7 || m_iType == 25 || m_iType == 35) ? 0 : 1;
    });
}

bool KxmEnumAttributeType::HasMeaningIndependently() const
{
    return KXU_GUARD("KxmEnumAttributeType::HasMeaningIndependently", [&] {
        return m_iType == 1 || m_iType == 19 || m_iType == 30001;
    });
}

bool KxmEnumAttributeType::IsDependentOnElement(uint8_t* pbFlag) const
{
    return KXU_GUARD("KxmEnumAttributeType::IsDependentOnElement", [&] {
        if (pbFlag != nullptr)
            *pbFlag = 1;
        const int32_t t = m_iType;
        switch (t) {
        case 17:
        case 28:
        case 1000001:
        case 1000003:
        case 1000004:
        case 1000009:
        case 1000045:
        case 1000055:
            return true;
        case 18:
        case 52:
        case 53:
        case 60:
        case 1000008:
        case 1000010:
        case 1000056:
        case 1000057:
            if (pbFlag != nullptr)
                *pbFlag = 0;
            return true;
        default:
            break;
        }
        if (st_InRange(t, 36, 39) || st_InRange(t, 100, 220) || st_InRange(t, 1000063, 1000071))
            return true;
        if (st_InRange(t, 501, 526)) {
            if (pbFlag != nullptr && (t == 502 || t == 516))
                *pbFlag = 0;
            return true;
        }
        return false;
    });
}

bool KxmEnumAttributeType::IsHiddenAttribute() const
{
    return KXU_GUARD("KxmEnumAttributeType::IsHiddenAttribute", [&] { return st_InRange(m_iType, 31, 34); });
}

bool KxmEnumAttributeType::IsLogAttribute() const
{
    return KXU_GUARD("KxmEnumAttributeType::IsLogAttribute", [&] { return m_iType == 31 || m_iType == 33; });
}

bool KxmEnumAttributeType::IsKeep1LineLengthOfAttributeProperty() const
{
    return KXU_GUARD("KxmEnumAttributeType::IsKeep1LineLengthOfAttributeProperty", [&] {
        return m_iType == 7 || m_iType == 21 || m_iType == 22 || m_iType == 25;
    });
}

} // namespace mox
