// Scope guard of the structure steps that work only on the version-2
// assembly and attribute forms: when asked, it converts a model in the
// occurrence-tree form to those forms on creation and back on every exit.
#ifndef KCL_AUTO_RESTORE_QOX3_ASSEMBLY_H
#define KCL_AUTO_RESTORE_QOX3_ASSEMBLY_H

#include <cstdint>

// The four conversions the guard runs; tests put in their own.
struct KclQox3AssemblyConversions {
    int (*pfOccTreeToV2)();   // assemblies to version 2
    int (*pfAttributeToV2)(); // attributes to version 2
    int (*pfAttributeToV3)(); // attributes back to version 3
    int (*pfCleanV2)();       // the version-2 assembly structure dropped
};

class KclAutoRestoreQox3Assembly {
public:
    // bActive: the step's request (switch 275 non-zero); acLabel: the name
    // of the switch the step serves, shown in the warning. A failing
    // conversion throws after it has been logged; when the attribute
    // conversion fails, the assembly conversion is undone first, so the
    // model is never left half-converted.
    KclAutoRestoreQox3Assembly(bool bActive, const char* acLabel);
    KclAutoRestoreQox3Assembly(bool bActive, const char* acLabel, const KclQox3AssemblyConversions& zConv);
    // Converts back when the constructor converted; never throws.
    ~KclAutoRestoreQox3Assembly();
    KclAutoRestoreQox3Assembly(const KclAutoRestoreQox3Assembly&) = delete;
    KclAutoRestoreQox3Assembly& operator=(const KclAutoRestoreQox3Assembly&) = delete;

    bool IsActive() const { return m_bActive != 0; }

private:
    void Convert(const char* acLabel);
    // The way back to the version-3 forms; throws at the first failure.
    void ConvertBack() const;

    KclQox3AssemblyConversions m_zConv;
    uint8_t m_bActive = 0;
};

#endif
