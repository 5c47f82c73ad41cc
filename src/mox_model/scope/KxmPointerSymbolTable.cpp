/*
 * Resolves symbol texts to objects through a chain of counted tables: a mapper looks in its own
 * map first, and a miss goes to the proxy base, which asks m_pzInnerTable or ends the chain with
 * null. One mapper keeps bare pointers, the other keeps pattern ids and looks them up in the
 * session's model at each call. Only lookups pass down the chain from the mappers; their counts
 * come from their own maps alone.
 */
#include "mox_model/scope/KxmPointerSymbolTable.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmSymbolDefinable.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

namespace mox {

void KxmPointerSymbolTableRefPolicy::AddRef(KxmPointerSymbolTable* p)
{
    p->AddRef();
}

void KxmPointerSymbolTableRefPolicy::Release(KxmPointerSymbolTable* p)
{
    p->Release();
}

void KxmPointerSymbolTable::Release()
{
    // The count starts at 0, so the first holder brings it to 1 and the matching release deletes
    // the table. A table handed to a counted pointer must therefore come from new, never from the
    // stack.
    if (--m_iRefCount == 0)
        delete this;
}

KxmSymbolDefinable* KxmSymbolTableProxy::OnFindPointer(const KxuString& strSymbol)
{
    return KXU_GUARD("KxmSymbolTableProxy::OnFindPointer", [&]() -> KxmSymbolDefinable* {
        return m_pzInnerTable.IsNull() ? nullptr : m_pzInnerTable->OnFindPointer(strSymbol);
    });
}

int32_t KxmSymbolTableProxy::OnGetHatchingPatternSymbolSize()
{
    return KXU_GUARD("KxmSymbolTableProxy::OnGetHatchingPatternSymbolSize", [&]() -> int32_t {
        return m_pzInnerTable.IsNull() ? 0 : m_pzInnerTable->OnGetHatchingPatternSymbolSize();
    });
}

bool KxmSymbolTableProxy::OnHasRecentStatus(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    return KXU_GUARD("KxmSymbolTableProxy::OnHasRecentStatus", [&]() -> bool {
        // Without an inner table there are no symbols that could be out of date, hence true.
        return m_pzInnerTable.IsNull() ? true : m_pzInnerTable->OnHasRecentStatus(pzCompRep);
    });
}

void KxmPointerSymbolMapper::MapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzPointer)
{
    KXU_GUARD("KxmPointerSymbolMapper::MapPointerSymbol", [&] {
        const std::string strKey = strSymbol.GetUTF8String();
        if (strKey.empty())
            KXU_THROW("!strSymbol.empty()");
        // emplace leaves an existing entry alone, even one that holds null. The map takes no count
        // on the target, so the target must outlive its use through this table.
        m_mapSymbols.emplace(strKey, pzPointer);
    });
}

KxmSymbolDefinable* KxmPointerSymbolMapper::GetPointerFromSymbol(const KxuString& strSymbol)
{
    return KXU_GUARD("KxmPointerSymbolMapper::GetPointerFromSymbol", [&]() -> KxmSymbolDefinable* {
        const std::string strKey = strSymbol.GetUTF8String();
        if (strKey.empty())
            KXU_THROW("!strSymbol.empty()");
        auto it = m_mapSymbols.find(strKey);
        // An entry holding null is still a hit: null is returned and the inner table is not asked.
        if (it != m_mapSymbols.end())
            return it->second;
        // The qualified name bypasses virtual dispatch. A plain OnFindPointer would reach this
        // class's override, which calls back here without end.
        return KxmSymbolTableProxy::OnFindPointer(strSymbol);
    });
}

KxmSymbolDefinable* KxmPointerSymbolMapper::OnFindPointer(const KxuString& strSymbol)
{
    return GetPointerFromSymbol(strSymbol);
}

int32_t KxmPointerSymbolMapper::OnGetHatchingPatternSymbolSize()
{
    return KXU_GUARD("KxmPointerSymbolMapper::OnGetHatchingPatternSymbolSize", [&]() -> int32_t {
        int32_t nCount = 0;
        for (const auto& entry : m_mapSymbols) {
            if (entry.second != nullptr && entry.second->GetSymbolType() == KxmSymbolDefinable::HatchingPattern)
                ++nCount;
        }
        return nCount;
    });
}

bool KxmPointerSymbolMapper::OnHasRecentStatus(const KxmSmartPtr<KxmCompRep>&)
{
    return KXU_GUARD("KxmPointerSymbolMapper::OnHasRecentStatus", [&]() -> bool { KXU_THROW("not implemented"); });
}

KxmHatchingPatternSymbolMapper::KxmHatchingPatternSymbolMapper(KxmModelSession* pzModelSession)
    : m_pzModel(pzModelSession)
{
}

const KxmHatchingPatternContainer& KxmHatchingPatternSymbolMapper::Container() const
{
    // The session is checked at use, not in the constructor, so a mapper without one can still
    // take entries and count them.
    if (m_pzModel == nullptr)
        KXU_THROW("m_pzModel != NULL");
    const KxmSmartPtr<KxmModel> pzModel = m_pzModel->GetModel();
    if (pzModel.IsNull())
        KXU_THROW("!m_pzModel.IsNull()");
    // The container lives inside the model, which the session keeps.
    return pzModel->GetHatchingPatternContainer();
}

void KxmHatchingPatternSymbolMapper::MapPointerSymbol(const KxuString& strSymbol, int32_t iId)
{
    KXU_GUARD("KxmHatchingPatternSymbolMapper::MapPointerSymbol", [&] {
        const std::string strKey = strSymbol.GetUTF8String();
        if (strKey.empty())
            KXU_THROW("!strSymbol.empty()");
        // The id is not checked against the model here; one that names no pattern shows up later
        // as a null lookup.
        m_mapSymbols.emplace(strKey, iId);
    });
}

KxmSymbolDefinable* KxmHatchingPatternSymbolMapper::OnFindPointer(const KxuString& strSymbol)
{
    return KXU_GUARD("KxmHatchingPatternSymbolMapper::OnFindPointer", [&]() -> KxmSymbolDefinable* {
        const std::string strKey = strSymbol.GetUTF8String();
        if (strKey.empty())
            KXU_THROW("!strSymbol.empty()");
        // Fetched before the map is searched, so a missing session throws even for a symbol this
        // table does not hold.
        const KxmHatchingPatternContainer& zContainer = Container();
        const auto it = m_mapSymbols.find(strKey);
        if (it == m_mapSymbols.end())
            return KxmSymbolTableProxy::OnFindPointer(strSymbol);
        const KxmHatchingPatternPtr pzPattern = zContainer.GetHatchingPatternById(it->second);
        // A known symbol whose pattern is gone ends here with null and does not fall through to
        // the inner table. The result carries no count of its own.
        return pzPattern.IsNull() ? nullptr : static_cast<KxmSymbolDefinable*>(pzPattern.Get());
    });
}

int32_t KxmHatchingPatternSymbolMapper::OnGetHatchingPatternSymbolSize()
{
    return static_cast<int32_t>(m_mapSymbols.size());
}

bool KxmHatchingPatternSymbolMapper::OnHasRecentStatus(const KxmSmartPtr<KxmCompRep>&)
{
    return KXU_GUARD("KxmHatchingPatternSymbolMapper::OnHasRecentStatus", [&]() -> bool {
        const KxmHatchingPatternContainer& zContainer = Container();
        // The loop below goes from entries to patterns and would not notice a pattern without an
        // entry; comparing the counts first catches that. With equal counts and every symbol
        // matching, entries and patterns pair up one to one.
        if (static_cast<int64_t>(m_mapSymbols.size()) != zContainer.GetAllHatchingPattern(nullptr))
            return false;
        const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
        for (const auto& entry : m_mapSymbols) {
            const KxmHatchingPatternPtr pzPattern = zContainer.GetHatchingPatternById(entry.second);
            if (pzPattern.IsNull())
                return false;
            // The symbol the document mapper would make for the pattern.
            KxuString strSymbol;
            pzPattern->MakeSymbol(strSymbol);
            if (!(strSymbol == KxuString(entry.first, eMode)))
                return false;
        }
        return true;
    });
}

} // namespace mox
