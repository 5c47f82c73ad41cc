#include "vuq_cleaner/model_cleanup/assembly_names/st_AvoidSameNameObject.h"

#include "vuq_cleaner/model_cleanup/assembly_names/ax_CheckLowestAssemblyToDuruzar.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_qox3/model_walk/KelUsedRepCollector.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

using mox::KxmComponent;
using mox::KxmElement;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;
using namespace st_names;

namespace {

// Kinds index the limits and the suffixes.
enum ObjectKind : int { ST_KIND_NONE = -1, ST_KIND_ASSEMBLY = 0, ST_KIND_PART = 1, ST_KIND_INSTANCE = 2 };
const char* const s_aacSuffix[3] = {"_Asm_", "_Body_", "_Inst_"};
const int s_aiMessage[3] = {148, 147, 152};

enum : int {
    ST_FLAG_PART = 1,
    ST_FLAG_ASSEMBLY = 2,
    ST_FLAG_IGNORE_CASE = 4,
    ST_FLAG_LOWEST_ASSEMBLY = 8,
    ST_FLAG_OWN_ASSEMBLY_GROUP = 16,
    ST_FLAG_INSTANCE = 32,
};

struct CollectedObject {
    KxmSmartPtr<KxmElement> pzObject;
    int iKind;
};

int st_KindOfComponent(const KxmSmartPtr<KxmComponent>& pzComp)
{
    if (st_IsPartType(pzComp->GetType()))
        return ST_KIND_PART;
    if (st_IsAssemblyType(pzComp->GetType()))
        return ST_KIND_ASSEMBLY;
    return ST_KIND_NONE;
}

// Components and occurrence instances in assembly order, each once.
class AssemblyOrderObjectCollector : public vuq::KelOccTreeOccurrenceVisitor {
public:
    ~AssemblyOrderObjectCollector() override = default;

    bool OnOccurrenceFound(const KxmSmartPtr<KxmOccurrence>& pzOcc) override
    {
        return KXU_GUARD("AssemblyOrderObjectCollector::OnOccurrenceFound", [&] {
            AX_CHECK(!pzOcc.IsNull());
            const KxmSmartPtr<KxmComponent> pzComp = pzOcc->GetComponent();
            AX_CHECK(!pzComp.IsNull());
            if (pzComp->GetType() == KEL_COMPONENT_TYPE_MODEL)
                return true;
            const int iKind = st_KindOfComponent(pzComp);
            Add(KxmSmartPtr<KxmElement>(pzComp.Get()), iKind);
            if (iKind != ST_KIND_ASSEMBLY)
                return true;
            for (const KxmSmartPtr<KxmOccTree>& pzTree : st_ScopeTrees(pzComp)) {
                const KxmSmartPtr<KxmOccurrence> pzRootOcc = pzTree->GetRootOccurrence();
                AX_CHECK(!pzRootOcc.IsNull());
                std::vector<KxmSmartPtr<KxmOccInst>> vzInst;
                for (const KxmSmartPtr<KxmOccInst>& pzInst : pzRootOcc->GetChildOccInstList())
                    vzInst.push_back(pzInst);
                for (const KxmSmartPtr<KxmOccInst>& pzInst : vzInst)
                    Add(KxmSmartPtr<KxmElement>(pzInst.Get()), ST_KIND_INSTANCE);
            }
            return true;
        });
    }

    std::vector<CollectedObject> m_vzObject;

private:
    void Add(const KxmSmartPtr<KxmElement>& pz, int iKind)
    {
        if (m_setSeen.insert(pz.Get()).second)
            m_vzObject.push_back({pz, iKind});
    }
    // Identity only; the list keeps the order.
    std::set<const KxmElement*> m_setSeen;
};

std::vector<CollectedObject> st_CollectInAssemblyOrder()
{
    const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
    AssemblyOrderObjectCollector zCollector;
    zCollector.Visit(pzSession.Get());
    return zCollector.m_vzObject;
}

// "$Name", cut to the kind's limit when that is positive.
std::string st_GetObjectName(const CollectedObject& z, const int* aiLimit)
{
    return KXU_GUARD("st_GetObjectName", [&] {
        AX_CHECK(!z.pzObject.IsNull());
        const std::string strName = st_GetNameProperty(z.pzObject.Get());
        if (aiLimit == nullptr || z.iKind == ST_KIND_NONE || aiLimit[z.iKind] <= 0)
            return strName;
        return st_CutName(strName, aiLimit[z.iKind]);
    });
}

typedef int (*StringCompare)(const char*, const char*);

int st_CompareCase(const char* a, const char* b)
{
    return std::strcmp(a, b);
}

// The names taken in a group, ordered by the group's comparison.
class AbstractStringSet {
public:
    virtual bool Contains(const std::string& str) const = 0;
    virtual void Erase(const std::string& str) = 0;
    virtual void Insert(const std::string& str) = 0;
    virtual StringCompare GetCompareFunction() const = 0;
    virtual ~AbstractStringSet() = default;
};

struct CaseSensitiveComparator {
    static int Compare(const char* a, const char* b) { return st_CompareCase(a, b); }
};
struct CaseNonSensitiveComparator {
    static int Compare(const char* a, const char* b) { return st_CompareNoCase(a, b); }
};

template <class TComparator>
class StringSetForComparator : public AbstractStringSet {
public:
    bool Contains(const std::string& str) const override { return m_set.count(str) != 0; }
    void Erase(const std::string& str) override { m_set.erase(str); }
    void Insert(const std::string& str) override { m_set.insert(str); }
    StringCompare GetCompareFunction() const override { return &TComparator::Compare; }

private:
    struct Less {
        bool operator()(const std::string& a, const std::string& b) const
        {
            return TComparator::Compare(a.c_str(), b.c_str()) < 0;
        }
    };
    std::set<std::string, Less> m_set;
};

struct SameNameEntry {
    int iOrder;
    CollectedObject zObject;
    // The name as read (with the limits), and the new one once chosen.
    std::string strRead;
    std::string strNew;
    bool bHasNew;
    const std::string& Current() const { return bHasNew ? strNew : strRead; }
    void SetNew(const std::string& str)
    {
        strNew = str;
        bHasNew = true;
    }
};

int st_Digits(int n)
{
    int nDigit = 1;
    for (; n >= 10; n /= 10)
        ++nDigit;
    return nDigit;
}

std::string st_GetNameToAvoid()
{
    _AX_MODEL* pzModel = ax_GetModel();
    // The name has no length of its own: the buffer grows until it holds
    // the whole name.
    for (size_t nBuffer = 256; nBuffer <= (1u << 20); nBuffer *= 2) {
        std::vector<char> vc(nBuffer, '\0');
        if (ax_GetModelNameToAvoid(pzModel, static_cast<int>(nBuffer), vc.data()) != 0)
            AX_RAISE("ax_GetModelNameToAvoid");
        const size_t nLength = std::strlen(vc.data());
        // A cut between characters may stop a few bytes short.
        if (nLength + 8 < nBuffer)
            return vc.data();
    }
    AX_RAISE("ax_GetModelNameToAvoid");
}

class GroupRenamer {
public:
    GroupRenamer(std::vector<SameNameEntry>* pvEntry, AbstractStringSet* pzSet, const int* aiLimit)
        : m_v(*pvEntry), m_zSet(*pzSet), m_aiLimit(aiLimit), m_pfCmp(pzSet->GetCompareFunction())
    {
    }

    void Run()
    {
        m_strAvoid = st_GetNameToAvoid();
        for (const SameNameEntry& z : m_v)
            m_zSet.Insert(z.Current());
        if (!m_strAvoid.empty())
            m_zSet.Insert(m_strAvoid);
        if (m_aiLimit != nullptr)
            LengthPass();
        NumberingPass();
        ApplyPass();
    }

private:
    bool Equal(const std::string& a, const std::string& b) const { return m_pfCmp(a.c_str(), b.c_str()) == 0; }
    bool EqualsAvoid(const std::string& str) const { return !m_strAvoid.empty() && Equal(str, m_strAvoid); }
    // The name to avoid, cut to the length of cur, compares equal to it.
    bool AvoidPrefixEquals(const std::string& strCur) const
    {
        return !m_strAvoid.empty() && Equal(st_CutName(m_strAvoid, static_cast<int>(strCur.size())), strCur);
    }
    void SortByName(size_t nEnd)
    {
        std::stable_sort(m_v.begin(), m_v.begin() + static_cast<std::ptrdiff_t>(nEnd),
                         [&](const SameNameEntry& a, const SameNameEntry& b) {
                             return m_pfCmp(a.Current().c_str(), b.Current().c_str()) < 0;
                         });
    }

    // Runs whose numbered names would pass a kind's limit are cut first, as
    // far as the longest suffix and number need; cutting can join runs, so
    // the pass starts over after each cut. Every cut shortens names, so it
    // ends.
    void LengthPass()
    {
        const std::ptrdiff_t nLast = static_cast<std::ptrdiff_t>(m_v.size()) - 1;
        for (std::ptrdiff_t t = nLast; t >= 0;) {
            const std::string strCur = m_v[static_cast<size_t>(t)].Current();
            const size_t nLen = strCur.size();
            int anTally[3] = {0, 0, 0};
            // Downward: the differing entry where the tally stops is counted.
            std::ptrdiff_t f = t, d = -1;
            int nCounted = 0;
            for (std::ptrdiff_t k = t; k >= 0; --k) {
                const SameNameEntry& z = m_v[static_cast<size_t>(k)];
                if (z.zObject.iKind == ST_KIND_NONE)
                    continue;
                ++anTally[z.zObject.iKind];
                if (++nCounted >= 2 && !Equal(z.Current(), strCur)) {
                    d = k;
                    break;
                }
                f = k;
            }
            // Upward: names that begin with cur.
            std::ptrdiff_t u = t;
            for (std::ptrdiff_t k = t + 1; k <= nLast; ++k) {
                const SameNameEntry& z = m_v[static_cast<size_t>(k)];
                if (!Equal(st_CutName(z.Current(), static_cast<int>(nLen)), strCur))
                    break;
                if (z.zObject.iKind != ST_KIND_NONE)
                    ++anTally[z.zObject.iKind];
                u = k;
            }
            if (AvoidPrefixEquals(strCur))
                for (int& n : anTally)
                    ++n;
            if (!(f < t || EqualsAvoid(strCur))) {
                t = d;
                continue;
            }
            for (std::ptrdiff_t k = f; k <= t; ++k)
                if (!m_v[static_cast<size_t>(k)].bHasNew)
                    m_v[static_cast<size_t>(k)].SetNew(m_v[static_cast<size_t>(k)].Current());
            long nExcess = 0;
            for (int iKind = 0; iKind < 3; ++iKind)
                if (anTally[iKind] > 0)
                    nExcess = std::max(nExcess, static_cast<long>(nLen) +
                                                    static_cast<long>(std::strlen(s_aacSuffix[iKind])) +
                                                    st_Digits(anTally[iKind]) - m_aiLimit[iKind]);
            if (nExcess <= 0 || nExcess > static_cast<long>(nLen)) {
                t = d;
                continue;
            }
            const int nKeep = static_cast<int>(static_cast<long>(nLen) - nExcess);
            for (std::ptrdiff_t k = f; k <= u; ++k) {
                SameNameEntry& z = m_v[static_cast<size_t>(k)];
                if (k > t && !z.bHasNew)
                    continue;
                // A cut to 0 bytes keeps nothing: the limit wins over the name.
                const std::string strCut = nKeep > 0 ? st_CutName(z.Current(), nKeep) : std::string();
                z.SetNew(strCut);
                m_zSet.Insert(strCut);
            }
            m_zSet.Erase(strCur);
            SortByName(static_cast<size_t>(u) + 1);
            t = nLast;
        }
    }

    void NumberingPass()
    {
        const size_t n = m_v.size();
        for (size_t i = 0; i < n;) {
            const std::string strCur = m_v[i].Current();
            int anTally[3] = {0, 0, 0};
            size_t s = n;
            int nCounted = 0;
            for (size_t k = i; k < n; ++k) {
                const SameNameEntry& z = m_v[k];
                if (z.zObject.iKind == ST_KIND_NONE)
                    continue;
                ++anTally[z.zObject.iKind];
                if (++nCounted >= 2 && !Equal(z.Current(), strCur)) {
                    s = k;
                    break;
                }
            }
            if (AvoidPrefixEquals(strCur))
                for (int& nTally : anTally)
                    ++nTally;
            if (s - i == 1 && !EqualsAvoid(strCur)) {
                i = s;
                continue;
            }
            std::stable_sort(m_v.begin() + static_cast<std::ptrdiff_t>(i), m_v.begin() + static_cast<std::ptrdiff_t>(s),
                             [](const SameNameEntry& a, const SameNameEntry& b) { return a.iOrder < b.iOrder; });
            int anCounter[3] = {1, 1, 1};
            for (size_t k = i; k < s; ++k) {
                SameNameEntry& z = m_v[k];
                const int iKind = z.zObject.iKind;
                if (iKind == ST_KIND_NONE)
                    continue;
                const int nWidth = st_Digits(anTally[iKind]);
                std::string strName;
                do {
                    std::string strNumber = std::to_string(anCounter[iKind]++);
                    if (strNumber.size() < static_cast<size_t>(nWidth))
                        strNumber.insert(0, static_cast<size_t>(nWidth) - strNumber.size(), '0');
                    strName = z.Current() + s_aacSuffix[iKind] + strNumber;
                } while (m_zSet.Contains(strName));
                z.SetNew(strName);
                m_zSet.Insert(strName);
            }
            m_zSet.Erase(strCur);
            i = s;
        }
    }

    void ApplyPass()
    {
        for (const SameNameEntry& z : m_v) {
            if (!z.bHasNew || z.zObject.iKind == ST_KIND_NONE)
                continue;
            if (st_GetNameProperty(z.zObject.pzObject.Get()) == z.strNew)
                continue;
            const std::string strOld = st_GetObjectName(z.zObject, m_aiLimit);
            const char* const aacArgument[2] = {strOld.c_str(), z.strNew.c_str()};
            ax_ShowMessageById(AX_MESSAGE_INFO, 1, s_aiMessage[z.zObject.iKind], 2, aacArgument);
            z.zObject.pzObject->SetTextProperty("$Name", z.strNew);
        }
    }

    std::vector<SameNameEntry>& m_v;
    AbstractStringSet& m_zSet;
    const int* m_aiLimit;
    StringCompare m_pfCmp;
    std::string m_strAvoid;
};

void st_CheckAndRenameObjects(std::vector<SameNameEntry>* pvEntry, AbstractStringSet* pzSet, const int* aiLimit)
{
    KXU_GUARD("st_CheckAndRenameObjects", [&] { GroupRenamer(pvEntry, pzSet, aiLimit).Run(); });
}

} // namespace

void st_AvoidSameNameObject(int iFlags, const int* aiNameLengthMax)
{
    KXU_GUARD("st_AvoidSameNameObject", [&] {
        if (iFlags == 0)
            return;
        const bool bIgnoreCase = (iFlags & ST_FLAG_IGNORE_CASE) != 0;
        if (iFlags & ST_FLAG_LOWEST_ASSEMBLY) {
            int bFound = 0;
            if (ax_CheckLowestAssemblyToDuruzar(bIgnoreCase ? 1 : 0, &bFound) != 0)
                ax_Warn("st_AvoidSameNameObject", 0, "ax_CheckLowestAssemblyToDuruzar");
            else if (!bFound)
                return;
        }
        const std::vector<CollectedObject> vzObject = st_CollectInAssemblyOrder();
        std::vector<SameNameEntry> avGroup[3];
        for (const CollectedObject& z : vzObject) {
            int iGroup = -1;
            if (z.iKind == ST_KIND_PART && (iFlags & ST_FLAG_PART))
                iGroup = 0;
            else if (z.iKind == ST_KIND_ASSEMBLY && (iFlags & ST_FLAG_ASSEMBLY))
                iGroup = (iFlags & ST_FLAG_OWN_ASSEMBLY_GROUP) ? 1 : 0;
            else if (z.iKind == ST_KIND_INSTANCE && (iFlags & ST_FLAG_INSTANCE))
                iGroup = 2;
            if (iGroup < 0)
                continue;
            std::vector<SameNameEntry>& v = avGroup[iGroup];
            v.push_back({static_cast<int>(v.size()), z, st_GetObjectName(z, aiNameLengthMax), std::string(), false});
        }
        for (std::vector<SameNameEntry>& v : avGroup) {
            if (v.empty())
                continue;
            std::unique_ptr<AbstractStringSet> pzSet;
            if (bIgnoreCase)
                pzSet.reset(new StringSetForComparator<CaseNonSensitiveComparator>());
            else
                pzSet.reset(new StringSetForComparator<CaseSensitiveComparator>());
            const StringCompare pfCmp = pzSet->GetCompareFunction();
            std::stable_sort(v.begin(), v.end(), [&](const SameNameEntry& a, const SameNameEntry& b) {
                return pfCmp(a.Current().c_str(), b.Current().c_str()) < 0;
            });
            try {
                st_CheckAndRenameObjects(&v, pzSet.get(), aiNameLengthMax);
            } catch (KxuException&) {
                AX_RAISE("st_CheckAndRenameObjects");
            }
        }
    });
}

void st_ModifyObjectNameAll(const char* acForbiddenCharacters, int iFillCharacter, const int aiNameLengthMax[2])
{
    KXU_GUARD("st_ModifyObjectNameAll", [&] {
        AX_CHECK(aiNameLengthMax != 0);
        const int aiLimit[3] = {aiNameLengthMax[0], aiNameLengthMax[1], -1};
        if (acForbiddenCharacters != nullptr && (iFillCharacter <= 0 || iFillCharacter > 127))
            AX_RAISE("ax_StrValidate");
        for (const CollectedObject& z : st_CollectInAssemblyOrder()) {
            if (z.iKind != ST_KIND_PART && z.iKind != ST_KIND_ASSEMBLY)
                continue;
            if (aiLimit[z.iKind] <= 0)
                continue;
            const std::string strName = st_GetObjectName(z, aiLimit);
            std::vector<char> vc(strName.begin(), strName.end());
            vc.push_back('\0');
            if (acForbiddenCharacters != nullptr &&
                ax_StrValidate(acForbiddenCharacters, static_cast<char>(iFillCharacter), vc.data()) != 0)
                AX_RAISE("ax_StrValidate");
            z.pzObject->SetTextProperty("$Name", std::string(vc.data()));
        }
    });
}
