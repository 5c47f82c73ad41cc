#include "mox_model/scope/KxmPointerSymbolTable.h"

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
        return m_pzInnerTable.IsNull() ? true : m_pzInnerTable->OnHasRecentStatus(pzCompRep);
    });
}

void KxmPointerSymbolMapper::MapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzPointer)
{
    KXU_GUARD("KxmPointerSymbolMapper::MapPointerSymbol", [&] {
        const std::string strKey = strSymbol.GetUTF8String();
        if (strKey.empty())
            KXU_THROW("!strSymbol.empty()");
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
        if (it != m_mapSymbols.end())
            return it->second;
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
        // Symbol-definable classes (hatching patterns, components) do not
        // exist yet, so no entry can name a pattern.
        return 0;
    });
}

bool KxmPointerSymbolMapper::OnHasRecentStatus(const KxmSmartPtr<KxmCompRep>&)
{
    return KXU_GUARD("KxmPointerSymbolMapper::OnHasRecentStatus", [&]() -> bool { KXU_THROW("not implemented"); });
}

} // namespace mox
