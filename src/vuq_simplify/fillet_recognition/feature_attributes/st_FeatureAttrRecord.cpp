#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace sprec {

namespace {

// An entry holds at most this many characters.
const size_t ST_ENTRY_LENGTH = 87;

bool st_Append(std::string* pstr, long i, double d, bool bInteger)
{
    char ac[64];
    const int n = bInteger ? mog_sprintf(ac, "%5ld", i) : mog_sprintf(ac, "%25.16E", d);
    if (n < 0)
        return false;
    pstr->append(ac, static_cast<size_t>(n));
    return pstr->size() <= ST_ENTRY_LENGTH;
}

bool st_ReadText(AX_ELEMENT* pzAttr, int iIndex, std::string* pstr)
{
    char* ac = nullptr;
    const bool bRead = ax_GetAttrData(pzAttr, iIndex, &ac) == 0 && ac != nullptr;
    if (bRead)
        pstr->assign(ac);
    void* pv = ac;
    ax_free(&pv);
    return bRead;
}

const char* st_SkipBlanks(const char* ac)
{
    while (*ac == ' ' || *ac == '\t' || *ac == '\n' || *ac == '\r' || *ac == '\v' || *ac == '\f')
        ++ac;
    return ac;
}

} // namespace

bool FormatIntegers(const std::vector<long>& viValue, std::string* pstr)
{
    pstr->clear();
    for (const long i : viValue) {
        if (i < INT32_MIN || i > INT32_MAX || !st_Append(pstr, i, 0.0, true))
            return false;
    }
    return true;
}

bool FormatReals(const std::vector<double>& vdValue, std::string* pstr)
{
    pstr->clear();
    for (const double d : vdValue) {
        if (!st_Append(pstr, 0, d, false))
            return false;
    }
    return true;
}

bool ParseIntegers(const char* acText, int n, long* aiValue)
{
    if (acText == nullptr)
        return false;
    const char* ac = acText;
    for (int i = 0; i < n; ++i) {
        ac = st_SkipBlanks(ac);
        char* pcEnd = nullptr;
        errno = 0;
        const long iValue = std::strtol(ac, &pcEnd, 10);
        if (pcEnd == ac || errno == ERANGE || iValue < INT32_MIN || iValue > INT32_MAX)
            return false;
        aiValue[i] = iValue;
        ac = pcEnd;
    }
    return true;
}

bool ParseReals(const char* acText, int n, double* adValue)
{
    if (acText == nullptr)
        return false;
    const char* ac = acText;
    for (int i = 0; i < n; ++i) {
        ac = st_SkipBlanks(ac);
        char* pcEnd = nullptr;
        const double dValue = mog_strtod(ac, &pcEnd);
        if (pcEnd == ac)
            return false;
        adValue[i] = dValue;
        ac = pcEnd;
    }
    return true;
}

bool ReadIntegers(AX_ELEMENT* pzAttr, int iIndex, int n, long* aiValue)
{
    std::string str;
    return st_ReadText(pzAttr, iIndex, &str) && ParseIntegers(str.c_str(), n, aiValue);
}

bool ReadReals(AX_ELEMENT* pzAttr, int iIndex, int n, double* adValue)
{
    std::string str;
    return st_ReadText(pzAttr, iIndex, &str) && ParseReals(str.c_str(), n, adValue);
}

bool GetType(AX_ELEMENT* pzAttr, int* piType)
{
    return ax_GetAttrType(pzAttr, piType) == 0;
}

bool GetElements(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* pvpz)
{
    pvpz->clear();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const bool bRead = ax_GetAttrAllElements(pzAttr, &n, &apz) == 0 && n >= 0 && (n == 0 || apz != nullptr);
    if (bRead)
        pvpz->assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return bRead;
}

bool GetElementType(AX_ELEMENT* pzElement, int* piType)
{
    char cType = 0;
    if (pzElement == nullptr || ax_GetElementType(pzElement, &cType) != 0)
        return false;
    *piType = static_cast<unsigned char>(cType);
    return true;
}

bool HandOut(const std::vector<AX_ELEMENT*>& vpz, AX_ELEMENT*** papz)
{
    *papz = nullptr;
    if (vpz.empty())
        return true;
    void* pv = nullptr;
    if (ax_calloc(vpz.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return false;
    std::memcpy(pv, vpz.data(), vpz.size() * sizeof(AX_ELEMENT*));
    *papz = static_cast<AX_ELEMENT**>(pv);
    return true;
}

st_NewAttr::~st_NewAttr()
{
    if (m_pz != nullptr)
        ax_delatr(&m_pz);
}

AX_ELEMENT* st_NewAttr::Release()
{
    AX_ELEMENT* pz = m_pz;
    m_pz = nullptr;
    return pz;
}

st_NewAttrs::~st_NewAttrs()
{
    for (AX_ELEMENT* pz : m_vpz)
        ax_delatr(&pz);
}

st_CreateStep CommonBody(const std::vector<AX_ELEMENT*>& vpzElement, _AX_BODY** ppzBody)
{
    *ppzBody = nullptr;
    if (vpzElement.empty())
        return st_CreateStep::NoBody;
    const int iRc = ax_GetElementCommonBody(static_cast<int>(vpzElement.size()), vpzElement.data(), ppzBody);
    if (iRc == -1 || iRc == -2)
        return st_CreateStep::NoBody;
    if (iRc != 0)
        return st_CreateStep::Body;
    return *ppzBody == nullptr ? st_CreateStep::NoBody : st_CreateStep::None;
}

st_CreateStep ElementBody(AX_ELEMENT* pzElement, _AX_BODY** ppzBody)
{
    *ppzBody = nullptr;
    if (pzElement == nullptr)
        return st_CreateStep::Body;
    const int iRc = ax_GetElementBody(pzElement, ppzBody);
    if (iRc == AX_ELEMENT_BODY_NONE || iRc == AX_ELEMENT_BODY_MODEL_ATTRIBUTE)
        return st_CreateStep::NoBody;
    if (iRc != 0)
        return st_CreateStep::Body;
    return *ppzBody == nullptr ? st_CreateStep::NoBody : st_CreateStep::None;
}

st_CreateStep CreateUnderBody(_AX_BODY* pzBody, int iAttrType, const std::vector<AX_ELEMENT*>& vpzElement,
                              st_NewAttr* pzAttr)
{
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
        return st_CreateStep::MaxId;
    if (ax_CreateAttribute(iMaxId + 1, iAttrType, pzBody, pzAttr->Out()) != 0 || pzAttr->Get() == nullptr)
        return st_CreateStep::Create;
    for (AX_ELEMENT* pz : vpzElement) {
        if (ax_AttachAttribute(pz, pzAttr->Get()) != 0)
            return st_CreateStep::Attach;
    }
    return st_CreateStep::None;
}

st_CreateStep NewUnderElementBody(AX_ELEMENT* pzElement, int iAttrType, st_NewAttr* pzAttr)
{
    _AX_BODY* pzBody = nullptr;
    const st_CreateStep eBody = ElementBody(pzElement, &pzBody);
    if (eBody != st_CreateStep::None)
        return eBody;
    return CreateUnderBody(pzBody, iAttrType, {}, pzAttr);
}

bool GetRelated(AX_ELEMENT* pzElement, int iAttrType, std::vector<AX_ELEMENT*>* pvpz)
{
    pvpz->clear();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const bool bListed = ax_GetElmRelatedAttribute(pzElement, iAttrType, &n, &apz) == 0;
    for (int i = 0; bListed && apz != nullptr && i < n; ++i)
        pvpz->push_back(apz[i]);
    void* pv = apz;
    ax_free(&pv);
    return bListed;
}

} // namespace sprec
