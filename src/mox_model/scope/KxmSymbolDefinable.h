// The mix-in of objects that archives refer to by symbol rather than by
// record: a type word, a colon and a postfix ("HatchingPattern:12").
#ifndef KXM_SYMBOL_DEFINABLE_H
#define KXM_SYMBOL_DEFINABLE_H

#include <cstdint>

class KxuString;

namespace mox {

class KxmSymbolDefinable {
public:
    enum SymbolType : int32_t { Component = 0, HatchingPattern = 1 };

    // May throw like the counted bases it is mixed with.
    virtual ~KxmSymbolDefinable() noexcept(false) = default;

    virtual int32_t GetSymbolType() const = 0;
    // The postfix an object of this type with number iId has.
    virtual void OnGetSymbolPostfixFromId(KxuString& strPostfix, int32_t iId) const = 0;
    // This object's postfix.
    virtual void OnGetSymbolPostfix(KxuString& strPostfix) const = 0;

    // "Component", "HatchingPattern", or empty for any other type; in the
    // current character-set mode.
    static KxuString GetStrigOfSymbolType(int32_t iSymbolType);
    void MakeSymbol(KxuString& strSymbol) const;
    // The symbol this object's type gives number iId.
    void MakeHatchingPatternSymbol(KxuString& strSymbol, int32_t iId) const;
};

} // namespace mox

#endif
