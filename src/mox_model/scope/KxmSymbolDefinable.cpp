/*
 * Builds the text symbol by which an object is referred to, from a word for its type and a postfix
 * that the derived class supplies. Both Make methods ask the virtual hooks for type and postfix
 * and hand the parts to one join, so the colon format is set in a single place.
 */
#include "mox_model/scope/KxmSymbolDefinable.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

#include <string>

namespace mox {

namespace {

KxuString st_Join(const KxuString& strWord, const KxuString& strPostfix)
{
    // Both parts go through UTF-8 so that the join is right whatever their modes.
    const KxuString strUtf8(strWord.GetUTF8String() + ":" + strPostfix.GetUTF8String(), KXU_CHARSET_UTF8);
    KxuString strResult(strUtf8);
    strResult.GetString();
    return strResult;
}

} // namespace

KxuString KxmSymbolDefinable::GetStrigOfSymbolType(int32_t iSymbolType)
{
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    switch (iSymbolType) {
    case Component:
        return KxuString("Component", eMode);
    case HatchingPattern:
        return KxuString("HatchingPattern", eMode);
    default:
        return KxuString("", eMode);
    }
}

void KxmSymbolDefinable::MakeSymbol(KxuString& strSymbol) const
{
    KXU_GUARD("KxmSymbolDefinable::MakeSymbol", [&] {
        KxuString strPostfix;
        OnGetSymbolPostfix(strPostfix);
        strSymbol = st_Join(GetStrigOfSymbolType(GetSymbolType()), strPostfix);
    });
}

void KxmSymbolDefinable::MakeHatchingPatternSymbol(KxuString& strSymbol, int32_t iId) const
{
    KXU_GUARD("KxmSymbolDefinable::MakeHatchingPatternSymbol", [&] {
        // Only the two types that have a type word are accepted here; any other throws. MakeSymbol
        // makes no such check.
        KXU_ASSERT(GetSymbolType() == KxmSymbolDefinable::HatchingPattern ||
                   GetSymbolType() == KxmSymbolDefinable::Component);
        KxuString strPostfix;
        // The postfix comes from the given number, not from this object's own state; the object
        // contributes only its type.
        OnGetSymbolPostfixFromId(strPostfix, iId);
        strSymbol = st_Join(GetStrigOfSymbolType(GetSymbolType()), strPostfix);
    });
}

} // namespace mox
