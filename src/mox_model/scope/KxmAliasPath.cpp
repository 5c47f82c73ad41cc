/*
 * Builds, trims, compares and resolves paths of alias indices below a root element. The path is
 * kept as text, and building, comparing and archiving work on that text alone; GetLastValue and
 * FindAlias turn steps into numbers when they need them. FindAlias is where a path meets the
 * model: it peels off one step at a time with SeparatePath, looks the index up in the current
 * owner's scope and descends into the element found. It needs a valid path, as does ToString.
 */
#include "mox_model/scope/KxmAliasPath.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <vector>

namespace mox {

namespace {

// A step of a path: leading blanks, an optional sign and the digits up to
// the first other byte, 0 without digits. Alias indices are unsigned 64-bit,
// so the digits are read to that width (saturating); a negative step names
// no alias and reads as 0, which no alias has.
uint64_t st_ReadStep(const std::string& strStep)
{
    size_t i = 0;
    const size_t n = strStep.size();
    // The range from tab to carriage return covers the bytes 9 to 13, so together with the blank
    // this skips white space without asking the locale.
    while (i < n && (strStep[i] == ' ' || (strStep[i] >= '\t' && strStep[i] <= '\r')))
        ++i;
    bool bNegative = false;
    if (i < n && (strStep[i] == '+' || strStep[i] == '-')) {
        bNegative = strStep[i] == '-';
        ++i;
    }
    const uint64_t uMax = std::numeric_limits<uint64_t>::max();
    uint64_t uValue = 0;
    for (; i < n && strStep[i] >= '0' && strStep[i] <= '9'; ++i) {
        const uint64_t uDigit = static_cast<uint64_t>(strStep[i] - '0');
        // The limit is tested before multiplying, because unsigned overflow would wrap silently.
        // With 1844674407370955161 read so far, a digit 5 still fits and gives exactly the
        // maximum; a digit 6 lowers the limit to 1844674407370955160 and saturates. Once at the
        // maximum, further digits keep it there.
        uValue = uValue > (uMax - uDigit) / 10 ? uMax : uValue * 10 + uDigit;
    }
    return bNegative ? 0 : uValue;
}

} // namespace

KxmAliasPath::KxmAliasPath(const KxmSmartPtr<KxmElement>& pzRoot, const std::string& strText)
    : m_pzRoot(pzRoot), m_strText(strText)
{
}

KxmAliasPath::~KxmAliasPath() = default;

bool KxmAliasPath::IsValid() const
{
    // The null test has to come first, since the deleted test dereferences the root.
    return !m_pzRoot.IsNull() && !m_pzRoot->IsDeletedObject() && !m_strText.empty();
}

void KxmAliasPath::Clear()
{
    m_pzRoot = nullptr;
    m_strText.clear();
}

bool KxmAliasPath::operator==(const KxmAliasPath& other) const
{
    // The texts are compared, not the step values: "3/4" and "3/04" lead to the same alias but are
    // unequal here.
    return m_pzRoot.Get() == other.m_pzRoot.Get() && m_strText == other.m_strText;
}

bool KxmAliasPath::IsOwnerOf(const KxmAliasPath& other) const
{
    if (m_pzRoot.Get() != other.m_pzRoot.Get())
        return false;
    const std::string& strOther = other.m_strText;
    // The size test also keeps the index in the last condition inside the other text. The slash is
    // what separates steps from mere digits: "3/1" owns "3/1/5" but not "3/12". A path does not
    // own itself.
    return m_strText.size() < strOther.size() && strOther.compare(0, m_strText.size(), m_strText) == 0 &&
           strOther[m_strText.size()] == '/';
}

KxmAliasPath KxmAliasPath::Concatenate(uint64_t uIndex) const
{
    return KXU_GUARD("KxmAliasPath::Concatenate", [&] {
        char acStep[32];
        // The longest step is a slash and 20 digits, 22 bytes with the terminator, so the buffer
        // cannot truncate it.
        std::snprintf(acStep, sizeof(acStep), "%c%" PRIu64, '/', uIndex);
        return KxmAliasPath(m_pzRoot, m_strText + acStep);
    });
}

KxmAliasPath KxmAliasPath::GetOwnerPath() const
{
    const size_t nSlash = m_strText.rfind('/');
    // "3/12/5" gives "3/12" below, but "3" has no owner step left and gives a path without a root
    // as well, for which IsValid is false.
    if (nSlash == std::string::npos)
        return KxmAliasPath();
    return KxmAliasPath(m_pzRoot, m_strText.substr(0, nSlash));
}

uint64_t KxmAliasPath::GetLastValue() const
{
    const size_t nSlash = m_strText.rfind('/');
    if (nSlash == std::string::npos)
        return 0;
    return st_ReadStep(m_strText.substr(nSlash + 1));
}

void KxmAliasPath::SeparatePath(const std::string& strText, std::string* pstrHead, std::string* pstrRest)
{
    const size_t nSlash = strText.find('/');
    if (nSlash == std::string::npos) {
        // The head is copied before the rest is cleared. FindAlias passes the same string as input
        // and as rest, so clearing first would lose the last step.
        if (pstrHead != nullptr)
            *pstrHead = strText;
        if (pstrRest != nullptr)
            pstrRest->clear();
        return;
    }
    // Copies first: the outputs may alias the input.
    std::string strHead = strText.substr(0, nSlash);
    std::string strRest = strText.substr(nSlash + 1);
    if (pstrHead != nullptr)
        *pstrHead = std::move(strHead);
    if (pstrRest != nullptr)
        *pstrRest = std::move(strRest);
}

KxmSmartPtr<KxmElementAlias> KxmAliasPath::FindAlias(bool* pbOwnerLoaded) const
{
    return KXU_GUARD("KxmAliasPath::FindAlias", [&] {
        KXU_ASSERT(IsValid());
        // Set up front so that the early returns report a loaded owner; a failed lookup below may
        // overwrite it.
        if (pbOwnerLoaded != nullptr)
            *pbOwnerLoaded = true;
        KxmSmartPtr<KxmElementOwner> pzOwner;
        m_pzRoot.DynamicCast(pzOwner);
        // Only owners have scopes that could hold the first step.
        if (pzOwner.IsNull())
            return KxmSmartPtr<KxmElementAlias>();
        std::string strRest = m_strText;
        // For "3/12/5", alias 3 is looked up in the root's scope and resolved to an owner, 12 in
        // that owner's scope likewise, and 5 in the last scope is the result.
        while (!strRest.empty()) {
            std::string strHead;
            SeparatePath(strRest, &strHead, &strRest);
            const uint64_t uIndex = st_ReadStep(strHead);
            const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
            KxmSmartPtr<KxmElementAlias> pzAlias;
            // An owner without a child scope is treated like one whose scope lacks the index.
            if (!pzScope.IsNull())
                pzAlias = pzScope->LookupElementAliasById(uIndex);
            if (pzAlias.IsNull()) {
                // False only for a representation whose contents lie in its
                // temporary file.
                if (pbOwnerLoaded != nullptr)
                    *pbOwnerLoaded = pzOwner->IsAliasLoaded();
                return KxmSmartPtr<KxmElementAlias>();
            }
            // The last alias is returned unresolved; resolving is for the steps above it, which
            // must lead to another owner.
            if (strRest.empty())
                return pzAlias;
            std::vector<KxmSmartPtr<KxmElement>> zElements;
            pzAlias->Resolve(&zElements);
            // A step in the middle has to resolve to a single element that is itself an owner.
            // Anything else throws, unlike a missing alias, which gives null.
            KXU_ASSERT(zElements.size() == 1);
            KxmSmartPtr<KxmElementOwner> pzSubOwner;
            zElements.front().DynamicCast(pzSubOwner);
            KXU_ASSERT(!pzSubOwner.IsNull());
            pzOwner = pzSubOwner;
        }
        return KxmSmartPtr<KxmElementAlias>();
    });
}

std::string KxmAliasPath::ToString() const
{
    return KXU_GUARD("KxmAliasPath::ToString", [&] {
        KXU_ASSERT(IsValid());
        KxmSmartPtr<KxmComponent> pzComponent;
        // The cast serves as a type check; the id is then read from the root itself.
        KXU_ASSERT(GetRootElement().DynamicCast( pzComponent ));
        char acRoot[16];
        std::snprintf(acRoot, sizeof(acRoot), "%" PRId32, m_pzRoot->GetElementId());
        // A root component with element id 7 and the text "3/12" give "c7/3/12".
        return std::string("c") + acRoot + "/" + m_strText;
    });
}

void KxmAliasPath::Serialize(KxmArchive& ar)
{
    // Loading replaces the text and leaves the root as it was, so the root has to be supplied
    // separately before the path can be valid.
    KXU_GUARD("KxmAliasPath::Serialize", [&] {
        if (ar.IsStoring())
            ar.WriteString(m_strText);
        else
            ar.ReadString(m_strText);
    });
}

} // namespace mox
